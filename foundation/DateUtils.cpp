/*
 * Formats the system's DateTime values through a small pattern interpreter and provides date
 * helpers and the server's current date. FormatDateTime runs the recursive Format scanner with the
 * given settings, while FormatDateTimeEx builds settings from the pattern itself. The scanner
 * decodes the value once into parts and a weekday, then walks the pattern run by run. It copies
 * anything it does not recognize. The expansion tokens ddddd, dddddd, t, tt and c recurse one
 * level only, so a format setting that names such a token cannot loop.
 */
#include "foundation/DateUtils.h"

#include <cctype>

#include "platform/host/CaseFold.h"
#include "platform/host/Clock.h"

namespace morvant::foundation {

namespace {

using namespace std::chrono;

// Zeros are added up to width, and nothing is ever cut off: Pad(7, 2) is "07" and Pad(2024, 2)
// stays "2024". This is why the year case takes Year % 100 first.
std::string Pad(int value, int width) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, width - text.size(), '0');
    }
    return text;
}

// Length of the run of the same letter (any case) starting at i.
std::size_t RunLength(std::string_view format, std::size_t i) {
    const char c = platform::host::AsciiUpper(format[i]);
    std::size_t n = 1;
    while (i + n < format.size() && platform::host::AsciiUpper(format[i + n]) == c) {
        ++n;
    }
    return n;
}

void AppendSeparator(std::string& out, char separator) {
    if (separator != '\0') {
        out += separator;
    }
}

void Format(std::string& out, std::string_view format, DateTime value,
            const platform::host::FormatSettings& s, int depth) {
    const DateTimeParts p = DecodeDateTimeParts(value);
    const int weekday = DayOfWeekIndex(value);
    // Holds the previous letter token, so an M run right after an H reads as minutes. Non-letters
    // such as ':' leave it unchanged: "hh:mm" gives minutes, but "hh dd mm" gives the month.
    char lastToken = ' ';
    std::size_t i = 0;
    while (i < format.size()) {
        const char raw = format[i];
        char token = platform::host::AsciiUpper(raw);
        // Quoted text is copied without its quotes. An unclosed quote copies the rest of the
        // pattern and sets i past the end, which ends the loop.
        if (raw == '"' || raw == '\'') {
            const auto end = format.find(raw, i + 1);
            const auto stop = end == std::string_view::npos ? format.size() : end;
            out += format.substr(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (token >= 'A' && token <= 'Z') {
            if (token == 'M' && lastToken == 'H') {
                token = 'N';
            }
            lastToken = token;
        }
        const std::size_t run = token >= 'A' && token <= 'Z' ? RunLength(format, i) : 1;
        switch (token) {
            case 'Y':
                // For the year 2024, "yy" gives "24" and "yyyyy" gives "2024". The whole run is
                // consumed.
                out += run <= 2 ? Pad(p.Year % 100, 2) : Pad(p.Year, 4);
                i += run;
                break;
            case 'M':
                if (run == 1) {
                    out += std::to_string(p.Month);
                } else if (run == 2) {
                    out += Pad(p.Month, 2);
                } else if (run == 3) {
                    out += s.ShortMonthNames[p.Month - 1];
                } else {
                    out += s.LongMonthNames[p.Month - 1];
                }
                // At most four letters are consumed, so "mmmmm" is the long month name followed by
                // the month number.
                i += std::min<std::size_t>(run, 4);
                break;
            case 'D':
                if (run == 1) {
                    out += std::to_string(p.Day);
                } else if (run == 2) {
                    out += Pad(p.Day, 2);
                } else if (run == 3) {
                    out += s.ShortDayNames[weekday];
                } else if (run == 4) {
                    out += s.LongDayNames[weekday];
                } else if (depth == 0) {
                    Format(out, run == 5 ? s.ShortDateFormat : s.LongDateFormat, value, s, depth + 1);
                }
                i += std::min<std::size_t>(run, 6);
                break;
            case 'H':
                out += run == 1 ? std::to_string(p.Hour) : Pad(p.Hour, 2);
                i += std::min<std::size_t>(run, 2);
                break;
            case 'N':
                out += run == 1 ? std::to_string(p.Minute) : Pad(p.Minute, 2);
                i += std::min<std::size_t>(run, 2);
                break;
            case 'S':
                out += run == 1 ? std::to_string(p.Second) : Pad(p.Second, 2);
                i += std::min<std::size_t>(run, 2);
                break;
            case 'Z':
                // For 5 ms, "z" gives "5" and "zzz" gives "005".
                out += run < 3 ? std::to_string(p.Millisecond) : Pad(p.Millisecond, 3);
                i += std::min<std::size_t>(run, 3);
                break;
            case 'T':
                if (depth == 0) {
                    Format(out, run == 1 ? s.ShortTimeFormat : s.LongTimeFormat, value, s, depth + 1);
                }
                i += std::min<std::size_t>(run, 2);
                break;
            case 'C':
                if (depth == 0) {
                    Format(out, s.ShortDateFormat, value, s, depth + 1);
                    // The time is appended only when some time part is non-zero, so a midnight
                    // value prints as the short date alone.
                    if (p.Hour || p.Minute || p.Second || p.Millisecond) {
                        out += ' ';
                        Format(out, s.LongTimeFormat, value, s, depth + 1);
                    }
                }
                i += 1;
                break;
            case '/':
                // A '\0' separator emits nothing, which FormatDateTimeEx uses when the pattern
                // shows no separator.
                AppendSeparator(out, s.DateSeparator);
                i += 1;
                break;
            case ':':
                AppendSeparator(out, s.TimeSeparator);
                i += 1;
                break;
            default:
                out += raw;
                i += 1;
        }
    }
}

}  // namespace

DateTimeParts DecodeDateTimeParts(DateTime Value) {
    const platform::db::DateParts parts = Value.Parts();
    DateTimeParts p;
    p.Day = static_cast<std::uint16_t>(parts.Day);
    p.Month = static_cast<std::uint16_t>(parts.Month);
    p.Year = static_cast<std::uint16_t>(parts.Year);
    p.Hour = static_cast<std::uint16_t>(parts.Hour);
    p.Minute = static_cast<std::uint16_t>(parts.Minute);
    p.Second = static_cast<std::uint16_t>(parts.Second);
    p.Millisecond = static_cast<std::uint16_t>(parts.Millisecond);
    return p;
}

std::string FormatDateTime(std::string_view Format, DateTime Value,
                           const platform::host::FormatSettings& Settings) {
    std::string out;
    morvant::foundation::Format(out, Format, Value, Settings, 0);
    return out;
}

std::string FormatDateTimeEx(std::string_view Format, DateTime Value) {
    // Only the pattern itself is kept as a format, so "ddddd" replays it once and the other
    // expansions print nothing.
    platform::host::FormatSettings settings;
    settings.DecimalSeparator = '\0';
    settings.ThousandSeparator = '\0';
    settings.ShortDateFormat = std::string(Format);
    settings.LongDateFormat.clear();
    settings.ShortTimeFormat.clear();
    settings.LongTimeFormat.clear();
    const auto has = [&](std::string_view part) { return Format.find(part) != std::string_view::npos; };
    // These lookups match only upper-case MM and HH. For example, "dd/MM/yyyy" picks '/',
    // "yyyy-MM-dd" picks '-', and "dd.MM.yyyy HH:nn" gets no date separator but ':' for time.
    settings.DateSeparator = has("/MM") || has("MM/") ? '/' : has("-MM") || has("MM-") ? '-' : '\0';
    settings.TimeSeparator = has("HH:") ? ':' : has("HH.") ? '.' : has("HH-") ? '-' : '\0';
    return FormatDateTime(Format, Value, settings);
}

char DateSeparatorChar() {
    return platform::host::TurkishFormatSettings().DateSeparator;
}

int YearOfDate(DateTime Date) {
    return Date.Parts().Year;
}

int DayOfWeekIndex(DateTime Date) {
    return Date.DayOfWeek();
}

std::int32_t ServerTimeHourOffset = 0;
std::int32_t ServerTimeSecondOffset = 0;

std::chrono::year_month_day GetServerDateTime() {
    platform::host::LocalTime now = platform::host::Now();
    // A positive hour offset replaces local time with UTC plus that many hours, while zero or
    // negative keeps local time. The second offset is added in either case, and flooring to days
    // drops the time.
    if (ServerTimeHourOffset > 0) {
        now = platform::host::UtcOf(now) + std::chrono::hours(ServerTimeHourOffset);
    }
    now += std::chrono::seconds(ServerTimeSecondOffset);
    return std::chrono::year_month_day{floor<std::chrono::days>(now)};
}

}  // namespace morvant::foundation
