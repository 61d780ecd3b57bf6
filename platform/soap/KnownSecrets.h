#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The secrets a client knows (the account's passwords, its current token), found in bytes however they are
// spelled there: in UTF-8 or in the Turkish code page, any character of them also as an XML character
// reference or predefined entity (&#351; &#x15F; &amp; ...), in any mix, or all of it in UTF-16 of either
// byte order. Whatever parsing saw or missed, no spelling of a known secret is left behind.
namespace morvant::platform::soap {

class KnownSecrets {
  public:
    // Empty secrets are ignored.
    explicit KnownSecrets(const std::vector<std::string>& secrets);

    bool Empty() const { return secrets_.empty() && raw_.empty(); }

    // Where the longest secret spelled one byte per ASCII character (UTF-8, the Turkish code page,
    // references) that starts at `at` ends; npos when none starts there.
    std::size_t SpelledAt(std::string_view bytes, std::size_t at) const;

    // The bytes with every spelling of every secret replaced by MaskedSecret (in UTF-16 where the secret
    // was).
    std::string Masked(std::string_view bytes) const;

  private:
    enum Spelling { Narrow, Utf16Le, Utf16Be, SpellingCount };

    // One character of a secret in each of its literal spellings.
    struct Character {
        char32_t Code = 0;
        std::array<std::string, SpellingCount> Literal;
        int Ansi = -1;  // its byte in the Turkish code page, when that is no UTF-8 already
    };
    using Secret = std::vector<Character>;

    std::size_t EndOf(const Secret& secret, Spelling spelling, std::string_view bytes, std::size_t at) const;
    std::size_t LongestAt(Spelling spelling, std::string_view bytes, std::size_t at) const;

    std::vector<Secret> secrets_;
    std::vector<std::string> raw_;  // secrets that are no UTF-8, matched as their bytes
    std::array<std::array<bool, 256>, SpellingCount> starts_{};
};

}  // namespace morvant::platform::soap
