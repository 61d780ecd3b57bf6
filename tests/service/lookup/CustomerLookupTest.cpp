/*
 * Checks the customer look-up across integrator accounts. Each parameter case sets the current
 * company, may run SQL on the demo database, then calls FindCustomerInProviders for one tax
 * number. It expects either a null result or a runtime_error with exactly the case's text. The
 * fixture points InternetCheckURL at a local test server that gives an empty reply to every path,
 * and restores the default afterwards. Two more tests pin the adapter class name picked from an
 * account code and the copy of a query into a memory table.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/eDocumentIntf.h"
#include "service/CustomerLookup.h"
#include "service/ServiceHelpers.h"
#include "tests/support/DemoDatabase.h"
#include "tests/support/TestIntegratorServer.h"

namespace morvant::service {
namespace {

using foundation::TDocumentsType;
using foundation::TDocumentType;

// One parameter row: an empty Error expects a null result, any other text expects that exact
// exception message.
struct LookupCase {
    const char* Name;
    int Company;
    TDocumentsType Kinds;
    std::string Error;   // empty: the look-up ends without a record
    std::string Before;  // SQL run first
};

// Lets gtest print a failing case by its name instead of dumping its bytes.
void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.Name;
}

// The demo's company 1 sends through DTP; company 2 through EDM (e-invoice), SEN (e-archive) and Park
// (despatch); companies 3 to 8 send through the other integrators; company 9 has no account.
// The e-invoice look-up asks the company's first default account; the EDM account is made the only one.
constexpr const char* kOnlyEdmDefault =
    "UPDATE EINVENTEGRATOR SET ISDEFAULT = 0 WHERE COMPANYID = 2 AND ENTEGRATORCODE <> 'EDM'";

// The SEN case first makes EDM the only default account, then renames company 2's EDM rows to SEN,
// so the account asked is a SEN one and the message names SEN.
const LookupCase kCases[] = {
    {"DtpAccountsKnowNoCustomer", 1, {TDocumentType::dteInvoice, TDocumentType::dteDespatch}, {}, {}},
    {"ParkAccountKnowsNoCustomer", 2, {TDocumentType::dteDespatch}, {}, {}},
    {"EdmAccountCannotBeAsked",
     2,
     {TDocumentType::dteInvoice},
     "eBelge (EDM) Dağıtım modülü yüklenemedi!",
     {}},
    {"SenAccountCannotBeAsked",
     2,
     {TDocumentType::dteInvoice},
     "eBelge (SEN) Dağıtım modülü yüklenemedi!",
     std::string(kOnlyEdmDefault) +
         "; UPDATE EINVENTEGRATOR SET ENTEGRATORCODE = 'SEN' WHERE COMPANYID = 2 AND ENTEGRATORCODE = 'EDM'"},
    // Only accounts that send e-invoices or despatch advices are loaded, so an e-archive account is never
    // asked.
    {"ArchiveAccountsAreNotAsked", 2, {TDocumentType::dteArchiveInvoice}, {}, {}},
    {"KindWithoutAccountIsNotAsked", 2, {TDocumentType::dteGrowers}, {}, {}},
    {"CompanyWithoutAccounts", 9, {TDocumentType::dteInvoice, TDocumentType::dteArchiveInvoice}, {}, {}},
};

class CustomerLookup : public test::DemoDatabase, public ::testing::WithParamInterface<LookupCase> {
  protected:
    void SetUp() override {
        test::DemoDatabase::SetUp();
        // InternetCheckURL points at this server, so the check is answered locally with an empty
        // reply.
        internet_.OnOther(tests::Reply{});
        InternetCheckURL = internet_.Url("/");
    }
    void TearDown() override {
        // InternetCheckURL is a global, so it is put back before the fixture's server member is
        // destroyed.
        InternetCheckURL = DefaultCheckURL;
        test::DemoDatabase::TearDown();
    }
    tests::TestIntegratorServer internet_;
};

TEST_P(CustomerLookup, AnswersPerAccountFamily) {
    const LookupCase& c = GetParam();
    // This overrides the company 1 that DemoDatabase::SetUp chose; DemoDatabase::TearDown resets
    // it to 0.
    foundation::CurrentCompanyID = c.Company;
    if (!c.Before.empty()) {
        // Runs after the company is chosen and before the look-up, so the look-up loads the
        // changed accounts.
        Db().ExecSQL(c.Before);
    }
    if (c.Error.empty()) {
        // A null result means no asked account produced a record for tax number 0010056789.
        EXPECT_EQ(FindCustomerInProviders("0010056789", nullptr, c.Kinds, "", "", false), nullptr);
        return;
    }
    try {
        FindCustomerInProviders("0010056789", nullptr, c.Kinds, "", "", false);
        // Reached only when the call returns instead of throwing.
        FAIL() << "no error raised";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), c.Error);
    }
}

// The name generator uses LookupCase::Name, so each case's name must be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Accounts, CustomerLookup, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LookupCase>& param) { return param.param.Name; });

// The code up to its first underscore picks the class: DTP_eArsiv gives TdmDTP, EFB gives
// TdmFINANSBANK, and EDM and SEN_eArsiv give an empty name.
TEST(CustomerLookupAdapters, TheAccountCodeChoosesTheAdapterByItsFirstWord) {
    EXPECT_EQ(CustomerLookupClassName("DTP_eArsiv"), "TdmDTP");
    EXPECT_EQ(CustomerLookupClassName("ING"), "TdmING");
    EXPECT_EQ(CustomerLookupClassName("FIT_eArsiv"), "TdmFIT");
    EXPECT_EQ(CustomerLookupClassName("EFB"), "TdmFINANSBANK");
    EXPECT_EQ(CustomerLookupClassName("PARK_eIrsaliye"), "TdmPark");
    EXPECT_EQ(CustomerLookupClassName("EDM"), "");
    EXPECT_EQ(CustomerLookupClassName("SEN_eArsiv"), "");
}

// Uses the same fixture without a parameter. The copy must keep the column order (field 1 is
// ACTNAME), the row count and the first row, which is company 2's lowest ACTID.
TEST_F(CustomerLookup, AnAnswerIsCopiedWithItsColumnsAndRows) {
    platform::db::Query customers;
    customers.SetConnection(&Db());
    customers.SetSQL("SELECT ACTID, ACTNAME, TAXNO FROM ACT WHERE COMPANYID = 2 ORDER BY ACTID");
    customers.Open();
    const auto copy = CopyToMemoryTable(customers);
    ASSERT_EQ(copy->FieldCount(), 3u);
    EXPECT_EQ(copy->RecordCount(), customers.RecordCount());
    EXPECT_EQ(copy->Fields(1).FieldName(), "ACTNAME");
    EXPECT_EQ(copy->FieldByName("ACTNAME").AsString(), "Akdeniz Konfeksiyon Sanayi ve Ticaret Ltd. Şti.");
}

}  // namespace
}  // namespace morvant::service
