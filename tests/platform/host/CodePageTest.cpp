#include "platform/host/CodePage.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace morvant::platform::host
