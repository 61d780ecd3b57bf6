/*
 * Keeps the results of ParamNames and of ToPositional in process-wide caches keyed by the SQL
 * text: one for parameter names, one for SQLite texts, which are translated first, and one for
 * every other provider. Each cache is a mutex-guarded list in recency order with a hash index
 * whose string views point into the list's own keys; a hit moves its entry to the front and an
 * insert beyond the bound drops entries from the back.
 */
#include "platform/db/SqlTextCache.h"

#include <list>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/db/TSqlOnSqlite.h"

namespace morvant::platform::db {
namespace {

// Enough for every text of the service's modules; texts carrying a document's number come and go.
constexpr std::size_t kKeptTexts = 512;

template <typename Value>
class TextCache {
  public:
    template <typename Make>
    std::shared_ptr<const Value> Get(std::string_view text, Make&& make) {
        {
            const std::lock_guard lock(mutex_);
            if (const auto found = index_.find(text); found != index_.end()) {
                // splice relinks the node without moving it, so the iterator in the index and the
                // key it views stay valid.
                entries_.splice(entries_.begin(), entries_, found->second);
                return found->second->second;
            }
        }
        // Worked out outside the lock: another thread may do the same text meanwhile, to the same result.
        auto value = std::make_shared<const Value>(make());
        const std::lock_guard lock(mutex_);
        // If another thread stored the same text while make ran, its value is returned and this
        // one dropped, so callers share one entry.
        if (const auto found = index_.find(text); found != index_.end()) {
            return found->second->second;
        }
        entries_.emplace_front(std::string(text), value);
        index_.emplace(entries_.front().first, entries_.begin());
        while (entries_.size() > kKeptTexts) {
            // The index entry goes first, because its key lives in the node about to be popped.
            index_.erase(entries_.back().first);
            entries_.pop_back();
        }
        return value;
    }

  private:
    using Entry = std::pair<std::string, std::shared_ptr<const Value>>;
    std::mutex mutex_;
    std::list<Entry> entries_;
    std::unordered_map<std::string_view, typename std::list<Entry>::iterator> index_;
};

}  // namespace

// A function-local static is built once, on the first call, even when threads call at once.
std::shared_ptr<const std::vector<std::string>> CachedParamNames(std::string_view sql) {
    static TextCache<std::vector<std::string>> cache;
    return cache.Get(sql, [&] { return ParamNames(sql); });
}

std::shared_ptr<const PositionalSql> CachedPositionalSql(Provider provider, std::string_view sql) {
    if (provider == Provider::Sqlite) {
        static TextCache<PositionalSql> sqlite;
        // Keyed by the untranslated text, so translation runs only on a miss.
        return sqlite.Get(sql, [&] { return ToPositional(TranslateTSqlToSqlite(sql)); });
    }
    static TextCache<PositionalSql> odbc;
    return odbc.Get(sql, [&] { return ToPositional(sql); });
}

}  // namespace morvant::platform::db
