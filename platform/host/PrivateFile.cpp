#include "platform/host/PrivateFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/host/AtomicFile.h"

namespace morvant::platform::host {

// Mode 0600 is passed on to ReplaceFileAtomically.
void ReplaceFilePrivately(const std::filesystem::path& path, std::string_view content) {
    ReplaceFileAtomically(path, content, S_IRUSR | S_IWUSR);
}

// stat follows a symbolic link, so a link to a private file passes. A path that cannot be looked
// at gives false.
bool IsPrivateFile(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return false;
    }
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

}  // namespace morvant::platform::host
