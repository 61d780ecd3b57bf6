#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/db/Connection.h"

// The prepared statements of one connection, by the SQL text they were prepared from, the most recently used
// first. The connection prepares a text once and runs it again with new values: the statement is reset and
// its values cleared after each use, dropped when it failed, and all of them go when the connection closes or
// its schema changes. The number kept is bounded; the least recently used one goes first.
namespace morvant::platform::db {

template <typename Handle>
class StatementCache {
  public:
    using Finalize = std::function<void(Handle)>;

    struct Entry {
        std::string Text;
        Handle Statement;
        // The bytes of Text the statement took; a text of several statements goes on after them.
        std::size_t Length;
        bool Busy = false;
    };

    StatementCache(std::size_t capacity, Finalize finalize)
        : capacity_(capacity), finalize_(std::move(finalize)) {}
    ~StatementCache() { Clear(); }
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // The statement prepared from this text, marked busy; nullptr when there is none or it is in use.
    Entry* Take(std::string_view text) {
        const auto found = index_.find(text);
        if (found == index_.end() || found->second->Busy) {
            return nullptr;
        }
        entries_.splice(entries_.begin(), entries_, found->second);
        ++stats_.Reused;
        entries_.front().Busy = true;
        return &entries_.front();
    }

    // Keeps a statement just prepared, marked busy; a text already kept (its statement busy) is not kept
    // twice, and nullptr says the caller owns the statement.
    Entry* Add(std::string_view text, Handle statement, std::size_t length) {
        ++stats_.Prepared;
        if (index_.count(text) != 0) {
            return nullptr;
        }
        entries_.push_front(Entry{std::string(text), statement, length, true});
        index_.emplace(entries_.front().Text, entries_.begin());
        Trim();
        return &entries_.front();
    }

    // Ends a use: a statement that worked stays for the next use, a failed one goes.
    void Release(Entry* entry, bool keep) {
        entry->Busy = false;
        if (!keep || dropAll_) {
            Remove(entry);
        }
        if (dropAll_ && !AnyBusy()) {
            dropAll_ = false;
        }
        Trim();
    }

    // After a schema change, or before the connection closes. A statement in use goes when it is released.
    void Clear() {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->Busy) {
                dropAll_ = true;
                ++it;
                continue;
            }
            index_.erase(it->Text);
            finalize_(it->Statement);
            it = entries_.erase(it);
        }
    }

    StatementCacheStats Stats() const {
        StatementCacheStats stats = stats_;
        stats.Cached = entries_.size();
        return stats;
    }

  private:
    void Remove(Entry* entry) {
        const auto found = index_.find(std::string_view(entry->Text));
        if (found == index_.end()) {
            return;
        }
        const auto it = found->second;
        index_.erase(found);
        finalize_(it->Statement);
        entries_.erase(it);
    }

    bool AnyBusy() const {
        for (const Entry& entry : entries_) {
            if (entry.Busy) {
                return true;
            }
        }
        return false;
    }

    void Trim() {
        for (auto it = entries_.end(); entries_.size() > capacity_ && it != entries_.begin();) {
            --it;
            if (!it->Busy) {
                index_.erase(it->Text);
                finalize_(it->Statement);
                it = entries_.erase(it);
            }
        }
    }

    std::size_t capacity_;
    Finalize finalize_;
    std::list<Entry> entries_;
    std::unordered_map<std::string_view, typename std::list<Entry>::iterator> index_;
    StatementCacheStats stats_;
    bool dropAll_ = false;
};

// Whether a statement changes the schema, so that the statements prepared before it must go.
bool ChangesSchema(std::string_view sql);

// A text the program writes with a key in it, such as "... WHERE A.RECEIPTID = 1910", differs from document
// to document only in that number, so each document would prepare it anew (for a view of many columns that
// costs more than running it). A single SELECT whose text ends in "= <whole number>" (or "= '<whole
// number>'") in its own WHERE clause (not one of a subquery) is given here as the same text with a parameter
// in the number's place, and the number, so that the documents share one prepared statement. Anything less
// plain (several statements, comments, string literals or other parameter forms before the number, a sign, a
// fraction, a comparison other than "=", a key in a join, group or order clause) is left as it is.
struct TrailingKey {
    std::string Text;
    std::int64_t Value = 0;
    bool Quoted = false;  // written as '1910': bound as that text, which compares as the literal did
    std::string Digits;   // the number as written
};
std::optional<TrailingKey> ParameterizeTrailingKey(std::string_view sql);

}  // namespace morvant::platform::db
