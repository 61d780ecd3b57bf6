#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/CodePage.h"

// Documents every reader of outside XML must take, however unusual: a text node far larger than libxml2 reads
// by default, a comment and a processing instruction among the elements, a tag of many attributes, and the
// Turkish 8-bit encodings and UTF-16 as their declarations name them. Each shape is put into the reader's own
// document (a SOAP answer, a received invoice) by the test; nothing this large is kept as a file.
namespace morvant::tests {

// The value each document carries and the reader must give back as it is.
inline constexpr std::string_view kLegitimateValue = "Ağaç İşleri ıüöç ŞĞÜÖÇ âî";

struct LegitimateXml {
    std::string Name;
    std::string Encoding;    // the declaration's, which the bytes are in; empty: UTF-8 without declaration
    std::string Attributes;  // on the element that holds the value
    std::string Before;      // markup just before that element
    std::string Filler;      // a text of its own before the value (an attachment's base64)
};

inline void PrintTo(const LegitimateXml& shape, std::ostream* out) {
    *out << shape.Name;
}

inline std::vector<LegitimateXml> LegitimateXmlShapes() {
    std::vector<LegitimateXml> shapes;
    // 12 MiB of base64 in one text: past the 10,000,000 bytes libxml2 takes by default.
    std::string base64;
    base64.reserve(12u << 20);
    while (base64.size() < (12u << 20)) {
        base64 += "JVBERi0xLjcKJcOkw7zDtsOfCgoxIDAgb2JqCg" + std::string(26, 'Q');
    }
    shapes.push_back({"Base64Attachment12MB", "UTF-8", "", "", std::move(base64)});
    shapes.push_back({"Comment", "", "", "<!-- açıklama: tek - tire, <b> & \"tırnak\" ' -->", ""});
    shapes.push_back({"ProcessingInstruction", "", "", "<?morvant-not tür=\"açıklama\" ?>", ""});
    std::string attributes;
    for (int i = 0; i < 250; ++i) {
        attributes += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    }
    shapes.push_back({"Attributes250", "", attributes, "", ""});
    shapes.push_back({"Iso88599", "ISO-8859-9", "", "", ""});
    shapes.push_back({"Windows1254", "windows-1254", "", "", ""});
    shapes.push_back({"Utf16", "UTF-16", "", "", ""});
    return shapes;
}

// The declaration the shape's document starts with.
inline std::string LegitimateDeclaration(const LegitimateXml& shape) {
    return shape.Encoding.empty() ? std::string()
                                  : "<?xml version=\"1.0\" encoding=\"" + shape.Encoding + "\"?>\n";
}

// UTF-8 text in the shape's encoding: the two Turkish 8-bit ones agree on every letter used here; UTF-16 is
// written little-endian after its byte-order mark.
inline std::string LegitimateBytes(const LegitimateXml& shape, const std::string& utf8) {
    if (shape.Encoding == "ISO-8859-9" || shape.Encoding == "windows-1254") {
        return platform::host::Utf8ToAnsi(utf8);
    }
    if (shape.Encoding != "UTF-16") {
        return utf8;
    }
    std::string out = "\xFF\xFE";
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += length;
        out += static_cast<char>(code & 0xFF);
        out += static_cast<char>(code >> 8);
    }
    return out;
}

}  // namespace morvant::tests
