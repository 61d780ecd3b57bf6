#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/xml/XmlDecoding.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlEncoding.h"
#include "tests/support/HostileXml.h"

// Outside text reaches the parser only in the encodings the service decodes itself.
namespace morvant::platform::xml {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

std::string Refusal(std::string_view bytes, std::string_view charset) {
    try {
        Document::ParseBytes(bytes, ParseMode::Outside, charset);
    } catch (const XmlError& e) {
        return e.what();
    }
    return "read";
}

// Nested entities, many attributes and depth in every encoding libxml2 would decode and the look could not
// read: named by a header or by a declaration in ASCII before the encoded rest, each is refused by its name
// at once; with its declaration in its own bytes and no header, it is no text the parser starts to read.
TEST(XmlDecoding, ForeignEncodingsAreRefusedBeforeTheParser) {
    for (const tests::ForeignEncoding& encoding : tests::kForeignEncodings) {
        SCOPED_TRACE(encoding.Name);
        const std::string declaration =
            "<?xml version=\"1.0\" encoding=\"" + std::string(encoding.Name) + "\"?>";
        const std::string body = tests::EncodedText(tests::ForeignPayload(64u << 10), encoding.Bytes);
        const std::string named = "kodlaması okunmuyor: \"" + std::string(encoding.Name) + "\"";
        const auto start = std::chrono::steady_clock::now();
        EXPECT_NE(Refusal(body, encoding.Name).find(named), std::string::npos);
        EXPECT_NE(Refusal(declaration + body, {}).find(named), std::string::npos);
        EXPECT_NE(Refusal(tests::EncodedText(declaration, encoding.Bytes) + body, {}), "read");
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    }
}

// EBCDIC markup, whatever comes before it (white space, a comment), is refused in the code page its header or
// its declaration names, or as EBCDIC where neither names one that reads it: the bytes cannot tell the pages
// apart. Text in an ASCII encoding that starts as EBCDIC markup would is not taken for it.
TEST(XmlDecoding, EbcdicIsRefusedInThePageNamedOrAsEbcdic) {
    struct Case {
        const char* Name;
        std::string Bytes;
        std::string Charset;
        bool Ebcdic;
        std::string Page;  // the encoding the refusal names
    };
    const Case cases[] = {
        {"after a space", tests::EncodedText(" <soap:Envelope/>", "IBM037"), "", true, "EBCDIC"},
        {"after a line feed", tests::EncodedText("\n<a>x</a>", "IBM1026"), "utf-8", true, "EBCDIC"},
        {"after a comment", tests::EncodedText("<!-- c --><a/>", "IBM1026"), "", true, "EBCDIC"},
        {"document type first", tests::EncodedText("\r\n<!DOCTYPE a><a/>", "IBM037"), "", true, "EBCDIC"},
        {"declaration without encoding", tests::EncodedText("<?xml version=\"1.0\"?><a/>", "IBM1026"), "",
         true, "EBCDIC"},
        {"declared page", tests::EncodedText("<?xml version=\"1.0\" encoding=\"IBM1026\"?><a/>", "IBM1026"),
         "windows-1254", true, "IBM1026"},
        {"page of the header", tests::EncodedText(" <a/>", "IBM1026"), "IBM1026", true, "IBM1026"},
        {"declared page that reads no EBCDIC",
         tests::EncodedText("<?xml version='1.0' encoding='windows-1254'?><a/>", "IBM1026"), "", true,
         "EBCDIC"},
        {"ASCII text", "Login failed", "", false, ""},
        {"UTF-8 text", "Lütfen daha sonra deneyin", "", false, ""},
        {"ASCII after white space", " \r\n<a/>", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(DetectEncoding(c.Bytes, c.Charset).Ebcdic, c.Ebcdic);
        const std::string refusal = Refusal(c.Bytes, c.Charset);
        EXPECT_EQ(refusal.starts_with("XML'in kodlaması okunmuyor: \"" + c.Page + "\""), c.Ebcdic) << refusal;
        if (c.Ebcdic) {
            EXPECT_NE(refusal, "read");
        } else {
            EXPECT_EQ(refusal.find("kodlaması"), std::string::npos) << refusal;
        }
    }
}

// The shared hostile shapes, as a received file without a header and as an answer with its header: the
// legitimate ones read, the others refused with the text the client shows, in time.
TEST(XmlDecoding, HostileShapesAreReadOrRefused) {
    for (const tests::HostileXml& shape : tests::HostileXmlShapes()) {
        SCOPED_TRACE(shape.Name);
        const std::string bytes = shape.Make(256u << 10);
        const std::size_t at = shape.ContentType.find("charset=");
        const std::string charset = at == std::string::npos ? "" : shape.ContentType.substr(at + 8);
        for (const std::string& header : {charset, std::string()}) {
            const auto start = std::chrono::steady_clock::now();
            const std::string refusal = Refusal(bytes, header);
            EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
            if (shape.Readable) {
                EXPECT_EQ(refusal, "read") << header;
            } else if (shape.Refusal.starts_with("kodlaması") || shape.Refusal == "not well-formed") {
                // Without its header a shape named only there may be refused for another reason.
                EXPECT_TRUE(header.empty() && charset.size() > 0
                                ? refusal != "read"
                                : refusal.find(shape.Refusal) != std::string::npos)
                    << header << ": " << refusal;
            }
        }
    }
}

// Every encoding read, under the names peers use, gives the same UTF-8 tree; a mark or a header decides
// over the declaration.
TEST(XmlDecoding, ReadEncodingsGiveTheirText) {
    const std::string value = "Ağaç İşleri ıüöç ŞĞÜÖÇ & <>";
    const std::string latin = "Ça va, déjà";
    struct Case {
        const char* Name;   // the declaration's or the header's
        const char* Iconv;  // the bytes'
        bool Header;        // named by the header, else by the declaration
        std::string Text;
    };
    const Case cases[] = {
        {"windows-1254", "CP1254", false, value},   {"CP1254", "CP1254", true, value},
        {"ISO-8859-9", "ISO-8859-9", false, value}, {"latin5", "ISO-8859-9", true, value},
        {"ISO-8859-1", "ISO-8859-1", false, latin}, {"iso8859-1", "ISO-8859-1", true, latin},
        {"US-ASCII", "ASCII", false, "plain"},      {"utf-8", "UTF-8", true, value},
        {"UTF-16", "UTF-16", false, value},  // with its mark
        {"UTF-16BE", "UTF-16BE", true, value},      {"unicode", "UTF-16LE", true, value},
        {"ucs-2", "UTF-16LE", true, value},         {"UTF-32", "UTF-32", false, value + " \xF0\x9F\x98\x80"},
        {"UCS-4BE", "UCS-4BE", true, value},        {"ucs-4le", "UCS-4LE", true, value},
        {"UCS-4", "UCS-4LE", true, value},          {"UTF-16", "UTF-16LE", true, value + " \xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + (c.Header ? " header" : " declaration"));
        std::string escaped;
        for (const char ch : c.Text) {
            escaped += ch == '&' ? "&amp;"s : ch == '<' ? "&lt;"s : ch == '>' ? "&gt;"s : std::string(1, ch);
        }
        // A header's name is the one read: the declaration names one that is not.
        const std::string declared = c.Header ? "IBM037" : c.Name;
        const std::string bytes =
            tests::EncodedText("<?xml version=\"1.0\" encoding=\"" + declared + "\"?>\n<a b=\"" + escaped +
                                   "\">&amp;" + escaped + "</a>",
                               c.Iconv, "UTF-8");
        const Document doc = Document::ParseBytes(bytes, ParseMode::Outside, c.Header ? c.Name : "");
        EXPECT_EQ(doc.Root().Attribute("b"), c.Text);
        EXPECT_EQ(doc.Root().Text(), "&" + c.Text);
    }
}

// A document type declaration is refused before anything of it is expanded, whatever the encoding read.
TEST(XmlDecoding, DocumentTypeIsRefusedInEveryEncodingRead) {
    for (const char* encoding : {"UTF-8", "UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE", "CP1254"}) {
        SCOPED_TRACE(encoding);
        const std::string bytes = tests::EncodedText(tests::ForeignPayload(64u << 10), encoding);
        const auto start = std::chrono::steady_clock::now();
        const std::string charset = encoding == "CP1254"s ? "windows-1254" : "";
        EXPECT_NE(Refusal(bytes, charset).find("document type declaration is refused"), std::string::npos);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    }
}

// Bytes that are no characters of their encoding are refused with its name and the line they are on.
TEST(XmlDecoding, BytesThatAreNoCharactersAreRefused) {
    struct Case {
        const char* Name;
        std::string Bytes;
        std::string Charset;
        std::string Refusal;
    };
    const Case cases[] = {
        {"undefined code", "<a>\n\x81</a>", "windows-1254",
         "(line 2): bytes that are no characters in the encoding windows-1254"},
        {"8 bits in ASCII", "<?xml version='1.0' encoding='US-ASCII'?>\n\n<a>\xC7</a>", "",
         "(line 3): bytes that are no characters in the encoding US-ASCII"},
        {"lone surrogate", "<\0a\0>\0\x00\xD8<\0/\0a\0>\0"s, "UTF-16LE", "in the encoding UTF-16LE"},
        {"odd byte", "\0<\0a\0/\0>\0"s, "", "in the encoding UTF-16BE"},
        {"beyond Unicode", "<\0\0\0a\0\0\0>\0\0\0\0\0\x11\0"s, "utf-32", "in the encoding UTF-32LE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_NE(Refusal(c.Bytes, c.Charset).find(c.Refusal), std::string::npos)
            << Refusal(c.Bytes, c.Charset);
    }
}

// A name from outside is shown as a message shows outside text: its control characters and what is no
// UTF-8 as "?", cut short.
TEST(XmlDecoding, AHostileNameIsShownHarmlessAndShort) {
    const std::string name = "x\x01\r\n<&>\"'\xFF" + std::string(100000, 'A');
    const std::string refusal = Refusal("<a/>", name);
    EXPECT_NE(refusal.find("kodlaması okunmuyor: \"x??"
                           "?<&>\"'?A"),
              std::string::npos)
        << refusal;
    EXPECT_LT(refusal.size(), 400u);
}

}  // namespace
}  // namespace morvant::platform::xml
