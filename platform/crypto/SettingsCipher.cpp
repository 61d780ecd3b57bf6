/*
 * Turns settings strings into Base64 cipher text and back with OpenSSL's AES-128. EncryptString
 * converts UTF-8 to the ANSI code page, derives the key from the password, and enciphers with an
 * initial vector built from a random or given nonce. It writes the nonce ahead of the body.
 * DecryptToAnsi splits that prefix off again, and DecryptString adds the conversion back to UTF-8.
 * Run holds the mode choice for both directions.
 */
#include "platform/crypto/SettingsCipher.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <Poco/UnicodeConverter.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/host/Base64.h"
#include "platform/host/CodePage.h"

namespace morvant::platform::crypto {

namespace {

struct CipherDeleter {
    void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string("Şifreleme hatası: ") + what);
}

// An empty input returns an empty output without touching OpenSSL.
Bytes Run(const AesKey& key, const AesIv& iv, std::span<const unsigned char> input, bool encrypt) {
    if (input.empty()) {
        return {};
    }
    // The length alone picks the mode, so both directions agree: 16 bytes or more use CBC with
    // stealing, 1 to 15 bytes use CFB-8.
    const bool stealing = input.size() >= kAesBlockSize;
    std::unique_ptr<EVP_CIPHER, CipherDeleter> cipher(
        EVP_CIPHER_fetch(nullptr, stealing ? "AES-128-CBC-CTS" : "AES-128-CFB8", nullptr));
    if (!cipher) {
        Fail("AES-128 kipi bulunamadı");
    }
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context) {
        Fail("bellek yetersiz");
    }
    // The parameter list is passed only in stealing mode; it selects the CS2 ordering of the last
    // two blocks.
    char cs2[] = OSSL_CIPHER_CTS_MODE_CS2;
    OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_CIPHER_PARAM_CTS_MODE, cs2, 0),
                           OSSL_PARAM_construct_end()};
    if (EVP_CipherInit_ex2(context.get(), cipher.get(), key.data(), iv.data(), encrypt ? 1 : 0,
                           stealing ? params : nullptr) != 1) {
        Fail("başlatılamadı");
    }
    // The stealing mode takes the whole text in one update; CFB-8 needs no padding either.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    // The buffer has one spare block for whatever Final writes. It is cut back to the bytes
    // actually produced, which in both modes equal the input length.
    Bytes output(input.size() + kAesBlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1) {
        Fail("metin işlenemedi");
    }
    int tail = 0;
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &tail) != 1) {
        Fail("metin tamamlanamadı");
    }
    output.resize(static_cast<std::size_t>(written + tail));
    return output;
}

std::string ToBase64(const Bytes& bytes) {
    return host::EncodeBase64(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

Bytes FromBase64(std::string_view text) {
    const std::optional<std::string> decoded = host::DecodeBase64(text);
    if (!decoded) {
        throw std::runtime_error("Şifreli metin geçerli bir Base64 metni değil.");
    }
    return Bytes(decoded->begin(), decoded->end());
}

// The array starts zeroed, so the 8 nonce bytes are followed by 8 zero bytes.
AesIv IvFromNonce(std::span<const unsigned char> nonce) {
    AesIv iv{};
    std::copy(nonce.begin(), nonce.end(), iv.begin());
    return iv;
}

std::span<const unsigned char> AsBytes(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

}  // namespace

AesKey KeyFromPassword(std::string_view passwordUtf8) {
    Poco::UTF16String utf16;
    Poco::UnicodeConverter::convert(std::string(passwordUtf8), utf16);
    // Example: "abcdefgh" has 8 UTF-16 units, so its 16 little-endian bytes are the key, with no
    // hashing.
    if (utf16.size() * 2 == kAesBlockSize) {
        // A password whose UTF-16 form is exactly one key long is the key itself, in little-endian order.
        AesKey key;
        for (std::size_t i = 0; i < utf16.size(); ++i) {
            key[2 * i] = static_cast<unsigned char>(utf16[i] & 0xFF);
            key[2 * i + 1] = static_cast<unsigned char>(utf16[i] >> 8);
        }
        return key;
    }
    // Every other password is hashed as its code-page bytes, and the first 16 of the 20 SHA-1
    // bytes form the key.
    const std::string ansi = host::Utf8ToAnsi(passwordUtf8);
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(ansi.data()), ansi.size(), digest);
    AesKey key;
    std::copy_n(digest, key.size(), key.begin());
    return key;
}

Bytes Encipher(const AesKey& key, const AesIv& iv, std::span<const unsigned char> clear) {
    return Run(key, iv, clear, true);
}

Bytes Decipher(const AesKey& key, const AesIv& iv, std::span<const unsigned char> cipher) {
    return Run(key, iv, cipher, false);
}

std::string EncryptString(std::string_view clearUtf8, std::string_view passwordUtf8) {
    Nonce nonce;
    if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) {
        Fail("rastgele sayı üretilemedi");
    }
    return EncryptString(clearUtf8, passwordUtf8, nonce);
}

// An empty clear text gives an empty string, with no nonce written.
std::string EncryptString(std::string_view clearUtf8, std::string_view passwordUtf8, const Nonce& nonce) {
    if (clearUtf8.empty()) {
        return {};
    }
    const std::string clear = host::Utf8ToAnsi(clearUtf8);
    Bytes out(nonce.begin(), nonce.end());
    const Bytes body = Encipher(KeyFromPassword(passwordUtf8), IvFromNonce(nonce), AsBytes(clear));
    out.insert(out.end(), body.begin(), body.end());
    return ToBase64(out);
}

std::string DecryptString(std::string_view cipherBase64, std::string_view passwordUtf8) {
    return host::AnsiToUtf8(DecryptToAnsi(cipherBase64, passwordUtf8));
}

std::string DecryptToAnsi(std::string_view cipherBase64, std::string_view passwordUtf8) {
    const Bytes all = FromBase64(cipherBase64);
    // An empty Base64 text decodes to nothing and returns an empty string.
    if (all.empty()) {
        return {};
    }
    // 1 to 7 bytes cannot hold the nonce and raise. Exactly 8 bytes leave an empty body and give
    // an empty string.
    if (all.size() < kNonceSize) {
        throw std::runtime_error("Şifreli metin çok kısa.");
    }
    const std::span<const unsigned char> whole(all);
    const Bytes clear = Decipher(KeyFromPassword(passwordUtf8), IvFromNonce(whole.first(kNonceSize)),
                                 whole.subspan(kNonceSize));
    return std::string(clear.begin(), clear.end());
}

}  // namespace morvant::platform::crypto
