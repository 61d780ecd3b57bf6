#pragma once

#include <atomic>
#include <chrono>

// Whether the service has been asked to stop, for work below the service layer that may take long (an
// exchange with a peer that answers slowly): it ends early so that the service stops in time. The service's
// control code names the flag that says so; without one nothing is ever asked to stop.
namespace morvant::platform::host {

// While alive, StopRequested() reads `flag`.
class StopFlagScope {
  public:
    explicit StopFlagScope(const std::atomic<bool>& flag);
    ~StopFlagScope();
    StopFlagScope(const StopFlagScope&) = delete;
    StopFlagScope& operator=(const StopFlagScope&) = delete;

  private:
    const std::atomic<bool>* previous_;
};

// Safe from any thread.
bool StopRequested();

// Whether a stop was requested and work has gone on for the grace time since it was first seen here: long
// work (reading a huge answer) then ends early, while work about to end is let end. Safe from any thread.
bool StopOverdue(std::chrono::steady_clock::duration Grace = std::chrono::seconds(5));

}  // namespace morvant::platform::host
