#include "platform/db/SqliteJournal.h"

#include <cctype>
#include <fstream>
#include <system_error>

namespace morvant::platform::db {

namespace {

// SQLite's default: fewer flushes per commit than keeping the journal file and emptying it (TRUNCATE,
// PERSIST), which flush it once more, and nothing is left beside the file between commits.
constexpr const char* kRollbackJournal = "delete";

class WithoutWaiting {
  public:
    WithoutWaiting(sqlite3* Db, int BusyMilliseconds) : db_(Db), busy_(BusyMilliseconds) {
        sqlite3_busy_timeout(db_, 0);
    }
    ~WithoutWaiting() { sqlite3_busy_timeout(db_, busy_); }
    WithoutWaiting(const WithoutWaiting&) = delete;
    WithoutWaiting& operator=(const WithoutWaiting&) = delete;

  private:
    sqlite3* db_;
    int busy_;
};

// The journal mode as SQLite answers the pragma, lower case; empty when it cannot be read now.
std::string JournalMode(sqlite3* Db, const std::string& Pragma) {
    sqlite3_stmt* stmt = nullptr;
    std::string mode;
    if (sqlite3_prepare_v2(Db, Pragma.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        if (const unsigned char* text = sqlite3_column_text(stmt, 0)) {
            for (const unsigned char* c = text; *c != 0; ++c) {
                mode += static_cast<char>(std::tolower(*c));
            }
        }
    }
    sqlite3_finalize(stmt);
    return mode;
}

// The rollback journal modes the earlier version noted; anything else is no note of its.
std::string ReadNote(const std::filesystem::path& Note) {
    std::ifstream in(Note);
    std::string mode;
    if (!in || !std::getline(in, mode) || (mode != "delete" && mode != "truncate" && mode != "persist")) {
        return {};
    }
    return mode;
}

}  // namespace

SqliteJournal::SqliteJournal(const std::string& DatabasePath) : note_(DatabasePath + ".morvant-log") {
    std::error_code ec;
    noteLeft_ = std::filesystem::exists(note_, ec);
}

void SqliteJournal::Prepare(sqlite3* Db, int BusyMilliseconds) {
    if (prepared_ || sqlite3_get_autocommit(Db) == 0) {
        return;
    }
    const WithoutWaiting noWait(Db, BusyMilliseconds);
    // Each commit is on the disk when it returns, whatever SQLite was built with.
    sqlite3_exec(Db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (!ReturnFromLeftLog(Db)) {
        return;
    }
    const std::string mode = JournalMode(Db, "PRAGMA journal_mode");
    if (mode.empty()) {
        return;
    }
    if (mode != "wal" && mode != kRollbackJournal) {
        JournalMode(Db, std::string("PRAGMA journal_mode=") + kRollbackJournal);
    }
    prepared_ = true;
}

bool SqliteJournal::ReturnFromLeftLog(sqlite3* Db) {
    if (!noteLeft_) {
        return true;
    }
    const std::string noted = ReadNote(note_);
    if (noted.empty()) {
        noteLeft_ = false;  // not the earlier version's: the file stays as it is
        return true;
    }
    const std::string mode = JournalMode(Db, "PRAGMA journal_mode");
    if (mode.empty()) {
        return false;
    }
    // Leaving WAL mode folds the log into the file and removes it; it takes the file for a moment, which
    // another program's open connection does not allow.
    if (mode != "wal" || JournalMode(Db, "PRAGMA journal_mode=" + noted) == noted) {
        std::error_code ec;
        std::filesystem::remove(note_, ec);
        noteLeft_ = false;
        return true;
    }
    return false;
}

}  // namespace morvant::platform::db
