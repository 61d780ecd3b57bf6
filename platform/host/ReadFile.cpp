#include "platform/host/ReadFile.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace morvant::platform::host {

namespace {

std::string Describe(ReadFileError::Stage stage, const std::filesystem::path& path, int error) {
    return std::string(stage == ReadFileError::Stage::Open ? "Cannot open file \"" : "Cannot read file \"") +
           path.string() + "\". " + std::generic_category().message(error);
}

}  // namespace

ReadFileError::ReadFileError(Stage stage, const std::filesystem::path& path, int error)
    : std::runtime_error(Describe(stage, path, error)), stage_(stage) {}

std::string ReadFile(const std::filesystem::path& path) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ReadFileError(ReadFileError::Stage::Open, path, errno);
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        throw ReadFileError(ReadFileError::Stage::Read, path, errno);
    }
    return std::move(content).str();
}

}  // namespace morvant::platform::host
