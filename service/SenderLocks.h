#pragma once

#include <filesystem>
#include <string>

#include "platform/host/ProcessLock.h"

// One sender per root folder and per database. The root's lock guards the write-back journal and the kept
// answers, so that no second process reads, writes or removes them beside the one that sends; the database's
// lock keeps two roots that name one SQLite file from sending its documents at the same time.
namespace morvant::service {

// In the root folder; it holds the id of the process that serves the root.
inline constexpr const char* RootLockFileName = "morvant.lock";
// The byte of the SQLite file that is locked: far beyond the bytes SQLite locks itself (from 1 GiB on, 512 of
// them) and beyond the end of any real database, so that nothing ever reads, writes or locks it but this.
inline constexpr long long DatabaseLockOffset = 1LL << 62;

struct LockClaim {
    bool Ours = false;       // this process holds it
    bool Elsewhere = false;  // another process holds it
    // Why it is not ours, for the log; empty when ours, and for a root folder that is missing (the journal
    // then holds the sending and says why).
    std::string Text;
};

class SenderLocks {
  public:
    // Taken once and kept while the root folder stays the same; taken again when the folder is replaced or
    // another is mounted over it.
    LockClaim ClaimRoot(const std::filesystem::path& Root);
    // Taken with each connection to the file, released when the connection closes (ReleaseDatabase).
    LockClaim ClaimDatabase(const std::filesystem::path& File);
    void ReleaseDatabase();
    // Both, for a process that hands the root over to the service (-INSTALL with -SS).
    void ReleaseAll();

  private:
    platform::host::ProcessLock root_;
    std::filesystem::path rootFile_;
    platform::host::ProcessLock database_;
    std::filesystem::path databaseFile_;
};

}  // namespace morvant::service
