#include "service/ProgramSwitches.h"

namespace morvant::service {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'a' && x <= 'z') {
            x = static_cast<char>(x - 'a' + 'A');
        }
        if (y >= 'a' && y <= 'z') {
            y = static_cast<char>(y - 'a' + 'A');
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool HasCmdLineSwitch(const std::vector<std::string>& Args, std::string_view Word, std::string_view Chars) {
    for (const auto& item : Args) {
        if (!item.empty() && Chars.find(item[0]) != std::string_view::npos &&
            EqualsIgnoringCase(std::string_view(item).substr(1), Word)) {
            return true;
        }
    }
    return false;
}

ProgramSwitches ParseSwitches(const std::vector<std::string>& Args) {
    ProgramSwitches s;
    s.ExportLog = HasCmdLineSwitch(Args, "OL", "-");
    s.Install = HasCmdLineSwitch(Args, "INSTALL", "-/");
    s.Uninstall = HasCmdLineSwitch(Args, "UNINSTALL", "-/");
    s.RunAsService = HasCmdLineSwitch(Args, "FC", "-");
    s.StartAfterInstall = HasCmdLineSwitch(Args, "SS", "-");
    return s;
}

}  // namespace morvant::service
