/*
 * Returns copies of the command line held by the environment in force at the moment of the call.
 */
#include "platform/host/CommandLine.h"

#include "platform/host/Environment.h"

namespace morvant::platform::host {

std::vector<std::string> CommandLineParams() {
    return CurrentEnvironment()->CommandLineParams;
}

std::string CommandLineProgram() {
    return CurrentEnvironment()->CommandLineProgram;
}

}  // namespace morvant::platform::host
