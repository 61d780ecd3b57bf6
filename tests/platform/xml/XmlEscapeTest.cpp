/*
 * Tests EscapeText by round-tripping it through the parser. Each parameterized case is escaped
 * with control characters dropped and compared with its expected escaping. The result is then put,
 * unchanged, into element content and into a single-quoted and a double-quoted attribute of a
 * parsed Document, and all three must read back as the expected text. A separate test checks that
 * the one-argument call keeps control characters while still escaping markup.
 */
#include "platform/xml/XmlEscape.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/xml/XmlDocument.h"

namespace morvant::platform::xml {
namespace {

struct EscapeCase {
    const char* name;
    std::string text;
    std::string escaped;  // with control characters dropped
    std::string parsed;   // what a parser reads back from an element and a single-quoted attribute
};

// gtest prints a failing parameter with this; only the name is printed, so the 100000-character
// text and raw control bytes never reach the output.
void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.name;
}

class XmlEscape : public ::testing::TestWithParam<EscapeCase> {};

// The escaped text goes into hand-written XML; a parser must read back exactly the text (less the controls).
TEST_P(XmlEscape, ReadsBackAsTheText) {
    const EscapeCase& c = GetParam();
    const std::string escaped = EscapeText(c.text, ControlCharacters::Drop);
    EXPECT_EQ(escaped, c.escaped);
    // Both quote styles are used, so an unescaped ' or " would end one of the attributes early and
    // the parse or comparison would fail.
    const Document doc = Document::Parse("<r a='" + escaped + "' b=\"" + escaped + "\">" + escaped + "</r>");
    EXPECT_EQ(doc.Root().Text(), c.parsed);
    EXPECT_EQ(doc.Root().Attribute("a"), c.parsed);
    EXPECT_EQ(doc.Root().Attribute("b"), c.parsed);
}

// The last argument names each instance after its case, so case names must be unique and valid in
// a test name.
INSTANTIATE_TEST_SUITE_P(
    Texts, XmlEscape,
    ::testing::Values(EscapeCase{"Markup", "a&b <c> \"d\" 'e' \\",
                                 "a&amp;b &lt;c&gt; &quot;d&quot; &apos;e&apos; \\", "a&b <c> \"d\" 'e' \\"},
                      EscapeCase{"EntityIsEscapedAgain", "&lt;", "&amp;lt;", "&lt;"},
                      EscapeCase{"TurkishLetters", "İıŞşĞğÇçÖöÜü", "İıŞşĞğÇçÖöÜü", "İıŞşĞğÇçÖöÜü"},
                      EscapeCase{"Controls",
                                 std::string("a\0b\x01\x1f\x7f"
                                             "c",
                                             7),
                                 "ab\x7f"
                                 "c",
                                 "ab\x7f"
                                 "c"},
                      EscapeCase{"Huge", std::string(100000, '<'),
                                 [] {
                                     // Each of the 100000 '<' becomes the four characters "&lt;",
                                     // giving 400000 characters.
                                     std::string out;
                                     for (int i = 0; i < 100000; ++i)
                                         out += "&lt;";
                                     return out;
                                 }(),
                                 std::string(100000, '<')}),
    [](const ::testing::TestParamInfo<EscapeCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(XmlEscape, KeepsControlsWhenAsked) {
    // The explicit length 2 keeps the \x01 byte; it survives as is while '<' is still escaped.
    EXPECT_EQ(EscapeText(std::string("\x01<", 2)), "\x01&lt;");
}

}  // namespace
}  // namespace morvant::platform::xml
