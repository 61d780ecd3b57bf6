#include "foundation/LogFile.h"

#include <iostream>

// Placeholder until the rotating log file lands: keeps every caller linking.
namespace morvant::foundation {

void Log(const std::string& message, int level) { LogToFile(message, level); }

void LogToFile(const std::string& message, int level) { std::cerr << level << ' ' << message << '\n'; }

}  // namespace morvant::foundation
