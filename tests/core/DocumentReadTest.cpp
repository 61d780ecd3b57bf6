// Reading one document from the demo database: the scenario gate, the XML file path, the receiver, the
// linked despatch advices and orders, and the profile detection the service asks for.
#include <stdexcept>

#include "DemoModule.h"
#include "platform/host/Base64.h"
#include "resources/ViewLogo.h"

using namespace morvant;
using core::test::DemoModuleTest;
using foundation::TDocumentType;

namespace {

constexpr auto Invoice = TDocumentType::dteInvoice;
constexpr auto Archive = TDocumentType::dteArchiveInvoice;
constexpr auto Despatch = TDocumentType::dteDespatch;
constexpr auto Growers = TDocumentType::dteGrowers;

}  // namespace

TEST_F(DemoModuleTest, AnEmptyScenarioReadsNothing) {
    module_->SetCurrentReceiptID(7);
    module_->eDocumentXmlFile = "earlier.xml";
    module_->AliciVKN = "1234567890";
    EXPECT_EQ(module_->SendeDocumentData(1001, "6120045678", "urn:mail:x", "", Invoice, false), "");
    EXPECT_EQ(module_->SendEArchiveData(1011, "", false, "", Archive), "");
    EXPECT_EQ(module_->CurrentReceiptID(), 7);
    EXPECT_EQ(module_->eDocumentXmlFile, "earlier.xml");
    EXPECT_EQ(module_->AliciVKN, "1234567890");
    EXPECT_FALSE(module_->Queries().Header().Active());
    EXPECT_FALSE(module_->Queries().Items().Active());
    EXPECT_FALSE(module_->Queries().LineVat().Active());
}

TEST_F(DemoModuleTest, ReadsTheHeaderAndItemRowsOfTheReceipt) {
    module_->Queries().LineVat().Open();
    module_->Queries().LineVat().Append();
    module_->Queries().LineVat().FieldByName("VAT").SetAsFloat(20);
    module_->Queries().LineVat().Post();

    ASSERT_EQ(module_->SendeDocumentData(1002, "", "", "TICARIFATURA", Invoice, false), "ok");
    EXPECT_EQ(module_->CurrentReceiptID(), 1002);
    EXPECT_EQ(module_->Queries().Header().RecordCount(), 1);
    EXPECT_EQ(module_->Queries().Header().FieldByName("RECEIPTNO").AsString(), "ANA2026000000102");
    EXPECT_EQ(module_->Queries().Header().FieldByName("CUSTOMERCODE").AsString(), "120.01.003");
    EXPECT_EQ(module_->Queries().Items().RecordCount(), 2);
    // The apricots were entered in boxes: the line's unit is the first alternative unit.
    EXPECT_EQ(module_->Queries().Items().FieldByName("UNITNAME2").AsString(), "Koli");
    EXPECT_TRUE(module_->Queries().LineVat().Active());
    EXPECT_EQ(module_->Queries().LineVat().RecordCount(), 0);
    EXPECT_TRUE(module_->Queries().LineSpecialTax().Active());
    EXPECT_TRUE(module_->Queries().LineWithholding().Active());
}

TEST_F(DemoModuleTest, AReceiptWithoutHeaderRowFailsByName) {
    try {
        module_->SendeDocumentData(5870, "", "", "TEMELFATURA", Despatch, false);
        FAIL() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("bulunamadı"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("VE_DELIVERY RECEIPTID = 5870"), std::string::npos) << e.what();
    }
    // Another company's receipt is not this company's document either.
    foundation::CurrentCompanyID = 2;
    EXPECT_THROW(module_->SendeDocumentData(1001, "", "", "TEMELFATURA", Invoice, false), std::runtime_error);
}

TEST_F(DemoModuleTest, FilePathByKindAndOfflineState) {
    struct Case {
        TDocumentType moduleKind;  // what the service set on the module
        TDocumentType kind;        // what the call names
        bool offline;
        int receipt;
        std::string expected;  // below the root folder
    };
    const Case cases[] = {
        {Invoice, Invoice, false, 1001, "eFatura/XmlOut/eFatura_1001.xml"},
        {Invoice, Invoice, true, 1001, "eFatura/XmlOut/e-FaturaOffLine/eFatura_1001.xml"},
        {Archive, Archive, false, 1011, "eFatura/XmlOut/eArsiv_1011.xml"},
        {Archive, Archive, true, 1011, "eFatura/XmlOut/e-Arşiv FaturaOffLine/eArsiv_1011.xml"},
        // Only the module's own kind says e-archive here; an e-archive call on an invoice module stays
        // online.
        {Invoice, Archive, true, 1011, "eFatura/XmlOut/eArsiv_1011.xml"},
        {Despatch, Despatch, false, 2001, "eIrsaliye/XmlOut/eIrsaliye_2001.xml"},
        {Despatch, Despatch, true, 2001, "eIrsaliye/XmlOut/eIrsaliye_2001.xml"},
        {Growers, Growers, true, 4001, "eMustahsil/XmlOut/eMustahsil_4001.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        core::SetDocumentFolders(c.kind);
        module_->SetMethodClass(c.moduleKind);
        ASSERT_EQ(module_->MakeDocumentQuery(c.receipt, "", "", "TEMELFATURA", c.offline, c.kind), "ok");
        EXPECT_EQ(module_->eDocumentXmlFile, Root() + c.expected);
    }
}

TEST_F(DemoModuleTest, ReceiverFromTheHeaderOrFromTheParty) {
    // 1012 gets name, number and alias on the document; the producer receipt gets them too but ignores them.
    Exec(
        "UPDATE INVOICE SET RECEIVER_NAME = 'Gıda Kooperatifi', RECEIVER_TAXNO = '5010023456', "
        "RECEIVER_GIBINVTAG = 'urn:mail:defaultpk@koop.org.tr', RECEIVER_EMAIL = 'koop@koop.org.tr' "
        "WHERE COMPANYID = 1 AND RECEIPTID = 1012");
    Exec(
        "UPDATE MUSTAHSIL SET RECEIVER_NAME = 'Başka Çiftçi', RECEIVER_TAXNO = '99999999999', "
        "RECEIVER_GIBINVTAG = 'urn:mail:x' WHERE COMPANYID = 1 AND RECEIPTID = 4001");
    Exec("UPDATE ACT SET TCNO = '' WHERE COMPANYID = 1 AND ACTID = 4");
    struct Case {
        int receipt;
        TDocumentType kind;
        std::string vkn, email;
        bool manualArch, manualInv;
    };
    // Read in this order in one module: no flag or value of one document may survive into the next.
    const Case cases[] = {
        {1012, Archive, "5010023456", "koop@koop.org.tr", false, true},              // name, number, alias
        {1001, Invoice, "6120045678", "fatura@marmaramarket.com.tr", false, false},  // party's tax number
        {1013, Archive, "45678901280", "hasan.kaya@example.com.tr", true, false},    // name, number, no alias
        {4001, Growers, "56789012390", "", false, false},  // the party, whatever its header says
        {1011, Archive, "12345678950", "ayse.yilmaz@example.com.tr", false, false},  // party's identity no.
        {1003, Invoice, "???", "einkauf@nordsee-feinkost.de", false, false},         // neither number
        {2002, Despatch, "6120045678", "fatura@marmaramarket.com.tr", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.receipt);
        ASSERT_EQ(module_->MakeDocumentQuery(c.receipt, "", "", "TEMELFATURA", false, c.kind), "ok");
        EXPECT_EQ(module_->AliciVKN, c.vkn);
        EXPECT_EQ(module_->AliciePosta, c.email);
        EXPECT_EQ(module_->isUseManualAddreArch(), c.manualArch);
        EXPECT_EQ(module_->isUseManualAddreInv(), c.manualInv);
    }
}

TEST_F(DemoModuleTest, AReceiverOnTheHeaderLeavesThePartyTableAlone) {
    ASSERT_EQ(module_->SendEArchiveData(1013, "EARSIVFATURA", false, "ignored", Archive), "ok");
    EXPECT_FALSE(module_->Queries().Act().Active());
    ASSERT_EQ(module_->SendEArchiveData(1011, "EARSIVFATURA", false, "", Archive), "ok");
    ASSERT_TRUE(module_->Queries().Act().Active());
    EXPECT_EQ(module_->Queries().Act().FieldByName("ACTID").AsInteger(), 3);
}

TEST_F(DemoModuleTest, LinkedDespatchAdvicesAndOrders) {
    // Nothing read yet: there is no header row to link from.
    EXPECT_ANY_THROW(module_->IrsaliyeSiparisReQuery(Invoice));

    // An order from which despatch advice 2002 was made.
    Exec(
        "INSERT INTO ORDERS (COMPANYID, CPERIODID, RECEIPTID, TRANSTYPE, RECEIPTNO, DOCUMENTNO, TRANSDATE, "
        "ACTID, TOTAL) VALUES (1, 102, 3002, 301, 'SIP2026000000012', 'MM-SP-2026-0131', '2026-12-08 "
        "10:00:00', "
        "1, 50500.00)");
    Exec(
        "INSERT INTO ORDERSTRANS (COMPANYID, CPERIODID, RECEIPTID, ITEMNO, STOCKID, UNITID, QUANTITY, PRICE, "
        "TOTAL, ROOT, ROOTID) VALUES (1, 102, 3002, 1, 2, 1, 40, 1250.00, 50000.00, 102, 2002)");

    ASSERT_EQ(module_->MakeDocumentQuery(2002, "", "", "TEMELIRSALIYE", false, Despatch), "ok");
    module_->IrsaliyeSiparisReQuery(Despatch);
    EXPECT_FALSE(module_->Queries().LinkedDespatches().Active());
    ASSERT_EQ(module_->Queries().LinkedOrders().RecordCount(), 1);
    EXPECT_EQ(module_->Queries().LinkedOrders().FieldByName("DOCUMENTNO").AsString(), "MM-SP-2026-0131");
    EXPECT_EQ(module_->Queries().LinkedOrders().FieldByName("YERI").AsString(), "Sipariş");

    // Invoice 1002: despatch advice 2001 carries its goods; no order. Re-running the open queries works.
    ASSERT_EQ(module_->MakeDocumentQuery(1002, "", "", "TICARIFATURA", false, Invoice), "ok");
    module_->IrsaliyeSiparisReQuery(Invoice);
    ASSERT_EQ(module_->Queries().LinkedDespatches().RecordCount(), 1);
    EXPECT_EQ(module_->Queries().LinkedDespatches().FieldByName("RECEIPTNO").AsString(), "IRS2026000000031");
    EXPECT_EQ(module_->Queries().LinkedOrders().RecordCount(), 0);

    // Invoice 1001 was made from order 3001, one row however many lines it has.
    ASSERT_EQ(module_->MakeDocumentQuery(1001, "", "", "TEMELFATURA", false, Invoice), "ok");
    module_->IrsaliyeSiparisReQuery(Invoice);
    EXPECT_EQ(module_->Queries().LinkedDespatches().RecordCount(), 0);
    ASSERT_EQ(module_->Queries().LinkedOrders().RecordCount(), 1);
    EXPECT_EQ(module_->Queries().LinkedOrders().FieldByName("DOCUMENTNO").AsString(), "MM-SP-2026-0118");
}

TEST_F(DemoModuleTest, DetectProFileID) {
    platform::db::DataSet& header = module_->Queries().Header();
    EXPECT_TRUE(module_->DetectProFileID(header, "EINVTYPE").IsEmpty());  // closed

    ASSERT_EQ(module_->MakeDocumentQuery(1002, "", "", "TICARIFATURA", false, Invoice), "ok");
    EXPECT_EQ(module_->DetectProFileID(header, "einvtype").AsString(), "TICARIFATURA");
    EXPECT_EQ(module_->DetectProFileID(header, "ISGOVINVOICE").AsString(), "");
    // Lower case "i" must become "I" whatever the host's language.
    EXPECT_FALSE(module_->DetectProFileID(header, "receipttype").AsBoolean());
    EXPECT_TRUE(module_->DetectProFileID(header, "DOCUMENTNO").IsEmpty());
    EXPECT_TRUE(module_->DetectProFileID(header, "NOSUCHFIELD").IsEmpty());
    EXPECT_EQ(module_->DetectProFileID(header, "7750409379;1").AsString(), "TEMELFATURA");
    EXPECT_EQ(module_->DetectProFileID(header, "17750409379").AsString(), "");

    ASSERT_EQ(module_->MakeDocumentQuery(1003, "", "", "IHRACAT", false, Invoice), "ok");
    EXPECT_EQ(module_->DetectProFileID(header, "EINVTYPE").AsString(), "TEMELFATURA");
    EXPECT_TRUE(module_->DetectProFileID(header, "RECEIPTTYPE").AsBoolean());  // the export receipt type

    Exec("UPDATE INVOICE SET ISGOVINVOICE = 1 WHERE COMPANYID = 1 AND RECEIPTID = 1001");
    ASSERT_EQ(module_->MakeDocumentQuery(1001, "", "", "TEMELFATURA", false, Invoice), "ok");
    EXPECT_EQ(module_->DetectProFileID(header, "IsGovInvoice").AsString(), "KAMU");
}

TEST_F(DemoModuleTest, CompanyLogoAsBase64) {
    module_->Queries().Company().ParamByName("CID").SetAsInteger(1);
    module_->Queries().Company().Open();
    EXPECT_EQ(module_->LogoCOMPANY_64(), "");  // the demo company has no logo

    Exec("UPDATE COMPANY SET COMPANYLOGO = X'FFD8FFE000104A464946' WHERE COMPANYID = 1");
    module_->Queries().Company().Close();
    module_->Queries().Company().Open();
    EXPECT_EQ(module_->LogoCOMPANY_64(), "/9j/4AAQSkZJRg==");
}

// The company's own currency, by its code in GLBCURR; the Turkish lira's old code when it has none that
// GLBCURR knows.
TEST_F(DemoModuleTest, DefaultCurrencyIsTheCompanysCurrencyCode) {
    Exec("UPDATE COMPANY SET CURRCODE = 'EUR' WHERE COMPANYID = 2");
    Exec("UPDATE COMPANY SET CURRCODE = 'XYZ' WHERE COMPANYID = 101");
    Exec("UPDATE COMPANY SET CURRCODE = NULL WHERE COMPANYID = 102");
    const struct {
        int company;
        std::string currency;
    } cases[] = {{1, "TRY"}, {2, "EUR"}, {101, "TRL"}, {102, "TRL"}, {9, "TRL"}};
    for (const auto& c : cases) {
        foundation::CurrentCompanyID = c.company;
        EXPECT_EQ(module_->DefaultCurrency(), c.currency) << c.company;
    }
    // A database that cannot answer gives the fallback instead of failing the caller.
    foundation::CurrentCompanyID = 1;
    Exec("DROP TABLE GLBCURR");
    EXPECT_EQ(module_->DefaultCurrency(), "TRL");
}

TEST_F(DemoModuleTest, GibLogoIsTheEmbeddedLogoAsBase64) {
    const std::string& logo = module_->LogoGIB_64();
    EXPECT_EQ(logo.find_first_of("\r\n"), std::string::npos);
    const auto bytes = platform::host::DecodeBase64(logo);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, resources::ViewLogoPng());
    EXPECT_FALSE(bytes->empty());
}

TEST_F(DemoModuleTest, TheModulesFixedQueriesRunOnTheDemoData) {
    module_->Queries().GlobalAddress().ParamByName("GAID").SetAsInteger(1);
    module_->Queries().GlobalAddress().ParamByName("GACTID").SetAsInteger(4);
    module_->Queries().GlobalAddress().ParamByName("GCOMPID").SetAsInteger(1);
    module_->Queries().GlobalAddress().Open();
    ASSERT_EQ(module_->Queries().GlobalAddress().RecordCount(), 1);
    EXPECT_EQ(module_->Queries().GlobalAddress().FieldByName("ADDRESSNAME").AsString(), "Hamburg Depo");

    module_->Queries().Unit().ParamByName("CID").SetAsInteger(1);
    module_->Queries().Unit().ParamByName("UID").SetAsInteger(2);
    module_->Queries().Unit().Open();
    EXPECT_EQ(module_->Queries().Unit().FieldByName("UNITCODE").AsString(), "KGM");

    // The apricots: main unit first, then their box.
    module_->Queries().UnitConversion().ParamByName("COMPANYID").SetAsInteger(1);
    module_->Queries().UnitConversion().ParamByName("STOCKID").SetAsInteger(3);
    module_->Queries().UnitConversion().Open();
    ASSERT_EQ(module_->Queries().UnitConversion().RecordCount(), 2);
    EXPECT_EQ(module_->Queries().UnitConversion().FieldByName("ITEMNO").AsInteger(), 0);
    EXPECT_EQ(module_->Queries().UnitConversion().FieldByName("UNITID").AsInteger(), 1);
    module_->Queries().UnitConversion().Next();
    EXPECT_EQ(module_->Queries().UnitConversion().FieldByName("ITEMNO").AsInteger(), 1);
    EXPECT_EQ(module_->Queries().UnitConversion().FieldByName("UNITID").AsInteger(), 3);
}
