#include "platform/soap/KnownSecrets.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "platform/host/CaseFold.h"
#include "platform/host/CodePage.h"
#include "platform/host/Utf8.h"
#include "platform/soap/Masking.h"

namespace morvant::platform::soap {
namespace {

// The code point of the valid UTF-8 sequence of `length` bytes at `at`.
char32_t Utf8CodeAt(std::string_view utf8, std::size_t at, std::size_t length) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        code = (code << 6) | (static_cast<unsigned char>(utf8[at + k]) & 0x3F);
    }
    return code;
}

// The code points of valid UTF-8 text.
std::u32string CodePoints(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        out += Utf8CodeAt(utf8, i, length);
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

constexpr char32_t kNoCharacter = 0xFFFFFFFF;

// The characters of the code page's upper half; kNoCharacter where it has none.
const std::array<char32_t, 128>& AnsiCharacters() {
    static const std::array<char32_t, 128> table = [] {
        std::array<char32_t, 128> characters{};
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const std::string utf8 = host::AnsiToUtf8(std::string(1, static_cast<char>(0x80 + i)));
            characters[i] = utf8.empty() || utf8 == "?" ? kNoCharacter : CodePoints(utf8).front();
        }
        return characters;
    }();
    return table;
}

// The length of the UTF-8 sequence at `at`; 0 where none is.
std::size_t Utf8LengthAt(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || at + length > bytes.size() || !host::IsValidUtf8(bytes.substr(at, length))) {
        return 0;
    }
    return length;
}

// The characters below U+0180 that fold as `folded` does, and itself: the spellings of a character of a
// secret in every letter case.
std::vector<char32_t> CaseVariants(char32_t folded) {
    constexpr char32_t kFolding = 0x180;
    static const std::array<std::vector<char32_t>, kFolding> kVariants = [] {
        std::array<std::vector<char32_t>, kFolding> variants;
        for (char32_t code = 0; code < kFolding; ++code) {
            variants[code].push_back(code);
        }
        for (char32_t code = 0; code < kFolding; ++code) {
            const char32_t to = host::FoldAsciiAndTurkishCase(code);
            if (to != code && to < kFolding) {
                variants[to].push_back(code);
            }
        }
        return variants;
    }();
    return folded < kFolding ? kVariants[folded] : std::vector<char32_t>{folded};
}

// A character's byte in the Turkish code page, when it has one there that is no ASCII; -1 otherwise.
int AnsiByte(char32_t code) {
    if (code < 0x80) {
        return -1;
    }
    const std::string ansi = host::Utf8ToAnsi(host::EncodeUtf8(code));
    return ansi.size() == 1 && ansi != "?" ? static_cast<unsigned char>(ansi[0]) : -1;
}

// Whether code is the dot above that, after a letter folded to "i", makes it "İ" as Java, .NET and Python
// lower it ("i" U+0307): read as part of that letter, which folds to "i" anyway.
bool DotOnI(char32_t previousFolded, char32_t code) {
    return code == host::CombiningDotAbove && previousFolded == U'i';
}

// A secret's characters as the automaton reads the bytes: folded, without a dot above (see Search).
std::vector<SecretAutomaton::Symbol> FoldedSymbols(const std::vector<SecretAutomaton::Symbol>& symbols) {
    std::vector<SecretAutomaton::Symbol> folded;
    folded.reserve(symbols.size());
    for (const SecretAutomaton::Symbol symbol : symbols) {
        if (symbol != host::CombiningDotAbove) {
            folded.push_back(host::FoldAsciiAndTurkishCase(symbol));
        }
    }
    return folded;
}

}  // namespace

KnownSecrets::KnownSecrets(const std::vector<std::string>& secrets)
    : pairs_((SpellingCount + 1) * 65536 / 64) {
    const auto spelled = [](char32_t code, int spelling) {
        return spelling == Narrow ? host::EncodeUtf8(code) : Utf16(code, spelling == Utf16Be);
    };
    // The bytes a spelling of a character in any letter case can start with: itself, its code page byte, a
    // reference.
    const auto firstBytes = [&](char32_t folded, int spelling) {
        std::array<bool, 256> first{};
        for (const char32_t variant : CaseVariants(folded)) {
            first[static_cast<unsigned char>(spelled(variant, spelling)[0])] = true;
            if (const int ansi = AnsiByte(variant); spelling == Narrow && ansi >= 0) {
                first[static_cast<std::size_t>(ansi)] = true;
            }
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
        given_.push_back(text);
        if (!host::IsValidUtf8(text)) {
            raw_.push_back(text);
            for (const char first : {host::AsciiLower(text[0]), host::AsciiUpper(text[0])}) {
                starts_[Narrow][static_cast<unsigned char>(first)] = true;
                for (std::size_t second = 0; second < 256; ++second) {
                    const auto byte = static_cast<char>(second);
                    if (text.size() == 1 || host::AsciiLower(text[1]) == host::AsciiLower(byte)) {
                        SetPair(Narrow, static_cast<unsigned char>(first), second);
                    }
                }
            }
            continue;
        }
        Secret secret;
        for (const char32_t code : CodePoints(text)) {
            if (!secret.Characters.empty() && DotOnI(secret.Characters.back().Folded, code)) {
                continue;
            }
            const char32_t folded = host::FoldAsciiAndTurkishCase(code);
            secret.Characters.push_back({folded});
            // Of the ASCII letters only "i" has spellings beyond ASCII ("İ", "ı").
            beyondAscii_ = beyondAscii_ || folded >= 0x80 || folded == U'i';
        }
        const char32_t first = secret.Characters.front().Folded;
        for (int spelling = Narrow; spelling < SpellingCount; ++spelling) {
            secret.Starts[spelling] = firstBytes(first, spelling);
            for (std::size_t byte = 0; byte < 256; ++byte) {
                starts_[spelling][byte] = starts_[spelling][byte] || secret.Starts[spelling][byte];
            }
            // The first two bytes, to pass over most places that only begin like a secret.
            const std::array<bool, 256> then =
                secret.Characters.size() > 1 ? firstBytes(secret.Characters[1].Folded, spelling) : any;
            for (const char32_t variant : CaseVariants(first)) {
                const std::string literal = spelled(variant, spelling);
                const auto lead = static_cast<unsigned char>(literal[0]);
                const int ansi = spelling == Narrow ? AnsiByte(variant) : -1;
                for (std::size_t second = 0; second < 256; ++second) {
                    if (literal.size() > 1 ? static_cast<unsigned char>(literal[1]) == second
                                           : then[second]) {
                        SetPair(spelling, lead, second);
                    }
                    if (ansi >= 0 && then[second]) {
                        SetPair(spelling, static_cast<std::size_t>(ansi), second);
                    }
                }
                if (first == U'i' &&
                    literal.size() == 1) {  // "i" and a dot above, in UTF-8 or as a reference
                    SetPair(spelling, lead, 0xCC);
                    SetPair(spelling, lead, '&');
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
    BuildAutomata(secrets);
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

// Adds an end once.
void Add(std::size_t end, std::array<std::size_t, 4>& ends, std::size_t& count) {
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
    const auto same = [](char32_t code, const Character& c) {
        return host::FoldAsciiAndTurkishCase(code) == c.Folded;
    };
    // Where a dot above that makes an "i" "İ" ends that starts at p, if one does.
    const auto dotEnd = [&](std::size_t p) {
        if (spelling == Narrow && bytes.substr(p, 2) == "\xCC\x87") {
            return p + 2;
        }
        if (spelling != Narrow && UnitAt(bytes, p, 2, bigEndian).Code == host::CombiningDotAbove) {
            return p + 2;
        }
        if (p < bytes.size() && bytes[p] == (bigEndian ? '\0' : '&')) {
            const auto [code, length] = ReferenceAt(bytes, p, width, bigEndian);
            if (length != 0 && code == host::CombiningDotAbove) {
                return p + length;
            }
        }
        return std::string_view::npos;
    };
    // Where a character in any letter case can end that starts at p: as itself (UTF-8 or UTF-16), in the
    // code page, as a reference (and an "i", read at most two ways, also with a dot above).
    std::array<std::size_t, 4> ends{};
    const auto endsOf = [&](const Character& c, std::size_t p) {
        ++reach.Steps;
        std::size_t count = 0;
        if (p >= bytes.size()) {
            return count;
        }
        if (spelling == Narrow) {
            const auto byte = static_cast<unsigned char>(bytes[p]);
            if (byte < 0x80) {
                if (same(byte, c)) {
                    Add(p + 1, ends, count);
                }
            } else {
                if (const std::size_t length = Utf8LengthAt(bytes, p);
                    length != 0 && same(Utf8CodeAt(bytes, p, length), c)) {
                    Add(p + length, ends, count);
                }
                if (const char32_t ansi = AnsiCharacters()[byte - 0x80];
                    ansi != kNoCharacter && same(ansi, c)) {
                    Add(p + 1, ends, count);
                }
            }
        } else if (p + 2 <= bytes.size()) {
            const char32_t unit = UnitAt(bytes, p, 2, bigEndian).Code;
            if (unit >= 0xD800 && unit < 0xDC00 && p + 4 <= bytes.size()) {
                const char32_t low = UnitAt(bytes, p + 2, 2, bigEndian).Code;
                if (low >= 0xDC00 && low < 0xE000 &&
                    0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00) == c.Folded) {
                    Add(p + 4, ends, count);
                }
            } else if (same(unit, c)) {
                Add(p + 2, ends, count);
            }
        }
        if (bytes[p] == (bigEndian ? '\0' : '&')) {
            const auto [code, length] = ReferenceAt(bytes, p, width, bigEndian);
            if (length != 0 && same(code, c)) {
                Add(p + length, ends, count);
            }
        }
        return count;
    };
    // An "i" read at one or two places may go on with a dot above that makes it "İ": those ends too.
    const auto withDots = [&](std::size_t count) {
        const char dotLead = spelling == Narrow ? '\xCC' : bigEndian ? '\x03' : '\x07';
        for (std::size_t k = 0, letters = count; k < letters && count < ends.size(); ++k) {
            const std::size_t p = ends[k];
            if (p < bytes.size() && (bytes[p] == dotLead || bytes[p] == '&' || bytes[p] == '\0')) {
                if (const std::size_t dotted = dotEnd(p); dotted != std::string_view::npos) {
                    Add(dotted, ends, count);
                }
            }
        }
        return count;
    };
    const auto endsWithDots = [&](const Character& c, std::size_t p) {
        const std::size_t count = endsOf(c, p);
        return c.Folded == U'i' && count != 0 ? withDots(count) : count;
    };
    // Mostly each character can be read one way only, and a single position is followed.
    const std::vector<Character>& characters = secret.Characters;
    std::size_t p = at;
    std::size_t i = 0;
    for (; i < characters.size(); ++i) {
        const std::size_t count = endsWithDots(characters[i], p);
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
    for (++i; i < characters.size() && !reach.Spent(); ++i) {
        next.clear();
        for (const std::size_t from : reached) {
            const std::size_t count = endsWithDots(characters[i], from);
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
        ++reach.Steps;
        if (secret.Starts[spelling][byte]) {
            take(EndOf(secret, spelling, bytes, at, reach));
        }
    }
    if (spelling == Narrow) {
        for (const std::string& raw : raw_) {
            reach.Steps += 1 + raw.size() / 64;
            if (host::EqualsIgnoringAsciiCase(bytes.substr(at, raw.size()), raw)) {
                take(at + raw.size());
            }
        }
    }
    return longest;
}

namespace {

// The first place at or after `from` whose byte may start a secret; the size of the bytes when none.
std::size_t NextStart(std::string_view bytes, std::size_t from, const std::array<bool, 256>& starts) {
    const auto at = [&](std::size_t i) {
        return static_cast<unsigned>(starts[static_cast<unsigned char>(bytes[i])]);
    };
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

namespace {

// One reading of narrow bytes, each character handed on with where it stands: UTF-8 where the bytes are UTF-8
// and the code page where not (ansi: the code page for every byte beyond ASCII), references resolved or not.
template <class OnCharacter>
void ReadNarrow(std::string_view bytes, bool resolve, bool ansi, OnCharacter&& on) {
    for (std::size_t p = 0; p < bytes.size();) {
        if (resolve && bytes[p] == '&') {
            const auto [code, length] = ReferenceAt(bytes, p, 1, false);
            if (length != 0) {
                on(code, p, p + length);
                p += length;
                continue;
            }
        }
        const auto byte = static_cast<unsigned char>(bytes[p]);
        const std::size_t length = byte < 0x80 ? 1 : ansi ? 0 : Utf8LengthAt(bytes, p);
        if (length == 1) {
            on(byte, p, p + 1);
        } else if (length > 1) {
            on(Utf8CodeAt(bytes, p, length), p, p + length);
        } else {
            on(AnsiCharacters()[byte - 0x80], p, p + 1);
        }
        p += std::max<std::size_t>(length, 1);
    }
}

// One reading of the bytes as UTF-16 units from `offset` on.
template <class OnCharacter>
void ReadUtf16(std::string_view bytes, std::size_t offset, bool bigEndian, bool resolve, OnCharacter&& on) {
    for (std::size_t p = offset; p + 2 <= bytes.size();) {
        const char32_t unit = UnitAt(bytes, p, 2, bigEndian).Code;
        if (resolve && unit == '&') {
            const auto [code, length] = ReferenceAt(bytes, p, 2, bigEndian);
            if (length != 0) {
                on(code, p, p + length);
                p += length;
                continue;
            }
        }
        if (unit >= 0xD800 && unit < 0xDC00 && p + 4 <= bytes.size()) {
            const char32_t low = UnitAt(bytes, p + 2, 2, bigEndian).Code;
            if (low >= 0xDC00 && low < 0xE000) {
                on(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), p, p + 4);
                p += 4;
                continue;
            }
        }
        on(unit >= 0xD800 && unit < 0xE000 ? kNoCharacter : unit, p, p + 2);
        p += 2;
    }
}

// A found place of one reading, taken in the order of their ends; places that overlap become one.
template <class Found>
void AddPlace(std::vector<Found>& places, std::size_t begin, std::size_t end, int in) {
    while (!places.empty() && places.back().Where.End > begin) {
        if (places.back().Where.Begin <= begin) {
            begin = places.back().Where.Begin;
            in = places.back().In;
        }
        places.pop_back();
    }
    places.push_back({{begin, end}, static_cast<decltype(Found::In)>(in)});
}

// Two lists of places, each in order and without overlaps, as one such list.
template <class Found>
std::vector<Found> Joined(const std::vector<Found>& a, const std::vector<Found>& b) {
    std::vector<Found> all;
    all.reserve(a.size() + b.size());
    std::merge(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(all),
               [](const Found& x, const Found& y) { return x.Where.Begin < y.Where.Begin; });
    std::vector<Found> joined;
    for (const Found& found : all) {
        if (!joined.empty() && found.Where.Begin < joined.back().Where.End) {
            joined.back().Where.End = std::max(joined.back().Where.End, found.Where.End);
        } else {
            joined.push_back(found);
        }
    }
    return joined;
}

// Where the automaton's strings stand in one reading of the bytes; read(on) hands on the characters.
template <class Found, class Read>
std::vector<Found> Search(const SecretAutomaton& automaton, int in, Read&& read) {
    std::vector<Found> places;
    if (automaton.Empty()) {
        return places;
    }
    // Where each of the last characters began, as far back as the longest string reaches.
    std::size_t ring = 1;
    while (ring <= automaton.MaxLength()) {
        ring *= 2;
    }
    std::vector<std::size_t> begins(ring);
    std::size_t count = 0;
    std::uint32_t state = 0;
    read([&](char32_t code, std::size_t begin, std::size_t end) {
        // A dot above is passed over wherever it stands: after an "i" it makes the letter "İ", and a
        // writer's spelling that carries one elsewhere is masked as well.
        if (code == host::CombiningDotAbove) {
            return;
        }
        begins[count & (ring - 1)] = begin;
        state = automaton.Step(state, host::FoldAsciiAndTurkishCase(code));
        if (const std::uint32_t length = automaton.Longest(state); length != 0) {
            AddPlace(places, begins[(count + 1 - length) & (ring - 1)], end, in);
        }
        ++count;
    });
    return places;
}

std::vector<SecretAutomaton::Symbol> Symbols(std::string_view bytes) {
    std::vector<SecretAutomaton::Symbol> symbols;
    symbols.reserve(bytes.size());
    for (const char c : bytes) {
        symbols.push_back(static_cast<unsigned char>(c));
    }
    return symbols;
}

template <class OnCharacter>
void ReadBytes(std::string_view bytes, OnCharacter&& on) {
    for (std::size_t p = 0; p < bytes.size(); ++p) {
        on(static_cast<unsigned char>(bytes[p]), p, p + 1);
    }
}

}  // namespace

void KnownSecrets::BuildAutomata(const std::vector<std::string>& secrets) {
    // Every string is kept folded, as the searches fold each character they read.
    for (const std::string& secret : secrets) {
        if (secret.empty()) {
            continue;
        }
        if (!host::IsValidUtf8(secret)) {
            rawBytes_.Add(FoldedSymbols(Symbols(secret)));
            continue;
        }
        std::vector<SecretAutomaton::Symbol> codes;
        for (const char32_t code : CodePoints(secret)) {
            codes.push_back(code);
        }
        codes = FoldedSymbols(codes);
        codes_.Add(codes);
        // Written as it stands where references are read, a secret that holds one reads as what it stands
        // for.
        std::vector<SecretAutomaton::Symbol> read;
        ReadNarrow(secret, true, false,
                   [&](char32_t code, std::size_t, std::size_t) { read.push_back(code); });
        read = FoldedSymbols(read);
        if (read != codes) {
            codes_.Add(read);
        }
    }
    codes_.Finish();
    rawBytes_.Finish();
}

std::vector<KnownSecrets::Found> KnownSecrets::Written(std::string_view bytes, int spellings) const {
    std::vector<Found> found;
    const auto join = [&](std::vector<Found> more) {
        if (!more.empty()) {
            found = found.empty() ? std::move(more) : Joined(found, more);
        }
    };
    const bool references = bytes.find('&') != std::string_view::npos;
    const bool beyondAscii = beyondAscii_ && std::any_of(bytes.begin(), bytes.end(), [](char c) {
                                 return static_cast<unsigned char>(c) >= 0x80;
                             });
    const auto narrow = [&](bool resolve, bool ansi) {
        join(Search<Found>(codes_, Narrow, [&](auto&& on) { ReadNarrow(bytes, resolve, ansi, on); }));
    };
    narrow(false, false);
    if (references) {
        narrow(true, false);
    }
    if (beyondAscii) {
        narrow(false, true);
        if (references) {
            narrow(true, true);
        }
    }
    join(Search<Found>(rawBytes_, Narrow, [&](auto&& on) { ReadBytes(bytes, on); }));
    // Where no character of a secret has a zero byte in UTF-16, no zero byte in the bytes: no UTF-16 there.
    if (spellings > 1 && (beyondAscii_ || bytes.find('\0') != std::string_view::npos)) {
        for (const bool bigEndian : {false, true}) {
            const bool unitReferences =
                bytes.find(bigEndian ? std::string_view("\0&", 2) : std::string_view("&\0", 2)) !=
                std::string_view::npos;
            for (const std::size_t offset : {0, 1}) {
                for (const bool resolve : {false, true}) {
                    if (resolve && !unitReferences) {
                        continue;
                    }
                    join(Search<Found>(codes_, bigEndian ? Utf16Be : Utf16Le,
                                       [&](auto&& on) { ReadUtf16(bytes, offset, bigEndian, resolve, on); }));
                }
            }
        }
    }
    return found;
}

namespace {

// Whether the automaton's strings stand anywhere in one reading: no places kept, nothing allocated, as this
// runs for every value of a saved file.
template <class Read>
bool Holds(const SecretAutomaton& automaton, Read&& read) {
    if (automaton.Empty()) {
        return false;
    }
    std::uint32_t state = 0;
    bool found = false;
    read([&](char32_t code, std::size_t, std::size_t) {
        if (!found && code != host::CombiningDotAbove) {  // passed over, as Search does
            state = automaton.Step(state, host::FoldAsciiAndTurkishCase(code));
            found = automaton.Longest(state) != 0;
        }
    });
    return found;
}

}  // namespace

bool KnownSecrets::HoldsLiteral(std::string_view text) const {
    if (Empty()) {
        return false;
    }
    // The readings Written takes of narrow bytes.
    const bool references = text.find('&') != std::string_view::npos;
    const bool beyondAscii = beyondAscii_ && std::any_of(text.begin(), text.end(), [](char c) {
                                 return static_cast<unsigned char>(c) >= 0x80;
                             });
    for (const bool resolve : {false, true}) {
        for (const bool ansi : {false, true}) {
            if ((resolve && !references) || (ansi && !beyondAscii)) {
                continue;
            }
            if (Holds(codes_, [&](auto&& on) { ReadNarrow(text, resolve, ansi, on); })) {
                return true;
            }
        }
    }
    return Holds(rawBytes_, [&](auto&& on) { ReadBytes(text, on); });
}

std::string KnownSecrets::LiteralsMasked(std::string_view text) const {
    if (Empty()) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    for (const Found& found : Written(text, 1)) {
        out.append(text.substr(copied, found.Where.Begin - copied));
        out.append(MaskedSecret);
        copied = found.Where.End;
    }
    out.append(text.substr(copied));
    return out;
}

bool KnownSecrets::FollowEvery(std::string_view bytes, int spellings, std::vector<Found>& found) const {
    // Following every mix costs a few steps a byte on bytes a writer produced; many more only where the
    // bytes are made to look like a secret almost everywhere.
    Reach reach;
    reach.Budget = 4 * bytes.size() + 4096;
    const std::array<bool, 256>& starts = spellings == 1 ? starts_[Narrow] : startsAny_;
    for (std::size_t at = NextStart(bytes, 0, starts); at < bytes.size();) {
        if (reach.Spent()) {
            return false;
        }
        if (spellings > 1 && !MayStartAt(SpellingCount, bytes, at)) {
            at = NextStart(bytes, at + 1, starts);
            continue;
        }
        std::size_t end = std::string_view::npos;
        int in = Narrow;
        for (int spelling = Narrow; spelling < spellings; ++spelling) {
            const std::size_t e = LongestAt(static_cast<Spelling>(spelling), bytes, at, reach);
            if (e != std::string_view::npos && (end == std::string_view::npos || e > end)) {
                end = e;
                in = spelling;
            }
        }
        if (end == std::string_view::npos) {
            at = NextStart(bytes, at + 1, starts);
            continue;
        }
        found.push_back({{at, end}, static_cast<Spelling>(in)});
        at = NextStart(bytes, end, starts);
    }
    return !reach.Spent();
}

std::vector<KnownSecrets::Found> KnownSecrets::FoundIn(std::string_view bytes, int spellings) const {
    std::vector<Found> found;
    if (Empty()) {
        return found;
    }
    if (!FollowEvery(bytes, spellings, found)) {
        found = Written(bytes, spellings);
    }
    return found;
}

std::vector<KnownSecrets::Span> KnownSecrets::Spelled(std::string_view bytes) const {
    std::vector<Span> spans;
    for (const Found& found : FoundIn(bytes, 1)) {
        spans.push_back(found.Where);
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
    for (const Found& found : FoundIn(bytes, SpellingCount)) {
        out.append(bytes.substr(copied, found.Where.Begin - copied));
        out.append(kMasks[static_cast<std::size_t>(found.In)]);
        copied = found.Where.End;
    }
    out.append(bytes.substr(copied));
    return out;
}

}  // namespace morvant::platform::soap
