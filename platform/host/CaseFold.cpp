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
    std::string result = AsciiLower(text);
    static const std::pair<std::string_view, std::string_view> kCapitals[] = {
        {"Ç", "ç"}, {"Ö", "ö"}, {"Ü", "ü"}, {"Ğ", "ğ"}, {"İ", "i"}, {"Ş", "ş"}};
    for (const auto& [upper, lower] : kCapitals) {
        ReplaceEvery(result, upper, lower);
    }
    if (dotless == DotlessI::Fold) {
        ReplaceEvery(result, "ı", "i");
    }
    return result;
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
