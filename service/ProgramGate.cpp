/*
 * Turns the parsed switches and the installation state into one action with its console and log
 * texts; a gate that returns early keeps the Refuse action.
 */
#include "service/ProgramGate.h"

#include "service/ServiceTexts.h"

namespace morvant::service {

ProgramGate DecideProgramRun(const ProgramSwitches& Switches, bool Installed) {
    ProgramGate gate;
    // -OL comes before every other switch and ignores whether the service is installed.
    if (Switches.ExportLog) {
        gate.Action = ProgramAction::ExportLog;
        return gate;
    }
    // Without installation, only -INSTALL or -UNINSTALL go further.
    if (!Installed && !Switches.Install && !Switches.Uninstall) {
        gate.ConsoleText = NotInstalledText;
        return gate;
    }
    if (Installed && !Switches.Install && !Switches.Uninstall && !Switches.RunAsService) {
        gate.ConsoleText = AlreadyInstalledText;
        return gate;
    }
    if (!(Switches.Install || Switches.Uninstall || Switches.RunAsService)) {
        gate.LogText = std::string("'") + ProgramName + "'" + OnlyAsServiceSuffix;
        return gate;
    }
    gate.LogText = std::string("'") + ProgramName + "'" + StartedSuffix;
    // When both are given, install comes before uninstall, and either comes before -FC.
    if (Switches.Install) {
        gate.Action = ProgramAction::Install;
    } else if (Switches.Uninstall) {
        gate.Action = ProgramAction::Uninstall;
    } else {
        gate.Action = ProgramAction::RunService;
    }
    return gate;
}

}  // namespace morvant::service
