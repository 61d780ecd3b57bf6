#pragma once

#include <string>

namespace morvant::foundation {

// The root folder under which all working folders and request files lie; it ends with "/".
extern std::string ServerProgramPath;

}  // namespace morvant::foundation
