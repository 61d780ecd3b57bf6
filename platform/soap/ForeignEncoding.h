#pragma once

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/XmlEncoding.h"

// Answers in an encoding the masking of saved files cannot read (UTF-32, an EBCDIC code page, any code page
// but the Turkish one), or bytes that are no text in the encoding they are read in: saved as they came, every
// secret in them would stay readable. They are saved as the masking can read them instead, or not at all.
namespace morvant::platform::soap {

class KnownSecrets;

// `reading` is the encoding the parser reads the bytes in (xml::DetectEncoding of them and the HTTP header's
// charset). nullopt for bytes the masking reads as they are: text in UTF-8, UTF-16 of either order,
// windows-1254, ISO-8859-9 or ASCII (of the one-byte ones, each byte a character of UTF-8 or windows-1254,
// the spellings the masking finds secrets in; no U+0000). Otherwise the bytes in UTF-8, under a declaration
// of UTF-8 and a comment that says from which encoding and size they were converted (bytes that encoding
// cannot read become U+FFFD, and the comment counts them); or, where they cannot be read as text in an
// encoding known by its name, only a comment that says the answer was not saved, with its size, the
// encoding it seemed to be in and why.
std::optional<std::string> Utf8ForMasking(std::string_view bytes, const xml::TextEncoding& reading);

// What is saved of an answer the client could not read: a note of its size and why. Whatever new secret it
// holds (a log-in's ticket) the client never learned, so no mask could know it.
std::string UnreadAnswerNote(std::string_view bytes, std::string_view why);

// Bytes are read in one encoding (`reading`, as xml::DetectEncoding decides from them and the HTTP header's
// charset), but may have been written in another: the one their declaration names under a header that names
// a different one, UTF-8 or the Turkish code page under a header of some other page, the other EBCDIC page.
// A secret written so reads as other characters where it is read, and would escape its mask but for a letter
// or two ('Gizli&@ifre').
//
// Who looks for the secrets: the masking of a saved file, which finds those of UTF-8 and the Turkish code
// page in bytes it reads as they stand, or the client, which reads their text in `reading` alone.
enum class SecretReader { Masking, Client };

// The other encodings in which the bytes hold one of the known secrets, in any of the spellings KnownSecrets
// finds; none for text of two or four bytes a character, nor where the secrets are all ASCII and the markup
// is (every such encoding writes ASCII alike), nor for text read as UTF-8 or in a Turkish code page where the
// other is one of these.
std::vector<std::string> ReadingsHoldingSecrets(std::string_view bytes, std::string_view charset,
                                                const xml::TextEncoding& reading, const KnownSecrets& secrets,
                                                SecretReader reader);

// What is saved of bytes that hold a known secret read in the encoding `other`: a note of their size, the
// encoding they were read in and that one.
std::string ReadOtherwiseNote(std::string_view bytes, const xml::TextEncoding& reading,
                              std::string_view other);

// Text as the encoding `reading` read it from bytes (in UTF-8), read in the encoding `other` instead: what
// the same bytes say there.
class TextReadOtherwise {
  public:
    TextReadOtherwise(const xml::TextEncoding& reading, const std::string& other);
    ~TextReadOtherwise();
    TextReadOtherwise(const TextReadOtherwise&) = delete;
    TextReadOtherwise& operator=(const TextReadOtherwise&) = delete;

    // Empty where either encoding is not known to the converter.
    std::string Of(std::string_view text) const;

  private:
    iconv_t write_;
    iconv_t read_;
};

}  // namespace morvant::platform::soap
