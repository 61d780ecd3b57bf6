#include "platform/host/OwnFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace morvant::platform::host {
namespace {

constexpr int kOwnFileOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// What kind of thing stands there, when it is no regular file.
ForeignFile KindOf(const struct stat& info) {
    if (S_ISLNK(info.st_mode)) {
        return ForeignFile::Link;
    }
    if (S_ISDIR(info.st_mode)) {
        return ForeignFile::Folder;
    }
    return S_ISREG(info.st_mode) ? ForeignFile::None : ForeignFile::OtherKind;
}

// Whether it is the program's own file: a regular file of the effective user with no other name.
ForeignFile Judged(const struct stat& info) {
    if (const ForeignFile kind = KindOf(info); kind != ForeignFile::None) {
        return kind;
    }
    if (info.st_uid != ::geteuid()) {
        return ForeignFile::OtherOwner;
    }
    return info.st_nlink == 1 ? ForeignFile::None : ForeignFile::ManyNames;
}

// What an open that does not follow a link or wait says of what stands there.
ForeignFile ForeignOfOpenError(int error) {
    switch (error) {
        case ELOOP:
            return ForeignFile::Link;
        case EISDIR:
            return ForeignFile::Folder;
        case ENXIO:  // a named pipe nobody reads, opened for writing; a device with nothing behind it
            return ForeignFile::OtherKind;
        default:
            return ForeignFile::None;
    }
}

// Not waiting mattered only for the open: the file's reads and writes block as any other's.
void Blocking(int fd) {
    const int status = ::fcntl(fd, F_GETFL);
    if (status != -1) {
        ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    }
}

struct OpenedRegularFile {
    int Fd = -1;
    ForeignFile Foreign = ForeignFile::None;
    int Error = 0;
    struct stat Info {};
};

// Opens the regular file that stands at path, as its descriptor shows it. What the name shows before is
// only ever a reason to refuse (a device is not even opened, since opening one may already act on it),
// never one to take the file: anything may stand there by the time it is opened.
OpenedRegularFile OpenRegularFile(const std::filesystem::path& path, int flags) {
    OpenedRegularFile opened;
    struct stat seen {};
    if (::lstat(path.c_str(), &seen) == 0) {
        opened.Foreign = KindOf(seen);
        if (opened.Foreign != ForeignFile::None) {
            return opened;
        }
    }
    const int fd = ::open(path.c_str(), flags | kOwnFileOpenFlags);
    if (fd < 0) {
        opened.Error = errno;
        opened.Foreign = ForeignOfOpenError(opened.Error);
        if (opened.Foreign != ForeignFile::None) {
            opened.Error = 0;
        }
        return opened;
    }
    if (::fstat(fd, &opened.Info) != 0) {
        opened.Error = errno;
        ::close(fd);
        return opened;
    }
    opened.Foreign = KindOf(opened.Info);
    if (opened.Foreign != ForeignFile::None) {
        ::close(fd);
        return opened;
    }
    Blocking(fd);
    opened.Fd = fd;
    return opened;
}

class OwnFileDescriptor {
  public:
    explicit OwnFileDescriptor(int fd) : fd_(fd) {}
    OwnFileDescriptor(const OwnFileDescriptor&) = delete;
    OwnFileDescriptor& operator=(const OwnFileDescriptor&) = delete;
    ~OwnFileDescriptor() { ::close(fd_); }
    int Get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

OwnFile OpenOwnFile(const std::filesystem::path& path, int flags, mode_t mode) {
    OwnFile result;
    // A few rounds at most: each one ends but where a file comes and goes under it.
    for (int round = 0; round < 4; ++round) {
        const OpenedRegularFile opened = OpenRegularFile(path, flags);
        if (opened.Fd >= 0) {
            result.Foreign = Judged(opened.Info);
            if (result.Foreign == ForeignFile::None) {
                result.Fd = opened.Fd;
            } else {
                ::close(opened.Fd);
            }
            return result;
        }
        result.Foreign = opened.Foreign;
        if (result.Foreign != ForeignFile::None || opened.Error != ENOENT) {
            result.Error = opened.Error;
            return result;
        }
        // O_EXCL makes no file through a link either: whatever came meanwhile is judged in the next round.
        const int fd = ::open(path.c_str(), flags | kOwnFileOpenFlags | O_CREAT | O_EXCL, mode);
        if (fd >= 0) {
            Blocking(fd);
            result.Fd = fd;
            result.Created = true;
            return result;
        }
        if (errno != EEXIST) {
            result.Error = errno;
            return result;
        }
    }
    result.Error = EAGAIN;
    return result;
}

OwnFileContent ReadOwnFile(const std::filesystem::path& path, std::uintmax_t maxBytes, FileRights rights) {
    OwnFileContent content;
    const OpenedRegularFile opened = OpenRegularFile(path, O_RDONLY);
    if (opened.Fd < 0) {
        content.Foreign = opened.Foreign;
        content.OpenError = opened.Error;
        return content;
    }
    const OwnFileDescriptor file(opened.Fd);
    const struct stat& info = opened.Info;
    if (rights == FileRights::Own) {
        content.Foreign = Judged(info);
    } else if (rights == FileRights::OwnerOnly) {
        content.NotPrivate = info.st_uid != ::geteuid() || (info.st_mode & (S_IRWXG | S_IRWXO)) != 0;
    }
    content.TooLarge = static_cast<std::uintmax_t>(info.st_size) > maxBytes;
    if (!content.Read()) {
        return content;
    }
    content.Identity = OpenFileIdentity(file.Get());
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            content.ReadError = errno;
            break;
        }
        if (n == 0) {
            return content;
        }
        content.Bytes.append(buffer, static_cast<std::size_t>(n));
        // A file that grows while it is read is held to the same limit.
        if (content.Bytes.size() > maxBytes) {
            content.TooLarge = true;
            break;
        }
    }
    content.Bytes.clear();
    return content;
}

const char* ForeignFileText(ForeignFile kind) {
    switch (kind) {
        case ForeignFile::None:
            break;
        case ForeignFile::Link:
            return "is a symbolic link";
        case ForeignFile::Folder:
            return "is a folder";
        case ForeignFile::OtherKind:
            return "is no regular file";
        case ForeignFile::OtherOwner:
            return "belongs to another user";
        case ForeignFile::ManyNames:
            return "has another name too (a hard link)";
    }
    return "is the program's own file";
}

int ForeignFileError(ForeignFile kind) {
    switch (kind) {
        case ForeignFile::None:
            break;
        case ForeignFile::Link:
            return ELOOP;
        case ForeignFile::Folder:
            return EISDIR;
        case ForeignFile::OtherKind:
            return EINVAL;
        case ForeignFile::OtherOwner:
            return EPERM;
        case ForeignFile::ManyNames:
            return EMLINK;
    }
    return 0;
}

}  // namespace morvant::platform::host
