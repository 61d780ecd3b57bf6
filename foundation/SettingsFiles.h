#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/host/OwnFile.h"

// The settings file and its key file: small regular files beside the executable, read whole; and the other
// files the program reads whole as its own.
namespace morvant::foundation {

// Far above any real settings or key file; anything larger is no such file.
inline constexpr std::uintmax_t MaxSettingsFileBytes = 1024 * 1024;

// The file's bytes. A symbolic link, a folder, device or named pipe, a file above MaxSettingsFileBytes (or,
// with OwnerOnly, one that others may use) is refused at once without being followed or waited on (see
// platform::host::ReadOwnFile); std::runtime_error then names the file, as `what` says ("dosyası", "anahtar
// dosyası"), and the reason in Turkish.
std::string ReadSettingsFile(const std::string& fileName, std::string_view what,
                             platform::host::FileRights rights = platform::host::FileRights::Anyone);

// As ReadSettingsFile, for another file of the program's own held to `maxBytes` (a whole number of MB, which
// the refusal names).
std::string ReadOwnFile(const std::string& fileName, std::string_view what, std::uintmax_t maxBytes,
                        platform::host::FileRights rights = platform::host::FileRights::Anyone);

// Why the file was not read, in the words ReadOwnFile raises; empty when it was.
std::string OwnFileRefusal(const std::string& fileName, std::string_view what, std::uintmax_t maxBytes,
                           const platform::host::OwnFileContent& content);

}  // namespace morvant::foundation
