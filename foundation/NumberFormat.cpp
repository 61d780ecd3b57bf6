#include "foundation/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/host/FormatSettings.h"

namespace morvant::foundation {

namespace {

// The leading significant digits of |value| and the position of the first: |value| = 0.d1 d2 d3 ... *
// 10^(Exponent + 1), i.e. d1 stands at the position 10^Exponent. Held on the stack: numbers are written by
// the thousand for every document.
template <int Significant>
struct Digits {
    bool Negative = false;
    char Text[Significant];
    int Exponent = 0;

    explicit Digits(double value) : Negative(std::signbit(value)) {
        char buffer[48];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                          std::chars_format::scientific, Significant - 1);
        // "d.ddd...e+XX" (or "de+XX" for a single digit)
        const char* e = std::find(buffer, result.ptr, 'e');
        int count = 0;
        for (const char* p = buffer; p != e && count < Significant; ++p) {
            if (*p != '.') {
                Text[count++] = *p;
            }
        }
        std::from_chars(e + (e[1] == '+' ? 2 : 1), result.ptr, Exponent);
    }
};

std::string NonFinite(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    return value < 0 ? "-INF" : "INF";
}

void AppendGeneral(std::string& out, double value, char separator) {
    const Digits<15> d(value);
    int length = 15;
    while (length > 1 && d.Text[length - 1] == '0') {
        --length;
    }
    if (d.Negative) {
        out += '-';
    }
    if (d.Exponent < -5 || d.Exponent >= 15) {
        out += d.Text[0];
        if (length > 1) {
            out += separator;
            out.append(d.Text + 1, static_cast<std::size_t>(length - 1));
        }
        out += 'E';
        char exponent[8];
        const auto result = std::to_chars(exponent, exponent + sizeof exponent, d.Exponent);
        out.append(exponent, result.ptr);
        return;
    }
    if (d.Exponent < 0) {
        out += '0';
        out += separator;
        out.append(static_cast<std::size_t>(-d.Exponent - 1), '0');
        out.append(d.Text, static_cast<std::size_t>(length));
        return;
    }
    const int integerDigits = d.Exponent + 1;
    if (length <= integerDigits) {
        out.append(d.Text, static_cast<std::size_t>(length));
        out.append(static_cast<std::size_t>(integerDigits - length), '0');
        return;
    }
    out.append(d.Text, static_cast<std::size_t>(integerDigits));
    out += separator;
    out.append(d.Text + integerDigits, static_cast<std::size_t>(length - integerDigits));
}

// Value (finite) with exactly Decimals (>= 0) decimals, halves away from zero, from 18 significant digits.
void AppendFixed(std::string& out, double value, int decimals, char separator) {
    const Digits<18> d(value);
    // The digits kept are those at positions 10^Exponent down to 10^-Decimals; those beyond the 18
    // significant ones are zeros, so at most 18 (19 after a carry) need holding.
    const int keep = d.Exponent + 1 + decimals;
    char kept[20];
    int count = 0;
    int top = d.Exponent;  // position of kept[0]
    if (keep >= 0) {
        count = std::min(keep, 18);
        std::copy(d.Text, d.Text + count, kept);
        if (keep < 18 && d.Text[keep] >= '5') {
            int i = count - 1;
            while (i >= 0 && kept[i] == '9') {
                kept[i--] = '0';
            }
            if (i >= 0) {
                ++kept[i];
            } else {
                std::copy_backward(kept, kept + count, kept + count + 1);
                kept[0] = '1';
                ++count;
                ++top;
            }
        }
    }
    if (count == 0) {
        kept[0] = '0';
        count = 1;
        top = -decimals;
    }
    auto digit = [&](int position) {
        const int index = top - position;
        return index >= 0 && index < count ? kept[index] : '0';
    };
    const bool allZero = std::all_of(kept, kept + count, [](char c) { return c == '0'; });
    if (d.Negative && !allZero) {
        out += '-';
    }
    // The integer digits without leading zeros, "0" when there are none.
    int position = top;
    while (position > 0 && digit(position) == '0') {
        --position;
    }
    for (position = std::max(position, 0); position >= 0; --position) {
        out += digit(position);
    }
    if (decimals > 0) {
        out += separator;
        for (position = -1; position >= -decimals; --position) {
            out += digit(position);
        }
    }
}

// The decimal separator of XML numbers: the format setting's comma becomes a point.
char DotSeparator() {
    const char separator = platform::host::TurkishFormatSettings().DecimalSeparator;
    return separator == ',' ? '.' : separator;
}

}  // namespace

std::string FormatFixed(double Value, int Decimals, char DecimalSeparator) {
    if (!std::isfinite(Value)) {
        return NonFinite(Value);
    }
    std::string out;
    AppendFixed(out, Value, Decimals < 0 ? 0 : Decimals, DecimalSeparator);
    return out;
}

std::string FloatToFixedStr(int Decimals, double Value) {
    if (Value == 0) {
        return "0";
    }
    if (!std::isfinite(Value)) {
        return NonFinite(Value);
    }
    const char separator = platform::host::TurkishFormatSettings().DecimalSeparator;
    std::string out;
    if (Decimals <= 0) {
        AppendGeneral(out, Value, separator);
    } else {
        AppendFixed(out, Value, Decimals, separator);
    }
    return out;
}

std::string FloatToDotStr(int Decimals, double Value) {
    if (Value == 0) {
        return "0";
    }
    if (!std::isfinite(Value)) {
        return NonFinite(Value);
    }
    const char separator = DotSeparator();
    std::string out;
    if (Decimals > 0) {
        AppendFixed(out, Value, Decimals, separator);
        return out;
    }
    AppendGeneral(out, Value, separator);
    if (out.find('E') == std::string::npos) {
        return out;
    }
    // Never an exponent: sixteen decimals without the trailing zeros.
    out.clear();
    AppendFixed(out, Value, 16, '.');
    while (!out.empty() && out.back() == '0') {
        out.pop_back();
    }
    if (!out.empty() && out.back() == '.') {
        out.pop_back();
    }
    return out;
}

}  // namespace morvant::foundation
