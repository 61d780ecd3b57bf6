#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/Qovi_CryptoUtils.h"
#include "foundation/SqlPassword.h"
#include "platform/crypto/DDecrypt.h"
#include "platform/crypto/SettingsCipher.h"
#include "platform/host/ReadFile.h"
#include "service/ServiceInstallation.h"
#include "tests/service/ServiceProcess.h"
#include "tests/service/ServiceRoot.h"
#include "tests/support/Spawn.h"
#include "tests/support/TdsLoginDecoder.h"

// The operator's way to the enciphered SQL Server password: what morvant-password prints is what the service
// deciphers with the same key (its SYSTEM.KEY, or the built-in key without one).
namespace morvant::tools::password::testing {
namespace {

struct ToolRun {
    int Exit = -1;
    std::string Output;
};

ToolRun RunTool(const std::filesystem::path& folder, const std::string& input, const std::string& keyFile,
                bool check = false, bool withErrors = false) {
    const std::filesystem::path in = folder / "in.txt";
    std::ofstream(in, std::ios::binary) << input;
    std::vector<std::string> argv{
        (std::filesystem::path(MORVANT_BINARY_DIR) / "bin" / "morvant-password").string()};
    if (check) {
        argv.push_back("--check");
    }
    if (!keyFile.empty()) {
        argv.push_back(keyFile);
    }
    const std::filesystem::path out = folder / "out.txt";
    const pid_t pid = tests::SpawnProgram(argv, tests::InheritedEnvironment({}),
                                          {.File = out, .WithErrors = check || withErrors}, in);
    ToolRun run;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        run.Exit = WEXITSTATUS(status);
    }
    run.Output = platform::host::ReadFile(out);
    return run;
}

// Both ways of giving the tool a password, enciphering it and checking `value` against it, refuse it: exit 2,
// every text of `says` in the output and none of `never`, no setting printed and no word of a value that
// deciphers.
void ExpectRefusedEitherWay(const std::filesystem::path& folder, const std::string& value,
                            const std::string& password, const std::vector<std::string>& says,
                            const std::vector<std::string>& never = {}) {
    for (const bool check : {false, true}) {
        SCOPED_TRACE(check ? "--check" : "enciphered");
        const ToolRun run =
            RunTool(folder, check ? value + "\n" + password + "\n" : password + "\n", "", check, true);
        EXPECT_EQ(run.Exit, 2) << run.Output;
        for (const std::string& said : says) {
            EXPECT_NE(run.Output.find(said), std::string::npos) << said << "\n" << run.Output;
        }
        for (const std::string& unsaid : never) {
            EXPECT_EQ(run.Output.find(unsaid), std::string::npos) << unsaid << "\n" << run.Output;
        }
        EXPECT_EQ(run.Output.find("SQLPassword="), std::string::npos) << run.Output;
        EXPECT_EQ(run.Output.find("çözül"), std::string::npos) << run.Output;
    }
}

class SettingsPassword : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("morvant-password-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_F(SettingsPassword, WhatItPrintsTheServiceDeciphersWithTheSameKey) {
    const std::filesystem::path keyFile = folder_ / "SYSTEM.KEY";
    std::ofstream(keyFile, std::ios::binary) << "işletmenin kendi anahtarı\r\n";
    ::chmod(keyFile.c_str(), 0600);
    struct Case {
        std::string Password;
        bool WithKeyFile;
        std::string Key;
    };
    const std::string ownKey = "işletmenin kendi anahtarı";
    const std::string builtIn(foundation::DefaultCryptPassword);
    for (const Case& c : std::vector<Case>{
             {"kısa", false, builtIn},
             {"Şifre;Ğüç=1 \"'<&>", true, ownKey},
             {"uzun-bir-parola-otuz-iki-baytı-aşan-ÇÖŞİĞÜ", true, ownKey},
             {std::string(16, 'x'), false, builtIn},
         }) {
        SCOPED_TRACE(c.Password);
        const ToolRun run = RunTool(folder_, c.Password + "\n", c.WithKeyFile ? keyFile.string() : "");
        ASSERT_EQ(run.Exit, 0);
        ASSERT_TRUE(run.Output.starts_with("SQLPassword=")) << run.Output;
        std::string cipher = run.Output.substr(12);
        cipher.erase(cipher.find_last_not_of("\r\n") + 1);
        EXPECT_EQ(platform::crypto::DDecrypt(cipher, c.Key), c.Password);
        EXPECT_EQ(run.Output.find(c.Password), std::string::npos);
    }
}

TEST_F(SettingsPassword, NothingToEncipherOrAKeyFileOthersCanReadIsRefused) {
    const std::filesystem::path open = folder_ / "SYSTEM.KEY";
    std::ofstream(open, std::ios::binary) << "anahtar\n";
    ::chmod(open.c_str(), 0644);
    for (const auto& [input, keyFile] :
         std::vector<std::pair<std::string, std::string>>{{"", ""},
                                                          {"\n", ""},
                                                          {"parola\n", open.string()},
                                                          {"parola\n", (folder_ / "yok.KEY").string()}}) {
        SCOPED_TRACE(input + keyFile);
        const ToolRun run = RunTool(folder_, input, keyFile);
        EXPECT_EQ(run.Exit, 2);
        EXPECT_EQ(run.Output.find("SQLPassword="), std::string::npos);
    }
}

// The cipher carries the Windows Turkish code page only: a password with another character is refused by
// name and place, both when it is enciphered and when a value is checked against it, and nothing is printed
// that the service would decipher to another password.
TEST_F(SettingsPassword, APasswordTheCipherCannotCarryIsRefusedByItsFirstSuchCharacter) {
    struct Case {
        std::string Password;
        std::string Named;
    };
    const ToolRun made = RunTool(folder_, "geçerli\n", "");
    ASSERT_EQ(made.Exit, 0);
    const std::string value = made.Output.substr(12, made.Output.find_last_not_of("\r\n") - 11);
    for (const Case& c : std::vector<Case>{{"Пароль日本€", "1. karakteri 'П' (U+041F)"},
                                           {"ΑΒΓδ-ß-ñ", "1. karakteri 'Α' (U+0391)"},
                                           {"Şifre-ß-ñ-€-日本", "13. karakteri '日' (U+65E5)"},
                                           {"parola\xFF", "7. karakteri (0xFF baytı)"}}) {
        SCOPED_TRACE(c.Password);
        ExpectRefusedEitherWay(folder_, value, c.Password, {c.Named, "1254"});
    }
}

// What would not reach the server as typed is refused with its own cause, enciphered or checked: bytes of a
// terminal that does not send UTF-8 (named as the likely cause, with the letter the byte is in Windows-1254),
// a control character, more characters than FreeTDS sends. Characters are counted, not bytes.
TEST_F(SettingsPassword, APasswordThatWouldNotArriveAsTypedIsRefusedWithItsCause) {
    const std::string longest = std::string(124, 'a') + "ŞğÜı";  // 128 characters, 132 bytes
    const ToolRun made = RunTool(folder_, longest + "\n", "");
    ASSERT_EQ(made.Exit, 0) << made.Output;
    const std::string value = made.Output.substr(12, made.Output.find_last_not_of("\r\n") - 11);
    EXPECT_EQ(platform::crypto::DDecrypt(value, foundation::DefaultCryptPassword), longest);
    struct Case {
        const char* name;
        std::string password;
        std::vector<std::string> says;
    };
    for (const Case& c : std::vector<Case>{
             {"a Windows-1254 terminal",
              "Gizli\xDE\xFE",
              {"Girilen parola UTF-8 değil: 6. karakteri (0xDE baytı)",
               "karakter kodlaması büyük olasılıkla UTF-8 değil", "(1254) 'Ş' karakteridir",
               "LANG=tr_TR.UTF-8"}},
             {"129 characters",
              longest + "x",
              {"Bu parola 129 karakter", "en çok 128 karakterini gönderir",
               "Baytlar değil karakterler sayılır"}},
             {"a control character", "şi\x01re", {"3. karakteri bir denetim karakteri (U+0001)"}},
         }) {
        SCOPED_TRACE(c.name);
        ExpectRefusedEitherWay(folder_, value, c.password, c.says, {"kod sayfasında (1254) yok"});
    }
}

// What the service refuses as the SQL password the tool refuses too, for the service's reason, and prints no
// setting: whatever it prints, the service takes. Each password goes into SQLPassword for the real program's
// -INSTALL (which must refuse it before any log-in reaches the stand-in server) and into the tool, enciphered
// and checked; both outputs name the same reason.
TEST_F(SettingsPassword, WhatTheServiceRefusesTheToolRefusesForTheSameReason) {
    const struct {
        const char* name;
        std::string password;
        std::string reason;
    } cases[] = {
        {"a brace before a semicolon", "a};b", foundation::FreeTdsCannotCarryText},
        {"the pair first", "};Gizli-ş", foundation::FreeTdsCannotCarryText},
        {"the pair last", "Gizli-ş};", foundation::FreeTdsCannotCarryText},
        {"129 characters", std::string(129, 'x'), "en çok 128 karakterini gönderir"},
        {"a control character", "şi\x01re", "3. karakteri bir denetim karakteri"},
        {"DEL", "sifre\x7F", "6. karakteri bir denetim karakteri"},
    };
    tests::TdsLoginDecoder server;
    const service::testing::ServiceRoot root;
    const service::testing::ServiceProcess service(root);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string value =
            platform::crypto::EncryptString(c.password, foundation::DefaultCryptPassword);
        std::ofstream(root.Path() / "SYSTEM.INI", std::ios::binary)
            << "[DataBase]\r\nProvider=SQLServer\r\nServerName=127.0.0.1," << server.Port()
            << "\r\nDatabaseName=erp\r\nSQLUserName=muhasebe\r\nSQLPassword=" << value
            << "\r\nServerPrgPath=" << root.Path().string() << "\r\n";
        EXPECT_EQ(service::testing::ServiceProcess::Wait(service.Start({"-INSTALL"}, true)),
                  service::ExitNoDatabaseConnection % 256);
        EXPECT_TRUE(server.Logins().empty()) << "refused before connecting";
        EXPECT_NE(service.Stdout().find(c.reason), std::string::npos) << service.Stdout();
        ExpectRefusedEitherWay(folder_, value, c.password, {c.reason});
    }
}

// --check tells whether an SQLPassword value deciphers with the key to the password it should hold, without
// printing either: the value as the tool made it, pasted alone or as the whole line of SYSTEM.INI.
TEST_F(SettingsPassword, CheckSaysWhetherAValueDeciphersToThePassword) {
    const std::filesystem::path keyFile = folder_ / "SYSTEM.KEY";
    std::ofstream(keyFile, std::ios::binary) << "işletmenin kendi anahtarı\n";
    ::chmod(keyFile.c_str(), 0600);
    const std::string password = "Şifreğı}d;e=f";
    const ToolRun made = RunTool(folder_, password + "\n", keyFile.string());
    ASSERT_EQ(made.Exit, 0);
    std::string line = made.Output;
    line.erase(line.find_last_not_of("\r\n") + 1);
    const std::string value = line.substr(12);
    struct Case {
        const char* name;
        std::string input;
        bool withKeyFile;
        int exit;
        const char* says;
    };
    for (const Case& c : std::vector<Case>{
             {"the value alone", value + "\n" + password + "\n", true, 0, "çözülüyor"},
             {"the whole line", "  " + line + " \r\n" + password + "\n", true, 0, "çözülüyor"},
             {"another password", value + "\n" + password + "x\n", true, 1, "çözülmüyor"},
             {"the built-in key", value + "\n" + password + "\n", false, 1, "çözülmüyor"},
             {"no Base64", "SQLPassword=%%%\n" + password + "\n", true, 2, "çözülemedi"},
             {"no password", value + "\n", true, 2, "Parola okunamadı"},
         }) {
        SCOPED_TRACE(c.name);
        const ToolRun run = RunTool(folder_, c.input, c.withKeyFile ? keyFile.string() : "", true);
        EXPECT_EQ(run.Exit, c.exit) << run.Output;
        EXPECT_NE(run.Output.find(c.says), std::string::npos) << run.Output;
        EXPECT_EQ(run.Output.find("Şifreğı"), std::string::npos);
    }
}

}  // namespace
}  // namespace morvant::tools::password::testing
