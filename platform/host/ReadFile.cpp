#include "platform/host/ReadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
            return "Cannot open file " + name + ". " + std::generic_category().message(error);
        case ReadFileError::Stage::Read:
            return "Cannot read file " + name + ". " + std::generic_category().message(error);
        case ReadFileError::Stage::NotRegular:
            return "Refused file " + name + ": it is no regular file.";
        case ReadFileError::Stage::TooLarge:
            return "Refused file " + name + ": it is too large.";
        case ReadFileError::Stage::NotPrivate:
            return "Refused file " + name + ": it is not private to its owner.";
    }
    return name;
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(fd_); }
    int Get() const { return fd_; }

  private:
    int fd_;
};

void Judge(const struct stat& info, const std::filesystem::path& path, std::uintmax_t maxBytes,
           FileRights rights) {
    if (!S_ISREG(info.st_mode)) {
        throw ReadFileError(ReadFileError::Stage::NotRegular, path, 0);
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        throw ReadFileError(ReadFileError::Stage::TooLarge, path, 0);
    }
    if (rights == FileRights::OwnerOnly &&
        (info.st_uid != ::geteuid() || (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)) {
        throw ReadFileError(ReadFileError::Stage::NotPrivate, path, 0);
    }
}

}  // namespace

ReadFileError::ReadFileError(Stage stage, const std::filesystem::path& path, int error)
    : std::runtime_error(Describe(stage, path, error)), stage_(stage), error_(error) {}

std::string ReadFileError::SystemErrorText() const {
    return error_ == 0 ? std::string() : std::generic_category().message(error_);
}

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

std::string ReadSmallFile(const std::filesystem::path& path, std::uintmax_t maxBytes, FileRights rights) {
    struct stat info {};
    // Judged before it is opened, since opening a device or a terminal may already act on it.
    if (::stat(path.c_str(), &info) == 0) {
        Judge(info, path, maxBytes, rights);
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        throw ReadFileError(ReadFileError::Stage::Open, path, errno);
    }
    const Descriptor file(fd);
    if (::fstat(file.Get(), &info) != 0) {
        throw ReadFileError(ReadFileError::Stage::Open, path, errno);
    }
    Judge(info, path, maxBytes, rights);
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw ReadFileError(ReadFileError::Stage::Read, path, errno);
        }
        if (n == 0) {
            return bytes;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() > maxBytes) {
            throw ReadFileError(ReadFileError::Stage::TooLarge, path, 0);
        }
    }
}

}  // namespace morvant::platform::host
