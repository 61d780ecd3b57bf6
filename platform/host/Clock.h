#pragma once

#include <chrono>
#include <functional>

// The wall clock of the host in local time. Everything that stamps or names things by time reads it
// here, so tests can pin the time.
namespace morvant::platform::host {

// The clock's reading: a local time point to the millisecond (no time zone attached). Dates the system
// keeps or formats are platform::db::DateTime, made from this by DateTime::FromLocalTime.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

using ClockFunction = std::function<LocalTime()>;

// The current local time, from the environment's clock (platform/host/Environment) or else from the host.
LocalTime Now();

// The same moment in UTC, by the host's time zone (no time zone attached either).
LocalTime UtcOf(LocalTime local);

LocalTime MakeLocalTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);

}  // namespace morvant::platform::host
