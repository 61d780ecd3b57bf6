/*
 * Checks Variant's text forms and conversions, and DateTime's ISO text, weekdays and clock
 * conversions. A DateTime is a count of days from 1899-12-30 with the time of day as the fraction,
 * so DateTime(-0.25) lies six hours before that zero, at 1899-12-29 18:00. An empty Variant and
 * Null differ: the empty one converts to "" and 0, while Null throws VariantError from AsString
 * and AsInteger, and only VarToStr turns it into "".
 */
#include "platform/db/Variant.h"

#include <gtest/gtest.h>

#include "platform/host/Clock.h"

namespace morvant::platform::db {
namespace {

// Text forms follow the fixed Turkish format setting whatever the host locale says.
TEST(Variant, TextForms) {
    struct Case {
        Variant value;
        std::string text;
    };
    // Large magnitudes switch to exponent form (1e20 gives "1E20"), 0.1 + 0.2 is written "0,3"
    // rather than with its binary error, and a date with no time of day is written without a time.
    const Case cases[] = {
        {Variant(2.5), "2,5"},
        {Variant(-1234.125), "-1234,125"},
        {Variant(1e20), "1E20"},
        {Variant(0.1 + 0.2), "0,3"},
        {Variant(42), "42"},
        {Variant(true), "True"},
        {Variant(DateTime::FromParts(2026, 1, 5)), "05.01.2026"},
        {Variant(DateTime::FromParts(2026, 1, 5, 14, 3, 9)), "05.01.2026 14:03:09"},
        {Variant(), ""},
        {Variant("Şişe"), "Şişe"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.AsString(), c.text);
    }
    EXPECT_EQ(VarToStr(Variant::Null()), "");
}

TEST(Variant, ConversionsAndTheirFailures) {
    EXPECT_EQ(Variant("12").AsInteger(), 12);
    // Both the comma and the dot are read as the decimal separator.
    EXPECT_DOUBLE_EQ(Variant("2,5").AsDouble(), 2.5);
    EXPECT_DOUBLE_EQ(Variant("2.5").AsDouble(), 2.5);
    EXPECT_TRUE(Variant("true").AsBoolean());
    EXPECT_FALSE(Variant("0").AsBoolean());
    EXPECT_EQ(Variant("13.12.2026 10:30").AsDateTime(), DateTime::FromParts(2026, 12, 13, 10, 30));
    EXPECT_EQ(Variant("2026-12-13 10:30:00.250").AsDateTime(),
              DateTime::FromParts(2026, 12, 13, 10, 30, 0, 250));
    EXPECT_EQ(Variant().AsInteger(), 0);
    EXPECT_THROW(Variant::Null().AsInteger(), VariantError);
    EXPECT_THROW(Variant::Null().AsString(), VariantError);
    EXPECT_THROW(Variant("abc").AsInteger(), VariantError);
    // An impossible date is rejected, not rolled over into March.
    EXPECT_THROW(Variant("31.02.2026").AsDateTime(), VariantError);
    // A value this large makes AsInteger throw.
    EXPECT_THROW(Variant(5000000000LL).AsInteger(), VariantError);
    EXPECT_TRUE(Variant::Null() == Variant::Null());
    // Equality compares the kind of value too, so the number 1 and the text "1" differ.
    EXPECT_FALSE(Variant(1) == Variant("1"));
}

TEST(DateTime, IsoFormsRoundTripAndOrder) {
    const DateTime t = DateTime::FromParts(2026, 2, 28, 23, 59, 59, 999);
    EXPECT_EQ(t.ToIso(), "2026-02-28 23:59:59.999");
    EXPECT_EQ(DateTime::ParseIso(t.ToIso()), t);
    EXPECT_EQ(DateTime::ParseIso("2026-03-01T00:00:00Z"), DateTime::FromParts(2026, 3, 1));
    // 2026 is not a leap year, so the parse fails.
    EXPECT_FALSE(DateTime::ParseIso("2026-02-29"));
    // Whole seconds are written without a fraction.
    EXPECT_EQ(DateTime().ToIso(), "1899-12-30 00:00:00");
    // ISO text sorts in time order, so it can be compared as text.
    EXPECT_LT(t.ToIso(), DateTime::FromParts(2026, 3, 1).ToIso());
    EXPECT_EQ(t.DatePart(), DateTime::FromParts(2026, 2, 28));
}

// The day count against the calendar: the zero date, the Unix epoch, days before 1899 (negative counts), a
// leap day and a time just before midnight, each with its weekday and through the clock's time point and
// back.
TEST(DateTime, CalendarAndClockConversions) {
    struct Case {
        const char* Name;
        DateTime Value;
        const char* Iso;
        int Weekday;  // 0 Sunday
    };
    const Case cases[] = {
        {"zero", DateTime(), "1899-12-30 00:00:00", 6},
        {"unixEpoch", DateTime::UnixEpoch(), "1970-01-01 00:00:00", 4},
        {"beforeZero", DateTime::FromParts(1800, 1, 1, 6), "1800-01-01 06:00:00", 3},
        {"dayBeforeZero", DateTime(-0.25), "1899-12-29 18:00:00", 5},
        {"leapDay", DateTime::FromParts(2024, 2, 29, 12, 30), "2024-02-29 12:30:00", 4},
        {"lastMillisecond", DateTime::FromParts(2026, 12, 31, 23, 59, 59, 999), "2026-12-31 23:59:59.999", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Value.ToIso(), c.Iso);
        EXPECT_EQ(c.Value.DayOfWeek(), c.Weekday);
        // Each case survives the trip out to the clock's time point and back unchanged.
        EXPECT_EQ(DateTime::FromLocalTime(c.Value.ToLocalTime()).ToIso(), c.Iso);
    }
    EXPECT_EQ(DateTime::UnixEpoch().ToLocalTime().time_since_epoch().count(), 0);
    EXPECT_EQ(DateTime::FromLocalTime(host::MakeLocalTime(2024, 3, 5, 14, 8, 9, 42)),
              DateTime::FromParts(2024, 3, 5, 14, 8, 9, 42));
}

}  // namespace
}  // namespace morvant::platform::db
