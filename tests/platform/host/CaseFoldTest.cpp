#include "platform/host/CaseFold.h"

#include <gtest/gtest.h>

#include <clocale>
#include <ostream>
#include <string>

namespace morvant::platform::host {
namespace {

// "IĞDIR İli ılık ÇÖÜŞ" holds all four I letters; "É" is a capital outside Turkish; the last byte is not
// UTF-8.
const std::string kText = "IĞDIR İli ılık ÇÖÜŞ É\xFF";

struct FoldCase {
    const char* name;
    std::string (*fold)(std::string_view);
    std::string expected;
};

void PrintTo(const FoldCase& c, std::ostream* os) {
    *os << c.name;
}

class CaseFold : public ::testing::TestWithParam<FoldCase> {};

TEST_P(CaseFold, FollowsItsRuleWhateverTheLocale) {
    // A Turkish locale, where one is installed, must not change any result.
    std::setlocale(LC_ALL, "tr_TR.UTF-8");
    EXPECT_EQ(GetParam().fold(kText), GetParam().expected);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(GetParam().fold(kText), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CaseFold,
    ::testing::Values(
        FoldCase{"AsciiUpper", [](std::string_view text) { return AsciiUpper(text); },
                 "IĞDIR İLI ıLıK ÇÖÜŞ É\xFF"},
        FoldCase{"AsciiLower", [](std::string_view text) { return AsciiLower(text); },
                 "iĞdir İli ılık ÇÖÜŞ É\xFF"},
        FoldCase{"TurkishLower", TurkishLower, "ığdır ili ılık çöüş é?"},
        FoldCase{"TurkishCapitals", [](std::string_view text) { return LowerAsciiAndTurkishCapitals(text); },
                 "iğdir ili ılık çöüş É\xFF"},
        FoldCase{"TurkishCapitalsDotlessFolded",
                 [](std::string_view text) { return LowerAsciiAndTurkishCapitals(text, DotlessI::Fold); },
                 "iğdir ili ilik çöüş É\xFF"},
        FoldCase{"IgnoringDotsOnI", FoldIgnoringDotsOnI, "iğdir ili ilik çöüş é?"}),
    [](const ::testing::TestParamInfo<FoldCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(CaseFold, AsciiEqualityLeavesOtherLettersAlone) {
    EXPECT_TRUE(EqualsIgnoringAsciiCase("Content-Type", "content-TYPE"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("İ", "i"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("ab", "abc"));
    EXPECT_TRUE(EqualsIgnoringAsciiCase("", ""));
    EXPECT_EQ(AsciiUpper('i'), 'I');
    EXPECT_EQ(AsciiLower('\xDD'), '\xDD');
}

}  // namespace
}  // namespace morvant::platform::host
