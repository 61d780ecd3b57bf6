#include "foundation/SettingsFiles.h"

#include <stdexcept>

#include "platform/host/HostIdentity.h"

namespace morvant::foundation {
namespace {

std::string ReasonAndUser(const platform::host::ReadFileError& error) {
    std::string reason = error.SystemErrorText();
    if (reason.empty()) {
        reason = "bilinmeyen hata";
    }
    const std::string user = platform::host::EffectiveUserName();
    return reason + " (hizmetin kullanıcısı: " + (user.empty() ? std::string("bilinmiyor") : user) + ").";
}

}  // namespace

std::string ReadSettingsFile(const std::string& fileName, std::string_view what,
                             platform::host::FileRights rights) {
    return ReadOwnFile(fileName, what, MaxSettingsFileBytes, rights);
}

std::string ReadOwnFile(const std::string& fileName, std::string_view what, std::uintmax_t maxBytes,
                        platform::host::FileRights rights) {
    using Stage = platform::host::ReadFileError::Stage;
    try {
        return platform::host::ReadSmallFile(fileName, maxBytes, rights);
    } catch (const platform::host::ReadFileError& error) {
        const std::string file = "'" + fileName + "' " + std::string(what);
        switch (error.FailedAt()) {
            case Stage::Open:
                // Most often the file belongs to another user: the reason and who asked say so.
                throw std::runtime_error(file + " açılamadı: " + ReasonAndUser(error));
            case Stage::NotRegular:
                throw std::runtime_error(file +
                                         " okunmadı: sıradan bir dosya değil (klasör, aygıt ya da "
                                         "adlandırılmış boru).");
            case Stage::TooLarge:
                throw std::runtime_error(file + " okunmadı: " + std::to_string(maxBytes >> 20) +
                                         " MB'tan büyük.");
            case Stage::NotPrivate:
                throw std::runtime_error(file +
                                         " yalnızca hizmetin kullanıcısına ait olmalı ve başka kimseye "
                                         "izin vermemeli (chmod 600).");
            case Stage::Read:
                break;
        }
        throw std::runtime_error(file + " okunamadı: " + ReasonAndUser(error));
    }
}

}  // namespace morvant::foundation
