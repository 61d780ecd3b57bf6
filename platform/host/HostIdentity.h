#pragma once

#include <string>

// Who and where this process is on the host.
namespace morvant::platform::host {

// Full path of the running executable; empty when it cannot be read.
std::string ExecutablePath();

// The host's name; empty on failure.
std::string HostName();

// Login name of the effective user; empty when the user database has no entry for it.
std::string EffectiveUserName();

// Value of an environment variable; empty when it is not set.
std::string EnvironmentValue(const char* name);

}  // namespace morvant::platform::host
