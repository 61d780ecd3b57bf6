#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/soap/SecretAutomaton.h"

// The secrets a client knows (the account's passwords, its current token), found in bytes however they are
// spelled there: in any letter case (ASCII and Turkish, see host::FoldAsciiAndTurkishCase: an integrator or
// a log line may upper-case a ticket; masking a few more spellings than the secret's own costs nothing), in
// UTF-8 or in the Turkish code page, any character of them also as an XML character
// reference or predefined entity (&#351; &#x15F; &amp; ...), in any mix, or all of it in UTF-16 of either
// byte order. Whatever parsing saw or missed, no spelling of a known secret is left behind.
//
// The tables are built once, with the secrets; a search costs time of the order of the bytes plus the
// secrets. Every mix of spellings is followed while that stays cheap; bytes where following them all would
// cost more (a long secret that almost matches everywhere, many secrets alike) are read in the spellings a
// writer produces instead: each of the literal ones, or with every reference resolved, in UTF-8, the code
// page or UTF-16 of either order.
namespace morvant::platform::soap {

class KnownSecrets {
  public:
    // Empty secrets are ignored.
    explicit KnownSecrets(const std::vector<std::string>& secrets);

    bool Empty() const { return secrets_.empty() && raw_.empty(); }
    // The secrets as they were given, empty ones left out.
    const std::vector<std::string>& Given() const { return given_; }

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

    // The secrets as a value of a document holds them, one byte a character: as given or in any letter case,
    // in UTF-8 or the Turkish code page, XML-escaped or with references, read in the writers' spellings in
    // time of the order of the text. Whether the text holds one, and the text with each replaced by
    // MaskedSecret, left to right, the longest that starts at a place first.
    bool HoldsLiteral(std::string_view text) const;
    std::string LiteralsMasked(std::string_view text) const;

  private:
    enum Spelling { Narrow, Utf16Le, Utf16Be, SpellingCount };

    // One character of a secret, folded (see host::FoldAsciiAndTurkishCase): a character of the bytes that
    // folds alike spells it.
    struct Character {
        char32_t Folded = 0;
    };
    using StartBytes = std::array<std::array<bool, 256>, SpellingCount>;
    struct Secret {
        std::vector<Character> Characters;
        StartBytes Starts{};  // the bytes a spelling of it can start with
    };
    // The ends a spelling of a secret so far can reach, kept over one pass to spare an allocation per place,
    // and the steps taken so far against those the pass may take.
    struct Reach {
        std::vector<std::size_t> Reached;
        std::vector<std::size_t> Next;
        std::size_t Steps = 0;
        std::size_t Budget = 0;
        bool Spent() const { return Steps > Budget; }
    };
    // A found spelling: where it stands and in which spelling.
    struct Found {
        Span Where;
        Spelling In = Narrow;
    };

    static std::size_t EndOf(const Secret& secret, Spelling spelling, std::string_view bytes, std::size_t at,
                             Reach& reach);
    std::size_t LongestAt(Spelling spelling, std::string_view bytes, std::size_t at, Reach& reach) const;
    void SetPair(int spelling, std::size_t first, std::size_t second);
    // Whether the two bytes at `at` can begin a secret in the spelling (SpellingCount: in any).
    bool MayStartAt(int spelling, std::string_view bytes, std::size_t at) const;
    // Every spelling followed, within the budget; nothing when it is spent.
    bool FollowEvery(std::string_view bytes, int spellings, std::vector<Found>& found) const;
    // The writers' spellings only, in time of the order of the bytes.
    std::vector<Found> Written(std::string_view bytes, int spellings) const;
    std::vector<Found> FoundIn(std::string_view bytes, int spellings) const;
    void BuildAutomata(const std::vector<std::string>& secrets);

    std::vector<std::string> given_;
    std::vector<Secret> secrets_;
    std::vector<std::string> raw_;  // secrets that are no UTF-8, matched as their bytes
    StartBytes starts_{};
    std::array<bool, 256> startsAny_{};  // starts_ of every spelling
    std::vector<std::uint64_t> pairs_;   // a bit for each two bytes a spelling can start with, and for any
    // For the writers' spellings, each read in one pass over the bytes.
    SecretAutomaton codes_;     // the secrets as characters, and as their references would read
    SecretAutomaton rawBytes_;  // the secrets that are no UTF-8
    bool beyondAscii_ = false;  // whether a secret holds a character beyond ASCII, in any letter case
};

}  // namespace morvant::platform::soap
