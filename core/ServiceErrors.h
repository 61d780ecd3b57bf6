#pragma once

#include <string>

// Texts of the numeric error codes that integrator services answer.
namespace morvant::core {

std::string GetServiceErrorText(int code);

// A service has no one to show a message to: "(code) text" goes to the log as an error.
void ShowServiceError(int code);

}  // namespace morvant::core
