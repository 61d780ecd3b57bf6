#include "platform/host/OwnFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/host/RegularFileOpen.h"

namespace morvant::platform::host {
namespace {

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

struct OpenedOwnFile {
    int Fd = -1;
    ForeignFile Foreign = ForeignFile::None;
    int Error = 0;
    struct stat Info {};
};

// The regular file at path opened without following a link, as its descriptor shows it.
OpenedOwnFile OpenWithoutLink(const std::filesystem::path& path, int flags) {
    const RegularFileOpen opened = OpenRegularFile(path, flags, false);
    OpenedOwnFile own{opened.Fd, ForeignFile::None, opened.Error, opened.Info};
    if (opened.NotRegular) {
        own.Foreign = KindOf(opened.Info);
    } else if (opened.Fd < 0) {
        own.Foreign = ForeignOfOpenError(opened.Error);
        if (own.Foreign != ForeignFile::None) {
            own.Error = 0;
        }
    }
    return own;
}

}  // namespace

OwnFile OpenOwnFile(const std::filesystem::path& path, int flags, mode_t mode) {
    OwnFile result;
    // A few rounds at most: each one ends but where a file comes and goes under it.
    for (int round = 0; round < 4; ++round) {
        const OpenedOwnFile opened = OpenWithoutLink(path, flags);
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
        const int fd =
            ::open(path.c_str(), flags | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | O_CREAT | O_EXCL, mode);
        if (fd >= 0) {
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
    const OpenedOwnFile opened = OpenWithoutLink(path, O_RDONLY);
    if (opened.Fd < 0) {
        content.Foreign = opened.Foreign;
        content.OpenError = opened.Error;
        return content;
    }
    const struct stat& info = opened.Info;
    if (rights == FileRights::Own) {
        content.Foreign = Judged(info);
    } else if (rights == FileRights::OwnerOnly) {
        content.NotPrivate = info.st_uid != ::geteuid() || (info.st_mode & (S_IRWXG | S_IRWXO)) != 0;
    }
    content.TooLarge = static_cast<std::uintmax_t>(info.st_size) > maxBytes;
    if (!content.Read()) {
        ::close(opened.Fd);
        return content;
    }
    content.Identity = OpenFileIdentity(opened.Fd);
    FileBytes read = ReadToEndAndClose(opened.Fd, maxBytes);
    content.Bytes = std::move(read.Bytes);
    content.ReadError = read.Error;
    content.TooLarge = read.TooLarge;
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
