#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

// Whole files read into memory, the one way the tree reads a file at once (those of the program's own: see
// ReadOwnFile).
namespace morvant::platform::host {

// A file that could not be opened, or whose reading failed part way.
class ReadFileError : public std::runtime_error {
  public:
    enum class Stage { Open, Read };

    ReadFileError(Stage stage, const std::filesystem::path& path, int error);

    Stage FailedAt() const { return stage_; }
    // The system's reason (an errno value).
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

}  // namespace morvant::platform::host
