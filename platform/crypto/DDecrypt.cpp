/*
 * Decrypts by handing cipher text and key to DecryptString, so it reads what EncryptString writes
 * with that key.
 */
#include "platform/crypto/DDecrypt.h"

#include "platform/crypto/SettingsCipher.h"

namespace morvant::platform::crypto {

std::string DDecrypt(std::string_view cipherText, std::string_view key) {
    return DecryptString(cipherText, key);
}

}  // namespace morvant::platform::crypto
