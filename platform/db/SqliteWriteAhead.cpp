#include "platform/db/SqliteWriteAhead.h"

#include <cctype>
#include <fstream>
#include <system_error>

#include "platform/host/AtomicFile.h"

namespace morvant::platform::db {

namespace {

// The file's journal mode as SQLite names it, lower case, after running the pragma without waiting for other
// programs' locks; empty when it cannot be read.
std::string JournalMode(sqlite3* Db, const std::string& Pragma, int BusyMilliseconds) {
    sqlite3_busy_timeout(Db, 0);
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
    sqlite3_busy_timeout(Db, BusyMilliseconds);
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
        std::filesystem::remove(marker_, ec);  // the log it named was folded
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
        std::error_code ec;
        std::filesystem::remove(marker_, ec);
    }
}

void SqliteWriteAhead::Fold(sqlite3* Db, int BusyMilliseconds) noexcept {
    if (foldTo_.empty()) {
        return;
    }
    try {
        if (JournalMode(Db, "PRAGMA journal_mode=" + foldTo_, BusyMilliseconds) == foldTo_) {
            foldTo_.clear();
            std::error_code ec;
            std::filesystem::remove(marker_, ec);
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
    sqlite3_busy_timeout(Db, 0);
    sqlite3_exec(Db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(Db, BusyMilliseconds);
}

void SqliteWriteAhead::Reset() noexcept {
    depth_ = 0;
    tried_ = false;
}

}  // namespace morvant::platform::db
