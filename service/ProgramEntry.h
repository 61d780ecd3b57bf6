#pragma once

// The program body: from the command line and the installation state it runs as the service, installs or
// uninstalls it, exports its event log, or explains on the console that it only runs as a service.
namespace morvant::service {

int ProgramMain(int argc, char** argv);

// -OL: the service's entries of the system log into a file beside the executable. Answers the exit code.
int ExportEventLog();

}  // namespace morvant::service
