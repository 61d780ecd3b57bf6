#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What an SQLPassword value may hold: a password that reaches SQL Server as it was typed. morvant-password
// enciphers nothing else, and the service takes nothing else for what a value deciphers to.
namespace morvant::foundation {

// FreeTDS sends at most this many characters of a password and drops the rest without a word. Every
// character the cipher carries is one byte in Windows-1254 and one UTF-16 unit on the wire, so characters,
// not UTF-8 bytes, are counted.
inline constexpr std::size_t MaxSqlPasswordCharacters = 128;

struct SqlPasswordFlaw {
    enum class Kind {
        Empty,
        NotUtf8,           // a byte that starts no well-formed UTF-8 sequence
        OutsideCodePage,   // a character Windows-1254 lacks
        ControlCharacter,  // below U+0020 (the tab aside) or U+007F
        TooLong,           // more than MaxSqlPasswordCharacters
        UndefinedByte,     // deciphered only: a byte Windows-1254 leaves undefined
        EndsFreeTdsValue,  // "};" (FreeTdsCannotCarry): Position and Text are those of the "}"
    };
    Kind What = Kind::Empty;
    std::size_t Position = 0;    // of the character, 1 for the first (0 for Empty and TooLong)
    std::string Text;            // the character, or the byte for NotUtf8 and UndefinedByte
    int CodePoint = -1;          // -1 for those
    std::size_t Characters = 0;  // the text's length, for TooLong
};

// FreeTDS, the service's ODBC driver unless another is named, ends a braced value of the connection string at
// the first "}" that a ";" follows and has no way to escape it: a value holding "};" cannot reach it whole,
// and the service refuses it (a password, user, server or database name). Where the pair starts, or npos.
std::size_t FreeTdsCannotCarry(std::string_view value);
// Why the service refuses such a value, after the words that name it.
inline constexpr const char* FreeTdsCannotCarryText =
    "\"};\" içeriyor: FreeTDS sürücüsü bu değeri bağlantı metninde olduğu gibi taşıyamaz";

// The first thing that keeps the UTF-8 text from being such a password, if any: what the cipher cannot carry
// first, then a "};" that FreeTDS cannot. morvant-password refuses every one of them, so that nothing it
// prints is refused by the service.
std::optional<SqlPasswordFlaw> FindSqlPasswordFlaw(std::string_view utf8);

// What an SQLPassword value deciphers to with the key. Raises std::runtime_error when the value is no cipher
// text. The cipher text carries no check of its own: a value made with another key deciphers to noise, which
// Flaw shows unless the noise happens to look like a password (as likely as each byte of it falling on a
// character morvant-password accepts).
struct DecipheredSqlPassword {
    std::string Password;  // UTF-8
    std::optional<SqlPasswordFlaw> Flaw;
};
DecipheredSqlPassword DecipherSqlPassword(std::string_view cipherText, std::string_view key);

}  // namespace morvant::foundation
