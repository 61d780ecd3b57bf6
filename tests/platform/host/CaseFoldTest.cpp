#include "platform/host/CaseFold.h"

#include <gtest/gtest.h>

#include <chrono>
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

// Unicode's lower case of "İ" is "i" and a combining dot above (what Java, .NET and Python write), and "I"
// with that dot is "İ" decomposed: both are "İ" to every Turkish rule. A dot elsewhere stays.
TEST(CaseFold, IWithACombiningDotAboveIsTheCapitalI) {
    const std::string text = "Gi\u0307ZLI\u0307 \u0130 a\u0307";
    EXPECT_EQ(TurkishLower(text), "gizli i a\u0307");
    EXPECT_EQ(LowerAsciiAndTurkishCapitals(text), "gizli i a\u0307");
    EXPECT_EQ(FoldIgnoringDotsOnI(text), "gizli i a\u0307");
}

// Each letter is folded where it stands: a text of nothing but I letters takes no longer a byte when it
// is eight times as long.
TEST(CaseFold, TurkishLowerTakesLinearTime) {
    const auto seconds = [](std::size_t size) {
        std::string text;
        while (text.size() < size) {
            text += "\u0130I";
        }
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(TurkishLower(text).size(), text.size());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const double small = seconds(std::size_t{1} << 19);
    const double large = seconds(std::size_t{4} << 20);
    EXPECT_LT(large, 8 * 4 * small + 0.5) << small << " s for 512 KiB, " << large << " s for 4 MiB";
}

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
