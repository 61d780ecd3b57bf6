#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// Helpers of the service unit that the whole system uses: rounding for the UBL builder, today's date and the
// internet reachability check of the send loop.
namespace morvant::service {

// Offsets applied by GetServerDateTime; nothing assigns them, so it gives the local date.
extern std::int32_t ServerTimeHourOffset;
extern std::int32_t ServerTimeSecondOffset;

// The reachability check's fixed addresses: the default one (plain HTTP) and a second one (HTTPS).
inline constexpr const char* DefaultCheckURL = "http://www.google.com/";
inline constexpr const char* SecondCheckURL = "https://www.gib.gov.tr/";
// The address the reachability check asks when none is given: the default one unless SYSTEM.INI names
// another (section Service, InternetCheckURL).
extern std::string InternetCheckURL;

// Cuts Value to DecimalsText decimals (empty: 2); "-1" rounds to two decimals with the threshold 0.49999.
double RoundValue(std::string DecimalsText, double Value);

// Today's date (time part 0).
std::chrono::year_month_day GetServerDateTime();

// One GET of Url. With Report off the answer is always true; with it on, an address that answers, also with
// "429 Too Many Requests", is reachable, and anything else is logged as a warning and answers false.
bool CheckURLAccess(const std::string& Url, bool Report);

// Logs LogText (warning) when given, then CheckURLAccess of Url, or of InternetCheckURL when Url is empty.
bool CheckInternetConnection(bool Report, const std::string& LogText = {}, const std::string& Url = {});

}  // namespace morvant::service
