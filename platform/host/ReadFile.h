#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

// Whole files read into memory, the one way the tree reads a file at once.
namespace morvant::platform::host {

// A file that could not be opened, or whose reading failed part way; for a small file also one that is no
// regular file, is too large or is not private.
class ReadFileError : public std::runtime_error {
  public:
    enum class Stage { Open, Read, NotRegular, TooLarge, NotPrivate };

    ReadFileError(Stage stage, const std::filesystem::path& path, int error);

    Stage FailedAt() const { return stage_; }
    // The system's reason (an errno value) at the Open and Read stages; 0 otherwise.
    int SystemError() const { return error_; }
    // That reason in words ("Permission denied"); empty without one.
    std::string SystemErrorText() const;

  private:
    Stage stage_;
    int error_;
};

// The file's bytes unchanged (a byte order mark included). Throws ReadFileError, whose text names the file
// and the system's reason: "Cannot open file "<path>". <reason>" or "Cannot read file ...".
std::string ReadFile(const std::filesystem::path& path);

// Who besides a small file's owner may have rights on it.
enum class FileRights { Anyone, OwnerOnly };

// The bytes of a file that settings or a key live in. It must be a regular file (a symbolic link to one is
// followed) of at most maxBytes; OwnerOnly also asks that it belong to the effective user and grant nothing
// to group or others. A device, a named pipe or a folder is refused before it is opened and never read; the
// file is opened without blocking and judged again by its open descriptor, so a file swapped in meanwhile is
// refused as well. Throws ReadFileError naming the stage that refused it.
std::string ReadSmallFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                          FileRights rights = FileRights::Anyone);

}  // namespace morvant::platform::host
