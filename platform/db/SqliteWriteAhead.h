#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace morvant::platform::db {

// The write-ahead log of a run of commits on one SQLite connection (see Connection::BeginCommitRun). While
// the log is the connection's, the journal mode the file goes back to is kept beside it in
// "<file>.morvant-log", so that a process that ended during a run has its log folded by the next one's first
// run.
class SqliteWriteAhead {
  public:
    explicit SqliteWriteAhead(const std::string& DatabasePath);

    // Nested runs count; the outermost takes over a log an ended process left.
    void BeginRun(sqlite3* Db, int BusyMilliseconds);
    // True when the outermost run ended: its log is to be folded.
    bool EndRun() noexcept;
    // Before a transaction that writes: the run's first turns the file to the log.
    void BeforeWrites(sqlite3* Db, int BusyMilliseconds);
    // Gives the file its journal back and removes the log, unless another program is using the file now
    // (tried again at the next run's end). The caller has made sure the path still names its file.
    void Fold(sqlite3* Db, int BusyMilliseconds) noexcept;
    // The path names another file by now, which the log's name (the path's) would pair with: the log goes
    // into the file the connection opened and is emptied, so that nothing of it reaches the other one.
    void Abandon(sqlite3* Db, int BusyMilliseconds) noexcept;

  private:
    void RemoveMarker() const noexcept;

    std::filesystem::path marker_;
    int depth_ = 0;
    bool tried_ = false;
    std::string foldTo_;  // the journal mode to go back to; empty when the connection has no log to fold
};

}  // namespace morvant::platform::db
