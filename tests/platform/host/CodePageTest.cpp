/*
 * Checks conversion between UTF-8 and the ANSI code page: its letters round-trip, a character it
 * lacks becomes '?', and FirstCharacterOutsideAnsi names the first character it cannot carry.
 */
#include "platform/host/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvant::platform::host {
namespace {

TEST(CodePage, TurkishLettersRoundTrip) {
    const std::string utf8 = "Şişli İğdır çöğü ÇÖĞÜ ı €";
    const std::string ansi = Utf8ToAnsi(utf8);
    EXPECT_EQ(ansi, "\xDE\x69\xFE\x6C\x69 \xDD\xF0\x64\xFD\x72 \xE7\xF6\xF0\xFC \xC7\xD6\xD0\xDC \xFD \x80");
    EXPECT_EQ(AnsiToUtf8(ansi), utf8);
}

TEST(CodePage, MissingCharacterBecomesQuestionMark) {
    EXPECT_EQ(Utf8ToAnsi("a\u4E2Db"), "a?b");
}

TEST(CodePage, FirstCharacterOutsideTheCodePageIsNamedByPlace) {
    struct Case {
        std::string Text;
        std::size_t Position;  // 0: every character is carried
        std::string Character;
        int CodePoint;
    };
    // Position counts characters from one, not bytes: in "ab-ß-ñ-日" the last character is the
    // eighth, though two letters before it take two bytes each.
    for (const Case& c : std::vector<Case>{
             {"Şifre-ğüİı€ çöÇÖ", 0, "", 0},
             {"", 0, "", 0},
             {"Пароль日本€", 1, "П", 0x041F},
             {"ΑΒΓδ-ß-ñ", 1, "Α", 0x0391},
             {"ab-ß-ñ-日", 8, "日", 0x65E5},
             {"şifre\xD0", 6, "\xD0", -1},
             {"😀", 1, "😀", 0x1F600},
         }) {
        SCOPED_TRACE(c.Text);
        const auto found = FirstCharacterOutsideAnsi(c.Text);
        if (c.Position == 0) {
            EXPECT_FALSE(found.has_value());
            // Where nothing is reported, the round trip must return the text unchanged.
            EXPECT_EQ(AnsiToUtf8(Utf8ToAnsi(c.Text)), c.Text);
            continue;
        }
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->Position, c.Position);
        EXPECT_EQ(found->Text, c.Character);
        // A byte that is not valid UTF-8 is reported with code point -1.
        EXPECT_EQ(found->CodePoint, c.CodePoint);
    }
}

}  // namespace
}  // namespace morvant::platform::host
