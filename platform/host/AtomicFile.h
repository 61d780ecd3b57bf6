#pragma once

#include <sys/types.h>
#include <filesystem>
#include <string_view>

// Files written whole or not at all: a reader, a crash or a full disk never leaves half a file behind.
namespace morvant::platform::host {

// Writes content to a new file with a short temporary name in path's folder (so the name's length never
// counts twice), flushes it to disk and renames it over path. On any failure path keeps its earlier content,
// the temporary file is removed and std::system_error names path and the cause.
void ReplaceFileAtomically(const std::filesystem::path& path, std::string_view content, mode_t mode = 0644);

// The longest file name (one path component, in bytes) the folder's file system accepts.
std::size_t MaxFileNameLength(const std::filesystem::path& folder);

}  // namespace morvant::platform::host
