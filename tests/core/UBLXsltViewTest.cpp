/*
 * Tests how the view stylesheet of a UBL document is chosen, loaded, filled and embedded. The
 * fixture points a template root at the build folder and edits the stylesheet-name columns of one
 * account row in EINVENTEGRATOR. It writes stylesheet files into a kind's XMLTemp folder, builds a
 * document with TUBLWriter and reads the stylesheet back from the XSLT
 * AdditionalDocumentReference. LoadXsltView is called directly for file choice, name checks and
 * moving a file out of the root folder. The writer path covers placeholder filling, base64 line
 * layout and the escaping of database values, and the last test runs xsltproc over the shipped
 * stylesheets, so that tool must be installed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>

#include "UBLSchemas.h"
#include "core/DocumentFolders.h"
#include "core/UBLWriter.h"
#include "core/UBLXsltView.h"
#include "foundation/FileUtils.h"
#include "foundation/TextUtils.h"
#include "platform/xml/XmlSchema.h"
#include "tests/core/UBLFixtures.h"
#include "tests/support/ubl/UBLTestWriter.h"

// The view stylesheet a document carries: which file, what its placeholders become, how it is embedded, and
// that the shipped stylesheets render the documents the writer builds.
namespace morvant::core {
namespace {

using namespace fixtures;
namespace fs = std::filesystem;

// Reads the whole file as raw bytes. A file that cannot be opened yields an empty string, which is
// why callers assert non-empty before comparing.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class UBLXsltViewTest : public ::testing::Test {
  protected:
    // UBLErrorText is global and is filled on failure. Clearing it before and after each test
    // stops one test's message from satisfying another test's find.
    void SetUp() override { UBLErrorText.clear(); }
    void TearDown() override { UBLErrorText.clear(); }

    // Changes one column of the default view account row only, so other account rows keep their
    // values. The value goes between single quotes in the SQL text.
    void SetAccountColumn(const std::string& column, const std::string& value) {
        root_.Accounts().ExecSQL("UPDATE EINVENTEGRATOR SET " + column + " = '" + value +
                                 "' WHERE UNIID = " + testsupport::DefaultViewAccount);
    }

    // Creates missing parent folders first, since a kind's XMLTemp folder need not exist yet. An
    // existing file is overwritten.
    void WriteFile(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // The template folder must be selected for the document kind before the writer runs, because
    // the stylesheet is looked up under that kind's folder. kindWord is passed to the writer
    // unchanged.
    std::string Build(TUBLDocument& doc, const std::string& kindWord = "eFatura") {
        testsupport::SelectTemplateFolder(doc.DokumanTipi);
        TUBLWriter writer(&doc, kindWord);
        return writer.Generate();
    }

    // The embedded stylesheet of a built document, decoded; empty without one.
    static std::string Embedded(const std::string& documentText, std::string* base64 = nullptr) {
        const auto dom = xml::Document::Parse(documentText);
        // Only an attachment whose reference has DocumentType XSLT counts, so other references,
        // such as the internet-sale one, are skipped.
        const xml::Node object = dom.Root().SelectSingleNode(
            "cac:AdditionalDocumentReference[cbc:DocumentType='XSLT']/cac:Attachment/"
            "cbc:EmbeddedDocumentBinaryObject",
            fixtures::UblPrefixes);
        if (!object) {
            return {};
        }
        // Also hands back the raw base64 text with its line breaks, for the line-length test.
        if (base64 != nullptr) {
            *base64 = object.Text();
        }
        return foundation::Base64ToAnsiString(object.Text());
    }

    // Templates live under the build folder, so files the tests write or move stay out of the
    // source tree.
    testsupport::TemplateRoot root_{std::string(MORVANT_BINARY_DIR) + "/templates"};
};

TEST_F(UBLXsltViewTest, StylesheetFileByAccountKindAndProfile) {
    // The cases fix the precedence the loader keeps. An empty column falls back to the kind's
    // shipped default, and for export EINVEXPXSLTFILE beats EINVXSLTFILE. The tax-free e-archive
    // takes EINVEXPXSLTFILE over EARCHXSLTFILE, and the producer receipt keeps
    // Mustahsil.gorsel.xslt although EINVXSLTFILE is set.
    struct Case {
        const char* name;
        TDocumentType kind;
        TFaturaSenaryo senaryo;
        std::map<std::string, std::string> columns;
        const char* expectedFile;
    } cases[] = {
        {"invoice, column empty",
         TDocumentType::dteInvoice,
         TFaturaSenaryo::TEMELFATURA,
         {},
         "Fatura.gorsel.xslt"},
        {"export, column empty",
         TDocumentType::dteInvoice,
         TFaturaSenaryo::IHRACAT,
         {},
         "Fatura.gorsel.xslt"},
        {"export, export stylesheet",
         TDocumentType::dteInvoice,
         TFaturaSenaryo::IHRACAT,
         {{"EINVEXPXSLTFILE", "Fatura.gorsel.export.xslt"}, {"EINVXSLTFILE", "Own.xslt"}},
         "Fatura.gorsel.export.xslt"},
        {"tax-free e-archive",
         TDocumentType::dteArchiveInvoice,
         TFaturaSenaryo::YOLCUBERABERFATURA,
         {{"EINVEXPXSLTFILE", "Own.xslt"}, {"EARCHXSLTFILE", "Other.xslt"}},
         "Own.xslt"},
        {"e-archive",
         TDocumentType::dteArchiveInvoice,
         TFaturaSenaryo::EARSIVFATURA,
         {{"EARCHXSLTFILE", "Own.xslt"}},
         "Own.xslt"},
        {"despatch",
         TDocumentType::dteDespatch,
         TFaturaSenaryo::TEMELIRSALIYE,
         {{"EDESXSLTFILE", "Own.xslt"}},
         "Own.xslt"},
        {"producer receipt",
         TDocumentType::dteGrowers,
         TFaturaSenaryo::EARSIVBELGE,
         {{"EINVXSLTFILE", "Own.xslt"}},
         "Mustahsil.gorsel.xslt"},
    };
    // Every case starts with all four stylesheet columns set to NULL, so a name set by an earlier
    // case cannot carry over. Only the case's own columns are then filled.
    for (const auto& c : cases) {
        root_.Accounts().ExecSQL(
            "UPDATE EINVENTEGRATOR SET EINVXSLTFILE = NULL, EARCHXSLTFILE = NULL, "
            "EDESXSLTFILE = NULL, EINVEXPXSLTFILE = NULL");
        for (const auto& [column, value] : c.columns) {
            SetAccountColumn(column, value);
        }
        testsupport::SelectTemplateFolder(c.kind);
        const fs::path folder = root_.Path() / XMLTempDir;
        // Own.xslt and Other.xslt get distinct contents, so the comparison shows which of the two
        // was chosen.
        WriteFile(folder / "Own.xslt", "<own/>");
        WriteFile(folder / "Other.xslt", "<other/>");
        auto doc = NewDocument(c.kind);
        doc->Senaryo = c.senaryo;
        doc->ProviderCode = testsupport::DefaultViewAccount;
        std::string text;
        LoadXsltView(doc.get(), ViewStylesheetColumn, text);
        // The expected text comes from the same folder, so for the default cases the shipped file
        // must already be there. The ASSERT stops a missing file from passing as two equal empty
        // strings.
        const std::string expected = ReadFile(folder / c.expectedFile);
        ASSERT_FALSE(expected.empty()) << c.name;
        EXPECT_EQ(text, expected) << c.name;
    }
}

TEST_F(UBLXsltViewTest, StylesheetNameMustBeABareFileName) {
    // Each name is refused: a parent-folder reference, a Unix absolute path, a bare "..", a
    // subfolder path and a Windows drive path. The error text must quote the name exactly as
    // stored.
    for (const char* name :
         {"../Fatura.gorsel.xslt", "/etc/passwd", "..", "alt/Fatura.gorsel.xslt", "C:\\view.xslt"}) {
        UBLErrorText.clear();
        SetAccountColumn("EINVXSLTFILE", name);
        auto doc = NewDocument(TDocumentType::dteInvoice);
        doc->ProviderCode = testsupport::DefaultViewAccount;
        std::string text = "x";
        EXPECT_THROW(LoadXsltView(doc.get(), ViewStylesheetColumn, text), UBLError) << name;
        EXPECT_NE(UBLErrorText.find("Görsel şablon dosya adı geçersiz: '" + std::string(name) + "'"),
                  std::string::npos)
            << UBLErrorText;
    }
    EXPECT_TRUE(IsBareFileName("Fatura.gorsel.xslt"));

    // An account code that is no number never reaches the database.
    auto doc = NewDocument(TDocumentType::dteInvoice);
    doc->ProviderCode = "2 OR 1=1";
    std::string text;
    EXPECT_THROW(LoadXsltView(doc.get(), ViewStylesheetColumn, text), UBLError);
}

TEST_F(UBLXsltViewTest, StylesheetInTheRootFolderIsMovedAndLosesItsPreviewVariables) {
    SetAccountColumn("EINVXSLTFILE", "Root.xslt");
    // The root-folder file holds two xsl:variable elements, preViewImg and ThemaName, between
    // plain elements. The loader must drop both with their content and keep the rest in order.
    WriteFile(root_.Path() / "Root.xslt",
              "<a><xsl:variable name=\"preViewImg\">img</xsl:variable><b/><xsl:variable "
              "name=\"ThemaName\">blue</xsl:variable><c/></a>");
    testsupport::SelectTemplateFolder(TDocumentType::dteInvoice);
    auto doc = NewDocument(TDocumentType::dteInvoice);
    doc->ProviderCode = testsupport::DefaultViewAccount;
    std::string text;
    LoadXsltView(doc.get(), ViewStylesheetColumn, text);
    EXPECT_EQ(text, "<a><b/><c/></a>");
    // The file is moved, not copied: it is gone from the root and present under the invoice kind's
    // XMLTemp folder.
    EXPECT_FALSE(fs::exists(root_.Path() / "Root.xslt"));
    EXPECT_TRUE(fs::exists(root_.Path() / "eFatura/XMLTemp/Root.xslt"));
}

TEST_F(UBLXsltViewTest, PlaceholdersLogosAndReferences) {
    // One stylesheet serves both cases: three flag placeholders, the logo tag, two signature tags
    // that differ only in width, the line-total amount, the bank rows and two comments. Bars
    // separate them, so each filled value can be read off by position.
    const std::string stylesheet =
        "<v>[ManuelAddr]|[UseDeliveryAddr]|[IsGovInvoice]|"
        "<img style=\"width:100%;\" align=\"middle\" alt=\"Company Logo\" "
        "src=\"data:image/jpeg;base64,#COMPANY_LOGO#\"/>|"
        "<img height=\"30px\" style=\"width:80%;\" align=\"center\" alt=\"Company Sign\" "
        "src=\"data:image/jpeg;base64,#COMPANY_SIGN#\"/>|"
        "<img height=\"30px\" style=\"width:91px\" align=\"center\" alt=\"Company Sign\" "
        "src=\"data:image/jpeg;base64,#COMPANY_SIGN#\"/>|MalHizmetToplamTL|[Banks]|<!-- first --><!-- second "
        "--></v>";
    SetAccountColumn("EINVXSLTFILE", "Test.xslt");
    SetAccountColumn("EARCHXSLTFILE", "Test.xslt");
    // The file is written only under eFatura/XMLTemp, and both the invoice and the e-archive
    // column name it.
    WriteFile(root_.Path() / "eFatura/XMLTemp/Test.xslt", stylesheet);

    struct Case {
        const char* name;
        TDocumentType kind;
        std::function<void(TUBLDocument&)> change;
        const char* expected;
    } cases[] = {
        {"invoice without logo, with a signature image", TDocumentType::dteInvoice,
         [](TUBLDocument& doc) {
             // The signature is set, yet all three image slots are expected empty for this kind.
             // 1234567.891 is rounded and grouped to 1.234.567,89 in the MalHizmetToplamTL slot.
             // The flags read false, the bank slot is empty, and both comments leave the root
             // while "<!-- first -->" follows its closing tag.
             doc.SignLogo = "U0lHTg==";
             doc.TLKalemToplamTutar = 1234567.891L;
         },
         "<v>false|false|false||||1.234.567,89||</v><!-- first -->"},
        {"e-archive with logo and signature", TDocumentType::dteArchiveInvoice,
         [](TUBLDocument& doc) {
             // The logo and both signature widths are filled with the base64 text as given, and
             // the three flags turn true. The total reads 0,00 because no line total is set.
             doc.CompanyLogo = "TE9HTw==";
             doc.SignLogo = "U0lHTg==";
             doc.Alici->Receiver_Name = "R";
             doc.Alici->Receiver_Taxno = "1";
             doc.KamuFaturasi = true;
             doc.SirketIban.IBANLAR = {{" TR01 ", "TRY"}};
             // Only the B1 row is expected, since B2 differs from the company IBAN entry in both
             // account and currency. Each field gets its own CDATA cell, and the last cell has
             // class bank_tdo.
             doc.Banks = {{"B1", "TRY", "TR01", "S", "1"}, {"B2", "USD", "TR02", "S", "2"}};
         },
         "<v>true|true|true|<img style=\"width:100%;\" align=\"middle\" alt=\"Company "
         "Logo\" src=\"data:image/jpeg;base64,TE9HTw==\"/>|<img height=\"30px\" style=\"width:80%;\" "
         "align=\"center\" alt=\"Company Sign\" src=\"data:image/jpeg;base64,U0lHTg==\"/>|<img "
         "height=\"30px\" "
         "style=\"width:91px\" align=\"center\" alt=\"Company Sign\" "
         "src=\"data:image/jpeg;base64,U0lHTg==\"/>|"
         "0,00|<tr><td class=\"bank_td\"><![CDATA[B1]]></td><td class=\"bank_td\"><![CDATA[TRY]]></td><td "
         "class=\"bank_td\"><![CDATA[TR01]]></td><td class=\"bank_td\"><![CDATA[S]]></td><td "
         "class=\"bank_tdo\"><![CDATA[1]]></td></tr>|</v><!-- first -->"},
    };
    for (const auto& c : cases) {
        auto doc = NewDocument(c.kind);
        doc->ProviderCode = testsupport::DefaultViewAccount;
        // With the internet-sale flag, the last two reference IDs must be IsInternetSale and 1,
        // and the last reference must sit right before Signature. The XSLT reference therefore
        // comes earlier.
        doc->InternetSatisi = true;
        c.change(*doc);
        const std::string text =
            Build(*doc, c.kind == TDocumentType::dteArchiveInvoice ? "eArsiv" : "eFatura");
        EXPECT_EQ(Embedded(text), c.expected) << c.name;

        const auto dom = xml::Document::Parse(text);
        const auto references =
            dom.Root().SelectNodes("cac:AdditionalDocumentReference/cbc:ID", fixtures::UblPrefixes);
        ASSERT_GE(references.size(), 2u) << c.name;
        EXPECT_EQ(references[references.size() - 2].Text(), "IsInternetSale") << c.name;
        EXPECT_EQ(references.back().Text(), "1") << c.name;
        EXPECT_EQ(references.back().Parent().NextSibling().LocalName(), "Signature") << c.name;
        const xml::Node object =
            dom.Root().SelectSingleNode("//cbc:EmbeddedDocumentBinaryObject", fixtures::UblPrefixes);
        // The attachment is named after the document number plus .xslt, with mimeCode
        // application/xml.
        EXPECT_EQ(object.Attribute("filename"), "MRV2024000000001.xslt");
        EXPECT_EQ(object.Attribute("mimeCode"), "application/xml");
    }

    // An internet sale whose account has no stylesheet carries neither reference.
    auto doc = NewDocument(TDocumentType::dteInvoice);
    // ProviderCode is left unset here, unlike in the cases above.
    doc->InternetSatisi = true;
    const auto dom = xml::Document::Parse(Build(*doc));
    EXPECT_TRUE(dom.Root().SelectNodes("cac:AdditionalDocumentReference", fixtures::UblPrefixes).empty());
}

TEST_F(UBLXsltViewTest, Base64LinesOf76Characters) {
    // 57 bytes fill exactly one line of 76 characters.
    for (const std::size_t size : {57u, 1000u}) {
        SetAccountColumn("EINVXSLTFILE", "Sized.xslt");
        // The text is "<v>" plus size-7 x's plus "</v>", which is 3 + (size-7) + 4 = size bytes
        // exactly.
        WriteFile(root_.Path() / "eFatura/XMLTemp/Sized.xslt", "<v>" + std::string(size - 7, 'x') + "</v>");
        auto doc = NewDocument(TDocumentType::dteInvoice);
        doc->ProviderCode = testsupport::DefaultViewAccount;
        std::string base64;
        // The decoded stylesheet must keep exactly the bytes written.
        EXPECT_EQ(Embedded(Build(*doc), &base64).size(), size);
        std::vector<std::string> lines;
        foundation::SetStringsText(base64, lines);
        if (size == 57) {
            // 57 bytes are 19 groups of 4 base64 characters, 76 in all, so no break is needed.
            EXPECT_EQ(lines.size(), 1u);
        } else {
            // 1000 bytes give 334 groups, which is 1336 characters. At 76 per line that makes 17
            // full lines and one of 44, so 18 lines.
            ASSERT_EQ(lines.size(), 18u);
            EXPECT_EQ(lines.front().size(), 76u);
            // The first LF sits right after the first CR, so lines end in CRLF rather than a bare
            // LF.
            EXPECT_EQ(base64.find('\n'), base64.find("\r\n") + 1);
        }
    }
}

// Values from the database cannot close a CDATA section, start a comment, leave a JavaScript string or reach
// another placeholder: the stylesheet keeps its structure and shows the values as they are.
TEST_F(UBLXsltViewTest, DatabaseValuesCannotChangeTheStylesheet) {
    // The value carries a CDATA end, markup, both quotes, an entity, a comment start holding a
    // bank placeholder and a logo placeholder, and a trailing 0x01 control byte.
    const std::string hostile = "x]]><b>'\"&amp;<!--[Banks]#GIB_LOGO#-->\x01";
    SetAccountColumn("EDESXSLTFILE", "Probe.xslt");
    WriteFile(root_.Path() / "eIrsaliye/XMLTemp/Probe.xslt",
              "<v><d>[MasterDescription2]</d><t>[ExtraDeliveryAddress]</t><q>[QR2CodeValue]</q>"
              "<n>#NOTES2#</n><m>[MasterDescription1Value]</m><!-- kept --></v>");
    auto doc = NewDocument(TDocumentType::dteDespatch);
    doc->ProviderCode = testsupport::DefaultViewAccount;
    doc->Shipment.ActualDespatchDate = "2024-03-15";
    doc->Shipment.ActualDespatchTime = "10:00:00";
    doc->MasterDescription2 = hostile;
    doc->Alici->Delivery_Name = hostile;
    doc->Alici->Delivery_Address1 = "Yol";
    doc->Alici->TeslimatAdresiniKullan = true;
    doc->Not2 = std::vector<std::string>{hostile};
    // Fields separated by the group separator, one of them a line break.
    doc->MasterDescription1 = foundation::EncodeBase64Lines("a'b\x1d\r\n\x1d</script>\x1d\x1dÇ");
    AddLine(*doc, "Palet", 1, "C62", 0);

    const std::string embedded = Embedded(Build(*doc, "eİrsaliye"));
    const auto view = xml::Document::Parse(embedded);
    // This is the value without its 0x01 byte: the control byte is dropped, and every other
    // character survives as text after parsing.
    const std::string visible = "x]]><b>'\"&amp;<!--[Banks]#GIB_LOGO#-->";
    EXPECT_EQ(view.Root().SelectSingleNode("d").Text(), visible);
    // The notes slot is expected to hold the value followed by one space.
    EXPECT_EQ(view.Root().SelectSingleNode("n").Text(), visible + " ");
    const auto cells = view.Root().SelectNodes("t/table/tbody/tr/td");
    // The delivery address table must have 1 + 7×3 = 22 cells. Cell 3 holds the delivery name and
    // cell 9 shows ---.
    ASSERT_EQ(cells.size(), 1u + 7u * 3u);
    EXPECT_EQ(cells[3].Text(), visible);
    EXPECT_EQ(cells[9].Text(), "---");
    EXPECT_EQ(view.Root().SelectSingleNode("q").Text(),
              "'a\\u0027b' + String.fromCharCode(29) +'\\u003c/script\\u003e' + String.fromCharCode(29) + "
              "String.fromCharCode(29)+'C' + String.fromCharCode(29)");
    // The writer leaves MasterDescription1 empty, and the Value slot holds the literal text
    // [MasterDescription1], which is not replaced again.
    EXPECT_EQ(doc->MasterDescription1, "");
    EXPECT_EQ(view.Root().SelectSingleNode("m").Text(), "[MasterDescription1]");
    // Comments of the stylesheet itself stay in the embedded copy.
    EXPECT_NE(embedded.find("<!-- kept -->"), std::string::npos);
}

TEST_F(UBLXsltViewTest, TextHelpers) {
    // The value is rounded to two decimals, thousands are grouped with dots and the decimals
    // follow a comma. 999.999 rounds up to 1.000,00, and a minus sign stays in front.
    EXPECT_EQ(FormatThousands2(0), "0,00");
    EXPECT_EQ(FormatThousands2(999.999L), "1.000,00");
    EXPECT_EQ(FormatThousands2(-1234.5L), "-1.234,50");
    EXPECT_EQ(FormatThousands2(123456789.01L), "123.456.789,01");
    EXPECT_EQ(ViewJsString("it's <b>\n\xE2\x80\xA8"), "'it\\u0027s \\u003cb\\u003e\\u000a\\u2028'");
    // A "]]>" inside is split across two CDATA sections, so the outer section is not closed early.
    EXPECT_EQ(ViewCDataText("a]]>b"), "a]]]]><![CDATA[>b");

    // Apply keeps three rules. The first Add of a placeholder wins, so [A] gives "[B]", not
    // "never". Inserted text is not scanned again, so that [B] stays. An empty value deletes its
    // placeholder.
    TViewReplacements r;
    r.Add("[A]", "[B]");
    r.Add("[B]", "b");
    r.Add("[A]", "never");
    r.Add("[C]", "");
    EXPECT_EQ(r.Apply("[A][B][C]x"), "[B]bx");
}

// The shipped stylesheets turn the documents the writer builds into pages that show the document's number,
// parties and totals, with every placeholder filled.
TEST_F(UBLXsltViewTest, ShippedStylesheetsRenderTheDocumentWithXsltproc) {
    // std::system returns 0 only when the version query succeeds, so a missing xsltproc stops the
    // test here.
    ASSERT_EQ(std::system("xsltproc --version > /dev/null 2>&1"), 0)
        << "xsltproc is not installed (scripts/install-deps installs it)";
    struct Case {
        const char* name;
        TDocumentType kind;
        std::function<void(TUBLDocument&)> fill;
        std::vector<std::string> shown;
    } cases[] = {
        {"invoice",
         TDocumentType::dteInvoice,
         [](TUBLDocument& doc) {
             // 2 × 100 = 200, plus 40 VAT, gives 240,00 TRY.
             AddLine(doc, "Kalem A", 2, "C62", 100).Vergiler.Add(Vat(20, 200, 40, 1));
             Totals(doc);
         },
         {"e-FATURA", "240,00 TRY", "Kalem A"}},
        {"e-archive",
         TDocumentType::dteArchiveInvoice,
         [](TUBLDocument& doc) {
             doc.Senaryo = TFaturaSenaryo::EARSIVFATURA;
             doc.Alici->Receiver_Name = "Deniz Gıda Ltd. Şti.";
             doc.Alici->Receiver_Taxno = "9876543210";
             doc.Banks = {{"Örnek Bank", "TRY", "TR330006100519786457841326", "Kadıköy", "1234567"}};
             // 500 plus 100 VAT gives 600,00 TRY, and the bank name must appear on the page.
             AddLine(doc, "Kalem", 1, "C62", 500).Vergiler.Add(Vat(20, 500, 100, 1));
             Totals(doc);
         },
         {"e-ARŞİV FATURA", "600,00 TRY", "Teslimat Adresi", "Örnek Bank"}},
        {"export",
         TDocumentType::dteInvoice,
         [](TUBLDocument& doc) {
             doc.Senaryo = TFaturaSenaryo::IHRACAT;
             doc.Tipi = TBelgeTipi::ISTISNA;
             doc.isEIhracat = true;
             doc.BelgeParaBirimi = "EUR";
             doc.CurrExchange = 35;
             doc.Navlun = 12.5L;
             doc.Gumruk_Mustesarligi = std::make_unique<TMuhatap>("Gümrük", &doc);
             doc.Gumruk_Mustesarligi->VKNTCKN = "1460415308";
             doc.Gumruk_Mustesarligi->Unvan = "Gümrük Müdürlüğü";
             auto vat = Vat(0, 1000, 0, 1);
             vat->MuafiyetKodu = "301";
             auto& line = AddLine(doc, "Tekstil", 100, "C62", 10);
             line.Vergiler.Add(std::move(vat));
             line.IHRACAT = std::make_unique<TDelivery>();
             line.IHRACAT->IncoTerms = "FOB";
             Totals(doc);
             // 100 × 10 gives 1.000,00 EUR. TLOdenecekTutar is set after Totals to 35000, which is
             // 1000 at rate 35, and shows as 35.000,00 TL. The freight of 12.5 shows as 12,5.
             doc.TLOdenecekTutar = 35000;
         },
         {"İHRACAT", "1.000,00 EUR", "FOB", "Gümrük Müdürlüğü", "12,5", "35.000,00 TL"}},
        {"despatch",
         TDocumentType::dteDespatch,
         [](TUBLDocument& doc) {
             // Both plates, the driver's first name and the line name must appear on the page.
             doc.Shipment.PlateNumbers = {{"34ABC123", 'A'}, {"34DRS45", 'D'}};
             doc.Shipment.DriverPersons = {{"Mehmet", "Kaya", "Şoför", "12345678901"}};
             doc.Shipment.ActualDespatchDate = "2024-03-15";
             doc.Shipment.ActualDespatchTime = "15:00:00";
             AddLine(doc, "Palet", 4, "C62", 25);
         },
         {"e-İRSALİYE", "34ABC123", "34DRS45", "Mehmet", "Palet"}},
        {"producer receipt",
         TDocumentType::dteGrowers,
         [](TUBLDocument& doc) {
             // 1000 × 8 = 8000, plus a tax amount of 160, shows as 8.160,00 TRY.
             AddLine(doc, "Buğday", 1000, "KGM", 8).Vergiler.Add(Tax("0003", "GV STOPAJI", 2, 8000, 160, 1));
             Totals(doc);
         },
         {"MÜSTAHSİL", "8.160,00 TRY", "Buğday"}},
    };
    // Set once before the loop, so the export case renders with Fatura.gorsel.export.xslt.
    SetAccountColumn("EINVEXPXSLTFILE", "Fatura.gorsel.export.xslt");
    for (const auto& c : cases) {
        auto doc = NewDocument(c.kind);
        doc->ProviderCode = testsupport::DefaultViewAccount;
        doc->ProviderName = c.kind == TDocumentType::dteArchiveInvoice ? "DTP_eArsiv" : "DTP";
        c.fill(*doc);
        // The e-archive is built with "eArsiv" and every other kind with "x".
        const std::string document = Build(*doc, c.kind == TDocumentType::dteArchiveInvoice ? "eArsiv" : "x");
        const std::string stylesheet = Embedded(document);
        ASSERT_FALSE(stylesheet.empty()) << c.name;

        // All cases share one render folder, and each run overwrites view.xslt, document.xml,
        // page.html and errors.txt.
        const fs::path folder = root_.Path() / "render";
        fs::create_directories(folder);
        WriteFile(folder / "view.xslt", stylesheet);
        WriteFile(folder / "document.xml", document);
        // --nonet keeps xsltproc from fetching over the network. Paths are single-quoted for the
        // shell, and stderr goes to errors.txt, which is printed if the run fails.
        const std::string command = "xsltproc --nonet -o '" + (folder / "page.html").string() + "' '" +
                                    (folder / "view.xslt").string() + "' '" +
                                    (folder / "document.xml").string() + "' 2> '" +
                                    (folder / "errors.txt").string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << c.name << ": " << ReadFile(folder / "errors.txt");
        const std::string page = ReadFile(folder / "page.html");

        std::vector<std::string> shown = c.shown;
        // Every page must also show the document number, both party names and the date as
        // 15.03.2024.
        shown.insert(shown.end(),
                     {"MRV2024000000001", "Morvant Tekstil A.Ş.", "Deniz Gıda Ltd. Şti.", "15.03.2024"});
        for (const std::string& text : shown) {
            EXPECT_NE(page.find(text), std::string::npos) << c.name << " shows " << text;
        }
        // Any '[' on the page fails, so no bracket placeholder may remain. The #-placeholders and
        // TL amounts are checked by their stems.
        for (const char* placeholder : {"[", "#GIB_LOGO#", "#COMPANY_", "#NOTES2#", "ToplamTL"}) {
            EXPECT_EQ(page.find(placeholder), std::string::npos) << c.name << " still holds " << placeholder;
        }
    }
}

}  // namespace
}  // namespace morvant::core
