/*
 * Writes bytes at the end of the program's own file, either through an AppendFile that keeps its
 * descriptor open and records unflushed writes in dirty_, or in one open, write and close. Both
 * paths open through OpenForAppending, which turns a refused or failed open from OpenOwnFile into
 * a std::system_error, and both write through WriteAll. Append sets dirty_ and Sync clears it, so
 * Close flushes data only when something was written since the last flush.
 */
#include "platform/host/AppendFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/host/OwnFile.h"

namespace morvant::platform::host {

namespace {

// The code is the system's errno value, and the message puts the quoted path first, as in "'/x/y'
// could not be opened".
[[noreturn]] void Raise(int error, const std::filesystem::path& path, const char* what) {
    throw std::system_error(error, std::generic_category(), "'" + path.string() + "' " + what);
}

// The program's own file, open for appending; raises naming what stands there instead.
OwnFile OpenForAppending(const std::filesystem::path& path, mode_t mode) {
    const OwnFile own = OpenOwnFile(path, O_WRONLY | O_APPEND, mode);
    // A refusal is checked before the descriptor, so a foreign file is reported with its own code
    // and text rather than as a failed open.
    if (own.Foreign != ForeignFile::None) {
        Raise(ForeignFileError(own.Foreign), path, ForeignFileText(own.Foreign));
    }
    if (own.Fd < 0) {
        Raise(own.Error, path, "could not be opened");
    }
    return own;
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        // write may take fewer bytes than asked; the loop resumes at the remainder and repeats a
        // call interrupted by a signal.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Raise(errno, path, "could not be written");
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace

AppendFile::~AppendFile() {
    Close();
}

void AppendFile::Open(const std::filesystem::path& path, mode_t mode) {
    // Closing first means a reopen does not leak the earlier descriptor and flushes its pending
    // writes.
    Close();
    path_ = path;
    const OwnFile own = OpenForAppending(path, mode);
    // The new file and then its folder are flushed before any append; failures of these flushes
    // are ignored.
    if (own.Created) {
        ::fsync(own.Fd);
        const std::filesystem::path folder = path.parent_path();
        const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    fd_ = own.Fd;
    dirty_ = false;
}

std::optional<FileIdentity> AppendFile::Identity() const {
    return fd_ >= 0 ? OpenFileIdentity(fd_) : std::nullopt;
}

void AppendFile::Close() {
    if (fd_ >= 0) {
        // Pending data is flushed before closing, but no failure of the flush or close is reported
        // here; a caller that needs to know calls Sync first.
        if (dirty_) {
            ::fdatasync(fd_);
        }
        ::close(fd_);
        fd_ = -1;
    }
}

void AppendFile::Append(std::string_view bytes, bool Flush) {
    if (fd_ < 0) {
        Raise(EBADF, path_, "is not open");
    }
    WriteAll(fd_, bytes, path_);
    dirty_ = true;
    if (Flush) {
        Sync();
    }
}

void AppendFile::Sync() {
    if (fd_ >= 0 && dirty_) {
        if (::fdatasync(fd_) != 0) {
            Raise(errno, path_, "could not be flushed");
        }
        // dirty_ is cleared only after a successful flush, so after a failed Sync the next Sync or
        // Close tries again.
        dirty_ = false;
    }
}

void AppendToOwnFile(const std::filesystem::path& path, std::string_view bytes, mode_t mode) {
    const OwnFile own = OpenForAppending(path, mode);
    try {
        WriteAll(own.Fd, bytes, path);
    } catch (...) {
        ::close(own.Fd);
        // The descriptor is closed before a write error propagates.
        throw;
    }
    // A failing close is reported as a write failure with the system's reason.
    if (::close(own.Fd) != 0) {
        Raise(errno, path, "could not be written");
    }
}

}  // namespace morvant::platform::host
