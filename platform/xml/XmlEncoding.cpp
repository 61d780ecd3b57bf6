#include "platform/xml/XmlEncoding.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/host/CaseFold.h"

namespace morvant::platform::xml {
namespace {

bool StartsWith(std::string_view bytes, std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
}

using namespace std::string_view_literals;

// The width and byte order of a named wide encoding: UTF-16 and UTF-32 with or without their order, UCS-2,
// UCS-4 and Windows' "unicode" (UTF-16LE). Only these names: another that libxml2 would take for one of them
// (UNICODELITTLE, CSUNICODE ...) is an encoding the service does not read.
TextEncoding WideByName(std::string_view name) {
    static constexpr std::array<std::string_view, 12> kSixteen = {
        "utf-16", "utf16", "utf-16le", "utf-16be", "utf16le", "utf16be",
        "ucs-2",  "ucs2",  "ucs-2le",  "ucs-2be",  "unicode", "iso-10646-ucs-2"};
    static constexpr std::array<std::string_view, 10> kThirtyTwo = {
        "utf-32",  "utf32", "utf-32le", "utf-32be",        "utf32le",
        "utf32be", "ucs-4", "ucs4",     "iso-10646-ucs-4", "ucs-4le"};
    const std::string lower = host::AsciiLower(name);
    const auto named = [&](const auto& names) {
        return std::find(names.begin(), names.end(), lower) != names.end();
    };
    TextEncoding encoding;
    if (named(kSixteen)) {
        encoding.UnitBytes = 2;
        encoding.BigEndian = !(lower.ends_with("le") || lower == "unicode");
    } else if (named(kThirtyTwo)) {
        encoding.UnitBytes = 4;
        encoding.BigEndian = !lower.ends_with("le");
    }
    return encoding;
}

TextEncoding Wide(std::size_t unit, bool bigEndian, std::size_t mark) {
    TextEncoding encoding;
    encoding.UnitBytes = unit;
    encoding.BigEndian = bigEndian;
    encoding.MarkBytes = mark;
    encoding.Name = std::string(unit == 2 ? "UTF-16" : "UTF-32") + (bigEndian ? "BE" : "LE");
    return encoding;
}

// The zero bytes of a first ASCII character in wide text without a mark.
std::optional<TextEncoding> WideByZeros(std::string_view b) {
    if (b.size() >= 4 && b[0] == '\0' && b[1] == '\0' && b[2] == '\0' && b[3] != '\0') {
        return Wide(4, true, 0);
    }
    if (b.size() >= 4 && b[0] != '\0' && b[1] == '\0' && b[2] == '\0' && b[3] == '\0') {
        return Wide(4, false, 0);
    }
    if (b.size() >= 2 && b[0] == '\0' && b[1] != '\0') {
        return Wide(2, true, 0);
    }
    if (b.size() >= 2 && b[0] != '\0' && b[1] == '\0') {
        return Wide(2, false, 0);
    }
    return std::nullopt;
}

}  // namespace

std::string DeclaredEncoding(std::string_view bytes) {
    if (!StartsWith(bytes, "<?xml")) {
        return {};
    }
    // A declaration is short; one that runs on is no declaration the parser reads either.
    const std::string_view declaration = bytes.substr(0, bytes.substr(0, 512).find("?>"));
    const std::size_t at = declaration.find("encoding");
    if (at == std::string_view::npos) {
        return {};
    }
    std::size_t p = at + "encoding"sv.size();
    const auto skipSpace = [&] {
        while (p < declaration.size() && (declaration[p] == ' ' || declaration[p] == '\t' ||
                                          declaration[p] == '\r' || declaration[p] == '\n')) {
            ++p;
        }
    };
    skipSpace();
    if (p >= declaration.size() || declaration[p] != '=') {
        return {};
    }
    ++p;
    skipSpace();
    if (p >= declaration.size() || (declaration[p] != '"' && declaration[p] != '\'')) {
        return {};
    }
    const std::size_t end = declaration.find(declaration[p], p + 1);
    return end == std::string_view::npos ? std::string()
                                         : std::string(declaration.substr(p + 1, end - p - 1));
}

TextEncoding DetectEncoding(std::string_view bytes, std::string_view charset) {
    if (StartsWith(bytes, "\x00\x00\xFE\xFF"sv)) {
        return Wide(4, true, 4);
    }
    if (StartsWith(bytes, "\xFF\xFE\x00\x00"sv)) {
        return Wide(4, false, 4);
    }
    if (StartsWith(bytes, "\xFE\xFF"sv)) {
        return Wide(2, true, 2);
    }
    if (StartsWith(bytes, "\xFF\xFE"sv)) {
        return Wide(2, false, 2);
    }
    if (StartsWith(bytes, "\xEF\xBB\xBF"sv)) {
        TextEncoding encoding;
        encoding.Name = "UTF-8";
        encoding.MarkBytes = 3;
        return encoding;
    }
    if (!charset.empty()) {
        const TextEncoding named = WideByName(charset);
        if (named.UnitBytes == 1) {
            TextEncoding encoding;
            encoding.Name = std::string(charset);
            return encoding;
        }
        // The header names the width; the zeros tell the order where the name does not.
        const std::optional<TextEncoding> seen = WideByZeros(bytes);
        const std::string lower = host::AsciiLower(charset);
        const bool ordered = lower.ends_with("le") || lower.ends_with("be") || lower == "unicode";
        return Wide(
            named.UnitBytes,
            !ordered && seen && seen->UnitBytes == named.UnitBytes ? seen->BigEndian : named.BigEndian, 0);
    }
    if (const std::optional<TextEncoding> seen = WideByZeros(bytes)) {
        return *seen;
    }
    TextEncoding encoding;
    // A declaration of a wide encoding in bytes that are not wide is wrong; the parser then reads UTF-8.
    if (WideByName(DeclaredEncoding(bytes)).UnitBytes != 1) {
        encoding.Name = "UTF-8";
    }
    return encoding;
}

}  // namespace morvant::platform::xml
