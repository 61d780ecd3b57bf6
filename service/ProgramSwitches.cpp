/*
 * Reads the program's switches from its command-line items.
 */
#include "service/ProgramSwitches.h"

#include "platform/host/CaseFold.h"

namespace morvant::service {
bool HasCmdLineSwitch(const std::vector<std::string>& Args, std::string_view Word, std::string_view Chars) {
    for (const auto& item : Args) {
        // Only the first character is tested against Chars, and the rest must equal Word whatever
        // its case. So "-ol" matches, while "--OL" and "/OL" do not, and empty items are skipped.
        if (!item.empty() && Chars.find(item[0]) != std::string_view::npos &&
            platform::host::EqualsIgnoringAsciiCase(std::string_view(item).substr(1), Word)) {
            return true;
        }
    }
    return false;
}

ProgramSwitches ParseSwitches(const std::vector<std::string>& Args) {
    ProgramSwitches s;
    s.ExportLog = HasCmdLineSwitch(Args, "OL", "-");
    // Only INSTALL and UNINSTALL also accept "/".
    s.Install = HasCmdLineSwitch(Args, "INSTALL", "-/");
    s.Uninstall = HasCmdLineSwitch(Args, "UNINSTALL", "-/");
    s.RunAsService = HasCmdLineSwitch(Args, "FC", "-");
    s.StartAfterInstall = HasCmdLineSwitch(Args, "SS", "-");
    return s;
}

}  // namespace morvant::service
