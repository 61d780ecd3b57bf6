#pragma once

#include <signal.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/host/StopRequest.h"

// The service manager's control requests arrive as signals: SIGTERM and SIGINT stop the service, SIGUSR1
// pauses it, SIGUSR2 lets it continue. One thread waits for them with sigwait and hands them to the main
// thread, which runs every handler, so the database is only ever touched there.
namespace morvant::platform::service {

enum class ControlRequest { Stop, Pause, Continue };

class ControlSignals {
  public:
    // Blocks the control signals in the calling thread and starts the signal thread. Construct it before any
    // other thread exists, so that every later thread inherits the mask and none of them takes the signals.
    ControlSignals();
    ~ControlSignals();
    ControlSignals(const ControlSignals&) = delete;
    ControlSignals& operator=(const ControlSignals&) = delete;

    // The next request, or nothing when the deadline passed first.
    std::optional<ControlRequest> WaitUntil(std::chrono::steady_clock::time_point Deadline);

    // Queues a request. A stop goes before everything and makes later requests void; of pause and continue
    // only the latest waiting one counts, so a storm of them neither delays a stop nor floods the log.
    void Post(ControlRequest Request);

    // True from the arrival of a stop request on; safe from any thread. While this object lives,
    // host::StopRequested() says the same to the layers below the service.
    bool StopPending() const { return stopPending_; }

  private:
    void Listen();

    sigset_t signals_{};
    sigset_t previousMask_{};
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<ControlRequest> queue_;
    std::atomic<bool> ending_{false};
    std::atomic<bool> stopPending_{false};
    host::StopFlagScope stopScope_{stopPending_};
    std::thread listener_;
};

}  // namespace morvant::platform::service
