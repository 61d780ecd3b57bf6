#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

// A point in time as the database layer and its callers see it: days since 30.12.1899 with the time of day as
// the fraction, so "the zero date-time" and "a date without time part" mean what the data modules expect.
namespace morvant::platform::db {

struct DateParts {
    int Year = 1899, Month = 12, Day = 30, Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
};

class DateTime {
  public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(double days) : days_(days) {}

    // Throws std::invalid_argument for a date or time that does not exist.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    static DateTime Now();    // local time, from the host clock (platform/host/Clock)
    static DateTime Today();  // local date, time part 0
    // 1970-01-01 00:00, where a date that was never set has always read as that day.
    static constexpr DateTime UnixEpoch() { return DateTime(25569.0); }

    // The host clock's local time point, and back (to the millisecond).
    static DateTime FromLocalTime(std::chrono::local_time<std::chrono::milliseconds> time);
    std::chrono::local_time<std::chrono::milliseconds> ToLocalTime() const;

    constexpr double Days() const { return days_; }
    constexpr bool IsZero() const { return days_ == 0.0; }
    DateParts Parts() const;
    DateTime DatePart() const;
    DateTime TimePart() const;
    int DayOfWeek() const;  // 0 Sunday ... 6 Saturday

    // "yyyy-mm-dd hh:mm:ss" with ".zzz" only when there are milliseconds: the text form stored in SQLite,
    // ordered like the points in time it stands for.
    std::string ToIso() const;
    std::string ToIsoDate() const;  // yyyy-mm-dd
    std::string ToIsoTime() const;  // hh:mm:ss
    // Accepts yyyy-mm-dd, yyyy-mm-dd hh:mm[:ss[.fff]] (also with 'T' and a trailing zone, which is ignored)
    // and hh:mm[:ss[.fff]].
    static std::optional<DateTime> ParseIso(std::string_view text);

    auto operator<=>(const DateTime&) const = default;

  private:
    double days_ = 0.0;
};

}  // namespace morvant::platform::db
