/*
 * Tests of TUBLWriter and its template loading, checking the UBL document the writer produces for
 * each document kind, type and provider account. Most tests build a TUBLDocument with the fixture
 * helpers and pass it to Build. Build selects the template folder for the document's kind,
 * generates the text, keeps it in text_ and parses it back. Assertions then read element texts by
 * XPath with the cbc/cac prefixes from UblPrefixes. Some tests rewrite templates under root_ to
 * check template caching and missing anchors. Error cases compare the global UBLErrorText, so
 * SetUp and TearDown clear it around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "UBLSchemas.h"
#include "core/DocumentFolders.h"
#include "core/UBLWriter.h"
#include "tests/core/UBLFixtures.h"
#include "tests/support/ubl/UBLTestWriter.h"

namespace morvant::core {
namespace {

using namespace fixtures;
namespace fs = std::filesystem;

class UBLWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // UBLErrorText is global and appended to by failing writes, so a message left by an
        // earlier test would break the exact-text comparisons below.
        UBLErrorText.clear();
        testsupport::SelectTemplateFolder(TDocumentType::dteInvoice);
    }
    void TearDown() override { UBLErrorText.clear(); }

    // Builds the document and parses the result back.
    xml::Document Build(TUBLDocument& doc, const std::string& kindWord = "eFatura") {
        // Selecting the folder per document lets one test mix invoices, archive invoices, despatch
        // advices and receipts without calling SetUp again.
        testsupport::SelectTemplateFolder(doc.DokumanTipi);
        TUBLWriter writer(&doc, kindWord);
        // The raw text is kept as well as the parsed tree, so tests can check things that parsing
        // hides, such as whether an XML declaration is present.
        text_ = writer.Generate();
        return xml::Document::Parse(text_);
    }

    static std::vector<std::string> Texts(const xml::Document& dom, const std::string& path) {
        std::vector<std::string> texts;
        // The path is evaluated from the root element, so "cbc:Note" matches only the document's
        // top-level notes and never notes inside lines or parties.
        for (const auto& node : dom.Root().SelectNodes(path, fixtures::UblPrefixes)) {
            texts.push_back(node.Text());
        }
        return texts;
    }

    static std::vector<std::string> ChildNames(const xml::Document& dom) {
        std::vector<std::string> names;
        // Only direct children of the root are listed. NoteOrderPerKind uses this list to find
        // which element comes right before the notes.
        for (const auto& node : dom.Root().ChildNodes()) {
            names.push_back(node.LocalName());
        }
        return names;
    }

    void WriteTemplate(const std::string& relative, const std::string& text) {
        // Creates any missing folders first, so a template can be written into a kind folder that
        // does not exist yet.
        fs::create_directories((root_.Path() / relative).parent_path());
        std::ofstream(root_.Path() / relative) << text;
    }

    // All template paths in these tests resolve under this build-tree folder, so editing a
    // template here never touches the source tree.
    testsupport::TemplateRoot root_{std::string(MORVANT_BINARY_DIR) + "/templates"};
    std::string text_;
};

TEST_F(UBLWriterTest, TemplateComesFromTheKindFolderOrIsMovedThereFromTheRoot) {
    const fs::path folder = root_.Path() / "eFatura/XMLTemp";
    struct Case {
        const char* where;  // "folder", "root", "none"
        bool expectContent;
    } cases[] = {{"folder", true}, {"root", true}, {"none", false}};
    // Each case deletes the template from both places first, so the outcome depends only on where
    // this case writes it.
    for (const auto& c : cases) {
        fs::remove(folder / "Fatura.Govde.efb.xml");
        fs::remove(root_.Path() / "Fatura.Govde.efb.xml");
        const std::string where = c.where;
        if (where != "none") {
            std::ofstream(where == "folder" ? folder / "Fatura.Govde.efb.xml"
                                            : root_.Path() / "Fatura.Govde.efb.xml")
                << "<Invoice>" << where << "</Invoice>";
        }
        TInvoiceResultType result{"x", "y"};
        // In all three cases FileName points into the kind folder, even when no file exists there.
        // A template left in the root is moved into the folder rather than copied, which is why
        // the root copy must be gone afterwards.
        LoadUBLTemplate(TDocumentType::dteInvoice, ".efb", result);
        EXPECT_EQ(result.FileName, (folder / "Fatura.Govde.efb.xml").string()) << where;
        // When no file is found, Content is the empty string and FileName still holds the path
        // that was looked for.
        EXPECT_EQ(result.Content, c.expectContent ? "<Invoice>" + where + "</Invoice>" : "") << where;
        EXPECT_FALSE(fs::exists(root_.Path() / "Fatura.Govde.efb.xml")) << where;
    }

    // Despatch advices have one fixed name, whatever the suffix.
    XMLTempDir = "eIrsaliye/XMLTemp/";
    // XMLTempDir is set to the despatch folder just before this call. The requested ".efb" suffix
    // is not used for despatch advices, which always load Irsaliye.govde.xml.
    TInvoiceResultType despatch;
    LoadUBLTemplate(TDocumentType::dteDespatch, ".efb", despatch);
    EXPECT_EQ(fs::path(despatch.FileName).filename(), "Irsaliye.govde.xml");
    EXPECT_NE(despatch.Content.find("<DespatchAdvice"), std::string::npos);
}

// Templates are kept between documents; a template changed on disk, even to the same size, is used at once.
TEST_F(UBLWriterTest, ChangedTemplateIsReadAgain) {
    const fs::path file = root_.Path() / "eFatura/XMLTemp/Fatura.Govde.xml";
    std::string original;
    {
        std::ifstream in(file, std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Builds a fresh one-line invoice and reads its CustomizationID. Calling it twice in a row
    // checks that a template served from the cache gives the same result as the first read.
    auto customization = [&] {
        auto doc = NewDocument(TDocumentType::dteInvoice);
        AddLine(*doc, "A", 1, "C62", 10);
        return Texts(Build(*doc), "cbc:CustomizationID");
    };
    ASSERT_EQ(customization(), std::vector<std::string>{"TR1.2"});
    EXPECT_EQ(customization(), std::vector<std::string>{"TR1.2"});

    std::string changed = original;
    changed.replace(changed.find("TR1.2"), 5, "TR9.9");
    // The edit keeps the file length the same (five characters replaced by five), so a cache that
    // compared only sizes would miss the change.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << changed;  // in place, same size
    EXPECT_EQ(customization(), std::vector<std::string>{"TR9.9"});

    changed.replace(changed.find("TR9.9"), 5, "TR8.8");
    std::ofstream(file.string() + ".new", std::ios::binary) << changed;
    // Renaming a new file over the old one replaces the file on disk instead of rewriting it in
    // place. This is the second way a template can change.
    fs::rename(file.string() + ".new", file);  // replaced by another file
    EXPECT_EQ(customization(), std::vector<std::string>{"TR8.8"});

    fs::remove(file);
    auto doc = NewDocument(TDocumentType::dteInvoice);
    // Once the template is deleted, building must fail with UBLError, even though a copy of the
    // template was read earlier.
    EXPECT_THROW(Build(*doc), UBLError);
    // Writes the original bytes back, which both checks that the template is read again and leaves
    // the template unchanged for the tests that follow.
    std::ofstream(file, std::ios::binary) << original;
    EXPECT_EQ(customization(), std::vector<std::string>{"TR1.2"});
}

TEST_F(UBLWriterTest, FinansbankDocumentNeedsItsOwnTemplate) {
    // Documents of this owner need the ".efb" template. With that file removed, the build fails
    // even though the ordinary invoice template is still present.
    fs::remove(root_.Path() / "eFatura/XMLTemp/Fatura.Govde.efb.xml");
    NamedOwner finansbank("TdmFINANSBANK");
    auto doc = NewDocument(TDocumentType::dteInvoice, &finansbank);
    EXPECT_THROW(Build(*doc), UBLError);
    const std::string folder = (root_.Path() / "eFatura/XMLTemp").string() + "/";
    // The message names the folder twice: once with the missing file name appended, and once on
    // its own in the parentheses.
    EXPECT_EQ(UBLErrorText, "\r\neDocErrMsg - (UblContract) : KAYNAK " + folder +
                                "Fatura.Govde.efb.xml yüklenemedi! (" + folder + " Bulunamadı)");

    UBLErrorText.clear();
    std::string xml;
    // A null document is rejected before any template is loaded, and the same error prefix is
    // written to UBLErrorText.
    EXPECT_THROW(GenerateUBLXml(nullptr, "eFatura", xml), UBLError);
    EXPECT_EQ(UBLErrorText,
              "\r\neDocErrMsg - (UblContract) : UBL dokuman ataması yapılmamış! (UBLFatura=NULL)");
}

TEST_F(UBLWriterTest, FinansbankEArchiveGetsTheSendingFormNoteAndNoSendingReference) {
    NamedOwner finansbank("TdmFINANSBANK");
    auto doc = NewDocument(TDocumentType::dteArchiveInvoice, &finansbank);
    doc->ProviderName = "EFB_eArsiv";
    AddLine(*doc, "A", 1, "C62", 10);
    auto dom = Build(*doc, "eArsiv");
    // For this owner's archive invoice the sending form is added as the last note, and no
    // AdditionalDocumentReference is written at all.
    EXPECT_EQ(Texts(dom, "cbc:Note[last()]"), std::vector<std::string>{"Gönderim Şekli: KAGIT"});
    EXPECT_TRUE(Texts(dom, "cac:AdditionalDocumentReference").empty());
    EXPECT_EQ(Texts(dom, "cbc:ProfileID"), std::vector<std::string>{"TEMELFATURA"});
}

TEST_F(UBLWriterTest, NoteOrderPerKind) {
    struct Case {
        TDocumentType kind;
        std::vector<std::string> expected;
    } cases[] = {
        {TDocumentType::dteInvoice, {"C", "B", "A", "Bakiye : ---"}},
        {TDocumentType::dteArchiveInvoice, {"C", "B", "A", "Bakiye : ---"}},
        {TDocumentType::dteDespatch, {"A", "B", "C"}},
        {TDocumentType::dteGrowers, {"C", "B", "A"}},
    };
    for (const auto& c : cases) {
        auto doc = NewDocument(c.kind);
        // The input mixes padding and an empty entry. Invoices and archive invoices get "C", "B",
        // "A" plus the balance note, receipts get "C", "B", "A", and despatch advices keep the
        // given order. " B " is trimmed to "B" and "" is dropped in every kind.
        doc->Notlar = {"A", " B ", "", "C"};
        auto dom = Build(*doc, c.kind == TDocumentType::dteArchiveInvoice ? "eArsiv" : "");
        EXPECT_EQ(Texts(dom, "cbc:Note"), c.expected) << static_cast<int>(c.kind);
        const auto names = ChildNames(dom);
        const auto anchor = c.kind == TDocumentType::dteDespatch  ? "DespatchAdviceTypeCode"
                            : c.kind == TDocumentType::dteGrowers ? "IssueTime"
                                                                  : "InvoiceTypeCode";
        // The anchor is the element after which the notes must follow directly: the type code on
        // invoices and despatch advices, IssueTime on receipts.
        const auto at = std::find(names.begin(), names.end(), anchor);
        ASSERT_NE(at, names.end());
        EXPECT_EQ(*(at + 1), "Note") << anchor;
    }

    // Return, offline and currency notes, in collection order on a despatch advice.
    auto doc = NewDocument(TDocumentType::dteDespatch);
    // Together these settings give three notes in a fixed order: the return note for this despatch
    // type, then the offline marker, then the rate note. The rate 32.5 is written with five
    // decimals as "32.50000".
    doc->IrsaliyeTipi = 220;
    doc->iseDocOffLine = true;
    doc->BelgeParaBirimi = "USD";
    doc->CurrExchange = 32.5;
    auto dom = Build(*doc);
    EXPECT_EQ(Texts(dom, "cbc:Note"),
              (std::vector<std::string>{"* IADE *", "** OFFL **", "Döviz Kuru : 1 USD = 32.50000 TL"}));
    // An offline despatch advice starts directly with its root element, with no XML declaration
    // before it.
    EXPECT_EQ(text_.rfind("<DespatchAdvice", 0), 0u);  // offline: no declaration

    doc = NewDocument(TDocumentType::dteDespatch);
    doc->BelgeParaBirimi = "EUR";
    // This note already carries exchange-rate text, so no second rate note is added for the EUR
    // document and the single given note stays.
    doc->Notlar = {"Kur bilgisi: EUR DÖVİZ KURU : 35"};
    dom = Build(*doc);
    EXPECT_EQ(Texts(dom, "cbc:Note").size(), 1u);
}

TEST_F(UBLWriterTest, DocumentTaxesGroupByCodeAndRateInOrderOfTheirPosition) {
    auto doc = NewDocument(TDocumentType::dteInvoice);
    for (int i = 0; i < 3; ++i) {
        // Three 18% lines, each with base 100 and tax 18, become one subtotal of base 300.00 and
        // tax 54.00. With the 8% line (50 base, 4 tax) the document tax is 54 + 4 = 58.00.
        AddLine(*doc, "V18", 1, "C62", 100).Vergiler.Add(Vat(18, 100, 18, 2));
    }
    // The fourth Vat argument is 1 here and 2 for the 18% lines, and the 8% subtotal is listed
    // first.
    AddLine(*doc, "V8", 1, "C62", 50).Vergiler.Add(Vat(8, 50, 4, 1));
    Totals(*doc);
    auto dom = Build(*doc);
    const auto root = dom.Root();
    EXPECT_EQ(Texts(dom, "cac:TaxTotal/cbc:TaxAmount"), std::vector<std::string>{"58.00"});
    EXPECT_EQ(Texts(dom, "cac:TaxTotal/cac:TaxSubtotal/cbc:Percent"), (std::vector<std::string>{"8", "18"}));
    EXPECT_EQ(Texts(dom, "cac:TaxTotal/cac:TaxSubtotal/cbc:TaxableAmount"),
              (std::vector<std::string>{"50.00", "300.00"}));
    EXPECT_EQ(Texts(dom, "cac:TaxTotal/cac:TaxSubtotal/cbc:TaxAmount"),
              (std::vector<std::string>{"4.00", "54.00"}));
    // The fixture template's TaxScheme ID shows each subtotal's base and tax joined with a colon.
    // This is how the test sees which values reached each subtotal.
    EXPECT_EQ(Texts(dom, "cac:TaxTotal/cac:TaxSubtotal/cac:TaxCategory/cac:TaxScheme/cbc:ID"),
              (std::vector<std::string>{"50.00:4.00", "300.00:54.00"}));
    // The tax-base notes follow the first note, the later subtotal first.
    EXPECT_EQ(Texts(dom, "cbc:Note"), (std::vector<std::string>{"Bakiye : ---", "18:300.00", "8:50.00"}));
    // The tax-base notes are written without a languageID attribute.
    EXPECT_FALSE(root.SelectSingleNode("cbc:Note[2]/@languageID", fixtures::UblPrefixes));

    // A return keeps the zero-rated VAT with its exemption; a sale writes only the empty subtotal.
    for (TBelgeTipi tipi : {TBelgeTipi::IADE, TBelgeTipi::SATIS}) {
        auto zero = NewDocument(TDocumentType::dteInvoice);
        zero->Tipi = tipi;
        auto vat = Vat(0, 100, 0, 1);
        // The exemption code and text are set on a 0% VAT. Only the return keeps them in the
        // output; the sale's subtotal shows only the zero tax amount.
        vat->MuafiyetKodu = "351";
        vat->MuafiyetAciklama = "Diğer";
        AddLine(*zero, "Z", 1, "C62", 100).Vergiler.Add(std::move(vat));
        Totals(*zero);
        auto built = Build(*zero);
        const auto reasons =
            Texts(built, "cac:TaxTotal/cac:TaxSubtotal/cac:TaxCategory/cbc:TaxExemptionReasonCode");
        const auto amounts = Texts(built, "cac:TaxTotal/cac:TaxSubtotal/cbc:TaxAmount");
        EXPECT_EQ(amounts, std::vector<std::string>{"0"});
        EXPECT_EQ(reasons,
                  tipi == TBelgeTipi::IADE ? std::vector<std::string>{"351"} : std::vector<std::string>{});
    }

    // A collected tax without a base cannot be written.
    auto noBase = NewDocument(TDocumentType::dteInvoice);
    auto vat = Vat(18, 0, 18);
    // Clearing the base turns reading it into a NullableError, which Build lets through instead of
    // turning it into a UBLError.
    vat->Matrah = foundation::Nullable<long double>();
    AddLine(*noBase, "X", 1, "C62", 100).Vergiler.Add(std::move(vat));
    Totals(*noBase);
    EXPECT_THROW(Build(*noBase), foundation::NullableError);
}

TEST_F(UBLWriterTest, LineWithholdingIsTheRateOfTheVatInEachCurrency) {
    struct Case {
        const char* currency;
        long double vat, vatTry;
        const char *amount, *taxable, *schemeId;
    } cases[] = {
        {"TRY", 180, 180, "90.00", "180.00", "180.00:90.00"},
        {"USD", 18, 585, "9.00", "18.00", "585.00:292.50"},
    };
    for (const auto& c : cases) {
        auto doc = NewDocument(TDocumentType::dteInvoice);
        doc->Tipi = TBelgeTipi::TEVKIFAT;
        doc->BelgeParaBirimi = c.currency;
        // The document's withholding tax is 50%, and isWithHolding makes it a withholding tax
        // instead of an ordinary tax. TEVKIFAT is the document type under which it is written on
        // the line.
        doc->Tevkifat = Tax("616", "KDV TEVKİFAT", 50, 0, 0);
        doc->Tevkifat->isWithHolding = true;
        TKalem& line = AddLine(*doc, "Hizmet", 1, "C62", 1000);
        auto vat = Vat(18, 1000, c.vat);
        vat->TRTutar = c.vatTry;
        line.Vergiler.Add(std::move(vat));

        TUBLWriter writer(doc.get(), "eFatura");
        // LoadTemplate must run before Root, because the line node is hung under the root of the
        // loaded template.
        writer.LoadTemplate();
        xml::Node lineNode = AddUBLNode(writer.Root(), NsCac, "cac:InvoiceLine");
        // WriteTaxTotal is called directly on a single invoice line, without generating the whole
        // document, so only what this call writes can be observed.
        writer.WriteTaxTotal(AddUBLNode(lineNode, NsCac, "cac:TaxTotal"), &line.Vergiler, c.currency, &line,
                             lineNode, false, doc.get());
        // Writing a line's tax total leaves document-level state untouched: MasterVats stays false
        // and no tax-base notes are collected.
        EXPECT_FALSE(doc->MasterVats);
        EXPECT_TRUE(doc->Matrahlar.empty());  // line subtotals make no tax-base notes
        auto text = [&](const char* path) {
            return lineNode.SelectSingleNode(path, fixtures::UblPrefixes).Text();
        };
        EXPECT_EQ(text("cac:WithholdingTaxTotal/cbc:TaxAmount"), c.amount) << c.currency;
        EXPECT_EQ(text("cac:WithholdingTaxTotal/cac:TaxSubtotal/cbc:TaxableAmount"), c.taxable) << c.currency;
        EXPECT_EQ(text("cac:WithholdingTaxTotal/cac:TaxSubtotal/cbc:Percent"), "50");
        EXPECT_EQ(text("cac:WithholdingTaxTotal/cac:TaxSubtotal/cac:TaxCategory/cac:TaxScheme/cbc:ID"),
                  c.schemeId);
        // The withholding amounts carry the document currency, even when the scheme ID shows TRY
        // values.
        EXPECT_EQ(text("cac:WithholdingTaxTotal/cac:TaxSubtotal/cbc:TaxableAmount/@currencyID"), c.currency);
    }
}

TEST_F(UBLWriterTest, NumberAndPercentFormats) {
    struct Case {
        int decimals;
        long double value;
        const char* text;
    } numbers[] = {{2, 2045.5, "2045.50"}, {2, 0, "0"},      {5, 32.5, "32.50000"}, {0, 0.000001, "0.000001"},
                   {2, -12.345, "-12.35"}, {0, 1000, "1000"}};
    for (const auto& c : numbers) {
        EXPECT_EQ(UBLNumber(c.decimals, c.value), c.text);
    }
    struct Percent {
        double rate;
        bool withholding;
        const char* text;
    } percents[] = {
        {18, false, "18"}, {0.5, false, "0.5"}, {1.25, false, "1.25"}, {50, true, "50"}, {0, false, "0"}};
    for (const auto& c : percents) {
        TVergi tax;
        tax.isWithHolding = c.withholding;
        EXPECT_EQ(PercentText(tax, c.rate), c.text);
    }
    // Values that are not finite cannot be written and raise UBLError instead of producing text.
    EXPECT_THROW(UBLNumber(2, std::numeric_limits<double>::quiet_NaN()), UBLError);
    EXPECT_THROW(UBLNumber(2, std::numeric_limits<double>::infinity()), UBLError);
}

TEST_F(UBLWriterTest, OrderAndDespatchReferenceOrder) {
    auto withOrders = [](TUBLDocument& doc) {
        doc.Siparisler = std::make_unique<TSiparisler>();
        doc.Siparisler->Add(Order("S-1", Day(2024, 3, 1)));
        doc.Siparisler->Add(Order("S-2", Day(2024, 3, 5)));
    };
    // Ordinary invoice: additional references before the first one already there (here the SGK one).
    auto doc = NewDocument(TDocumentType::dteInvoice);
    withOrders(*doc);
    // Marking the buyer with SGK gives the template's existing reference "1234". The order
    // references S-1 and S-2 are then inserted before it, in the order they were added.
    doc->Alici->SGK = true;
    auto dom = Build(*doc);
    EXPECT_EQ(Texts(dom, "cac:AdditionalDocumentReference/cbc:ID"),
              (std::vector<std::string>{"S-1", "S-2", "1234"}));

    // Neither of these accounts writes additional references. "EFB" writes no OrderReference
    // either, while "EFB_eArsiv" writes only the last order, S-2.
    for (const char* account : {"EFB", "EFB_eArsiv"}) {
        doc = NewDocument(TDocumentType::dteInvoice);
        withOrders(*doc);
        doc->ProviderName = account;
        dom = Build(*doc);
        EXPECT_TRUE(Texts(dom, "cac:AdditionalDocumentReference").empty()) << account;
        EXPECT_EQ(Texts(dom, "cac:OrderReference/cbc:ID"), std::string(account) == "EFB"
                                                               ? std::vector<std::string>{}
                                                               : std::vector<std::string>{"S-2"});
    }

    // State supply office: one order reference holding the further orders.
    doc = NewDocument(TDocumentType::dteInvoice);
    withOrders(*doc);
    // With DMOInvoice set, the last order becomes the OrderReference and each earlier order is
    // nested inside it as a DocumentReference. The document number is also written as a despatch
    // reference.
    doc->DMOInvoice = true;
    dom = Build(*doc);
    EXPECT_EQ(Texts(dom, "cac:OrderReference/cbc:ID"), std::vector<std::string>{"S-2"});
    EXPECT_EQ(Texts(dom, "cac:OrderReference/cac:DocumentReference/cbc:ID"), std::vector<std::string>{"S-1"});
    EXPECT_EQ(Texts(dom, "cac:DespatchDocumentReference/cbc:ID"),
              std::vector<std::string>{"MRV2024000000001"});

    // Despatch advice: after the type code, largest number first.
    doc = NewDocument(TDocumentType::dteDespatch);
    withOrders(*doc);
    dom = Build(*doc);
    // On a despatch advice the orders are written in reverse of the order they were added, so S-2
    // comes before S-1.
    EXPECT_EQ(Texts(dom, "cac:OrderReference/cbc:ID"), (std::vector<std::string>{"S-2", "S-1"}));

    // Despatch references of an invoice: ascending text order after the line count.
    doc = NewDocument(TDocumentType::dteInvoice);
    doc->Irsaliyeler = std::make_unique<TIrsaliyeler>();
    // These are sorted as text, not as numbers, so "I-10" comes before "I-2" because the character
    // '1' sorts before '2'.
    for (const char* no : {"I-2", "I-10", "I-3"}) {
        doc->Irsaliyeler->Add(Despatch(no, Day(2024, 3, 1)));
    }
    dom = Build(*doc);
    EXPECT_EQ(Texts(dom, "cac:DespatchDocumentReference/cbc:ID"),
              (std::vector<std::string>{"I-10", "I-2", "I-3"}));
}

TEST_F(UBLWriterTest, MissingReferenceAnchorsFailTheDocument) {
    struct Case {
        TDocumentType kind;
        const char* file;
        const char* remove;
        const char* message;
    } cases[] = {
        {TDocumentType::dteInvoice, "eFatura/XMLTemp/Fatura.Govde.xml",
         "<cbc:LineCountNumeric>0</cbc:LineCountNumeric>", "Hatalı UBL e-Fatura-govde (ASS1)"},
        {TDocumentType::dteDespatch, "eIrsaliye/XMLTemp/Irsaliye.govde.xml",
         "<cbc:DespatchAdviceTypeCode>SEVK</cbc:DespatchAdviceTypeCode>",
         "Hatalı UBL e-İrsaliye-govde (ASS1)"},
    };
    for (const auto& c : cases) {
        std::ifstream in(root_.Path() / c.file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Removes the element the writer inserts references next to: LineCountNumeric in the
        // invoice template and the type code in the despatch template. Either loss fails the
        // document with an ASS1 message.
        text.replace(text.find(c.remove), std::string(c.remove).size(), "");
        WriteTemplate(c.file, text);
        UBLErrorText.clear();
        auto doc = NewDocument(c.kind);
        EXPECT_THROW(Build(*doc), UBLError);
        EXPECT_EQ(UBLErrorText, std::string("\r\neDocErrMsg - (UblContract) : ") + c.message);
    }
}

TEST_F(UBLWriterTest, HeaderRulesByAccountAndType) {
    // FIT and ING carry the number only in the customer-invoice reference.
    for (const char* account : {"FIT", "ING"}) {
        auto doc = NewDocument(TDocumentType::dteInvoice);
        doc->ProviderName = account;
        auto dom = Build(*doc);
        // For these two accounts cbc:ID is removed, and the number is carried only in the
        // reference whose DocumentTypeCode is CUST_INV_ID.
        EXPECT_TRUE(Texts(dom, "cbc:ID").empty()) << account;
        EXPECT_EQ(Texts(dom, "cac:AdditionalDocumentReference[cbc:DocumentTypeCode='CUST_INV_ID']/cbc:ID"),
                  std::vector<std::string>{"MRV2024000000001"});
    }
    auto doc = NewDocument(TDocumentType::dteArchiveInvoice);
    doc->ProviderName = "FIT_eArsiv";
    // A withholding return sent as an archive invoice keeps its ID, gets the EARSIVFATURA profile
    // and the IADE type code, and writes no WithholdingTaxTotal, because no document withholding
    // is set.
    doc->Tipi = TBelgeTipi::TEVKIFATIADE;
    auto dom = Build(*doc, "eArsiv");
    EXPECT_EQ(Texts(dom, "cbc:ID"), std::vector<std::string>{"MRV2024000000001"});
    EXPECT_EQ(Texts(dom, "cbc:ProfileID"), std::vector<std::string>{"EARSIVFATURA"});
    EXPECT_EQ(Texts(dom, "cbc:InvoiceTypeCode"), std::vector<std::string>{"IADE"});
    EXPECT_EQ(Texts(dom, "cac:AdditionalDocumentReference/cbc:DocumentTypeCode"),
              std::vector<std::string>{"EREPSENDT"});
    EXPECT_TRUE(Texts(dom, "cac:WithholdingTaxTotal").empty());  // no document withholding given

    // An empty number removes the ID; a receiver without e-mail is sent on paper.
    doc = NewDocument(TDocumentType::dteInvoice);
    // An empty number removes cbc:ID. This invoice kind, even with the "eArsiv" kind word, gets no
    // paper sending reference.
    doc->No.clear();
    dom = Build(*doc, "eArsiv");
    EXPECT_TRUE(Texts(dom, "cbc:ID").empty());
    EXPECT_EQ(Texts(dom, "cac:AdditionalDocumentReference/cbc:DocumentType"), std::vector<std::string>{});
    doc = NewDocument(TDocumentType::dteArchiveInvoice);
    // The default archive receiver has no e-mail, so the document is marked KAGIT in a reference
    // whose ID is "2".
    dom = Build(*doc, "eArsiv");
    EXPECT_EQ(Texts(dom, "cac:AdditionalDocumentReference/cbc:DocumentType"),
              std::vector<std::string>{"KAGIT"});
    EXPECT_EQ(Texts(dom, "cac:AdditionalDocumentReference/cbc:ID"), std::vector<std::string>{"2"});

    // A public-sector invoice shows the company's first account; a TRY document loses the currency codes.
    doc = NewDocument(TDocumentType::dteInvoice);
    doc->KamuFaturasi = true;
    // Only the first IBAN in the list is written as the payee account. For this TRY document no
    // due date or tax currency code is written.
    doc->SirketIban.IBANLAR = {{"TR330006100519786457841326", "TRY"}, {"TR2", "USD"}};
    dom = Build(*doc);
    EXPECT_EQ(Texts(dom, "cac:PaymentMeans/cac:PayeeFinancialAccount/cbc:ID"),
              std::vector<std::string>{"TR330006100519786457841326"});
    EXPECT_TRUE(Texts(dom, "cac:PaymentMeans/cbc:PaymentDueDate").empty());
    EXPECT_TRUE(Texts(dom, "cbc:TaxCurrencyCode").empty());
    EXPECT_EQ(Texts(dom, "cac:BuyerCustomerParty").size(), 1u);  // kept for the public buyer
}

TEST_F(UBLWriterTest, SendingTypeOfATemplateThatCarriesOneAndExtensionsOfEdmAccounts) {
    const std::string file = "eFatura/XMLTemp/Fatura.Govde.xml";
    std::ifstream in(root_.Path() / file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string profile = "<cbc:ProfileID>TEMELFATURA</cbc:ProfileID>";
    // The template is given a SendingType placeholder after ProfileID and an empty UBLExtensions
    // block before UBLVersionID, so the test can see which accounts fill, keep or remove them.
    text.replace(text.find(profile), profile.size(), profile + "<cbc:SendingType>X</cbc:SendingType>");
    const std::string version = "<cbc:UBLVersionID>";
    text.insert(text.find(version),
                "<ext:UBLExtensions><ext:UBLExtension><ext:ExtensionContent/></ext:UBLExtension></"
                "ext:UBLExtensions>");
    WriteTemplate(file, text);

    struct Case {
        const char* account;
        TDocumentType kind;
        const char* email;
        std::vector<std::string> sendingType;
        bool extensions;
    } cases[] = {
        {"DTP_eArsiv", TDocumentType::dteArchiveInvoice, "a@example.com", {"ELEKTRONIK"}, true},
        {"DTP_eArsiv", TDocumentType::dteArchiveInvoice, "  ", {"KAGIT"}, true},
        {"PARK_eArsiv", TDocumentType::dteArchiveInvoice, "", {}, true},
        {"FIT_eArsiv", TDocumentType::dteArchiveInvoice, "a@example.com", {}, true},
        {"SEN_eArsiv", TDocumentType::dteArchiveInvoice, "a@example.com", {}, true},
        {"EDM_eArsiv", TDocumentType::dteArchiveInvoice, "a@example.com", {}, false},
        {"DTP", TDocumentType::dteInvoice, "a@example.com", {}, true},
    };
    for (const auto& c : cases) {
        auto doc = NewDocument(c.kind);
        doc->ProviderName = c.account;
        doc->Alici->EMail = c.email;
        auto dom = Build(*doc, c.kind == TDocumentType::dteArchiveInvoice ? "eArsiv" : "eFatura");
        EXPECT_EQ(Texts(dom, "cbc:SendingType"), c.sendingType) << c.account;
        // FirstChild is read from the parsed root, so UBLExtensions must be the very first child
        // to count as kept.
        EXPECT_EQ(dom.Root().FirstChild().LocalName() == "UBLExtensions", c.extensions) << c.account;
    }
}

TEST_F(UBLWriterTest, LegalMonetaryTotalByType) {
    struct Case {
        TBelgeTipi tipi;
        bool kamu;
        std::vector<std::string> amounts;  // line extension, tax exclusive, tax inclusive, allowance, payable
    } cases[] = {
        {TBelgeTipi::SATIS, false, {"100.00", "90.00", "108.00", "10.00", "108.00"}},
        {TBelgeTipi::TEVKIFAT, false, {"90.00", "90.00", "113.00", "10.00", "108.00"}},
        {TBelgeTipi::TEVKIFATIADE, true, {"90.00", "90.00", "108.00", "10.00", "108.00"}},
        {TBelgeTipi::KONAKLAMAVERGISI, false, {"0", "0", "108.00", "10.00", "108.00"}},
    };
    for (const auto& c : cases) {
        auto doc = NewDocument(TDocumentType::dteInvoice);
        doc->Tipi = c.tipi;
        doc->KamuFaturasi = c.kamu;
        doc->KalemToplamTutar = 100;
        doc->VergiHaricTutar = 90;
        doc->VergiDahilTutar = 108;
        doc->ToplamIndirim = 10;
        doc->OdenecekTutar = 108;
        doc->StopajTutar = 5;
        auto dom = Build(*doc);
        // The wildcard lists every child of LegalMonetaryTotal in document order, so the expected
        // vector fixes both the values and the order of the elements.
        EXPECT_EQ(Texts(dom, "cac:LegalMonetaryTotal/*"), c.amounts) << static_cast<int>(c.tipi);
    }
}

}  // namespace
}  // namespace morvant::core
