/*
 * Small helpers over UTF-8 text: lengths, SQL quoting, padding, trimming, line splitting and
 * line-break normalization, plus thin forwards to platform::host and platform::xml. Padding counts
 * characters with Utf8Length and cuts on character boundaries with Utf8Offset. CrLfLines streams
 * its output through a fixed buffer to a callback, and its string form only collects the pieces.
 */
#include "foundation/TextUtils.h"

#include <algorithm>
#include <cstring>

#include "platform/host/CaseFold.h"
#include "platform/host/CommandLine.h"
#include "platform/host/Utf8.h"
#include "platform/xml/XmlEscape.h"

namespace morvant::foundation {

int Utf8Length(std::string_view S) {
    return static_cast<int>(platform::host::Utf8Length(S));
}

std::string QuotedText(std::string_view S) {
    // Each quote inside is doubled and the whole is wrapped in quotes: it's becomes 'it''s'.
    std::string out;
    out.reserve(S.size() + 2);
    out += '\'';
    for (char c : S) {
        out += c;
        if (c == '\'') {
            out += '\'';
        }
    }
    out += '\'';
    return out;
}

std::string RepeatChar(char Ch, int Count) {
    // Zero or negative counts give an empty string instead of reaching the size constructor.
    return Count > 0 ? std::string(Count, Ch) : std::string();
}

std::string PadStr(std::string_view S, char Ch, int Width, bool PadRight, bool Truncate) {
    // Width counts characters, so a text already that wide or wider gets no fill. For example,
    // "ab" with width 4 and PadRight gives "ab" followed by two Ch.
    const std::string fill = RepeatChar(Ch, Width - Utf8Length(S));
    std::string result = PadRight ? std::string(S) + fill : fill + std::string(S);
    // Utf8Offset turns the character count into a byte offset, so the cut falls between characters
    // and not inside one. Only a text wider than Width is cut, and its start is kept.
    if (Truncate && Width >= 0 && Utf8Length(result) > Width) {
        result.resize(platform::host::Utf8Offset(result, static_cast<std::size_t>(Width)));
    }
    return result;
}

int FindParam(std::string_view Text) {
    if (Text.empty()) {
        return -1;
    }
    // Matching ignores ASCII case and works by substring, so "log" matches "-LOGFILE=x". The
    // result is the 1-based index into CommandLineParams of the first match.
    const std::string wanted = platform::host::AsciiUpper(Text);
    const auto params = platform::host::CommandLineParams();
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (platform::host::AsciiUpper(params[i]).find(wanted) != std::string::npos) {
            return static_cast<int>(i) + 1;
        }
    }
    return -1;
}

void SetStringsText(std::string_view Text, std::vector<std::string>& Strings) {
    std::string text(Text);
    // A text ending in CRLF gets a second one, so the loop yields an empty last line: "a\r\n"
    // gives "a" and "". "a\n" gives only "a".
    if (text.size() > 1 && text.ends_with("\r\n")) {
        text += "\r\n";
    }
    Strings.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            Strings.push_back(text.substr(start));
            break;
        }
        Strings.push_back(text.substr(start, end - start));
        // CRLF is consumed as one break, and a lone CR or LF as one: "a\rb\nc" gives three lines,
        // and "a\n\nb" keeps the empty middle line.
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
}

// Every line, the last one included, leaves with CRLF whatever break it had: "a\nb" gives
// "a\r\nb\r\n", and "a\n" gives "a\r\n". Out receives pieces of at most 64 KiB that point into a
// reused local buffer, so they are valid only during the call.
void CrLfLines(std::string_view Text, const std::function<void(std::string_view)>& Out) {
    if (Text.empty()) {
        return;
    }
    // Copied once, through a buffer that stays in the cache, instead of into a second text of its size.
    char buffer[64 * 1024];
    std::size_t used = 0;
    auto put = [&](const char* from, std::size_t size) {
        while (size > 0) {
            // put flushes only a full buffer, and only before copying more into it. The partial
            // remainder goes out once, at the end.
            if (used == sizeof buffer) {
                Out(std::string_view(buffer, used));
                used = 0;
            }
            const std::size_t take = std::min(size, sizeof buffer - used);
            std::memcpy(buffer + used, from, take);
            used += take;
            from += take;
            size -= take;
        }
    };
    const char* p = Text.data();
    const char* const end = p + Text.size();
    // The next CR and the next LF at or after p; each is looked for again only once p has passed it.
    auto next = [end](const char* from, char c) {
        const void* found = std::memchr(from, c, static_cast<std::size_t>(end - from));
        return found != nullptr ? static_cast<const char*>(found) : end;
    };
    const char* cr = next(p, '\r');
    const char* lf = next(p, '\n');
    while (p < end) {
        // A search that found nothing leaves the pointer at end, which p never passes inside the
        // loop, so a missing character is not searched for again.
        if (cr < p) {
            cr = next(p, '\r');
        }
        if (lf < p) {
            lf = next(p, '\n');
        }
        const char* const stop = std::min(cr, lf);
        const auto size = static_cast<std::size_t>(stop - p);
        // Room is needed for the line plus its CRLF. A longer line, even one longer than the whole
        // buffer, goes through put in pieces.
        if (size + 2 <= sizeof buffer - used) {
            // The common case, a line that fits: no piece of it is handed on yet.
            std::memcpy(buffer + used, p, size);
            buffer[used + size] = '\r';
            buffer[used + size + 1] = '\n';
            used += size + 2;
        } else {
            put(p, size);
            put("\r\n", 2);
        }
        if (stop == end) {
            break;
        }
        p = stop + 1;
        // CR followed by LF is one break, while LF followed by CR is two and gives an empty line
        // between them.
        if (*stop == '\r' && p < end && *p == '\n') {
            ++p;
        }
    }
    // Matches SetStringsText: a trailing CRLF stands for an empty last line, which gets its own
    // CRLF, so "a\r\n" gives "a\r\n\r\n".
    if (Text.size() > 1 && Text.ends_with("\r\n")) {
        put("\r\n", 2);
    }
    if (used > 0) {
        Out(std::string_view(buffer, used));
    }
}

std::string CrLfLines(std::string_view Text) {
    std::string out;
    // Reserves room for a guess of one added byte per sixteen plus the final breaks; any further
    // growth is left to +=.
    out.reserve(Text.size() + Text.size() / 16 + 4);
    CrLfLines(Text, [&out](std::string_view piece) { out += piece; });
    return out;
}

std::string TrimStr(std::string_view S) {
    std::size_t first = 0;
    std::size_t last = S.size();
    // Every byte at or below space is trimmed, including tab, CR and LF. The bytes of multi-byte
    // UTF-8 characters are all above 0x7F and are kept.
    while (first < last && static_cast<unsigned char>(S[first]) <= ' ') {
        ++first;
    }
    while (last > first && static_cast<unsigned char>(S[last - 1]) <= ' ') {
        --last;
    }
    return std::string(S.substr(first, last - first));
}

int StringLength(std::string_view S) {
    return static_cast<int>(platform::host::Utf16Length(S));
}

std::string EscapeXmlText(std::string_view S) {
    return platform::xml::EscapeText(S);
}

std::string FoldTurkish(const std::string& Text) {
    return platform::host::LowerAsciiAndTurkishCapitals(Text, platform::host::DotlessI::Fold);
}

}  // namespace morvant::foundation
