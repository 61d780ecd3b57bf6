#pragma once

#include <filesystem>
#include <string_view>

// Files that hold secrets: written so that no reader ever sees half a file and nobody but the owner can read
// them, and checked before a secret is taken from them.
namespace morvant::platform::host {

// Writes content to a new file beside path (mode 0600, less what the umask withholds), flushes it to disk and
// renames it over path. On any failure path is left as it was, the temporary file is removed and
// std::system_error is raised.
void ReplaceFilePrivately(const std::filesystem::path& path, std::string_view content);

// True when path is a regular file owned by the effective user that grants no right to group or others.
bool IsPrivateFile(const std::filesystem::path& path);

}  // namespace morvant::platform::host
