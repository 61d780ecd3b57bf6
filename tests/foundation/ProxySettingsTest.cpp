/*
 * Tests the reading, scrambling and storing of the proxy settings kept in SYSTEM.INI. The fixture
 * writes the file in the ANSI code page from UTF-8 text and sets IniPassword to
 * DefaultCryptPassword before each test. After each test it resets the global ProxySettings, so
 * every test starts from the defaults. ScramblePassword is checked on its own in its "E" and "C"
 * modes, and LoadProxySettings against hand-written files. The TfrmProxySetting dialog is driven
 * through its fields and click handlers, and its output is read back with LoadIni.
 */
#include "foundation/uProxySettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "foundation/Qovi_CryptoUtils.h"
#include "foundation/uIniUtils.h"
#include "platform/host/CodePage.h"
#include "tests/foundation/TempFolder.h"

namespace morvant::foundation {
namespace {

class ProxySettingsTest : public testing::Test {
  protected:
    // Each test starts with the default IniPassword, whatever an earlier test left in it.
    void SetUp() override { IniPassword = std::string(DefaultCryptPassword); }
    void TearDown() override { ProxySettings = TProxySettings(); }

    std::string File() const { return (folder.Path() / "SYSTEM.INI").string(); }
    // Converts the UTF-8 text to the ANSI code page and writes those bytes in binary mode, so CR
    // LF line ends and non-ASCII characters reach the file exactly as given.
    void WritePlain(std::string_view utf8) const {
        const std::string bytes = platform::host::Utf8ToAnsi(utf8);
        std::ofstream(File(), std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    TempFolder folder;
};

// Takes the text by value and returns the scrambled copy, because ScramblePassword changes its
// argument in place.
std::string Scramble(std::string text, std::string_view mode) {
    ScramblePassword(text, mode);
    return text;
}

// Each case pairs a clear text with what comes back after scrambling with "E" and unscrambling
// with "C". Leading and trailing blanks are lost, and text is cut to 20 bytes: the 25-byte case
// returns only its first 20.
TEST(ScramblePassword, RoundTripsAndLimits) {
    const struct {
        std::string clear;
        std::string back;
    } cases[] = {
        {"", ""},
        {"gizli", "gizli"},
        {" !\"#$%&'()*+,-./0123", "!\"#$%&'()*+,-./0123"},  // a leading blank is lost
        {"456789:;<=>?@ABCDEFG", "456789:;<=>?@ABCDEFG"},
        {"HIJKLMNOPQRSTUVWXYZ[", "HIJKLMNOPQRSTUVWXYZ["},
        {"\\]^_`abcdefghijklmno", "\\]^_`abcdefghijklmno"},
        {"pqrstuvwxyz{|}~", "pqrstuvwxyz{|}~"},
        {platform::host::Utf8ToAnsi("çğıİöşüÇĞÖŞÜ"), platform::host::Utf8ToAnsi("çğıİöşüÇĞÖŞÜ")},
        {"parola ", "parola"},
        {"1234567890abcdefghijKLMNO", "1234567890abcdefghij"},  // only 20 bytes are kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clear);
        const std::string scrambled = Scramble(c.clear, "E");
        // Scrambled text fits within ScrambleLimit, and every byte, read as unsigned, lies above
        // the blank, so it holds no blank or control character.
        EXPECT_LE(scrambled.size(), ScrambleLimit);
        for (char ch : scrambled) {
            EXPECT_GT(static_cast<unsigned char>(ch), ' ');
        }
        // Only the empty text may scramble to itself.
        if (!c.clear.empty()) {
            EXPECT_NE(scrambled, c.clear);
        }
        EXPECT_EQ(Scramble(scrambled, "C"), c.back);
    }
}

TEST_F(ProxySettingsTest, WithoutSectionTheDefaults) {
    WritePlain("[DataBase]\r\nServerName=x\r\n");
    // A file without a [Proxy] section still loads successfully and gives the defaults: no proxy,
    // no basic authentication, port 8080, DefaultProxyServer, and an empty user and password.
    ASSERT_TRUE(LoadProxySettings(File()));
    EXPECT_FALSE(ProxySettings.UseProxy);
    EXPECT_FALSE(ProxySettings.BasicAuth);
    EXPECT_EQ(ProxySettings.Port, 8080);
    EXPECT_EQ(ProxySettings.Server, DefaultProxyServer);
    EXPECT_EQ(ProxySettings.UserName, "");
    EXPECT_EQ(ProxySettings.Password, "");
}

TEST_F(ProxySettingsTest, ValuesAreReadAndLongTextsCut) {
    std::string scrambled = "gizli";
    ScramblePassword(scrambled, "E");
    // The password goes into the file scrambled. AnsiToUtf8 turns its ANSI bytes into UTF-8
    // because WritePlain converts back. The 40-character server and the 33-character user come
    // back cut to 32.
    WritePlain("[DataBase]\r\n[Proxy]\r\nVekilKullan=1\r\nTemelYetkilendirme=1\r\nVekilSunucu=" +
               std::string(40, 's') + "\r\nPort=3128\r\nKullanıcı=" + std::string(33, 'k') +
               "\r\nParola=" + platform::host::AnsiToUtf8(scrambled) + "\r\n");
    ASSERT_TRUE(LoadProxySettings(File()));
    EXPECT_TRUE(ProxySettings.UseProxy);
    EXPECT_TRUE(ProxySettings.BasicAuth);
    EXPECT_EQ(ProxySettings.Server, std::string(32, 's'));
    EXPECT_EQ(ProxySettings.Port, 3128);
    EXPECT_EQ(ProxySettings.UserName, std::string(32, 'k'));
    EXPECT_EQ(ProxySettings.Password, "gizli");
    // Characters are counted, not bytes.
    EXPECT_EQ(CutProxyText(std::string(20, 'a') + "şşşşşşşşşşşşşş"), std::string(20, 'a') + "şşşşşşşşşşşş");
}

TEST_F(ProxySettingsTest, UnreadableFileLeavesNoProxy) {
    WritePlain("[Proxy]\r\nVekilKullan=1\r\n");  // no [DataBase]: taken for enciphered, and it is not
    ProxySettings.UseProxy = true;
    // A failed read returns false and also clears the UseProxy set just before, so no proxy stays
    // in use.
    EXPECT_FALSE(LoadProxySettings(File()));
    EXPECT_FALSE(ProxySettings.UseProxy);
}

TEST_F(ProxySettingsTest, DialogSavesScrambledAndReloads) {
    WritePlain("[DataBase]\r\nServerName=x\r\n");
    // The form reads the file when constructed. With no [Proxy] section its box is off, the proxy
    // fields are disabled, and only the box itself is enabled.
    TfrmProxySetting form(File());
    EXPECT_FALSE(form.useProxy);
    EXPECT_FALSE(form.IsEnabled("edtIP"));
    EXPECT_TRUE(form.IsEnabled("useProxy"));

    form.useProxy = true;
    // The click handler is called after the box is set, because it updates which fields are
    // enabled; edtPassword is enabled afterwards.
    form.useProxyClick();
    EXPECT_TRUE(form.IsEnabled("edtPassword"));
    form.useBasic = true;
    form.edtIP = "  vekil.örnek.com.tr ";
    form.edtPort = 3128;
    form.edtUser = "Ümit";
    form.edtPassword = "Çok-gizli1";
    // Accepting returns Yes, trims the blanks around the server, and updates the global
    // ProxySettings at once, before any reload.
    ASSERT_EQ(form.BitBtnKabulEtClick(), TfrmProxySetting::TModalResult::Yes);
    EXPECT_TRUE(ProxySettings.UseProxy);
    EXPECT_EQ(ProxySettings.Server, "vekil.örnek.com.tr");
    EXPECT_EQ(ProxySettings.Password, "Çok-gizli1");

    // The stored file keeps the [DataBase] section, holds the port as text, and does not hold the
    // password in clear.
    const MemIniFile stored = LoadIni(File());
    EXPECT_EQ(stored.ReadString("DataBase", "ServerName", ""), "x");
    EXPECT_EQ(stored.ReadString("Proxy", "Port", ""), "3128");
    EXPECT_NE(stored.ReadString("Proxy", "Parola", ""), "Çok-gizli1");

    // Resetting the globals first shows that the reopened form takes its values from the file,
    // with the password unscrambled back.
    ProxySettings = TProxySettings();
    const TfrmProxySetting reopened(File());
    EXPECT_TRUE(reopened.useProxy);
    EXPECT_TRUE(reopened.useBasic);
    EXPECT_EQ(reopened.edtIP, "vekil.örnek.com.tr");
    EXPECT_EQ(reopened.edtPort, 3128);
    EXPECT_EQ(reopened.edtUser, "Ümit");
    EXPECT_EQ(reopened.edtPassword, "Çok-gizli1");
    EXPECT_TRUE(reopened.IsEnabled("edtUser"));
}

TEST_F(ProxySettingsTest, InvalidValuesOrCancelStoreNothing) {
    WritePlain("[DataBase]\r\nServerName=x\r\n");
    TfrmProxySetting form(File());
    // Each case breaks one rule and must be refused with None, a LastError text and no [Proxy]
    // section written. All cases share one form, so fields a case does not set carry over from the
    // previous one. A port outside 1 to 65535 is refused even while the proxy is off.
    const struct {
        const char* what;
        bool useProxy;
        std::string server;
        int port;
        std::string password;
    } cases[] = {
        {"port 0", false, "vekil", 0, ""},
        {"port above 65535", false, "vekil", 65536, ""},
        {"proxy without server", true, "  ", 8080, ""},
        {"server over 32", true, std::string(33, 's'), 8080, ""},
        {"password over 20", true, "vekil", 8080, std::string(21, 'p')},
        {"password outside the code page", true, "vekil", 8080, "пароль"},
        {"password that scrambles into a line break", true, "vekil", 8080, "aŠb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form.useProxy = c.useProxy;
        form.edtIP = c.server;
        form.edtPort = c.port;
        form.edtPassword = c.password;
        EXPECT_EQ(form.BitBtnKabulEtClick(), TfrmProxySetting::TModalResult::None);
        EXPECT_FALSE(form.LastError.empty());
        EXPECT_FALSE(LoadIni(File()).SectionExists("Proxy"));
    }
    // With valid values the close button returns Cancel and still stores nothing.
    form.edtPort = 8080;
    form.edtPassword = "p";
    form.edtIP = "vekil";
    EXPECT_EQ(form.btnKapatClick(), TfrmProxySetting::TModalResult::Cancel);
    EXPECT_FALSE(LoadIni(File()).SectionExists("Proxy"));
}

}  // namespace
}  // namespace morvant::foundation
