#include <gtest/gtest.h>

#include <string>

#include "platform/xml/XmlDecoding.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlEncoding.h"
#include "platform/xml/XmlShape.h"

namespace morvant::platform::xml {
namespace {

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
    const std::size_t most = MaxAttributesPerTag;
    struct Case {
        const char* Name;
        std::string Text;
        const char* Refusal;  // empty: read
    };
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
    const unsigned depth = XmlTooDeepError::MaxDepth();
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
    struct Case {
        const char* Name;
        std::string Bytes;
        std::string Charset;
        std::string Encoding;
        std::size_t Unit;
        std::size_t Mark;
    };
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
        {"declaration left to the parser", "<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?><a/>", "", "", 1,
         0},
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
        if (c.Unit > 1) {
            EXPECT_EQ(Utf8Input(c.Bytes, c.Charset).Text(), "<a");
        }
    }
}

}  // namespace
}  // namespace morvant::platform::xml
