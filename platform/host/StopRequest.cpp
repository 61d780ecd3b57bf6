/*
 * Points StopRequested at the flag of the newest live StopFlagScope, each scope restoring the one
 * before it, so scopes must end in reverse order of creation; StopOverdue measures the grace time
 * from its first sighting of a request.
 */
#include "platform/host/StopRequest.h"

namespace morvant::platform::host {
namespace {

std::atomic<const std::atomic<bool>*> current{nullptr};
// When StopOverdue first saw the request, in steady-clock ticks; 0 while it has seen none.
std::atomic<std::chrono::steady_clock::rep> firstSeen{0};

}  // namespace

StopFlagScope::StopFlagScope(const std::atomic<bool>& flag) : previous_(current.exchange(&flag)) {}

StopFlagScope::~StopFlagScope() {
    current.store(previous_);
}

bool StopRequested() {
    const std::atomic<bool>* flag = current.load();
    return flag != nullptr && flag->load();
}

bool StopOverdue(std::chrono::steady_clock::duration Grace) {
    if (!StopRequested()) {
        firstSeen.store(0);
        return false;
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    std::chrono::steady_clock::rep seen = 0;
    // Only the call that finds 0 stores now and returns false; a later call gets the stored time
    // in seen and compares against it.
    if (firstSeen.compare_exchange_strong(seen, now)) {
        return false;
    }
    return now - seen > Grace.count();
}

}  // namespace morvant::platform::host
