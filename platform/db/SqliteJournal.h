#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace morvant::platform::db {

// The journal a connection commits through. Between its commits the database file alone is the whole
// database, as other programs and copies of the file expect: SQLite's rollback journal in its default mode,
// and every commit flushed before it returns. A file its owner keeps in WAL mode stays so. Nothing of this is
// stored in the file: it holds for the connection only.
//
// An earlier version of the service put a file in WAL mode for a while and left a note "<file>.morvant-log"
// naming the journal mode to go back to. A file left so (the process ended first) gets that mode back and
// loses the note, as soon as no other program is using the file; a file in WAL mode without the note is its
// owner's.
class SqliteJournal {
  public:
    explicit SqliteJournal(const std::string& DatabasePath);

    // Outside a transaction, before writes; never waits for other programs' locks. What cannot be done now
    // (another program is using the file) is tried again at the next call.
    void Prepare(sqlite3* Db, int BusyMilliseconds);

  private:
    // True when nothing is left to do for the note.
    bool ReturnFromLeftLog(sqlite3* Db);

    std::filesystem::path note_;
    bool noteLeft_ = false;
    bool prepared_ = false;
};

}  // namespace morvant::platform::db
