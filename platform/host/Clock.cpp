#include "platform/host/Clock.h"

#include <ctime>
#include <memory>
#include <mutex>

namespace morvant::platform::host {

namespace {

std::mutex clockMutex;
std::shared_ptr<const ClockFunction> pinnedClock;

DateTime HostNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
    return MakeDateTime(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                        static_cast<unsigned>(local.tm_mday), local.tm_hour, local.tm_min, local.tm_sec,
                        static_cast<int>(ms.count() < 0 ? ms.count() + 1000 : ms.count()));
}

}  // namespace

DateTime Now() {
    std::shared_ptr<const ClockFunction> clock;
    {
        std::lock_guard lock(clockMutex);
        clock = pinnedClock;
    }
    return clock ? (*clock)() : HostNow();
}

void SetClock(ClockFunction clock) {
    std::lock_guard lock(clockMutex);
    pinnedClock = clock ? std::make_shared<const ClockFunction>(std::move(clock)) : nullptr;
}

DateTime MakeDateTime(int year, unsigned month, unsigned day, int hour, int minute, int second,
                      int millisecond) {
    using namespace std::chrono;
    const local_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    return DateTime{date.time_since_epoch()} + hours{hour} + minutes{minute} + seconds{second} +
           milliseconds{millisecond};
}

}  // namespace morvant::platform::host
