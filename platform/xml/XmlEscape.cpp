#include "platform/xml/XmlEscape.h"

namespace morvant::platform::xml {

std::string EscapeText(std::string_view text, ControlCharacters controls, Quotes quotes) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (controls == ControlCharacters::Drop && byte < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            continue;
        }
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += quotes == Quotes::Escape ? "&quot;" : "\"";
                break;
            case '\'':
                out += quotes == Quotes::Escape ? "&apos;" : "'";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace morvant::platform::xml
