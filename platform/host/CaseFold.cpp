#include "platform/host/CaseFold.h"

#include <Poco/Ascii.h>
#include <Poco/String.h>
#include <Poco/TextIterator.h>
#include <Poco/UTF8Encoding.h>
#include <Poco/UTF8String.h>
#include <Poco/Unicode.h>

#include <algorithm>
#include <utility>

namespace morvant::platform::host {

namespace {

void ReplaceEvery(std::string& text, std::string_view from, std::string_view to) {
    for (auto pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size())) {
        text.replace(pos, from.size(), to);
    }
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
    std::string dotted(text);
    ReplaceEvery(dotted, "İ", "i");
    ReplaceEvery(dotted, "I", "ı");
    return Poco::UTF8::toLower(dotted);
}

std::string LowerAsciiAndTurkishCapitals(std::string_view text, DotlessI dotless) {
    // One pass: each of the Turkish letters is two bytes whose second byte can start no other character.
    std::string lower;
    lower.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (ch >= 'A' && ch <= 'Z') {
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
    Poco::UTF8Encoding utf8;
    std::string folded;
    folded.reserve(text.size());
    const std::string bytes(text);
    const Poco::TextIterator end(bytes);
    for (Poco::TextIterator it(bytes, utf8); it != end; ++it) {
        int ch = *it;
        if (ch < 0) {
            folded.push_back('?');
            continue;
        }
        ch = ch == 'I' || ch == 0x130 || ch == 0x131 ? 'i' : Poco::Unicode::toLower(ch);
        unsigned char encoded[4];
        const int length = utf8.convert(ch, encoded, sizeof encoded);
        folded.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(length));
    }
    return folded;
}

}  // namespace morvant::platform::host
