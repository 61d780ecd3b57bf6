#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/xml/XmlEncoding.h"

// Answers in an encoding the masking of saved files cannot read (UTF-32, an EBCDIC code page, any code page
// but the Turkish one), or bytes that are no text in the encoding they are read in: saved as they came, every
// secret in them would stay readable. They are saved as the masking can read them instead, or not at all.
namespace morvant::platform::soap {

// `reading` is the encoding the parser reads the bytes in (xml::DetectEncoding of them and the HTTP header's
// charset). nullopt for bytes the masking reads as they are: text in UTF-8, UTF-16 of either order,
// windows-1254, ISO-8859-9 or ASCII (of the one-byte ones, each byte a character of UTF-8 or windows-1254,
// the spellings the masking finds secrets in; no U+0000). Otherwise the bytes in UTF-8, under a declaration
// of UTF-8 and a comment that says from which encoding and size they were converted (bytes that encoding
// cannot read become U+FFFD, and the comment counts them); or, where they cannot be read as text in an
// encoding known by its name, only a comment that says the answer was not saved, with its size, the
// encoding it seemed to be in and why.
std::optional<std::string> Utf8ForMasking(std::string_view bytes, const xml::TextEncoding& reading);

}  // namespace morvant::platform::soap
