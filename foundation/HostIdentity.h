#pragma once

#include <string>

// Identity of the running program and host, computed once when first asked and fixed afterwards.
namespace morvant::foundation {

// File name of the executable, with extension, without folder.
const std::string& ExeName();
// Folder of the executable, without trailing separator.
const std::string& ExeDir();
// The host's name; empty when it cannot be read.
const std::string& ComputerName();
// Name of the user the process runs as; empty when it cannot be read.
const std::string& NetworkUserName();
// The environment's USERDNSDOMAIN; empty when not set. Kept for completeness, nothing reads it.
const std::string& UserDNSDomain();
// The program's "FileVersion" text.
const std::string& FileVersion();

struct HostIdentityValues {
    std::string ExeName;
    std::string ExeDir;
    std::string ComputerName;
    std::string NetworkUserName;
    std::string UserDNSDomain;
    std::string FileVersion;
};

// Replaces the values above for the whole process. Tests use it to move the program's folder (and with it
// the log folder) into a temporary place. Call it before other threads run.
void SetHostIdentity(const HostIdentityValues& values);

// The values as the host reports them now.
HostIdentityValues ReadHostIdentity();

std::string GetModuleFileNameStr();
std::string GetComputerNameStr();
std::string GetNetworkUserName();
std::string GetUserDnsDomain();

}  // namespace morvant::foundation
