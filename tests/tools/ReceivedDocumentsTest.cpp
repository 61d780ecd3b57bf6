/*
 * Runs DocumentsIn on SOAP send requests built with the UblFixtures helpers. Each parameterized
 * case expects either exactly one document, with its root, number, UUID, year and note text, or no
 * document at all. The cases cover plain, zipped, whitespace-laden and damaged Base64, an external
 * entity, XML that is not UBL, a cut-off envelope and a megabyte of text. A separate test checks
 * how DocumentStore::Keep names the files it writes.
 */
#include <gtest/gtest.h>

#include <Poco/Zip/Compress.h>

#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "tests/tools/UblFixtures.h"
#include "tools/demo-integrator/ReceivedDocuments.h"

// What the demo integrator takes out of a send request: the UBL documents, however the integrator packs them.
namespace morvant::tools::demo::testing {
namespace {

// Builds a zip archive in memory with one entry called `name` holding `bytes`; close() has to come
// before str(), otherwise the archive is left unfinished.
std::string Zipped(const std::string& name, const std::string& bytes) {
    std::ostringstream out;
    Poco::Zip::Compress zip(out, true);
    std::istringstream in(bytes);
    zip.addFile(in, Poco::DateTime(), name);
    zip.close();
    return out.str();
}

// One request and what DocumentsIn should take out of it; `number` is the expected document
// number, used only when `root` is not empty.
struct ReceivedCase {
    const char* name;
    std::string body;
    std::string root;  // empty: no document found
    std::string number;
};

// Lets gtest print a failing case by its name instead of dumping the whole request body.
void PrintTo(const ReceivedCase& c, std::ostream* os) {
    *os << c.name;
}

class ReceivedDocuments : public ::testing::TestWithParam<ReceivedCase> {};

TEST_P(ReceivedDocuments, FindsTheUblDocument) {
    const ReceivedCase& c = GetParam();
    const auto documents = DocumentsIn(c.body);
    // An empty `root` means the request must give no document; returning here skips the field
    // checks.
    if (c.root.empty()) {
        EXPECT_TRUE(documents.empty());
        return;
    }
    // ASSERT rather than EXPECT, so an empty result stops the test before documents[0] is read.
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents[0].Root, c.root);
    EXPECT_EQ(documents[0].Number, c.number);
    // The UUID and year match the cbc:UUID and the year of cbc:IssueDate that Ubl writes into
    // every document, so these checks hold for every case that finds one.
    EXPECT_EQ(documents[0].Uuid, "0E6F3A9C-2B1D-4C8E-A7F5-6D4B3C2A1908");
    EXPECT_EQ(documents[0].Year, "2026");
    // The note carries Turkish letters, so this shows that Xml holds the decoded document with its
    // UTF-8 text intact.
    EXPECT_NE(documents[0].Xml.find("Şükrü"), std::string::npos);
}

// A cbc:ID directly under the root, which gives the expected number ANA2026000000101.
const std::string kId = "<cbc:ID>ANA2026000000101</cbc:ID>";
// Declares an external entity that points at a local file and uses it as the ID; its case expects
// no document, so a document type declaration must be refused rather than expanded.
const std::string kEntity =
    "<?xml version=\"1.0\"?><!DOCTYPE Invoice [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
    "<Invoice xmlns=\"" +
    UblNamespace("Invoice") + "\" xmlns:cbc=\"" + UblNamespace("CommonBasicComponents") +
    "\"><cbc:ID>&x;</cbc:ID>"
    "<cbc:UUID>0E6F3A9C-2B1D-4C8E-A7F5-6D4B3C2A1908</cbc:UUID><cbc:IssueDate>2026-12-11</cbc:IssueDate>"
    "<cbc:Note>Şükrü</cbc:Note></Invoice>";

// A request whose Base64 text of an invoice the change has worked on.
std::string Altered(const std::function<void(std::string&)>& change) {
    // Base64 here comes in 76-character lines ended by CR LF, and `change` edits that text before
    // it is put into the envelope.
    std::string text = Base64(Ubl("Invoice", kId));
    change(text);
    return Request(text);
}

// The last argument names each test instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Requests, ReceivedDocuments,
    ::testing::Values(
        ReceivedCase{"Base64", Request(Base64(Ubl("Invoice", kId))), "Invoice", "ANA2026000000101"},
        ReceivedCase{"Base64WithCarriageReturns", Request([] {
                         // Puts the XML character reference for CR before each LF. The search
                         // resumes at at + 6, just past the six inserted characters "&#13;\n". For
                         // example, the first LF at 77 becomes 77..82, and the next search starts
                         // at 83.
                         std::string text = Base64(Ubl("DespatchAdvice", kId));
                         for (auto at = text.find('\n'); at != std::string::npos;
                              at = text.find('\n', at + 6)) {
                             text.replace(at, 1, "&#13;\n");
                         }
                         return text;
                     }()),
                     "DespatchAdvice", "ANA2026000000101"},
        ReceivedCase{"ZippedBase64", Request(Base64(Zipped("a.xml", Ubl("Invoice", kId)))), "Invoice",
                     "ANA2026000000101"},
        ReceivedCase{"NumberedByTheIntegrator",
                     Request(Base64(Ubl("Invoice",
                                        "<cac:AdditionalDocumentReference><cbc:ID>DKF2026000000001</cbc:ID>"
                                        "<cbc:DocumentTypeCode>CUST_INV_ID</cbc:DocumentTypeCode>"
                                        "</cac:AdditionalDocumentReference>"))),
                     "Invoice", "DKF2026000000001"},
        ReceivedCase{"DocumentTypeDeclarationRefused", Request(Base64(kEntity)), "", ""},
        ReceivedCase{"Base64OfNoXml", Request(Base64(std::string(300, '\x01') + "<&>")), "", ""},
        ReceivedCase{"XmlThatIsNoUbl",
                     Request(Base64("<Other><cbc:ID>1</cbc:ID>" + std::string(100, ' ') + "</Other>")), "",
                     ""},
        ReceivedCase{"BrokenZip", Request(Base64(std::string("PK\x03\x04", 4) + std::string(200, 'Z'))), "",
                     ""},
        ReceivedCase{"BrokenRequest", "<soap:Envelope><Content>" + Base64(Ubl("Invoice", kId)), "", ""},
        ReceivedCase{"HugeText", Request(std::string(1 << 20, 'A')), "", ""},
        ReceivedCase{"Base64WithTabsBlanksAndLineBreaks", Altered([](std::string& text) {
                         // Inserts literal blanks, a tab and references for tab, CR and LF every
                         // 50 characters from offset 10. The offsets count in the growing text,
                         // and all of this must be skipped as whitespace.
                         for (std::size_t at = 10; at < text.size(); at += 50) {
                             text.insert(at, " \t&#9;&#13;&#10; ");
                         }
                     }),
                     "Invoice", "ANA2026000000101"},
        ReceivedCase{"Base64WithAForeignCharacter",
                     Altered([](std::string& text) { text.replace(text.size() / 2, 1, "ç"); }), "", ""},
        ReceivedCase{"Base64WithAMarkupCharacter",
                     Altered([](std::string& text) { text.replace(text.size() / 2, 1, "&amp;"); }), "", ""},
        ReceivedCase{"Base64WithAControlCharacter",
                     Altered([](std::string& text) { text.replace(text.size() / 2, 1, "&#1;"); }), "", ""},
        ReceivedCase{"TruncatedBase64", Altered([](std::string& text) { text.resize(text.size() - 3); }), "",
                     ""},
        ReceivedCase{"EmptyContent", Request(""), "", ""},
        ReceivedCase{"OnlyPadding", Request(std::string(400, '=')), "", ""}),
    [](const ::testing::TestParamInfo<ReceivedCase>& param) { return std::string(param.param.name); });

TEST(DocumentStore, NamesFilesByTheLettersAndDigitsOfTheNumber) {
    // A random suffix keeps separate runs from sharing the folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("morvant-received-" + std::to_string(std::random_device{}()));
    DocumentStore store(folder);
    ReceivedDocument document;
    // Holds path separators, "..", non-ASCII letters, a blank and a control byte; only the ASCII
    // letters and digits stay, giving "etcpasswd".
    document.Number = "../../etc/ÇĞ passwd\x01";
    document.Xml = "<Invoice/>";
    const auto path = store.Keep("DTP", document);
    EXPECT_EQ(path, folder / "DTP_etcpasswd.xml");
    EXPECT_TRUE(std::filesystem::exists(path));
    // An empty number has no letters left, so the file is named with a counter: "unnamed1".
    document.Number = "";
    EXPECT_EQ(store.Keep("DTP", document), folder / "DTP_unnamed1.xml");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace morvant::tools::demo::testing
