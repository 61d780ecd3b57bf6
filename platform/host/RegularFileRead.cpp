#include "platform/host/RegularFileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace morvant::platform::host {
namespace {

RegularFileRead RegularFileFailure(int error) {
    RegularFileRead read;
    if (error == ENOENT || error == ENOTDIR) {
        read.Result = RegularFileRead::Outcome::Missing;
    } else {
        read.Result = RegularFileRead::Outcome::Unreadable;
        read.Reason = std::generic_category().message(error);
    }
    return read;
}

struct RegularFileDescriptor {
    explicit RegularFileDescriptor(int fd) : Fd(fd) {}
    RegularFileDescriptor(const RegularFileDescriptor&) = delete;
    RegularFileDescriptor& operator=(const RegularFileDescriptor&) = delete;
    ~RegularFileDescriptor() {
        if (Fd >= 0) {
            ::close(Fd);
        }
    }
    const int Fd;
};

RegularFileRead NoRegularFile() {
    RegularFileRead read;
    read.Result = RegularFileRead::Outcome::NotRegular;
    return read;
}

}  // namespace

RegularFileRead ReadRegularFile(const std::filesystem::path& path) {
    struct stat info {};
    // Opening a device or a terminal may already act on it: what is no regular file is not opened.
    if (::stat(path.c_str(), &info) != 0) {
        return RegularFileFailure(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return NoRegularFile();
    }
    const RegularFileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Fd < 0 || ::fstat(file.Fd, &info) != 0) {
        return RegularFileFailure(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return NoRegularFile();
    }
    RegularFileRead read;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(file.Fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return RegularFileFailure(errno);
        }
        if (n == 0) {
            read.Result = RegularFileRead::Outcome::Read;
            return read;
        }
        read.Bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace morvant::platform::host
