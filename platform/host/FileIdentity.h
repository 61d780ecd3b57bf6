#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

// What tells one state of a file from another without reading it: kept with anything made from a file's
// content, so that a changed or replaced file is noticed.
namespace morvant::platform::host {

struct FileIdentity {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t Modified = 0;  // nanoseconds since the epoch
    std::int64_t Changed = 0;   // the inode's change time, which every write, rename or chmod moves on

    bool operator==(const FileIdentity&) const = default;
};

// The identity of the regular file at path (symbolic links followed); empty when there is none.
std::optional<FileIdentity> RegularFileIdentity(const std::filesystem::path& path);
// The identity of whatever the path names (symbolic links followed: a folder, a file, a device); empty when
// nothing is there. Device and inode tell a folder swapped, or a share mounted over it, from the one seen.
std::optional<FileIdentity> PathIdentity(const std::filesystem::path& path);
// The identity of the file an open descriptor refers to; empty when it cannot be asked.
std::optional<FileIdentity> OpenFileIdentity(int fd);
// Whether two identities name the same file (device and inode), whatever its content became meanwhile.
bool SameFile(const std::optional<FileIdentity>& a, const std::optional<FileIdentity>& b);

}  // namespace morvant::platform::host
