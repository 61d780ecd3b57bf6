/*
 * Checks EncodeBase64 and AppendBase64 against a reference encoder, on one line or in MIME lines
 * of 76 characters joined by CRLF, and DecodeBase64, which returns no value for malformed text.
 * Decoding skips blanks and line breaks but accepts only whole four-character groups with padding
 * at the very end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "platform/host/Base64.h"
#include "tests/support/ReferenceBase64.h"

namespace morvant::platform::host {
namespace {

TEST(Base64, OneLineOrMimeLinesWithoutATrailingBreak) {
    const std::string bytes = std::string("\0\xFF\xDE\r\n<&>", 8) + std::string(200, 'a');
    const std::string plain = EncodeBase64(bytes);
    EXPECT_EQ(plain.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(EncodeBase64(""), "");
    EXPECT_EQ(EncodeBase64("ab"), "YWI=");

    // 57 bytes fill one line of 76 exactly: no break after it, and none after the last line of two.
    const std::string one = EncodeBase64(std::string(57, 'a'), Base64Lines::Mime);
    // 57 bytes are 19 groups of three, and each group becomes four characters: 76.
    EXPECT_EQ(one.size(), 76u);
    EXPECT_EQ(one, EncodeBase64(std::string(57, 'a')));
    const std::string two = EncodeBase64(std::string(114, 'a'), Base64Lines::Mime);
    // 114 bytes make two full lines of 76 and one CRLF between them: 154.
    EXPECT_EQ(two.size(), 154u);
    EXPECT_EQ(two.substr(76, 2), "\r\n");
    EXPECT_NE(two.back(), '\n');

    const std::string lines = EncodeBase64(bytes, Base64Lines::Mime);
    EXPECT_EQ(DecodeBase64(lines), bytes);
    EXPECT_EQ(DecodeBase64(plain), bytes);
}

// Sizes around a group, a line, and the pieces long inputs are encoded in.
TEST(Base64, EncodesAsThePlainWayOnOneLineOrInMimeLines) {
    // A fixed seed makes every run test the same bytes.
    std::mt19937 random(7);
    // (3 << 20) + 1 leaves one byte after whole groups, so the last group needs two pads.
    for (const std::size_t size : {0, 1, 2, 3, 4, 56, 57, 58, 76, 114, 115, 1000, (3 << 20) + 1}) {
        std::string bytes(size, '\0');
        for (char& ch : bytes) {
            ch = static_cast<char>(random());
        }
        const std::string expected = tests::ReferenceBase64(bytes);
        // EXPECT_TRUE prints only the size on failure, not megabytes of text.
        EXPECT_TRUE(EncodeBase64(bytes) == expected) << size;
        std::string lines;
        // The expected MIME form is the reference text cut every 76 characters.
        for (std::size_t at = 0; at < expected.size(); at += 76) {
            lines += (at > 0 ? "\r\n" : "") + expected.substr(at, 76);
        }
        EXPECT_TRUE(EncodeBase64(bytes, Base64Lines::Mime) == lines) << size;
        std::string appended = "önce:";
        // Appending keeps the text already in the string.
        AppendBase64(appended, bytes);
        EXPECT_TRUE(appended == "önce:" + expected) << size;
    }
}

struct DecodeCase {
    const char* name;
    std::string text;
    std::optional<std::string> bytes;
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class Base64Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Base64Decode, AcceptsOnlyWholePaddedGroups) {
    // No value in the case means the decoder must reject the text.
    EXPECT_EQ(DecodeBase64(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Base64Decode,
    ::testing::Values(
        DecodeCase{"Empty", "", std::string()}, DecodeCase{"Plain", "QUJD", std::string("ABC")},
        DecodeCase{"OnePad", "QUI=", std::string("AB")}, DecodeCase{"TwoPads", "QQ==", std::string("A")},
        DecodeCase{"BlanksAndBreaks", " QU\r\nJD\t", std::string("ABC")},
        DecodeCase{"ShortGroup", "QUJ", std::nullopt}, DecodeCase{"OneCharacter", "Q", std::nullopt},
        DecodeCase{"PaddingInside", "QQ==QQ==", std::nullopt},
        DecodeCase{"PaddingMidGroup", "QU=D", std::nullopt}, DecodeCase{"ThreePads", "Q===", std::nullopt},
        DecodeCase{"OnlyPadding", "====", std::nullopt}, DecodeCase{"ForeignCharacter", "QUJ*", std::nullopt},
        DecodeCase{"TurkishLetter", "QUş=", std::nullopt},
        DecodeCase{"MarkupAndNul", std::string("<a>\0&'\"", 7), std::nullopt}),
    [](const ::testing::TestParamInfo<DecodeCase>& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace morvant::platform::host
