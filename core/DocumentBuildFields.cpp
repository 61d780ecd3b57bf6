#include "core/DocumentBuildFields.h"

#include <cmath>
#include <stdexcept>

#include "foundation/NumberFormat.h"
#include "platform/host/Clock.h"

namespace morvant::core::build {

TDateTime ToModelDate(platform::db::DateTime value) {
    const platform::db::DateParts p = value.Parts();
    return platform::host::MakeDateTime(p.Year, static_cast<unsigned>(p.Month), static_cast<unsigned>(p.Day),
                                        p.Hour, p.Minute, p.Second, p.Millisecond);
}

platform::db::DateTime ToDbDate(TDateTime value) {
    using namespace std::chrono;
    const auto day = floor<days>(value);
    const year_month_day ymd{day};
    const hh_mm_ss<milliseconds> time{value - day};
    return platform::db::DateTime::FromParts(
        static_cast<int>(ymd.year()), static_cast<int>(unsigned(ymd.month())),
        static_cast<int>(unsigned(ymd.day())), static_cast<int>(time.hours().count()),
        static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()),
        static_cast<int>(time.subseconds().count()));
}

std::string FormatAmount(double value) {
    std::string text = foundation::FormatFixed(value, 2, ',');
    const bool negative = !text.empty() && text.front() == '-';
    const std::size_t start = negative ? 1 : 0;
    std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        comma = text.size();
    }
    for (std::size_t i = comma; i > start + 3; i -= 3) {
        text.insert(i - 3, ".");
    }
    return text;
}

long double CheckedDivisor(double value, const std::string& what) {
    if (!std::isfinite(value) || value == 0.0) {
        throw std::runtime_error(what + " sıfır veya geçersiz olduğu için tutarlar hesaplanamadı.");
    }
    return value;
}

}  // namespace morvant::core::build
