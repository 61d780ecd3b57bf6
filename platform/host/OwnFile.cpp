#include "platform/host/OwnFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace morvant::platform::host {
namespace {

ForeignFile Judged(const struct stat& info) {
    if (S_ISLNK(info.st_mode)) {
        return ForeignFile::Link;
    }
    if (S_ISDIR(info.st_mode)) {
        return ForeignFile::Folder;
    }
    if (!S_ISREG(info.st_mode)) {
        return ForeignFile::OtherKind;
    }
    if (info.st_uid != ::geteuid()) {
        return ForeignFile::OtherOwner;
    }
    return info.st_nlink == 1 ? ForeignFile::None : ForeignFile::ManyNames;
}

}  // namespace

OwnFile OpenOwnFile(const std::filesystem::path& path, int flags, mode_t mode) {
    constexpr int kSafe = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    OwnFile result;
    // A few rounds at most: each one ends but where the path changes under it.
    for (int round = 0; round < 4; ++round) {
        struct stat seen {};
        if (::lstat(path.c_str(), &seen) != 0) {
            if (errno != ENOENT) {
                result.Error = errno;
                return result;
            }
            // O_EXCL makes no file through a link either: whatever came meanwhile is judged in the next
            // round.
            result.Fd = ::open(path.c_str(), flags | kSafe | O_CREAT | O_EXCL, mode);
            if (result.Fd >= 0) {
                result.Created = true;
                return result;
            }
            if (errno != EEXIST) {
                result.Error = errno;
                return result;
            }
            continue;
        }
        result.Foreign = Judged(seen);
        if (result.Foreign != ForeignFile::None) {
            return result;
        }
        const int fd = ::open(path.c_str(), flags | kSafe);
        if (fd < 0) {
            if (errno == ELOOP) {
                result.Foreign = ForeignFile::Link;
                return result;
            }
            if (errno != ENOENT) {
                result.Error = errno;
                return result;
            }
            continue;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0) {
            result.Error = errno;
            ::close(fd);
            return result;
        }
        result.Foreign = Judged(opened);
        if (result.Foreign == ForeignFile::None && opened.st_dev == seen.st_dev &&
            opened.st_ino == seen.st_ino) {
            result.Fd = fd;
            return result;
        }
        ::close(fd);
        if (result.Foreign != ForeignFile::None) {
            return result;
        }
    }
    result.Error = EAGAIN;
    return result;
}

ForeignFile ForeignFileAt(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? Judged(info) : ForeignFile::None;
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
