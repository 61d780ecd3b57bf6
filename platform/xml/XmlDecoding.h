#pragma once

#include <string>
#include <string_view>

// Bytes from outside reach the parser and the look before it only as UTF-8, decoded here by the service
// itself. libxml2 decodes far more encodings than the look reads (EBCDIC, UTF-7, UTF-16 under names of its
// own ...), and text the look cannot read passes it unseen: a document type declaration among it would be
// expanded without limit. So an encoding is read only when it is one of those below; any other is refused
// before libxml2 sees a byte, and the parser is told the text is UTF-8 whatever its declaration says.
namespace morvant::platform::xml {

// The encodings read, as an error names them to whoever sent another.
inline constexpr std::string_view ReadEncodings =
    "UTF-8, UTF-16, UTF-32, windows-1254, ISO-8859-9, ISO-8859-1, US-ASCII";

// The bytes as UTF-8, in the encoding DetectEncoding decides (UTF-8 where nothing names one), without a
// byte-order mark. UTF-8 is only viewed; any other encoding is decoded into one copy. Throws XmlError for an
// encoding not read, naming it ("EBCDIC" for markup in a code page nothing names), and for bytes that are no
// characters of theirs. Holds a view of the bytes: they outlive it.
class Utf8Input {
  public:
    Utf8Input(std::string_view bytes, std::string_view charset);
    Utf8Input(const Utf8Input&) = delete;
    Utf8Input& operator=(const Utf8Input&) = delete;

    std::string_view Text() const { return text_; }
    // The name the bytes were read in, as their header, declaration or mark gave it; empty for UTF-8 that
    // names no encoding.
    const std::string& SourceEncoding() const { return source_; }

  private:
    std::string decoded_;
    std::string_view text_;
    std::string source_;
};

}  // namespace morvant::platform::xml
