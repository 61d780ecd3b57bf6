/*
 * Gathers the executable's name and folder, user, host, DNS domain and file version into one
 * function-local static on first access. Every getter returns a reference into that static.
 * SetHostIdentity overwrites the record, although the first call still reads the real host values
 * before that.
 */
#include "foundation/HostIdentity.h"

#include <filesystem>

#include "foundation/VersionInfo.h"
#include "platform/host/HostIdentity.h"

namespace morvant::foundation {

namespace {

HostIdentityValues& Values() {
    static HostIdentityValues values = ReadHostIdentity();
    return values;
}

}  // namespace

HostIdentityValues ReadHostIdentity() {
    HostIdentityValues values;
    const std::filesystem::path module = GetModuleFileNameStr();
    values.ExeName = module.filename().string();
    values.ExeDir = module.parent_path().string();
    // Trailing slashes are trimmed, but a lone "/" is kept, so an executable in the root folder
    // keeps "/".
    while (values.ExeDir.size() > 1 && values.ExeDir.back() == '/') {
        values.ExeDir.pop_back();
    }
    values.NetworkUserName = GetNetworkUserName();
    values.ComputerName = GetComputerNameStr();
    values.UserDNSDomain = GetUserDnsDomain();
    values.FileVersion = GetFileVersionText();
    return values;
}

const std::string& ExeName() {
    return Values().ExeName;
}
const std::string& ExeDir() {
    return Values().ExeDir;
}
const std::string& ComputerName() {
    return Values().ComputerName;
}
const std::string& NetworkUserName() {
    return Values().NetworkUserName;
}
const std::string& UserDNSDomain() {
    return Values().UserDNSDomain;
}
const std::string& FileVersion() {
    return Values().FileVersion;
}

void SetHostIdentity(const HostIdentityValues& values) {
    // Assigns in place, so references returned earlier now show the new values.
    Values() = values;
}

std::string GetModuleFileNameStr() {
    return platform::host::ExecutablePath();
}
std::string GetComputerNameStr() {
    return platform::host::HostName();
}
std::string GetNetworkUserName() {
    return platform::host::EffectiveUserName();
}
std::string GetUserDnsDomain() {
    return platform::host::EnvironmentValue("USERDNSDOMAIN");
}

}  // namespace morvant::foundation
