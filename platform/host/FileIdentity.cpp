/*
 * Fills a FileIdentity from stat or fstat, by path or by open descriptor, and compares identities
 * by device and inode only. All three getters share one conversion, so every field means the same
 * whichever way it was taken.
 */
#include "platform/host/FileIdentity.h"

#include <sys/stat.h>

namespace morvant::platform::host {

namespace {

std::int64_t Nanoseconds(const timespec& time) {
    // Seconds scaled to nanoseconds, then the nanoseconds added: 2 s and 500 ns give 2000000500.
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileIdentity FileIdentityOfStat(const struct stat& info) {
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                        static_cast<std::int64_t>(info.st_size), Nanoseconds(info.st_mtim),
                        Nanoseconds(info.st_ctim)};
}

}  // namespace

std::optional<FileIdentity> RegularFileIdentity(const std::filesystem::path& path) {
    struct stat info {};
    // A path that exists but names a folder or a device yields empty, as if nothing were there.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return FileIdentityOfStat(info);
}

std::optional<FileIdentity> PathIdentity(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return FileIdentityOfStat(info);
}

std::optional<FileIdentity> OpenFileIdentity(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return std::nullopt;
    }
    return FileIdentityOfStat(info);
}

bool SameFile(const std::optional<FileIdentity>& a, const std::optional<FileIdentity>& b) {
    if (!a || !b) {
        // Two empty identities count as the same file; one empty and one present do not.
        return !a && !b;
    }
    return a->Device == b->Device && a->Inode == b->Inode;
}

}  // namespace morvant::platform::host
