#pragma once

#include <array>
#include <string>

// The one format setting of the system: Turkish, fixed, whatever the host's locale says.
namespace morvant::platform::host {

struct FormatSettings {
    char DecimalSeparator = ',';
    char ThousandSeparator = '.';
    // '\0' means no separator is written.
    char DateSeparator = '.';
    char TimeSeparator = ':';
    std::string ShortDateFormat = "dd.mm.yyyy";
    std::string LongDateFormat = "d mmmm yyyy dddd";
    std::string ShortTimeFormat = "hh:nn";
    std::string LongTimeFormat = "hh:nn:ss";
    // January first.
    std::array<std::string, 12> ShortMonthNames{};
    std::array<std::string, 12> LongMonthNames{};
    // Sunday first.
    std::array<std::string, 7> ShortDayNames{};
    std::array<std::string, 7> LongDayNames{};
};

// Decimal ",", thousands ".", dates dd.mm.yyyy, times hh:nn:ss, Turkish month and weekday names (UTF-8).
const FormatSettings& TurkishFormatSettings();

}  // namespace morvant::platform::host
