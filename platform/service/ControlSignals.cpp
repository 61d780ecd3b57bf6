#include "platform/service/ControlSignals.h"

#include <pthread.h>

namespace morvant::platform::service {

ControlSignals::ControlSignals() {
    // A file size limit then fails the write with an error the service reports, as a full disk does,
    // instead of ending the process.
    signal(SIGXFSZ, SIG_IGN);
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGTERM);
    sigaddset(&signals_, SIGINT);
    sigaddset(&signals_, SIGUSR1);
    sigaddset(&signals_, SIGUSR2);
    pthread_sigmask(SIG_BLOCK, &signals_, &previousMask_);
    listener_ = std::thread([this] { Listen(); });
}

ControlSignals::~ControlSignals() {
    ending_ = true;
    // Wakes the listener out of sigwait; the signal itself is dropped because ending_ is set.
    pthread_kill(listener_.native_handle(), SIGUSR2);
    listener_.join();
    pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

void ControlSignals::Listen() {
    for (;;) {
        int signal = 0;
        if (sigwait(&signals_, &signal) != 0) {
            continue;
        }
        if (ending_) {
            return;
        }
        switch (signal) {
            case SIGTERM:
            case SIGINT:
                Post(ControlRequest::Stop);
                break;
            case SIGUSR1:
                Post(ControlRequest::Pause);
                break;
            case SIGUSR2:
                Post(ControlRequest::Continue);
                break;
            default:
                break;
        }
    }
}

void ControlSignals::Post(ControlRequest Request) {
    {
        std::lock_guard lock(mutex_);
        if (Request == ControlRequest::Stop) {
            if (stopPending_) {
                return;
            }
            stopPending_ = true;
            queue_.clear();
        } else if (stopPending_) {
            return;
        } else {
            queue_.clear();
        }
        queue_.push_back(Request);
    }
    arrived_.notify_one();
}

std::optional<ControlRequest> ControlSignals::WaitUntil(std::chrono::steady_clock::time_point Deadline) {
    // A far deadline (timer off) would overflow the wait's time conversion: wake hourly instead.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::hours(1);
    if (Deadline > limit) {
        Deadline = limit;
    }
    std::unique_lock lock(mutex_);
    if (!arrived_.wait_until(lock, Deadline, [this] { return !queue_.empty(); })) {
        return std::nullopt;
    }
    const ControlRequest request = queue_.front();
    queue_.pop_front();
    return request;
}

}  // namespace morvant::platform::service
