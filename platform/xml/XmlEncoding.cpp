#include "platform/xml/XmlEncoding.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "platform/host/CaseFold.h"

namespace morvant::platform::xml {
namespace {

bool StartsWith(std::string_view bytes, std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
}

using namespace std::string_view_literals;

// The width and byte order of a named wide encoding: UTF-16 and UTF-32 with or without their order, UCS-2 and
// UCS-4 likewise, and Windows' "unicode" (UTF-16LE). Only these names: another that libxml2 would take for
// one of them (UNICODELITTLE, CSUNICODE ...) is an encoding the service does not read.
TextEncoding WideByName(std::string_view name) {
    static constexpr std::array<std::string_view, 12> kSixteen = {
        "utf-16", "utf16", "utf-16le", "utf-16be", "utf16le", "utf16be",
        "ucs-2",  "ucs2",  "ucs-2le",  "ucs-2be",  "unicode", "iso-10646-ucs-2"};
    static constexpr std::array<std::string_view, 11> kThirtyTwo = {
        "utf-32", "utf32", "utf-32le", "utf-32be", "utf32le",        "utf32be",
        "ucs-4",  "ucs4",  "ucs-4le",  "ucs-4be",  "iso-10646-ucs-4"};
    const std::string lower = host::AsciiLower(name);
    const auto named = [&](const auto& names) {
        return std::find(names.begin(), names.end(), lower) != names.end();
    };
    TextEncoding encoding;
    if (named(kSixteen)) {
        encoding.UnitBytes = 2;
        encoding.BigEndian = !(lower.ends_with("le") || lower == "unicode");
    } else if (named(kThirtyTwo)) {
        encoding.UnitBytes = 4;
        encoding.BigEndian = !lower.ends_with("le");
    }
    return encoding;
}

TextEncoding Wide(std::size_t unit, bool bigEndian, std::size_t mark) {
    TextEncoding encoding;
    encoding.UnitBytes = unit;
    encoding.BigEndian = bigEndian;
    encoding.MarkBytes = mark;
    encoding.Name = std::string(unit == 2 ? "UTF-16" : "UTF-32") + (bigEndian ? "BE" : "LE");
    return encoding;
}

// The first character of UTF-32 text without a mark, whatever it is: read as UTF-16 in the same order, its
// four bytes hold U+0000 or a control character below U+0011 other than white space, which no text starts
// with, while as UTF-32 they are one character (a code below U+110000).
std::optional<TextEncoding> Utf32ByZeros(std::string_view b, std::size_t mark) {
    if (b.size() < 4) {
        return std::nullopt;
    }
    const auto noTextStart = [](char high, char low) {
        const auto code = static_cast<unsigned char>(low);
        return high == '\0' && code <= 0x10 && code != '\t' && code != '\n' && code != '\r';
    };
    if (noTextStart(b[0], b[1])) {
        return Wide(4, true, mark);
    }
    if (noTextStart(b[3], b[2])) {
        return Wide(4, false, mark);
    }
    return std::nullopt;
}

// The zero bytes of a first ASCII character in UTF-16 text without a mark.
std::optional<TextEncoding> Utf16ByZeros(std::string_view b) {
    if (b.size() >= 2 && b[0] == '\0' && b[1] != '\0') {
        return Wide(2, true, 0);
    }
    if (b.size() >= 2 && b[0] != '\0' && b[1] == '\0') {
        return Wide(2, false, 0);
    }
    return std::nullopt;
}

// The characters every EBCDIC code page has at the same byte, as ASCII: letters, digits, white space and the
// markup of a declaration; '\0' for any other byte. The double quote is 0x7F in most pages and 0xFC in the
// Turkish one.
char EbcdicInvariant(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    const auto in = [&](unsigned char first, unsigned char last, char from) {
        return b >= first && b <= last ? static_cast<char>(from + (b - first)) : '\0';
    };
    for (const char c : {in(0x81, 0x89, 'a'), in(0x91, 0x99, 'j'), in(0xA2, 0xA9, 's'), in(0xC1, 0xC9, 'A'),
                         in(0xD1, 0xD9, 'J'), in(0xE2, 0xE9, 'S'), in(0xF0, 0xF9, '0')}) {
        if (c != '\0') {
            return c;
        }
    }
    // '!' is 0x5A in IBM037 and 0x4F in IBM1026.
    static constexpr std::array<std::pair<unsigned char, char>, 19> kMarkup = {{{0x40, ' '},
                                                                                {0x25, '\n'},
                                                                                {0x15, '\n'},
                                                                                {0x05, '\t'},
                                                                                {0x0D, '\r'},
                                                                                {0x4C, '<'},
                                                                                {0x6F, '?'},
                                                                                {0x6E, '>'},
                                                                                {0x7E, '='},
                                                                                {0x4B, '.'},
                                                                                {0x60, '-'},
                                                                                {0x6D, '_'},
                                                                                {0x7A, ':'},
                                                                                {0x61, '/'},
                                                                                {0x7D, '\''},
                                                                                {0x7F, '"'},
                                                                                {0xFC, '"'},
                                                                                {0x5A, '!'},
                                                                                {0x4F, '!'}}};
    for (const auto& [code, c] : kMarkup) {
        if (b == code) {
            return c;
        }
    }
    return '\0';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsNameCharacter(char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
}

// Markup in EBCDIC at the start, after white space: "<!--", "<!DOCTYPE", or "<" (or "<?") and a name that
// ends where a tag's or an instruction's name ends. Read as ASCII these bytes start with no "<", so no text
// in an ASCII encoding the parser could read is taken for EBCDIC.
bool StartsWithEbcdicMarkup(std::string_view bytes) {
    std::size_t p = 0;
    const auto at = [&](std::size_t i) { return i < bytes.size() ? EbcdicInvariant(bytes[i]) : '\0'; };
    while (p < bytes.size() && IsSpace(at(p))) {
        ++p;
    }
    if (at(p) != '<') {
        return false;
    }
    ++p;
    if (at(p) == '!') {
        const auto reads = [&](std::string_view word) {
            for (std::size_t i = 0; i < word.size(); ++i) {
                if (at(p + 1 + i) != word[i]) {
                    return false;
                }
            }
            return true;
        };
        return reads("--") || reads("DOCTYPE");
    }
    if (at(p) == '?') {
        ++p;
    }
    if (!IsNameStart(at(p))) {
        return false;
    }
    while (IsNameCharacter(at(p))) {
        ++p;
    }
    return p == bytes.size() || IsSpace(at(p)) || at(p) == '>' || at(p) == '/' || at(p) == '?';
}

// The encoding pseudo-attribute of an XML declaration at the very start of the bytes, each byte read as the
// character `read` gives it ('\0' for none); empty where the bytes start with no declaration or it names
// none. The declaration's pseudo-attributes are read one after the other, so that a word in the document
// after it is never taken for one, however long the declaration.
template <class Read>
std::string DeclarationEncoding(std::string_view bytes, Read read) {
    std::size_t p = 0;
    const auto at = [&](std::size_t i) { return i < bytes.size() ? read(bytes[i]) : '\0'; };
    const auto skipSpace = [&] {
        while (IsSpace(at(p))) {
            ++p;
        }
    };
    const auto reads = [&](std::size_t from, std::size_t to, std::string_view word) {
        if (to - from != word.size()) {
            return false;
        }
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (at(from + i) != word[i]) {
                return false;
            }
        }
        return true;
    };
    if (!reads(0, 5, "<?xml")) {
        return {};
    }
    p = 5;
    // Pseudo-attributes follow white space each; "?>" (or anything else) ends them.
    while (IsSpace(at(p))) {
        skipSpace();
        const std::size_t name = p;
        while (IsNameStart(at(p))) {
            ++p;
        }
        const std::size_t nameEnd = p;
        skipSpace();
        if (nameEnd == name || at(p) != '=') {
            return {};
        }
        ++p;
        skipSpace();
        const char quote = at(p);
        if (quote != '"' && quote != '\'') {
            return {};
        }
        const std::size_t value = ++p;
        while (at(p) != quote) {
            if (at(p) == '\0' || at(p) == '<' || at(p) == '>') {
                return {};
            }
            ++p;
        }
        if (reads(name, nameEnd, "encoding")) {
            std::string found;
            for (std::size_t i = value; i < p; ++i) {
                found += at(i);
            }
            return found;
        }
        ++p;
    }
    return {};
}

// Whether a converter reads EBCDIC markup in the named encoding: "<?" is 0x4C 0x6F in it.
bool ReadsEbcdic(std::string_view name) {
    if (!IsEncodingName(name)) {
        return false;
    }
    const iconv_t cd = iconv_open("UTF-8", std::string(name).c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return false;
    }
    char in[] = "\x4C\x6F";
    char out[16];
    char* from = in;
    std::size_t fromLeft = 2;
    char* to = out;
    std::size_t toLeft = sizeof out;
    const std::size_t done = iconv(cd, &from, &fromLeft, &to, &toLeft);
    iconv_close(cd);
    return done != static_cast<std::size_t>(-1) && std::string_view(out, sizeof out - toLeft) == "<?";
}

}  // namespace

bool IsEncodingName(std::string_view name) {
    return !name.empty() && name.size() <= 40 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_' || c == ':' || c == '-';
    });
}

std::string DeclaredEncoding(std::string_view bytes) {
    if (StartsWith(bytes, "\xEF\xBB\xBF"sv)) {
        bytes.remove_prefix(3);
    }
    return DeclarationEncoding(bytes, [](char c) { return c; });
}

std::string EbcdicDeclaredEncoding(std::string_view bytes) {
    return DeclarationEncoding(bytes, &EbcdicInvariant);
}

TextEncoding DetectEncoding(std::string_view bytes, std::string_view charset) {
    if (StartsWith(bytes, "\x00\x00\xFE\xFF"sv)) {
        return Wide(4, true, 4);
    }
    if (StartsWith(bytes, "\xFF\xFE\x00\x00"sv)) {
        return Wide(4, false, 4);
    }
    if (StartsWith(bytes, "\xFE\xFF"sv) || StartsWith(bytes, "\xFF\xFE"sv)) {
        // A UTF-16 mark over UTF-32 text is read as the text is.
        const std::optional<TextEncoding> wider = Utf32ByZeros(bytes.substr(2), 2);
        return wider ? *wider : Wide(2, bytes[0] == '\xFE', 2);
    }
    if (StartsWith(bytes, "\xEF\xBB\xBF"sv)) {
        TextEncoding encoding;
        encoding.Name = "UTF-8";
        encoding.MarkBytes = 3;
        return encoding;
    }
    const std::optional<TextEncoding> utf32 = Utf32ByZeros(bytes, 0);
    const TextEncoding named = WideByName(charset);
    if (utf32 && (charset.empty() || named.UnitBytes != 4)) {
        return *utf32;
    }
    if (StartsWithEbcdicMarkup(bytes)) {
        TextEncoding encoding;
        encoding.Ebcdic = true;
        if (ReadsEbcdic(charset)) {
            encoding.Name = std::string(charset);
        } else if (std::string declared = EbcdicDeclaredEncoding(bytes); ReadsEbcdic(declared)) {
            encoding.Name = std::move(declared);
        }
        return encoding;
    }
    if (!charset.empty()) {
        if (named.UnitBytes == 1) {
            TextEncoding encoding;
            encoding.Name = std::string(charset);
            return encoding;
        }
        // The header names the width; the zeros tell the order where the name does not.
        const std::optional<TextEncoding> seen = named.UnitBytes == 4 ? utf32 : Utf16ByZeros(bytes);
        const std::string lower = host::AsciiLower(charset);
        const bool ordered = lower.ends_with("le") || lower.ends_with("be") || lower == "unicode";
        return Wide(named.UnitBytes, !ordered && seen ? seen->BigEndian : named.BigEndian, 0);
    }
    if (const std::optional<TextEncoding> seen = Utf16ByZeros(bytes)) {
        return *seen;
    }
    TextEncoding encoding;
    encoding.Name = DeclaredEncoding(bytes);
    // A declaration of a wide encoding in bytes that are not wide is wrong; the parser then reads UTF-8.
    if (WideByName(encoding.Name).UnitBytes != 1) {
        encoding.Name = "UTF-8";
    }
    return encoding;
}

}  // namespace morvant::platform::xml
