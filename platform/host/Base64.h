#pragma once

#include <optional>
#include <string>
#include <string_view>

// Base64 of the standard alphabet with padding, the one codec of the tree.
namespace morvant::platform::host {

enum class Base64Lines {
    None,  // one line: what SOAP peers, HTTP headers and the settings cipher want
    Mime,  // CR LF after every 76 characters, none after the last line
};

std::string EncodeBase64(std::string_view bytes, Base64Lines lines = Base64Lines::None);

// Appends the one-line Base64 text of bytes to text.
void AppendBase64(std::string& text, std::string_view bytes);

// The bytes of Base64 text; blanks, tabs and line breaks anywhere are ignored. Empty when the rest is not
// whole groups of four alphabet characters with padding only at its end.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace morvant::platform::host
