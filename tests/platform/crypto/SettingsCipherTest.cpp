#include "platform/crypto/SettingsCipher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/crypto/DDecrypt.h"

namespace morvant::platform::crypto {
namespace {

Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<unsigned char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

template <typename Array>
Array ArrayFromHex(std::string_view hex) {
    const Bytes bytes = FromHex(hex);
    Array out{};
    std::copy(bytes.begin(), bytes.end(), out.begin());
    return out;
}

Bytes Prefix(std::string_view text, std::size_t length) {
    return Bytes(text.begin(), text.begin() + length);
}

// RFC 3962 (AES-128, zero initial vector). Its texts with a partial last block are the CS2 variant too; texts
// of whole blocks stay plain CBC in CS2, so those expectations are plain CBC of the same text.
TEST(SettingsCipher, CbcWithCiphertextStealingKnownAnswers) {
    const AesKey key = ArrayFromHex<AesKey>("636869636b656e207465726979616b69");
    const AesIv zero{};
    const std::string text = "I would like the General Gau's Chicken, please, and wonton soup.";
    const struct {
        std::size_t length;
        const char* cipher;
    } cases[] = {
        {16, "97687268d6ecccc0c07b25e25ecfe584"},
        {17, "c6353568f2bf8cb4d8a580362da7ff7f97"},
        {31, "fc00783e0efdb2c1d445d4c8eff7ed2297687268d6ecccc0c07b25e25ecfe5"},
        {32, "97687268d6ecccc0c07b25e25ecfe58439312523a78662d5be7fcbcc98ebf5a8"},
        {47,
         "97687268d6ecccc0c07b25e25ecfe584b3fffd940c16a18c1b5549d2f838029e39312523a78662d5be7fcbcc98ebf5"},
        {48,
         "97687268d6ecccc0c07b25e25ecfe58439312523a78662d5be7fcbcc98ebf5a89dad8bbb96c4cdc03bc103e1a194bbd8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const Bytes clear = Prefix(text, c.length);
        EXPECT_EQ(Encipher(key, zero, clear), FromHex(c.cipher));
        EXPECT_EQ(Decipher(key, zero, FromHex(c.cipher)), clear);
    }
}

// NIST SP 800-38A, CFB8-AES128.
TEST(SettingsCipher, ShortTextsUseCfb8) {
    const AesKey key = ArrayFromHex<AesKey>("2b7e151628aed2a6abf7158809cf4f3c");
    const AesIv iv = ArrayFromHex<AesIv>("000102030405060708090a0b0c0d0e0f");
    const Bytes clear = FromHex("6bc1bee22e409f96e93d7e117393172aae2d");
    const Bytes cipher = FromHex("3b79424c9c0dd436bace9e0ed4586a4f32b9");
    for (std::size_t length = 1; length < kAesBlockSize; ++length) {
        SCOPED_TRACE(length);
        const Bytes part(clear.begin(), clear.begin() + length);
        const Bytes expected(cipher.begin(), cipher.begin() + length);
        EXPECT_EQ(Encipher(key, iv, part), expected);
        EXPECT_EQ(Decipher(key, iv, expected), part);
    }
}

// The whole string codec: SHA-1 key of the Windows-1254 password, nonce at the head, Base64.
TEST(SettingsCipher, StringCodecKnownAnswers) {
    const Nonce nonce = ArrayFromHex<Nonce>("0102030405060708");
    const std::string password = "Şifre-Anahtarı";
    const struct {
        const char* clear;
        const char* cipher;
    } cases[] = {
        {"Merhaba", "AQIDBAUGBwhRkbm09eaJ"},
        {"[DataBase]\r\nServerName=Sunucu-İĞŞ\r\n",
         "AQIDBAUGBwg3CbWU2Ns+2SD/NACzhzKa0kVZXyjtgQs96191OHwlp5ZHlQ=="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncryptString(c.clear, password, nonce), c.cipher);
        EXPECT_EQ(DecryptString(c.cipher, password), c.clear);
        EXPECT_EQ(DDecrypt(c.cipher, password), c.clear);
    }
}

TEST(SettingsCipher, KeyFromPassword) {
    // SHA-1 of the Windows-1254 bytes DE 69 66 72 65 is 23ee91e31b4ab7270ccc3958d867005b5d0ad089.
    EXPECT_EQ(KeyFromPassword("Şifre"), ArrayFromHex<AesKey>("23ee91e31b4ab7270ccc3958d867005b"));
    // Eight characters: their UTF-16LE bytes are the key.
    EXPECT_EQ(KeyFromPassword("Şifre123"), ArrayFromHex<AesKey>("5e016900660072006500310032003300"));
}

TEST(SettingsCipher, EveryLengthRoundTrips) {
    // Letters of one Windows-1254 byte each, so the clear text's byte count is its letter count.
    const char* letters[] = {"a", "ç", "ğ", "ı", "İ", "ö", "ş", "ü", "Z", "€", "7"};
    std::string clear;
    for (std::size_t length = 0; length <= 40; ++length) {
        SCOPED_TRACE(length);
        const std::string cipher = EncryptString(clear, "parola");
        EXPECT_EQ(cipher.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(DecryptString(cipher, "parola"), clear);
        // Base64 of the nonce and a cipher text as long as the clear text; nothing at all for an empty text.
        const std::size_t bytes = length == 0 ? 0 : kNonceSize + length;
        EXPECT_EQ(cipher.size(), (bytes + 2) / 3 * 4);
        clear += letters[length % std::size(letters)];
    }
}

TEST(SettingsCipher, FreshNonceEachTime) {
    EXPECT_NE(EncryptString("aynı metin", "parola"), EncryptString("aynı metin", "parola"));
}

TEST(SettingsCipher, LineBreaksInCipherTextAreIgnored) {
    const std::string cipher = EncryptString(std::string(100, 'x'), "parola");
    std::string wrapped = cipher.substr(0, 76) + "\r\n" + cipher.substr(76) + "\r\n";
    EXPECT_EQ(DecryptString(wrapped, "parola"), std::string(100, 'x'));
}

TEST(SettingsCipher, MalformedCipherTextRaises) {
    for (const char* bad : {"@@@@", "QUJD", "QUJDRA", "[DataBase]"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(DecryptString(bad, "parola"), std::runtime_error);
    }
    EXPECT_EQ(DecryptString("", "parola"), "");
}

}  // namespace
}  // namespace morvant::platform::crypto
