/*
 * Runs Start once, then sleeps in WaitUntil until the timer's next due time or a control request
 * arrives, and dispatches each request. The function returns only on a refused start (1) or a
 * granted stop (0).
 */
#include "platform/service/RunLoop.h"

namespace morvant::platform::service {

int RunServiceLoop(ServiceHandlers& Handlers, ServiceTimer& Timer, ControlSignals& Signals) {
    bool started = true;
    Handlers.Start(started);
    if (!started) {
        return 1;
    }
    bool paused = false;
    for (;;) {
        const auto request = Signals.WaitUntil(Timer.NextDue());
        if (!request) {
            // A timeout can also come from the hourly cap in WaitUntil, so the timer fires only
            // when it is on and its due time has really passed.
            if (Timer.Enabled() && ServiceTimer::Clock::now() >= Timer.NextDue()) {
                Timer.Fire();
            }
            continue;
        }
        switch (*request) {
            case ControlRequest::Stop: {
                bool stopped = true;
                Handlers.Stop(stopped);
                // A refused stop keeps the loop and the service running.
                if (stopped) {
                    return 0;
                }
                break;
            }
            case ControlRequest::Pause:
                if (!paused) {
                    bool done = true;
                    Handlers.Pause(done);
                    // paused follows the handler's answer, so after a refused pause the next pause
                    // request tries again.
                    paused = done;
                }
                break;
            case ControlRequest::Continue:
                if (paused) {
                    bool done = true;
                    Handlers.Continue(done);
                    paused = !done;
                }
                break;
        }
    }
}

}  // namespace morvant::platform::service
