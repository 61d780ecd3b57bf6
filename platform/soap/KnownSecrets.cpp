#include "platform/soap/KnownSecrets.h"

#include <algorithm>
#include <utility>

#include "platform/host/CodePage.h"
#include "platform/host/Utf8.h"
#include "platform/soap/Masking.h"

namespace morvant::platform::soap {
namespace {

// The code points of valid UTF-8 text.
std::u32string CodePoints(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        out += code;
        i += length;
    }
    return out;
}

std::string Utf16(char32_t code, bool bigEndian) {
    std::u16string units;
    if (code >= 0x10000) {
        units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
        units += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
        units += static_cast<char16_t>(code);
    }
    std::string out;
    for (const char16_t unit : units) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
    return out;
}

struct Unit {
    char32_t Code = 0;
    std::size_t Width = 0;  // 0: no unit left
};

// One unit of markup at `at`: a byte, or a UTF-16 code unit in the given order.
Unit UnitAt(std::string_view bytes, std::size_t at, std::size_t width, bool bigEndian) {
    if (at + width > bytes.size()) {
        return {};
    }
    const auto first = static_cast<unsigned char>(bytes[at]);
    if (width == 1) {
        return {first, 1};
    }
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return {bigEndian ? char32_t(first << 8 | second) : char32_t(second << 8 | first), 2};
}

int DigitValue(char32_t c, bool hex) {
    if (c >= '0' && c <= '9') {
        return static_cast<int>(c - '0');
    }
    if (hex && c >= 'a' && c <= 'f') {
        return static_cast<int>(c - 'a' + 10);
    }
    if (hex && c >= 'A' && c <= 'F') {
        return static_cast<int>(c - 'A' + 10);
    }
    return -1;
}

// The character a reference or predefined entity at `at` stands for, and its length in bytes (0 when no
// reference starts there).
std::pair<char32_t, std::size_t> ReferenceAt(std::string_view bytes, std::size_t at, std::size_t width,
                                             bool bigEndian) {
    const auto unit = [&](std::size_t p) { return UnitAt(bytes, p, width, bigEndian).Code; };
    if (at + 3 * width > bytes.size() || unit(at) != '&') {
        return {0, 0};
    }
    std::size_t p = at + width;
    if (unit(p) == '#') {
        p += width;
        const bool hex = unit(p) == 'x' || unit(p) == 'X';
        p += hex ? width : 0;
        char32_t value = 0;
        std::size_t digits = 0;
        for (int d = 0; p + width <= bytes.size() && (d = DigitValue(unit(p), hex)) >= 0; p += width) {
            value = std::min<char32_t>(value * (hex ? 16 : 10) + static_cast<char32_t>(d), 0x110000);
            ++digits;
        }
        if (digits == 0 || p + width > bytes.size() || unit(p) != ';' || value == 0 || value > 0x10FFFF) {
            return {0, 0};
        }
        return {value, p + width - at};
    }
    static constexpr std::pair<std::string_view, char32_t> kEntities[] = {
        {"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"quot;", '"'}, {"apos;", '\''}};
    for (const auto& [name, code] : kEntities) {
        std::size_t q = p;
        std::size_t matched = 0;
        while (matched < name.size() && q + width <= bytes.size() &&
               unit(q) == static_cast<unsigned char>(name[matched])) {
            q += width;
            ++matched;
        }
        if (matched == name.size()) {
            return {code, q - at};
        }
    }
    return {0, 0};
}

}  // namespace

KnownSecrets::KnownSecrets(const std::vector<std::string>& secrets) {
    for (const std::string& text : secrets) {
        if (text.empty()) {
            continue;
        }
        if (!host::IsValidUtf8(text)) {
            raw_.push_back(text);
            starts_[Narrow][static_cast<unsigned char>(text[0])] = true;
            continue;
        }
        Secret secret;
        for (const char32_t code : CodePoints(text)) {
            Character c;
            c.Code = code;
            c.Literal[Narrow] = host::EncodeUtf8(code);
            c.Literal[Utf16Le] = Utf16(code, false);
            c.Literal[Utf16Be] = Utf16(code, true);
            if (code >= 0x80) {
                const std::string ansi = host::Utf8ToAnsi(c.Literal[Narrow]);
                if (ansi.size() == 1 && ansi != "?") {
                    c.Ansi = static_cast<unsigned char>(ansi[0]);
                }
            }
            secret.push_back(std::move(c));
        }
        const Character& first = secret.front();
        for (int spelling = Narrow; spelling < SpellingCount; ++spelling) {
            starts_[spelling][static_cast<unsigned char>(first.Literal[spelling][0])] = true;
        }
        if (first.Ansi >= 0) {
            starts_[Narrow][static_cast<std::size_t>(first.Ansi)] = true;
        }
        secrets_.push_back(std::move(secret));
    }
    // Any secret may start with a reference.
    starts_[Narrow]['&'] = true;
    starts_[Utf16Le]['&'] = true;
    starts_[Utf16Be][0] = true;
}

std::size_t KnownSecrets::EndOf(const Secret& secret, Spelling spelling, std::string_view bytes,
                                std::size_t at) const {
    const std::size_t width = spelling == Narrow ? 1 : 2;
    const bool bigEndian = spelling == Utf16Be;
    // Each character may be spelled more than one way ("&" itself, or "&amp;" standing for it), so every
    // position a spelling of the secret so far can reach is followed.
    std::vector<std::size_t> reached{at};
    std::vector<std::size_t> next;
    for (const Character& c : secret) {
        next.clear();
        const auto reach = [&](std::size_t end) {
            if (std::find(next.begin(), next.end(), end) == next.end()) {
                next.push_back(end);
            }
        };
        for (const std::size_t p : reached) {
            const std::string& literal = c.Literal[spelling];
            if (bytes.substr(p).starts_with(literal)) {
                reach(p + literal.size());
            }
            if (spelling == Narrow && c.Ansi >= 0 && p < bytes.size() &&
                static_cast<unsigned char>(bytes[p]) == c.Ansi) {
                reach(p + 1);
            }
            const auto [code, length] = ReferenceAt(bytes, p, width, bigEndian);
            if (length != 0 && code == c.Code) {
                reach(p + length);
            }
        }
        if (next.empty()) {
            return std::string_view::npos;
        }
        reached.swap(next);
    }
    return *std::max_element(reached.begin(), reached.end());
}

std::size_t KnownSecrets::LongestAt(Spelling spelling, std::string_view bytes, std::size_t at) const {
    std::size_t longest = std::string_view::npos;
    const auto take = [&](std::size_t end) {
        if (end != std::string_view::npos && (longest == std::string_view::npos || end > longest)) {
            longest = end;
        }
    };
    if (!starts_[spelling][static_cast<unsigned char>(bytes[at])]) {
        return longest;
    }
    for (const Secret& secret : secrets_) {
        take(EndOf(secret, spelling, bytes, at));
    }
    if (spelling == Narrow) {
        for (const std::string& raw : raw_) {
            if (bytes.substr(at).starts_with(raw)) {
                take(at + raw.size());
            }
        }
    }
    return longest;
}

std::size_t KnownSecrets::SpelledAt(std::string_view bytes, std::size_t at) const {
    return at < bytes.size() ? LongestAt(Narrow, bytes, at) : std::string_view::npos;
}

std::string KnownSecrets::Masked(std::string_view bytes) const {
    if (Empty()) {
        return std::string(bytes);
    }
    static const std::array<std::string, SpellingCount> kMasks = [] {
        std::array<std::string, SpellingCount> masks;
        for (const char c : MaskedSecret) {
            masks[Narrow] += c;
            masks[Utf16Le] += Utf16(static_cast<unsigned char>(c), false);
            masks[Utf16Be] += Utf16(static_cast<unsigned char>(c), true);
        }
        return masks;
    }();
    std::string out;
    out.reserve(bytes.size());
    std::size_t copied = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = std::string_view::npos;
        int found = Narrow;
        for (int spelling = Narrow; spelling < SpellingCount; ++spelling) {
            const std::size_t e = LongestAt(static_cast<Spelling>(spelling), bytes, at);
            if (e != std::string_view::npos && (end == std::string_view::npos || e > end)) {
                end = e;
                found = spelling;
            }
        }
        if (end == std::string_view::npos) {
            ++at;
            continue;
        }
        out.append(bytes.substr(copied, at - copied));
        out.append(kMasks[static_cast<std::size_t>(found)]);
        at = copied = end;
    }
    out.append(bytes.substr(copied));
    return out;
}

}  // namespace morvant::platform::soap
