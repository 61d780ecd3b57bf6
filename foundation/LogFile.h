#pragma once

#include <string>

// The one logging call of the whole system. Levels: 1 error, 2 warning, anything else information.
namespace morvant::foundation {

void Log(const std::string& message, int level = 0);

// Always writes to the log file, whatever the calling thread's event-log switch says.
void LogToFile(const std::string& message, int level = 0);

}  // namespace morvant::foundation
