#pragma once

#include "platform/service/ControlSignals.h"
#include "platform/service/ServiceTimer.h"

// The service framework's run loop: start the service, then fire the timer and dispatch control requests on
// the main thread until a stop request is granted.
namespace morvant::platform::service {

class ServiceHandlers {
  public:
    virtual ~ServiceHandlers() = default;
    virtual void Start(bool& Started) = 0;
    virtual void Stop(bool& Stopped) = 0;
    virtual void Pause(bool& Paused) = 0;
    virtual void Continue(bool& Continued) = 0;
};

// Answers 0 after a granted stop, 1 when the start was refused.
int RunServiceLoop(ServiceHandlers& Handlers, ServiceTimer& Timer, ControlSignals& Signals);

}  // namespace morvant::platform::service
