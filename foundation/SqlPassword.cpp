/*
 * Checks passwords against what the SQLPassword cipher and FreeTDS can carry. FindSqlPasswordFlaw
 * walks UTF-8 text one character at a time and reports the first flaw with its 1-based position;
 * length and "};" are judged only once every character has passed. DecipherSqlPassword deciphers
 * to code-page bytes and converts them to UTF-8. It checks those bytes before running the same
 * test on the converted text.
 */
#include "foundation/SqlPassword.h"

#include "platform/crypto/SettingsCipher.h"
#include "platform/host/CodePage.h"
#include "platform/host/Utf8.h"

namespace morvant::foundation {

std::optional<SqlPasswordFlaw> FindSqlPasswordFlaw(std::string_view utf8) {
    using Kind = SqlPasswordFlaw::Kind;
    if (utf8.empty()) {
        // An empty text gets a default flaw: Kind Empty and Position 0.
        return SqlPasswordFlaw{};
    }
    std::size_t characters = 0;
    // characters is incremented after each step, so characters + 1 inside the loop is the 1-based
    // position of the current character. After the loop it is the text's length in characters.
    for (std::size_t at = 0; at < utf8.size(); ++characters) {
        const std::size_t length = platform::host::Utf8SequenceLength(utf8, at);
        if (length == 0) {
            // Only the offending byte is reported, since no sequence length is known for it.
            return SqlPasswordFlaw{Kind::NotUtf8, characters + 1, std::string(1, utf8[at]), -1, 0};
        }
        const std::string_view character = utf8.substr(at, length);
        if (const auto outside = platform::host::FirstCharacterOutsideAnsi(character)) {
            return SqlPasswordFlaw{Kind::OutsideCodePage, characters + 1, outside->Text, outside->CodePoint,
                                   0};
        }
        // Only the first byte is tested. Control characters are single ASCII bytes, and the first
        // byte of a multi-byte sequence is never below 0x80.
        const auto byte = static_cast<unsigned char>(character.front());
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F) {
            return SqlPasswordFlaw{Kind::ControlCharacter, characters + 1, std::string(character), byte, 0};
        }
        at += length;
    }
    // Length is judged only after the whole text is well formed, so a long text with a bad
    // character reports that character. For example, 129 plain letters give TooLong with
    // Characters 129.
    if (characters > MaxSqlPasswordCharacters) {
        return SqlPasswordFlaw{Kind::TooLong, 0, {}, -1, characters};
    }
    // The byte offset becomes a character position. In "é};" the "}" is at byte 2 and after one
    // character, giving Position 2.
    if (const std::size_t brace = FreeTdsCannotCarry(utf8); brace != std::string_view::npos) {
        return SqlPasswordFlaw{Kind::EndsFreeTdsValue, platform::host::Utf8Length(utf8.substr(0, brace)) + 1,
                               "}", '}', 0};
    }
    return std::nullopt;
}

std::size_t FreeTdsCannotCarry(std::string_view value) {
    // Finds only the pair: "a}b" and "a;}" yield npos.
    return value.find("};");
}

DecipheredSqlPassword DecipherSqlPassword(std::string_view cipherText, std::string_view key) {
    const std::string ansi = platform::crypto::DecryptToAnsi(cipherText, key);
    DecipheredSqlPassword result{platform::host::AnsiToUtf8(ansi), std::nullopt};
    // No password typed into morvant-password holds a byte the code page leaves undefined.
    for (std::size_t i = 0; i < ansi.size(); ++i) {
        // Positions here count bytes, which equal characters because each code-page character is
        // one byte.
        if (platform::host::UndefinedInAnsi(static_cast<unsigned char>(ansi[i]))) {
            result.Flaw =
                SqlPasswordFlaw{SqlPasswordFlaw::Kind::UndefinedByte, i + 1, ansi.substr(i, 1), -1, 0};
            return result;
        }
    }
    // Only text whose bytes all passed reaches this test, whose positions then count characters of
    // the converted UTF-8.
    result.Flaw = FindSqlPasswordFlaw(result.Password);
    return result;
}

}  // namespace morvant::foundation
