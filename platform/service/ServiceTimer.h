#pragma once

#include <chrono>
#include <functional>

// The service's timer. It lives on the main thread: the run loop fires it between control requests. Switching
// it on or changing its interval starts the countdown afresh, as a window timer does.
namespace morvant::platform::service {

class ServiceTimer {
  public:
    using Clock = std::chrono::steady_clock;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value);

    unsigned Interval() const { return interval_; }  // milliseconds
    void SetInterval(unsigned Milliseconds);

    std::function<void()> OnTimer;

    // When the timer fires next; Clock::time_point::max() while it is off.
    Clock::time_point NextDue() const;

    // Re-arms the countdown, then runs OnTimer.
    void Fire();

  private:
    bool enabled_ = false;
    unsigned interval_ = 1000;
    Clock::time_point armedAt_{};
};

}  // namespace morvant::platform::service
