#include "platform/db/SqliteWriteAhead.h"

#include <cctype>
#include <fstream>
#include <system_error>

#include "platform/host/AtomicFile.h"

namespace morvant::platform::db {

namespace {

// For the statements of its lifetime the connection does not wait for other programs' locks; afterwards it
// waits as long as its statements do.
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

// The file's journal mode as SQLite names it, lower case, after running the pragma without waiting for other
// programs' locks; empty when it cannot be read.
std::string JournalMode(sqlite3* Db, const std::string& Pragma, int BusyMilliseconds) {
    const WithoutWaiting noWait(Db, BusyMilliseconds);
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

// The journals a log can stand in for and give back.
bool Foldable(const std::string& Mode) {
    return Mode == "delete" || Mode == "truncate" || Mode == "persist";
}

std::string ReadMarker(const std::filesystem::path& Marker) {
    std::ifstream in(Marker);
    std::string mode;
    if (!in || !std::getline(in, mode) || !Foldable(mode)) {
        return {};
    }
    return mode;
}

}  // namespace

SqliteWriteAhead::SqliteWriteAhead(const std::string& DatabasePath)
    : marker_(DatabasePath + ".morvant-log") {}

void SqliteWriteAhead::BeginRun(sqlite3* Db, int BusyMilliseconds) {
    if (depth_++ > 0) {
        return;
    }
    tried_ = false;
    std::error_code ec;
    if (!foldTo_.empty() || !std::filesystem::exists(marker_, ec)) {
        return;
    }
    const std::string mode = ReadMarker(marker_);
    if (!mode.empty() && JournalMode(Db, "PRAGMA journal_mode", BusyMilliseconds) == "wal") {
        foldTo_ = mode;
    } else {
        RemoveMarker();  // the log it named was folded
    }
}

bool SqliteWriteAhead::EndRun() noexcept {
    return depth_ > 0 && --depth_ == 0;
}

void SqliteWriteAhead::BeforeWrites(sqlite3* Db, int BusyMilliseconds) {
    if (depth_ == 0 || tried_ || !foldTo_.empty()) {
        return;
    }
    tried_ = true;
    // A log kept by the file's owner stays as it is, and a file without a journal has none a log could stand
    // in for.
    const std::string mode = JournalMode(Db, "PRAGMA journal_mode", BusyMilliseconds);
    if (!Foldable(mode)) {
        return;
    }
    try {
        platform::host::ReplaceFileAtomically(marker_, mode + "\n");
    } catch (const std::exception&) {
        return;  // without the note the log could outlive an ended process: the commits keep the journal
    }
    // With the log each commit is flushed as it is made, as with the rollback journal.
    sqlite3_exec(Db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    // A file another program is writing now keeps its journal: nothing waits for it.
    if (JournalMode(Db, "PRAGMA journal_mode=WAL", BusyMilliseconds) == "wal") {
        foldTo_ = mode;
    } else {
        RemoveMarker();
    }
}

void SqliteWriteAhead::Fold(sqlite3* Db, int BusyMilliseconds) noexcept {
    if (foldTo_.empty()) {
        return;
    }
    try {
        if (JournalMode(Db, "PRAGMA journal_mode=" + foldTo_, BusyMilliseconds) == foldTo_) {
            foldTo_.clear();
            RemoveMarker();
        }
    } catch (...) {
        // Tried again at the next run's end or the close.
    }
}

void SqliteWriteAhead::Abandon(sqlite3* Db, int BusyMilliseconds) noexcept {
    if (foldTo_.empty()) {
        return;
    }
    foldTo_.clear();
    const WithoutWaiting noWait(Db, BusyMilliseconds);
    sqlite3_exec(Db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
}

void SqliteWriteAhead::RemoveMarker() const noexcept {
    std::error_code ec;
    std::filesystem::remove(marker_, ec);
}

}  // namespace morvant::platform::db
