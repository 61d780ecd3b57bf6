/*
 * Tests the date helpers. DecodeDateTimeParts splits a DateTime into its fields. FormatDateTime
 * renders patterns with Turkish day and month names and the '.' date separator, while
 * FormatDateTimeEx takes MM for months and gives no names. GetServerDateTime gives today's date
 * from the local clock, from a pinned Environment clock, and with ServerTimeSecondOffset added.
 */
#include "foundation/DateUtils.h"

#include <gtest/gtest.h>

#include <ctime>

#include "platform/db/DateTime.h"
#include "platform/host/Environment.h"

namespace morvant::foundation {
namespace {

using platform::db::DateTime;

TEST(DateUtils, DecodeParts) {
    const auto p = DecodeDateTimeParts(DateTime::FromParts(2024, 3, 5, 14, 8, 9, 42));
    EXPECT_EQ(p.Day, 5);
    EXPECT_EQ(p.Month, 3);
    EXPECT_EQ(p.Year, 2024);
    EXPECT_EQ(p.Hour, 14);
    EXPECT_EQ(p.Minute, 8);
    EXPECT_EQ(p.Second, 9);
    EXPECT_EQ(p.Millisecond, 42);
    EXPECT_EQ(YearOfDate(DateTime::FromParts(1999, 12, 31, 23, 59, 59)), 1999);
}

TEST(DateUtils, Patterns) {
    // Millisecond 7 shows "zzz" padding to three digits.
    const auto t = DateTime::FromParts(2024, 3, 5, 14, 8, 9, 7);
    struct Case {
        const char* Format;
        const char* Expected;
    };
    // The "/" in "d/m/yy" is written as the date separator '.', giving "5.3.24".
    const Case turkish[] = {
        {"dd.mm.yyyy", "05.03.2024"},
        {"d/m/yy", "5.3.24"},
        {"hh:nn:ss.zzz", "14:08:09.007"},
        {"hh:mm", "14:08"},  // "mm" right after an hour means minutes
        {"dddd d mmmm yyyy", "Salı 5 Mart 2024"},
        {"ddd mmm", "Sal Mar"},
        {"ddddd", "05.03.2024"},
        {"c", "05.03.2024 14:08:09"},
        {"'dd' \"mm\" yyyy", "dd mm 2024"},
    };
    // In the last pattern, text inside single or double quotes is copied as it stands.
    for (const auto& c : turkish) {
        SCOPED_TRACE(c.Format);
        EXPECT_EQ(FormatDateTime(c.Format, t), c.Expected);
    }
    // In this form MM is the month and mm the minutes, and "mmmm" gives nothing.
    const Case numeric[] = {
        {"yyyy-MM-dd-hh-mm", "2024-03-05-14-08"},
        {"yyyy/MM/dd HH:nn", "2024/03/05 14:08"},
        {"dd.MM.yyyy HH.nn", "05.03.2024 14.08"},
        {"yyyyMMdd mmmm", "20240305 "},  // no names in the numeric form
    };
    for (const auto& c : numeric) {
        SCOPED_TRACE(c.Format);
        EXPECT_EQ(FormatDateTimeEx(c.Format, t), c.Expected);
    }
    EXPECT_EQ(DateSeparatorChar(), '.');
}

TEST(GetServerDateTime, TodayWithoutTime) {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    const auto today = GetServerDateTime();
    // Only the year and month are compared with the C library's local time.
    EXPECT_EQ(static_cast<int>(today.year()), parts.tm_year + 1900);
    EXPECT_EQ(static_cast<unsigned>(today.month()), static_cast<unsigned>(parts.tm_mon + 1));
}

// Every reader of "now" follows a pinned clock: the database layer's Now and Today, the server date and the
// offsets applied to it.
TEST(GetServerDateTime, FollowsThePinnedClock) {
    // The pin lasts until `pinned` leaves scope at the end of the test.
    const platform::host::ScopedEnvironment pinned([](platform::host::Environment& e) {
        e.Clock = [] { return platform::host::MakeLocalTime(2024, 12, 31, 23, 59, 59, 750); };
    });
    EXPECT_EQ(DateTime::Now(), DateTime::FromParts(2024, 12, 31, 23, 59, 59, 750));
    EXPECT_EQ(DateTime::Today(), DateTime::FromParts(2024, 12, 31));
    EXPECT_EQ(GetServerDateTime(), std::chrono::year(2024) / 12 / 31);
    ServerTimeSecondOffset = 1;
    // One second past 23:59:59.750 is 2025-01-01, so the offset is applied before the time of day
    // is dropped.
    EXPECT_EQ(GetServerDateTime(), std::chrono::year(2025) / 1 / 1);
    // Reset so other tests see no offset.
    ServerTimeSecondOffset = 0;
}

}  // namespace
}  // namespace morvant::foundation
