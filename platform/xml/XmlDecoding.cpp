/*
 * Turns input bytes into UTF-8 text before any XML parsing. Utf8Input asks DetectEncoding for the
 * encoding and the length of any byte-order mark, then takes one of three paths. UTF-16 and UTF-32
 * are decoded unit by unit by DecodeWide. UTF-8 is viewed without a copy. A one-byte code page is
 * mapped through a ByteTable built from a Poco encoding. Any other encoding, and any EBCDIC,
 * throws XmlError. Decoded text lives in decoded_, and text_ views either it or the caller's
 * bytes.
 */
#include "platform/xml/XmlDecoding.h"

#include <Poco/ASCIIEncoding.h>
#include <Poco/ISO8859_9Encoding.h>
#include <Poco/Latin1Encoding.h>
#include <Poco/Windows1254Encoding.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/host/CaseFold.h"
#include "platform/host/Utf8.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlEncoding.h"

namespace morvant::platform::xml {
namespace {

// A code page of one byte a character, as UTF-8: each byte's sequence, empty where the byte is none.
class ByteTable {
  public:
    // characterMap gives each byte a code point, or a negative value when the byte is not a
    // character. Such bytes keep an empty string, which DecodeBytes treats as undecodable.
    explicit ByteTable(const Poco::TextEncoding& encoding) {
        const Poco::TextEncoding::CharacterMap& map = encoding.characterMap();
        for (std::size_t b = 0; b < utf8_.size(); ++b) {
            if (map[b] >= 0) {
                utf8_[b] = host::EncodeUtf8(static_cast<char32_t>(map[b]));
            }
        }
    }
    const std::string& operator[](unsigned char byte) const { return utf8_[byte]; }

  private:
    std::array<std::string, 256> utf8_;
};

// The code pages read, by the names Poco knows them under and a few spellings libxml2 takes as well.
const ByteTable* TableByName(std::string_view name) {
    // These are function-local statics, so they are built once on first use and shared by every
    // later call.
    static const Poco::Windows1254Encoding turkishWindows;
    static const Poco::ISO8859_9Encoding latin5;
    static const Poco::Latin1Encoding latin1;
    static const Poco::ASCIIEncoding ascii;
    static const ByteTable turkishWindowsTable(turkishWindows);
    static const ByteTable latin5Table(latin5);
    static const ByteTable latin1Table(latin1);
    static const ByteTable asciiTable(ascii);
    const std::string lower = host::AsciiLower(name);
    const std::string spelled(name);
    // isA matches the names Poco knows for the encoding. The lowercase comparisons add spellings
    // such as iso8859-9 and iso_8859-1.
    if (turkishWindows.isA(spelled)) {
        return &turkishWindowsTable;
    }
    if (latin5.isA(spelled) || lower == "iso8859-9" || lower == "iso_8859-9") {
        return &latin5Table;
    }
    if (latin1.isA(spelled) || lower == "iso8859-1" || lower == "iso_8859-1") {
        return &latin1Table;
    }
    if (ascii.isA(spelled)) {
        return &asciiTable;
    }
    return nullptr;
}

bool IsUtf8Name(std::string_view name) {
    const std::string lower = host::AsciiLower(name);
    // An empty name means nothing named an encoding, so the bytes are read as UTF-8.
    return lower.empty() || lower == "utf-8" || lower == "utf8";
}

[[noreturn]] void ThrowUndecodable(std::string_view decoded, std::string_view encoding) {
    const auto line = 1 + std::count(decoded.begin(), decoded.end(), '\n');
    throw XmlError("XML is not well-formed (line " + std::to_string(line) +
                   "): bytes that are no characters in the encoding " + std::string(encoding));
}

void DecodeBytes(std::string_view bytes, const ByteTable& table, std::string_view name, std::string& out) {
    std::size_t size = 0;
    // The first pass sums the output size so that out is allocated only once.
    for (const char c : bytes) {
        size += table[static_cast<unsigned char>(c)].size();
    }
    out.reserve(size);
    for (const char c : bytes) {
        const std::string& utf8 = table[static_cast<unsigned char>(c)];
        if (utf8.empty()) {
            ThrowUndecodable(out, name);
        }
        out += utf8;
    }
}

char32_t Unit(std::string_view bytes, std::size_t at, std::size_t width, bool bigEndian) {
    char32_t code = 0;
    for (std::size_t k = 0; k < width; ++k) {
        // Builds a unit from width bytes, most significant byte first; for little-endian it reads
        // from the last byte backward. For example, little-endian bytes 3D 00 give 0x003D.
        code = (code << 8) | static_cast<unsigned char>(bytes[bigEndian ? at + k : at + width - 1 - k]);
    }
    return code;
}

void AppendUtf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else {
        out += host::EncodeUtf8(code);
    }
}

// UTF-16 or UTF-32: a unit cut off at the end, a surrogate out of its pair or a code beyond Unicode is no
// character.
void DecodeWide(std::string_view bytes, const TextEncoding& encoding, std::string& out) {
    const std::size_t width = encoding.UnitBytes;
    out.reserve(bytes.size() / width);
    std::size_t at = 0;
    for (; at + width <= bytes.size(); at += width) {
        char32_t code = Unit(bytes, at, width, encoding.BigEndian);
        // A high surrogate (D800 to DBFF) followed by a low one (DC00 to DFFF) forms one code
        // point. For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (width == 2 && code >= 0xD800 && code < 0xDC00 && at + 2 * width <= bytes.size()) {
            const char32_t low = Unit(bytes, at + width, width, encoding.BigEndian);
            if (low >= 0xDC00 && low < 0xE000) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                at += width;
            }
        }
        // Rejects a surrogate left unpaired and a UTF-32 unit past 0x10FFFF.
        if ((code >= 0xD800 && code < 0xE000) || code > 0x10FFFF) {
            ThrowUndecodable(out, encoding.Name);
        }
        AppendUtf8(code, out);
    }
    // Leftover bytes shorter than a unit mean a unit was cut off; for example, 5 bytes of UTF-16.
    if (at != bytes.size()) {
        ThrowUndecodable(out, encoding.Name);
    }
}

}  // namespace

Utf8Input::Utf8Input(std::string_view bytes, std::string_view charset) {
    const TextEncoding encoding = DetectEncoding(bytes, charset);
    // Drops the mark so the parser never sees it; min keeps the cut within the bytes.
    bytes.remove_prefix(std::min(encoding.MarkBytes, bytes.size()));
    if (encoding.UnitBytes != 1) {
        source_ = encoding.Name;
        DecodeWide(bytes, encoding, decoded_);
        text_ = decoded_;
        return;
    }
    // EBCDIC with no name is reported as "EBCDIC", while named EBCDIC keeps its name. Either way
    // the table below stays null and the bytes are refused.
    source_ = encoding.Ebcdic && encoding.Name.empty() ? "EBCDIC" : encoding.Name;
    if (!encoding.Ebcdic && IsUtf8Name(source_)) {
        // UTF-8 is viewed as it is, and its bytes are not validated here.
        text_ = bytes;
        return;
    }
    const ByteTable* table = encoding.Ebcdic ? nullptr : TableByName(source_);
    if (table == nullptr) {
        // The refusal names the encoding and lists ReadEncodings.
        throw XmlError("XML'in kodlaması okunmuyor: \"" + host::Utf8Excerpt(source_, 64) +
                       "\". Okunan kodlamalar: " + std::string(ReadEncodings) + ".");
    }
    DecodeBytes(bytes, *table, source_, decoded_);
    text_ = decoded_;
}

}  // namespace morvant::platform::xml
