#include "foundation/SqlPassword.h"

#include "platform/crypto/SettingsCipher.h"
#include "platform/host/CodePage.h"
#include "platform/host/Utf8.h"

namespace morvant::foundation {

std::optional<SqlPasswordFlaw> FindSqlPasswordFlaw(std::string_view utf8) {
    using Kind = SqlPasswordFlaw::Kind;
    if (utf8.empty()) {
        return SqlPasswordFlaw{};
    }
    std::size_t characters = 0;
    for (std::size_t at = 0; at < utf8.size(); ++characters) {
        // The lead byte decides the length: at most one of these is a well-formed character.
        std::size_t length = 0;
        for (std::size_t n = 1; n <= 4 && at + n <= utf8.size() && length == 0; ++n) {
            length = platform::host::IsWellFormedUtf8(utf8.substr(at, n)) ? n : 0;
        }
        if (length == 0) {
            return SqlPasswordFlaw{Kind::NotUtf8, characters + 1, std::string(1, utf8[at]), -1, 0};
        }
        const std::string_view character = utf8.substr(at, length);
        if (const auto outside = platform::host::FirstCharacterOutsideAnsi(character)) {
            return SqlPasswordFlaw{Kind::OutsideCodePage, characters + 1, outside->Text, outside->CodePoint,
                                   0};
        }
        const auto byte = static_cast<unsigned char>(character.front());
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F) {
            return SqlPasswordFlaw{Kind::ControlCharacter, characters + 1, std::string(character), byte, 0};
        }
        at += length;
    }
    if (characters > MaxSqlPasswordCharacters) {
        return SqlPasswordFlaw{Kind::TooLong, 0, {}, -1, characters};
    }
    return std::nullopt;
}

DecipheredSqlPassword DecipherSqlPassword(std::string_view cipherText, std::string_view key) {
    const std::string ansi = platform::crypto::DecryptToAnsi(cipherText, key);
    DecipheredSqlPassword result{platform::host::AnsiToUtf8(ansi), std::nullopt};
    // A byte the code page leaves undefined comes back as "?": no password typed into morvant-password has
    // it.
    for (std::size_t i = 0; i < ansi.size(); ++i) {
        if (ansi[i] != '?' && platform::host::AnsiToUtf8(ansi.substr(i, 1)) == "?") {
            result.Flaw =
                SqlPasswordFlaw{SqlPasswordFlaw::Kind::UndefinedByte, i + 1, ansi.substr(i, 1), -1, 0};
            return result;
        }
    }
    result.Flaw = FindSqlPasswordFlaw(result.Password);
    return result;
}

}  // namespace morvant::foundation
