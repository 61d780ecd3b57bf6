#pragma once

#include <optional>
#include <string>
#include <string_view>

// Answers in an encoding the masking of saved files cannot read (UTF-32, an EBCDIC code page, any code page
// but the Turkish one): saved as they came, every secret in them would stay readable. They are saved as the
// masking can read them instead, or not at all.
namespace morvant::platform::soap {

// nullopt for bytes the masking reads as they are: UTF-8, UTF-16 of either order, windows-1254, ISO-8859-9 or
// ASCII, as xml::DetectEncoding decides from them and the HTTP header's charset. Otherwise the bytes in
// UTF-8, under a declaration of UTF-8 and a comment that says from which encoding and size they were
// converted (bytes that encoding cannot read become U+FFFD, and the comment counts them); or, where no
// converter knows the encoding, only a comment that says the answer was not saved, with its size and
// encoding.
std::optional<std::string> Utf8ForMasking(std::string_view bytes, std::string_view charset = {});

}  // namespace morvant::platform::soap
