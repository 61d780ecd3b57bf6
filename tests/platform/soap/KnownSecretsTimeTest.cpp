#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/soap/KnownSecrets.h"
#include "platform/soap/Masking.h"
#include "tests/support/RandomTicket.h"

// Secrets an integrator chooses can be long, and its answers can be made of near misses of them: masking
// still takes time of the order of the text plus the secrets, in every spelling. The bound is generous (a
// sanitizer build on a busy machine); a search that rescans the text for each place a long secret may start
// takes minutes here.
namespace morvant::platform::soap {
namespace {

using Clock = std::chrono::steady_clock;
using tests::RandomTicket;

std::string Utf16LeText(const std::string& ascii) {
    std::string out;
    for (const char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

std::string References(const std::string& ascii) {
    std::string out;
    for (const char c : ascii) {
        out += "&#" + std::to_string(static_cast<unsigned char>(c)) + ";";
    }
    return out;
}

struct TimeCase {
    const char* Name;
    std::function<std::vector<std::string>()> Secrets;
    // Near misses of the secrets, about 1 MiB; the secrets in their spellings are put in between.
    std::function<std::string(const std::vector<std::string>&)> Filler;
};

std::string Repeated(const std::string& piece, std::size_t size) {
    std::string out;
    while (out.size() < size) {
        out += piece;
    }
    return out;
}

const TimeCase kTimeCases[] = {
    {"LongRunOfOneLetter", [] { return std::vector<std::string>{std::string(65535, 'A') + "B"}; },
     [](const std::vector<std::string>&) { return std::string(1 << 20, 'A'); }},
    {"LongTicketCutShort", [] { return std::vector<std::string>{RandomTicket(65536, 1)}; },
     [](const std::vector<std::string>& s) {
         return Repeated(s[0].substr(0, s[0].size() - 1) + "?", 1 << 20);
     }},
    {"ManySecretsAlike",
     [] {
         std::vector<std::string> secrets;
         for (int i = 0; i < 2000; ++i) {
             secrets.push_back("oturum-" + std::to_string(100000 + i) + "-" + RandomTicket(24, 7));
         }
         return secrets;
     },
     [](const std::vector<std::string>&) { return Repeated("oturum-1000", 1 << 20); }},
};

class KnownSecretsTime : public testing::TestWithParam<TimeCase> {};

TEST_P(KnownSecretsTime, LinearInTheTextPlusTheSecrets) {
    const std::vector<std::string> secrets = GetParam().Secrets();
    const std::string& secret = secrets.back();
    const std::string filler = GetParam().Filler(secrets);
    const std::string half = filler.substr(0, filler.size() / 2);
    const std::string text = half + "<" + secret + ">" + half + "<" + References(secret) + ">" + half + "<" +
                             Utf16LeText(secret) + ">" + half;

    const auto start = Clock::now();
    const KnownSecrets known(secrets);
    const std::string masked = known.Masked(text);
    const std::string saved = MaskSecrets("<e><m>" + half + secret + half + "</m></e>", secrets);
    const auto elapsed = Clock::now() - start;

    EXPECT_LT(elapsed, std::chrono::seconds(60));
    // The secrets went, in each spelling, and nothing else: the near misses stay as they were. (Compared
    // whole: looking for a long secret in the text the plain way would itself take minutes.)
    const std::string mask(MaskedSecret);
    EXPECT_TRUE(masked == half + "<" + mask + ">" + half + "<" + mask + ">" + half + "<" + Utf16LeText(mask) +
                              ">" + half);
    EXPECT_TRUE(saved == "<e><m>" + half + mask + half + "</m></e>");
}

INSTANTIATE_TEST_SUITE_P(Shapes, KnownSecretsTime, testing::ValuesIn(kTimeCases),
                         [](const testing::TestParamInfo<TimeCase>& param) {
                             return std::string(param.param.Name);
                         });

}  // namespace
}  // namespace morvant::platform::soap
