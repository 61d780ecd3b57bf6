#include "platform/host/CommandLine.h"

#include <mutex>

namespace morvant::platform::host {

namespace {
std::mutex commandLineMutex;
std::string program;
std::vector<std::string> parameters;
}  // namespace

void SetCommandLine(int argc, const char* const* argv) {
    std::lock_guard lock(commandLineMutex);
    program = argc > 0 && argv[0] ? argv[0] : "";
    parameters.clear();
    for (int i = 1; i < argc; ++i) {
        parameters.emplace_back(argv[i] ? argv[i] : "");
    }
}

void SetCommandLineParams(std::vector<std::string> params) {
    std::lock_guard lock(commandLineMutex);
    parameters = std::move(params);
}

std::vector<std::string> CommandLineParams() {
    std::lock_guard lock(commandLineMutex);
    return parameters;
}

std::string CommandLineProgram() {
    std::lock_guard lock(commandLineMutex);
    return program;
}

}  // namespace morvant::platform::host
