#include "foundation/TextUtils.h"

#include "platform/host/CommandLine.h"
#include "platform/host/Utf8.h"
#include "platform/xml/XmlEscape.h"

namespace morvant::foundation {

namespace {

std::string UpperAscii(std::string_view S) {
    std::string out(S);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

}  // namespace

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
    const std::string wanted = UpperAscii(Text);
    const auto params = platform::host::CommandLineParams();
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (UpperAscii(params[i]).find(wanted) != std::string::npos) {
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
    std::string out;
    out.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const auto c = static_cast<unsigned char>(Text[i]);
        if (c < 0x80) {
            out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
            continue;
        }
        if (i + 1 < Text.size()) {
            const auto d = static_cast<unsigned char>(Text[i + 1]);
            const char* folded = nullptr;
            if (c == 0xC4 && (d == 0xB0 || d == 0xB1)) {
                folded = "i";  // İ and ı
            } else if (c == 0xC3 && d == 0x87) {
                folded = "\xC3\xA7";  // Ç
            } else if (c == 0xC4 && d == 0x9E) {
                folded = "\xC4\x9F";  // Ğ
            } else if (c == 0xC3 && d == 0x96) {
                folded = "\xC3\xB6";  // Ö
            } else if (c == 0xC5 && d == 0x9E) {
                folded = "\xC5\x9F";  // Ş
            } else if (c == 0xC3 && d == 0x9C) {
                folded = "\xC3\xBC";  // Ü
            }
            if (folded != nullptr) {
                out += folded;
                ++i;
                continue;
            }
        }
        out += static_cast<char>(c);
    }
    return out;
}

}  // namespace morvant::foundation
