#include "platform/host/Base64.h"

#include <Poco/Base64Decoder.h>
#include <Poco/Exception.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <sstream>

namespace morvant::platform::host {

namespace {

bool IsAlphabet(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '+' ||
           ch == '/';
}

// Poco's decoder lets a short last group, stray padding and data after padding pass; those are refused
// here before it sees them.
bool IsWellFormed(std::string_view compact) {
    if (compact.size() % 4 != 0) {
        return false;
    }
    std::size_t padding = 0;
    while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=') {
        ++padding;
    }
    for (std::size_t i = 0; i < compact.size() - padding; ++i) {
        if (!IsAlphabet(compact[i])) {
            return false;
        }
    }
    return true;
}

// Two characters for every twelve bits, so that three bytes become four characters in two look-ups.
struct CharacterPairs {
    std::array<std::array<char, 2>, 4096> Pair{};
    constexpr CharacterPairs() {
        constexpr std::string_view alphabet =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (std::size_t bits = 0; bits < Pair.size(); ++bits) {
            Pair[bits] = {alphabet[bits >> 6], alphabet[bits & 63]};
        }
    }
};
constexpr CharacterPairs kPairs;

constexpr std::size_t EncodedSize(std::size_t bytes) {
    return (bytes + 2) / 3 * 4;
}

// Writes the Base64 text of bytes, padded, at out; returns where it ends.
char* Encode(std::string_view bytes, char* out) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t whole = bytes.size() / 3 * 3;
    std::size_t i = 0;
    // Six bytes at a time, read as one word while eight can be read.
    for (; i + 8 <= bytes.size(); i += 6) {
        std::uint64_t word = 0;
        std::memcpy(&word, in + i, sizeof word);
        if constexpr (std::endian::native == std::endian::little) {
            word = __builtin_bswap64(word);
        }
        const std::uint64_t bits = word >> 16;
        std::memcpy(out, kPairs.Pair[bits >> 36].data(), 2);
        std::memcpy(out + 2, kPairs.Pair[(bits >> 24) & 0xFFF].data(), 2);
        std::memcpy(out + 4, kPairs.Pair[(bits >> 12) & 0xFFF].data(), 2);
        std::memcpy(out + 6, kPairs.Pair[bits & 0xFFF].data(), 2);
        out += 8;
    }
    for (; i < whole; i += 3) {
        const std::uint32_t group = std::uint32_t{in[i]} << 16 | std::uint32_t{in[i + 1]} << 8 | in[i + 2];
        std::memcpy(out, kPairs.Pair[group >> 12].data(), 2);
        std::memcpy(out + 2, kPairs.Pair[group & 0xFFF].data(), 2);
        out += 4;
    }
    if (whole < bytes.size()) {
        const bool two = bytes.size() - whole == 2;
        const std::uint32_t group =
            std::uint32_t{in[whole]} << 16 | (two ? std::uint32_t{in[whole + 1]} << 8 : 0);
        std::memcpy(out, kPairs.Pair[group >> 12].data(), 2);
        out[2] = two ? kPairs.Pair[group & 0xFFF][0] : '=';
        out[3] = '=';
        out += 4;
    }
    return out;
}

}  // namespace

void AppendBase64(std::string& text, std::string_view bytes) {
    const std::size_t at = text.size();
    text.resize(at + EncodedSize(bytes.size()));
    Encode(bytes, text.data() + at);
}

std::string EncodeBase64(std::string_view bytes, Base64Lines lines) {
    std::string text;
    if (lines == Base64Lines::None) {
        AppendBase64(text, bytes);
        return text;
    }
    // 57 bytes make a line of 76 characters.
    constexpr std::size_t line = 57;
    const std::size_t breaks = bytes.empty() ? 0 : (bytes.size() - 1) / line;
    text.resize(EncodedSize(bytes.size()) + 2 * breaks);
    char* out = text.data();
    for (std::size_t from = 0; from < bytes.size(); from += line) {
        if (from > 0) {
            *out++ = '\r';
            *out++ = '\n';
        }
        out = Encode(bytes.substr(from, line), out);
    }
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (const char ch : text) {
        if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n') {
            compact.push_back(ch);
        }
    }
    if (!IsWellFormed(compact)) {
        return std::nullopt;
    }
    std::istringstream in(compact);
    Poco::Base64Decoder decoder(in);
    // Read in blocks: the stream turns a decoding error into its bad state, and no exception has to pass
    // through a half-built string.
    std::string out;
    out.reserve(compact.size() / 4 * 3);
    char block[4096];
    try {
        while (decoder.read(block, sizeof block) || decoder.gcount() > 0) {
            out.append(block, static_cast<std::size_t>(decoder.gcount()));
        }
    } catch (const Poco::Exception&) {
        return std::nullopt;
    }
    if (decoder.bad()) {
        return std::nullopt;
    }
    return out;
}

}  // namespace morvant::platform::host
