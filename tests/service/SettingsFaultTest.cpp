#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ServiceProcess.h"
#include "ServiceRoot.h"
#include "foundation/Qovi_CryptoUtils.h"
#include "foundation/SqlPassword.h"
#include "platform/crypto/SettingsCipher.h"
#include "platform/host/CodePage.h"
#include "service/ServiceInstallation.h"
#include "service/eDocService.h"
#include "tests/support/TdsLoginDecoder.h"

// A settings file or key file that cannot serve says so: the log names the real cause, and a key file that
// cannot be read stops the program instead of the built-in key taking its place.
namespace morvant::service {
namespace {

using testing::ServiceProcess;
using testing::ServiceRoot;

struct BrokenSettings {
    const char* name;
    std::string content;
};

void PrintTo(const BrokenSettings& c, std::ostream* os) {
    *os << c.name;
}

class BrokenSettingsFile : public ::testing::TestWithParam<BrokenSettings> {};

TEST_P(BrokenSettingsFile, TheLogSaysWhatIsWrongWithIt) {
    ServiceRoot root;
    std::optional<testing::ExecutableInRoot> executable(std::in_place, root);
    std::ofstream(root.Path() / "SYSTEM.INI", std::ios::binary) << GetParam().content;
    {
        TeDocumentSendingService service;
        service.TryConnectToServer();
        EXPECT_FALSE(service.DBCon.Connected());
    }
    const std::string log = root.LogText();
    EXPECT_NE(log.find((root.Path() / "SYSTEM.INI").string()), std::string::npos) << log;
    executable.reset();
}

INSTANTIATE_TEST_SUITE_P(
    Values, BrokenSettingsFile,
    ::testing::Values(BrokenSettings{"Empty", ""}, BrokenSettings{"OnlyBlanks", "\r\n\r\n  \r\n"},
                      BrokenSettings{"OtherSectionsOnly", "[Proxy]\r\nUseProxy=1\r\n"},
                      BrokenSettings{"Base64WithoutDatabase", "W1Byb3h5XQ0KVXNlUHJveHk9MQ0K"},
                      BrokenSettings{"Binary", std::string("\x00\xFF\x01\x80[DataBase", 10)}),
    [](const auto& param) { return std::string(param.param.name); });

// A key file that is a folder, or that others may read, ends the program with the reason.
TEST(KeyFile, ThatCannotBeUsedStopsTheProgram) {
    for (const bool folder : {true, false}) {
        ServiceRoot root;
        root.WriteIni();
        root.CreateDatabase();
        const std::filesystem::path key = root.Path() / "SYSTEM.KEY";
        if (folder) {
            std::filesystem::create_directory(key);
        } else {
            std::ofstream(key) << "kendi-anahtarim\n";
            std::filesystem::permissions(key, std::filesystem::perms(0644));
        }
        const ServiceProcess service(root);
        EXPECT_EQ(service.Run({"/install"}), 1);
        const std::string log = service.LogText();
        EXPECT_NE(log.find("Ayar anahtarı kullanılamadığı için program durdu"), std::string::npos) << log;
        EXPECT_NE(log.find(key.string()), std::string::npos) << log;
        EXPECT_FALSE(std::filesystem::exists(root.Units() / "eDocumentSendingService.service"));
    }
}

// A settings or key file that is a named pipe, a symbolic link (to a device, or to a sound file of its kind)
// or far too large is refused at once with the reason in the log: the program neither waits on it, follows
// it nor reads it into memory.
struct OddFile {
    const char* name;
    const char* file;  // SYSTEM.INI or SYSTEM.KEY
    const char* kind;  // "pipe", "device link", "file link" or "large"
};

void PrintTo(const OddFile& c, std::ostream* os) {
    *os << c.name;
}

// Puts the odd file in place; what the log says of it.
std::string PutOddFile(const std::filesystem::path& path, const std::string& kind) {
    if (kind == "pipe") {
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        return "okunmadı: sıradan bir dosya değil";
    }
    if (kind == "device link" || kind == "file link") {
        std::filesystem::path target = "/dev/zero";
        if (kind == "file link") {
            // What the file would hold, beside it under another name.
            target = path.string() + ".real";
            std::ofstream(target, std::ios::binary)
                << (path.filename() == "SYSTEM.KEY" ? "anahtar\n" : "[DataBase]\r\nProvider=SQLite\r\n");
            std::filesystem::permissions(target, std::filesystem::perms(0600));
        }
        std::filesystem::create_symlink(target, path);
        return "okunmadı: sembolik bir bağlantı ('" + target.string() + "' yolunu gösteriyor).";
    }
    std::ofstream(path, std::ios::binary) << "[DataBase]\r\n";
    std::filesystem::resize_file(path, 3 * 1024 * 1024);
    std::filesystem::permissions(path, std::filesystem::perms(0600));
    return "okunmadı: 1 MB'tan büyük.";
}

class OddSettingsFile : public ::testing::TestWithParam<OddFile> {};

TEST_P(OddSettingsFile, IsRefusedAtOnceWithTheReason) {
    const OddFile& c = GetParam();
    ServiceRoot root;
    const bool key = std::string(c.file) == "SYSTEM.KEY";
    if (key) {
        root.WriteIni();
        root.CreateDatabase();
    }
    const std::filesystem::path path = root.Path() / c.file;
    const std::string reason = PutOddFile(path, c.kind);
    const ServiceProcess service(root);
    EXPECT_EQ(ServiceProcess::Wait(service.Start({"-INSTALL"}), std::chrono::seconds(20)),
              key ? 1 : 2301 % 256);
    const std::string log = service.LogText();
    EXPECT_NE(log.find("'" + path.string() + "' " + (key ? "anahtar dosyası " : "dosyası ") + reason),
              std::string::npos)
        << log;
    EXPECT_FALSE(std::filesystem::exists(root.Units() / "eDocumentSendingService.service"));
}

INSTANTIATE_TEST_SUITE_P(Files, OddSettingsFile,
                         ::testing::Values(OddFile{"SettingsPipe", "SYSTEM.INI", "pipe"},
                                           OddFile{"SettingsDevice", "SYSTEM.INI", "device link"},
                                           OddFile{"SettingsLink", "SYSTEM.INI", "file link"},
                                           OddFile{"SettingsTooLarge", "SYSTEM.INI", "large"},
                                           OddFile{"KeyPipe", "SYSTEM.KEY", "pipe"},
                                           OddFile{"KeyDevice", "SYSTEM.KEY", "device link"},
                                           OddFile{"KeyLink", "SYSTEM.KEY", "file link"},
                                           OddFile{"KeyTooLarge", "SYSTEM.KEY", "large"}),
                         [](const auto& param) { return std::string(param.param.name); });

// The running service whose settings file became a link to a device logs why it cannot connect and still
// stops on request.
TEST(OddSettingsFile, TheRunningServiceStillStops) {
    ServiceRoot root;
    root.WriteIni();
    root.CreateDatabase();
    const ServiceProcess service(root);
    ASSERT_EQ(service.Run({"-INSTALL"}), 0);
    std::filesystem::remove(root.Path() / "SYSTEM.INI");
    const std::string reason = PutOddFile(root.Path() / "SYSTEM.INI", "device link");
    const pid_t pid = service.Start({"-FC"});
    EXPECT_TRUE(service.WaitForLog(reason, std::chrono::seconds(20))) << service.LogText();
    kill(pid, SIGTERM);
    EXPECT_EQ(ServiceProcess::Wait(pid, std::chrono::seconds(20)), 0);
}

// A settings file saved as UTF-8 (what every Linux editor writes, with or without a byte order mark) and one
// saved as Windows-1254 give the same values: the SQLite file is found and the server is sent the names as
// written.
TEST(SettingsFileEncoding, TurkishValuesAreReadAsWrittenInEither) {
    const std::string sqlite =
        "[DataBase]\r\nProvider=SQLite\r\nDatabaseName=Şirket Verileri.db\r\nSQLUserName=kullanıcı_ĞÜ\r\n";
    const std::string sqlServer =
        "[DataBase]\r\nProvider=SQLServer\r\nDatabaseName=Şirket Verileri\r\n"
        "SQLUserName=kullanıcı_ĞÜ\r\nSQLPassword=" +
        platform::crypto::EncryptString("Gizli1-Ş", foundation::DefaultCryptPassword) +
        "\r\nServerName=127.0.0.1,";
    tests::TdsLoginDecoder server;
    for (const std::string encoding : {"UTF-8", "UTF-8 with its mark", "Windows-1254"}) {
        SCOPED_TRACE(encoding);
        const auto bytes = [&encoding](const std::string& text) {
            return encoding == "Windows-1254" ? platform::host::Utf8ToAnsi(text)
                   : encoding == "UTF-8"      ? text
                                              : "\xEF\xBB\xBF" + text;
        };
        ServiceRoot root;
        root.CreateDatabase();
        std::filesystem::rename(root.Database(), root.Path() / "Şirket Verileri.db");
        const ServiceProcess service(root);
        std::ofstream(root.Path() / "SYSTEM.INI", std::ios::binary)
            << bytes(sqlite + "ServerPrgPath=" + root.Path().string() + "\r\n");
        EXPECT_EQ(ServiceProcess::Wait(service.Start({"-INSTALL"}, true), std::chrono::seconds(30)), 0)
            << service.Stdout();

        std::ofstream(root.Path() / "SYSTEM.INI", std::ios::binary) << bytes(
            sqlServer + std::to_string(server.Port()) + "\r\nServerPrgPath=" + root.Path().string() + "\r\n");
        const std::size_t before = server.Logins().size();
        EXPECT_EQ(ServiceProcess::Wait(service.Start({"-INSTALL"}, true), std::chrono::seconds(30)),
                  ExitNoDatabaseConnection % 256);
        const std::vector<tests::TdsLogin> logins = server.Logins();
        ASSERT_GT(logins.size(), before) << service.Stdout();
        EXPECT_EQ(logins[before].UserName, "kullanıcı_ĞÜ");
        EXPECT_EQ(logins[before].Database, "Şirket Verileri");
        EXPECT_EQ(logins[before].Password, "Gizli1-Ş");
    }
}

// A settings file read as Windows-1254 although part of it is UTF-8 (an old scrambled SQLUserPsw carried into
// a file an editor wrote in UTF-8) says so once, at -INSTALL and in the log, with the line and the place
// where UTF-8 breaks, never a byte of the password. The start lines name the key in use: the key file, or the
// built-in key when there is none.
TEST(SettingsFileEncoding, AFileReadAsWindows1254ThoughPartlyUtf8IsToldAndTheKeyIsNamed) {
    const std::string utf8 =
        "[DataBase]\r\nProvider=SQLite\r\nDatabaseName=erp.db\r\nSQLUserName=şükrü_İĞ\r\n";
    // "gizli", each byte shifted by 0x80.
    const std::string scrambled = "SQLUserPsw=\xE7\xE9\xFA\xEC\xE9\r\n";
    const std::string note =
        "ayar dosyası Windows-1254 olarak okundu: UTF-8 karakterler içeriyor, ama 5. "
        "satırın (SQLUserPsw) 12. baytı UTF-8 değil.";
    const struct {
        const char* name;
        std::string lines;
        bool keyFile;
        bool told;
    } cases[] = {
        {"mixed, without a key file", utf8 + scrambled, false, true},
        {"mixed, with a key file", utf8 + scrambled, true, true},
        {"UTF-8 alone", utf8, false, false},
        {"Windows-1254 alone", platform::host::Utf8ToAnsi(utf8) + scrambled, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceRoot root;
        root.CreateDatabase();
        const std::filesystem::path key = root.Path() / "SYSTEM.KEY";
        if (c.keyFile) {
            std::ofstream(key, std::ios::binary) << "işletmenin anahtarı\n";
            std::filesystem::permissions(key, std::filesystem::perms(0600));
        }
        std::ofstream(root.Path() / "SYSTEM.INI", std::ios::binary)
            << c.lines << "ServerPrgPath=" << root.Path().string() << "\r\n";
        const ServiceProcess service(root);
        EXPECT_EQ(ServiceProcess::Wait(service.Start({"-INSTALL"}, true), std::chrono::seconds(30)), 0)
            << service.Stdout();
        const std::string output = service.Stdout();
        const std::string log = service.LogText();
        const std::string told = "'" + (root.Path() / "SYSTEM.INI").string() + "' " + note;
        EXPECT_EQ(output.find(told) != std::string::npos, c.told) << output;
        EXPECT_EQ(log.find(told) != std::string::npos, c.told) << log;
        EXPECT_EQ(log.find(told, log.find(told) + 1), std::string::npos) << "told once: " << log;
        EXPECT_EQ(log.find("0xE7"), std::string::npos) << log;
        EXPECT_NE(
            log.find(c.keyFile ? "Ayar anahtarı '" + key.string() + "' dosyasından alındı."
                               : "Yerleşik ayar anahtarı kullanılıyor: '" + key.string() + "' dosyası yok."),
            std::string::npos)
            << log;
    }
}

// The SQLPassword value deciphers only with the key it was made with, and nothing tells a wrong key but what
// comes out. An empty key file, or a value that deciphers to nothing morvant-password enciphers, is refused
// before anything connects, naming the key file, the tool and where the README tells the way.
TEST(SqlPasswordKey, ThatCannotGiveThePasswordNeverConnects) {
    const platform::crypto::Nonce nonce{9, 8, 7, 6, 5, 4, 3, 2};
    const std::string password = "Gizli1-kırk-karakterlik-bir-SQL-parolası-ŞĞ";
    const std::string value = platform::crypto::EncryptString(password, "işletmenin anahtarı", nonce);
    // Another key gives noise a typed password cannot hold, for this nonce.
    ASSERT_TRUE(foundation::DecipherSqlPassword(value, "başka bir anahtar").Flaw.has_value());
    ASSERT_TRUE(foundation::DecipherSqlPassword(value, foundation::DefaultCryptPassword).Flaw.has_value());
    const struct {
        const char* name;
        const char* keyFile;  // nullptr: none
        std::string value;
        std::vector<std::string>
            said;  // "<key>" stands for the key file; empty: the log-in reaches the server
    } cases[] = {
        {"the key it was made with", "işletmenin anahtarı\n", value, {}},
        {"an empty key file",
         "",
         value,
         {"'<key>' anahtar dosyası boş", "morvant-password ile bu dosya verilerek",
          "README: \"The settings file and its key\", \"SQL Server with a password\""}},
        {"a key file of a line break", "\r\n", value, {"'<key>' anahtar dosyası boş"}},
        {"another key",
         "başka bir anahtar\n",
         value,
         {"'<key>' anahtar dosyasındaki anahtarla bir parola olamayacak bir metne",
          "morvant-password --check", "README: \"SQL Server with a password\""}},
        {"the built-in key", nullptr, value, {"yerleşik anahtarla (hizmetin yanında SYSTEM.KEY yok)"}},
        {"longer than FreeTDS sends",
         "işletmenin anahtarı\n",
         platform::crypto::EncryptString(std::string(129, 'x'), "işletmenin anahtarı"),
         {"129 karakterlik bir parolaya çözülüyor", "en çok 128 karakterini"}},
    };
    tests::TdsLoginDecoder server;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceRoot root;
        const std::filesystem::path key = root.Path() / "SYSTEM.KEY";
        if (c.keyFile != nullptr) {
            std::ofstream(key, std::ios::binary) << c.keyFile;
            std::filesystem::permissions(key, std::filesystem::perms(0600));
        }
        std::ofstream(root.Path() / "SYSTEM.INI", std::ios::binary)
            << "[DataBase]\r\nProvider=SQLServer\r\nServerName=127.0.0.1," << server.Port()
            << "\r\nDatabaseName=erp\r\nSQLUserName=muhasebe\r\nSQLPassword=" << c.value
            << "\r\nServerPrgPath=" << root.Path().string() << "\r\n";
        const ServiceProcess service(root);
        const std::size_t before = server.Logins().size();
        EXPECT_EQ(ServiceProcess::Wait(service.Start({"-INSTALL"}, true), std::chrono::seconds(30)),
                  ExitNoDatabaseConnection % 256);
        const std::string output = service.Stdout();
        const std::vector<tests::TdsLogin> logins = server.Logins();
        if (c.said.empty()) {
            ASSERT_EQ(logins.size(), before + 1) << output;
            EXPECT_EQ(logins[before].Password, password);
            continue;
        }
        EXPECT_EQ(logins.size(), before) << "refused before connecting";
        for (std::string said : c.said) {
            if (const std::size_t at = said.find("<key>"); at != std::string::npos) {
                said.replace(at, 5, key.string());
            }
            EXPECT_NE(output.find(said), std::string::npos) << said << "\n" << output;
            EXPECT_NE(service.LogText().find(said), std::string::npos) << said;
        }
        EXPECT_NE(output.find("Veritabanına bağlanılmadı."), std::string::npos) << output;
        EXPECT_EQ(output.find("Gizli1"), std::string::npos) << output;
    }
}

}  // namespace
}  // namespace morvant::service
