#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/host/FileIdentity.h"

// The files the program takes for its own: those it makes and writes in its folders (the lock file, the
// write-back journal and the file its unreadable lines go to, the log) and those it reads whole (the journal
// and that file again, the settings and key files beside the executable). Whoever may write such a folder can
// put a symbolic link, another name of someone else's file, a folder or a device where one of them belongs,
// also between a look at the name and the open: each file is opened once, without following a link and
// without waiting on it, and judged by what was opened, never by what the name showed before.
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

// Opens the file at path with flags (O_RDWR, O_WRONLY | O_APPEND ...; never O_TRUNC, which would act on a
// file before it is judged), without following a link and without waiting on it, or makes it (mode less the
// umask) when nothing is there. An existing file is taken only as a regular file of the effective user with
// no other name, as its open descriptor shows it; what plainly is no regular file is refused without being
// opened at all.
OwnFile OpenOwnFile(const std::filesystem::path& path, int flags, mode_t mode);

// Whose a file read whole may be, besides a regular file reached without a link.
enum class FileRights {
    Anyone,     // any user's, under any number of names: the operator's settings
    OwnerOnly,  // the effective user's, granting nothing to group or others: a key
    Own,        // the program's own file: the effective user's, with no other name
};

// A file read whole, or why it was not.
struct OwnFileContent {
    std::string Bytes;
    ForeignFile Foreign =
        ForeignFile::None;    // what stood there instead; OtherOwner and ManyNames only for Own
    bool NotPrivate = false;  // OwnerOnly: another user's file, or one open to others
    bool TooLarge = false;
    int OpenError = 0;  // the system's reason it could not be opened (ENOENT: nothing is there)
    int ReadError = 0;  // the system's reason its reading failed part way
    std::optional<FileIdentity> Identity;  // of the file opened and read

    bool Read() const {
        return Foreign == ForeignFile::None && !NotPrivate && !TooLarge && OpenError == 0 && ReadError == 0;
    }
};

// Reads the file at path whole, opened as OpenOwnFile opens one, and judged by its open descriptor: a regular
// file of at most maxBytes (also while it grows) whose owner and rights are as `rights` asks. A link, a
// folder, a device or a named pipe is never followed, read or waited on.
OwnFileContent ReadOwnFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                           FileRights rights = FileRights::Own);

// The reason in words, for an error's text ("is a symbolic link"), and as the system's error number an open
// would have given (ELOOP, EISDIR, EINVAL, EPERM, EMLINK).
const char* ForeignFileText(ForeignFile kind);
int ForeignFileError(ForeignFile kind);

}  // namespace morvant::platform::host
