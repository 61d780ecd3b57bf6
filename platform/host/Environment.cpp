#include "platform/host/Environment.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace morvant::platform::host {

namespace {

std::mutex environmentMutex;

std::shared_ptr<const Environment>& Installed() {
    static std::shared_ptr<const Environment> installed = [] {
        auto host = std::make_shared<Environment>();
        host->HostIdentity = ReadHostIdentity();
        return std::shared_ptr<const Environment>(std::move(host));
    }();
    return installed;
}

}  // namespace

std::shared_ptr<const Environment> CurrentEnvironment() {
    std::lock_guard lock(environmentMutex);
    return Installed();
}

ScopedEnvironment::ScopedEnvironment(const std::function<void(Environment&)>& change) {
    auto next = std::make_shared<Environment>(*CurrentEnvironment());
    change(*next);  // outside the lock: a change may read the environment itself
    std::lock_guard lock(environmentMutex);
    previous_ = Installed();
    installed_ = next;
    Installed() = std::move(next);
}

ScopedEnvironment::~ScopedEnvironment() {
    std::lock_guard lock(environmentMutex);
    // A guard that ends out of order would bring back an environment whose owner may be gone already: in
    // every build the process stops here rather than run on with it.
    if (Installed() != installed_) {
        std::fputs("ScopedEnvironment: ortam korumaları başladıkları sıranın tersiyle bitmelidir.\n", stderr);
        std::abort();
    }
    Installed() = std::move(previous_);
}

}  // namespace morvant::platform::host
