#pragma once

#include <string>
#include <string_view>
#include <vector>

// The program's command-line switches. A switch is a whole command-line item: one of its accepted switch
// characters followed by the switch word, compared without regard to case.
namespace morvant::service {

struct ProgramSwitches {
    bool ExportLog = false;          // -OL
    bool Install = false;            // -INSTALL or /INSTALL
    bool Uninstall = false;          // -UNINSTALL or /UNINSTALL
    bool RunAsService = false;       // -FC
    bool StartAfterInstall = false;  // -SS
};

bool HasCmdLineSwitch(const std::vector<std::string>& Args, std::string_view Word, std::string_view Chars);

// Args are the command-line items after the program's own name.
ProgramSwitches ParseSwitches(const std::vector<std::string>& Args);

}  // namespace morvant::service
