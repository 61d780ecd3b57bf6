#include "foundation/uUtility_eBelge.h"

#include <Poco/RegularExpression.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "platform/crypto/RandomUuid.h"
#include "platform/host/CaseFold.h"
#include "platform/host/Utf8.h"

namespace morvant::foundation {

namespace {

bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlankOrControl(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlankOrControl(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

namespace {

bool SameText(std::string_view a, std::string_view b, bool caseSensitive) {
    if (a.size() != b.size()) {
        return false;
    }
    if (caseSensitive) {
        return a == b;
    }
    return platform::host::EqualsIgnoringAsciiCase(a, b);
}

std::string ReplaceAll(std::string_view text, std::string_view word, std::string_view replacement) {
    if (word.empty()) {
        return std::string(text);
    }
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, from)) {
        out.append(text.substr(from, at - from));
        out.append(replacement);
        from = at + word.size();
    }
    out.append(text.substr(from));
    return out;
}

}  // namespace

void TReplacer::Add(std::string word, std::string toReplace) {
    FWordList.push_back(std::move(word));
    FReplaceTo.push_back(std::move(toReplace));
}

void TReplacer::MakeReplace(std::string& value) const {
    for (std::size_t i = 0; i < FWordList.size(); ++i) {
        value = ReplaceAll(value, FWordList[i], FReplaceTo[i]);
    }
}

std::string CutPrefix(std::string_view s, std::string_view prefix, bool doTrim, bool caseSensitive) {
    if (s.size() >= prefix.size() && SameText(s.substr(0, prefix.size()), prefix, caseSensitive)) {
        s.remove_prefix(prefix.size());
    }
    return std::string(doTrim ? TrimBlanks(s) : s);
}

std::string CutSuffix(std::string_view s, std::string_view suffix, bool doTrim, bool caseSensitive) {
    if (s.size() >= suffix.size() && SameText(s.substr(s.size() - suffix.size()), suffix, caseSensitive)) {
        s.remove_suffix(suffix.size());
    }
    return std::string(doTrim ? TrimBlanks(s) : s);
}

std::string DeleteChar(std::string_view s, char32_t ch) {
    return ReplaceAll(s, platform::host::EncodeUtf8(ch), "");
}

bool IsInIntArray(int value, const ArrayOfInteger& values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool IsInStrArray(std::string_view s, std::initializer_list<std::string_view> values) {
    return std::find(values.begin(), values.end(), s) != values.end();
}

bool IsInStrArray(std::string_view s, const std::vector<std::string>& values) {
    return std::find(values.begin(), values.end(), s) != values.end();
}

bool HasSubStr(std::string_view subStr, std::string_view s) {
    return !s.empty() && !subStr.empty() && s.find(subStr) != std::string_view::npos;
}

bool IsNumeric(std::string_view s) {
    // The conversion the system uses accepts surrounding blanks, a sign, digits with one decimal comma and
    // an exponent; thousands separators are not accepted.
    s = TrimBlanks(s);
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        ++i;
        digits = true;
    }
    if (i < s.size() && s[i] == ',') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            digits = true;
        }
    }
    if (!digits) {
        return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        bool exponent = false;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            exponent = true;
        }
        if (!exponent) {
            return false;
        }
    }
    return i == s.size();
}

std::string NewGUIDString() {
    return platform::host::AsciiUpper(platform::crypto::RandomUuid());
}

std::string TurkishCharsToAscii(std::string_view s) {
    static constexpr std::pair<std::string_view, char> kMap[] = {
        {"Ç", 'C'}, {"Ö", 'O'}, {"Ü", 'U'}, {"Ğ", 'G'}, {"İ", 'I'}, {"Ş", 'S'},
        {"ç", 'c'}, {"ö", 'o'}, {"ü", 'u'}, {"ğ", 'g'}, {"ı", 'i'}, {"ş", 's'},
    };
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        bool mapped = false;
        for (const auto& [from, to] : kMap) {
            if (s.compare(i, from.size(), from) == 0) {
                out += to;
                i += from.size();
                mapped = true;
                break;
            }
        }
        if (!mapped) {
            out += s[i++];
        }
    }
    return out;
}

bool IsRegExMatch(std::string_view input, std::string_view pattern) {
    // Compiling a pattern costs more than matching a short text with it, and the callers use a few fixed
    // patterns document after document: each thread keeps the ones it compiled (a bad pattern is never kept,
    // so it raises every time).
    thread_local std::unordered_map<std::string, std::unique_ptr<Poco::RegularExpression>> compiled;
    std::string key(pattern);
    auto found = compiled.find(key);
    if (found == compiled.end()) {
        auto expression = std::make_unique<Poco::RegularExpression>(key);
        if (compiled.size() >= 32) {
            compiled.clear();
        }
        found = compiled.emplace(std::move(key), std::move(expression)).first;
    }
    Poco::RegularExpression::Match match;
    return found->second->match(std::string(input), 0, match) > 0;
}

double RoundDecimals(int digits, double value) {
    // Halves go to the even neighbour of the whole value. Rounding the fraction alone would turn every half
    // into zero without decimals (3.5 would give 3), so that case rounds the value itself.
    if (digits == 0) {
        return std::nearbyint(value);
    }
    // The factor is a single-precision power of ten and the fraction keeps the sign of the value. With
    // decimals the integer part scaled is even, so the fraction's own rounding already picks the even
    // neighbour.
    const float factor = std::pow(10.0f, static_cast<float>(digits));
    const double fraction = value - std::trunc(value);
    return (value - fraction) + std::nearbyint(fraction * factor) / factor;
}

bool CheckObjectCreated(const void* obj) {
    if (obj == nullptr) {
        throw std::runtime_error("Object not created.");
    }
    return true;
}

}  // namespace morvant::foundation
