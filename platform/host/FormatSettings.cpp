/*
 * Builds the Turkish month and day names once, on the first call, and hands the same object to
 * every caller afterwards.
 */
#include "platform/host/FormatSettings.h"

namespace morvant::platform::host {

const FormatSettings& TurkishFormatSettings() {
    static const FormatSettings settings = [] {
        FormatSettings s;
        s.ShortMonthNames = {"Oca", "Şub", "Mar", "Nis", "May", "Haz",
                             "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"};
        s.LongMonthNames = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                            "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};
        // The day lists begin with Sunday, Pazar, at index 0.
        s.ShortDayNames = {"Paz", "Pzt", "Sal", "Çar", "Per", "Cum", "Cmt"};
        s.LongDayNames = {"Pazar", "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi"};
        return s;
    }();
    return settings;
}

}  // namespace morvant::platform::host
