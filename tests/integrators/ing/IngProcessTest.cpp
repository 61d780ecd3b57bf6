#include <gtest/gtest.h>
#include <signal.h>

#include <Poco/Base64Encoder.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "tests/integrators/ing/IngFixture.h"
#include "tests/support/OneTick.h"
#include "tools/demo-integrator/ReceivedDocuments.h"

// Two ticks of the installed program on the demo data, company 1 sending through an ING or a FIT account
// pair on the test integrator: every document shows what the integrator answered or why it was not sent,
// and only what it refused is sent again.
namespace morvant::integrators::ing::testing {
namespace {

std::string ExpectedAuthorization() {
    std::ostringstream out;
    Poco::Base64Encoder encoder(out);
    encoder.rdbuf()->setLineLength(0);
    encoder << "anadolu&<fit>:Fit&<Gizli>'Parola";
    encoder.close();
    return "Basic " + out.str();
}

class IngProcess : public ::testing::TestWithParam<std::string> {};

TEST_P(IngProcess, TwoTicksSendEInvoicesAndEArchiveInvoices) {
    const std::string code = GetParam();
    tests::TestIntegratorServer fit;
    fit.OnOther(Reply{});  // the internet check
    std::atomic<int> invoices{0};
    const std::string refusal = "Alıcı & <etiket> bulunamadı";
    std::mutex lock;
    std::map<std::string, std::vector<std::string>> sent;  // document number -> the UUIDs it went out with
    fit.On("sendUBL", [&](const tests::RecordedRequest& r) {
        if (r.Header("authorization") != ExpectedAuthorization()) {
            return Reply::Fault("Yetkisiz");
        }
        const auto documents = tools::demo::DocumentsIn(r.Body);
        const std::string number = documents.empty() ? std::string() : documents.front().Number;
        {
            std::lock_guard<std::mutex> guard(lock);
            sent[number].push_back(documents.empty() ? std::string() : documents.front().Uuid);
        }
        if (number == "ANA2026000000102") {  // taken without a word on the document: unclear
            return UblAnswer("");
        }
        const int n = ++invoices;
        if (n >= 2) {  // every later e-invoice is refused, also in a later tick
            return Reply::Fault(refusal);
        }
        return Reply::Envelope("<sendUBLResponse xmlns=\"" + kFitEInvoiceNs + "\"><Response><EnvUUID>ENV-" +
                               std::to_string(n) + "</EnvUUID><UUID>UUID-" + std::to_string(n) +
                               "</UUID><ID>FIT202600000000" + std::to_string(n) +
                               "</ID></Response></sendUBLResponse>");
    });
    std::atomic<int> archives{0};
    fit.On("sendInvoice", [&](const tests::RecordedRequest& r) {
        if (r.Header("authorization") != ExpectedAuthorization()) {
            return Reply::Fault("Yetkisiz");
        }
        const int n = ++archives;
        return Reply::Envelope("<a:sendInvoiceResponseType xmlns:a=\"" + kFitArchiveInvoiceNs +
                               "\"><Detail/><Result><Result>SUCCESS</Result></Result><preCheckSuccessResults>"
                               "<preCheckSuccess><UUID>ARCH-" +
                               std::to_string(n) + "</UUID><InvoiceNumber>FEA202600000000" +
                               std::to_string(n) +
                               "</InvoiceNumber><SuccessCode>0</SuccessCode><SuccessDesc>ok</SuccessDesc>"
                               "</preCheckSuccess></preCheckSuccessResults></a:sendInvoiceResponseType>");
    });

    const tests::OneTickRoot root(fit, "tests/integrators/ing/fit-accounts.sql", {{"{CODE}", code}});
    ASSERT_EQ(root.Install(), 0) << root.Log();
    // A second tick: what the integrator took or may have taken is not sent again, what it refused is.
    const tests::TickResult run = root.Run(2);
    EXPECT_EQ(run.ExitStatus, 0);
    const std::string log = root.Log();
    SCOPED_TRACE(log);
    ASSERT_TRUE(run.Ticked);
    EXPECT_GE(root.Ticks(), 2);

    const std::string okStatus = "İşlem Başarı İle Tamamlandı. :";
    ASSERT_GE(invoices.load(), 2);
    int accepted = 0;
    int refused = 0;
    std::string statuses;
    for (const int receipt : {1001, 1003, 1004}) {
        const std::string where = " FROM INVOICE WHERE RECEIPTID = " + std::to_string(receipt);
        const std::string status = root.Value("SELECT EINVSTATUSDESC" + where);
        const std::size_t sends = sent[root.Value("SELECT RECEIPTNO" + where)].size();
        statuses += std::to_string(receipt) + ": " + status + "\n";
        if (status == okStatus) {
            ++accepted;
            EXPECT_EQ(root.Value("SELECT SUBSTR(DOCUMENTNO, 1, 3)" + where), "FIT");
            EXPECT_EQ(root.Value("SELECT SUBSTR(EINVGUID, 1, 5)" + where), "UUID-");
            EXPECT_EQ(root.Value("SELECT SUBSTR(EENVGUID, 1, 4)" + where), "ENV-");
            EXPECT_EQ(sends, 1u) << receipt;
        } else if (status.find(refusal) != std::string::npos) {
            ++refused;
            EXPECT_EQ(status.rfind("* Hata: (", 0), 0u) << status;
            EXPECT_GE(sends, 2u) << receipt;  // once in every tick
        }
    }
    EXPECT_EQ(accepted, 1) << statuses;
    EXPECT_EQ(refused, 2) << statuses;
    // The offline one was refused and sent again under the UUID it was prepared with.
    const std::string offline = root.Value("SELECT RECEIPTNO FROM INVOICE WHERE RECEIPTID = 1004");
    for (const std::string& uuid : sent[offline]) {
        EXPECT_EQ(uuid, root.Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1004"));
    }
    // The one taken without a word keeps the UUID it went out with and is not sent again.
    ASSERT_EQ(sent["ANA2026000000102"].size(), 1u);
    EXPECT_EQ(root.Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1002"), sent["ANA2026000000102"][0]);
    EXPECT_EQ(root.Value("SELECT SUBSTR(EINVSTATUSDESC, 1, 26) FROM INVOICE WHERE RECEIPTID = 1002"),
              "Gönderimin sonucu belirsiz");
    ASSERT_GE(archives.load(), 1);
    EXPECT_EQ(root.Value("SELECT SUBSTR(EARCHGUID, 1, 5) FROM INVOICE WHERE RECEIPTID = 1011"), "ARCH-");
    EXPECT_EQ(root.Value("SELECT SUBSTR(DOCUMENTNO, 1, 3) FROM INVOICE WHERE RECEIPTID = 1011"), "FEA");
    EXPECT_EQ(root.Value("SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1011"), okStatus);
    EXPECT_EQ(log.find("Gizli"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Accounts, IngProcess, ::testing::Values("ING", "FIT"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
}  // namespace morvant::integrators::ing::testing
