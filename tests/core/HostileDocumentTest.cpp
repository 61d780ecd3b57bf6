/*
 * Feeds database values that no e-document can carry into the demo data: text XML cannot hold,
 * numbers out of range, missing or unreadable dates and amounts. Each build must then end in one
 * of two ways. Either the document is XML-safe and passes the schema (and, for demo rows, the
 * schematron) with the expected type code, issue dates from 2005 on, and one file in XmlOut. Or
 * the build is refused with a reason naming the cause, and no file is saved. The fixture extends
 * DemoModuleTest, serves as the service and installs an account before each test. A last test
 * checks that a failed save keeps the earlier file intact.
 */
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "DemoModule.h"
#include "UBLSchemas.h"
#include "core/UBLErrors.h"
#include "core/UBLWriter.h"
#include "core/ueDocumentProvider.h"
#include "foundation/SqlLib.h"
#include "platform/host/Environment.h"
#include "platform/host/Utf8.h"
#include "platform/xml/XmlDocument.h"

// Database values no document can carry: text that is not XML, numbers that make no document. Each becomes a
// well-formed, schema-valid document or a refusal that says why.
namespace morvant::core::test {
namespace {

using fixtures::Schema;
using foundation::TDocumentType;
namespace fs = std::filesystem;

class HostileDocumentTest : public DemoModuleTest {
  protected:
    // The base setup must run first so that module_ exists before the account is set.
    void SetUp() override {
        DemoModuleTest::SetUp();
        ServeAsTheService();
        tEProvider account("DTP");
        account.UNIID = 1;
        account.VKN = "1234567803";
        account.CompanyName = "Anadolu Gıda Sanayi A.Ş.";
        // SetProviderAyarlar copies the account, so this local may go out of scope when SetUp
        // returns.
        module_->SetProviderAyarlar(&account, "");
    }

    // The built XML of receipt 1001 (e-invoice), after Sql ran on the demo data.
    std::string Build(const std::string& Sql) {
        // The SQL runs before the query, so the receipt is read with the changed values.
        Exec(Sql);
        // Folders and method class are both set to invoice, so the file goes to the online
        // eFatura/XmlOut folder.
        SetDocumentFolders(TDocumentType::dteInvoice);
        module_->SetMethodClass(TDocumentType::dteInvoice);
        EXPECT_EQ(module_->MakeDocumentQuery(1001, "", "", "TEMELFATURA", false, TDocumentType::dteInvoice),
                  "ok");
        // The bytes are turned into a string unchanged for the XML checks.
        const auto bytes = module_->GenerateEDocumentByte_Data(
            1001, "TEMELFATURA", "", TDocumentType::dteInvoice, false, std::string());
        return std::string(bytes.begin(), bytes.end());
    }

    // Lists every regular file below XmlOutDir, the offline subfolders included. The error_code
    // overload gives an empty list when the folder is missing instead of throwing.
    std::vector<fs::path> SavedFiles() const {
        std::vector<fs::path> files;
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(root_ / XmlOutDir, ec)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        return files;
    }
};

struct TextCase {
    const char* name;
    // It is pasted into the UPDATE as is, so quotes inside must be doubled for SQL.
    const char* value;  // an SQLite expression
    // Only a substring is required, e.g. "c" for the tab and line-break case, or the first
    // characters of the huge text.
    const char* kept;   // what the document's note must hold
};

// Makes gtest print the case's name instead of its raw fields.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileText : public HostileDocumentTest, public testing::WithParamInterface<TextCase> {};

// What XML cannot carry is dropped; everything else arrives unchanged and the document stays valid.
TEST_P(HostileText, BecomesAValidDocument) {
    // The description is expected to reach the document as a cbc:Note, with characters XML cannot
    // carry dropped and everything else kept.
    const TextCase& c = GetParam();
    const std::string xml =
        Build(std::string("UPDATE INVOICE SET DESCRIPTION = ") + c.value + " WHERE RECEIPTID = 1001");
    ASSERT_FALSE(xml.empty());
    // Checks the whole output, not just the note, so no text from any column can slip through
    // unfiltered.
    EXPECT_TRUE(platform::host::IsXmlSafeText(xml));
    const auto errors = Schema(TDocumentType::dteInvoice).Validate(xml);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    const auto doc = platform::xml::Document::Parse(xml);
    bool found = false;
    for (const auto& note : doc.Root().SelectNodes("cbc:Note", {{"cbc", std::string(core::NsCbc)}})) {
        // Any note may hold the description, so the search runs over all of them.
        found = found || note.Text().find(c.kept) != std::string::npos;
    }
    EXPECT_TRUE(found) << c.kept;
}

// Char(0), char(1) and char(31) must vanish, so "abc" is what remains. The huge case makes
// hex(zeroblob(100000)) into 200000 '0' characters, each replaced by 'ö'.
INSTANTIATE_TEST_SUITE_P(
    Values, HostileText,
    testing::Values(
        TextCase{"ControlCharacters", "'a' || char(1) || 'b' || char(31) || char(0) || 'c'", "abc"},
        TextCase{"NonCharacters", "'x' || char(65534) || char(65535) || 'y'", "xy"},
        TextCase{"InvalidUtf8", "CAST(X'41FF42C328' AS TEXT)", "AB("},
        TextCase{"MarkupAndTurkish", "'<ş> & \"İ\" ''ğ'' ]]>'", "<ş> & \"İ\" 'ğ' ]]>"},
        TextCase{"TabsAndLineBreaks", "'a' || char(9) || 'b' || char(13) || char(10) || 'c'", "c"},
        TextCase{"Huge", "'Ü' || replace(hex(zeroblob(100000)), '0', 'ö')", "Üöö"}),
    [](const auto& param) { return std::string(param.param.name); });

struct NumberCase {
    const char* name;
    const char* sql;
    const char* reason;  // part of the refusal
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedNumbers : public HostileDocumentTest, public testing::WithParamInterface<NumberCase> {};

// Numbers that make no document are refused with their column, and nothing is saved.
TEST_P(RefusedNumbers, AreRefusedWithAReason) {
    // Build must throw std::runtime_error whose text holds the reason; any other exception type
    // fails the test.
    const NumberCase& c = GetParam();
    try {
        Build(c.sql);
        ADD_FAILURE() << "built";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
    // Checked after the refusal, so not even a partial file may be left behind.
    EXPECT_TRUE(SavedFiles().empty());
}

// Each case changes one value of receipt 1001. The reason is the column name, or the word "satır"
// when the receipt has no lines.
INSTANTIATE_TEST_SUITE_P(
    Values, RefusedNumbers,
    testing::Values(
        NumberCase{"NegativeRate", "UPDATE INVOICE SET CURREXC = -1 WHERE RECEIPTID = 1001", "CURREXC"},
        NumberCase{"TinyRate", "UPDATE INVOICE SET CURREXC = 1e-300 WHERE RECEIPTID = 1001", "CURREXC"},
        NumberCase{"HugeQuantity", "UPDATE INVOICEITEM SET QUANTITY = 1e308 WHERE RECEIPTID = 1001",
                   "QUANTITY"},
        NumberCase{"HugeTotal", "UPDATE INVOICE SET CURRTOTAL = 1e300 WHERE RECEIPTID = 1001", "CURRTOTAL"},
        NumberCase{"NoLines", "DELETE FROM INVOICEITEM WHERE RECEIPTID = 1001", "satır"}),
    [](const auto& param) { return std::string(param.param.name); });

// Document rows of the demo data as an ERP may leave them. Each builds a document of the type its data make
// that the UBL 2.1 schema and GİB's schematron take, with no issue date before 2005; or it is refused with a
// reason that names what is wrong, and nothing is saved.
struct DocumentRow {
    const char* name;
    // These values are passed to BuildDemoDocument; this test reads only its kind.
    DemoDocument document;
    // It runs through ExecScript, so it may hold several statements separated by ';'.
    std::string setup;     // SQL run on the demo data first
    const char* typeCode;  // the type code of the built document; nullptr: refused
    const char* refusal;   // what the refusal says, naming what is wrong
};

void PrintTo(const DocumentRow& row, std::ostream* os) {
    *os << row.name;
}

// Short name for the invoice kind used by every row below.
constexpr TDocumentType kInvoice = TDocumentType::dteInvoice;

// Invoice 1003 sold to a traveller, through the broker 5.
const std::string kPassenger =
    "UPDATE INVOICE SET EXWITHPASSENGER = 1, ACTIDBROKER = 5, PASSANGERFIRSTNAME = 'Anna', "
    "PASSANGERFAMILYNAME = 'Schmidt', NATIONALITYID = 'Almanya', PASSPORTNO = 'C01X00T47', "
    "PASSPORTDATE = '2021-05-04 00:00:00', EXCLUDEREASON = '' WHERE COMPANYID = 1 AND RECEIPTID = 1003;";
// Mixes markup, Turkish letters, SQL-doubled quotes and control characters 1 and 27; it is used
// for names, an address and a description at once.
const std::string kHostileText = "'Ağaç & <Dal> \"İnce\" ''Şık'' ]]>' || char(1) || char(27) || ' Ltd.'";
// Invoice 1001 without VAT on its lines and in its totals.
const std::string kNoVat =
    "UPDATE INVOICEITEM SET VAT = 0, VATTOTAL = 0 WHERE COMPANYID = 1 AND RECEIPTID = 1001;"
    "UPDATE INVOICE SET VATSUM = 0, TOTAL = PRODUCTSUM, CURRTOTAL = PRODUCTSUM WHERE COMPANYID = 1 AND "
    "RECEIPTID = 1001;";

// Rows with a type code must build. The rest must be refused with the Turkish text that names the
// empty or unreadable column, or the unknown currency code.
const DocumentRow kDocumentRows[] = {
    {"TaxFree", {1, "DTP", kInvoice, 1003, "YOLCUBERABERFATURA"}, kPassenger, "ISTISNA", nullptr},
    {"TaxFreeWithoutPassportDate",
     {1, "DTP", kInvoice, 1003, "YOLCUBERABERFATURA"},
     kPassenger + "UPDATE INVOICE SET PASSPORTDATE = NULL WHERE COMPANYID = 1 AND RECEIPTID = 1003",
     "ISTISNA",
     nullptr},
    {"Export", {1, "DTP", kInvoice, 1003, "IHRACAT"}, "", "ISTISNA", nullptr},
    {"PublicSector",
     {2, "EDM", kInvoice, 1101, "KAMU"},
     "UPDATE INVOICE SET ISGOVINVOICE = 1, ACTID_GOV = 101 WHERE COMPANYID = 2 AND RECEIPTID = 1101",
     "SATIS",
     nullptr},
    {"Withholding",
     {1, "DTP", kInvoice, 1001, "TEMELFATURA"},
     "UPDATE INVOICE SET TAKEUPMULT = 5, TAKEUPDIV = 10, TAKEUPTAXSUM = VATSUM / 2, EXCLUDEREASON = '616' "
     "WHERE COMPANYID = 1 AND RECEIPTID = 1001;"
     "UPDATE INVOICEITEM SET TAKEUPMULTITEM = 5, TAKEUPDIVITEM = 10, TAKEUPTAXSUMITEM = VATTOTAL / 2 "
     "WHERE COMPANYID = 1 AND RECEIPTID = 1001",
     "TEVKIFAT",
     nullptr},
    {"NoVatWithExemption",
     {1, "DTP", kInvoice, 1001, "TEMELFATURA"},
     kNoVat + "UPDATE INVOICE SET EXCLUDEREASON = '350' WHERE COMPANYID = 1 AND RECEIPTID = 1001",
     "ISTISNA",
     nullptr},
    {"ZeroAmounts",
     {1, "DTP", kInvoice, 1001, "TEMELFATURA"},
     kNoVat +
         "UPDATE INVOICEITEM SET PRICE = 0, CURRPRICE = 0, TOTAL = 0, CURRTOTAL = 0, NETTOTAL = 0 "
         "WHERE COMPANYID = 1 AND RECEIPTID = 1001;"
         "UPDATE INVOICE SET PRODUCTSUM = 0, BREAKTOTAL = 0, TOTAL = 0, CURRTOTAL = 0, EXCLUDEREASON = '350' "
         "WHERE COMPANYID = 1 AND RECEIPTID = 1001",
     "ISTISNA",
     nullptr},
    {"MarkupTurkishAndControlCharacters",
     {1, "DTP", kInvoice, 1001, "TEMELFATURA"},
     "UPDATE ACT SET ACTNAME = " + kHostileText + ", ADDRESS1 = " + kHostileText +
         " WHERE COMPANYID = 1 AND ACTID = 1; UPDATE STOCK SET STOCKNAME = " + kHostileText +
         " WHERE COMPANYID = 1 AND STOCKID = 1; UPDATE INVOICE SET DESCRIPTION = " + kHostileText +
         " WHERE COMPANYID = 1 AND RECEIPTID = 1001",
     "SATIS",
     nullptr},
    {"DocumentNumberThatIsNoUtf8",
     {1, "DTP", kInvoice, 1001, "TEMELFATURA"},
     "UPDATE INVOICE SET DOCUMENTNO = CAST(X'414E41FF0A2F2E2E2FC328' AS TEXT) WHERE COMPANYID = 1 AND "
     "RECEIPTID = 1001",
     "SATIS",
     nullptr},
    {"UnknownCurrency",
     {1, "DTP", kInvoice, 1001, "TEMELFATURA"},
     "UPDATE INVOICE SET CURRCODE = 'XYZ' WHERE COMPANYID = 1 AND RECEIPTID = 1001",
     nullptr,
     "para birimi 'XYZ' para birimleri tablosunda (GLBCURR) tanımlı değil"},
    {"NoIssueDate",
     {1, "DTP", kInvoice, 1001, "TEMELFATURA"},
     "UPDATE INVOICE SET TRANSDATE = NULL WHERE COMPANYID = 1 AND RECEIPTID = 1001",
     nullptr,
     "Belgenin tarihi (TRANSDATE) boş"},
    {"OrderWithoutDate",
     {1, "DTP", kInvoice, 1001, "TEMELFATURA"},
     "UPDATE ORDERS SET TRANSDATE = NULL WHERE COMPANYID = 1 AND RECEIPTID = 3001",
     nullptr,
     "'MM-SP-2026-0118' numaralı siparişin tarihi (TRANSDATE) boş"},
    {"DespatchWithoutDate",
     {1, "DTP", kInvoice, 1002, "TICARIFATURA"},
     "UPDATE DELIVERY SET TRANSDATE = NULL WHERE COMPANYID = 1 AND RECEIPTID = 2001",
     nullptr,
     "'IRS2026000000031' numaralı irsaliyenin tarihi (TRANSDATE) boş"},
    {"DateThatIsNoDate",
     {1, "DTP", kInvoice, 1001, "TEMELFATURA"},
     "UPDATE INVOICE SET TRANSDATE = 'dün akşam' WHERE COMPANYID = 1 AND RECEIPTID = 1001",
     nullptr,
     "TRANSDATE alanının değeri ('dün akşam') tarih olarak okunamadı"},
    {"QuantityThatIsNoNumber",
     {1, "DTP", kInvoice, 1001, "TEMELFATURA"},
     "UPDATE INVOICEITEM SET QUANTITY = 'yüz' WHERE COMPANYID = 1 AND RECEIPTID = 1001 AND ITEMNO = 1",
     nullptr,
     "QUANTITY alanının değeri ('yüz') sayı olarak okunamadı"},
    {"PriceInTheTurkishFormat",
     {1, "DTP", kInvoice, 1001, "TEMELFATURA"},
     "UPDATE INVOICEITEM SET PRICE = '1.234,50' WHERE COMPANYID = 1 AND RECEIPTID = 1001 AND ITEMNO = 1",
     nullptr,
     "PRICE alanının değeri ('1.234,50') sayı olarak okunamadı"},
};

class HostileDocumentRow : public HostileDocumentTest, public testing::WithParamInterface<DocumentRow> {};

TEST_P(HostileDocumentRow, BuildsAValidDocumentOrIsRefusedWithItsReason) {
    const DocumentRow& row = GetParam();
    // UBLErrorText is a shared string, so it is cleared before it is checked to be empty after a
    // build.
    UBLErrorText.clear();
    connection_->ExecScript(row.setup);
    std::string xml;
    std::string refusal;
    try {
        // Any std::exception counts as a refusal; its text is kept for the checks below.
        xml = BuildDemoDocument(*module_, row.document);
    } catch (const std::exception& e) {
        refusal = e.what();
    }
    if (row.typeCode == nullptr) {
        // When nothing was thrown, the message says "built" instead of printing an empty refusal.
        EXPECT_NE(refusal.find(row.refusal), std::string::npos) << (refusal.empty() ? "built" : refusal);
        EXPECT_TRUE(SavedFiles().empty());
        return;
    }
    // A row that should build must not have been refused.
    ASSERT_EQ(refusal, "");
    ASSERT_FALSE(xml.empty());
    EXPECT_EQ(UBLErrorText, "");
    // Schema errors and schematron findings are each reported as their own failure, so all of them
    // show at once.
    for (const std::string& error : Schema(row.document.kind).Validate(xml)) {
        ADD_FAILURE() << "schema: " << error;
    }
    for (const std::string& finding :
         fixtures::SchematronFindings(xml, fixtures::SchematronType(row.document.kind))) {
        ADD_FAILURE() << "schematron: " << finding;
    }
    const auto doc = platform::xml::Document::Parse(xml);
    const std::map<std::string, std::string> ns = {{"cbc", std::string(core::NsCbc)}};
    // A missing type code compares as "(none)", so the failure shows what was expected.
    const auto type = doc.Root().SelectSingleNode("cbc:InvoiceTypeCode", ns);
    EXPECT_EQ(type ? type.Text() : "(none)", row.typeCode);
    // Every IssueDate, including those of referenced documents, is compared as text. This works
    // because yyyy-mm-dd dates sort the same way as strings.
    for (const auto& date : doc.Root().SelectNodes("//cbc:IssueDate", ns)) {
        EXPECT_GE(date.Text(), "2005-01-01") << date.Parent().LocalName();
    }
    // The saved file has a name of its folder that shows as it is: UTF-8 without control characters.
    const auto saved = SavedFiles();
    // Exactly one file, lying directly in XmlOutDir and not in an offline subfolder.
    ASSERT_EQ(saved.size(), 1u);
    const std::string name = saved.front().filename().string();
    EXPECT_EQ(saved.front().parent_path(), root_ / XmlOutDir);
    // An excerpt as long as the whole name must give the name back unchanged.
    EXPECT_EQ(platform::host::Utf8Excerpt(name, name.size()), name);
}

INSTANTIATE_TEST_SUITE_P(DemoRows, HostileDocumentRow, testing::ValuesIn(kDocumentRows),
                         [](const auto& param) { return std::string(param.param.name); });

// A file that cannot be written leaves the earlier copy whole and reports why.
TEST_F(HostileDocumentTest, AFailedSaveKeepsTheEarlierFile) {
    // "SELECT 1" changes no data, so the unchanged receipt is built and saved as the earlier copy.
    const std::string first = Build("SELECT 1");
    const auto files = SavedFiles();
    ASSERT_FALSE(files.empty());
    // The contents are stored by path so each file can be compared after the failure.
    std::map<fs::path, std::string> before;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        before[file] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The folder becomes unusable for new files (a file stands in a subfolder's place even for root).
    const fs::path folder = root_ / XmlOutDir;
    const fs::path moved = root_ / "moved";
    // The real folder is moved aside, and a plain file takes its path.
    fs::rename(folder, moved);
    std::ofstream(folder) << "kein Ordner";
    // The second build carries a different description and must fail with std::runtime_error
    // instead of writing anywhere.
    EXPECT_THROW(Build("UPDATE INVOICE SET DESCRIPTION = 'ikinci' WHERE RECEIPTID = 1001"),
                 std::runtime_error);
    fs::remove(folder);
    // The real folder is put back so the earlier files can be compared with their stored contents.
    fs::rename(moved, folder);
    for (const auto& [file, content] : before) {
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), content) << file;
    }
    // After the failed save, no file in the folder may start with ".morvant-".
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_NE(entry.path().filename().string().rfind(".morvant-", 0), 0u) << entry.path();
    }
}

}  // namespace
}  // namespace morvant::core::test
