#pragma once

#include <sys/types.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Files written whole or not at all: a reader, a crash or a full disk never leaves half a file behind.
namespace morvant::platform::host {

// When the new file reaches the disk.
enum class FileFlush {
    // Before the call returns: the file, then its folder after the rename.
    Now,
    // At the next FlushDeferredFiles(): the file is complete under its name at once, but a power cut before
    // that flush may leave it empty. For files that are built again from the data they came from until the
    // caller's own durability point (see FlushDeferredFiles).
    Deferred,
    // Whenever the system writes it: for records that are no document of record (a saved request or answer),
    // which a power cut may cost but never leave half written.
    Never,
};

struct ReplaceOptions {
    // The permissions a new file may have at most: the process's umask takes away what it withholds, so that
    // the file is no more open than the process allows (see KeepNewFilesFromOthers).
    mode_t Mode = 0666;
    FileFlush Flush = FileFlush::Now;
    bool CreateFolders = false;  // a missing folder of the file is created (only then is it looked at)
};

// Writes a file in pieces to a new file with a short temporary name in its folder (so the name's length
// never counts twice); Commit renames it over the file. A writer destroyed without Commit, and any failure,
// removes the temporary file and leaves the file as it was; a failure raises std::system_error naming the
// file and the cause.
class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(std::filesystem::path path, const ReplaceOptions& options = {});
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(std::string_view bytes);
    void Commit();

  private:
    [[noreturn]] void Fail(int error, const char* what);

    std::filesystem::path path_;
    // The temporary file is named relative to its folder as opened, so that it is removed even where the
    // folder was moved meanwhile.
    int folder_ = -1;
    std::string temporary_;
    FileFlush flush_;
    int fd_ = -1;
};

// The whole content at once, as AtomicFileWriter.
void ReplaceFileAtomically(const std::filesystem::path& path, std::string_view content, mode_t mode = 0666);
void ReplaceFileAtomically(const std::filesystem::path& path, std::string_view content,
                           const ReplaceOptions& options);

struct DeferredFlushFailure {
    std::filesystem::path File;
    std::error_code Error;
};

// Whether a flush of the deferred files also flushes their folders, which make their names durable.
enum class DeferredFolders {
    Now,
    // At the next flush with Now (or when too many files wait): one flush per folder for the files of many
    // flushes. Until then a power cut may cost a flushed file its name on a file system that does not keep a
    // flushed file's new name by itself (ext4 does).
    Later,
};

// Flushes every file replaced with FileFlush::Deferred since the last flush, and each of their folders once
// (those of earlier flushes with Later too). The files that could not be flushed, also those of a flush made
// earlier because too many were waiting. A file that was removed or replaced since needs nothing (its
// replacement has an entry of its own).
std::vector<DeferredFlushFailure> FlushDeferredFiles(DeferredFolders folders = DeferredFolders::Now);
// How many files wait for FlushDeferredFiles; at most MaxDeferredFiles, more flushes them at once.
std::size_t DeferredFileCount();
inline constexpr std::size_t MaxDeferredFiles = 64;

// The longest file name (one path component, in bytes) the folder's file system accepts.
std::size_t MaxFileNameLength(const std::filesystem::path& folder);

}  // namespace morvant::platform::host
