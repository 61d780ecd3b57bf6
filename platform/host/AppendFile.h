#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/host/FileIdentity.h"

// A file that only grows, for records that must reach the disk one by one at the cost of one flush each:
// every Append is one write at the end of the file, flushed before it returns when asked.
namespace morvant::platform::host {

class AppendFile {
  public:
    AppendFile() = default;
    ~AppendFile();
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // Opens the file for appending, creating it with `mode` less the umask when it is missing (its folder is
    // then flushed, so the new name outlives a power cut). Only the program's own file is taken (see
    // OpenOwnFile): a symbolic link, a folder, a device or named pipe, another user's file or another name of
    // a file is refused without being followed, written or waited on. Raises std::system_error naming the
    // file.
    void Open(const std::filesystem::path& path, mode_t mode = 0600);
    bool IsOpen() const { return fd_ >= 0; }
    // The file open now, as its descriptor shows it; empty when none is.
    std::optional<FileIdentity> Identity() const;
    void Close();

    // Adds the bytes at the end; with Flush they are on the disk before the call returns (with those
    // appended before). A failure raises std::system_error and leaves at most a partial last line.
    void Append(std::string_view bytes, bool Flush);
    // Flushes what was appended without Flush.
    void Sync();

  private:
    std::filesystem::path path_;
    int fd_ = -1;
    bool dirty_ = false;
};

// Adds the bytes at the end of the program's own file (see OpenOwnFile), made with `mode` less the umask when
// missing, in one open and close and without a flush: for lines a reader may lose in a power cut (a log).
// Raises std::system_error naming the file, whose code is the system's reason.
void AppendToOwnFile(const std::filesystem::path& path, std::string_view bytes, mode_t mode);

}  // namespace morvant::platform::host
