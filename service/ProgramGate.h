#pragma once

#include <string>

#include "service/ProgramSwitches.h"

// Decides from the switches and the installation state what this run of the program is.
namespace morvant::service {

enum class ProgramAction {
    ExportLog,  // -OL: export the event log and end
    Refuse,     // a console message or a log line, then end
    Install,    // install the service
    Uninstall,  // uninstall the service
    RunService  // run as the installed service
};

struct ProgramGate {
    ProgramAction Action = ProgramAction::Refuse;
    std::string ConsoleText;  // shown on the console when not empty
    std::string LogText;      // written to the log file when not empty
};

ProgramGate DecideProgramRun(const ProgramSwitches& Switches, bool Installed);

}  // namespace morvant::service
