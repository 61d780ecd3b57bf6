#pragma once

#include <filesystem>
#include <string>

#include "platform/host/OwnFile.h"

// An exclusive lock that the kernel drops when the process ends, however it ends (a kill, a crash, a power
// cut leaves no lock behind). It belongs to its own open file description: no other descriptor of the same
// file that the process closes (SQLite closes its own) drops it, and a child started with exec does not
// inherit it.
namespace morvant::platform::host {

enum class LockOutcome {
    Taken,    // this object holds the lock
    Busy,     // another open description (another process) holds it
    Foreign,  // what stands at the lock file's path is not the program's own file; Foreign() says why
    Failed    // the file could not be opened or locked; Error() says why
};

class ProcessLock {
  public:
    ProcessLock() = default;
    ~ProcessLock();
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;

    // The whole file, made when missing (mode 0600), which then holds this process's id: a process that
    // finds it busy reads the holder's id from it (Holder). Only the program's own file is taken (see
    // OpenOwnFile): a link, a folder, a device, another user's file or another name of a file is neither
    // written, truncated nor re-moded (Foreign).
    LockOutcome TakeFile(const std::filesystem::path& File);
    // One byte at Offset of an existing file, which is never written or created.
    LockOutcome TakeByte(const std::filesystem::path& File, long long Offset);
    void Release();

    bool Held() const { return fd_ >= 0; }
    // Whether the path still names the file that is locked (not replaced, no other folder mounted over it).
    bool StillAt(const std::filesystem::path& File) const;
    // After Busy from TakeFile: the holder's process id as the lock file says it; empty when unknown.
    const std::string& Holder() const { return holder_; }
    // After Failed: the system's reason.
    const std::string& Error() const { return error_; }
    // After Foreign: what stands there instead.
    ForeignFile Foreign() const { return foreign_; }

  private:
    void Reset();
    LockOutcome Hold(int fd, long long Offset, long long Length, bool ReadHolder);

    int fd_ = -1;
    bool wroteId_ = false;  // the lock file holds this process's id, to be cleared when the lock goes
    ForeignFile foreign_ = ForeignFile::None;
    std::string holder_;
    std::string error_;
};

}  // namespace morvant::platform::host
