#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/service/Process.h"

// The service's registration with the service manager is a systemd unit file: the service counts as installed
// exactly when its unit file exists in the unit folder.
namespace morvant::platform::service {

inline constexpr const char* UnitFileName = "eDocumentSendingService.service";
// How long systemd waits for the service to end after SIGTERM: the document being sent is finished first.
inline constexpr int StopTimeoutSeconds = 300;
// How long systemd waits before it starts the service again after a crash (an abort, a fault, an exit status
// other than 0). A crash in the middle of a tick loses nothing: every send is recorded before its request
// leaves and every write-back is kept until it is in the database.
inline constexpr int RestartPauseSeconds = 30;
// The file creation mask the unit gives the service: its group may read what it creates, others nothing.
inline constexpr const char* UnitUMask = "0027";

// The folder of the unit file: MORVANT_UNIT_DIR when set and not empty, else /etc/systemd/system.
std::filesystem::path UnitDirectory();

std::filesystem::path UnitFilePath(const std::filesystem::path& UnitDir);

// The unit's text: Description= the display name, ExecStart= the quoted absolute executable path followed by
// " -FC", restarted after a crash (Restart=on-failure) after RestartPauseSeconds, UMask= UnitUMask. The
// folders the service needs (its root, the database's folder) are named in RequiresMountsFor=, so that it
// starts only once they are mounted and stops before they are unmounted. Throws std::invalid_argument for a
// path that a unit file cannot carry (relative, or with a line break).
std::string UnitFileText(const std::string& DisplayName, const std::string& LongDescription,
                         const std::filesystem::path& Executable,
                         const std::vector<std::filesystem::path>& Folders = {});

bool IsUnitInstalled(const std::filesystem::path& UnitDir);

// Writes the unit file (mode 0644) through a temporary file renamed over the old one. Throws
// std::runtime_error.
void WriteUnitFile(const std::filesystem::path& UnitDir, const std::string& Text);

// Removes the unit file; false when there was none. Throws std::runtime_error when it cannot be removed.
bool RemoveUnitFile(const std::filesystem::path& UnitDir);

// systemctl is asked only when systemd runs this machine and the unit folder is one systemd reads; a unit in
// any other folder (a demo, a test) is unknown to systemd.
bool SystemdManages(const std::filesystem::path& UnitDir);

// Runs "systemctl" with the arguments, without a shell.
ProgramResult Systemctl(const std::vector<std::string>& Arguments);

}  // namespace morvant::platform::service
