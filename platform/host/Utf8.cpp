#include "platform/host/Utf8.h"

namespace morvant::platform::host {

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::size_t Utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) {
        n += IsContinuationByte(c) ? 0 : 1;
    }
    return n;
}

std::size_t Utf8Offset(std::string_view s, std::size_t chars) {
    std::size_t i = 0;
    while (i < s.size() && chars > 0) {
        ++i;
        while (i < s.size() && IsContinuationByte(s[i])) {
            ++i;
        }
        --chars;
    }
    return i;
}

namespace {

// The length of the well-formed UTF-8 sequence at s[i] of a character XML allows; 0 when there is none.
std::size_t XmlCharLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        return lead >= 0x20 || lead == '\t' || lead == '\n' || lead == '\r' ? 1 : 0;
    }
    std::size_t length = 0;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > s.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code == 0xFFFE || code == 0xFFFF || code > 0x10FFFF) {
        return 0;
    }
    return length;
}

}  // namespace

std::string XmlSafeText(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t length = XmlCharLength(s, i);
        if (length == 0) {
            ++i;
            continue;
        }
        out.append(s.substr(i, length));
        i += length;
    }
    return out;
}

bool IsXmlSafeText(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t length = XmlCharLength(s, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace morvant::platform::host
