#include "platform/host/Utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace morvant::platform::host {
namespace {

// "Iğdır" has two-byte letters, "€" three bytes and the emoji four bytes (two UTF-16 units).
const std::string kMixed = "Iğdır €\U0001F600x";

TEST(Utf8, CountsAndCutsByCharacter) {
    EXPECT_EQ(Utf8Length(kMixed), 9u);
    EXPECT_EQ(Utf16Length(kMixed), 10u);
    EXPECT_EQ(Utf8Prefix(kMixed, 2), "Iğ");
    EXPECT_EQ(Utf8Prefix(kMixed, 100), kMixed);
    EXPECT_EQ(Utf8Prefix(kMixed, 0), "");
    EXPECT_EQ(Utf8Substring(kMixed, 2, 3), "ğdı");
    EXPECT_EQ(Utf8Substring(kMixed, 7, 1), "€");
    EXPECT_EQ(Utf8Substring(kMixed, 0, 3), "");
    EXPECT_EQ(Utf8Substring(kMixed, 10, 3), "");
    EXPECT_EQ(Utf8Substring(kMixed, 8, 99), "\U0001F600x");
}

TEST(Utf8, CharacterStartNeverSplitsACharacter) {
    // Byte 2 is the middle of "ğ", 9 the middle of "€", 12 inside the emoji.
    EXPECT_EQ(Utf8CharacterStart(kMixed, 2), 1u);
    EXPECT_EQ(Utf8CharacterStart(kMixed, 3), 3u);
    EXPECT_EQ(Utf8CharacterStart(kMixed, 9), 8u);
    EXPECT_EQ(Utf8CharacterStart(kMixed, 12), 11u);
    EXPECT_EQ(Utf8CharacterStart(kMixed, 1000), kMixed.size());
}

struct ValidityCase {
    const char* name;
    std::string bytes;
    bool valid;
    bool wellFormed;  // no overlong form, surrogate or code point beyond U+10FFFF either
};

void PrintTo(const ValidityCase& c, std::ostream* os) {
    *os << c.name;
}

class Utf8Validity : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(Utf8Validity, ByLeadAndContinuationBytes) {
    EXPECT_EQ(IsValidUtf8(GetParam().bytes), GetParam().valid);
    EXPECT_EQ(IsWellFormedUtf8(GetParam().bytes), GetParam().wellFormed);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Validity,
    ::testing::Values(ValidityCase{"Empty", "", true, true}, ValidityCase{"Mixed", kMixed, true, true},
                      ValidityCase{"Windows1254", "\xDE\xFE\xFD", false, false},
                      // "Ã¼" in Windows-1254: the rare pair of letters that is also UTF-8 ("ü").
                      ValidityCase{"Windows1254ThatIsUtf8", "\xC3\xBC", true, true},
                      ValidityCase{"CutAtTheEnd", "a\xC4", false, false},
                      ValidityCase{"CutEmoji", "\xF0\x9F\x98", false, false},
                      ValidityCase{"LoneContinuation", "\x80", false, false},
                      ValidityCase{"Overlong", "\xC0\xAF", true, false},
                      ValidityCase{"Surrogate", "\xED\xA0\x80", true, false},
                      ValidityCase{"BeyondUnicode", "\xF4\x90\x80\x80", true, false},
                      ValidityCase{"NulAndControls", std::string("\0\x01", 2), true, true}),
    [](const ::testing::TestParamInfo<ValidityCase>& testInfo) { return std::string(testInfo.param.name); });

// A value from outside shown in a message: whole characters only, nothing a log line or a status column
// cannot hold, and never longer than asked.
TEST(Utf8, ExcerptShowsAValueSafelyAndBriefly) {
    struct Case {
        std::string text;
        std::size_t chars;
        std::string shown;
    };
    const Case cases[] = {
        {kMixed, 9, kMixed},
        {kMixed, 3, "Iğd…"},
        {"a\r\nb\x01\x7F"
         "c\xC2\x85",
         10, "a??b??c?"},
        {"\xFF\xC3(\xED\xA0\x80\xC0\xAF", 10, "?\?(?????"},
        {std::string(100000, 'x'), 2, "xx…"},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8Excerpt(c.text, c.chars), c.shown) << c.text;
    }
}

TEST(Utf8, EncodesEachLength) {
    EXPECT_EQ(EncodeUtf8(U'A'), "A");
    EXPECT_EQ(EncodeUtf8(U'\u015F'), "ş");
    EXPECT_EQ(EncodeUtf8(U'\u20AC'), "€");
    EXPECT_EQ(EncodeUtf8(U'\U0001F600'), "\U0001F600");
}

}  // namespace
}  // namespace morvant::platform::host
