#include "platform/host/AppendFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace morvant::platform::host {

namespace {

[[noreturn]] void Raise(int error, const std::filesystem::path& path, const char* what) {
    throw std::system_error(error, std::generic_category(), "'" + path.string() + "' " + what);
}

}  // namespace

AppendFile::~AppendFile() {
    Close();
}

void AppendFile::Open(const std::filesystem::path& path, mode_t mode) {
    Close();
    path_ = path;
    struct stat st {};
    // Judged before it is opened, since opening a device or a terminal may already act on it; the open
    // descriptor is judged again below.
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        Raise(EINVAL, path, "is no regular file");
    }
    bool created = false;
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CREAT | O_EXCL | O_CLOEXEC,
                    mode);
        created = fd >= 0;
    }
    if (fd < 0) {
        Raise(errno, path, "could not be opened");
    }
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        Raise(error, path, "could not be read");
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        Raise(EINVAL, path, "is no regular file");
    }
    if (created) {
        ::fsync(fd);
        const std::filesystem::path folder = path.parent_path();
        const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    fd_ = fd;
    dirty_ = false;
}

void AppendFile::Close() {
    if (fd_ >= 0) {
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
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Raise(errno, path_, "could not be written");
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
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
        dirty_ = false;
    }
}

}  // namespace morvant::platform::host
