#include <gtest/gtest.h>

#include <Poco/Base64Decoder.h>

#include <cctype>
#include <random>
#include <sstream>
#include <string>

#include "tests/support/ReferenceBase64.h"
#include "tests/tools/UblFixtures.h"
#include "tools/demo-integrator/Base64Payload.h"

// How the demo integrator reads a Base64 payload, against the yardstick of Poco's stream decoder behind a
// filter of <cctype> classes: the same texts accepted, the same bytes out, whatever the blanks and padding.
namespace morvant::tools::demo::testing {
namespace {

// The letters of a payload as the yardstick filters them: blanks out, any other foreign character refuses
// the whole text.
std::string YardstickLetters(const std::string& text) {
    std::string letters;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isspace(u) != 0) {
            continue;
        }
        if (std::isalnum(u) == 0 && c != '+' && c != '/' && c != '=') {
            return {};
        }
        letters += c;
    }
    return letters;
}

std::string YardstickBytes(const std::string& letters) {
    std::istringstream in(letters);
    Poco::Base64Decoder decoder(in);
    std::ostringstream out;
    out << decoder.rdbuf();
    return out.str();
}

void ExpectAsTheYardstick(const std::string& text) {
    const std::string letters = Base64Letters(text);
    ASSERT_EQ(letters, YardstickLetters(text));
    if (letters.size() % 4 == 0) {
        EXPECT_EQ(DecodedBase64(letters), YardstickBytes(letters));
    }
}

struct Case {
    const char* name;
    std::string text;
    std::string bytes;  // what it decodes to; unset when it is refused
    bool refused = false;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class Base64Payload : public ::testing::TestWithParam<Case> {};

TEST_P(Base64Payload, ReadsAsTheYardstick) {
    const Case& c = GetParam();
    ExpectAsTheYardstick(c.text);
    const std::string letters = Base64Letters(c.text);
    if (c.refused) {
        EXPECT_TRUE(letters.empty());
        return;
    }
    EXPECT_EQ(DecodedBase64(letters), c.bytes);
}

const std::string kUbl = Ubl("Invoice", "<cbc:ID>ANA2026000000101</cbc:ID>");

INSTANTIATE_TEST_SUITE_P(
    Texts, Base64Payload,
    ::testing::Values(
        Case{"Empty", "", ""}, Case{"OnlyBlanks", " \r\n\t\v\f", ""},
        Case{"LinesOf76WithCrLf", Base64(kUbl), kUbl}, Case{"LineFeedsOnly", "w4dp\nxJ9k\nZW0=\n", "Çiğdem"},
        Case{"BlanksInsideAGroup", " T W\tF u\r\n", "Man"}, Case{"OnePadding", "QUI=", "AB"},
        Case{"TwoPaddings", "QQ==", "A"}, Case{"PaddingInTheThirdPlaceOnly", "QQ=B", "A"},
        Case{"PaddingThenMoreGroups", "QQ==QUJD", "AABC"},
        Case{"OnlyPaddingDecodesToZero", "====", {"\0", 1}}, Case{"PaddingInFront", "=QUJ", "\x01\x05\x09"},
        Case{"Truncated", "TWFuTW", "Man"},  // the tail short of a group is left out
        Case{"AMarkupCharacter", "TWFu&TWFu", "", true}, Case{"ATurkishLetter", "TWFuÇTWF", "", true},
        Case{"AControlCharacter", std::string("TWFu\x01TWFu"), "", true},
        Case{"ANul", std::string("TWFu\0TWFu", 9), "", true}, Case{"AnUrlSafeLetter", "TWF-", "", true},
        Case{"AHighByte", "TWFu\xffTWFu", "", true},
        Case{"Huge", Base64(std::string(1 << 20, '\xC7')), std::string(1 << 20, '\xC7')},
        Case{"HugeOnOneLine", tests::ReferenceBase64(std::string(1 << 20, '\xC7')),
             std::string(1 << 20, '\xC7')},
        Case{"OneLineWithAForeignCharacterAtTheEnd", tests::ReferenceBase64(std::string(300, 'x')) + "!", "",
             true}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(Base64Payload, ReadsRandomTextsAsTheYardstick) {
    // Mostly letters, with padding, blanks and the odd foreign byte anywhere.
    const std::string pieces = "ABCabcxyz019+/====== \r\n\t\v\f";
    std::mt19937 random(20261214);
    for (int round = 0; round < 20000; ++round) {
        // Every other text is on one line: letters and padding only.
        const std::size_t kinds = round % 2 == 0 ? pieces.find(' ') : pieces.size();
        std::string text(random() % 200, ' ');
        for (char& c : text) {
            c = random() % 500 == 0 ? static_cast<char>(random()) : pieces[random() % kinds];
        }
        SCOPED_TRACE(::testing::PrintToString(text));
        ExpectAsTheYardstick(text);
        if (HasFatalFailure() || HasNonfatalFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace morvant::tools::demo::testing
