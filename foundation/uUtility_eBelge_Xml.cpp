#include "foundation/uUtility_eBelge.h"
#include "platform/host/ByteScan.h"
#include "platform/host/CaseFold.h"

#include <algorithm>

namespace morvant::foundation {

namespace {

std::string TrimmedText(std::string_view s) {
    return CutPrefix(s, "", true, true);
}

}  // namespace

std::string RemoveXmlNode(std::string_view tag, std::string_view xml, bool caseSensitive) {
    std::string opening;
    std::string closing;
    if (tag.find(':') != std::string_view::npos) {
        opening = "<" + std::string(tag);
        closing = "</" + std::string(tag) + ">";
    } else {
        opening = "<xsl:variable name=\"" + std::string(tag) + "\">";
        closing = "</xsl:variable>";
    }
    // Upper-casing touches ASCII letters only, so positions in the search copy are positions in the text.
    std::string search(xml);
    if (!caseSensitive) {
        opening = platform::host::AsciiUpper(opening);
        closing = platform::host::AsciiUpper(closing);
        search = platform::host::AsciiUpper(search);
    }

    const std::size_t open = search.find(opening);
    if (open == std::string::npos) {
        return std::string(xml);
    }
    const std::size_t close = search.find(closing, open);
    if (close == std::string::npos) {
        return std::string(xml);
    }

    const std::string_view before = xml.substr(0, open);
    // The text behind the element stops short of the last character, the closing ">" of the root element;
    // it comes back below.
    const std::size_t afterStart = close + closing.size();
    std::string_view after;
    if (afterStart + 1 < xml.size()) {
        after = xml.substr(afterStart, xml.size() - afterStart - 1);
    }
    std::string result(before);
    result += CutPrefix(after, "\r\n", true, true);
    if (result.empty() || result.back() != '>') {
        result += '>';
    }
    return result;
}

std::string CleanControlChars(std::string_view text, std::optional<char> crReplacement) {
    std::string out;
    out.reserve(text.size());
    // The text between two breaks or tabs goes over in one piece; eight bytes without one are passed at once.
    std::size_t copied = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (i + 8 <= text.size() && !platform::host::AnyByteBelow(text.data() + i, '\r' + 1)) {
            i += 8;
            continue;
        }
        for (const std::size_t stop = std::min(i + 8, text.size()); i < stop; ++i) {
            const char c = text[i];
            if (c != '\t' && c != '\n' && c != '\r') {
                continue;
            }
            out.append(text, copied, i - copied);
            copied = i + 1;
            if (c == '\r' && crReplacement) {
                out += *crReplacement;
            } else if (i > 0 && text[i - 1] != '\n' && text[i - 1] != '\r' && text[i - 1] != '>') {
                out += ' ';
            }
        }
    }
    out.append(text, copied);
    return out;
}

std::string DeleteBetween(std::string_view s, bool clean, bool keepFirst, std::string_view startMarker,
                          std::string_view endMarker) {
    std::string result(s);
    std::string kept;
    bool hasKept = false;
    if (!startMarker.empty() && !endMarker.empty()) {
        std::size_t position = 0;
        while (true) {
            const std::size_t start = result.find(startMarker, position);
            if (start == std::string::npos) {
                break;
            }
            const std::size_t end = result.find(endMarker, start + startMarker.size());
            if (end == std::string::npos) {
                break;
            }
            const std::size_t length = end + endMarker.size() - start;
            if (keepFirst && !hasKept) {
                kept = result.substr(start, length);
                hasKept = true;
            }
            result.erase(start, length);
            position = start;
        }
    }

    if (clean) {
        result = CleanControlChars(TrimmedText(result));
    }
    if (keepFirst && hasKept) {
        result += clean ? CleanControlChars(TrimmedText(kept), ' ') : TrimmedText(kept);
    } else if (clean) {
        result = CleanControlChars(result);
    }
    return result;
}

}  // namespace morvant::foundation
