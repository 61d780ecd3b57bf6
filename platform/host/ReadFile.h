#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

// Whole files read into memory, the one way the tree reads a file at once.
namespace morvant::platform::host {

// A file that could not be opened, or whose reading failed part way.
class ReadFileError : public std::runtime_error {
  public:
    enum class Stage { Open, Read };

    ReadFileError(Stage stage, const std::filesystem::path& path, int error);

    Stage FailedAt() const { return stage_; }

  private:
    Stage stage_;
};

// The file's bytes unchanged (a byte order mark included). Throws ReadFileError, whose text names the file
// and the system's reason: "Cannot open file "<path>". <reason>" or "Cannot read file ...".
std::string ReadFile(const std::filesystem::path& path);

}  // namespace morvant::platform::host
