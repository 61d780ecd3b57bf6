/*
 * Measures and cuts UTF-8 text by characters, counting every byte that is not a continuation byte
 * as one, and checks, repairs or filters it. IsValidUtf8 and the counters read only bit patterns;
 * SequenceLength also decodes and refuses overlong forms, surrogates and values beyond U+10FFFF,
 * and serves ValidUtf8, Utf8Excerpt and the XML filters.
 */
#include "platform/host/Utf8.h"

#include <algorithm>

#include "platform/host/ByteScan.h"

namespace morvant::platform::host {

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

// Stray continuation bytes add nothing and every other byte adds one, so broken text still gets a
// count.
std::size_t Utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) {
        n += IsContinuationByte(c) ? 0 : 1;
    }
    return n;
}

// Each step takes one byte and the continuation bytes after it: for "aé" (61 C3 A9), chars 1 gives
// 1 and chars 2 gives 3.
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

std::string_view Utf8Prefix(std::string_view s, std::size_t chars) {
    return s.substr(0, Utf8Offset(s, chars));
}

// The index is 1-based, so index 3 starts at Utf8Offset(s, 2); an index past the end starts at the
// size and yields an empty view.
std::string_view Utf8Substring(std::string_view s, std::size_t index, std::size_t count) {
    if (index == 0) {
        return {};
    }
    const std::size_t begin = Utf8Offset(s, index - 1);
    return Utf8Prefix(s.substr(begin), count);
}

std::size_t Utf8CharacterStart(std::string_view s, std::size_t offset) {
    offset = std::min(offset, s.size());
    while (offset > 0 && offset < s.size() && IsContinuationByte(s[offset])) {
        --offset;
    }
    return offset;
}

std::size_t Utf16Length(std::string_view s) {
    std::size_t units = 0;
    for (const char c : s) {
        if (!IsContinuationByte(c)) {
            units += static_cast<unsigned char>(c) >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        if (lead >= 0x80) {
            // Only the top bits are checked, so overlong leads such as 0xC0 and leads 0xF5 to 0xF7
            // pass here.
            if ((lead >> 5) == 0x6) {
                extra = 1;
            } else if ((lead >> 4) == 0xE) {
                extra = 2;
            } else if ((lead >> 3) == 0x1E) {
                extra = 3;
            } else {
                return false;
            }
        }
        // The last continuation byte must lie inside the text: extra 2 at i 8 needs a size of at
        // least 11.
        if (extra != 0 && i + extra >= s.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            if (!IsContinuationByte(s[i + k])) {
                return false;
            }
        }
        i += extra + 1;
    }
    return true;
}

// The branch follows the code point's size: U+00E9 is below 0x800, so it writes 0xC0|(0xE9>>6) =
// 0xC3 and 0x80|(0xE9&0x3F) = 0xA9.
std::string EncodeUtf8(char32_t code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

namespace {

// The length of the well-formed UTF-8 sequence at s[i] and its code point; 0 when there is none.
std::size_t SequenceLength(std::string_view s, std::size_t i, char32_t& code) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    std::size_t length = 0;
    // Leads 0xC0 and 0xC1 could only make overlong two-byte forms; 0xF4 still reaches values above
    // U+10FFFF, which the last check refuses.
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
    // Overlong longer forms show in the decoded value: E0 80 80 decodes to 0, below 0x800, so it
    // is refused.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// The length of the well-formed UTF-8 sequence at s[i] of a character XML allows; 0 when there is none.
std::size_t XmlCharLength(std::string_view s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) {
        // Among ASCII bytes only C0 controls other than tab, LF and CR are refused; DEL passes.
        return lead >= 0x20 || lead == '\t' || lead == '\n' || lead == '\r' ? 1 : 0;
    }
    char32_t code = 0;
    const std::size_t length = SequenceLength(s, i, code);
    return code == 0xFFFE || code == 0xFFFF ? 0 : length;
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
    char32_t code = 0;
    return i < s.size() ? SequenceLength(s, i, code) : 0;
}

std::string ValidUtf8(std::string_view s, std::string_view replacement) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t code = 0;
        const std::size_t length = SequenceLength(s, i, code);
        // A bad byte is replaced on its own and decoding resumes one byte later, so E2 82 followed
        // by "a" becomes two replacements, then "a".
        if (length == 0) {
            out.append(replacement);
            ++i;
            continue;
        }
        out.append(s.substr(i, length));
        i += length;
    }
    return out;
}

bool IsWellFormedUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t length = Utf8SequenceLength(s, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string Utf8Excerpt(std::string_view s, std::size_t chars) {
    std::string out;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < s.size(); ++shown) {
        // The limit is checked before each further character, so a text of exactly chars
        // characters gets no ellipsis, while chars 3 on "abcd" gives "abc…".
        if (shown == chars) {
            return out + "…";
        }
        char32_t code = 0;
        const std::size_t length = SequenceLength(s, i, code);
        // A control character of several bytes becomes one "?", while each byte that starts no
        // well-formed sequence becomes its own "?".
        if (length == 0 || IsControl(code)) {
            out += '?';
            i += length == 0 ? 1 : length;
            continue;
        }
        out.append(s.substr(i, length));
        i += length;
    }
    return out;
}

std::string XmlSafeText(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t length = XmlCharLength(s, i);
        // A refused byte is dropped, not replaced, and the scan resumes at the next byte.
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
    std::size_t i = 0;
    while (i < s.size()) {
        // Most text is printable ASCII: eight bytes of it are passed at once.
        if (i + 8 <= s.size() && !AnyByteAboveAscii(s.data() + i) && !AnyByteBelow(s.data() + i, ' ')) {
            i += 8;
            continue;
        }
        // Otherwise the characters that begin in those eight bytes, one by one.
        for (const std::size_t stop = std::min(i + 8, s.size()); i < stop;) {
            const std::size_t length = XmlCharLength(s, i);
            if (length == 0) {
                return false;
            }
            i += length;
        }
    }
    return true;
}

}  // namespace morvant::platform::host
