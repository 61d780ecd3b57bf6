#include "platform/soap/KnownSecrets.h"

#include <algorithm>
#include <cstdint>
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

KnownSecrets::KnownSecrets(const std::vector<std::string>& secrets)
    : pairs_((SpellingCount + 1) * 65536 / 64) {
    const auto unitsOf = [](const std::string& bytes) {
        Units units;
        std::copy(bytes.begin(), bytes.end(), units.Bytes.begin());
        units.Size = bytes.size();
        return units;
    };
    // The bytes a spelling of a character can start with: itself, its code page byte, a reference.
    const auto firstBytes = [](const Character& c, int spelling) {
        std::array<bool, 256> first{};
        first[static_cast<unsigned char>(c.Literal[spelling].Bytes[0])] = true;
        if (spelling == Narrow && c.Ansi >= 0) {
            first[static_cast<std::size_t>(c.Ansi)] = true;
        }
        first[spelling == Utf16Be ? 0 : '&'] = true;
        return first;
    };
    std::array<bool, 256> any{};
    any.fill(true);
    for (const std::string& text : secrets) {
        if (text.empty()) {
            continue;
        }
        if (!host::IsValidUtf8(text)) {
            raw_.push_back(text);
            const auto first = static_cast<unsigned char>(text[0]);
            starts_[Narrow][first] = true;
            for (std::size_t second = 0; second < 256; ++second) {
                if (text.size() == 1 || static_cast<unsigned char>(text[1]) == second) {
                    SetPair(Narrow, first, second);
                }
            }
            continue;
        }
        Secret secret;
        for (const char32_t code : CodePoints(text)) {
            Character c;
            c.Code = code;
            const std::string utf8 = host::EncodeUtf8(code);
            c.Literal[Narrow] = unitsOf(utf8);
            c.Literal[Utf16Le] = unitsOf(Utf16(code, false));
            c.Literal[Utf16Be] = unitsOf(Utf16(code, true));
            if (code >= 0x80) {
                const std::string ansi = host::Utf8ToAnsi(utf8);
                if (ansi.size() == 1 && ansi != "?") {
                    c.Ansi = static_cast<unsigned char>(ansi[0]);
                }
            }
            secret.Characters.push_back(std::move(c));
        }
        const Character& first = secret.Characters.front();
        for (int spelling = Narrow; spelling < SpellingCount; ++spelling) {
            secret.Starts[spelling] = firstBytes(first, spelling);
            for (std::size_t byte = 0; byte < 256; ++byte) {
                starts_[spelling][byte] = starts_[spelling][byte] || secret.Starts[spelling][byte];
            }
            // The first two bytes, to pass over most places that only begin like a secret.
            const std::array<bool, 256> then =
                secret.Characters.size() > 1 ? firstBytes(secret.Characters[1], spelling) : any;
            const Units& literal = first.Literal[spelling];
            const auto lead = static_cast<unsigned char>(literal.Bytes[0]);
            for (std::size_t second = 0; second < 256; ++second) {
                if (literal.Size > 1 ? static_cast<unsigned char>(literal.Bytes[1]) == second
                                     : then[second]) {
                    SetPair(spelling, lead, second);
                }
                if (spelling == Narrow && first.Ansi >= 0 && then[second]) {
                    SetPair(spelling, static_cast<std::size_t>(first.Ansi), second);
                }
            }
        }
        // A reference: "&#" or an entity in one byte per character, '&' in UTF-16.
        for (const char second : {'#', 'l', 'g', 'a', 'q'}) {
            SetPair(Narrow, '&', static_cast<unsigned char>(second));
        }
        SetPair(Utf16Le, '&', 0);
        SetPair(Utf16Be, 0, '&');
        secrets_.push_back(std::move(secret));
    }
    for (std::size_t byte = 0; byte < 256; ++byte) {
        startsAny_[byte] = starts_[Narrow][byte] || starts_[Utf16Le][byte] || starts_[Utf16Be][byte];
    }
}

void KnownSecrets::SetPair(int spelling, std::size_t first, std::size_t second) {
    for (const int table : {spelling, static_cast<int>(SpellingCount)}) {
        const std::size_t bit = static_cast<std::size_t>(table) * 65536 + (first << 8 | second);
        pairs_[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
}

bool KnownSecrets::MayStartAt(int spelling, std::string_view bytes, std::size_t at) const {
    const auto first = static_cast<unsigned char>(bytes[at]);
    if (at + 1 == bytes.size()) {
        return true;  // a secret of one byte
    }
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    const std::size_t bit = static_cast<std::size_t>(spelling) * 65536 + (std::size_t{first} << 8 | second);
    return (pairs_[bit / 64] >> (bit % 64) & 1) != 0;
}

namespace {

bool StartsWith(std::string_view bytes, std::size_t at, const std::array<char, 4>& units, std::size_t size) {
    if (bytes.size() - at < size) {
        return false;
    }
    for (std::size_t k = 0; k < size; ++k) {
        if (bytes[at + k] != units[k]) {
            return false;
        }
    }
    return true;
}

// Adds an end once.
void Add(std::size_t end, std::array<std::size_t, 3>& ends, std::size_t& count) {
    if (std::find(ends.begin(), ends.begin() + static_cast<std::ptrdiff_t>(count), end) ==
        ends.begin() + static_cast<std::ptrdiff_t>(count)) {
        ends[count++] = end;
    }
}

}  // namespace

std::size_t KnownSecrets::EndOf(const Secret& secret, Spelling spelling, std::string_view bytes,
                                std::size_t at, Reach& reach) {
    const std::size_t width = spelling == Narrow ? 1 : 2;
    const bool bigEndian = spelling == Utf16Be;
    // Where a character can end that starts at p: as itself, in the code page, as a reference.
    std::array<std::size_t, 3> ends{};
    const auto endsOf = [&](const Character& c, std::size_t p) {
        std::size_t count = 0;
        const Units& literal = c.Literal[spelling];
        if (StartsWith(bytes, p, literal.Bytes, literal.Size)) {
            Add(p + literal.Size, ends, count);
        }
        if (p < bytes.size()) {
            if (spelling == Narrow && static_cast<unsigned char>(bytes[p]) == c.Ansi) {
                Add(p + 1, ends, count);
            }
            if (bytes[p] == (bigEndian ? '\0' : '&')) {
                const auto [code, length] = ReferenceAt(bytes, p, width, bigEndian);
                if (length != 0 && code == c.Code) {
                    Add(p + length, ends, count);
                }
            }
        }
        return count;
    };
    // Mostly each character can be read one way only, and a single position is followed.
    const std::vector<Character>& characters = secret.Characters;
    std::size_t p = at;
    std::size_t i = 0;
    for (; i < characters.size(); ++i) {
        const std::size_t count = endsOf(characters[i], p);
        if (count == 0) {
            return std::string_view::npos;
        }
        if (count > 1) {
            reach.Reached.assign(ends.begin(), ends.begin() + static_cast<std::ptrdiff_t>(count));
            break;
        }
        p = ends[0];
    }
    if (i == characters.size()) {
        return p;
    }
    // Each character may be spelled more than one way ("&" itself, or "&amp;" standing for it), so every
    // position a spelling of the secret so far can reach is followed.
    std::vector<std::size_t>& reached = reach.Reached;
    std::vector<std::size_t>& next = reach.Next;
    for (++i; i < characters.size(); ++i) {
        next.clear();
        for (const std::size_t from : reached) {
            const std::size_t count = endsOf(characters[i], from);
            for (std::size_t k = 0; k < count; ++k) {
                if (std::find(next.begin(), next.end(), ends[k]) == next.end()) {
                    next.push_back(ends[k]);
                }
            }
        }
        if (next.empty()) {
            return std::string_view::npos;
        }
        reached.swap(next);
    }
    return *std::max_element(reached.begin(), reached.end());
}

std::size_t KnownSecrets::LongestAt(Spelling spelling, std::string_view bytes, std::size_t at,
                                    Reach& reach) const {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    std::size_t longest = std::string_view::npos;
    if (!starts_[spelling][byte] || !MayStartAt(spelling, bytes, at)) {
        return longest;
    }
    const auto take = [&](std::size_t end) {
        if (end != std::string_view::npos && (longest == std::string_view::npos || end > longest)) {
            longest = end;
        }
    };
    for (const Secret& secret : secrets_) {
        if (secret.Starts[spelling][byte]) {
            take(EndOf(secret, spelling, bytes, at, reach));
        }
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

namespace {

// The first place at or after `from` whose byte may start a secret; the size of the bytes when none.
std::size_t NextStart(std::string_view bytes, std::size_t from, const std::array<bool, 256>& starts) {
    const auto at = [&](std::size_t i) { return starts[static_cast<unsigned char>(bytes[i])]; };
    // Eight at a time: few bytes start anything.
    while (from + 8 <= bytes.size() && !(at(from) | at(from + 1) | at(from + 2) | at(from + 3) |
                                         at(from + 4) | at(from + 5) | at(from + 6) | at(from + 7))) {
        from += 8;
    }
    while (from < bytes.size() && !at(from)) {
        ++from;
    }
    return from;
}

}  // namespace

std::vector<KnownSecrets::Span> KnownSecrets::Spelled(std::string_view bytes) const {
    std::vector<Span> spans;
    if (Empty()) {
        return spans;
    }
    Reach reach;
    for (std::size_t at = NextStart(bytes, 0, starts_[Narrow]); at < bytes.size();) {
        const std::size_t end = LongestAt(Narrow, bytes, at, reach);
        if (end == std::string_view::npos) {
            at = NextStart(bytes, at + 1, starts_[Narrow]);
            continue;
        }
        spans.push_back({at, end});
        at = NextStart(bytes, end, starts_[Narrow]);
    }
    return spans;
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
    Reach reach;
    for (std::size_t at = NextStart(bytes, 0, startsAny_); at < bytes.size();) {
        if (!MayStartAt(SpellingCount, bytes, at)) {
            at = NextStart(bytes, at + 1, startsAny_);
            continue;
        }
        std::size_t end = std::string_view::npos;
        int found = Narrow;
        for (int spelling = Narrow; spelling < SpellingCount; ++spelling) {
            const std::size_t e = LongestAt(static_cast<Spelling>(spelling), bytes, at, reach);
            if (e != std::string_view::npos && (end == std::string_view::npos || e > end)) {
                end = e;
                found = spelling;
            }
        }
        if (end == std::string_view::npos) {
            at = NextStart(bytes, at + 1, startsAny_);
            continue;
        }
        out.append(bytes.substr(copied, at - copied));
        out.append(kMasks[static_cast<std::size_t>(found)]);
        copied = end;
        at = NextStart(bytes, end, startsAny_);
    }
    out.append(bytes.substr(copied));
    return out;
}

}  // namespace morvant::platform::soap
