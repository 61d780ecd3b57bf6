#include "foundation/Qovi_CryptoUtils.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <stdexcept>

#include "foundation/uIniUtils.h"
#include "platform/host/Environment.h"
#include "tests/foundation/TempFolder.h"

namespace morvant::foundation {
namespace {

class CryptPasswordTest : public testing::Test {
  protected:
    void TearDown() override {
        CryptPassword = std::string(DefaultCryptPassword);
        IniPassword = std::string(DefaultCryptPassword);
    }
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
    EXPECT_FALSE(LoadCryptPassword(folder.Path() / CryptPasswordFileName));
    EXPECT_EQ(CryptPassword, DefaultCryptPassword);
}

TEST_F(CryptPasswordTest, PrivateKeyFileReplacesTheDefault) {
    EXPECT_TRUE(LoadCryptPassword(KeyFile("yeni-anahtar\r\n", 0600)));
    EXPECT_EQ(CryptPassword, "yeni-anahtar");
}

TEST_F(CryptPasswordTest, KeyFileOthersCanReadIsRefused) {
    EXPECT_THROW(LoadCryptPassword(KeyFile("yeni-anahtar\n", 0644)), std::runtime_error);
    EXPECT_EQ(CryptPassword, DefaultCryptPassword);
}

TEST_F(CryptPasswordTest, StartUpTakesTheKeyBesideTheExecutable) {
    std::string iniFile;
    {
        const platform::host::ScopedEnvironment moved(
            [this](platform::host::Environment& e) { e.HostIdentity.ExeDir = folder.Path().string(); });
        KeyFile("yeni-anahtar\n", 0600);
        InitIniUtils();
        iniFile = GetDefaultIniFile();
    }
    EXPECT_EQ(IniPassword, "yeni-anahtar");
    EXPECT_EQ(iniFile, (folder.Path() / "SYSTEM.INI").string());
}

TEST(CryptString, OnlyAes128AndRoundTrip) {
    const std::string cipher = CryptString("native.AES-128", "[DataBase]", "parola", false);
    EXPECT_EQ(CryptString("native.AES-128", cipher, "parola", true), "[DataBase]");
    EXPECT_EQ(DecryptAES128(EncryptAES128("Şifre", "p"), "p"), "Şifre");
    EXPECT_EQ(DecryptWithLibrary(EncryptText("sql-parolası", CryptPassword), CryptPassword), "sql-parolası");
    EXPECT_THROW(CryptString("native.Blowfish", "x", "p", false), std::invalid_argument);
}

}  // namespace
}  // namespace morvant::foundation
