#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>

// The one way a file read whole is opened and read, whoever's it is: what stands at the path is opened
// without waiting on it (a named pipe, a device) and judged by the descriptor the open gave, never by a look
// at the name alone; a look before may only refuse what plainly is no regular file, since opening a device
// may already act on it.
namespace morvant::platform::host {

struct RegularFileOpen {
    int Fd = -1;              // the regular file opened, blocking again for its reads; -1 when none was
    int Error = 0;            // the system's reason the open failed
    bool NotRegular = false;  // what stood there is no regular file (then Info says what it is)
    struct stat Info {};      // the descriptor's view of the file opened, or the name's of what was refused
};

// followLinks: whether a symbolic link at the path is followed; when not, a link (also one swapped in after
// the look) is refused, as a link (Info) or with ELOOP (Error).
RegularFileOpen OpenRegularFile(const std::filesystem::path& path, int flags, bool followLinks);

struct FileBytes {
    std::string Bytes;  // empty unless the whole file was read
    int Error = 0;      // the system's reason the reading failed part way
    bool TooLarge = false;
};

// Reads the open file to its end, at most maxBytes (also while it grows), and closes it.
FileBytes ReadToEndAndClose(int fd, std::uintmax_t maxBytes);

}  // namespace morvant::platform::host
