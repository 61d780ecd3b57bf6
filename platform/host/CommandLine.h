#pragma once

#include <string>
#include <vector>

// The program's command line, kept once by the entry point for the routines that test its switches.
namespace morvant::platform::host {

// Keeps argv[0] as the program and the rest as the parameters.
void SetCommandLine(int argc, const char* const* argv);

// Replaces the parameters (without the program); tests use it.
void SetCommandLineParams(std::vector<std::string> params);

// The parameters after the program name, in order.
std::vector<std::string> CommandLineParams();

// The program name as started (argv[0]); empty when SetCommandLine was not called.
std::string CommandLineProgram();

}  // namespace morvant::platform::host
