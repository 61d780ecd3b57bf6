#pragma once

#include <string>
#include <string_view>
#include <vector>

// Settings held entirely in memory: sections of key=value lines, section and key names compared without
// regard to case (Turkish dotted and dotless I count as one letter). It never touches a file; reading and
// writing the settings file is the job of LoadIni and SaveIni.
namespace morvant::foundation {

class MemIniFile {
  public:
    MemIniFile() = default;
    explicit MemIniFile(std::string_view text) { SetText(text); }

    // Replaces the whole content by the parse of text: "[name]" lines open a section, "key=value" lines
    // belong to the section above them (both sides trimmed), empty lines and lines starting with ";" are
    // skipped, lines before the first section are ignored.
    void SetText(std::string_view text);
    // Every section as "[name]", its lines, and an empty line; CR LF after each.
    std::string GetText() const;

    std::string ReadString(std::string_view section, std::string_view ident,
                           std::string_view defaultValue) const;
    // A value that is no integer (decimal, or hexadecimal after "$" or "0x") gives the default.
    int ReadInteger(std::string_view section, std::string_view ident, int defaultValue) const;
    // Read as an integer: 0 is false, any other number true, anything else the default.
    bool ReadBool(std::string_view section, std::string_view ident, bool defaultValue) const;

    // Names and values must not contain line breaks, and a key not "="; such input raises
    // std::invalid_argument instead of changing what the file says.
    void WriteString(std::string_view section, std::string_view ident, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view ident, int value);
    void WriteBool(std::string_view section, std::string_view ident, bool value);

    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view ident) const;
    std::vector<std::string> ReadSections() const;
    std::vector<std::string> ReadSection(std::string_view section) const;

  private:
    struct Line {
        std::string key;  // the whole line when it has no "="
        std::string value;
        bool hasValue = true;
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
    };

    const Section* FindSection(std::string_view name) const;
    Section* FindSection(std::string_view name);
    static const Line* FindLine(const Section& section, std::string_view ident);

    std::vector<Section> sections_;
};

}  // namespace morvant::foundation
