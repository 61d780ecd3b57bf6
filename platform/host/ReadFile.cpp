/*
 * Reads a file into memory in one call. On failure it throws ReadFileError, whose text names the
 * quoted path and the system's reason in words.
 */
#include "platform/host/ReadFile.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace morvant::platform::host {

namespace {

std::string Describe(ReadFileError::Stage stage, const std::filesystem::path& path, int error) {
    std::string name = path.string();
    name.insert(name.begin(), '"');
    name.push_back('"');
    switch (stage) {
        case ReadFileError::Stage::Open:
            // Example: for path /etc/x and EACCES this gives: Cannot open file "/etc/x".
            // Permission denied
            return "Cannot open file " + name + ". " + std::generic_category().message(error);
        case ReadFileError::Stage::Read:
            return "Cannot read file " + name + ". " + std::generic_category().message(error);
    }
    return name;
}

}  // namespace

ReadFileError::ReadFileError(Stage stage, const std::filesystem::path& path, int error)
    : std::runtime_error(Describe(stage, path, error)), stage_(stage), error_(error) {}

std::string ReadFileError::SystemErrorText() const {
    // An error of 0 means no system reason was recorded, so no text is given for it.
    return error_ == 0 ? std::string() : std::generic_category().message(error_);
}

std::string ReadFile(const std::filesystem::path& path) {
    // errno is cleared first so that a failure which sets no errno is reported as 0, not as a
    // leftover value.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ReadFileError(ReadFileError::Stage::Open, path, errno);
    }
    std::ostringstream content;
    content << in.rdbuf();
    // Only badbit counts as a read failure. An empty file sets no badbit on `in`, so it comes back
    // as an empty string.
    if (in.bad()) {
        throw ReadFileError(ReadFileError::Stage::Read, path, errno);
    }
    return std::move(content).str();
}

}  // namespace morvant::platform::host
