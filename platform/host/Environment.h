#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/Clock.h"
#include "platform/host/HostIdentity.h"

namespace morvant::platform::db {
class Connection;
}

// What the program takes from the world around it, held in one place: the program entry and the service put
// theirs in force while they run, tests put theirs in force around a test.
namespace morvant::platform::host {

struct Environment {
    ClockFunction Clock;                         // empty: the host's clock
    std::string SysLogSocketPath = "/dev/log";   // where the system log's messages go
    std::string CommandLineProgram;              // argv[0] as started
    std::vector<std::string> CommandLineParams;  // the parameters after the program name
    HostIdentityValues HostIdentity;             // who and where the program is
    // The connection that queries made without one use; empty, or answering nullptr, while there is none.
    std::function<db::Connection*()> DefaultConnection;
};

// The environment in force. Until one is put in force it is the host's: its clock, "/dev/log", no command
// line, the identity the host reports and no default connection.
std::shared_ptr<const Environment> CurrentEnvironment();

// Puts in force, for its lifetime, the environment in force with `change` applied, and then restores the one
// before it. Guards end in the reverse order of their start.
class ScopedEnvironment {
  public:
    explicit ScopedEnvironment(const std::function<void(Environment&)>& change);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    std::shared_ptr<const Environment> previous_;
    std::shared_ptr<const Environment> installed_;
};

}  // namespace morvant::platform::host
