#include "platform/db/OdbcDriverLibrary.h"

#include <odbcinst.h>

#include <array>

namespace morvant::platform::db {

std::string OdbcDriverLibrary(const std::string& driverName) {
    if (driverName.find('/') != std::string::npos) {
        return driverName;
    }
    // A name that would read another key of the file (none, or one with the file's own separators) is no
    // driver's name.
    if (driverName.empty() || driverName.find_first_of("[]=\n") != std::string::npos) {
        return {};
    }
    std::array<char, 4096> library{};
    const int length = SQLGetPrivateProfileString(driverName.c_str(), "Driver", "", library.data(),
                                                  static_cast<int>(library.size()), "ODBCINST.INI");
    if (length <= 0) {
        return {};
    }
    return std::string(library.data());
}

}  // namespace morvant::platform::db
