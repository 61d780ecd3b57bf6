#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

    struct Span {
        std::size_t Begin = 0;
        std::size_t End = 0;
    };

    // Where secrets spelled one byte per ASCII character (UTF-8, the Turkish code page, references) stand,
    // left to right: at each place the longest one that starts there; the next is looked for from its end.
    std::vector<Span> Spelled(std::string_view bytes) const;

    // The bytes with every spelling of every secret replaced by MaskedSecret (in UTF-16 where the secret
    // was).
    std::string Masked(std::string_view bytes) const;

  private:
    enum Spelling { Narrow, Utf16Le, Utf16Be, SpellingCount };

    // A character's bytes in one spelling: at most four (UTF-8, or a UTF-16 surrogate pair).
    struct Units {
        std::array<char, 4> Bytes{};
        std::size_t Size = 0;
    };
    // One character of a secret in each of its literal spellings.
    struct Character {
        char32_t Code = 0;
        std::array<Units, SpellingCount> Literal;
        int Ansi = -1;  // its byte in the Turkish code page, when that is no UTF-8 already
    };
    using StartBytes = std::array<std::array<bool, 256>, SpellingCount>;
    struct Secret {
        std::vector<Character> Characters;
        StartBytes Starts{};  // the bytes a spelling of it can start with
    };
    // The ends a spelling of a secret so far can reach, kept over one pass to spare an allocation per place.
    struct Reach {
        std::vector<std::size_t> Reached;
        std::vector<std::size_t> Next;
    };

    static std::size_t EndOf(const Secret& secret, Spelling spelling, std::string_view bytes, std::size_t at,
                             Reach& reach);
    std::size_t LongestAt(Spelling spelling, std::string_view bytes, std::size_t at, Reach& reach) const;
    void SetPair(int spelling, std::size_t first, std::size_t second);
    // Whether the two bytes at `at` can begin a secret in the spelling (SpellingCount: in any).
    bool MayStartAt(int spelling, std::string_view bytes, std::size_t at) const;

    std::vector<Secret> secrets_;
    std::vector<std::string> raw_;  // secrets that are no UTF-8, matched as their bytes
    StartBytes starts_{};
    std::array<bool, 256> startsAny_{};  // starts_ of every spelling
    std::vector<std::uint64_t> pairs_;   // a bit for each two bytes a spelling can start with, and for any
};

}  // namespace morvant::platform::soap
