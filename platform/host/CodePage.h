#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Text lives in memory as UTF-8. Files the system calls "ANSI" are in the Windows-1254 (Turkish) code page.
namespace morvant::platform::host {

// Windows-1254 bytes to UTF-8.
std::string AnsiToUtf8(std::string_view ansi);

// UTF-8 to Windows-1254; characters the code page lacks become '?'.
std::string Utf8ToAnsi(std::string_view utf8);

// A character of a UTF-8 text that Windows-1254 cannot carry: its place (1 for the first character) and the
// character itself, with its code point (-1 for a byte that starts no valid UTF-8 sequence; the text is then
// that byte).
struct UncarriedCharacter {
    std::size_t Position = 0;
    std::string Text;
    int CodePoint = -1;
};

// The first character Utf8ToAnsi would turn into '?', if any.
std::optional<UncarriedCharacter> FirstCharacterOutsideAnsi(std::string_view utf8);

// Whether Windows-1254 leaves the byte undefined (AnsiToUtf8 turns it into '?'): no text in the code page
// holds it.
bool UndefinedInAnsi(unsigned char byte);

}  // namespace morvant::platform::host
