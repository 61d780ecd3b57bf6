#include "platform/host/StopRequest.h"

namespace morvant::platform::host {
namespace {

std::atomic<const std::atomic<bool>*> current{nullptr};

}  // namespace

StopFlagScope::StopFlagScope(const std::atomic<bool>& flag) : previous_(current.exchange(&flag)) {}

StopFlagScope::~StopFlagScope() {
    current.store(previous_);
}

bool StopRequested() {
    const std::atomic<bool>* flag = current.load();
    return flag != nullptr && flag->load();
}

}  // namespace morvant::platform::host
