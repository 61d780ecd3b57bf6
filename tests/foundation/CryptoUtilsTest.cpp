/*
 * Tests three pieces that share global key state. LoadCryptPassword replaces CryptPassword from a
 * key file and refuses a file others can read. InitIniUtils takes that key from beside the
 * executable into IniPassword. In the SQL password checks, FindSqlPasswordFlaw names the first
 * flaw by kind and place, and DecipherSqlPassword judges deciphered text the same way. The string
 * ciphers are checked by round trips, with only AES-128 accepted by name, and the fixture puts the
 * three globals back after every test.
 */
#include "foundation/Qovi_CryptoUtils.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <stdexcept>

#include "foundation/SqlPassword.h"
#include "foundation/uIniUtils.h"
#include "platform/crypto/SettingsCipher.h"
#include "platform/host/Base64.h"
#include "platform/host/Environment.h"
#include "tests/foundation/TempFolder.h"

namespace morvant::foundation {
namespace {

class CryptPasswordTest : public testing::Test {
  protected:
    // The globals are process-wide, so a key loaded by one test would otherwise carry into the
    // next.
    void TearDown() override {
        CryptPassword = std::string(DefaultCryptPassword);
        CryptPasswordFile.clear();
        IniPassword = std::string(DefaultCryptPassword);
    }
    // Writes the key file under its fixed name in the temporary folder, then sets its permission
    // bits. The stream is a temporary, so it is flushed and closed at the end of its statement,
    // before chmod runs.
    std::filesystem::path KeyFile(std::string_view content, mode_t mode) const {
        const auto path = folder.Path() / CryptPasswordFileName;
        std::ofstream(path, std::ios::binary) << content;
        ::chmod(path.c_str(), mode);
        return path;
    }
    TempFolder folder;
};

TEST_F(CryptPasswordTest, DefaultWithoutKeyFile) {
    EXPECT_EQ(DefaultCryptPassword.size(), 32u);
    // With no file, LoadCryptPassword returns false and leaves the 32-character default in place.
    EXPECT_FALSE(LoadCryptPassword(folder.Path() / CryptPasswordFileName));
    EXPECT_EQ(CryptPassword, DefaultCryptPassword);
}

TEST_F(CryptPasswordTest, PrivateKeyFileReplacesTheDefault) {
    const std::filesystem::path file = KeyFile("yeni-anahtar\r\n", 0600);
    // The trailing "\r\n" is not part of the key.
    EXPECT_TRUE(LoadCryptPassword(file));
    EXPECT_EQ(CryptPassword, "yeni-anahtar");
    EXPECT_EQ(CryptPasswordFile, file);
    // An empty file means no key; whoever needs one refuses it by the file's name.
    EXPECT_TRUE(LoadCryptPassword(KeyFile("\n", 0600)));
    EXPECT_EQ(CryptPassword, "");
    // KeyFile writes the same path each time, so the recorded file is unchanged while the key
    // becomes empty.
    EXPECT_EQ(CryptPasswordFile, file);
}

TEST_F(CryptPasswordTest, KeyFileOthersCanReadIsRefused) {
    // Mode 0644 lets others read the file, so the load throws and the key stays the default.
    EXPECT_THROW(LoadCryptPassword(KeyFile("yeni-anahtar\n", 0644)), std::runtime_error);
    EXPECT_EQ(CryptPassword, DefaultCryptPassword);
}

TEST_F(CryptPasswordTest, StartUpTakesTheKeyBesideTheExecutable) {
    std::string iniFile;
    {
        // ScopedEnvironment points the executable's folder at the temporary folder for this block
        // only. InitIniUtils and GetDefaultIniFile must run inside it, and their results are
        // checked after it is restored.
        const platform::host::ScopedEnvironment moved(
            [this](platform::host::Environment& e) { e.HostIdentity.ExeDir = folder.Path().string(); });
        KeyFile("yeni-anahtar\n", 0600);
        InitIniUtils();
        iniFile = GetDefaultIniFile();
    }
    EXPECT_EQ(IniPassword, "yeni-anahtar");
    EXPECT_EQ(iniFile, (folder.Path() / "SYSTEM.INI").string());
}

// CryptString's last argument chooses the direction: false enciphers, true deciphers.
TEST(CryptString, OnlyAes128AndRoundTrip) {
    const std::string cipher = CryptString("native.AES-128", "[DataBase]", "parola", false);
    EXPECT_EQ(CryptString("native.AES-128", cipher, "parola", true), "[DataBase]");
    EXPECT_EQ(DecryptAES128(EncryptAES128("Şifre", "p"), "p"), "Şifre");
    EXPECT_EQ(DecryptWithLibrary(EncryptText("sql-parolası", CryptPassword), CryptPassword), "sql-parolası");
    // Any method name other than "native.AES-128" is refused with invalid_argument.
    EXPECT_THROW(CryptString("native.Blowfish", "x", "p", false), std::invalid_argument);
}

// What morvant-password enciphers and the service takes for a deciphered password: text that reaches the
// server as typed.
TEST(SqlPasswordText, TheFirstFlawIsNamedByItsPlace) {
    using Kind = SqlPasswordFlaw::Kind;
    const std::string longest = std::string(124, 'a') + "ŞğÜı";  // 128 characters, 132 bytes
    // Position and shown text stay 0 and empty for cases with no flaw. Positions count characters
    // from 1, so "şi\x01re" puts the control character at 3 although it is the fourth byte.
    const struct {
        const char* name;
        std::string text;
        std::optional<Kind> flaw;
        std::size_t position = 0;
        std::string shown = {};
    } cases[] = {
        {"Turkish letters and signs", "Şifre;Ğüç=1 \"'<&>€", std::nullopt},
        {"a tab and blanks", " tab\there ", std::nullopt},
        {"128 characters", longest, std::nullopt},
        {"129 characters", longest + "x", Kind::TooLong},
        {"empty", "", Kind::Empty},
        {"Windows-1254 from the terminal", "parola\xDE\xFE", Kind::NotUtf8, 7, "\xDE"},
        {"an overlong form", "a\xC0\xAF", Kind::NotUtf8, 2, "\xC0"},
        {"Cyrillic", "ПарольŞ", Kind::OutsideCodePage, 1, "П"},
        {"a control character", "şi\x01re", Kind::ControlCharacter, 3, "\x01"},
        {"DEL", "sifre\x7F", Kind::ControlCharacter, 6, "\x7F"},
        // FreeTDS ends a value at "};": the service refuses it, so the tool must.
        {"a brace before a semicolon", "şi};re", Kind::EndsFreeTdsValue, 3, "}"},
        {"braces and semicolons apart", "{a}b;c}}", std::nullopt},
        {"a control character before it", "a};\x01", Kind::ControlCharacter, 4, "\x01"},
    };
    // The limit counts characters, not bytes: 128 characters in 132 bytes pass, and one more
    // fails. In "a};\x01" the control character at 4 is reported although "};" comes first, so a
    // control character outranks the brace rule.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto flaw = FindSqlPasswordFlaw(c.text);
        // ASSERT leaves the whole test on a mismatch, so the cases after a failing one are not
        // run.
        ASSERT_EQ(flaw.has_value(), c.flaw.has_value());
        if (flaw) {
            EXPECT_EQ(flaw->What, *c.flaw);
            EXPECT_EQ(flaw->Position, c.position);
            EXPECT_EQ(flaw->Text, c.shown);
            // Characters carries the counted length only for TooLong, here 129; every other kind
            // leaves it 0.
            EXPECT_EQ(flaw->Characters, *c.flaw == Kind::TooLong ? 129u : 0u);
        }
    }
}

// The cipher text carries no check of its own: what it deciphers to is a password only when it could have
// been typed into morvant-password.
TEST(SqlPasswordText, WhatAValueDeciphersToIsJudgedAsTyped) {
    using Kind = SqlPasswordFlaw::Kind;
    // A fixed nonce lets the hand-built value below use the same bytes.
    const platform::crypto::Nonce nonce{1, 2, 3, 4, 5, 6, 7, 8};
    const std::string password = "Gizli1-uzunca-bir-parola-ŞĞÜ-ile-kırk-karakter";
    const std::string value = platform::crypto::EncryptString(password, "doğru anahtar", nonce);

    const DecipheredSqlPassword right = DecipherSqlPassword(value, "doğru anahtar");
    EXPECT_EQ(right.Password, password);
    EXPECT_FALSE(right.Flaw.has_value());
    // A wrong or empty key gives a flaw rather than an exception, because whatever the text
    // deciphers to is judged as typed text.
    EXPECT_TRUE(DecipherSqlPassword(value, "başka anahtar").Flaw.has_value());
    EXPECT_TRUE(DecipherSqlPassword(value, "").Flaw.has_value());

    // A byte Windows-1254 leaves undefined would be read as "?": no typed password holds it.
    const std::string clear = "ab\x81";
    // The value is built by hand. The 8-byte nonce is copied into the front of a zeroed IV, the
    // body is enciphered with the key derived from the password, and nonce and body are then
    // joined and Base64-encoded.
    platform::crypto::AesIv iv{};
    std::copy(nonce.begin(), nonce.end(), iv.begin());
    const platform::crypto::Bytes body = platform::crypto::Encipher(
        platform::crypto::KeyFromPassword("doğru anahtar"), iv,
        std::span(reinterpret_cast<const unsigned char*>(clear.data()), clear.size()));
    std::string raw(nonce.begin(), nonce.end());
    raw.append(body.begin(), body.end());
    const DecipheredSqlPassword undefined =
        DecipherSqlPassword(platform::host::EncodeBase64(raw), "doğru anahtar");
    ASSERT_TRUE(undefined.Flaw.has_value());
    EXPECT_EQ(undefined.Flaw->What, Kind::UndefinedByte);
    // The flaw is at position 3 because "a" and "b" come first, counting from 1.
    EXPECT_EQ(undefined.Flaw->Position, 3u);

    // A nonce and nothing after it.
    const auto empty = DecipherSqlPassword(platform::host::EncodeBase64(raw.substr(0, nonce.size())), "k");
    ASSERT_TRUE(empty.Flaw.has_value());
    EXPECT_EQ(empty.Flaw->What, Kind::Empty);
    // Text that is not Base64 throws instead of yielding a flaw.
    EXPECT_THROW(DecipherSqlPassword("açık parola", "doğru anahtar"), std::runtime_error);
}

}  // namespace
}  // namespace morvant::foundation
