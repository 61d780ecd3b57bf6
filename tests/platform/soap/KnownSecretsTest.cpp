/*
 * Tests KnownSecrets by comparing its Masked and Spelled output with a slow reference reader built
 * in this file. ReadingsAt lists every character a byte offset can be read as in one of three
 * layouts. SpellingEnd walks a secret character by character over the set of offsets reached so
 * far. LongestAt picks the furthest end over all secrets and layouts, and ReferenceMasked and
 * ReferenceSpelled scan left to right with it. ExpectAsReference runs both sides on fixed cases
 * and on seeded random inputs.
 */
#include "platform/soap/KnownSecrets.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>
#include <utility>

#include "platform/host/CaseFold.h"
#include "platform/host/CodePage.h"
#include "platform/host/Utf8.h"
#include "platform/soap/Masking.h"

// KnownSecrets against a plain reader: at each place it reads every character the bytes can stand for (a
// UTF-8 sequence or UTF-16 unit, a code page byte, a reference), follows every reading of a secret in any
// letter case (ASCII and Turkish), and masks left to right the longest spelling it finds.
namespace morvant::platform::soap {
namespace {

using namespace std::string_literals;

// One character read at a position, and the byte offset just past it; one position can give
// several ends, e.g. a single byte, a longer UTF-8 sequence or a reference.
struct Reading {
    char32_t Code;
    std::size_t End;
};

// Width is the bytes per unit; BigEndian matters only when Width is 2.
struct Layout {
    std::size_t Width;
    bool BigEndian;
};

// The index into this array is what Found::Layout holds and what sets the mask's width: 0 for
// single bytes, 1 for UTF-16LE, 2 for UTF-16BE.
constexpr Layout kLayouts[] = {{1, false}, {2, false}, {2, true}};

// Gives nullopt when a whole unit does not fit, so a trailing odd byte ends a UTF-16 reading.
// Example: "A\0" gives 0x0041 little-endian and 0x4100 big-endian.
std::optional<char32_t> UnitAt(std::string_view bytes, std::size_t at, Layout layout) {
    if (at + layout.Width > bytes.size()) {
        return std::nullopt;
    }
    const auto first = static_cast<unsigned char>(bytes[at]);
    if (layout.Width == 1) {
        return first;
    }
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return layout.BigEndian ? char32_t(first << 8 | second) : char32_t(second << 8 | first);
}

// Does not validate; callers pass sequences already checked or produced by host code. The lead
// keeps its payload bits, so size 2 masks with 0x1F. Example: "ş" (C5 9F) gives 0x05 << 6 | 0x1F =
// 0x15F.
char32_t Decode(std::string_view utf8) {
    const auto lead = static_cast<unsigned char>(utf8[0]);
    char32_t code = utf8.size() == 1 ? lead : lead & (0xFF >> (utf8.size() + 1));
    for (std::size_t k = 1; k < utf8.size(); ++k) {
        code = code << 6 | (static_cast<unsigned char>(utf8[k]) & 0x3F);
    }
    return code;
}

// "&#351;", "&#x15F;", "&amp;" ... read unit by unit.
std::optional<Reading> ReferenceAt(std::string_view bytes, std::size_t at, Layout layout) {
    std::string text;
    if (UnitAt(bytes, at, layout) != U'&') {
        return std::nullopt;
    }
    // Collects only ASCII units from the '&' on, stopping at ';', at the first non-ASCII unit or
    // at the end; a reference cut short fails the check below.
    for (std::size_t p = at;; p += layout.Width) {
        const std::optional<char32_t> unit = UnitAt(bytes, p, layout);
        if (!unit || *unit >= 0x80) {
            break;
        }
        text += static_cast<char>(*unit);
        if (*unit == ';') {
            break;
        }
    }
    if (!text.starts_with('&') || !text.ends_with(';')) {
        return std::nullopt;
    }
    // end counts units, so in UTF-16 "&#55;" (5 units) ends 10 bytes on.
    const std::size_t end = at + text.size() * layout.Width;
    const std::string name = text.substr(1, text.size() - 2);
    for (const auto& [entity, code] :
         {std::pair{"lt", U'<'}, {"gt", U'>'}, {"amp", U'&'}, {"quot", U'"'}, {"apos", U'\''}}) {
        if (name == entity) {
            return Reading{code, end};
        }
    }
    if (!name.starts_with('#')) {
        return std::nullopt;
    }
    const bool hex = name.starts_with("#x") || name.starts_with("#X");
    const std::string digits = name.substr(hex ? 2 : 1);
    if (digits.empty() ||
        digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos) {
        return std::nullopt;
    }
    // Leading zeros are dropped before the 8-digit limit, so "&#0000065;" reads as 'A', while a
    // longer number is refused before stoul could overflow. All zeros ("&#0;") give no reading.
    const std::size_t significant = digits.find_first_not_of('0');
    if (significant == std::string::npos || digits.size() - significant > 8) {
        return std::nullopt;
    }
    const unsigned long code = std::stoul(digits.substr(significant), nullptr, hex ? 16 : 10);
    // Beyond the last Unicode code point.
    if (code > 0x10FFFF) {
        return std::nullopt;
    }
    return Reading{static_cast<char32_t>(code), end};
}

std::vector<Reading> ReadingsAt(std::string_view bytes, std::size_t at, Layout layout) {
    std::vector<Reading> readings;
    if (layout.Width == 1) {
        // Every length from 1 to 4 that is valid UTF-8 and re-encodes to the same bytes is a
        // reading, so a position can give several readings or none.
        for (std::size_t length = 1; length <= 4 && at + length <= bytes.size(); ++length) {
            const std::string_view sequence = bytes.substr(at, length);
            if (host::IsValidUtf8(sequence) && host::EncodeUtf8(Decode(sequence)) == sequence) {
                readings.push_back({Decode(sequence), at + length});
            }
        }
        // A high byte is also read as one code page character, unless the conversion gives nothing
        // or "?". Example: 0xC3 alone is a code page letter, and 0xC3 0x83 is also one UTF-8
        // character ending two bytes on.
        if (at < bytes.size() && static_cast<unsigned char>(bytes[at]) >= 0x80) {
            const std::string utf8 = host::AnsiToUtf8(bytes.substr(at, 1));
            if (!utf8.empty() && utf8 != "?") {
                readings.push_back({Decode(utf8), at + 1});
            }
        }
    } else if (const std::optional<char32_t> unit = UnitAt(bytes, at, layout)) {
        const std::optional<char32_t> low = UnitAt(bytes, at + 2, layout);
        // A high surrogate followed by a low one reads as one character over four bytes: D83D DE00
        // gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A lone surrogate gives no unit reading.
        if (*unit >= 0xD800 && *unit < 0xDC00 && low && *low >= 0xDC00 && *low < 0xE000) {
            readings.push_back({0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00), at + 4});
        } else if (*unit < 0xD800 || *unit >= 0xE000) {
            readings.push_back({*unit, at + 2});
        }
    }
    if (const std::optional<Reading> reference = ReferenceAt(bytes, at, layout)) {
        readings.push_back(*reference);
    }
    return readings;
}

// The furthest end of a spelling of the secret that starts at `at`.
std::optional<std::size_t> SpellingEnd(const std::string& secret, std::string_view bytes, std::size_t at,
                                       Layout layout) {
    // A secret that is not UTF-8 is matched only as raw bytes in the one-byte layout, folding
    // ASCII letters alone.
    if (!host::IsValidUtf8(secret)) {
        return layout.Width == 1 && host::EqualsIgnoringAsciiCase(bytes.substr(at, secret.size()), secret)
                   ? std::optional(at + secret.size())
                   : std::nullopt;
    }
    // Holds every byte offset where some spelling of the secret's prefix so far can end; as a set
    // it merges duplicates, so the work stays bounded by the distinct offsets.
    std::set<std::size_t> reached{at};
    char32_t previous = 0;
    for (std::size_t i = 0; i < secret.size();) {
        const auto lead = static_cast<unsigned char>(secret[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const char32_t code = Decode(std::string_view(secret).substr(i, length));
        i += length;
        // "i" and a dot above is "İ", in the secret and in the bytes.
        const char32_t folded = host::FoldAsciiAndTurkishCase(code);
        // A combining dot right after a character that folds to 'i' is dropped from the secret,
        // and the bytes side may take such a dot below. previous is reset, so a second dot is a
        // character of its own.
        if (code == host::CombiningDotAbove && previous == U'i') {
            previous = 0;
            continue;
        }
        previous = folded;
        std::set<std::size_t> next;
        for (const std::size_t p : reached) {
            for (const Reading& reading : ReadingsAt(bytes, p, layout)) {
                if (host::FoldAsciiAndTurkishCase(reading.Code) != folded) {
                    continue;
                }
                next.insert(reading.End);
                // After any reading that folds to 'i', a following combining dot in any spelling
                // (e.g. "&#775;") may be taken with it. Both ends are kept, so the next character
                // can start at either.
                for (const Reading& dot : ReadingsAt(bytes, reading.End, layout)) {
                    if (folded == U'i' && dot.Code == host::CombiningDotAbove) {
                        next.insert(dot.End);
                    }
                }
            }
        }
        // No reading continues any spelling, so the secret does not start at `at`.
        if (next.empty()) {
            return std::nullopt;
        }
        reached = std::move(next);
    }
    // The set is ordered, so its last element is the end of the longest spelling.
    return *reached.rbegin();
}

// End is a byte offset; Layout is an index into kLayouts.
struct Found {
    std::size_t End;
    std::size_t Layout;
};

std::optional<Found> LongestAt(const std::vector<std::string>& secrets, std::string_view bytes,
                               std::size_t at, std::size_t layouts) {
    std::optional<Found> longest;
    for (std::size_t layout = 0; layout < layouts; ++layout) {
        for (const std::string& secret : secrets) {
            const std::optional<std::size_t> end =
                secret.empty() ? std::nullopt : SpellingEnd(secret, bytes, at, kLayouts[layout]);
            // Only a strictly longer end replaces the match, so on a tie the earlier layout and
            // secret win. Example "SameEndInTwoSpellings": "a\0b\0"s ends at 4 in the byte layout
            // and "ab" ends at 4 as UTF-16LE; layout 0 is tried first, so single-byte stars are
            // written.
            if (end && (!longest || *end > longest->End)) {
                longest = Found{*end, layout};
            }
        }
    }
    return longest;
}

std::string ReferenceMasked(const std::vector<std::string>& secrets, std::string_view bytes) {
    std::string out;
    // Greedy, left to right: scanning resumes at a match's end, so matches never overlap. Example:
    // "aaaaaaa" with "aa" and "aaa" matches 0–3 and 3–6, and the last 'a' is copied.
    for (std::size_t at = 0; at < bytes.size();) {
        const std::optional<Found> found = LongestAt(secrets, bytes, at, std::size(kLayouts));
        if (!found) {
            out += bytes[at++];
            continue;
        }
        // The mask is written in the matched layout's width, with each character beside a NUL in
        // that layout's byte order.
        for (const char c : MaskedSecret) {
            out += found->Layout == 0   ? std::string(1, c)
                   : found->Layout == 1 ? std::string{c, '\0'}
                                        : std::string{'\0', c};
        }
        at = found->End;
    }
    return out;
}

std::vector<std::pair<std::size_t, std::size_t>> ReferenceSpelled(const std::vector<std::string>& secrets,
                                                                  std::string_view bytes) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (std::size_t at = 0; at < bytes.size();) {
        // Spans are sought in the one-byte layout only.
        const std::optional<Found> found = LongestAt(secrets, bytes, at, 1);
        if (!found) {
            ++at;
            continue;
        }
        spans.emplace_back(at, found->End);
        at = found->End;
    }
    return spans;
}

// Widens each byte with a NUL in the given order; non-ASCII bytes become units below 0x100.
std::string Utf16(std::string_view ascii, bool bigEndian) {
    std::string out;
    for (const char c : ascii) {
        out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return out;
}

void ExpectAsReference(const std::vector<std::string>& secrets, std::string_view bytes) {
    const KnownSecrets known(secrets);
    // ASSERT returns from this helper at the first mismatch, so Spelled goes unchecked for that
    // input.
    ASSERT_EQ(known.Masked(bytes), ReferenceMasked(secrets, bytes));
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (const KnownSecrets::Span& span : known.Spelled(bytes)) {
        spans.emplace_back(span.Begin, span.End);
    }
    ASSERT_EQ(spans, ReferenceSpelled(secrets, bytes));
}

struct OracleCase {
    const char* Name;
    std::vector<std::string> Secrets;
    std::string Bytes;
};

// Literals with the s suffix keep their NULs. "\0" and "7" are split so the 7 is not read into an
// octal escape.
const OracleCase kOracleCases[] = {
    {"EveryNarrowSpelling", {"şifreĞ"}, "a şifreĞ b &#351;ifre&#x11E; c \xFEifre\xD0 d &#x15f;&#105;freĞ"},
    {"EntitiesInAnyMix", {"a&b<\"'>"}, "a&amp;b&lt;&quot;&apos;&gt; a&#38;b<\"'&#x3E; a&b<\"'>"},
    {"LeadingZerosAndHugeNumbers", {"Ab"}, "&#0000065;b &#x0041;&#98; &#99999999999999999999;b &#0;b"},
    {"Utf16BothOrders",
     {"Kx7"},
     Utf16("..Kx7..", false) + Utf16("Kx&#55;", true) +
         "\0K\0x\0"
         "7"s},
    {"SecretsThatContainEachOther", {"ab", "abc", "bc", "b"}, "abcab abc bcab &#97;bc"},
    {"OverlappingPlaces", {"aa", "aaa"}, "aaaaaaa &amp;aa"},
    {"AmpersandSecret", {"&&", "&amp;"}, "&&amp;&amp;amp;&#38;&&amp;amp;"},
    {"SameEndInTwoSpellings", {"ab", "a\0b\0"s}, "a\0b\0"s},
    {"LongestAcrossSpellings", {"ab", "abc"}, "a\0b\0c\0ab"s},
    {"ControlCharactersAndNul", {"\x01\t", "x\0y"s}, "\x01\t&#1;&#9; x\0y &#x78;\0y"s},
    {"NoUtf8Secret", {"\xFF\xFE", "\xC3"}, "\xFF\xFE \xC3\x83 \xC3"},
    {"CodePageLeadEqualsUtf8Lead", {"ÃÃ"}, "\xC3\xC3 \xC3\x83\xC3 \xC3\xC3\x83 &#195;\xC3"},
    {"OutsideTheBasicPlane", {"😀x"}, "😀x &#128512;x &#x1F600;&#120; " + Utf16("&#128512;x", false)},
    {"CutShort", {"parola"}, "parol &#112;arol&#97 parola&#"},
    {"TurkishLettersAround", {"İı"}, "İıİı &#304;&#305; \xDD\xFD ııİ"},
    {"HugeValue", {"Kx7pq2Wd9z"}, std::string(20000, 'K') + "Kx7pq2Wd9z" + std::string(1000, '&')},
    {"EveryLetterCase",
     {"gizli-Parola"},
     "GIZLI-PAROLA gizli-parola GİZLİ-PAROLA gızlı-parola &#71;İzLi-pArOlA G\xDDZL\xDD-PAROLA " +
         Utf16("GIZLI-PAROLA", true)},
    {"TurkishLettersInEveryCase",
     {"şifreĞüÖç", "Çİ"},
     "ŞİFREğÜöÇ şIfReĞüöç \xDEIFRE\xF0\xDC\xD6\xC7 &#350;ifre&#x11F;&#xDC;&#246;&#199; çi ÇI çı ÇıÇİ"},
    {"UpperCasedBasicCredentials", {"dXNlcjpwYXNz"}, "Basic DXNLCJPWYXNZ, basic dxnlcjpwyxnz"},
    // "İ" as Java, .NET and Python lower it, in the bytes and in a secret; a dot elsewhere is a character.
    {"IWithADotAbove",
     {"gizli", "xİ\u0307", "ai\u0307"},
     "gi\u0307zli\u0307 GI\u0307ZLI\u0307 g&#105;&#775;zl&#x130; xi ai a\u0307 " +
         Utf16("gi&#775;zli&#x307;", false) + Utf16("GI&#x307;ZLI", true)},
};

class KnownSecretsOracle : public testing::TestWithParam<OracleCase> {};

TEST_P(KnownSecretsOracle, MasksAsThePlainReader) {
    ExpectAsReference(GetParam().Secrets, GetParam().Bytes);
}

// The Name becomes the test's name, so each must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Cases, KnownSecretsOracle, testing::ValuesIn(kOracleCases),
                         [](const testing::TestParamInfo<OracleCase>& param) {
                             return std::string(param.param.Name);
                         });

// Random bytes built from pieces of secrets in mixed spellings, markup and references.
TEST(KnownSecretsOracle, SeededRandomInputs) {
    const std::vector<std::string> pool = {"gizli-Parola", "şifreĞ", "&a",    "ab", "abc", "Ã",        "\xFF",
                                           "İı",           "😀",      "&amp;", "x",  "Kx7", "gi\u0307z"};
    const std::vector<std::string> pieces = {
        "&",  "&amp;", "&#",     "&#x",     ";",    "#",    "x",    "0",      "1",      "5",   "a", "b",
        "c",  "K",     "7",      "ş",       "\xFE", "Ğ",    "ı",    "İ",      "\xDD",   "\0"s, "<", ">",
        "\"", "'",     "&#351;", "&#x15F;", "\x01", "\xC3", "\x83", "😀",      "&lt;",   " ",   "A", "I",
        "i",  "Ş",     "G",      "\xFD",    "\xDE", "P",    "p",    "\u0307", "&#775;", "\xCC"};
    // The seed is fixed, so each run replays the same 300 rounds and a failing round can be found
    // again from the trace.
    std::mt19937 random(20241214);
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> secrets;
        // One to three secrets are drawn with replacement, so duplicates occur; "\xFF" in the pool
        // reaches the raw-byte path.
        for (std::size_t n = random() % 3 + 1; n > 0; --n) {
            secrets.push_back(pool[random() % pool.size()]);
        }
        std::string bytes;
        // Zero to 39 pieces, so empty input is tested as well.
        for (std::size_t n = random() % 40; n > 0; --n) {
            bytes += pieces[random() % pieces.size()];
        }
        // About a third of the rounds widen the bytes to UTF-16, in either order.
        if (random() % 3 == 0) {
            bytes = random() % 2 ? Utf16(bytes, false) : Utf16(bytes, true);
        }
        testing::Message trace;
        trace << "round " << round << ", secrets";
        for (const std::string& secret : secrets) {
            trace << " " << testing::PrintToString(secret);
        }
        // Attaches the round and its secrets to any failure inside ExpectAsReference.
        SCOPED_TRACE(trace);
        ExpectAsReference(secrets, bytes);
    }
}

}  // namespace
}  // namespace morvant::platform::soap
