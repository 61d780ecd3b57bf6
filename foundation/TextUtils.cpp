#include "foundation/TextUtils.h"

#include "platform/host/CaseFold.h"
#include "platform/host/CommandLine.h"
#include "platform/host/Utf8.h"
#include "platform/xml/XmlEscape.h"

namespace morvant::foundation {

int Utf8Length(std::string_view S) {
    return static_cast<int>(platform::host::Utf8Length(S));
}

std::string QuotedText(std::string_view S) {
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
    return Count > 0 ? std::string(Count, Ch) : std::string();
}

std::string PadStr(std::string_view S, char Ch, int Width, bool PadRight, bool Truncate) {
    const std::string fill = RepeatChar(Ch, Width - Utf8Length(S));
    std::string result = PadRight ? std::string(S) + fill : fill + std::string(S);
    if (Truncate && Width >= 0 && Utf8Length(result) > Width) {
        result.resize(platform::host::Utf8Offset(result, static_cast<std::size_t>(Width)));
    }
    return result;
}

int FindParam(std::string_view Text) {
    if (Text.empty()) {
        return -1;
    }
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
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
}

std::string CrLfLines(std::string_view Text) {
    std::string out;
    out.reserve(Text.size() + Text.size() / 16 + 4);
    const char* const end = Text.data() + Text.size();
    const char* start = Text.data();
    for (const char* p = start; p < end; ++p) {
        if (*p != '\r' && *p != '\n') {
            continue;
        }
        out.append(start, p);
        out += "\r\n";
        if (*p == '\r' && p + 1 < end && p[1] == '\n') {
            ++p;
        }
        start = p + 1;
    }
    if (start < end) {
        out.append(start, end);
        out += "\r\n";
    }
    if (Text.size() > 1 && Text.ends_with("\r\n")) {
        out += "\r\n";
    }
    return out;
}

std::string TrimStr(std::string_view S) {
    std::size_t first = 0;
    std::size_t last = S.size();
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
