#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/host/ReadFile.h"

// The settings file and its key file: small regular files beside the executable, read whole.
namespace morvant::foundation {

// Far above any real settings or key file; anything larger is no such file.
inline constexpr std::uintmax_t MaxSettingsFileBytes = 1024 * 1024;

// The file's bytes. A folder, device or named pipe, a file above MaxSettingsFileBytes (or, with OwnerOnly,
// one that others may use) is refused at once without waiting on it; std::runtime_error then names the file,
// as `what` says ("dosyası", "anahtar dosyası"), and the reason in Turkish.
std::string ReadSettingsFile(const std::string& fileName, std::string_view what,
                             platform::host::FileRights rights = platform::host::FileRights::Anyone);

// As ReadSettingsFile, for another file of the program's own held to `maxBytes` (a whole number of MB, which
// the refusal names).
std::string ReadOwnFile(const std::string& fileName, std::string_view what, std::uintmax_t maxBytes,
                        platform::host::FileRights rights = platform::host::FileRights::Anyone);

}  // namespace morvant::foundation
