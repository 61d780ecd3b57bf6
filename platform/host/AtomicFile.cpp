#include "platform/host/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <system_error>

namespace morvant::platform::host {

namespace {

[[noreturn]] void Raise(int error, const std::filesystem::path& path, const char* what) {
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

}  // namespace

void ReplaceFileAtomically(const std::filesystem::path& path, std::string_view content, mode_t mode) {
    const std::filesystem::path folder = path.parent_path();
    std::string temporary = (folder / ".morvant-XXXXXX").string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        Raise(errno, path, "için geçici dosya oluşturulamadı");
    }
    auto fail = [&](const char* what) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        Raise(error, path, what);
    };
    if (::fchmod(fd, mode) != 0) {
        fail("dosyasının izinleri ayarlanamadı");
    }
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t written = ::write(fd, content.data() + done, content.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail("dosyası yazılamadı");
        }
        done += static_cast<std::size_t>(written);
    }
    if (::fsync(fd) != 0) {
        fail("dosyası diske yazılamadı");
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Raise(error, path, "dosyası kapatılamadı");
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Raise(error, path, "dosyası değiştirilemedi");
    }
    SyncFolder(folder);
}

std::size_t MaxFileNameLength(const std::filesystem::path& folder) {
    const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

}  // namespace morvant::platform::host
