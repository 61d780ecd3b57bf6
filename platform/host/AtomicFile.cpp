#include "platform/host/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <mutex>
#include <random>
#include <string>
#include <system_error>
#include <utility>

namespace morvant::platform::host {

namespace {

[[noreturn]] void ThrowFileError(int error, const std::filesystem::path& path, const char* what) {
    throw std::system_error(error, std::generic_category(), "'" + path.string() + "' " + what);
}

void SyncFolder(const std::filesystem::path& folder) {
    // Makes the rename itself durable; a folder that cannot be opened for this is no reason to fail.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// ".morvant-" and six letters or digits, different in every call of the process.
std::string TemporaryName() {
    static std::atomic<std::uint64_t> next{std::random_device{}() * 0x9E3779B97F4A7C15ull};
    std::uint64_t x = next.fetch_add(0x9E3779B97F4A7C15ull, std::memory_order_relaxed);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = ".morvant-XXXXXX";
    for (std::size_t i = name.size() - 6; i < name.size(); ++i) {
        name[i] = kLetters[x % 62];
        x /= 62;
    }
    return name;
}

// The files replaced with a deferred flush, by name: only what the name holds at the flush matters.
struct DeferredFiles {
    std::mutex lock;
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> folders;  // of files flushed since the folders' last flush
    std::vector<DeferredFlushFailure> failures;  // of a flush made because too many were waiting

    std::vector<DeferredFlushFailure> FlushLocked(DeferredFolders withFolders) {
        std::vector<DeferredFlushFailure> failed = std::move(failures);
        failures.clear();
        for (const std::filesystem::path& file : files) {
            // Never through a link, nor waiting on a named pipe put in its place meanwhile.
            const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd < 0) {
                // Removed since: there is nothing of it to keep.
                if (errno != ENOENT) {
                    failed.push_back({file, std::error_code(errno, std::generic_category())});
                }
                continue;
            }
            if (::fsync(fd) != 0) {
                failed.push_back({file, std::error_code(errno, std::generic_category())});
            }
            ::close(fd);
            std::filesystem::path folder = file.parent_path();
            if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
                folders.push_back(std::move(folder));
            }
        }
        files.clear();
        if (withFolders == DeferredFolders::Now) {
            for (const std::filesystem::path& folder : folders) {
                SyncFolder(folder);
            }
            folders.clear();
        }
        return failed;
    }

    void Add(const std::filesystem::path& file) {
        std::lock_guard<std::mutex> guard(lock);
        if (std::find(files.begin(), files.end(), file) != files.end()) {
            return;
        }
        if (files.size() >= MaxDeferredFiles) {
            std::vector<DeferredFlushFailure> failed = FlushLocked(DeferredFolders::Now);
            // Reported by the next flush; a disk that fails them all keeps only the latest.
            if (failed.size() > MaxDeferredFiles) {
                failed.erase(failed.begin(), failed.end() - static_cast<std::ptrdiff_t>(MaxDeferredFiles));
            }
            failures = std::move(failed);
        }
        files.push_back(file);
    }
};

DeferredFiles& Deferred() {
    static DeferredFiles deferred;
    return deferred;
}

// Puts the new file in the place of an existing regular file in one step, then removes the old one. Renaming
// over an existing file makes ext4 push the new file's data towards the disk at once (its guard for programs
// that never flush), a wait of a fifth of a millisecond and more per file; a file whose flush is deferred is
// flushed at its own point anyway. False, and nothing done, where the file is missing or no regular file or
// the file system cannot exchange names: a plain rename does it then.
bool ExchangedWithFile(int folder, const std::string& temporary, const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        ::renameat2(folder, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) != 0) {
        return false;
    }
    // The old file; should this fail, a hidden temporary file is all that stays.
    ::unlinkat(folder, temporary.c_str(), 0);
    return true;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path path, const ReplaceOptions& options)
    : path_(std::move(path)), flush_(options.Flush) {
    const std::filesystem::path folder = path_.parent_path();
    const char* const folderName = folder.empty() ? "." : folder.c_str();
    folder_ = ::open(folderName, O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0 && errno == ENOENT && options.CreateFolders) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            ThrowFileError(ec.value(), path_, "dosyasının klasörü oluşturulamadı");
        }
        folder_ = ::open(folderName, O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    if (folder_ < 0) {
        ThrowFileError(errno, path_, "için geçici dosya oluşturulamadı");
    }
    try {
        for (int attempt = 0; fd_ < 0; ++attempt) {
            temporary_ = TemporaryName();
            // A new file of its own, never one a link in its place points to; the rename then puts it in the
            // place of whatever stands at the path (a link there is replaced, not followed).
            fd_ = ::openat(folder_, temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           options.Mode);
            if (fd_ < 0 && (errno != EEXIST || attempt >= 100)) {
                ThrowFileError(errno, path_, "için geçici dosya oluşturulamadı");
            }
        }
    } catch (...) {
        ::close(folder_);  // no destructor runs for a writer that was never made
        throw;
    }
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlinkat(folder_, temporary_.c_str(), 0);
    }
    if (folder_ >= 0) {
        ::close(folder_);
    }
}

void AtomicFileWriter::Fail(int error, const char* what) {
    ::close(fd_);
    fd_ = -1;
    ::unlinkat(folder_, temporary_.c_str(), 0);
    ThrowFileError(error, path_, what);
}

void AtomicFileWriter::Write(std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(errno, "dosyası yazılamadı");
        }
        done += static_cast<std::size_t>(written);
    }
}

void AtomicFileWriter::Commit() {
    if (flush_ == FileFlush::Now && ::fsync(fd_) != 0) {
        Fail(errno, "dosyası diske yazılamadı");
    }
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlinkat(folder_, temporary_.c_str(), 0);
        ThrowFileError(error, path_, "dosyası kapatılamadı");
    }
    if (flush_ != FileFlush::Now && ExchangedWithFile(folder_, temporary_, path_)) {
        if (flush_ == FileFlush::Deferred) {
            Deferred().Add(path_);
        }
        return;
    }
    if (::renameat(folder_, temporary_.c_str(), AT_FDCWD, path_.c_str()) != 0) {
        const int error = errno;
        ::unlinkat(folder_, temporary_.c_str(), 0);
        ThrowFileError(error, path_, "dosyası değiştirilemedi");
    }
    if (flush_ == FileFlush::Now) {
        SyncFolder(path_.parent_path());
    } else if (flush_ == FileFlush::Deferred) {
        Deferred().Add(path_);
    }
}

void ReplaceFileAtomically(const std::filesystem::path& path, std::string_view content, mode_t mode) {
    ReplaceFileAtomically(path, content, ReplaceOptions{mode});
}

void ReplaceFileAtomically(const std::filesystem::path& path, std::string_view content,
                           const ReplaceOptions& options) {
    AtomicFileWriter writer(path, options);
    writer.Write(content);
    writer.Commit();
}

std::vector<DeferredFlushFailure> FlushDeferredFiles(DeferredFolders folders) {
    DeferredFiles& deferred = Deferred();
    std::lock_guard<std::mutex> guard(deferred.lock);
    return deferred.FlushLocked(folders);
}

std::size_t DeferredFileCount() {
    DeferredFiles& deferred = Deferred();
    std::lock_guard<std::mutex> guard(deferred.lock);
    return deferred.files.size();
}

std::size_t MaxFileNameLength(const std::filesystem::path& folder) {
    const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

}  // namespace morvant::platform::host
