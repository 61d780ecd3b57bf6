#pragma once

#include <string>
#include <string_view>

// Stand-in for the closed decryption library the SQL password was once enciphered for: cipher text and key
// in, clear text out. It reads what EncryptString of the settings codec writes with the same key.
namespace morvant::platform::crypto {

std::string DDecrypt(std::string_view cipherText, std::string_view key);

}  // namespace morvant::platform::crypto
