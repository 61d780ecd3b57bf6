#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoAccount.h"
#include "SendRecording.h"
#include "tests/support/OneTick.h"

// The real program on the e-archive account of an integrator whose adapter has the base build give the
// document its UUID: an e-archive invoice prepared offline (its EARCHGUID stored, its status "OFFL") goes
// out under the UUID it was made with, the row keeps that UUID and loses its "OFFL", and the next tick does
// not send it again.
namespace morvant::service {
namespace {

using namespace testing;

struct OfflineArchiveCase {
    const char* Name;
    DemoAccount Account;
    int Receipt;  // the account's e-archive invoice in the demo data
};

void PrintTo(const OfflineArchiveCase& c, std::ostream* os) {
    *os << c.Name;
}

const OfflineArchiveCase kOfflineArchiveCases[] = {
    {"Dtp", {1, "DTP_eArsiv", 1}, 1011},
    {"Ing", {7, "ING_eArsiv", 1}, 1711},
    {"Finansbank", {6, "EFB_eArsiv", 1}, 1611},
};

class OfflineArchiveInvoice : public ::testing::TestWithParam<OfflineArchiveCase> {};

TEST_P(OfflineArchiveInvoice, GoesOutUnderTheUuidItWasMadeWith) {
    const OfflineArchiveCase& c = GetParam();
    const std::string prepared = "5D0C8B3A-7E21-4F6A-9B48-1C2D3E4F5A6B";
    DemoIntegratorHere demo(c.Account.Kind);
    const tests::OneTickRoot root(demo.server, kDemoAccountSql, DemoAccountMarks(c.Account), RootParent());
    const std::string row = " WHERE COMPANYID = " + std::to_string(c.Account.Company) +
                            " AND RECEIPTID = " + std::to_string(c.Receipt);
    const std::string where = " FROM INVOICE" + row;
    root.Exec("UPDATE INVOICE SET EARCHGUID = '" + prepared + "', EINVSTATUS = 'OFFL'" + row);
    const std::string number = root.Value("SELECT RECEIPTNO" + where);
    ASSERT_EQ(root.Install(), 0) << root.Log();

    // Two ticks of the program: the second finds nothing of it to send.
    const tests::TickResult run = root.Run(root.Ticks() + 2);
    EXPECT_EQ(run.ExitStatus, 0);
    SCOPED_TRACE(Tail(root.Log()));
    std::vector<std::string> sentUnder;
    for (const Taken& t : demo.TakenSoFar()) {
        if (t.Number == number) {
            sentUnder.push_back(t.UUID);
        }
    }
    EXPECT_EQ(sentUnder, std::vector<std::string>{prepared})
        << "the request carries the UUID it was made with";
    EXPECT_EQ(root.Value("SELECT EARCHGUID" + where), prepared);
    EXPECT_EQ(root.Value("SELECT IFNULL(EINVSTATUS, '')" + where), "");
    EXPECT_EQ(root.Value("SELECT AUTOSENDED" + where), "True");
    ExpectSentOnce(demo.TakenSoFar());
}

INSTANTIATE_TEST_SUITE_P(EArchiveAccounts, OfflineArchiveInvoice, ::testing::ValuesIn(kOfflineArchiveCases),
                         [](const ::testing::TestParamInfo<OfflineArchiveCase>& p) {
                             return std::string(p.param.Name);
                         });

}  // namespace
}  // namespace morvant::service
