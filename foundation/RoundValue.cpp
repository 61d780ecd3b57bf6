#include "foundation/RoundValue.h"

#include <charconv>
#include <cmath>

namespace morvant::foundation {

namespace {

// Fifteen significant digits, as a general number format writes them; never in exponent form, because the cut
// below works on the digits after the decimal point.
std::string NumberText(double value) {
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    if (text.find_first_of("eE") != std::string::npos) {
        auto [fixedEnd, fixedEc] =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 20);
        text.assign(buffer, fixedEc == std::errc() ? fixedEnd : buffer);
    }
    return text;
}

bool ParseNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

}  // namespace

double RoundValue(std::string DecimalsText, double Value) {
    double v = Value;
    std::string s = "0";
    if (std::isfinite(Value) && ParseNumber(NumberText(Value), v)) {
        s = NumberText(v);
    } else {
        v = Value;
    }
    if (DecimalsText == "-1") {
        double b = v * 100;
        const double whole = std::trunc(b);
        b = (b - whole) < 0.49999 ? whole : whole + 1;
        v = b / 100;
        s = NumberText(v);
    }
    // Two decimals unless the text names a count of its own: also for "-1", after the rounding above, and for
    // an empty text.
    int decimals = 2;
    const auto [ptr, ec] =
        std::from_chars(DecimalsText.data(), DecimalsText.data() + DecimalsText.size(), decimals);
    if (ec != std::errc() || ptr != DecimalsText.data() + DecimalsText.size() || decimals < 0) {
        decimals = 2;
    }
    const auto point = s.find('.');
    if (point == std::string::npos) {
        return v;
    }
    double cut = v;
    return ParseNumber(s.substr(0, point + 1 + static_cast<size_t>(decimals)), cut) ? cut : v;
}

}  // namespace morvant::foundation
