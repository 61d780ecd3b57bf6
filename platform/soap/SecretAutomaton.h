#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Many strings found in one pass over a text, whatever their number and length (Aho-Corasick): the cost is
// the text's length plus the matches, never the text times a string. Symbols are bytes or code points.
namespace morvant::platform::soap {

class SecretAutomaton {
  public:
    using Symbol = std::uint32_t;

    // Adds a string (empty ones are ignored); Finish must follow the last one before any search.
    void Add(const std::vector<Symbol>& symbols);
    void Finish();

    bool Empty() const { return longest_.size() <= 1; }
    // The length in symbols of the longest string added.
    std::size_t MaxLength() const { return maxLength_; }

    // Goes over the symbols one by one: Step(state, symbol) is the state after the symbol, Longest(state)
    // the length in symbols of the longest string that ends there (0: none).
    std::uint32_t Step(std::uint32_t state, Symbol symbol) const;
    std::uint32_t Longest(std::uint32_t state) const { return longest_[state]; }

  private:
    std::uint32_t Child(std::uint32_t node, Symbol symbol) const;
    std::uint32_t NewNode();

    // While strings are added: each node's children. Finish packs them, sorted by symbol, into edges_, a
    // node's from first_[node] to first_[node + 1].
    std::vector<std::vector<std::pair<Symbol, std::uint32_t>>> building_{1};
    std::vector<std::uint32_t> first_;
    std::vector<std::pair<Symbol, std::uint32_t>> edges_;
    std::vector<std::uint32_t> fail_{0};
    std::vector<std::uint32_t> longest_{0};
    std::size_t maxLength_ = 0;
    std::array<std::uint32_t, 256> rootBytes_{};  // the root's children of the symbols below 256
};

}  // namespace morvant::platform::soap
