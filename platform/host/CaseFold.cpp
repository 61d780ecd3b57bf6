#include "platform/host/CaseFold.h"

#include <Poco/Ascii.h>
#include <Poco/String.h>
#include <Poco/TextIterator.h>
#include <Poco/UTF8Encoding.h>
#include <Poco/Unicode.h>

#include <algorithm>

namespace morvant::platform::host {

namespace {

// Appends the UTF-8 of a code point.
void AppendCode(std::string& out, Poco::UTF8Encoding& utf8, int code) {
    unsigned char encoded[4];
    const int length = utf8.convert(code, encoded, sizeof encoded);
    out.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(length));
}

// Lowers UTF-8 text in one pass, lower(code) deciding each character. An "I" or "i" that a combining dot
// above follows is the capital İ as Java, .NET and Python lower or decompose it: "i", the dot dropped. Bytes
// that are not UTF-8 become '?'.
template <class Lower>
std::string LowerEachCharacter(std::string_view text, const Lower& lower) {
    Poco::UTF8Encoding utf8;
    std::string out;
    out.reserve(text.size());
    const std::string bytes(text);
    const Poco::TextIterator end(bytes);
    for (Poco::TextIterator it(bytes, utf8); it != end;) {
        const int ch = *it;
        ++it;
        if (ch < 0) {
            out.push_back('?');
        } else if ((ch == 'I' || ch == 'i') && it != end && *it == static_cast<int>(CombiningDotAbove)) {
            out.push_back('i');
            ++it;
        } else {
            AppendCode(out, utf8, lower(ch));
        }
    }
    return out;
}

}  // namespace

char AsciiUpper(char ch) {
    return static_cast<char>(Poco::Ascii::toUpper(ch));
}

char AsciiLower(char ch) {
    return static_cast<char>(Poco::Ascii::toLower(ch));
}

std::string AsciiUpper(std::string_view text) {
    std::string result(text);
    Poco::toUpperInPlace(result);
    return result;
}

std::string AsciiLower(std::string_view text) {
    std::string result(text);
    Poco::toLowerInPlace(result);
    return result;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Poco::Ascii::toLower(x) == Poco::Ascii::toLower(y);
           });
}

std::string TurkishLower(std::string_view text) {
    return LowerEachCharacter(text, [](int ch) {
        return ch == 'I' ? 0x131 : ch == 0x130 ? 'i' : Poco::Unicode::toLower(ch);
    });
}

std::string LowerAsciiAndTurkishCapitals(std::string_view text, DotlessI dotless) {
    // One pass: each of the Turkish letters is two bytes whose second byte can start no other character.
    std::string lower;
    lower.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if ((ch == 'I' || ch == 'i') && next == 0xCC && i + 2 < text.size() &&
            static_cast<unsigned char>(text[i + 2]) == 0x87) {  // "I" or "i" and a combining dot above: İ
            lower.push_back('i');
            i += 2;
        } else if (ch >= 'A' && ch <= 'Z') {
            lower.push_back(static_cast<char>(ch + ('a' - 'A')));
        } else if (ch == 0xC3 && (next == 0x87 || next == 0x96 || next == 0x9C)) {  // Ç Ö Ü
            lower.push_back(static_cast<char>(ch));
            lower.push_back(static_cast<char>(next + 0x20));
            ++i;
        } else if ((ch == 0xC4 || ch == 0xC5) && next == 0x9E) {  // Ğ Ş
            lower.push_back(static_cast<char>(ch));
            lower.push_back(static_cast<char>(0x9F));
            ++i;
        } else if (ch == 0xC4 && (next == 0xB0 || (next == 0xB1 && dotless == DotlessI::Fold))) {  // İ, ı
            lower.push_back('i');
            ++i;
        } else {
            lower.push_back(static_cast<char>(ch));
        }
    }
    return lower;
}

char32_t FoldAsciiAndTurkishCase(char32_t ch) {
    if (ch < 0x80) {
        return ch == 'I' ? U'i' : ch >= 'A' && ch <= 'Z' ? ch + ('a' - 'A') : ch;
    }
    if (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) {  // Latin-1 capitals, the multiplication sign is none
        return ch + 0x20;
    }
    switch (ch) {
        case 0x11E:  // Ğ
        case 0x15E:  // Ş
            return ch + 1;
        case 0x130:  // İ
        case 0x131:  // ı
            return U'i';
        default:
            return ch;
    }
}

std::string FoldIgnoringDotsOnI(std::string_view text) {
    return LowerEachCharacter(text, [](int ch) {
        return ch == 'I' || ch == 0x130 || ch == 0x131 ? 'i' : Poco::Unicode::toLower(ch);
    });
}

}  // namespace morvant::platform::host
