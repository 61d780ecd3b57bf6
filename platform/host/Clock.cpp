/*
 * Reads the local wall time, from a clock the environment supplies or else from the host, and
 * converts between local and UTC time points built field by field. Now takes a snapshot of the
 * environment and calls its clock only when one is set. HostNow and UtcOf both go through the C
 * time functions and rebuild their result with MakeLocalTime, so every value is a millisecond time
 * point with no zone attached.
 */
#include "platform/host/Clock.h"

#include <ctime>
#include <memory>

#include "platform/host/Environment.h"

namespace morvant::platform::host {

namespace {

LocalTime HostNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // For a time before the epoch this remainder is negative, so 1000 is added back below: -250
    // becomes 750.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
    return MakeLocalTime(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday), local.tm_hour, local.tm_min, local.tm_sec,
                         static_cast<int>(ms.count() < 0 ? ms.count() + 1000 : ms.count()));
}

}  // namespace

LocalTime Now() {
    // The shared_ptr keeps this environment and its clock alive even if a ScopedEnvironment ends
    // during the call.
    const std::shared_ptr<const Environment> environment = CurrentEnvironment();
    return environment->Clock ? environment->Clock() : HostNow();
}

LocalTime UtcOf(LocalTime local) {
    using namespace std::chrono;
    const auto day = floor<days>(local);
    const year_month_day date{day};
    // The time of day kept to the millisecond; the subseconds are carried into the result as they
    // are, since mktime and gmtime_r work in whole seconds.
    const hh_mm_ss<milliseconds> time{local - day};
    std::tm parts{};
    parts.tm_year = static_cast<int>(date.year()) - 1900;
    parts.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    parts.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    parts.tm_hour = static_cast<int>(time.hours().count());
    parts.tm_min = static_cast<int>(time.minutes().count());
    parts.tm_sec = static_cast<int>(time.seconds().count());
    // -1 lets mktime decide from the host's time zone whether daylight saving applies at that
    // local time.
    parts.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&parts);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return MakeLocalTime(utc.tm_year + 1900, static_cast<unsigned>(utc.tm_mon + 1),
                         static_cast<unsigned>(utc.tm_mday), utc.tm_hour, utc.tm_min, utc.tm_sec,
                         static_cast<int>(time.subseconds().count()));
}

LocalTime MakeLocalTime(int year, unsigned month, unsigned day, int hour, int minute, int second,
                        int millisecond) {
    using namespace std::chrono;
    const local_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    // The fields are added as durations, so an out-of-range one carries over: hour 25 lands on the
    // next day at 01:00.
    return LocalTime{date.time_since_epoch()} + hours{hour} + minutes{minute} + seconds{second} +
           milliseconds{millisecond};
}

}  // namespace morvant::platform::host
