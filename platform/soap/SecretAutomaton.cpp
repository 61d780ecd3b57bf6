/*
 * Builds and runs a matcher for many strings at once. Add grows a trie in per-node child lists;
 * Finish packs those lists into one sorted edge array, fills a direct table for the root and sets
 * each node's fall-back; Step then walks a text symbol by symbol. Node 0 is the root and never a
 * child, so 0 serves both as "no child" in Child and as the restart state. Each node's longest_
 * holds the length of the longest added string that is a suffix of the path to it, so a search
 * reads matches from the state alone.
 */
#include "platform/soap/SecretAutomaton.h"

#include <algorithm>

namespace morvant::platform::soap {

std::uint32_t SecretAutomaton::NewNode() {
    building_.emplace_back();
    fail_.push_back(0);
    longest_.push_back(0);
    return static_cast<std::uint32_t>(longest_.size() - 1);
}

void SecretAutomaton::Add(const std::vector<Symbol>& symbols) {
    if (symbols.empty()) {
        return;
    }
    // Room for a new node per symbol, growing as a vector does, so that a long string moves no node twice.
    if (const std::size_t needed = longest_.size() + symbols.size(); longest_.capacity() < needed) {
        const std::size_t room = std::max(needed, 2 * longest_.capacity());
        building_.reserve(room);
        fail_.reserve(room);
        longest_.reserve(room);
    }
    std::uint32_t node = 0;
    for (const Symbol symbol : symbols) {
        // building_[node] is indexed again below, rather than used through list, because NewNode
        // appends to building_.
        auto& list = building_[node];
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.first == symbol; });
        if (found != list.end()) {
            node = found->second;
            continue;
        }
        const std::uint32_t child = NewNode();
        building_[node].emplace_back(symbol, child);
        node = child;
    }
    // A node's depth equals its string's length, so adding a duplicate string only writes the same
    // value again.
    longest_[node] = static_cast<std::uint32_t>(symbols.size());
    maxLength_ = std::max(maxLength_, symbols.size());
}

void SecretAutomaton::Finish() {
    first_.assign(building_.size() + 1, 0);
    edges_.clear();
    for (std::size_t node = 0; node < building_.size(); ++node) {
        auto& list = building_[node];
        std::sort(list.begin(), list.end());
        first_[node] = static_cast<std::uint32_t>(edges_.size());
        edges_.insert(edges_.end(), list.begin(), list.end());
    }
    first_[building_.size()] = static_cast<std::uint32_t>(edges_.size());
    building_ = {};
    rootBytes_.fill(0);
    // These are the root's children by byte, so the first symbol of a search costs one lookup; 0
    // stays wherever the root has no child.
    for (std::uint32_t e = first_[0]; e < first_[1]; ++e) {
        if (edges_[e].first < rootBytes_.size()) {
            rootBytes_[edges_[e].first] = edges_[e].second;
        }
    }
    // Breadth first, so that a node's fall-back is settled before its children's.
    std::vector<std::uint32_t> queue;
    queue.reserve(longest_.size());
    for (std::uint32_t e = first_[0]; e < first_[1]; ++e) {
        queue.push_back(edges_[e].second);
    }
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const std::uint32_t node = queue[next];
        // A node that ends no string takes its fall-back's length, already final because the
        // fall-back is shallower. For example, with "abc" and "b" added, node "ab" falls back to
        // "b" and so reports length 1.
        if (longest_[node] == 0) {
            longest_[node] = longest_[fail_[node]];
        }
        for (std::uint32_t e = first_[node]; e < first_[node + 1]; ++e) {
            const auto [symbol, child] = edges_[e];
            fail_[child] = Step(fail_[node], symbol);
            queue.push_back(child);
        }
    }
}

std::uint32_t SecretAutomaton::Child(std::uint32_t node, Symbol symbol) const {
    if (node == 0 && symbol < rootBytes_.size()) {
        return rootBytes_[symbol];
    }
    const auto begin = edges_.begin() + first_[node];
    const auto end = edges_.begin() + first_[node + 1];
    // Up to 8 edges are scanned in order; longer runs, sorted by Finish, are searched by halves.
    if (end - begin <= 8) {
        for (auto e = begin; e != end; ++e) {
            if (e->first == symbol) {
                return e->second;
            }
        }
        return 0;
    }
    const auto found = std::lower_bound(begin, end, std::pair<Symbol, std::uint32_t>{symbol, 0});
    return found != end && found->first == symbol ? found->second : 0;
}

std::uint32_t SecretAutomaton::Step(std::uint32_t state, Symbol symbol) const {
    for (;;) {
        const std::uint32_t next = Child(state, symbol);
        // Falls back until some node has the symbol as a child; at the root a missing child yields
        // 0, the restart state.
        if (next != 0 || state == 0) {
            return next;
        }
        state = fail_[state];
    }
}

}  // namespace morvant::platform::soap
