#pragma once

#include <sys/types.h>

#include <filesystem>

// The files the program makes and writes in its folders (the lock file, the write-back journal and the file
// its unreadable lines go to, the log). Whoever may write such a folder can put a symbolic link, another
// name of someone else's file, a folder or a device where one of them belongs: none of those is opened for
// writing, truncated or given another mode.
namespace morvant::platform::host {

// Why what stands at a path is not the program's own file.
enum class ForeignFile {
    None,
    Link,  // a symbolic link, whatever it points to
    Folder,
    OtherKind,   // a device, a named pipe or a socket
    OtherOwner,  // a regular file of another user
    ManyNames,   // a regular file that has another name too (a hard link)
};

struct OwnFile {
    int Fd = -1;
    bool Created = false;
    ForeignFile Foreign = ForeignFile::None;
    int Error = 0;  // the system's reason when nothing foreign stood there but it could not be opened or made
};

// Opens the file at path with flags (O_RDWR, O_WRONLY | O_APPEND ...), without following a link and without
// waiting on it, or makes it (mode less the umask) when nothing is there. An existing file is taken only as a
// regular file of the effective user with no other name; it is judged before it is opened and again by its
// open descriptor, so that nothing swapped in meanwhile is taken either.
OwnFile OpenOwnFile(const std::filesystem::path& path, int flags, mode_t mode);

// What stands at path as OpenOwnFile judges it, without opening it; None also when nothing is there.
ForeignFile ForeignFileAt(const std::filesystem::path& path);

// The reason in words, for an error's text ("is a symbolic link"), and as the system's error number an open
// would have given (ELOOP, EISDIR, EINVAL, EPERM, EMLINK).
const char* ForeignFileText(ForeignFile kind);
int ForeignFileError(ForeignFile kind);

}  // namespace morvant::platform::host
