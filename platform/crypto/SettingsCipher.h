#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The string codec of the settings file and of the SQL password.
//
// Key: the first 16 bytes of the SHA-1 digest of the password's Windows-1254 bytes; a password of exactly
// 8 UTF-16 units is taken as its own UTF-16LE bytes instead.
// Cipher text: Base64 (no line breaks) of an 8-byte random nonce followed by the enciphered Windows-1254
// bytes of the clear text. The initial vector is the nonce followed by 8 zero bytes. Clear texts of 16 bytes
// and more: AES-128 in CBC mode. A final partial block is handled by ciphertext stealing in the CS2 variant
// of NIST SP 800-38A Addendum: a text of whole blocks is plain CBC; otherwise the last full cipher block is
// written after the cut-down partial one (the order of RFC 3962). So the cipher text is as long as the clear
// text. Clear texts of 1 to 15 bytes: AES-128 in 8-bit CFB mode with the same key and initial vector. An
// empty clear text gives an empty cipher text and back.
namespace morvant::platform::crypto {

using Bytes = std::vector<unsigned char>;
inline constexpr std::size_t kAesBlockSize = 16;
inline constexpr std::size_t kNonceSize = 8;
using AesKey = std::array<unsigned char, kAesBlockSize>;
using AesIv = std::array<unsigned char, kAesBlockSize>;
using Nonce = std::array<unsigned char, kNonceSize>;

AesKey KeyFromPassword(std::string_view passwordUtf8);

// The raw mode choice above, without nonce or Base64.
Bytes Encipher(const AesKey& key, const AesIv& iv, std::span<const unsigned char> clear);
Bytes Decipher(const AesKey& key, const AesIv& iv, std::span<const unsigned char> cipher);

// UTF-8 clear text to Base64 cipher text, with a fresh random nonce.
std::string EncryptString(std::string_view clearUtf8, std::string_view passwordUtf8);
// The same with a given nonce, for reproducible output.
std::string EncryptString(std::string_view clearUtf8, std::string_view passwordUtf8, const Nonce& nonce);

// Base64 cipher text (line breaks and surrounding blanks ignored) to UTF-8 clear text. Raises
// std::runtime_error when the text is no Base64 or too short to hold the nonce.
std::string DecryptString(std::string_view cipherBase64, std::string_view passwordUtf8);

// The Windows-1254 bytes the cipher text holds, as they are before DecryptString turns them into UTF-8 (where
// a byte the code page leaves undefined becomes "?"). Raises as DecryptString does.
std::string DecryptToAnsi(std::string_view cipherBase64, std::string_view passwordUtf8);

}  // namespace morvant::platform::crypto
