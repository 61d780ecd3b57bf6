#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "DemoModule.h"
#include "UBLSchemas.h"
#include "core/UBLWriter.h"
#include "core/ueDocumentProvider.h"
#include "foundation/SqlLib.h"
#include "foundation/TextUtils.h"
#include "platform/host/Environment.h"
#include "platform/host/ReadFile.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/DemoRun.h"

// Every document of the demo data, built and sent as the send cycle does it for its own account, is one the
// tax authority accepts: it validates against the UBL 2.1 schema of its kind, and an invoice passes the GİB
// UBL-TR schematron of its kind.
namespace morvant::core::test {
namespace {

using fixtures::Schema;
using fixtures::SchematronFindings;
using fixtures::SchematronType;
using foundation::TDocumentType;
namespace fs = std::filesystem;

using Root = platform::xml::Node;

std::string At(const Root& root, const std::string& path) {
    const Root node = root.SelectSingleNode(path, fixtures::UblPrefixes);
    return node ? node.Text() : "(none)";
}

// What the demo integrator received is checked as it came: the send loop chose each document's account and
// scenario, and its adapter built and sent it.
using ReceivedCheck = std::function<void(const Root&)>;

// A run of the demo on its data with `setup` applied, and what its documents show beyond validity, by the
// name under which the integrator kept them.
struct DemoVariant {
    const char* name;
    const char* setup;
    std::map<std::string, ReceivedCheck> checks;
};

void PrintTo(const DemoVariant& v, std::ostream* os) {
    *os << v.name;
}

void ExpectProfile(const Root& root, const std::string& profile) {
    EXPECT_EQ(At(root, "cbc:ProfileID"), profile);
}

const DemoVariant kDemoVariants[] = {
    {"DemoData",
     "",
     {
         {"DTP_ANA2026000000103.xml",
          [](const Root& root) {
              // An export receipt type: the exemption's text from the company's code list, in every subtotal.
              ExpectProfile(root, "IHRACAT");
              EXPECT_EQ(At(root, "cac:TaxTotal/cac:TaxSubtotal/cac:TaxCategory/cbc:TaxExemptionReasonCode"),
                        "301");
              EXPECT_EQ(At(root, "cac:TaxTotal/cac:TaxSubtotal/cac:TaxCategory/cbc:TaxExemptionReason"),
                        "11/1-a Mal ihracatı");
          }},
         {"DTP_ANA2026000000102.xml", [](const Root& root) { ExpectProfile(root, "TICARIFATURA"); }},
         {"EDM_EGE2026000000201.xml",
          [](const Root& root) {
              ExpectProfile(root, "TICARIFATURA");
              EXPECT_FALSE(root.SelectSingleNode("cac:BuyerCustomerParty", fixtures::UblPrefixes));
          }},
         {"DTP_IRS2026000000031.xml", [](const Root& root) { ExpectProfile(root, "TEMELIRSALIYE"); }},
     }},
    {"SpecialInvoices",
     // A passenger invoice, a special consumption tax, accommodation tax in dollars, a public buyer.
     "UPDATE INVOICE SET EXWITHPASSENGER = 1, ACTIDBROKER = 5, PASSANGERFIRSTNAME = 'Anna', "
     "PASSANGERFAMILYNAME = 'Schmidt', NATIONALITYID = 'Almanya', PASSPORTNO = 'C01X00T47', "
     "PASSPORTDATE = '2021-05-04 00:00:00', EXCLUDEREASON = '' WHERE COMPANYID = 1 AND RECEIPTID = 1003;"
     "UPDATE INVOICEITEM SET TAXPRIVATE = 25, TAXPRIVATETOTAL = 11250 WHERE COMPANYID = 1 AND RECEIPTID = "
     "1001 AND ITEMNO = 1;"
     "UPDATE INVOICE SET CURRCODE = 'USD', CURREXC = 40, TAXACCOMRATE = 2, TAXACCOMTOTAL = 266, "
     "CURRTOTAL = 354.35 WHERE COMPANYID = 1 AND RECEIPTID = 1002;"
     "UPDATE INVOICEITEM SET TAXACCOMRATE = 2, TAXACCOMTOTAL = TOTAL * 0.02, CURRPRICE = PRICE / 40 "
     "WHERE COMPANYID = 1 AND RECEIPTID = 1002;"
     "UPDATE INVOICE SET ISGOVINVOICE = 1, ACTID_GOV = 101 WHERE COMPANYID = 2 AND RECEIPTID = 1101;",
     {
         {"DTP_ANA2026000000103.xml",
          [](const Root& root) {
              // The intermediary is the tax representative; the traveller is the buyer.
              ExpectProfile(root, "YOLCUBERABERFATURA");
              EXPECT_EQ(
                  At(root,
                     "cac:TaxRepresentativeParty/cac:PartyIdentification/cbc:ID[@schemeID='ARACIKURUMVKN']"),
                  "2110034567");
              EXPECT_EQ(At(root,
                           "cac:TaxRepresentativeParty/cac:PartyIdentification/"
                           "cbc:ID[@schemeID='ARACIKURUMETIKET']"),
                        "urn:mail:defaultpk@cukurovagida.com.tr");
              EXPECT_EQ(At(root, "cac:TaxRepresentativeParty/cac:PartyName/cbc:Name"),
                        "Çukurova Gıda Dağıtım Ltd. Şti.");
              EXPECT_EQ(At(root, "cac:BuyerCustomerParty/cac:Party/cac:Person/cbc:FamilyName"), "Schmidt");
              EXPECT_EQ(root.SelectNodes("cac:BuyerCustomerParty//cbc:ID[starts-with(@schemeID, 'ARACI')]",
                                         fixtures::UblPrefixes)
                            .size(),
                        0u);
              EXPECT_EQ(At(root, "cac:TaxTotal/cac:TaxSubtotal/cac:TaxCategory/cbc:TaxExemptionReasonCode"),
                        "501");
          }},
         {"DTP_ANA2026000000101.xml",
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
         {"DTP_ANA2026000000102.xml",
          [](const Root& root) {
              // Line 1: 10800 TL at 40 TL/USD, 2 % accommodation tax: 270.00 USD base, 5.40 USD tax; the
              // scheme ID carries the lira values.
              const std::string line = "cac:InvoiceLine[cbc:ID='1']/cac:TaxTotal/cac:TaxSubtotal";
              const std::string accommodation =
                  line + "[cac:TaxCategory/cac:TaxScheme/cbc:TaxTypeCode='0059']";
              EXPECT_EQ(At(root, accommodation + "/cbc:TaxableAmount"), "270.00");
              EXPECT_EQ(At(root, accommodation + "/cbc:TaxAmount"), "5.40");
              EXPECT_EQ(At(root, accommodation + "/cbc:TaxAmount/@currencyID"), "USD");
              EXPECT_EQ(At(root, accommodation + "/cac:TaxCategory/cac:TaxScheme/cbc:ID"), "10800.00:216.00");
              EXPECT_EQ(
                  At(root, line + "[cac:TaxCategory/cac:TaxScheme/cbc:TaxTypeCode='0015']/cbc:TaxAmount"),
                  "2.70");
          }},
         {"EDM_EGE2026000000201.xml",
          [](const Root& root) {
              // The public body is the buyer, also for EDM.
              EXPECT_EQ(At(root, "cac:BuyerCustomerParty/cac:Party/cac:PartyIdentification/cbc:ID"),
                        "0010056789");
              EXPECT_EQ(At(root, "cac:BuyerCustomerParty/cac:Party/cac:PartyName/cbc:Name"),
                        "Akdeniz Konfeksiyon Sanayi ve Ticaret Ltd. Şti.");
          }},
     }},
};

// FIT's and ING's e-invoices leave their number to the integrator, which writes it in before the document
// goes on; the UBL schema requires it. As the integrator does, the receipt's number takes its place.
bool NumberedByIntegrator(const tests::WaitingDocument& w) {
    return w.Kind == TDocumentType::dteInvoice && (w.Account == "FIT" || w.Account == "ING");
}

void PutIntegratorNumber(platform::xml::Document& doc, const std::string& number) {
    Root root = doc.Root();
    Root before = root.FindChild("CopyIndicator", core::NsCbc);
    if (!before) {
        before = root.FindChild("UUID", core::NsCbc);
    }
    ASSERT_TRUE(before);
    Root id = root.InsertBefore(doc.CreateElement("cbc:ID", core::NsCbc), before);
    id.SetText(number);
}

// An e-archive invoice carries the scenario the send loop chose as its profile (every e-archive receipt of
// the demo data is a basic one), FIT's "EARSIVFATURA" instead. GİB's e-archive rules know only the latter, so
// that one finding stands for the others; the integrator's e-archive service must accept their profile.
const std::string kEArchiveProfileFinding = "ProfileIDTypeEarchive";

std::string ExpectedEArchiveProfile(const tests::WaitingDocument& w) {
    return w.Account == "FIT_eArsiv" ? "EARSIVFATURA" : "TEMELFATURA";
}

// The received document validates against its kind's UBL 2.1 schema, and an invoice passes GİB's schematron
// of its kind.
void CheckReceivedDocument(const tests::WaitingDocument& w, const std::string& xml) {
    auto doc = platform::xml::Document::Parse(xml, platform::xml::ParseMode::Outside);
    const bool numbered = static_cast<bool>(doc.Root().SelectSingleNode("cbc:ID", fixtures::UblPrefixes));
    EXPECT_EQ(numbered, !NumberedByIntegrator(w));
    if (!numbered) {
        PutIntegratorNumber(doc, w.ReceiptNo);
    }
    const std::string checked = numbered ? xml : doc.Xml();
    for (const std::string& error : Schema(w.Kind).Validate(checked)) {
        ADD_FAILURE() << "schema: " << error;
    }
    if (w.Kind != TDocumentType::dteInvoice && w.Kind != TDocumentType::dteArchiveInvoice) {
        return;
    }
    std::vector<std::string> findings = SchematronFindings(checked, SchematronType(w.Kind));
    if (w.Kind == TDocumentType::dteArchiveInvoice) {
        const std::string profile = ExpectedEArchiveProfile(w);
        ExpectProfile(doc.Root(), profile);
        const auto profileFinding = std::find_if(findings.begin(), findings.end(), [](const std::string& f) {
            return f.find(kEArchiveProfileFinding) != std::string::npos;
        });
        EXPECT_EQ(profileFinding != findings.end(), profile != "EARSIVFATURA");
        if (profileFinding != findings.end()) {
            findings.erase(profileFinding);
        }
    }
    for (const std::string& finding : findings) {
        ADD_FAILURE() << "schematron: " << finding;
    }
}

class DemoAcceptance : public testing::TestWithParam<DemoVariant> {};

// Every document the demo integrator received in one tick of the service is one the tax authority accepts.
TEST_P(DemoAcceptance, EveryReceivedDocumentValidatesAndPassesTheSchematron) {
    const DemoVariant& v = GetParam();
    tests::DemoRun run(v.setup);
    ASSERT_TRUE(run.Started());
    const std::vector<tests::WaitingDocument> waiting = run.Waiting();
    const tests::DemoTick tick = run.Tick();
    ASSERT_TRUE(tick.Ticked) << tick.Log;

    std::map<std::string, tests::WaitingDocument> byName;
    for (const tests::WaitingDocument& w : waiting) {
        byName.emplace(w.ReceivedName(), w);
    }
    std::set<std::string> received;
    for (const auto& entry : fs::directory_iterator(run.Received())) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        received.insert(name);
        const auto found = byName.find(name);
        if (found == byName.end()) {
            ADD_FAILURE() << "received a document that did not wait for its account";
            continue;
        }
        const std::string xml = platform::host::ReadFile(entry.path());
        CheckReceivedDocument(found->second, xml);
        if (const auto check = v.checks.find(name); check != v.checks.end()) {
            check->second(platform::xml::Document::Parse(xml, platform::xml::ParseMode::Outside).Root());
        }
    }
    // Every waiting document was built and reached the integrator (which refuses some of them), so every one
    // was checked; among them those with checks of their own.
    std::set<std::string> expected;
    for (const auto& [name, document] : byName) {
        expected.insert(name);
    }
    EXPECT_EQ(received, expected);
    for (const auto& [name, check] : v.checks) {
        EXPECT_EQ(expected.count(name), 1u) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(DemoRuns, DemoAcceptance, testing::ValuesIn(kDemoVariants),
                         [](const auto& param) { return std::string(param.param.name); });

// The demo database with its templates, and a module on it, for documents built in this process.
class DemoBuild : public DemoModuleTest {
  protected:
    void SetUp() override {
        DemoModuleTest::SetUp();
        ServeAsTheService();
    }
};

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
    // A basic invoice (type value 1) of the DTP account.
    const std::string xml =
        BuildDemoDocument(*module_, {1, "DTP", TDocumentType::dteInvoice, 1001, "TEMELFATURA"});
    ASSERT_FALSE(xml.empty());
    for (const char* twice : {"&amp;amp;", "&amp;lt;", "&amp;quot;", "&amp;apos;", "&amp;#"}) {
        EXPECT_EQ(xml.find(twice), std::string::npos) << c.name << " escaped twice: " << twice;
    }
    const auto doc = platform::xml::Document::Parse(xml);
    std::vector<std::string> shown;
    bool found = false;
    for (const auto& node : doc.Root().SelectNodes(c.path, fixtures::UblPrefixes)) {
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
