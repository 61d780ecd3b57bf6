/*
 * Checks three pieces of the reading of outside XML. RefuseCostlyShape refuses a tag with too many
 * attributes, too many namespace declarations in scope at once, and any document type declaration,
 * and the XmlError it throws names the reason. The same check and Document::ParseBytes agree on
 * the nesting limit given by XmlTooDeepError::MaxDepth. DetectEncoding picks an encoding name,
 * code unit width and byte-order-mark length from the bytes and an optional header charset, and
 * Utf8Input turns wide input into UTF-8.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/xml/XmlDecoding.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlEncoding.h"
#include "platform/xml/XmlShape.h"

namespace morvant::platform::xml {
namespace {

// Builds an unterminated start tag for the caller to close with "/>" or ">". For example, Tag("m",
// 2, "a") gives <m a0="u" a1="u". With the prefix "xmlns:p" the attributes are namespace
// declarations. `from` starts the numbering later, so a nested tag declares new prefixes rather
// than repeating the outer ones.
std::string Tag(const std::string& name, std::size_t attributes, const std::string& prefix,
                std::size_t from = 0) {
    std::string tag = "<" + name;
    for (std::size_t i = 0; i < attributes; ++i) {
        tag += " " + prefix + std::to_string(from + i) + "=\"u\"";
    }
    return tag;
}

// The limits hold for what a tag or a scope has at once: as many as allowed read, one more refused; siblings
// do not add up, and neither do quotes or comments that look like markup.
TEST(XmlShape, LimitsCountWhatATagAndItsScopeHold) {
    // The limit is taken from the code under test, so these cases follow it if it changes.
    const std::size_t most = MaxAttributesPerTag;
    struct Case {
        const char* Name;
        std::string Text;
        const char* Refusal;  // empty: read
    };
    // The nested case has 257 declarations in scope at once although neither tag exceeds 200. The
    // sibling and closed-scope cases total 400 but never hold more than 200 at once.
    const Case cases[] = {
        {"attributes at the limit", Tag("m", most, "a") + "/>", ""},
        {"one attribute more", Tag("m", most + 1, "a") + "/>", "attributes in one tag is refused"},
        {"declarations at the limit", Tag("m", most, "xmlns:p") + "/>", ""},
        {"declarations nested past the limit",
         Tag("m", 200, "xmlns:p") + ">" + Tag("e", 57, "xmlns:p", 200) + "/></m>",
         "namespace declarations in scope is refused"},
        {"sibling declarations",
         "<m>" + Tag("e", 200, "xmlns:p") + "/>" + Tag("e", 200, "xmlns:p") + "/></m>", ""},
        {"closed scopes", "<m>" + Tag("e", 200, "xmlns:p") + "></e>" + Tag("e", 200, "xmlns:p") + "></e></m>",
         ""},
        {"markup in values and comments",
         "<m a=\"<b c='1' d='2'\"><!--" + Tag("x", most + 1, "a") + "--><![CDATA[" + Tag("y", most + 1, "a") +
             "]]></m>",
         ""},
        {"document type", "<!DOCTYPE m [<!ELEMENT m ANY>]><m/>", "document type declaration is refused"},
    };
    // A case with an empty Refusal must not throw. Any other case must throw an XmlError whose
    // message contains its Refusal. A missed or unexpected refusal fails at one of the two checks
    // below.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            RefuseCostlyShape(c.Text);
            EXPECT_EQ(std::string(c.Refusal), "");
        } catch (const XmlError& e) {
            EXPECT_NE(std::string(c.Refusal), "");
            EXPECT_NE(std::string(e.what()).find(c.Refusal), std::string::npos) << e.what();
        }
    }
}

// Elements nested as deep as the parser follows (one level past its limit) are read; one level more is
// refused in our words by the shape check, which agrees with the parser on where the limit lies.
TEST(XmlShape, DepthAsTheParserCountsIt) {
    // The parser reads depth + 1 levels, and only depth + 2 is too deep. Both checks must throw
    // the same XmlTooDeepError type there.
    const unsigned depth = XmlTooDeepError::MaxDepth();
    // Builds levels nested <a> elements: all the opening tags, then all the closing tags.
    const auto nested = [](unsigned levels) {
        std::string text;
        for (unsigned i = 0; i < levels; ++i) {
            text += "<a>";
        }
        for (unsigned i = 0; i < levels; ++i) {
            text += "</a>";
        }
        return text;
    };
    EXPECT_NO_THROW(Document::ParseBytes(nested(depth + 1), ParseMode::Outside, {}));
    EXPECT_NO_THROW(RefuseCostlyShape(nested(depth + 1)));
    EXPECT_THROW(RefuseCostlyShape(nested(depth + 2)), XmlTooDeepError);
    EXPECT_THROW(Document::ParseBytes(nested(depth + 2), ParseMode::Outside, {}), XmlTooDeepError);
}

// The encoding as every reader of outside bytes decides it.
TEST(XmlEncoding, MarkThenHeaderThenZerosThenDeclaration) {
    using namespace std::string_literals;
    // Unit is bytes per code unit and Mark is the length of the byte-order mark. An empty Encoding
    // means nothing decided it.
    struct Case {
        const char* Name;
        std::string Bytes;
        std::string Charset;
        std::string Encoding;
        std::size_t Unit;
        std::size_t Mark;
    };
    // Order of evidence: a mark beats the header ("mark before header" gives UTF-16LE despite
    // utf-8). A header's width is refined by the zeros' order, so "utf-16" over "<\0a\0" gives
    // UTF-16LE. A declaration counts only if it is the document's own and its bytes are narrow, so
    // encoding='UTF-16' in one-byte text gives UTF-8.
    const Case cases[] = {
        {"UTF-8 mark", "\xEF\xBB\xBF<a/>", "", "UTF-8", 1, 3},
        {"UTF-16LE mark", "\xFF\xFE<\0a\0"s, "", "UTF-16LE", 2, 2},
        {"UTF-16BE mark", "\xFE\xFF\0<\0a"s, "", "UTF-16BE", 2, 2},
        {"UTF-32LE mark", "\xFF\xFE\0\0<\0\0\0a\0\0\0"s, "", "UTF-32LE", 4, 4},
        {"UTF-32BE mark", "\0\0\xFE\xFF\0\0\0<\0\0\0a"s, "", "UTF-32BE", 4, 4},
        {"mark before header", "\xFF\xFE<\0a\0"s, "utf-8", "UTF-16LE", 2, 2},
        {"header", "<a/>", "windows-1254", "windows-1254", 1, 0},
        {"header's width, zeros' order", "<\0a\0"s, "utf-16", "UTF-16LE", 2, 0},
        {"UTF-32LE zeros", "<\0\0\0a\0\0\0"s, "", "UTF-32LE", 4, 0},
        {"UTF-32BE zeros", "\0\0\0<\0\0\0a"s, "", "UTF-32BE", 4, 0},
        {"UTF-16LE zeros", "<\0a\0"s, "", "UTF-16LE", 2, 0},
        {"UTF-16BE zeros", "\0<\0a"s, "", "UTF-16BE", 2, 0},
        {"declaration", "<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?><a/>", "", "ISO-8859-9", 1, 0},
        {"declaration after a UTF-8 mark", "\xEF\xBB\xBF<?xml version='1.0' encoding='x'?><a/>", "", "UTF-8",
         1, 3},
        {"declaration past 512 bytes",
         "<?xml version=\"1.0\"" + std::string(600, ' ') + "encoding='latin5'?>", "", "latin5", 1, 0},
        // A word in the document is no declaration, however far its first "?>" stands.
        {"encoding in the text",
         "<?xml-stylesheet href='" + std::string(600, 'a') + "'?><a>encoding=\"IBM037\"</a>", "", "", 1, 0},
        {"encoding after a declaration without one",
         "<?xml version=\"1.0\"" + std::string(600, ' ') + "?><a>encoding=\"IBM037\"</a>", "", "", 1, 0},
        {"encoding of another instruction", "<?xml version='1.0'?><?x encoding='IBM037'?><a/>", "", "", 1, 0},
        {"UCS-4BE header", "\0\0\0<\0\0\0a"s, "UCS-4BE", "UTF-32BE", 4, 0},
        {"UCS-4LE header", "<\0\0\0a\0\0\0"s, "ucs-4le", "UTF-32LE", 4, 0},
        {"UCS-4 header, zeros' order", "<\0\0\0a\0\0\0"s, "UCS-4", "UTF-32LE", 4, 0},
        // UTF-32 whose first character is no ASCII one, under a header of a one- or two-byte encoding or
        // none.
        {"UTF-32LE zeros after a Turkish letter", "\x5E\x01\0\0<\0\0\0a\0\0\0"s, "", "UTF-32LE", 4, 0},
        {"UTF-32BE zeros after a Turkish letter", "\0\0\x01\x5E\0\0\0<\0\0\0a"s, "utf-8", "UTF-32BE", 4, 0},
        {"UTF-32LE zeros under windows-1254", "\x1F\x01\0\0<\0\0\0a\0\0\0"s, "windows-1254", "UTF-32LE", 4,
         0},
        {"UTF-32 zeros under a UTF-16 header", "<\0\0\0a\0\0\0"s, "utf-16", "UTF-32LE", 4, 0},
        {"UTF-32 after a UTF-16 mark", "\xFF\xFE<\0\0\0a\0\0\0"s, "", "UTF-32LE", 4, 2},
        {"UTF-16LE line feed first", "\n\0<\0a\0"s, "", "UTF-16LE", 2, 0},
        {"wide declaration in narrow bytes", "<?xml version='1.0' encoding='UTF-16'?><a/>", "", "UTF-8", 1,
         0},
        {"nothing said", "<a/>", "", "", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TextEncoding encoding = DetectEncoding(c.Bytes, c.Charset);
        EXPECT_EQ(encoding.Name, c.Encoding);
        EXPECT_EQ(encoding.UnitBytes, c.Unit);
        EXPECT_EQ(encoding.MarkBytes, c.Mark);
        // None of these cases may be read as EBCDIC, not even those that mention IBM037 outside a
        // real declaration.
        EXPECT_FALSE(encoding.Ebcdic);
        // Every wide case's text ends in the characters "<a", so the converted UTF-8 must end in
        // "<a" once any mark or leading character is handled.
        if (c.Unit > 1) {
            EXPECT_TRUE(Utf8Input(c.Bytes, c.Charset).Text().ends_with("<a"));
        }
    }
}

}  // namespace
}  // namespace morvant::platform::xml
