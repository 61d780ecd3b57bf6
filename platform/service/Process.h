#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Starting helper programs (systemctl, journalctl) without a shell: the arguments reach the program as they
// are.
namespace morvant::platform::service {

struct ProgramResult {
    bool Started = false;  // false when the program could not be started at all
    int ExitCode = -1;     // the program's exit status; -1 when it was killed by a signal
};

// Runs Argv[0] (looked up in PATH) with the remaining items as arguments and waits for it to end. When
// StdoutFile is not empty the program's standard output replaces that file's content (mode 0600).
ProgramResult RunAndWait(const std::vector<std::string>& Argv, const std::filesystem::path& StdoutFile = {});

}  // namespace morvant::platform::service
