/*
 * Reads the program's own small files whole and turns each refusal found by
 * platform::host::ReadOwnFile into one Turkish message. The host call gathers the bytes and every
 * finding into an OwnFileContent. OwnFileRefusal picks the first finding by a fixed order, and a
 * non-empty message is thrown as std::runtime_error. ReadSettingsFile only fixes the limit at
 * MaxSettingsFileBytes.
 */
#include "foundation/SettingsFiles.h"

#include <stdexcept>
#include <system_error>

#include "foundation/OwnFileText.h"
#include "platform/host/HostIdentity.h"

namespace morvant::foundation {
namespace {

// An error code of 0 would otherwise print the generic success text. The effective user is added
// so that a permission failure can be matched to the account the service runs as.
std::string ReasonAndUser(int error) {
    const std::string reason =
        error == 0 ? std::string("bilinmeyen hata") : std::generic_category().message(error);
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
    platform::host::OwnFileContent content = platform::host::ReadOwnFile(fileName, maxBytes, rights);
    // The bytes stay in content and are handed out only after this check finds nothing.
    const std::string refusal = OwnFileRefusal(fileName, what, maxBytes, content);
    if (!refusal.empty()) {
        throw std::runtime_error(refusal);
    }
    // Moves the bytes out of the local content rather than copying them.
    return std::move(content.Bytes);
}

std::string OwnFileRefusal(const std::string& fileName, std::string_view what, std::uintmax_t maxBytes,
                           const platform::host::OwnFileContent& content) {
    using platform::host::ForeignFile;
    // Prefix shared by every message, for example "'SYSTEM.KEY' anahtar dosyası".
    const std::string file = "'" + fileName + "' " + std::string(what);
    // The order decides which finding is reported when several hold: kind first, then open error,
    // size, privacy and finally read error.
    switch (content.Foreign) {
        case ForeignFile::None:
            break;
        // Folders and other non-regular files share one fixed text instead of ForeignFileReason's.
        case ForeignFile::Folder:
        case ForeignFile::OtherKind:
            return file + " okunmadı: sıradan bir dosya değil (klasör, aygıt ya da adlandırılmış boru).";
        case ForeignFile::Link:
        case ForeignFile::OtherOwner:
        case ForeignFile::ManyNames:
            return file + " okunmadı: " + ForeignFileReason(fileName, content.Foreign) + ".";
    }
    if (content.OpenError != 0) {
        // Most often the file belongs to another user: the reason and who asked say so.
        return file + " açılamadı: " + ReasonAndUser(content.OpenError);
    }
    if (content.TooLarge) {
        // Shifting by 20 gives whole megabytes: 1048576 gives "1 MB". A limit that is not a whole
        // number of MB is rounded down in the text.
        return file + " okunmadı: " + std::to_string(maxBytes >> 20) + " MB'tan büyük.";
    }
    if (content.NotPrivate) {
        return file +
               " yalnızca hizmetin kullanıcısına ait olmalı ve başka kimseye izin vermemeli (chmod 600).";
    }
    if (content.ReadError != 0) {
        return file + " okunamadı: " + ReasonAndUser(content.ReadError);
    }
    // Empty means the content may be used.
    return {};
}

}  // namespace morvant::foundation
