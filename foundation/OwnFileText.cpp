/*
 * Turns the kind of foreign file that platform::host reports into a Turkish phrase for the
 * operator, which OwnFileRefusal places after "okunmadı:". The Link and OtherOwner cases add
 * details looked up at call time: the link's target and the effective user's name.
 */
#include "foundation/OwnFileText.h"

#include <system_error>

#include "platform/host/HostIdentity.h"

namespace morvant::foundation {

std::string ForeignFileReason(const std::filesystem::path& File, platform::host::ForeignFile Kind) {
    using platform::host::ForeignFile;
    switch (Kind) {
        case ForeignFile::None:
            break;
        case ForeignFile::Link: {
            std::error_code ec;
            // With an error_code, read_symlink does not throw. When the target cannot be read, the
            // phrase just leaves it out instead of the whole message failing.
            const std::filesystem::path target = std::filesystem::read_symlink(File, ec);
            return "sembolik bir bağlantı" +
                   (ec ? std::string() : " ('" + target.string() + "' yolunu gösteriyor)");
        }
        case ForeignFile::Folder:
            return "bir klasör";
        case ForeignFile::OtherKind:
            return "sıradan bir dosya değil (aygıt, adlandırılmış boru ya da soket)";
        case ForeignFile::OtherOwner: {
            const std::string user = platform::host::EffectiveUserName();
            return "hizmetin kullanıcısına (" + (user.empty() ? std::string("bilinmiyor") : user) +
                   ") ait değil";
        }
        case ForeignFile::ManyNames:
            return "başka bir adı da olan bir dosya (sabit bağlantı)";
    }
    // Reached for None, and for any value not listed above, since every listed case other than
    // None returns.
    return "hizmetin kendi dosyası";
}

}  // namespace morvant::foundation
