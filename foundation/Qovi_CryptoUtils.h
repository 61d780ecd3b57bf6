#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// String encryption of the settings file and of the SQL password.
namespace morvant::foundation {

// The key of the enciphered settings file and of DecryptWithLibrary. It starts as the built-in default and
// is replaced at start-up by the content of the key file (see LoadCryptPassword).
extern std::string CryptPassword;
// The key file CryptPassword was taken from; empty while it is the built-in key.
extern std::filesystem::path CryptPasswordFile;
extern const std::string_view DefaultCryptPassword;
// The key file's name; it lies beside the executable.
extern const std::string_view CryptPasswordFileName;

// Takes CryptPassword from keyFile when that file exists: its text up to the first line break (UTF-8). The
// file must be a regular file of at most MaxSettingsFileBytes that belongs to the service's user and grants
// nothing to anyone else; otherwise, or when it cannot be read, std::runtime_error is raised and
// CryptPassword keeps its value. Without the file CryptPassword stays
// as it is. Returns whether the file was used. An empty file means no key (a warning is logged). The key
// itself is never logged.
bool LoadCryptPassword(const std::filesystem::path& keyFile);
// The key a key file holds, checked as LoadCryptPassword checks it; raises when the file cannot be used.
std::string ReadCryptPasswordFile(const std::filesystem::path& keyFile);

// Enciphers Text into Base64 text or deciphers Base64 text into clear text. The only block cipher is
// "native.AES-128"; any other name raises std::invalid_argument.
std::string CryptString(std::string_view BlockCipherId, std::string_view Text, std::string_view Password,
                        bool Decrypt);
std::string EncryptAES128(std::string_view Text, std::string_view Password);
std::string DecryptAES128(std::string_view Text, std::string_view Password);
std::string EncryptText(std::string_view Text, std::string_view Password);
std::string DecryptText(std::string_view Text, std::string_view Password);

// Deciphers the stored SQL password with the decryption library's stand-in.
std::string DecryptWithLibrary(std::string_view CipherText, std::string_view Key);

}  // namespace morvant::foundation
