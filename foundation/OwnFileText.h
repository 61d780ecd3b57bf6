#pragma once

#include <filesystem>
#include <string>

#include "platform/host/OwnFile.h"

// What the operator reads when a file the program makes in its folders is found to be something else.
namespace morvant::foundation {

// Why what stands at File is not the program's own file, in Turkish: "sembolik bir bağlantı ('…'
// dosyasını gösteriyor)", "bir klasör" ...
std::string ForeignFileReason(const std::filesystem::path& File, platform::host::ForeignFile Kind);

}  // namespace morvant::foundation
