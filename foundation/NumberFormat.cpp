#include "foundation/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/host/FormatSettings.h"

namespace morvant::foundation {

namespace {

// |value| = 0.d1 d2 d3 ... * 10^(Exponent + 1), i.e. d1 stands at the position 10^Exponent.
struct Digits {
    bool Negative = false;
    std::string Text;
    int Exponent = 0;
};

Digits ToDigits(double value, int significant) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, significant - 1);
    const std::string text(buffer, result.ptr);
    Digits digits;
    digits.Negative = std::signbit(value);
    const auto e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') {
            digits.Text += text[i];
        }
    }
    digits.Exponent = std::atoi(text.c_str() + e + 1);
    return digits;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    return value < 0 ? "-INF" : "INF";
}

std::string General(double value, char separator) {
    Digits d = ToDigits(value, 15);
    while (d.Text.size() > 1 && d.Text.back() == '0') {
        d.Text.pop_back();
    }
    std::string out = d.Negative ? "-" : "";
    if (d.Exponent < -5 || d.Exponent >= 15) {
        out += d.Text[0];
        if (d.Text.size() > 1) {
            out += separator;
            out += d.Text.substr(1);
        }
        out += 'E';
        out += std::to_string(d.Exponent);
        return out;
    }
    if (d.Exponent < 0) {
        out += '0';
        out += separator;
        out += std::string(-d.Exponent - 1, '0');
        out += d.Text;
        return out;
    }
    const std::size_t integerDigits = static_cast<std::size_t>(d.Exponent) + 1;
    if (d.Text.size() <= integerDigits) {
        return out + d.Text + std::string(integerDigits - d.Text.size(), '0');
    }
    return out + d.Text.substr(0, integerDigits) + separator + d.Text.substr(integerDigits);
}

}  // namespace

std::string FormatFixed(double Value, int Decimals, char DecimalSeparator) {
    if (!std::isfinite(Value)) {
        return NonFinite(Value);
    }
    if (Decimals < 0) {
        Decimals = 0;
    }
    const Digits d = ToDigits(Value, 18);
    // The digits kept are those at positions 10^Exponent down to 10^-Decimals.
    const int keep = d.Exponent + 1 + Decimals;
    std::string kept;
    int top = d.Exponent;  // position of kept[0]
    if (keep < 0) {
        kept = "0";
        top = -Decimals;
    } else {
        kept = d.Text.substr(0, std::min<std::size_t>(keep, d.Text.size()));
        kept.append(static_cast<std::size_t>(keep) - kept.size(), '0');
        const bool roundUp = static_cast<std::size_t>(keep) < d.Text.size() && d.Text[keep] >= '5';
        if (roundUp) {
            int i = static_cast<int>(kept.size()) - 1;
            while (i >= 0 && kept[i] == '9') {
                kept[i--] = '0';
            }
            if (i >= 0) {
                ++kept[i];
            } else {
                kept.insert(kept.begin(), '1');
                ++top;
            }
        }
        if (kept.empty()) {
            kept = "0";
            top = -Decimals;
        }
    }
    // Lay the kept digits out from position `top` down to 10^-Decimals, padding with zeros on the left.
    std::string integer;
    std::string fraction;
    for (int position = std::max(top, 0); position >= -Decimals; --position) {
        const int index = top - position;
        const char digit = index >= 0 && index < static_cast<int>(kept.size()) ? kept[index] : '0';
        (position >= 0 ? integer : fraction) += digit;
    }
    while (integer.size() > 1 && integer[0] == '0') {
        integer.erase(0, 1);
    }
    const bool allZero = integer.find_first_not_of('0') == std::string::npos &&
                         fraction.find_first_not_of('0') == std::string::npos;
    std::string out = d.Negative && !allZero ? "-" : "";
    out += integer;
    if (Decimals > 0) {
        out += DecimalSeparator;
        out += fraction;
    }
    return out;
}

std::string FloatToFixedStr(int Decimals, double Value) {
    if (Value == 0) {
        return "0";
    }
    const char separator = platform::host::TurkishFormatSettings().DecimalSeparator;
    if (!std::isfinite(Value)) {
        return NonFinite(Value);
    }
    return Decimals <= 0 ? General(Value, separator) : FormatFixed(Value, Decimals, separator);
}

std::string FloatToDotStr(int Decimals, double Value) {
    if (Value == 0) {
        return "0";
    }
    std::string text = FloatToFixedStr(Decimals, Value);
    for (char& c : text) {
        if (c == ',') {
            c = '.';
        }
    }
    if (text.find_first_of("eE") == std::string::npos) {
        return text;
    }
    text = FormatFixed(Value, 16, '.');
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

}  // namespace morvant::foundation
