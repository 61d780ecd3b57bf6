/*
 * Tests the TextUtils helpers: padding, quoting, command-line switch lookup, line splitting and CR
 * LF joining, XML escaping, trimming and character counting. Widths and lengths count characters
 * rather than UTF-8 bytes. CrLfLines is checked against SetStringsText as its reference, both
 * whole and through its callback form, over unusual line ends and texts longer than 64 kB.
 * FindParam reads its switches from a ScopedEnvironment that is restored at the end of its block.
 */
#include "foundation/TextUtils.h"

#include <gtest/gtest.h>

#include "platform/host/Environment.h"

namespace morvant::foundation {
namespace {

TEST(TextUtils, PadStr) {
    struct Case {
        const char* S;
        char Ch;
        int Width;
        bool PadRight;
        bool Truncate;
        const char* Expected;
    };
    // With Truncate, a longer text is cut to Width from its start whichever side pads ("ABCDE"
    // becomes "ABC"). Without it, the text is kept whole.
    const Case cases[] = {
        {"7", '0', 3, false, true, "007"},        {"7", ' ', 6, false, true, "     7"},
        {"AB", '-', 4, true, true, "AB--"},       {"ABCD", '0', 3, false, true, "ABC"},
        {"ABCDE", '0', 3, false, true, "ABC"},    {"ABCDE", '0', 3, true, true, "ABC"},
        {"ABCDE", '0', 3, false, false, "ABCDE"}, {"", 'x', 0, false, true, ""},
        {"ŞÇ", '0', 4, false, true, "00ŞÇ"},  // width counts characters, not bytes
        {"ŞÇĞ", '0', 2, false, true, "ŞÇ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.S);
        EXPECT_EQ(PadStr(c.S, c.Ch, c.Width, c.PadRight, c.Truncate), c.Expected);
    }
    // A negative count gives an empty string.
    EXPECT_EQ(RepeatChar('*', -1), "");
}

TEST(TextUtils, QuotedTextDoublesQuotes) {
    EXPECT_EQ(QuotedText("O'Neil"), "'O''Neil'");
    EXPECT_EQ(QuotedText(""), "''");
    // Only the quotes are doubled; the rest of the text stays as it is inside the outer quotes.
    EXPECT_EQ(QuotedText("x'; DROP TABLE ACT; --"), "'x''; DROP TABLE ACT; --'");
}

TEST(TextUtils, FindParamIgnoresCaseAndTakesTheFirstMatch) {
    {
        const platform::host::ScopedEnvironment switches([](platform::host::Environment& e) {
            e.CommandLineParams = {"-FC", "/NOSENDING", "/NOSEND"};
        });
        // The result counts positions from 1, and matching ignores case: "-fc" gives 1, and
        // "/nosend" gives 2 because "/NOSENDING" already matches before the exact "/NOSEND".
        EXPECT_EQ(FindParam("/nosend"), 2);
        EXPECT_EQ(FindParam("-fc"), 1);
        EXPECT_EQ(FindParam("/logef"), -1);
        EXPECT_EQ(FindParam(""), -1);
    }
    // Outside the block the scoped switches are gone, so the same lookup gives -1.
    EXPECT_EQ(FindParam("/nosend"), -1);
}

TEST(TextUtils, SetStringsText) {
    std::vector<std::string> lines;
    // CR LF and LF both end a line, and a final line end leaves an empty last line. Each call
    // replaces the vector's earlier contents.
    SetStringsText("a\r\nb\nc\r\n", lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", ""}));
    SetStringsText("a\r\nb", lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b"}));
    SetStringsText("x", lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"x"}));
}

// The saved form of a text: SetStringsText's lines, each ended by CR LF, whatever the text's own line ends.
TEST(TextUtils, CrLfLinesAreTheLinesOfSetStringsText) {
    // Covers lone CR, LF CR, an embedded NUL byte and texts over 64 kB, which make the callback
    // form deliver several pieces.
    const std::vector<std::string> texts = {"",
                                            "x",
                                            "\r",
                                            "\n",
                                            "\r\n",
                                            "\n\r",
                                            "\r\r\n",
                                            "a\r\nb\nc\r\n",
                                            "a\rb\r",
                                            "a\n\n",
                                            "<a>\n  <b>Şişe &amp; ığ</b>\n</a>\n",
                                            "a\r\n\r\n",
                                            std::string("a\0b\n", 4),
                                            std::string(70000, 'x') + "\r\n" + std::string(3, '\n'),
                                            std::string(40000, 'y') + std::string(30000, '\r') + "z",
                                            [] {
                                                std::string lines;
                                                for (int i = 0; i < 20000; ++i) {
                                                    lines += "  <cbc:Satır>" + std::to_string(i) +
                                                             "</cbc:Satır>" + (i % 3 == 0 ? "\r\n" : "\n");
                                                }
                                                return lines;
                                            }()};
    for (const std::string& text : texts) {
        std::vector<std::string> lines;
        SetStringsText(text, lines);
        std::string expected;
        // The expected text ends each of SetStringsText's lines with CR LF, so the two functions
        // must agree line for line.
        for (const std::string& line : lines) {
            expected += line + "\r\n";
        }
        EXPECT_EQ(CrLfLines(text), expected) << "text of " << text.size() << " bytes: " << text.substr(0, 40);
        // In pieces, each of at most 64 kB, together the same.
        std::string joined;
        // Each piece must be non-empty and at most 64 × 1024 = 65536 bytes, so the 70000-byte text
        // arrives in at least two pieces.
        CrLfLines(text, [&joined](std::string_view piece) {
            EXPECT_TRUE(!piece.empty() && piece.size() <= 64 * 1024);
            joined += piece;
        });
        EXPECT_EQ(joined, expected) << "in pieces, text of " << text.size() << " bytes";
    }
}

TEST(TextUtils, SmallHelpers) {
    EXPECT_EQ(EscapeXmlText("a&b <c> \"d\" 'e' \\"), "a&amp;b &lt;c&gt; &quot;d&quot; &apos;e&apos; \\");
    // An existing entity is escaped again: "&lt;" becomes "&amp;lt;".
    EXPECT_EQ(EscapeXmlText("&lt;"), "&amp;lt;");
    EXPECT_EQ(TrimStr(" \t\r\n Şişli \n"), "Şişli");
    // Control characters count as blanks, so text made only of them trims to nothing.
    EXPECT_EQ(TrimStr("\x01\x02"), "");
    // "Aş€" is 1 + 2 + 3 = 6 bytes but 3 characters. In the next line the four-byte emoji counts
    // as two, giving 3.
    EXPECT_EQ(StringLength("Aş€"), 3);
    EXPECT_EQ(StringLength("a\U0001F600"), 3);
}

}  // namespace
}  // namespace morvant::foundation
