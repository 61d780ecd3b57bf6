/*
 * Gathers what the host says about this process: the executable's path (read from the
 * /proc/self/exe link), the host name, the effective user's login name and one environment
 * variable. ReadHostIdentity reads all of these into one HostIdentityValues, with the version text
 * fixed at build time. The one-line accessors below do not ask the host themselves; they return
 * copies of the fields held by CurrentEnvironment().
 */
#include "platform/host/HostIdentity.h"

#include <limits.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/host/Environment.h"
#include "platform/host/Version.h"

namespace morvant::platform::host {

std::string ExecutablePath() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    // A failed read gives an empty path, so ExeName and ExeDir both come out empty.
    return error ? std::string() : path.string();
}

std::string HostName() {
    char name[HOST_NAME_MAX + 1] = {};
    // One byte fewer than the buffer is passed and the buffer starts zeroed, so the name ends in a
    // '\0' even when it is cut short.
    if (gethostname(name, sizeof name - 1) != 0) {
        return {};
    }
    return name;
}

std::string EffectiveUserName() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // When sysconf gives no size hint (-1), the buffer starts at 16384 bytes.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // ERANGE means the buffer was too small for the entry: it is doubled and the lookup is tried
    // again. Any other result ends the loop, and `found` stays null when there is no entry or the
    // lookup fails.
    while (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    return found ? std::string(found->pw_name) : std::string();
}

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

HostIdentityValues ReadHostIdentity() {
    HostIdentityValues values;
    const std::filesystem::path module = ExecutablePath();
    values.ExeName = module.filename().string();
    values.ExeDir = module.parent_path().string();
    // The size > 1 test keeps a lone "/". For example, "/usr/bin/tool" gives "tool" and
    // "/usr/bin", and "/tool" gives "tool" and "/".
    while (values.ExeDir.size() > 1 && values.ExeDir.back() == '/') {
        values.ExeDir.pop_back();
    }
    values.NetworkUserName = EffectiveUserName();
    values.ComputerName = HostName();
    values.UserDNSDomain = EnvironmentValue("USERDNSDOMAIN");
    values.FileVersion = kVersionText;
    return values;
}

std::string ExeName() {
    return CurrentEnvironment()->HostIdentity.ExeName;
}
std::string ExeDir() {
    return CurrentEnvironment()->HostIdentity.ExeDir;
}
std::string ComputerName() {
    return CurrentEnvironment()->HostIdentity.ComputerName;
}
std::string NetworkUserName() {
    return CurrentEnvironment()->HostIdentity.NetworkUserName;
}
std::string UserDNSDomain() {
    return CurrentEnvironment()->HostIdentity.UserDNSDomain;
}
std::string FileVersion() {
    return CurrentEnvironment()->HostIdentity.FileVersion;
}

}  // namespace morvant::platform::host
