#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <libxml/xmlsave.h>

#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlSchema.h"
#include "tests/support/LegitimateXml.h"

namespace morvant::platform::xml {
namespace {

const char* kCbc = "urn:morvant:test:xsd:CommonBasicComponents-2";
const char* kCac = "urn:morvant:test:xsd:CommonAggregateComponents-2";

const char* kTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<Invoice xmlns="urn:morvant:test:xsd:Invoice-2"
    xmlns:cbc="urn:morvant:test:xsd:CommonBasicComponents-2"
    xmlns:cac="urn:morvant:test:xsd:CommonAggregateComponents-2">
  <cbc:ID>X</cbc:ID>
  <!-- kept -->
  <cbc:IssueDate>2024-01-01</cbc:IssueDate>
  <cac:Signature>
    <cbc:ID>S</cbc:ID>
  </cac:Signature>
</Invoice>
)";

TEST(XmlDocument, ParsesWithoutBlanksAndFindsChildrenByQualifiedOrLocalName) {
    Document doc = Document::Parse(kTemplate);
    Node root = doc.Root();
    EXPECT_EQ(root.LocalName(), "Invoice");
    ASSERT_EQ(root.ChildCount(), 4u);  // ID, comment, IssueDate, Signature: no blank text nodes
    Node byQualified = root.FindChild("cbc:IssueDate");
    Node byLocal = root.FindChild("IssueDate", kCbc);
    ASSERT_TRUE(byQualified);
    EXPECT_EQ(byQualified, byLocal);
    EXPECT_EQ(root.IndexOf(byLocal), 2);
    EXPECT_FALSE(root.FindChild("IssueDate", kCac));  // right name, wrong namespace
    EXPECT_FALSE(root.FindChild("cac:IssueDate"));
    EXPECT_EQ(root.IndexOf(root.FindChild("cac:Signature").FirstChild()), -1);  // a grandchild
}

TEST(XmlDocument, BuildsInNamespacesInScopeAndWritesTwoBlankIndentation) {
    Document doc = Document::Parse(kTemplate);
    Node root = doc.Root();
    root.Remove(root.ChildAt(1));  // the comment
    Node date = root.FindChild("cbc:IssueDate");
    Node time = root.InsertAfter(doc.CreateElement("cbc:IssueTime", kCbc), date);
    time.SetText("10:20:30");
    Node note = root.InsertAt(1, doc.CreateElement("cbc:Note", kCbc));
    note.SetText("A & <B> \"C\" Ğüş");
    note.SetAttribute("languageID", "tr-TR");
    Node ref = root.InsertBefore(doc.CreateElement("cac:AdditionalDocumentReference", kCac),
                                 root.FindChild("cac:Signature"));
    ref.Append(doc.CreateElement("cbc:ID", kCbc)).SetText("1");
    // A namespace the document does not declare is declared by the new element itself.
    root.Append(doc.CreateElement("ext:UBLExtensions", "urn:test:ext"));

    EXPECT_EQ(doc.Xml(XmlDeclaration::Utf8),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<Invoice xmlns=\"urn:morvant:test:xsd:Invoice-2\" "
              "xmlns:cbc=\"urn:morvant:test:xsd:CommonBasicComponents-2\" "
              "xmlns:cac=\"urn:morvant:test:xsd:CommonAggregateComponents-2\">\n"
              "  <cbc:ID>X</cbc:ID>\n"
              "  <cbc:Note languageID=\"tr-TR\">A &amp; &lt;B&gt; \"C\" Ğüş</cbc:Note>\n"
              "  <cbc:IssueDate>2024-01-01</cbc:IssueDate>\n"
              "  <cbc:IssueTime>10:20:30</cbc:IssueTime>\n"
              "  <cac:AdditionalDocumentReference>\n"
              "    <cbc:ID>1</cbc:ID>\n"
              "  </cac:AdditionalDocumentReference>\n"
              "  <cac:Signature>\n"
              "    <cbc:ID>S</cbc:ID>\n"
              "  </cac:Signature>\n"
              "  <ext:UBLExtensions xmlns:ext=\"urn:test:ext\"/>\n"
              "</Invoice>\n");
    EXPECT_EQ(doc.Xml(XmlDeclaration::None).rfind("<Invoice", 0), 0u);
    EXPECT_EQ(doc.Xml(XmlDeclaration::Version).rfind("<?xml version=\"1.0\"?>\n<Invoice", 0), 0u);

    // What was written reads back as it was set.
    Document again = Document::Parse(doc.Xml());
    EXPECT_EQ(again.Root().FindChild("cbc:Note").Text(), "A & <B> \"C\" Ğüş");
    EXPECT_EQ(again.Root().FindChild("cbc:Note").Attribute("languageID"), "tr-TR");
}

TEST(XmlDocument, ClonesSelectsWithPrefixesAndRemovesChildren) {
    Document doc = Document::Parse(kTemplate);
    Node root = doc.Root();
    Node signature = root.FindChild("cac:Signature");
    root.Append(signature.Clone());
    const std::map<std::string, std::string> ns{{"c", kCac}, {"b", kCbc}};
    auto ids = root.SelectNodes("c:Signature/b:ID", ns);
    ASSERT_EQ(ids.size(), 2u);
    ids[1].SetText("T");
    EXPECT_EQ(root.SelectSingleNode("c:Signature[2]/b:ID", ns).Text(), "T");
    EXPECT_EQ(signature.FindChild("cbc:ID").Text(), "S");  // the clone is independent
    EXPECT_FALSE(root.SelectSingleNode("c:Missing", ns));
    EXPECT_THROW(root.SelectNodes("c:[", ns), XmlError);

    signature.RemoveAllChildren();
    EXPECT_EQ(signature.ChildCount(), 0u);
    EXPECT_THROW(root.Remove(Node()), XmlError);
    EXPECT_THROW(Node().SetText("x"), XmlError);
}

TEST(XmlDocument, RefusesMalformedTextAndOutsideDocumentTypes) {
    EXPECT_THROW(Document::Parse("<a><b></a>"), XmlError);
    EXPECT_THROW(Document::Parse(""), XmlError);

    auto secret = std::filesystem::temp_directory_path() / "morvant-xml-secret.txt";
    std::ofstream(secret) << "SECRET";
    const std::string withEntity =
        "<!DOCTYPE a [<!ENTITY e SYSTEM \"file://" + secret.string() + "\">]><a>&e;</a>";
    EXPECT_THROW(Document::Parse(withEntity, ParseMode::Outside), XmlError);
    // Even trusted text never gets an external entity's content.
    try {
        Document doc = Document::Parse(withEntity, ParseMode::Trusted);
        EXPECT_EQ(doc.Xml().find("SECRET"), std::string::npos);
    } catch (const XmlError&) {
    }
    std::filesystem::remove(secret);
}

// A document nested deeper than the parser follows is refused in our words, not with libxml2's advice to lift
// the limit, whether it comes as bytes or as a received file.
TEST(XmlDocument, RefusesTooDeepNestingInOurWords) {
    std::string deep;
    for (int i = 0; i < 50000; ++i) {
        deep += "<a>";
    }
    for (int i = 0; i < 50000; ++i) {
        deep += "</a>";
    }
    const auto file = std::filesystem::temp_directory_path() / ("morvant-deep-" + std::to_string(getpid()));
    std::ofstream(file, std::ios::binary) << deep;
    for (const bool fromFile : {false, true}) {
        try {
            if (fromFile) {
                Document::ParseFile(file.string(), ParseMode::Outside);
            } else {
                Document::ParseBytes(deep, ParseMode::Outside, {});
            }
            ADD_FAILURE() << "no error";
        } catch (const XmlError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "XML çok derin iç içe geçmiş: en çok 256 düzey iç içe öğe okunur.");
        }
    }
    std::filesystem::remove(file);
}

// Documents of every legitimate shape, as bytes and as a received file: read whole, in the encoding their
// declaration names, whatever the size of one text.
class LegitimateDocument : public ::testing::TestWithParam<tests::LegitimateXml> {};

TEST_P(LegitimateDocument, IsReadAsBytesAndAsAFile) {
    const tests::LegitimateXml& shape = GetParam();
    const std::string text = tests::LegitimateDeclaration(shape) + "<a>" + shape.Before + "<f>" +
                             shape.Filler + "</f>" + "<v" + shape.Attributes + ">" +
                             std::string(tests::kLegitimateValue) + "</v></a>";
    const std::string bytes = tests::LegitimateBytes(shape, text);
    const auto file =
        std::filesystem::temp_directory_path() / ("morvant-legitimate-" + std::to_string(getpid()) + ".xml");
    std::ofstream(file, std::ios::binary) << bytes;
    for (const bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile ? "file" : "bytes");
        const Document doc = fromFile ? Document::ParseFile(file.string(), ParseMode::Outside)
                                      : Document::ParseBytes(bytes, ParseMode::Outside, {});
        EXPECT_EQ(doc.Root().FindChild("v").Text(), tests::kLegitimateValue);
        EXPECT_EQ(doc.Root().FindChild("f").Text().size(), shape.Filler.size());
    }
    std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LegitimateDocument, ::testing::ValuesIn(tests::LegitimateXmlShapes()),
                         [](const auto& shapeInfo) { return shapeInfo.param.Name; });

// A refusal names what is wrong where the parser stopped, not what the stop left undone after it.
TEST(XmlDocument, ARefusalNamesItsCause) {
    struct Case {
        const char* Text;
        const char* Cause;
    };
    const Case cases[] = {
        {"<a><!-- bir -- iki --></a>", "Double hyphen within comment"},
        {"<a>\n<!-- gizli -- parola -->\n<b/></a>", "Double hyphen within comment"},
        {"<a><b></a>", "Opening and ending tag mismatch"},
        {"<a x=\"1\" x=\"2\"/>", "Attribute x redefined"},
    };
    for (const Case& c : cases) {
        for (const bool check : {false, true}) {
            try {
                if (check) {
                    Document::CheckWellFormed(c.Text);
                } else {
                    Document::ParseBytes(c.Text, ParseMode::Outside, {});
                }
                ADD_FAILURE() << c.Text << " was read";
            } catch (const XmlError& e) {
                const std::string what = e.what();
                EXPECT_NE(what.find(c.Cause), std::string::npos) << what;
                EXPECT_EQ(what.find("Premature end"), std::string::npos) << what;
                // The comment's words are no part of the refusal: they may be a secret.
                EXPECT_EQ(what.find("parola"), std::string::npos) << what;
            }
        }
    }
}

// The check without a tree refuses exactly what parsing refuses, and names the line as parsing does.
struct WellFormedCase {
    const char* Name;
    std::string Text;
    bool WellFormed;
};

void PrintTo(const WellFormedCase& c, std::ostream* os) {
    *os << c.Name;
}

class CheckWellFormed : public ::testing::TestWithParam<WellFormedCase> {};

const std::string kOwnDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

TEST_P(CheckWellFormed, AgreesWithParsing) {
    const WellFormedCase& c = GetParam();
    std::string parseError;
    try {
        Document::Parse(c.Text);
    } catch (const XmlError& e) {
        parseError = e.what();
    }
    std::string checkError;
    try {
        Document::CheckWellFormed(c.Text);
    } catch (const XmlError& e) {
        checkError = e.what();
    }
    EXPECT_EQ(parseError.empty(), c.WellFormed) << parseError;
    EXPECT_EQ(checkError.empty(), c.WellFormed) << checkError;
    EXPECT_EQ(checkError.substr(0, checkError.find(')') + 1), parseError.substr(0, parseError.find(')') + 1));
}

INSTANTIATE_TEST_SUITE_P(
    XmlDocument, CheckWellFormed,
    ::testing::Values(
        WellFormedCase{
            "Escaped",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a x=\"&quot;'\">&amp;&lt;&gt; Şişe ığ</a>\n", true},
        WellFormedCase{"Namespaced", "<p:a xmlns:p=\"urn:x\"><p:b/><c xmlns=\"urn:y\"/></p:a>", true},
        WellFormedCase{"Unclosed", "<a>\n<b></a>", false}, WellFormedCase{"Empty", "", false},
        WellFormedCase{"OnlyDeclaration", "<?xml version=\"1.0\"?>", false},
        WellFormedCase{"ControlCharacter", std::string("<a>x\x01y</a>"), false},
        WellFormedCase{"BrokenUtf8", std::string("<a>\xC4</a>"), false},
        WellFormedCase{"BareAmpersand", "<a>A & B</a>", false},
        WellFormedCase{"UndeclaredEntity", "<a>&nbsp;</a>", false},
        WellFormedCase{"TwoRoots", "<a/><b/>", false},
        WellFormedCase{"QuoteInAttribute", "<a x=\"\"\"/>", false},
        WellFormedCase{"HugeText", "<a>" + std::string(1 << 20, 'x') + "</a>", true},
        // The declaration the writer puts on every document, which the check reads natively.
        WellFormedCase{"OwnDeclaration",
                       kOwnDeclaration + "<a x=\"&lt;&amp;&quot;'\">Ğüşİöç ı &gt; &#9;</a>\n", true},
        WellFormedCase{"OwnDeclarationBrokenUtf8",
                       kOwnDeclaration + "<a>ab\xC4"
                                         "cd\xFE</a>\n",
                       false},
        WellFormedCase{"OwnDeclarationCutUtf8AtEnd", kOwnDeclaration + "<a>x</a>\n\xC5", false},
        WellFormedCase{"OwnDeclarationControlCharacter", kOwnDeclaration + std::string("<a>x\x1Fy</a>"),
                       false},
        WellFormedCase{"OwnDeclarationUnclosed",
                       kOwnDeclaration + "<a><b>" + std::string(100000, 'x') + "</a>", false},
        WellFormedCase{"OwnDeclarationHugeText",
                       kOwnDeclaration + "<a>" + std::string(1 << 20, 'x') + "Ş</a>", true}),
    [](const auto& c) { return std::string(c.param.Name); });

// The document's text is written without libxml2's serializer; it must be the text libxml2 writes.
struct OutputCase {
    const char* Name;
    std::string Text;
};

void PrintTo(const OutputCase& c, std::ostream* os) {
    *os << c.Name;
}

std::string LibxmlText(const Document& doc, bool indent) {
    std::string text;
    auto write = [](void* context, const char* buffer, int len) {
        static_cast<std::string*>(context)->append(buffer, static_cast<std::size_t>(len));
        return len;
    };
    xmlSaveCtxt* save =
        xmlSaveToIO(write, nullptr, &text, "UTF-8", XML_SAVE_NO_DECL | (indent ? XML_SAVE_FORMAT : 0));
    xmlSaveDoc(save, doc.Raw());
    xmlSaveClose(save);
    return text;
}

class XmlOutput : public ::testing::TestWithParam<OutputCase> {};

TEST_P(XmlOutput, IsLibxmlsText) {
    Document doc = Document::Parse(GetParam().Text);
    // Values set through the DOM as well as parsed ones.
    Node extra = doc.Root().Append(doc.CreateElement("Extra"));
    extra.SetText("1 < 2 & 3 > 2\r\n\"q\" 'a' Çığ");
    extra.SetAttribute("v", "\t\"<&>\r\n' Ğ");
    for (bool indent : {true, false}) {
        EXPECT_EQ(doc.Xml(XmlDeclaration::None, indent), LibxmlText(doc, indent)) << "indent " << indent;
    }
}

std::string Nested(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "<e" + std::to_string(i) + ">";
        close = "</e" + std::to_string(i) + ">" + close;
    }
    return "<r>" + open + "x" + close + open + close + "</r>";
}

// Characters that need an entity after runs of every length around eight bytes, and a long Base64 text of
// lines ended by CR LF.
std::string EntitiesAtEveryOffset() {
    static const char* const entities[] = {"&lt;", "&gt;", "&amp;", "&#13;"};
    std::string text = "<a><b>";
    for (int run = 0; run < 20; ++run) {
        text += std::string(static_cast<std::size_t>(run), run % 3 == 0 ? 'x' : 'y') + entities[run % 4];
        text += run % 5 == 0 ? "ş" : "";
    }
    text += "</b><c>";
    for (int line = 0; line < 30; ++line) {
        text += std::string(76, static_cast<char>('A' + line % 26)) + "&#13;\n";
    }
    return text + "</c></a>";
}

INSTANTIATE_TEST_SUITE_P(
    XmlDocument, XmlOutput,
    ::testing::Values(
        OutputCase{"Template", kTemplate},
        OutputCase{"CommentsAroundRoot", "<!-- before --><a><!--in--><b/><!-- x --></a><!--after-->"},
        OutputCase{"MixedContent", "<a>t<b>u<c/></b>v<d><e/></d></a>"},
        OutputCase{"CData", "<a><b><![CDATA[x]]]]><![CDATA[>y <&>]]></b><c><![CDATA[]]></c></a>"},
        OutputCase{"Attributes",
                   "<a xmlns=\"urn:d\" xmlns:p=\"urn:p\" p:x=\"&#9;&#10;&#13;&quot;&lt;&amp;&gt;'\" y='\"'>"
                   "<p:b p:z=\"Şişe\"/></a>"},
        OutputCase{"EscapedText", "<a>&#13;&lt;&amp;&gt;\"' &#x1F600; İı</a>"},
        OutputCase{"EntitiesAtEveryOffset", EntitiesAtEveryOffset()}, OutputCase{"Deep", Nested(40)},
        OutputCase{"XmlPrefix", "<a xml:lang=\"tr\" xmlns:xml=\"http://www.w3.org/XML/1998/namespace\"/>"},
        OutputCase{"ProcessingInstruction", "<?pi data?><a><?x y?></a>"},
        OutputCase{"QuoteInNamespace", "<a xmlns:q='urn:\"q\"'/>"}),
    [](const auto& c) { return std::string(c.param.Name); });

TEST(XmlDocument, WritesANewDocumentAsLibxmlDoes) {
    // No encoding of its own, which libxml2 looks at for the characters of attribute values.
    Document doc;
    doc.SetRoot(doc.CreateElement("a"));
    doc.Root().SetAttribute("v", "Ğü");
    doc.Root().Append(doc.CreateElement("b")).SetText("Ğü");
    EXPECT_EQ(doc.Xml(XmlDeclaration::None), LibxmlText(doc, true));
}

TEST(SchemaValidator, ReportsSchemaErrorsWithLines) {
    auto xsd = std::filesystem::temp_directory_path() / "morvant-xml-test.xsd";
    std::ofstream(xsd) << R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="a"><xs:complexType><xs:sequence>
    <xs:element name="b" type="xs:int"/>
  </xs:sequence></xs:complexType></xs:element>
</xs:schema>)";
    SchemaValidator validator(xsd.string());
    EXPECT_TRUE(validator.Validate("<a><b>1</b></a>").empty());
    auto errors = validator.Validate("<a>\n<b>x</b></a>");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("line 2"), std::string::npos);
    std::filesystem::remove(xsd);
    EXPECT_THROW(SchemaValidator("/nonexistent/schema.xsd"), XmlError);
}

// A byte order mark before the declaration is no content, whichever way the encoding is decided; the text
// reaches the parser in pieces, after its encoding was set.
TEST(XmlDocumentMark, AByteOrderMarkIsSkippedWithOrWithoutACharset) {
    std::string body = "<a>";
    for (int i = 0; i < 5000; ++i) {
        body +=
            "<b>\xC5\x9F"
            "eker</b>";
    }
    body += "</a>";
    const std::string text = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>" + body;
    for (const char* charset : {"", "UTF-8", "utf-8"}) {
        SCOPED_TRACE(charset);
        const Document doc = Document::ParseBytes(text, ParseMode::Outside, charset);
        EXPECT_EQ(doc.Root().LocalName(), "a");
        EXPECT_EQ(doc.Root().FirstChild().Text(),
                  "\xC5\x9F"
                  "eker");
    }
    EXPECT_EQ(Document::Parse(text, ParseMode::Outside).Root().LocalName(), "a");
}

}  // namespace
}  // namespace morvant::platform::xml
