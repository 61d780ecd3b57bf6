/*
 * Runs RunServiceLoop against ScriptedService, whose timer callback and handlers send real signals
 * to this process, and checks the order of handler calls. It also checks that ControlSignals
 * merges pause and continue requests and puts stop first, that a refused start ends the loop with
 * 1, and how ServiceTimer is armed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/service/RunLoop.h"

namespace morvant::platform::service {
namespace {

// Drives the loop with real signals raised from the handlers themselves.
class ScriptedService : public ServiceHandlers {
  public:
    // The first tick does nothing. The second tick sends SIGUSR1, which pauses. The third sends
    // SIGUSR2, which is ignored while running, then SIGTERM, which stops. That gives start, tick,
    // tick, pause, continue, tick, stop.
    explicit ScriptedService(ServiceTimer& timer) : timer_(timer) {
        timer_.OnTimer = [this] {
            events.push_back("tick");
            ++ticks_;
            // The timer stops before each control signal, so a slow signal thread cannot let an extra tick
            // in.
            if (ticks_ >= 2) {
                timer_.SetEnabled(false);
            }
            if (ticks_ == 2) {
                kill(getpid(), SIGUSR1);
            } else if (ticks_ == 3) {
                kill(getpid(), SIGUSR2);  // not paused: ignored
                kill(getpid(), SIGTERM);
            }
        };
    }
    void Start(bool&) override {
        events.push_back("start");
        // Interval is in milliseconds (the default reads 1000), so ticks come about every 5 ms.
        timer_.SetInterval(5);
        timer_.SetEnabled(true);
    }
    void Stop(bool&) override {
        events.push_back("stop");
        timer_.SetEnabled(false);
    }
    void Pause(bool&) override {
        events.push_back("pause");
        timer_.SetEnabled(false);
        // Pause re-enables nothing. Only SIGUSR2 leads to Continue, which switches the timer back
        // on for the third tick.
        kill(getpid(), SIGUSR1);  // already paused: ignored
        kill(getpid(), SIGUSR2);
    }
    void Continue(bool&) override {
        events.push_back("continue");
        timer_.SetEnabled(true);
    }
    std::vector<std::string> events;

  private:
    ServiceTimer& timer_;
    int ticks_ = 0;
};

TEST(RunServiceLoop, SignalsPauseContinueAndStop) {
    ControlSignals signals;
    ServiceTimer timer;
    ScriptedService service(timer);
    // A started service that is stopped by a signal makes the loop return 0.
    EXPECT_EQ(RunServiceLoop(service, timer, signals), 0);
    EXPECT_EQ(service.events,
              (std::vector<std::string>{"start", "tick", "tick", "pause", "continue", "tick", "stop"}));
}

// A storm of pause and continue requests leaves one waiting request; a stop goes before everything and
// voids what follows.
TEST(ControlSignals, CoalescesPauseContinueAndPutsStopFirst) {
    ControlSignals signals;
    const auto now = [] { return std::chrono::steady_clock::now(); };
    // 10000 alternating posts end with i = 9999, which is odd, so the one waiting request is
    // Continue.
    for (int i = 0; i < 10000; ++i) {
        signals.Post(i % 2 == 0 ? ControlRequest::Pause : ControlRequest::Continue);
    }
    // WaitUntil with the current time returns at once, either with the waiting request or with
    // nullopt.
    EXPECT_EQ(signals.WaitUntil(now()), ControlRequest::Continue);
    EXPECT_EQ(signals.WaitUntil(now()), std::nullopt);

    signals.Post(ControlRequest::Pause);
    EXPECT_FALSE(signals.StopPending());
    signals.Post(ControlRequest::Stop);
    EXPECT_TRUE(signals.StopPending());
    signals.Post(ControlRequest::Continue);
    // Posts after a Stop are dropped, and a second Stop merges with the first, so exactly one Stop
    // comes out.
    signals.Post(ControlRequest::Stop);
    EXPECT_EQ(signals.WaitUntil(now()), ControlRequest::Stop);
    EXPECT_EQ(signals.WaitUntil(now()), std::nullopt);
}

class RefusingService : public ServiceHandlers {
  public:
    // Setting started to false makes the loop return 1 without waiting for any signal.
    void Start(bool& started) override { started = false; }
    void Stop(bool&) override {}
    void Pause(bool&) override {}
    void Continue(bool&) override {}
};

TEST(RunServiceLoop, RefusedStartEnds) {
    ControlSignals signals;
    ServiceTimer timer;
    RefusingService service;
    EXPECT_EQ(RunServiceLoop(service, timer, signals), 1);
}

TEST(ServiceTimer, OffUntilSwitchedOnAndRearmedByInterval) {
    ServiceTimer timer;
    // A new timer has a 1000 ms interval and no due time until enabled.
    EXPECT_EQ(timer.Interval(), 1000u);
    EXPECT_EQ(timer.NextDue(), ServiceTimer::Clock::time_point::max());
    timer.SetEnabled(true);
    const auto first = timer.NextDue();
    // Changing the interval rearms from now, so the next due time moves about 300 s later. The
    // 299000 ms bound leaves room for a slow run.
    timer.SetInterval(300000);
    EXPECT_GE(timer.NextDue() - first, std::chrono::milliseconds(299000));
}

}  // namespace
}  // namespace morvant::platform::service
