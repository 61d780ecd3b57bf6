#include "tools/integrator-server/RequestText.h"

#include <cstddef>

namespace morvant::tools {
namespace {

constexpr auto npos = std::string_view::npos;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsWordCharacter(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9');
}

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && IsBlank(text[at])) {
        ++at;
    }
    return at;
}

// The length of the name (a letter or '_', then letters, digits, '_', '.', '-') at `at`; 0 when none.
std::size_t NameLength(std::string_view text, std::size_t at) {
    if (at >= text.size() || !IsLetter(text[at])) {
        return 0;
    }
    std::size_t end = at + 1;
    while (end < text.size() && (IsWordCharacter(text[end]) || text[end] == '.' || text[end] == '-')) {
        ++end;
    }
    return end - at;
}

// Where the local part of a name with an optional prefix begins, at `at` (just after a '<').
std::size_t LocalPart(std::string_view text, std::size_t at) {
    const std::size_t prefix = NameLength(text, at);
    return prefix > 0 && at + prefix < text.size() && text[at + prefix] == ':' ? at + prefix + 1 : at;
}

// "Body" as a whole word at `at`.
bool IsBodyAt(std::string_view text, std::size_t at) {
    return text.substr(at, 4) == "Body" && (at + 4 == text.size() || !IsWordCharacter(text[at + 4]));
}

bool IsActionAt(std::string_view text, std::size_t at) {
    constexpr std::string_view action = "action";
    for (std::size_t i = 0; i < action.size(); ++i) {
        const char c = text[at + i];
        if (c != action[i] && c != action[i] - 'a' + 'A') {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string ActionParameter(std::string_view contentType) {
    for (std::size_t at = 0; at + 6 <= contentType.size(); ++at) {
        if (!IsActionAt(contentType, at)) {
            continue;
        }
        std::size_t value = SkipBlanks(contentType, at + 6);
        if (value == contentType.size() || contentType[value] != '=') {
            continue;
        }
        value = SkipBlanks(contentType, value + 1);
        if (value < contentType.size() && contentType[value] == '"') {
            const std::size_t close = contentType.find('"', value + 1);
            if (close != npos) {
                return std::string(contentType.substr(value, close + 1 - value));
            }
        }
        const std::size_t end = contentType.find(';', value);
        return std::string(contentType.substr(value, end == npos ? npos : end - value));
    }
    return {};
}

std::string BodyElementOf(std::string_view xml) {
    for (std::size_t open = xml.find('<'); open != npos; open = xml.find('<', open + 1)) {
        // "<Body" and "<prefix:Body" end their tag at the same '>': either reading serves.
        if (!IsBodyAt(xml, open + 1) && !IsBodyAt(xml, LocalPart(xml, open + 1))) {
            continue;
        }
        const std::size_t close = xml.find('>', open);
        if (close == npos) {
            // No tag after this one ends either.
            return {};
        }
        const std::size_t child = SkipBlanks(xml, close + 1);
        if (child == xml.size() || xml[child] != '<') {
            continue;
        }
        // A prefix followed by no name leaves the prefix as the name.
        const std::size_t local = LocalPart(xml, child + 1);
        if (const std::size_t length = NameLength(xml, local); length > 0) {
            return std::string(xml.substr(local, length));
        }
        if (const std::size_t length = NameLength(xml, child + 1); length > 0) {
            return std::string(xml.substr(child + 1, length));
        }
    }
    return {};
}

}  // namespace morvant::tools
