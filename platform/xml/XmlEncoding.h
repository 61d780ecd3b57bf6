#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How bytes from outside are encoded, decided once for everything that reads them: the parser, the shape
// check before it and the masking of saved files. If these read one text differently, a secret the parser
// sees is one the masking does not.
namespace morvant::platform::xml {

struct TextEncoding {
    // The name the bytes are read in, as a mark, the header, the zeros of wide text or the declaration gives
    // it; empty when nothing names one (the bytes are then read as UTF-8).
    std::string Name;
    // Bytes a character of the markup takes: 1 where '<', '>', quotes and names of ASCII letters are single
    // ASCII bytes (UTF-8, the Turkish code pages ...), 2 for UTF-16 and 4 for UTF-32.
    std::size_t UnitBytes = 1;
    bool BigEndian = false;
    // Bytes of a byte-order mark that the text starts with; they are no character of it.
    std::size_t MarkBytes = 0;
    // Markup in EBCDIC, one byte a character but no ASCII: Name is the code page that the header or the
    // declaration names, empty where neither names one that reads EBCDIC. The bytes alone cannot tell the
    // pages apart (IBM037 and the Turkish IBM1026 share their markup and ASCII letters, and differ in the
    // rest), so nothing is read in a page they did not name.
    bool Ebcdic = false;
};

// In this order: a byte-order mark; the zero bytes of UTF-32 text without one (no text in one or two bytes a
// character starts with them, so they decide over a header that names such an encoding); EBCDIC markup at
// the start, after white space; the charset an HTTP header names; the zero bytes around a first ASCII
// character of UTF-16 text without a mark; the encoding the XML declaration names; UTF-8.
TextEncoding DetectEncoding(std::string_view bytes, std::string_view charset = {});

// The encoding="..." of an XML declaration at the very start of ASCII-readable bytes (a byte-order mark
// taken off), empty where none names one. Only the declaration's own pseudo-attributes are read, never the
// document after it.
std::string DeclaredEncoding(std::string_view bytes);
// The same of EBCDIC markup (see TextEncoding::Ebcdic), read in the characters every EBCDIC page shares.
std::string EbcdicDeclaredEncoding(std::string_view bytes);

// A name a converter may be given: letters, digits and . _ : - only, so that no converter option ("//") nor
// anything else a peer writes reaches it.
bool IsEncodingName(std::string_view name);

}  // namespace morvant::platform::xml
