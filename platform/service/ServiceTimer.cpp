/*
 * Keeps the moment the countdown was last armed. NextDue adds the interval to it, and Fire,
 * SetInterval and switching the timer on restart it from now.
 */
#include "platform/service/ServiceTimer.h"

namespace morvant::platform::service {

void ServiceTimer::SetEnabled(bool Value) {
    if (Value && !enabled_) {
        armedAt_ = Clock::now();
    }
    enabled_ = Value;
}

void ServiceTimer::SetInterval(unsigned Milliseconds) {
    if (Milliseconds != interval_) {
        interval_ = Milliseconds;
        armedAt_ = Clock::now();
    }
}

ServiceTimer::Clock::time_point ServiceTimer::NextDue() const {
    // An interval of 0 counts as off, so the run loop never fires the timer.
    if (!enabled_ || interval_ == 0) {
        return Clock::time_point::max();
    }
    return armedAt_ + std::chrono::milliseconds(interval_);
}

void ServiceTimer::Fire() {
    armedAt_ = Clock::now();
    if (OnTimer) {
        OnTimer();
    }
}

}  // namespace morvant::platform::service
