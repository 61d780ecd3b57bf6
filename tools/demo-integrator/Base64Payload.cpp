#include "tools/demo-integrator/Base64Payload.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace morvant::tools::demo {
namespace {

// A letter shares no bit with the other kinds, so that the kinds of many bytes joined with & tell at once
// whether all are letters.
enum Kind : unsigned char { kOther = 0, kBlank = 1, kLetter = 2 };

constexpr std::array<unsigned char, 256> kKinds = [] {
    std::array<unsigned char, 256> kinds{};
    for (const unsigned char c : std::string_view(" \t\n\v\f\r")) {
        kinds[c] = kBlank;
    }
    for (const unsigned char c :
         std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=")) {
        kinds[c] = kLetter;
    }
    return kinds;
}();

// Whether text is letters only, as a payload on one line is: the kinds of a block's bytes are joined
// without a branch, and only a block that is not all letters stops the scan.
bool AllLetters(std::string_view text) {
    constexpr std::size_t kBlock = 64;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    unsigned char joined = kLetter;
    for (std::size_t at = 0; at < text.size(); at += kBlock) {
        const std::size_t end = std::min(at + kBlock, text.size());
        for (std::size_t i = at; i < end; ++i) {
            joined &= kKinds[p[i]];
        }
        if (joined != kLetter) {
            return false;
        }
    }
    return true;
}

// OpenSSL takes an int length: payloads are decoded in slices of whole groups well below it.
constexpr std::size_t kSlice = std::size_t{1} << 24;

// The bytes a group of four letters stands for, as its padding shortens it.
std::size_t GroupBytes(const char* group) {
    return group[2] == '=' ? 1 : group[3] == '=' ? 2 : 3;
}

}  // namespace

std::string Base64Letters(std::string_view text) {
    if (AllLetters(text)) {
        return std::string(text);
    }
    std::string letters(text.size(), '\0');
    char* out = letters.data();
    for (const char c : text) {
        const unsigned char kind = kKinds[static_cast<unsigned char>(c)];
        if (kind == kOther) {
            return {};
        }
        // Written always, kept only when it is a letter: no branch on the common case.
        *out = c;
        out += kind == kLetter ? 1 : 0;
    }
    letters.resize(static_cast<std::size_t>(out - letters.data()));
    return letters;
}

std::string DecodedBase64(std::string_view letters) {
    const std::size_t groups = letters.size() / 4;
    // OpenSSL reads '=' as zero bits and writes three bytes for every group; the bytes that padding takes
    // away are dropped afterwards.
    std::string bytes(groups * 3, '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    const auto* in = reinterpret_cast<const unsigned char*>(letters.data());
    for (std::size_t from = 0; from < groups * 4; from += kSlice) {
        const std::size_t length = std::min(kSlice, groups * 4 - from);
        if (EVP_DecodeBlock(out + from / 4 * 3, in + from, static_cast<int>(length)) < 0) {
            throw std::invalid_argument("not Base64");
        }
    }
    const auto padded = letters.find('=');
    if (padded == std::string_view::npos || padded >= groups * 4) {
        return bytes;
    }
    std::size_t kept = padded / 4 * 3;
    for (std::size_t group = padded / 4; group < groups; ++group) {
        const std::size_t size = GroupBytes(letters.data() + group * 4);
        std::memmove(bytes.data() + kept, bytes.data() + group * 3, size);
        kept += size;
    }
    bytes.resize(kept);
    return bytes;
}

}  // namespace morvant::tools::demo
