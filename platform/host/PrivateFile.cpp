#include "platform/host/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

void ReplaceFilePrivately(const std::filesystem::path& path, std::string_view content) {
    std::string temporary = path.string() + ".XXXXXX";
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
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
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
    SyncFolder(path.parent_path());
}

bool IsPrivateFile(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return false;
    }
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

}  // namespace morvant::platform::host
