/*
 * Converts between the day-count form (whole days since 1899-12-30, time of day as the fraction)
 * and calendar parts, host local time points and ISO-style text. Every conversion to calendar
 * parts goes through Parts, which rounds to whole milliseconds and turns the day number into a
 * date with CivilFromDays. FromParts and the parser go the other way through DaysFromCivil. Both
 * helpers count days from 1970-01-01, and kEpochOffset shifts that count to the 1899 base.
 * ParseIso checks the text with the Digits and ParseTime helpers before it builds a value, so bad
 * text yields nullopt, not an exception.
 */
#include "platform/db/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/host/Clock.h"

namespace morvant::platform::db {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Years are counted from March so that the leap day falls at the end of the year; in January
    // and February the year is one less, so 2000-02-29 is the last day of year 1999.
    y -= m <= 2;
    // An era is a 400-year cycle of 146097 days; subtracting 399 first makes the division round
    // down for negative years.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: months from March are numbered 0..11, and (153*m+2)/5 gives the
    // days before each, so March 1 is day 0 and May 1 is (153*2+2)/5 = 61.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day) {
    // Inverse of DaysFromCivil: it moves to the same March-based era count, then recovers year of
    // era, day of year and month; March-based months 10 and 11 are January and February and belong
    // to the next calendar year.
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

constexpr long long kEpochOffset = 25569;  // 1970-01-01 as days since 1899-12-30
constexpr double kMsPerDay = 86400000.0;

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Reads exactly `count` digits.
bool Digits(std::string_view s, std::size_t& pos, int count, int& out) {
    // Fails without moving pos when the text is too short or a non-digit appears, so callers
    // reject the whole text.
    if (pos + count > s.size()) {
        return false;
    }
    out = 0;
    for (int i = 0; i < count; ++i) {
        const char c = s[pos + i];
        if (c < '0' || c > '9') {
            return false;
        }
        out = out * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool ParseTime(std::string_view s, std::size_t& pos, int& h, int& mi, int& sec, int& ms) {
    sec = ms = 0;
    // Hours and minutes are required, exactly two digits each; the ++pos inside the condition
    // steps over the colon before the minutes are read.
    if (!Digits(s, pos, 2, h) || pos >= s.size() || s[pos] != ':' || !Digits(s, ++pos, 2, mi)) {
        return false;
    }
    if (pos < s.size() && s[pos] == ':') {
        if (!Digits(s, ++pos, 2, sec)) {
            return false;
        }
        if (pos < s.size() && (s[pos] == '.' || s[pos] == ',')) {
            ++pos;
            // Fraction digits are weighted 100, 10, 1, then 0, so ".5" gives 500 ms and ".1234"
            // gives 123 ms; every digit is consumed either way.
            int scale = 100;
            while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
                ms += (s[pos] - '0') * scale;
                scale /= 10;
                ++pos;
            }
        }
    }
    // Ranges are checked only after reading, so "24:00" is read fully and then rejected; the
    // fraction can reach at most 999.
    return h < 24 && mi < 60 && sec < 60;
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    // The day is checked against the month length, so 2023-02-29 throws while 2024-02-29 is
    // accepted.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        throw std::invalid_argument("Invalid date or time");
    }
    // Example: 1970-01-01 12:00 gives 0 + 25569 days plus 43200000 / 86400000 = 0.5, so 25569.5.
    const double date = static_cast<double>(DaysFromCivil(year, month, day) + kEpochOffset);
    const double time = ((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond;
    return DateTime(date + time / kMsPerDay);
}

DateTime DateTime::Now() {
    return FromLocalTime(host::Now());
}

DateTime DateTime::FromLocalTime(std::chrono::local_time<std::chrono::milliseconds> time) {
    using namespace std::chrono;
    // floor rounds toward the past, so before 1970 the day is the earlier one and the added
    // fraction stays between 0 and 1.
    const auto day = floor<days>(time);
    return DateTime(static_cast<double>(day.time_since_epoch().count() + kEpochOffset) +
                    static_cast<double>((time - day).count()) / kMsPerDay);
}

std::chrono::local_time<std::chrono::milliseconds> DateTime::ToLocalTime() const {
    using namespace std::chrono;
    const DateParts p = Parts();
    const local_days day{std::chrono::year{p.Year} / p.Month / p.Day};
    return local_time<milliseconds>{day.time_since_epoch()} + hours{p.Hour} + minutes{p.Minute} +
           seconds{p.Second} + milliseconds{p.Millisecond};
}

DateTime DateTime::Today() {
    return Now().DatePart();
}

DateParts DateTime::Parts() const {
    // Round to the millisecond first, so 23:59:59.9996 does not come out as second 60.
    const long long totalMs = std::llround(days_ * kMsPerDay);
    // Division truncates toward zero, so a negative total leaves a negative remainder that is
    // moved into the previous day: days_ = -0.25 gives day 0 and -21600000 ms, corrected to day -1
    // and 64800000 ms, that is 1899-12-29 18:00.
    long long dayNo = totalMs / 86400000;
    long long msOfDay = totalMs % 86400000;
    if (msOfDay < 0) {
        msOfDay += 86400000;
        --dayNo;
    }
    DateParts p;
    CivilFromDays(dayNo - kEpochOffset, p.Year, p.Month, p.Day);
    p.Millisecond = static_cast<int>(msOfDay % 1000);
    p.Second = static_cast<int>(msOfDay / 1000 % 60);
    p.Minute = static_cast<int>(msOfDay / 60000 % 60);
    p.Hour = static_cast<int>(msOfDay / 3600000);
    return p;
}

DateTime DateTime::DatePart() const {
    const DateParts p = Parts();
    return FromParts(p.Year, p.Month, p.Day);
}

int DateTime::DayOfWeek() const {
    const DateParts p = Parts();
    // The remainder of a negative day count lies in -6..0, so adding 11 keeps the sum positive;
    // day 0, 1970-01-01, yields 11 % 7 = 4, Thursday.
    return static_cast<int>(
        (DaysFromCivil(p.Year, static_cast<unsigned>(p.Month), static_cast<unsigned>(p.Day)) % 7 + 11) % 7);
}

DateTime DateTime::TimePart() const {
    // Subtracts the whole-day value rebuilt by DatePart, so 25569.75 yields 0.75, which is 18:00.
    return DateTime(days_ - DatePart().days_);
}

std::string DateTime::ToIso() const {
    const DateParts p = Parts();
    char buf[40];
    if (p.Millisecond != 0) {
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", p.Year, p.Month, p.Day, p.Hour,
                      p.Minute, p.Second, p.Millisecond);
    } else {
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", p.Year, p.Month, p.Day, p.Hour,
                      p.Minute, p.Second);
    }
    return buf;
}

std::string DateTime::ToIsoDate() const {
    const DateParts p = Parts();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", p.Year, p.Month, p.Day);
    return buf;
}

std::string DateTime::ToIsoTime() const {
    const DateParts p = Parts();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", p.Hour, p.Minute, p.Second);
    return buf;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view s) {
    std::size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, ms = 0;
    // A colon in the third position marks a time-only text such as "08:30"; its result has date
    // part 0, which is 1899-12-30.
    if (s.size() >= 5 && s[2] == ':') {
        if (!ParseTime(s, pos, h, mi, sec, ms) || pos != s.size()) {
            return std::nullopt;
        }
        return DateTime((((h * 60.0 + mi) * 60.0 + sec) * 1000.0 + ms) / kMsPerDay);
    }
    if (!Digits(s, pos, 4, y) || pos >= s.size() || s[pos] != '-' || !Digits(s, ++pos, 2, mo) ||
        pos >= s.size() || s[pos] != '-' || !Digits(s, ++pos, 2, d)) {
        return std::nullopt;
    }
    // A space or 'T' may separate date and time; without either, any trailing character rejects
    // the text.
    if (pos < s.size() && (s[pos] == ' ' || s[pos] == 'T')) {
        if (!ParseTime(s, ++pos, h, mi, sec, ms)) {
            return std::nullopt;
        }
        // A zone suffix (Z, +hh:mm) carries no meaning for the local times stored here.
        if (pos < s.size() && s[pos] != 'Z' && s[pos] != '+' && s[pos] != '-') {
            return std::nullopt;
        }
    } else if (pos != s.size()) {
        return std::nullopt;
    }
    // Month and day are checked here and ParseTime has bounded the time, so FromParts does not
    // throw for text that gets this far.
    if (mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo)) {
        return std::nullopt;
    }
    return FromParts(y, mo, d, h, mi, sec, ms);
}

}  // namespace morvant::platform::db
