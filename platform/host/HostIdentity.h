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

struct HostIdentityValues {
    std::string ExeName;          // file name of the executable, without folder
    std::string ExeDir;           // folder of the executable, without trailing separator
    std::string ComputerName;     // empty when it cannot be read
    std::string NetworkUserName;  // the user the process runs as; empty when it cannot be read
    std::string UserDNSDomain;    // the environment's USERDNSDOMAIN; kept for completeness, nothing reads it
    std::string FileVersion;      // the program's "FileVersion" text
};

// The values as the host reports them now.
HostIdentityValues ReadHostIdentity();

// The values in force, the environment's (platform/host/Environment): read from the host once, unless a test
// moved the program's folder (and with it the log folder) into a temporary place.
std::string ExeName();
std::string ExeDir();
std::string ComputerName();
std::string NetworkUserName();
std::string UserDNSDomain();
std::string FileVersion();

}  // namespace morvant::platform::host
