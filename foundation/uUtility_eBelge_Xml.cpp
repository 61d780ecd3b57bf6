#include "foundation/uUtility_eBelge.h"
#include "platform/host/ByteScan.h"
#include "platform/host/CaseFold.h"

#include <algorithm>

namespace morvant::foundation {

std::string RemoveXmlNode(std::string_view tag, std::string_view xml, bool caseSensitive) {
    std::string opening;
    std::string closing;
    if (tag.find(':') != std::string_view::npos) {
        const std::string name(tag);
        opening = "<" + name;
        closing = "</" + name + ">";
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

namespace {

// The first byte from `from` on that is a tab, a line break or another control character below '\r' + 1,
// or the text's size. Eight bytes are looked at at once.
std::size_t NextLowControl(std::string_view text, std::size_t from) {
    for (; from + 8 <= text.size(); from += 8) {
        if (const std::uint64_t marks =
                platform::host::BytesBelow(platform::host::Word8(text.data() + from), '\r' + 1)) {
            return from + platform::host::FirstMarked(marks);
        }
    }
    while (from < text.size() && static_cast<unsigned char>(text[from]) > '\r') {
        ++from;
    }
    return from;
}

}  // namespace

std::string CleanControlChars(std::string_view text, std::optional<char> crReplacement) {
    std::string out;
    out.reserve(text.size());
    // The text between two breaks or tabs goes over in one piece.
    std::size_t copied = 0;
    for (std::size_t i = NextLowControl(text, 0); i < text.size(); i = NextLowControl(text, i + 1)) {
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
    out.append(text, copied);
    return out;
}

std::string DeleteBetween(std::string_view s, bool clean, bool keepFirst, std::string_view startMarker,
                          std::string_view endMarker) {
    // The pieces between the removed parts are joined in one pass; a search never starts before the end of
    // the last removed part, so joining them cannot make a new marker that is found.
    std::string result;
    std::string_view kept;
    bool hasKept = false;
    std::size_t position = 0;
    if (!startMarker.empty() && !endMarker.empty()) {
        result.reserve(s.size());
        while (true) {
            const std::size_t start = s.find(startMarker, position);
            if (start == std::string_view::npos) {
                break;
            }
            const std::size_t end = s.find(endMarker, start + startMarker.size());
            if (end == std::string_view::npos) {
                break;
            }
            if (keepFirst && !hasKept) {
                kept = s.substr(start, end + endMarker.size() - start);
                hasKept = true;
            }
            result.append(s, position, start - position);
            position = end + endMarker.size();
        }
    }
    result.append(s, position);

    // Folding leaves no break or tab, so the text is folded once.
    if (clean) {
        result = CleanControlChars(TrimBlanks(result));
    }
    if (keepFirst && hasKept) {
        if (clean) {
            result += CleanControlChars(TrimBlanks(kept), ' ');
        } else {
            result += TrimBlanks(kept);
        }
    }
    return result;
}

}  // namespace morvant::foundation
