#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "DemoModule.h"
#include "UBLSchemas.h"
#include "core/UBLErrors.h"
#include "core/UBLWriter.h"
#include "core/ueDocumentProvider.h"
#include "foundation/SqlLib.h"
#include "foundation/TextUtils.h"
#include "platform/host/Environment.h"

// Every document of the demo data, built as the send cycle builds it for its own account, is one the tax
// authority accepts: it validates against the UBL 2.1 schema of its kind, and an invoice passes the GİB
// UBL-TR schematron without a finding.
namespace morvant::core::test {
namespace {

using fixtures::Schema;
using fixtures::SchematronFindings;
using fixtures::SchematronType;
using foundation::TDocumentType;
namespace fs = std::filesystem;

// The writer's own namespace names, under the prefixes the tests' XPath uses.
const std::map<std::string, std::string> kNs = {{"cbc", std::string(core::NsCbc)},
                                                {"cac", std::string(core::NsCac)}};

using Root = platform::xml::Node;

std::string At(const Root& root, const std::string& path) {
    const Root node = root.SelectSingleNode(path, kNs);
    return node ? node.Text() : "(none)";
}

struct DemoCase {
    const char* name;
    DemoDocument document;
    const char* setup = "";                       // SQL run on the demo database first
    std::function<void(const Root&)> check = {};  // what the case shows beyond validity
};

void PrintTo(const DemoCase& c, std::ostream* os) {
    *os << c.name;
}

const DemoCase kDemoCases[] = {
    {"DTP_TemelFatura_1001", {1, "DTP", TDocumentType::dteInvoice, 1001, "TEMELFATURA"}},
    {"DTP_TicariFatura_1002", {1, "DTP", TDocumentType::dteInvoice, 1002, "TICARIFATURA"}},
    {"DTP_Ihracat_1003",
     {1, "DTP", TDocumentType::dteInvoice, 1003, "IHRACAT"},
     "",
     [](const Root& root) {
         // The exemption's text from the company's code list, in every subtotal.
         EXPECT_EQ(At(root, "cac:TaxTotal/cac:TaxSubtotal/cac:TaxCategory/cbc:TaxExemptionReasonCode"),
                   "301");
         EXPECT_EQ(At(root, "cac:TaxTotal/cac:TaxSubtotal/cac:TaxCategory/cbc:TaxExemptionReason"),
                   "11/1-a Mal ihracatı");
     }},
    {"DTP_YolcuBeraber_1003",
     {1, "DTP", TDocumentType::dteInvoice, 1003, "YOLCUBERABERFATURA"},
     "UPDATE INVOICE SET EXWITHPASSENGER = 1, ACTIDBROKER = 5, PASSANGERFIRSTNAME = 'Anna', "
     "PASSANGERFAMILYNAME = 'Schmidt', NATIONALITYID = 'Almanya', PASSPORTNO = 'C01X00T47', "
     "PASSPORTDATE = '2021-05-04 00:00:00', EXCLUDEREASON = '' WHERE COMPANYID = 1 AND RECEIPTID = 1003",
     [](const Root& root) {
         // The intermediary is the tax representative; the traveller is the buyer.
         EXPECT_EQ(
             At(root, "cac:TaxRepresentativeParty/cac:PartyIdentification/cbc:ID[@schemeID='ARACIKURUMVKN']"),
             "2110034567");
         EXPECT_EQ(
             At(root,
                "cac:TaxRepresentativeParty/cac:PartyIdentification/cbc:ID[@schemeID='ARACIKURUMETIKET']"),
             "urn:mail:defaultpk@cukurovagida.com.tr");
         EXPECT_EQ(At(root, "cac:TaxRepresentativeParty/cac:PartyName/cbc:Name"),
                   "Çukurova Gıda Dağıtım Ltd. Şti.");
         EXPECT_EQ(At(root, "cac:BuyerCustomerParty/cac:Party/cac:Person/cbc:FamilyName"), "Schmidt");
         EXPECT_EQ(
             root.SelectNodes("cac:BuyerCustomerParty//cbc:ID[starts-with(@schemeID, 'ARACI')]", kNs).size(),
             0u);
         EXPECT_EQ(At(root, "cac:TaxTotal/cac:TaxSubtotal/cac:TaxCategory/cbc:TaxExemptionReasonCode"),
                   "501");
     }},
    {"DTP_Offline_1004", {1, "DTP", TDocumentType::dteInvoice, 1004, "TEMELFATURA"}},
    {"DTP_OzelTuketim_1001",
     {1, "DTP", TDocumentType::dteInvoice, 1001, "TEMELFATURA"},
     "UPDATE INVOICEITEM SET TAXPRIVATE = 25, TAXPRIVATETOTAL = 11250 WHERE COMPANYID = 1 AND RECEIPTID = "
     "1001 "
     "AND ITEMNO = 1",
     [](const Root& root) {
         const std::string otv = "cac:TaxTotal/cac:TaxSubtotal[cbc:Percent='25']";
         EXPECT_EQ(At(root, otv + "/cac:TaxCategory/cac:TaxScheme/cbc:TaxTypeCode"), "0071");
         EXPECT_EQ(At(root, otv + "/cac:TaxCategory/cac:TaxScheme/cbc:Name"), "ÖTV 1.LİSTE");
         EXPECT_EQ(At(root, otv + "/cbc:TaxAmount"), "11250.00");
         EXPECT_EQ(At(root,
                      "cac:InvoiceLine[cbc:ID='1']/cac:TaxTotal/cac:TaxSubtotal[cbc:Percent='25']/"
                      "cac:TaxCategory/cac:TaxScheme/cbc:TaxTypeCode"),
                   "0071");
     }},
    {"DTP_KonaklamaDoviz_1002",
     {1, "DTP", TDocumentType::dteInvoice, 1002, "TICARIFATURA"},
     "UPDATE INVOICE SET CURRCODE = 'USD', CURREXC = 40, TAXACCOMRATE = 2, TAXACCOMTOTAL = 266, "
     "CURRTOTAL = 354.35 WHERE COMPANYID = 1 AND RECEIPTID = 1002; "
     "UPDATE INVOICEITEM SET TAXACCOMRATE = 2, TAXACCOMTOTAL = TOTAL * 0.02, CURRPRICE = PRICE / 40 "
     "WHERE COMPANYID = 1 AND RECEIPTID = 1002",
     [](const Root& root) {
         // Line 1: 10800 TL at 40 TL/USD, 2 % accommodation tax: 270.00 USD base, 5.40 USD tax; the scheme ID
         // carries the lira values.
         const std::string line = "cac:InvoiceLine[cbc:ID='1']/cac:TaxTotal/cac:TaxSubtotal";
         const std::string accommodation = line + "[cac:TaxCategory/cac:TaxScheme/cbc:TaxTypeCode='0059']";
         EXPECT_EQ(At(root, accommodation + "/cbc:TaxableAmount"), "270.00");
         EXPECT_EQ(At(root, accommodation + "/cbc:TaxAmount"), "5.40");
         EXPECT_EQ(At(root, accommodation + "/cbc:TaxAmount/@currencyID"), "USD");
         EXPECT_EQ(At(root, accommodation + "/cac:TaxCategory/cac:TaxScheme/cbc:ID"), "10800.00:216.00");
         EXPECT_EQ(At(root, line + "[cac:TaxCategory/cac:TaxScheme/cbc:TaxTypeCode='0015']/cbc:TaxAmount"),
                   "2.70");
     }},
    {"DTP_eArsiv_InternetSale_1011",
     {1, "DTP_eArsiv", TDocumentType::dteArchiveInvoice, 1011, "EARSIVFATURA"}},
    {"DTP_eArsiv_1012", {1, "DTP_eArsiv", TDocumentType::dteArchiveInvoice, 1012, "EARSIVFATURA"}},
    {"DTP_eArsiv_ReceiverOnDocument_1013",
     {1, "DTP_eArsiv", TDocumentType::dteArchiveInvoice, 1013, "EARSIVFATURA"}},
    {"EDM_TicariFatura_1101",
     {2, "EDM", TDocumentType::dteInvoice, 1101, "TICARIFATURA"},
     "",
     [](const Root& root) { EXPECT_FALSE(root.SelectSingleNode("cac:BuyerCustomerParty", kNs)); }},
    {"EDM_Kamu_1101",
     {2, "EDM", TDocumentType::dteInvoice, 1101, "KAMU"},
     "UPDATE INVOICE SET ISGOVINVOICE = 1, ACTID_GOV = 101 WHERE COMPANYID = 2 AND RECEIPTID = 1101",
     [](const Root& root) {
         // The public body is the buyer, also for EDM.
         EXPECT_EQ(At(root, "cac:BuyerCustomerParty/cac:Party/cac:PartyIdentification/cbc:ID"), "0010056789");
         EXPECT_EQ(At(root, "cac:BuyerCustomerParty/cac:Party/cac:PartyName/cbc:Name"),
                   "Akdeniz Konfeksiyon Sanayi ve Ticaret Ltd. Şti.");
     }},
    {"FIT_TicariFatura_1101", {2, "FIT", TDocumentType::dteInvoice, 1101, "TICARIFATURA"}},
    {"SEN_eArsiv_1111", {2, "SEN_eArsiv", TDocumentType::dteArchiveInvoice, 1111, "EARSIVFATURA"}},
    {"DTP_Irsaliye_2001", {1, "DTP_eIrsaliye", TDocumentType::dteDespatch, 2001, "TEMELIRSALIYE"}},
    {"DTP_Irsaliye_DeliveryAddress_2002",
     {1, "DTP_eIrsaliye", TDocumentType::dteDespatch, 2002, "TEMELIRSALIYE"}},
    {"PARK_Irsaliye_2101", {2, "PARK_eIrsaliye", TDocumentType::dteDespatch, 2101, "TEMELIRSALIYE"}},
    {"DTP_Mustahsil_4001", {1, "DTP_eMustahsil", TDocumentType::dteGrowers, 4001, "EARSIVBELGE"}},
};

// FIT and ING accounts leave the invoice number to the integrator: their e-invoices carry no cbc:ID, which
// the UBL schema requires, until the integrator has numbered them.
const std::set<std::string> kNumberedByIntegrator = {"FIT_TicariFatura_1101"};

class DemoBuild : public DemoModuleTest {
  protected:
    void SetUp() override {
        DemoModuleTest::SetUp();
        environment_.emplace([c = connection_.get()](platform::host::Environment& e) {
            e.DefaultConnection = [c] { return c; };
        });
        fs::copy(fs::path(MORVANT_BINARY_DIR) / "templates", root_, fs::copy_options::recursive);
    }
    std::optional<platform::host::ScopedEnvironment> environment_;

    void TearDown() override {
        environment_.reset();
        DemoModuleTest::TearDown();
    }
};

class DemoAcceptance : public DemoBuild, public testing::WithParamInterface<DemoCase> {};

TEST_P(DemoAcceptance, ValidatesAndPassesTheSchematron) {
    const DemoCase& c = GetParam();
    UBLErrorText.clear();
    if (*c.setup != '\0') {
        connection_->ExecScript(c.setup);
    }
    const std::string xml = BuildDemoDocument(*module_, c.document);
    ASSERT_FALSE(xml.empty());
    EXPECT_EQ(UBLErrorText, "");

    if (c.check) {
        const auto doc = platform::xml::Document::Parse(xml);
        c.check(doc.Root());
    }
    if (kNumberedByIntegrator.count(c.name) != 0) {
        return;
    }
    for (const std::string& error : Schema(c.document.kind).Validate(xml)) {
        ADD_FAILURE() << c.name << " schema: " << error;
    }
    if (c.document.kind == TDocumentType::dteInvoice || c.document.kind == TDocumentType::dteArchiveInvoice) {
        for (const std::string& finding : SchematronFindings(xml, SchematronType(c.document.kind))) {
            ADD_FAILURE() << c.name << " schematron: " << finding;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DemoDocuments, DemoAcceptance, testing::ValuesIn(kDemoCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Text from the database reaches the document exactly as stored: escaped once, where it becomes XML.
struct HostileTextCase {
    const char* name;
    const char* update;  // SQL with :T where the text goes
    const char* path;    // where the document shows it
};

void PrintTo(const HostileTextCase& c, std::ostream* os) {
    *os << c.name;
}

const char* const kHostile = "A & B <c> \"d\" 'e' ğüşıöç ĞÜŞİÖÇ";

const HostileTextCase kHostileCases[] = {
    {"ReceiverName", "UPDATE ACT SET ACTNAME = :T WHERE COMPANYID = 1 AND ACTID = 1",
     "cac:AccountingCustomerParty/cac:Party/cac:PartyName/cbc:Name"},
    {"ReceiverStreet", "UPDATE ACT SET ADDRESS2 = :T WHERE COMPANYID = 1 AND ACTID = 1",
     "cac:AccountingCustomerParty/cac:Party/cac:PostalAddress/cbc:StreetName"},
    {"ReceiverTown", "UPDATE ACT SET TOWN = :T WHERE COMPANYID = 1 AND ACTID = 1",
     "cac:AccountingCustomerParty/cac:Party/cac:PostalAddress/cbc:CitySubdivisionName"},
    {"ReceiverTaxOffice", "UPDATE ACT SET TAXOFFICE = :T WHERE COMPANYID = 1 AND ACTID = 1",
     "cac:AccountingCustomerParty/cac:Party/cac:PartyTaxScheme/cac:TaxScheme/cbc:Name"},
    {"ReceiverEMail", "UPDATE ACT SET EMAIL = :T WHERE COMPANYID = 1 AND ACTID = 1",
     "cac:AccountingCustomerParty/cac:Party/cac:Contact/cbc:ElectronicMail"},
    {"SenderName", "UPDATE EINVENTEGRATOR SET COMPANYNAME = :T WHERE UNIID = 1",
     "cac:AccountingSupplierParty/cac:Party/cac:PartyName/cbc:Name"},
    {"SenderStreet", "UPDATE COMPANY SET ADRESS1 = :T WHERE COMPANYID = 1",
     "cac:AccountingSupplierParty/cac:Party/cac:PostalAddress/cbc:StreetName"},
    {"SenderStreetInSignature", "UPDATE COMPANY SET ADRESS1 = :T WHERE COMPANYID = 1",
     "cac:Signature/cac:SignatoryParty/cac:PostalAddress/cbc:StreetName"},
    {"DocumentNotes", "UPDATE NOTES SET NOTES = :T WHERE COMPANYID = 1 AND NOTESID = 1", "cbc:Note"},
    {"DocumentDescription", "UPDATE INVOICE SET DESCRIPTION = :T WHERE COMPANYID = 1 AND RECEIPTID = 1001",
     "cbc:Note"},
    {"ItemName", "UPDATE STOCK SET STOCKNAME = :T WHERE COMPANYID = 1 AND STOCKID = 1",
     "cac:InvoiceLine/cac:Item/cbc:Name"},
    {"ItemDescription",
     "UPDATE INVOICEITEM SET DESCRIPTION = :T WHERE COMPANYID = 1 AND RECEIPTID = 1001 AND ITEMNO = 1",
     "cac:InvoiceLine/cac:Item/cbc:Name"},
    {"LineNote",
     "UPDATE INVOICEITEM SET DESCRIPTION2 = :T WHERE COMPANYID = 1 AND RECEIPTID = 1001 AND ITEMNO = 1",
     "cac:InvoiceLine/cbc:Note"},
};

class TextFromDatabase : public DemoBuild, public testing::WithParamInterface<HostileTextCase> {};

TEST_P(TextFromDatabase, ReachesTheDocumentUnchanged) {
    const HostileTextCase& c = GetParam();
    std::string update = c.update;
    update.replace(update.find(":T"), 2, foundation::QuotedText(kHostile));
    Exec(update);
    const DemoDocument invoice{1, "DTP", TDocumentType::dteInvoice, 1001, "TEMELFATURA"};
    const std::string xml = BuildDemoDocument(*module_, invoice);
    ASSERT_FALSE(xml.empty());
    for (const char* twice : {"&amp;amp;", "&amp;lt;", "&amp;quot;", "&amp;apos;", "&amp;#"}) {
        EXPECT_EQ(xml.find(twice), std::string::npos) << c.name << " escaped twice: " << twice;
    }
    const auto doc = platform::xml::Document::Parse(xml);
    std::vector<std::string> shown;
    bool found = false;
    for (const auto& node : doc.Root().SelectNodes(c.path, kNs)) {
        shown.push_back(node.Text());
        found = found || node.Text().find(kHostile) != std::string::npos;
    }
    EXPECT_TRUE(found) << c.name << " shows " << testing::PrintToString(shown);
    for (const std::string& error : Schema(TDocumentType::dteInvoice).Validate(xml)) {
        ADD_FAILURE() << c.name << " schema: " << error;
    }
    for (const std::string& finding : SchematronFindings(xml, "efatura")) {
        ADD_FAILURE() << c.name << " schematron: " << finding;
    }
}

INSTANTIATE_TEST_SUITE_P(DatabaseTexts, TextFromDatabase, testing::ValuesIn(kHostileCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace morvant::core::test
