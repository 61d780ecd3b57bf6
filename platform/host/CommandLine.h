#pragma once

#include <string>
#include <vector>

// The program's command line as the environment holds it (platform/host/Environment), for the routines that
// test its switches.
namespace morvant::platform::host {

// The parameters after the program name, in order.
std::vector<std::string> CommandLineParams();

// The program name as started (argv[0]); empty when the program entry did not put it in the environment.
std::string CommandLineProgram();

}  // namespace morvant::platform::host
