/*
 * Holds the process-wide settings key and the string cipher entry points. LoadCryptPassword
 * replaces CryptPassword with the first line of a key file, read through ReadSettingsFile with
 * OwnerOnly rights, and records that file in CryptPasswordFile. Callers pass a key to the encrypt
 * and decrypt wrappers, which all lead through CryptString to platform::crypto. Loading has to run
 * before anything deciphers with CryptPassword, since until then it holds the built-in default.
 */
#include "foundation/Qovi_CryptoUtils.h"

#include <stdexcept>

#include "foundation/LogFile.h"
#include "foundation/SettingsFiles.h"
#include "platform/crypto/DDecrypt.h"
#include "platform/crypto/SettingsCipher.h"

namespace morvant::foundation {

constinit const std::string_view DefaultCryptPassword = "Vq3Lx8ZpR2mT7kWcN5yB1dHf9sGj4aEu";
constinit const std::string_view CryptPasswordFileName = "SYSTEM.KEY";
// Starts as a copy of the default, so a missing key file leaves the default in place.
std::string CryptPassword(DefaultCryptPassword);
std::filesystem::path CryptPasswordFile;

std::string ReadCryptPasswordFile(const std::filesystem::path& keyFile) {
    std::string text =
        ReadSettingsFile(keyFile.string(), "anahtar dosyası", platform::host::FileRights::OwnerOnly);
    // Drops a UTF-8 byte order mark so that it does not become part of the key.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.erase(0, 3);
    }
    // Keeps only the first line. With no line break, find_first_of gives npos and substr takes the
    // whole text. An empty file yields an empty key.
    return text.substr(0, text.find_first_of("\r\n"));
}

bool LoadCryptPassword(const std::filesystem::path& keyFile) {
    // Whatever stands there is a key file to judge: a link, even one to nothing, is refused, not passed over.
    std::error_code error;
    // symlink_status does not follow links, so a dangling link is not reported as not_found. It
    // goes on to ReadSettingsFile, which refuses it.
    if (std::filesystem::symlink_status(keyFile, error).type() == std::filesystem::file_type::not_found) {
        return false;
    }
    // A refused or unreadable file throws from here before either global changes, so both keep
    // their previous values.
    CryptPassword = ReadCryptPasswordFile(keyFile);
    CryptPasswordFile = keyFile;
    // The file counts as used even when empty: CryptPassword is then empty, not the default.
    if (CryptPassword.empty()) {
        // Most often a key meant for it never arrived (a redirect that failed under sudo).
        Log("'" + keyFile.string() +
                "' anahtar dosyası boş: ayar anahtarı yok. Şifreli bir SQLPassword değeri çözülmez ve "
                "veritabanına bağlanılmaz.",
            2);
    } else {
        Log("Ayar anahtarı '" + keyFile.string() + "' dosyasından alındı.", 4);
    }
    return true;
}

std::string CryptString(std::string_view BlockCipherId, std::string_view Text, std::string_view Password,
                        bool Decrypt) {
    // An exact, case-sensitive comparison, so "native.aes-128" is refused as well.
    if (BlockCipherId != "native.AES-128") {
        throw std::invalid_argument("Desteklenmeyen blok şifresi: " + std::string(BlockCipherId));
    }
    return Decrypt ? platform::crypto::DecryptString(Text, Password)
                   : platform::crypto::EncryptString(Text, Password);
}

std::string EncryptAES128(std::string_view Text, std::string_view Password) {
    return CryptString("native.AES-128", Text, Password, false);
}

std::string DecryptAES128(std::string_view Text, std::string_view Password) {
    return CryptString("native.AES-128", Text, Password, true);
}

std::string EncryptText(std::string_view Text, std::string_view Password) {
    return EncryptAES128(Text, Password);
}

std::string DecryptText(std::string_view Text, std::string_view Password) {
    return DecryptAES128(Text, Password);
}

std::string DecryptWithLibrary(std::string_view CipherText, std::string_view Key) {
    // Calls platform::crypto::DDecrypt directly, not through CryptString, so no cipher identifier
    // is checked here.
    return platform::crypto::DDecrypt(CipherText, Key);
}

}  // namespace morvant::foundation
