/*
 * Converts text between UTF-8 and the Windows-1254 code page with Poco's converters, and finds
 * what the code page cannot carry. Each call builds its own encoding objects; only UndefinedInAnsi
 * keeps state, a table built once on its first call.
 */
#include "platform/host/CodePage.h"

#include <Poco/TextConverter.h>
#include <Poco/TextIterator.h>
#include <Poco/UTF8Encoding.h>
#include <Poco/Windows1254Encoding.h>

#include <array>

namespace morvant::platform::host {

namespace {
std::string Convert(Poco::TextEncoding& from, Poco::TextEncoding& to, std::string_view text) {
    // '?' takes the place of any character the target encoding cannot represent.
    Poco::TextConverter converter(from, to, '?');
    std::string out;
    converter.convert(text.data(), static_cast<int>(text.size()), out);
    return out;
}
}  // namespace

std::string AnsiToUtf8(std::string_view ansi) {
    Poco::Windows1254Encoding cp1254;
    Poco::UTF8Encoding utf8;
    return Convert(cp1254, utf8, ansi);
}

std::string Utf8ToAnsi(std::string_view utf8Text) {
    Poco::Windows1254Encoding cp1254;
    Poco::UTF8Encoding utf8;
    return Convert(utf8, cp1254, utf8Text);
}

std::optional<UncarriedCharacter> FirstCharacterOutsideAnsi(std::string_view utf8Text) {
    Poco::Windows1254Encoding cp1254;
    Poco::UTF8Encoding utf8;
    const std::string text(utf8Text);
    std::size_t position = 0;
    std::size_t offset = 0;
    // Position counts characters from 1, offset counts bytes, so the returned Text is the exact
    // byte sequence of the offending character.
    for (Poco::TextIterator it(text, utf8), end(text); it != end; ++it) {
        ++position;
        const int ch = *it;
        // The length of the sequence as UTF-8 reads it; a broken one is taken byte by byte.
        const int length = ch < 0 ? 1 : utf8.convert(ch, nullptr, 0);
        // Asked with no buffer, convert returns the bytes the character needs, 0 when the code
        // page has no byte for it.
        if (ch < 0 || cp1254.convert(ch, nullptr, 0) == 0) {
            return UncarriedCharacter{position, text.substr(offset, static_cast<std::size_t>(length)), ch};
        }
        offset += static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

bool UndefinedInAnsi(unsigned char byte) {
    // Built once, from the code page's character map, where a negative entry marks a byte with no
    // character.
    static const std::array<bool, 256> undefined = [] {
        std::array<bool, 256> table{};
        const Poco::TextEncoding::CharacterMap& map = Poco::Windows1254Encoding().characterMap();
        for (std::size_t b = 0; b < table.size(); ++b) {
            table[b] = map[b] < 0;
        }
        return table;
    }();
    return undefined[byte];
}

}  // namespace morvant::platform::host
