/*
 * Parses settings text into an ordered list of sections, each an ordered list of lines, and writes
 * it back with GetText. Lines without "=" are kept and written back but never read, while comment
 * and empty lines are dropped. Every lookup is a linear search by case-folded name, and the first
 * match wins. The write calls check the names and value first, then change the first matching line
 * or append a new one.
 */
#include "foundation/MemIniFile.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "platform/host/CaseFold.h"

namespace morvant::foundation {

namespace {

// Any byte up to space counts as blank, control characters included; the unsigned cast keeps UTF-8
// bytes, which are 0x80 and above, from being treated as blank.
bool IsBlank(char ch) {
    return static_cast<unsigned char>(ch) <= ' ';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Exact equality is tested first so that most matches skip the folding.
bool SameName(std::string_view a, std::string_view b) {
    return a == b || platform::host::FoldIgnoringDotsOnI(a) == platform::host::FoldIgnoringDotsOnI(b);
}

// Reads an optional sign, then "$" or "0x" for hexadecimal; for example "-$1F" gives -31. "0x"
// with nothing after it fails, and value is left untouched on any failure.
bool ParseInteger(std::string_view text, int& value) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    } else if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) {
        return false;
    }
    long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    // The whole text must be consumed. A negative magnitude means a second sign such as "--5",
    // which is refused.
    if (error != std::errc() || end != text.data() + text.size() || magnitude < 0) {
        return false;
    }
    const long long result = negative ? -magnitude : magnitude;
    // "-2147483648" is accepted, but "2147483648" is refused rather than wrapped.
    if (result < INT32_MIN || result > INT32_MAX) {
        return false;
    }
    value = static_cast<int>(result);
    return true;
}

// A line break would split the entry into separate lines when GetText writes it and the text is
// parsed again.
void CheckNoLineBreak(std::string_view text) {
    if (text.find_first_of("\r\n") != std::string_view::npos) {
        throw std::invalid_argument("Ayar adı ya da değeri satır sonu içeremez.");
    }
}

}  // namespace

void MemIniFile::SetText(std::string_view text) {
    sections_.clear();
    Section* current = nullptr;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        std::string_view raw = text.substr(0, end);
        if (end == std::string_view::npos) {
            text = {};
        } else {
            // Lines end at CR LF, a lone LF or a lone CR. For example, "a\r\r\nb" gives "a", an
            // empty line and "b".
            const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
            text.remove_prefix(end + (crlf ? 2 : 1));
        }
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            const std::string_view name = Trim(line.substr(1, line.size() - 2));
            // A repeated section header reopens the first section of that name, so its later lines
            // are appended there.
            current = FindSection(name);
            if (current == nullptr) {
                current = &sections_.emplace_back(Section{std::string(name), {}});
            }
            continue;
        }
        if (current == nullptr) {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            // A line without "=" is stored whole with hasValue false.
            current->lines.push_back(Line{std::string(line), {}, false});
        } else {
            // The split is at the first "=", so a value may itself contain "=".
            current->lines.push_back(Line{std::string(Trim(line.substr(0, equals))),
                                          std::string(Trim(line.substr(equals + 1))), true});
        }
    }
}

std::string MemIniFile::GetText() const {
    std::string text;
    for (const Section& section : sections_) {
        text += '[' + section.name + "]\r\n";
        for (const Line& line : section.lines) {
            text += line.hasValue ? line.key + '=' + line.value : line.key;
            text += "\r\n";
        }
        text += "\r\n";
    }
    return text;
}

const MemIniFile::Section* MemIniFile::FindSection(std::string_view name) const {
    for (const Section& section : sections_) {
        if (SameName(section.name, name)) {
            return &section;
        }
    }
    return nullptr;
}

MemIniFile::Section* MemIniFile::FindSection(std::string_view name) {
    // Shares the const search, then drops const for a caller that owns a non-const object.
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

const MemIniFile::Line* MemIniFile::FindLine(const Section& section, std::string_view ident) {
    for (const Line& line : section.lines) {
        // Only lines with a value match. With duplicate keys, the first one is the one read and
        // written.
        if (line.hasValue && SameName(line.key, ident)) {
            return &line;
        }
    }
    return nullptr;
}

std::string MemIniFile::ReadString(std::string_view section, std::string_view ident,
                                   std::string_view defaultValue) const {
    if (const Section* found = FindSection(section)) {
        if (const Line* line = FindLine(*found, ident)) {
            return line->value;
        }
    }
    return std::string(defaultValue);
}

int MemIniFile::ReadInteger(std::string_view section, std::string_view ident, int defaultValue) const {
    int value = 0;
    // A missing key reads as "", which fails to parse and so gives the default, as does a value
    // present but not an integer.
    return ParseInteger(ReadString(section, ident, ""), value) ? value : defaultValue;
}

bool MemIniFile::ReadBool(std::string_view section, std::string_view ident, bool defaultValue) const {
    // For example, "2" is true, "0" is false, and "yes" gives the default.
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void MemIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
    CheckNoLineBreak(section);
    CheckNoLineBreak(ident);
    CheckNoLineBreak(value);
    // The line-break checks run on the raw input. The emptiness, "=" and "]" checks run on the
    // trimmed names, which are what get stored.
    const std::string_view sectionName = Trim(section);
    const std::string_view key = Trim(ident);
    if (sectionName.empty() || key.empty() || key.find('=') != std::string_view::npos ||
        sectionName.find(']') != std::string_view::npos) {
        throw std::invalid_argument("Geçersiz ayar adı: [" + std::string(section) + "] " +
                                    std::string(ident));
    }
    Section* target = FindSection(sectionName);
    if (target == nullptr) {
        target = &sections_.emplace_back(Section{std::string(sectionName), {}});
    }
    if (const Line* line = FindLine(*target, key)) {
        // FindLine returns a const pointer, but target is the mutable section. The value is
        // trimmed so that it matches what parsing it again would give.
        const_cast<Line*>(line)->value = std::string(Trim(value));
    } else {
        target->lines.push_back(Line{std::string(key), std::string(Trim(value)), true});
    }
}

void MemIniFile::WriteInteger(std::string_view section, std::string_view ident, int value) {
    WriteString(section, ident, std::to_string(value));
}

void MemIniFile::WriteBool(std::string_view section, std::string_view ident, bool value) {
    WriteString(section, ident, value ? "1" : "0");
}

bool MemIniFile::SectionExists(std::string_view section) const {
    return FindSection(section) != nullptr;
}

bool MemIniFile::ValueExists(std::string_view section, std::string_view ident) const {
    const Section* found = FindSection(section);
    return found != nullptr && FindLine(*found, ident) != nullptr;
}

// Sections are listed in order of first appearance.
std::vector<std::string> MemIniFile::ReadSections() const {
    std::vector<std::string> names;
    for (const Section& section : sections_) {
        names.push_back(section.name);
    }
    return names;
}

std::vector<std::string> MemIniFile::ReadSection(std::string_view section) const {
    std::vector<std::string> keys;
    if (const Section* found = FindSection(section)) {
        for (const Line& line : found->lines) {
            // Duplicate keys are listed each time they occur.
            if (line.hasValue) {
                keys.push_back(line.key);
            }
        }
    }
    return keys;
}

}  // namespace morvant::foundation
