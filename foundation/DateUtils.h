#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <chrono>

#include "platform/db/DateTime.h"
#include "platform/host/FormatSettings.h"

// Date and time routines on the system's DateTime (days since 30.12.1899).
namespace morvant::foundation {

using platform::db::DateTime;

struct DateTimeParts {
    std::uint16_t Day = 0;
    std::uint16_t Month = 0;
    std::uint16_t Year = 0;
    std::uint16_t Hour = 0;
    std::uint16_t Minute = 0;
    std::uint16_t Second = 0;
    std::uint16_t Millisecond = 0;
};

DateTimeParts DecodeDateTimeParts(DateTime Value);

// Formats Value with a date-time pattern: d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes right after
// an hour), yy yyyy, h hh, n nn, s ss, z zzz, t tt, c, "/" and ":" as the settings' separators, text in
// single or double quotes as it stands. Letters are case-insensitive.
std::string FormatDateTime(
    std::string_view Format, DateTime Value,
    const platform::host::FormatSettings& Settings = platform::host::TurkishFormatSettings());

// Formats with numeric patterns only: no month or day names; "/" and ":" become the separator the
// pattern itself uses around "MM" and after "HH".
std::string FormatDateTimeEx(std::string_view Format, DateTime Value);

// The date separator of the format setting.
char DateSeparatorChar();

int YearOfDate(DateTime Date);

// 0 Sunday ... 6 Saturday.
int DayOfWeekIndex(DateTime Date);

// Offsets applied by GetServerDateTime; nothing assigns them, so it gives the local date.
extern std::int32_t ServerTimeHourOffset;
extern std::int32_t ServerTimeSecondOffset;

// Today's date (time part 0).
std::chrono::year_month_day GetServerDateTime();

}  // namespace morvant::foundation
