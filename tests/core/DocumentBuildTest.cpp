/*
 * Tests that build UBL-TR documents from the demo database through the module, package them as ZIP
 * and Base64, and read a received document into the incoming tables. DocumentBuildTest builds on
 * the demo fixture: it serves as the service and gives the module one sending account before each
 * test. Each build follows the same order. A test first changes rows with Exec, then calls Read,
 * which sets the kind's folders and method class and runs MakeDocumentQuery, and only then calls
 * one of the Generate methods. Results are checked against the XML schemas, the written output
 * folders and process-wide state such as UBLErrorText and the document folders.
 */
#include <Poco/DigestEngine.h>
#include <Poco/MD5Engine.h>
#include <Poco/Zip/ZipArchive.h>
#include <Poco/Zip/ZipStream.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "DemoModule.h"
#include "UBLSchemas.h"
#include "core/UBLErrors.h"
#include "core/UBLWriter.h"
#include "core/dseDocumentBaseLines.h"
#include "core/ueDocumentProvider.h"
#include "foundation/FileUtils.h"
#include "foundation/SqlLib.h"
#include "foundation/uProxySettings.h"
#include "platform/host/Environment.h"
#include "platform/xml/XmlSchema.h"

// Building documents from the demo database into UBL-TR, packaging them, and reading a received one.
namespace morvant::core::test {
namespace {

using fixtures::Schema;
using foundation::TDocumentType;
namespace fs = std::filesystem;

// Hashes the bytes with MD5 and gives the digest in hex, so it can be compared with the module's
// HashMD5.
std::string Md5Hex(std::string_view bytes) {
    Poco::MD5Engine md5;
    md5.update(bytes.data(), static_cast<unsigned>(bytes.size()));
    return Poco::DigestEngine::digestToHex(md5.digest());
}

// A missing node counts as 0.0, so an absent amount adds nothing to a sum. Text that is not a
// number makes std::stod throw, which fails the test.
double Number(const platform::xml::Node& node) {
    return node ? std::stod(node.Text()) : 0.0;
}

// Reads the whole file in binary, so CR LF and a byte order mark come through unchanged. A file
// that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every test of this fixture runs with the service's connection and the copied templates, and has
// one sending account set.
class DocumentBuildTest : public DemoModuleTest {
  protected:
    void SetUp() override {
        DemoModuleTest::SetUp();
        // Must run after the base SetUp, because it needs connection_ and root_, which that SetUp
        // creates.
        ServeAsTheService();
        tEProvider account("DTP");
        account.UNIID = 1;
        account.VKN = "1234567803";
        account.CompanyName = "Anadolu Gıda Sanayi A.Ş.";
        account.A_City = "Mersin";
        account.A_Town = "Akdeniz";
        account.A_Country = "Türkiye";
        account.A_TaxOffice = "Uray";
        account.A_Address1 = "Liman Caddesi";
        account.A_Address2 = "No: 12";
        account.Password = "gizli-Parola-77";
        // The account is a local whose address is passed in. The tests read from it only through
        // the module while SetUp runs.
        module_->SetProviderAyarlar(&account, "");
    }

    // Reads the receipt as MakeDocumentQuery does for a send, with the kind's folders.
    void Read(TDocumentType kind, int receipt, const std::string& scenario, bool offline = false) {
        // Folders and method class are set before the query, in the order BuildDemoDocument uses,
        // because the query and the later build depend on the kind.
        SetDocumentFolders(kind);
        module_->SetMethodClass(kind);
        // ASSERT inside a void helper only ends Read. The calling test goes on, so a failed read
        // shows up again in the build that follows.
        ASSERT_EQ(module_->MakeDocumentQuery(receipt, "", "", scenario, offline, kind), "ok");
    }
};

// One case of the end-to-end suite. name is both the printed name and the generated test name.
struct EndToEndCase {
    const char* name;
    TDocumentType kind;
    int receipt;
    const char* scenario;
};

// Lets gtest print a failing parameter by its name instead of its raw bytes.
void PrintTo(const EndToEndCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs the end-to-end test once for each EndToEndCase listed at INSTANTIATE_TEST_SUITE_P.
class DocumentEndToEnd : public DocumentBuildTest, public testing::WithParamInterface<EndToEndCase> {};

// Reading plus building gives a valid UBL-TR file whose totals are its lines' sums, and the ZIP and Base64
// packages carry exactly those bytes with the MD5 the module states.
TEST_P(DocumentEndToEnd, BuildsValidDocumentAndPackages) {
    const EndToEndCase& c = GetParam();
    Read(c.kind, c.receipt, c.scenario);
    // The ZIP build also sets module_->UID and HashMD5 and writes the package and its XML to the
    // output folders. The checks below compare against all four.
    const foundation::ByteArray zip =
        module_->GenerateEfaturaZIP_Data(c.receipt, c.scenario, "", false, "", c.kind);
    ASSERT_FALSE(zip.empty());
    const std::string uid = module_->UID;
    const std::string zipBytes(zip.begin(), zip.end());
    // HashMD5 here is taken over the ZIP bytes. After the Base64 build further down it is taken
    // over the decoded XML instead.
    EXPECT_EQ(module_->HashMD5, Md5Hex(zipBytes));
    EXPECT_EQ(zipBytes, ReadFile(root_ / (DataOutDir + "/" + uid + ".zip")));

    std::istringstream zipStream(zipBytes);
    // The archive must hold exactly one entry, named after the UID, and it must be deflated.
    Poco::Zip::ZipArchive archive(zipStream);
    ASSERT_EQ(std::distance(archive.headerBegin(), archive.headerEnd()), 1);
    const auto entry = archive.findHeader(uid + ".xml");
    ASSERT_NE(entry, archive.headerEnd());
    EXPECT_EQ(entry->second.getCompressionMethod(), Poco::Zip::ZipCommon::CM_DEFLATE);
    // The archive scan leaves the stream's state flags set. They are cleared so that the entry can
    // be read from the same stream.
    zipStream.clear();
    Poco::Zip::ZipInputStream unzip(zipStream, entry->second);
    std::ostringstream unpacked;
    unpacked << unzip.rdbuf();
    const std::string xml = unpacked.str();
    EXPECT_EQ(xml, ReadFile(root_ / (XmlOutDir + "/" + uid + ".xml")));
    ASSERT_FALSE(xml.empty());
    // The XML inside the ZIP starts without a UTF-8 byte order mark, while the Base64 form below
    // starts with one.
    EXPECT_NE(static_cast<unsigned char>(xml[0]), 0xEF) << "the XML inside the ZIP has no byte order mark";

    // Only the first schema error is printed. It is enough to name the case that failed.
    const auto errors = Schema(c.kind).Validate(xml);
    EXPECT_TRUE(errors.empty()) << c.name << ": " << (errors.empty() ? "" : errors.front());

    const auto doc = platform::xml::Document::Parse(xml);
    const platform::xml::Node root = doc.Root();
    EXPECT_EQ(root.SelectSingleNode("cbc:UUID", fixtures::UblPrefixes).Text(), uid);
    // Despatch documents carry DespatchLine and growers' documents carry CreditNoteLine. Every
    // other kind carries InvoiceLine.
    const std::string lineName = c.kind == TDocumentType::dteDespatch  ? "DespatchLine"
                                 : c.kind == TDocumentType::dteGrowers ? "CreditNoteLine"
                                                                       : "InvoiceLine";
    const auto lines = root.SelectNodes("cac:" + lineName, fixtures::UblPrefixes);
    ASSERT_FALSE(lines.empty());
    // A despatch has no monetary total. For the other kinds the line amounts must add up to the
    // header total within half a cent.
    if (c.kind != TDocumentType::dteDespatch) {
        double sum = 0;
        for (const auto& line : lines) {
            sum += Number(line.SelectSingleNode("cbc:LineExtensionAmount", fixtures::UblPrefixes));
        }
        EXPECT_NEAR(sum,
                    Number(root.SelectSingleNode("cac:LegalMonetaryTotal/cbc:LineExtensionAmount",
                                                 fixtures::UblPrefixes)),
                    0.005)
            << c.name;
    }

    // The document's own copy under its name, CR LF lines.
    bool named = false;
    // Any .xml in the XML output folder whose name does not start with the UID is the named copy.
    // It must use CR LF line ends.
    for (const auto& file : fs::directory_iterator(root_ / XmlOutDir)) {
        if (file.path().filename().string().rfind(uid, 0) != 0 && file.path().extension() == ".xml") {
            named = true;
            EXPECT_NE(ReadFile(file.path()).find("\r\n"), std::string::npos);
        }
    }
    EXPECT_TRUE(named);

    // Only the plain invoice is also built as Base64. The test runs the query again first, as for
    // the first build.
    if (c.kind == TDocumentType::dteInvoice) {
        module_->MakeDocumentQuery(c.receipt, "", "", c.scenario, false, c.kind);
        const std::string base64 = module_->GenerateEfaturaBase64_Data(c.receipt, c.scenario, "");
        ASSERT_FALSE(base64.empty());
        const std::size_t firstBreak = base64.find("\r\n");
        // The Base64 text is broken into lines of 76 characters, each ended by CR LF, so the first
        // break comes at offset 76.
        EXPECT_EQ(firstBreak, 76u);
        const std::string decoded = foundation::Base64ToAnsiString(base64);
        ASSERT_GE(decoded.size(), 3u);
        // Once decoded, the document starts with the three bytes of the UTF-8 byte order mark.
        // Schema validation below runs on the text after them.
        EXPECT_EQ(decoded.substr(0, 3), "\xEF\xBB\xBF");
        EXPECT_EQ(module_->HashMD5, Md5Hex(decoded));
        EXPECT_EQ(decoded, ReadFile(module_->eDocumentXmlFile));
        EXPECT_TRUE(Schema(c.kind).Validate(decoded.substr(3)).empty());
    }
}

// The last argument names each generated test after its case. gtest requires those names to be
// made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    DemoDocuments, DocumentEndToEnd,
    testing::Values(EndToEndCase{"eFatura", TDocumentType::dteInvoice, 1001, "TEMELFATURA"},
                    EndToEndCase{"eArsiv", TDocumentType::dteArchiveInvoice, 1011, "EARSIVFATURA"},
                    EndToEndCase{"ihracat", TDocumentType::dteInvoice, 1003, "IHRACAT"},
                    EndToEndCase{"irsaliye", TDocumentType::dteDespatch, 2001, "TEMELIRSALIYE"},
                    EndToEndCase{"mustahsil", TDocumentType::dteGrowers, 4001, "EARSIVBELGE"}),
    [](const auto& param) { return std::string(param.param.name); });

// Item 2 of receipt 1001 starts without an action code. It gets "STOCK" only from a build that
// succeeds.
TEST_F(DocumentBuildTest, LineWithoutActionCodeIsMarkedOnlyAfterTheBuild) {
    Read(TDocumentType::dteInvoice, 1001, "TEMELFATURA");
    const auto code = [&] {
        return foundation::GetSqlValue(
            "SELECT ACTIONCODE FROM INVOICEITEM WHERE COMPANYID = 1 AND RECEIPTID = 1001 AND ITEMNO = 2",
            connection_.get());
    };
    // A failing build leaves the rows alone.
    Exec("UPDATE INVOICE SET CURREXC = 0 WHERE RECEIPTID = 1001");
    // Setting CURREXC to 0 makes the build throw. The row must keep its empty code and the module
    // must not keep a half-built UBL document.
    Read(TDocumentType::dteInvoice, 1001, "TEMELFATURA");
    EXPECT_THROW(module_->GenerateEDocumentByte_Data(1001, "TEMELFATURA", "", TDocumentType::dteInvoice,
                                                     false, std::string()),
                 std::runtime_error);
    EXPECT_EQ(code(), "");
    EXPECT_EQ(module_->UBLDocument(), nullptr);

    // With CURREXC back at 1 the same read and build succeed and mark the row. The module still
    // holds no UBL document after the build.
    Exec("UPDATE INVOICE SET CURREXC = 1 WHERE RECEIPTID = 1001");
    Read(TDocumentType::dteInvoice, 1001, "TEMELFATURA");
    const auto bytes = module_->GenerateEDocumentByte_Data(1001, "TEMELFATURA", "", TDocumentType::dteInvoice,
                                                           false, std::string());
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(code(), "STOCK");
    EXPECT_EQ(module_->UBLDocument(), nullptr);
}

// Lines that all carry an action code (or none at all, NULL) leave the lines view alone: without its
// update trigger, any update through the view would fail the build.
TEST_F(DocumentBuildTest, LinesThatNeedNoMarkAreNotUpdated) {
    // Item 1 ends up NULL and every other line ends up 'STOCK', so no line needs a mark.
    Exec(
        "UPDATE INVOICEITEM SET ACTIONCODE = CASE WHEN ITEMNO = 1 THEN NULL ELSE 'STOCK' END "
        "WHERE RECEIPTID = 1001");
    // Dropping the view's update trigger turns any write through the lines view into an error. A
    // successful build then proves that nothing was written.
    Exec("DROP TRIGGER VE_INVOICEITEM_UPDATE");
    Read(TDocumentType::dteInvoice, 1001, "TEMELFATURA");
    EXPECT_FALSE(module_
                     ->GenerateEDocumentByte_Data(1001, "TEMELFATURA", "", TDocumentType::dteInvoice, false,
                                                  std::string())
                     .empty());
    // Exactly the one NULL row is left. The build neither filled it in nor touched the others.
    EXPECT_EQ(foundation::GetSqlValue("SELECT COUNT(*) FROM INVOICEITEM WHERE RECEIPTID = 1001 AND "
                                      "ACTIONCODE IS NULL",
                                      connection_.get()),
              "1");
}

// Lines that share a stock or a unit take it from one reading per build; the next build reads them afresh.
TEST_F(DocumentBuildTest, UnitsOfLinesThatShareAStockAreReadAfreshForEachBuild) {
    // Both new lines use stock 1 and unit 2 at 240 × 45 = 10800 with 1 % VAT, which is 108. They
    // differ only in the selection, 2 or 3, and in which quantity column holds the 10.
    for (const char* line : {"3, 'STOCK', 1, 2, 2, 240, 10, 0", "4, 'STOCK', 1, 2, 3, 240, 0, 10"}) {
        Exec(std::string(
                 "INSERT INTO INVOICEITEM (COMPANYID, CPERIODID, RECEIPTID, ITEMNO, ACTIONCODE, STOCKID, "
                 "UNITID, QTYSELECT, QUANTITY, QUANTITY2, QUANTITY3, PRICE, CURRPRICE, TOTAL, CURRTOTAL, "
                 "NETTOTAL, VAT, VATTOTAL) VALUES (1, 102, 1001, ") +
             line + ", 45.00, 45.00, 10800.00, 10800.00, 10800.00, 1, 108.00)");
    }
    // Runs a full read and build and lists each line's unitCode and quantity text, so every call
    // shows what that build read.
    const auto units = [&] {
        Read(TDocumentType::dteInvoice, 1001, "TEMELFATURA");
        const auto bytes = module_->GenerateEDocumentByte_Data(
            1001, "TEMELFATURA", "", TDocumentType::dteInvoice, false, std::string());
        const auto doc = platform::xml::Document::Parse(std::string(bytes.begin(), bytes.end()));
        std::vector<std::string> codes;
        for (const auto& quantity :
             doc.Root().SelectNodes("cac:InvoiceLine/cbc:InvoicedQuantity", fixtures::UblPrefixes)) {
            codes.push_back(quantity.Attribute("unitCode") + " " + quantity.Text());
        }
        return codes;
    };
    // The main unit, then the first alternative, and the last one for a selection past the alternatives.
    EXPECT_EQ(units(), (std::vector<std::string>{"KGM 100.0000", "C62 10", "CT 10", "CT 10"}));
    // Renaming unit 3 changes both new lines at the next build, so they take the code of unit 3
    // and not a value kept from the earlier build.
    Exec("UPDATE STOCKUNIT SET UNITCODE = 'BX' WHERE COMPANYID = 1 AND UNITID = 3");
    EXPECT_EQ(units(), (std::vector<std::string>{"KGM 100.0000", "C62 10", "BX 10", "BX 10"}));
    // Pointing stock 1's first alternative at unit 4 moves both new lines to LTR. The lines of
    // stock 1 therefore take their alternative from STOCKUNITS as read at that build.
    Exec("UPDATE STOCKUNITS SET UNITID = 4 WHERE COMPANYID = 1 AND STOCKID = 1 AND ITEMNO = 1");
    EXPECT_EQ(units(), (std::vector<std::string>{"KGM 100.0000", "C62 10", "LTR 10.0000", "LTR 10.0000"}));
}

// The header's notes, one line each, and the order the invoice was made from.
TEST_F(DocumentBuildTest, NotesAndOrderReferenceOfTheHeader) {
    Read(TDocumentType::dteInvoice, 1001, "TEMELFATURA");
    const auto bytes = module_->GenerateEDocumentByte_Data(1001, "TEMELFATURA", "", TDocumentType::dteInvoice,
                                                           false, std::string());
    const auto doc = platform::xml::Document::Parse(std::string(bytes.begin(), bytes.end()));
    std::vector<std::string> notes;
    for (const auto& note : doc.Root().SelectNodes("cbc:Note", fixtures::UblPrefixes)) {
        notes.push_back(note.Text());
    }
    for (const char* expected : {"Ödeme vadesi fatura tarihinden itibaren 30 gündür.",
                                 "Ürünler soğuk ve kuru ortamda saklanmalıdır."}) {
        // Each expected note appears exactly once and no empty note is written. Counting both
        // catches duplicates as well as blank lines.
        EXPECT_EQ(std::count(notes.begin(), notes.end(), std::string(expected)), 1) << expected;
    }
    EXPECT_EQ(std::count(notes.begin(), notes.end(), std::string()), 0) << testing::PrintToString(notes);
    // The order is found through the reference whose document type is ORDERREFERENCE. Its ID is
    // the order's number.
    const auto order = doc.Root().SelectSingleNode(
        "cac:AdditionalDocumentReference[cbc:DocumentType='ORDERREFERENCE']/cbc:ID", fixtures::UblPrefixes);
    ASSERT_TRUE(order);
    EXPECT_EQ(order.Text(), "MM-SP-2026-0118");
}

// A line without VAT states the exemption the header's code names in the company's code list; a blank code
// names none, even where the list holds a row with a blank code.
TEST_F(DocumentBuildTest, LineExemptionFromTheCodeListAndNoneForABlankCode) {
    // A code-list row with a blank code, whose description holds XML special characters. The build
    // must never use it.
    Exec(
        "INSERT INTO GLBSPECDEF (COMPANYID, ROOTFIELD, CODE, DESCRIPTION) VALUES (1, 'EXCLUDEREASON', '', "
        "'Kodsuz <istisna> & \"açıklama\"')");
    Exec("UPDATE INVOICEITEM SET VATTOTAL = 0 WHERE RECEIPTID = 1001 AND ITEMNO = 1");
    const auto exemption = [&](const char* headerCode) {
        Exec(std::string("UPDATE INVOICE SET EXCLUDEREASON = '") + headerCode + "' WHERE RECEIPTID = 1001");
        Read(TDocumentType::dteInvoice, 1001, "TEMELFATURA");
        const auto bytes = module_->GenerateEDocumentByte_Data(
            1001, "TEMELFATURA", "", TDocumentType::dteInvoice, false, std::string());
        const auto doc = platform::xml::Document::Parse(std::string(bytes.begin(), bytes.end()));
        std::vector<std::string> reasons;
        for (const auto& category : doc.Root().SelectNodes("cac:InvoiceLine/cac:TaxTotal/cac:TaxSubtotal/"
                                                           "cac:TaxCategory",
                                                           fixtures::UblPrefixes)) {
            const auto code = category.SelectSingleNode("cbc:TaxExemptionReasonCode", fixtures::UblPrefixes);
            const auto reason = category.SelectSingleNode("cbc:TaxExemptionReason", fixtures::UblPrefixes);
            reasons.push_back((code ? code.Text() : "-") + " " + (reason ? reason.Text() : "-"));
        }
        return reasons;
    };
    // A known header code gives its code and description from the list. A blank code, a code made
    // only of spaces, and a code that is not in the list all give no exemption elements.
    EXPECT_EQ(exemption("350"), (std::vector<std::string>{"350 Diğerleri", "- -"}));
    EXPECT_EQ(exemption(""), (std::vector<std::string>{"- -", "- -"}));
    EXPECT_EQ(exemption("  "), (std::vector<std::string>{"- -", "- -"}));
    EXPECT_EQ(exemption("999"), (std::vector<std::string>{"- -", "- -"}));
}

// An unknown scenario makes both package forms return empty and leaves no .zip file anywhere under
// the root.
TEST_F(DocumentBuildTest, UnknownScenarioBuildsNothing) {
    Read(TDocumentType::dteInvoice, 1001, "TEMELFATURA");
    EXPECT_TRUE(module_->GenerateEfaturaZIP_Data(1001, "BILINMEYEN", "", false, "", TDocumentType::dteInvoice)
                    .empty());
    EXPECT_TRUE(module_->GenerateEfaturaBase64_Data(1001, "BILINMEYEN", "").empty());
    for (const auto& file : fs::recursive_directory_iterator(root_)) {
        EXPECT_NE(file.path().extension(), ".zip") << file.path();
    }
}

// An offline build with the byte form returns no bytes, but the XML is still written to the
// offline output folder.
TEST_F(DocumentBuildTest, OfflineByteFormReturnsNothingButKeepsTheFile) {
    Read(TDocumentType::dteInvoice, 1004, "TEMELFATURA", true);
    EXPECT_TRUE(module_
                    ->GenerateEDocumentByte_Data(1004, "TEMELFATURA", "", TDocumentType::dteInvoice, true,
                                                 std::string())
                    .empty());
    ASSERT_TRUE(fs::is_directory(root_ / XmlOutOffLineDir));
    EXPECT_FALSE(fs::is_empty(root_ / XmlOutOffLineDir));
}

TEST_F(DocumentBuildTest, ExportWithoutDeliveryAddressFails) {
    // Address ID 999 is assumed not to exist, so the export invoice has no delivery address. The
    // build must throw, with the exact message text compared below.
    Exec("UPDATE INVOICE SET DELIVERYADDRESSID = 999 WHERE RECEIPTID = 1003");
    Read(TDocumentType::dteInvoice, 1003, "IHRACAT");
    try {
        module_->GenerateEDocumentByte_Data(1003, "IHRACAT", "", TDocumentType::dteInvoice, false,
                                            std::string());
        // Reaching this line means the build did not throw, so the test fails.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "İhracat veya Yolcu Beraber Faturaların Teslimat adresi zorunludur\r\nİlgili Faturayı "
                  "düzenleyiniz");
    }
}

TEST_F(DocumentBuildTest, WithholdingWithZeroDivisorFailsClearly) {
    // With a divisor of 0 the withholding share 5/0 cannot be worked out. The error text must name
    // the TAKEUPDIV field.
    Exec("UPDATE INVOICE SET TAKEUPTAXSUM = 50, TAKEUPMULT = 5, TAKEUPDIV = 0 WHERE RECEIPTID = 1001");
    Read(TDocumentType::dteInvoice, 1001, "TEMELFATURA");
    try {
        module_->GenerateEDocumentByte_Data(1001, "TEMELFATURA", "", TDocumentType::dteInvoice, false,
                                            std::string());
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("TAKEUPDIV"), std::string::npos) << e.what();
    }
}

// A body template that gives no text fails the build with the file, the folder it was looked for in and why,
// in the failure's own text: that is what every adapter puts into the status text and the log.
TEST_F(DocumentBuildTest, ATemplateThatCannotBeLoadedIsNamedWithItsCause) {
    // The body template of the invoice kind, as copied into the root by ServeAsTheService.
    const fs::path folder = root_ / "eFatura/XMLTemp";
    const fs::path file = folder / "Fatura.Govde.xml";
    const fs::path aside = root_ / "XMLTemp.aside";
    // Kept so that each case can restore the template before the next one spoils it.
    const std::string original = ReadFile(file);
    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::string cause;
    } cases[] = {
        {"no file", [&] { fs::remove(file); }, folder.string() + "/ Bulunamadı"},
        {"no folder", [&] { fs::rename(folder, aside); }, folder.string() + "/ Bulunamadı"},
        {"empty", [&] { std::ofstream(file, std::ios::trunc) << " \r\n"; }, "dosya boş"},
        {"a folder in its place",
         [&] {
             fs::remove(file);
             fs::create_directory(file);
         },
         "sıradan bir dosya değil"},
        {"a link to itself",
         [&] {
             fs::remove(file);
             // A link that points to itself makes opening the file fail with the system's loop
             // error.
             fs::create_symlink(file, file);
         },
         "okunamadı: Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        Read(TDocumentType::dteInvoice, 1001, "TEMELFATURA");
        // Cleared before each build so that the check after it shows what this failure alone left
        // behind.
        UBLErrorText.clear();
        try {
            module_->GenerateEDocumentByte_Data(1001, "TEMELFATURA", "", TDocumentType::dteInvoice, false,
                                                std::string());
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "KAYNAK " + file.string() + " yüklenemedi! (" + c.cause + ")");
        }
        // Told once: nothing of it is left to be added to the text again.
        EXPECT_EQ(UBLErrorText, "");
        // The folder case is restored by moving the folder back. Every other case removes what
        // stands at the file's path, which may be a directory or a link, and writes the original
        // bytes again.
        if (fs::exists(aside)) {
            fs::rename(aside, folder);
        } else {
            fs::remove_all(file);
            std::ofstream(file, std::ios::binary) << original;
        }
    }
    // After all cases are restored, the build succeeds again with the original template.
    EXPECT_NO_THROW(module_->GenerateEDocumentByte_Data(1001, "TEMELFATURA", "", TDocumentType::dteInvoice,
                                                        false, std::string()));
}

// The line discount case: 10 % and 5 % of 200 explain 29 of a discount total of 30; the rest is spread in
// proportion.
TEST(LineDiscounts, SpreadsTheUnexplainedRest) {
    // Worked example: 10 % of 200 is 20, which leaves a base of 180, and 5 % of 180 is 9. Together
    // they explain 29 of the total.
    long double base = 200;
    TDiscounts discounts(2);
    ApplyDiscount(base, discounts[0], 10);
    ApplyDiscount(base, discounts[1], 5);
    EXPECT_NEAR(static_cast<double>(discounts[0].Amount), 20.00, 1e-9);
    EXPECT_NEAR(static_cast<double>(discounts[1].Amount), 9.00, 1e-9);
    EXPECT_NEAR(static_cast<double>(discounts[1].BaseAmount), 180.00, 1e-9);
    // The unexplained 1 of the total 30 is shared in proportion to the amounts: 20/29 gives 20.69
    // and 9/29 gives 9.31. The second base becomes 200 − 20.69 = 179.31, and the percentage is not
    // changed.
    SpreadLineDiscount(discounts, 200, 30);
    EXPECT_NEAR(static_cast<double>(discounts[0].Amount), 20.69, 1e-9);
    EXPECT_NEAR(static_cast<double>(discounts[1].Amount), 9.31, 1e-9);
    EXPECT_NEAR(static_cast<double>(discounts[0].BaseAmount), 200.00, 1e-9);
    EXPECT_NEAR(static_cast<double>(discounts[1].BaseAmount), 179.31, 1e-9);
    EXPECT_NEAR(discounts[0].MultiplierFactor, 0.10, 1e-12);

    // An empty discount list stays empty, and no division is attempted.
    TDiscounts none;
    SpreadLineDiscount(none, 200, 30);  // a discount total without percentages: nothing to divide by
    EXPECT_TRUE(none.empty());
}

// The reply is rewritten only for the EDM account in this case list. Without replace it is
// rewritten with the parts' UUID and ID, and with replace the reply is kept. In both cases the
// return code 11048 is set, and the other accounts leave the reply and the code untouched.
TEST_F(DocumentBuildTest, ResendReplyAnalysis) {
    const std::string reply = "Hata: faturayı tekrar göndermeye çalıştınız";
    RErrMsg parts;
    parts.Add("U1", true);
    parts.Add("F1");
    struct Case {
        const char* account;
        bool replace;
        std::string result;
        std::string code;
    } cases[] = {
        {"EDM", false,
         "UUID=U1 ID=F1 için Daha önce gönderdiğiniz bir {e-Fatura}yı tekrar göndermeye çalıştınız", "11048"},
        {"EDM", true, reply, "11048"},
        {"EDM_eArsiv", false, reply, ""},
        {"DTP", false, reply, ""},
    };
    for (const Case& c : cases) {
        tEProvider account(c.account);
        module_->SetProvider(std::make_unique<tEProvider>(account));
        // The return code is cleared before each case, so a code can only come from this case's
        // analysis.
        module_->SetReturnErrorCode("");
        module_->SetMethodClass(TDocumentType::dteInvoice);
        EXPECT_EQ(module_->eMsgAnalysis(reply, parts, c.replace), c.result) << c.account;
        EXPECT_EQ(module_->ReturnErrorCode(), c.code) << c.account;
    }
    tEProvider edm("EDM");
    module_->SetProvider(std::make_unique<tEProvider>(edm));
    // With only the part added with true, the EDM reply comes back unchanged.
    RErrMsg one;
    one.Add("U1", true);
    EXPECT_EQ(module_->eMsgAnalysis(reply, one, false), reply);
}

TEST_F(DocumentBuildTest, SoapClientSetUpAndMaskedRequestDump) {
    using foundation::TISoap;
    // The port number points at a local address where no service is expected. The test only sets
    // up clients and writes a dump, and sends nothing.
    module_->WSUrl = "http://127.0.0.1:1/ws";
    module_->WSPassword = "gizli-Parola-77";
    module_->FileTag = "DTP";
    module_->SetCurrentReceiptID(1001);
    SetDocumentFolders(TDocumentType::dteInvoice);

    // The invoice through DTP and the growers' document through EDM get no link of their own.
    EXPECT_EQ(module_->GeteDocLink(TISoap::isDTP, TDocumentType::dteInvoice), nullptr);
    EXPECT_EQ(module_->GeteDocLink(TISoap::isEDM, TDocumentType::dteGrowers), nullptr);
    auto own = std::make_shared<platform::soap::THTTPRIO>();
    // When the caller passes its own client, the DTP invoice setup configures that object and
    // still returns no link.
    EXPECT_EQ(module_->GeteDocLink(TISoap::isDTP, TDocumentType::dteInvoice, own), nullptr);
    EXPECT_EQ(own->Service, "IntegrationService");
    EXPECT_EQ(own->WSDLLocation, "http://127.0.0.1:1/ws");
    auto edm = module_->GeteDocLink(TISoap::isEDM, TDocumentType::dteDespatch);
    ASSERT_NE(edm, nullptr);
    EXPECT_EQ(edm->URL, "http://127.0.0.1:1/ws");
    EXPECT_TRUE(edm->WSDLLocation.empty());
    // The EDM despatch client takes the URL directly without a WSDL, has a receive timeout of
    // 200000, and has a path for dumping files set.
    EXPECT_EQ(edm->HTTPWebNode.ReceiveTimeout, 200000);
    ASSERT_TRUE(edm->Files.PathOf);

    std::string request =
        "<s:Envelope "
        "xmlns:s=\"x\"><s:Body><Login><userName>anadolu</userName><password>gizli-Parola-77</password>"
        "</Login><SendInvoice><ticket>T-12345</ticket><SessionID>abc</SessionID><note>p=gizli-Parola-77</"
        "note>"
        "</SendInvoice></s:Body></s:Envelope>";
    const std::string sent = request;
    // SaveRequest writes a masked copy of the request and leaves the caller's string as it was.
    edm->Files.SaveRequest("SendInvoice", request);
    EXPECT_EQ(request, sent) << "the request itself is not changed";
    // The dump's name is built from the operation, FileTag, "Before" and the current receipt ID.
    const fs::path dump = root_ / XmlOutDir / "SendInvoice_DTP_Before_1001.xml";
    ASSERT_TRUE(fs::exists(dump));
    const std::string saved = ReadFile(dump);
    // The password, the ticket and the session ID are hidden in the dump, while the user name
    // stays readable.
    EXPECT_EQ(saved.find("gizli-Parola-77"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("T-12345"), std::string::npos) << saved;
    EXPECT_EQ(saved.find(">abc<"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<userName>anadolu</userName>"), std::string::npos) << saved;
}

// A received document fills the incoming tables with its header, parties, lines and taxes.
TEST_F(DocumentBuildTest, ReaderFillsIncomingTables) {
    // A missing file gives −1. A file that is no XML gives −2, and a read that succeeds gives 0.
    EXPECT_EQ(module_->UBLDocumentReader((root_ / "yok.xml").string(), TDocumentType::dteInvoice), -1);
    const std::string file = std::string(MORVANT_SOURCE_DIR) + "/tests/core/incoming/gelen-fatura.xml";
    // The incoming file is checked against the invoice schema first, so a failure below points at
    // the reader and not at the file.
    ASSERT_TRUE(Schema(TDocumentType::dteInvoice).Validate(ReadFile(file)).empty());
    // The seller's account ID given here is stored in the seller row as saticiACTID.
    module_->SetSaticiACTID(42);
    // The file is read as an archive invoice although it was checked against the invoice schema.
    ASSERT_EQ(module_->UBLDocumentReader(file, TDocumentType::dteArchiveInvoice), 0);

    auto& h = module_->IncomingDocument().qBaslik_;
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.FieldByName("faturaId").AsString(), "3F2A9C1E-8B7D-4E6F-A1B2-C3D4E5F60718");
    EXPECT_EQ(h.FieldByName("faturaNo").AsString(), "TED2026000000417");
    EXPECT_EQ(h.FieldByName("faturaTarihi").AsDateTime().ToIsoDate(), "2026-12-08");
    EXPECT_EQ(h.FieldByName("faturaTipi").AsString(), "SATIS");
    EXPECT_EQ(h.FieldByName("faturaTuru").AsString(), "TICARIFATURA");
    EXPECT_DOUBLE_EQ(h.FieldByName("odenecekTutar").AsFloat(), 2128.0);
    EXPECT_DOUBLE_EQ(h.FieldByName("iskonto1").AsFloat(), 0.05);
    EXPECT_DOUBLE_EQ(h.FieldByName("iskontoToplami1").AsFloat(), 100.0);

    auto& seller = module_->IncomingDocument().qSatici_;
    ASSERT_EQ(seller.RecordCount(), 1);
    EXPECT_EQ(seller.FieldByName("vergiNo").AsString(), "8530417260");
    EXPECT_EQ(seller.FieldByName("unvan").AsString(), "Trakya Ambalaj San. ve Tic. A.Ş.");
    EXPECT_EQ(seller.FieldByName("vergiDairesi").AsString(), "Çorlu");
    EXPECT_EQ(seller.FieldByName("ilce").AsString(), "Çorlu");
    EXPECT_EQ(seller.FieldByName("kapiNo").AsString(), "4");
    EXPECT_EQ(seller.FieldByName("fax").AsString(), "0282 654 11 23");
    EXPECT_EQ(seller.FieldByName("saticiACTID").AsString(), "42");
    auto& buyer = module_->IncomingDocument().qAlici_;
    ASSERT_EQ(buyer.RecordCount(), 1);
    EXPECT_EQ(buyer.FieldByName("vergiNo").AsString(), "12345678950");
    EXPECT_EQ(buyer.FieldByName("adi").AsString(), "Ayşe");
    EXPECT_TRUE(buyer.FieldByName("sahis").AsBoolean());

    EXPECT_EQ(module_->IncomingDocument().qNotlar_.RecordCount(), 2);
    EXPECT_EQ(module_->IncomingDocument().qSiparisler_.RecordCount(), 1);
    EXPECT_EQ(module_->IncomingDocument().qIrsaliyeler_.RecordCount(), 1);

    auto& lines = module_->IncomingDocument().qDetay_;
    ASSERT_EQ(lines.RecordCount(), 2);
    // The cursors are moved to their first row before the fields are checked. The line taxes are
    // then stepped through with Next.
    lines.First();
    EXPECT_EQ(lines.FieldByName("birimKodu").AsString(), "C62");
    EXPECT_DOUBLE_EQ(lines.FieldByName("miktar").AsFloat(), 1200.0);
    EXPECT_EQ(lines.FieldByName("saticiUrunKodu").AsString(), "TA-K403020");
    EXPECT_EQ(lines.FieldByName("markaAdi").AsString(), "Trakya");
    EXPECT_DOUBLE_EQ(lines.FieldByName("iskontoToplami1").AsFloat(), 60.0);
    auto& lineTaxes = module_->IncomingDocument().qDetayVergi_;
    ASSERT_EQ(lineTaxes.RecordCount(), 2);
    lineTaxes.First();
    // parent_id ties each line tax to its line by position: 1 for the first line and 2 for the
    // second.
    EXPECT_EQ(lineTaxes.FieldByName("parent_id").AsInteger(), 1);
    EXPECT_EQ(lineTaxes.FieldByName("kod").AsString(), "0015");
    EXPECT_EQ(lineTaxes.FieldByName("hesapOnceligi").AsString(), "1");
    EXPECT_DOUBLE_EQ(lineTaxes.FieldByName("vergiTutari").AsFloat(), 228.0);
    lineTaxes.Next();
    EXPECT_EQ(lineTaxes.FieldByName("parent_id").AsInteger(), 2);
    EXPECT_EQ(lineTaxes.FieldByName("muafiyetSebebi").AsString(), "Diğerleri");
    EXPECT_EQ(module_->IncomingDocument().qBaslikVergi_.RecordCount(), 2);

    // A file that is no XML document at all.
    const fs::path broken = root_ / "bozuk.xml";
    // Plain text with no markup stands in for a file that is not an XML document.
    std::ofstream(broken) << "bu bir fatura değil";
    EXPECT_EQ(module_->UBLDocumentReader(broken.string(), TDocumentType::dteInvoice), -2);
}

}  // namespace
}  // namespace morvant::core::test
