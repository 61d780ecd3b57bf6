/*
 * Opens a path only when it is a regular file, then reads it whole up to a limit. A look at the
 * name (stat or lstat) refuses what is plainly not a regular file before anything is opened. The
 * open is then non-blocking, so a FIFO cannot make it wait, and fstat judges what the descriptor
 * really reached.
 */
#include "platform/host/RegularFileOpen.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace morvant::platform::host {

RegularFileOpen OpenRegularFile(const std::filesystem::path& path, int flags, bool followLinks) {
    RegularFileOpen opened;
    const int looked = followLinks ? ::stat(path.c_str(), &opened.Info) : ::lstat(path.c_str(), &opened.Info);
    // When the look itself fails (for example, nothing is there), the code goes on; the open then
    // reports its own errno.
    if (looked == 0 && !S_ISREG(opened.Info.st_mode)) {
        opened.NotRegular = true;
        return opened;
    }
    const int fd =
        ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        opened.Error = errno;
        return opened;
    }
    if (::fstat(fd, &opened.Info) != 0) {
        opened.Error = errno;
        ::close(fd);
        return opened;
    }
    // The name may have been swapped between the look and the open, so the descriptor is checked
    // again.
    if (!S_ISREG(opened.Info.st_mode)) {
        opened.NotRegular = true;
        ::close(fd);
        return opened;
    }
    // Not waiting mattered only for the open: the file's reads and writes block as any other's.
    const int status = ::fcntl(fd, F_GETFL);
    if (status != -1) {
        ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    }
    opened.Fd = fd;
    return opened;
}

FileBytes ReadToEndAndClose(int fd, std::uintmax_t maxBytes) {
    FileBytes read;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read cut short by a signal is simply tried again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            read.Error = errno;
            break;
        }
        if (n == 0) {
            ::close(fd);
            return read;
        }
        read.Bytes.append(buffer, static_cast<std::size_t>(n));
        // The limit is checked after each chunk, so up to one buffer's worth (16384 bytes) beyond
        // maxBytes may be held for a moment. Example: with maxBytes 10, a 20-byte file is refused
        // after its first read.
        if (read.Bytes.size() > maxBytes) {
            read.TooLarge = true;
            break;
        }
    }
    ::close(fd);
    // Only the path through n == 0 keeps the bytes; an error or an oversize file leaves Bytes
    // empty.
    read.Bytes.clear();
    return read;
}

}  // namespace morvant::platform::host
