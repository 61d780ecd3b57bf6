/*
 * Tests provider account loading against the demo database. AddProviderFromDB2 selects a company's
 * accounts for one document kind and accepts further SQL; AddProviderFromDB maps the rows of any
 * query, falling back to the company's tax number and address where the account leaves them empty.
 * The tests set the global foundation::CurrentCompanyID before loading, and read
 * foundation::LastProviderFilter to see the filter text built last. Scalar helpers are checked at
 * the end.
 */
#include "core/ScalarSQL.h"
#include "core/ueDocumentProvider.h"
#include "foundation/DateUtils.h"
#include "foundation/LastProviderFilter.h"
#include "tests/support/DemoDatabase.h"

#include <chrono>
#include <set>

using namespace morvant;
using core::tEProvider;
using core::tProviderList;
using foundation::TDocumentType;

namespace {

using Codes = std::set<std::string>;

// Codes are gathered into a set, so the comparison ignores the order in which accounts were
// loaded.
Codes CodesOf(const tProviderList& list) {
    Codes codes;
    for (int i = 0; i < list.Count(); ++i) {
        codes.insert(list.Get(i)->Provider);
    }
    return codes;
}

// Throws when the code is absent, so a missing account fails the test with its code instead of
// dereferencing nothing.
const tEProvider& ByCode(const tProviderList& list, const std::string& code) {
    for (int i = 0; i < list.Count(); ++i) {
        if (list.Get(i)->Provider == code) {
            return *list.Get(i);
        }
    }
    throw std::runtime_error("no account " + code);
}

class ProviderDemoTest : public test::DemoDatabase {};

}  // namespace

TEST_F(ProviderDemoTest, AddProviderFromDB2PerKind) {
    struct Case {
        int company;
        TDocumentType kind;
        Codes expected;
    };
    // Company 1 gets the same two accounts for invoices and despatches, and one account each for
    // the archive and growers kinds. Company 2 has three invoice accounts.
    const Case cases[] = {
        {1, TDocumentType::dteInvoice, {"DTP", "DTP_eIrsaliye"}},
        {1, TDocumentType::dteArchiveInvoice, {"DTP_eArsiv"}},
        {1, TDocumentType::dteDespatch, {"DTP", "DTP_eIrsaliye"}},
        {1, TDocumentType::dteGrowers, {"DTP_eMustahsil"}},
        {2, TDocumentType::dteInvoice, {"EDM", "PARK_eIrsaliye", "FIT"}},
        {2, TDocumentType::dteArchiveInvoice, {"SEN_eArsiv"}},
        {2, TDocumentType::dteGrowers, {"SEN_eMustahsil"}},
    };
    for (const Case& c : cases) {
        foundation::CurrentCompanyID = c.company;
        tProviderList list;
        list.AddProviderFromDB2(c.company, c.kind);
        EXPECT_EQ(list.thisCompanyID, c.company);
        EXPECT_EQ(CodesOf(list), c.expected) << c.company << " " << static_cast<int>(c.kind);
    }
    // rfind(text, 0) == 0 is a starts-with test on the filter the last load built, the company 2
    // growers case. The two spaces after "2" are part of the expected text.
    EXPECT_EQ(foundation::LastProviderFilter.rfind(
                  "COMPANYID = 2  and (charindex('eMustahsil',ENTEGRATORCODE) > 0", 0),
              0u)
        << foundation::LastProviderFilter;

    // The caller's further SQL narrows the choice.
    tProviderList list;
    // The extra SQL is appended to the filter, so requiring ISDEFAULT = 1 drops the one
    // non-default account of the three.
    list.AddProviderFromDB2(2, TDocumentType::dteInvoice, " AND ISDEFAULT = 1");
    EXPECT_EQ(CodesOf(list), (Codes{"EDM", "PARK_eIrsaliye"}));
    // Among the two defaults, despatch picks the account whose code carries _eIrsaliye.
    EXPECT_EQ(list.GetDefaultProvider(TDocumentType::dteDespatch)->Provider, "PARK_eIrsaliye");
}

TEST_F(ProviderDemoTest, RowMappingTakesTheAccountAndTheCompany) {
    tProviderList list;
    // ORDER BY UNIID makes the four accounts arrive in id order.
    list.AddProviderFromDB("SELECT * FROM EINVENTEGRATOR WHERE COMPANYID=1 ORDER BY UNIID");
    ASSERT_EQ(list.Count(), 4);
    const tEProvider& dtp = ByCode(list, "DTP");
    EXPECT_EQ(dtp.UNIID, 1);
    EXPECT_EQ(dtp.CompanyID, 1);
    EXPECT_EQ(dtp.Corporate, "ANADOLU01");
    EXPECT_EQ(dtp.UserName, "anadolu.dtp");
    EXPECT_EQ(dtp.Password, "demo-parola");
    EXPECT_EQ(dtp.IrsWsURL, "http://127.0.0.1:8090/dtp/EIrsaliyeService");
    EXPECT_EQ(dtp.XMLFileDateFormat, "dd-mmmm-yyyy");
    EXPECT_TRUE(dtp.IsDefault);
    EXPECT_EQ(dtp.ProviderId, 1);
    EXPECT_FALSE(dtp.ProviderEarsiv);
    // An empty TCVKN with a company tax number: the company's number.
    EXPECT_EQ(dtp.VKN, "0680012345");
    EXPECT_EQ(dtp.GetTCKVKN(), "0680012345");
    // An account that has a registration date keeps it.
    EXPECT_EQ(dtp.RegisterDate, platform::db::DateTime::FromParts(2024, 1, 1));
    // No address block on the account: the company's.
    EXPECT_EQ(dtp.A_Country, "Türkiye");
    EXPECT_EQ(dtp.A_City, "İstanbul");
    EXPECT_EQ(dtp.A_Address2, "Çakmak Caddesi No: 12");
    EXPECT_EQ(dtp.A_TaxOffice, "Ümraniye");
    EXPECT_EQ(dtp.TICSICNO, "482913");
    EXPECT_EQ(dtp.MERSISNO, "0068001234500015");
    EXPECT_TRUE(ByCode(list, "DTP_eArsiv").ProviderEarsiv);

    // Neither an e-invoice nor an e-despatch registration date: today minus 360 days.
    const std::chrono::sys_days today{foundation::GetServerDateTime()};
    // Subtracting days from sys_days carries across month and year ends before the date is split
    // into year, month and day.
    const std::chrono::year_month_day expected{today - std::chrono::days{360}};
    EXPECT_EQ(ByCode(list, "DTP_eMustahsil").RegisterDate,
              platform::db::DateTime::FromParts(static_cast<int>(expected.year()),
                                                static_cast<int>(static_cast<unsigned>(expected.month())),
                                                static_cast<int>(static_cast<unsigned>(expected.day()))));
}

TEST_F(ProviderDemoTest, AccountsOwnAddressAndBranch) {
    foundation::CurrentCompanyID = 2;
    tProviderList list;
    list.AddProviderFromDB("SELECT * FROM EINVENTEGRATOR WHERE UNIID = 4");
    ASSERT_EQ(list.Count(), 1);
    const tEProvider& edm = *list.Get(0);
    EXPECT_EQ(edm.VKN, "3250098761");
    EXPECT_EQ(edm.A_City, "İzmir");
    EXPECT_EQ(edm.A_Email, "efatura@egetekstil.com.tr");  // the account's, not the company's info@ address
    EXPECT_EQ(edm.MERSISNO, "0325009876100011");
    EXPECT_EQ(edm.S_BranchName, "Denizli Şubesi");
    EXPECT_EQ(edm.S_TicSicNo, "210457-1");
}

TEST_F(ProviderDemoTest, WithoutACompanyTaxNumberTCVKNIsAnIdentityNumber) {
    // With the company's tax number cleared, the 11-digit TCVKN is taken as TCK and VKN stays
    // empty. GetTCKVKN then returns TCK.
    Db().ExecSQL("UPDATE COMPANY SET TAXNO = '' WHERE COMPANYID = 2");
    Db().ExecSQL("UPDATE EINVENTEGRATOR SET TCVKN = '12345678901' WHERE UNIID = 4");
    foundation::CurrentCompanyID = 2;
    tProviderList list;
    list.AddProviderFromDB("SELECT * FROM EINVENTEGRATOR WHERE UNIID = 4");
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Get(0)->VKN, "");
    EXPECT_EQ(list.Get(0)->TCK, "12345678901");
    EXPECT_EQ(list.Get(0)->GetTCKVKN(), "12345678901");
}

TEST_F(ProviderDemoTest, AFailingLoadKeepsWhatWasReadAndReleasesTheRest) {
    tProviderList list;
    // Company 1 has one archive account, which gives a known starting count.
    list.AddProviderFromDB2(1, TDocumentType::dteArchiveInvoice);
    ASSERT_EQ(list.Count(), 1);
    // A text that does not run: logged, and the list keeps its entries.
    list.AddProviderFromDB("SELECT * FROM NOSUCHTABLE");
    EXPECT_EQ(list.Count(), 1);
    // A row without the mapped columns stops the loading after the list was emptied.
    list.AddProviderFromDB("SELECT UNIID, ENTEGRATORCODE FROM EINVENTEGRATOR");
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ProviderDemoTest, ScalarQueries) {
    // GetScalarSQL returns the first value as text, or "" when no row matches, and throws when the
    // SQL cannot run.
    EXPECT_EQ(core::GetScalarSQL("SELECT TAXNO FROM COMPANY WHERE COMPANYID = 2"), "3250098761");
    EXPECT_EQ(core::GetScalarSQL("SELECT TAXNO FROM COMPANY WHERE COMPANYID = 999"), "");
    EXPECT_EQ(core::GetCurrencyUniCode("TL"), "TRY");
    EXPECT_EQ(core::GetCurrencyUniCode("XXX"), "");
    // A code containing quotes matches nothing and returns "", the same result as an unknown code.
    EXPECT_EQ(core::GetCurrencyUniCode("TL' OR '1'='1"), "");
    EXPECT_THROW(core::GetScalarSQL("SELECT * FROM NOSUCHTABLE"), std::exception);
}
