/*
 * Formats amounts in the documents' number style and raises the errors for numbers and divisors
 * that no document can carry, each error text naming the column or quantity at fault.
 */
#include "core/DocumentBuildFields.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "foundation/NumberFormat.h"

namespace morvant::core::build {

std::string FormatAmount(double value) {
    std::string text = foundation::FormatFixed(value, 2, ',');
    const bool negative = !text.empty() && text.front() == '-';
    const std::size_t start = negative ? 1 : 0;
    std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        comma = text.size();
    }
    // Dots are inserted from the comma leftwards, so earlier inserts never shift later positions:
    // "-1234567,89" has start 1 and comma 8, gets a dot at 5 ("-1234.567,89"), then at 2
    // ("-1.234.567,89"), and stops at i = 2.
    for (std::size_t i = comma; i > start + 3; i -= 3) {
        text.insert(i - 3, 1, '.');
    }
    return text;
}

namespace {

// A divisor outside these bounds turns ordinary amounts into ones no document can carry.
constexpr double kSmallestDivisor = 1e-6;
constexpr double kLargestDivisor = 1e9;

}  // namespace

void NumberTooLarge(double value, std::string_view field) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", value);
    throw std::runtime_error(std::string(field) + " alanının değeri (" + shown +
                             ") belgeye yazılamayacak kadar büyük veya geçersiz.");
}

long double CheckedDivisor(double value, const std::string& what) {
    if (!std::isfinite(value) || value < kSmallestDivisor || value > kLargestDivisor) {
        throw std::runtime_error(what + " sıfır, negatif veya geçersiz olduğu için tutarlar hesaplanamadı.");
    }
    return value;
}

}  // namespace morvant::core::build
