#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How bytes from outside are encoded, decided once for everything that reads them: the parser, the shape
// check before it and the masking of saved files. If these read one text differently, a secret the parser
// sees is one the masking does not.
namespace morvant::platform::xml {

struct TextEncoding {
    // The name the bytes are read in, empty when the document's own declaration is left to name it (the
    // bytes are read as UTF-8 where it names nothing).
    std::string Name;
    // Bytes a character of the markup takes: 1 where '<', '>', quotes and names of ASCII letters are single
    // ASCII bytes (UTF-8, the Turkish code pages ...), 2 for UTF-16 and 4 for UTF-32.
    std::size_t UnitBytes = 1;
    bool BigEndian = false;
    // Bytes of a byte-order mark that the text starts with; they are no character of it.
    std::size_t MarkBytes = 0;
};

// In this order: a byte-order mark, the charset an HTTP header names, the zero bytes around a first '<' of
// UTF-16 or UTF-32 text that has no mark, the encoding the XML declaration names, UTF-8.
TextEncoding DetectEncoding(std::string_view bytes, std::string_view charset = {});

// The encoding="..." of an XML declaration at the start of ASCII-readable bytes, empty where none names one.
std::string DeclaredEncoding(std::string_view bytes);

}  // namespace morvant::platform::xml
