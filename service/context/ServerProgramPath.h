#pragma once

#include <string>

namespace morvant::service {

// The root folder under which all working folders and request files lie; it ends with "/".
extern std::string ServerProgramPath;

}  // namespace morvant::service
