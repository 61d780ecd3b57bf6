#include "platform/host/ProcessLock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/host/FileIdentity.h"

namespace morvant::platform::host {
namespace {

// Locks of the open file description (not of the process): closing another descriptor of the file keeps
// them, and two descriptions in one process exclude each other as two processes do.
int LockRange(int fd, long long offset, long long length) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = static_cast<off_t>(offset);
    lock.l_len = static_cast<off_t>(length);
    int result = 0;
    do {
        result = ::fcntl(fd, F_OFD_SETLK, &lock);
    } while (result != 0 && errno == EINTR);
    return result;
}

// The id of a process that is there: one whose id may have been given to another since is never asked
// about, and a lost name costs only the message.
bool ProcessExists(const std::string& id) {
    errno = 0;
    char* end = nullptr;
    const long pid = std::strtol(id.c_str(), &end, 10);
    if (errno != 0 || end == id.c_str() || *end != '\0' || pid <= 0 || pid != static_cast<pid_t>(pid)) {
        return false;
    }
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The holder's id, once the line that holds it is whole and names a living process. A holder that has not
// yet written its id leaves the file empty or with the id of the process before it (cleared when that one
// let go, but not when it was killed), and a read beside its write may see only the first digits.
std::string ReadHolderId(int fd) {
    char buffer[32] = {};
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    std::string id;
    for (ssize_t i = 0; i < n; ++i) {
        if (buffer[i] == '\n') {
            return ProcessExists(id) ? id : std::string();
        }
        if (std::isdigit(static_cast<unsigned char>(buffer[i])) == 0) {
            break;
        }
        id += buffer[i];
    }
    return {};
}

void WriteOwnId(int fd) {
    const std::string id = std::to_string(::getpid()) + "\n";
    // Only a message reads it: a failure costs the name of the holder, never the lock.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, id.data(), id.size(), 0);
    }
}

}  // namespace

ProcessLock::~ProcessLock() {
    Release();
}

void ProcessLock::Reset() {
    Release();
    holder_.clear();
    error_.clear();
    foreign_ = ForeignFile::None;
}

LockOutcome ProcessLock::Hold(int fd, long long Offset, long long Length, bool ReadHolder) {
    if (LockRange(fd, Offset, Length) != 0) {
        const int error = errno;
        if (error == EAGAIN || error == EACCES) {
            // The holder writes its id right after it took the lock: one that started at the same moment
            // is given a moment to do so.
            for (int wait = 0; ReadHolder && wait < 250; ++wait) {
                holder_ = ReadHolderId(fd);
                if (!holder_.empty()) {
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            ::close(fd);
            return LockOutcome::Busy;
        }
        ::close(fd);
        error_ = std::strerror(error);
        return LockOutcome::Failed;
    }
    fd_ = fd;
    return LockOutcome::Taken;
}

LockOutcome ProcessLock::TakeFile(const std::filesystem::path& File) {
    Reset();
    const OwnFile own = OpenOwnFile(File, O_RDWR, 0600);
    if (own.Foreign != ForeignFile::None) {
        foreign_ = own.Foreign;
        return LockOutcome::Foreign;
    }
    if (own.Fd < 0) {
        error_ = std::strerror(own.Error);
        return LockOutcome::Failed;
    }
    const LockOutcome outcome = Hold(own.Fd, 0, 0, true);
    if (outcome == LockOutcome::Taken) {
        // Private as every file the service writes, whatever the umask and an older file's mode were.
        if (::fchmod(fd_, 0600) != 0) {
            error_ = std::strerror(errno);
            Release();
            return LockOutcome::Failed;
        }
        WriteOwnId(fd_);
        wroteId_ = true;
    }
    return outcome;
}

LockOutcome ProcessLock::TakeByte(const std::filesystem::path& File, long long Offset) {
    Reset();
    const int fd = ::open(File.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error_ = std::strerror(errno);
        return LockOutcome::Failed;
    }
    return Hold(fd, Offset, 1, false);
}

void ProcessLock::Release() {
    if (fd_ >= 0) {
        // A process that starts now must not take this id for its holder's, which it may read before the
        // next holder has written its own.
        if (wroteId_) {
            [[maybe_unused]] const int cleared = ::ftruncate(fd_, 0);
            wroteId_ = false;
        }
        ::close(fd_);
        fd_ = -1;
    }
}

bool ProcessLock::StillAt(const std::filesystem::path& File) const {
    if (fd_ < 0) {
        return false;
    }
    const std::optional<FileIdentity> held = OpenFileIdentity(fd_);
    return held && SameFile(held, PathIdentity(File));
}

}  // namespace morvant::platform::host
