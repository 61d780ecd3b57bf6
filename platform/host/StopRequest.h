#pragma once

#include <atomic>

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

}  // namespace morvant::platform::host
