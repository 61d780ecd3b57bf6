#pragma once

#include <string>
#include <string_view>

// Text lives in memory as UTF-8. Files the system calls "ANSI" are in the Windows-1254 (Turkish) code page.
namespace morvant::platform::host {

// Windows-1254 bytes to UTF-8.
std::string AnsiToUtf8(std::string_view ansi);

// UTF-8 to Windows-1254; characters the code page lacks become '?'.
std::string Utf8ToAnsi(std::string_view utf8);

}  // namespace morvant::platform::host
