#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "ServiceProcess.h"
#include "ServiceRoot.h"
#include "service/eDocService.h"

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

// A settings or key file that is a named pipe, a link to a device or far too large is refused at once with
// the reason in the log: the program neither waits on it nor reads it into memory.
struct OddFile {
    const char* name;
    const char* file;  // SYSTEM.INI or SYSTEM.KEY
    const char* kind;  // "pipe", "device" or "large"
};

void PrintTo(const OddFile& c, std::ostream* os) {
    *os << c.name;
}

void PutOddFile(const std::filesystem::path& path, const std::string& kind) {
    if (kind == "pipe") {
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else if (kind == "device") {
        std::filesystem::create_symlink("/dev/zero", path);
    } else {
        std::ofstream(path, std::ios::binary) << "[DataBase]\r\n";
        std::filesystem::resize_file(path, 3 * 1024 * 1024);
        std::filesystem::permissions(path, std::filesystem::perms(0600));
    }
}

std::string ReasonOf(const std::string& kind) {
    return kind == "large" ? "okunmadı: 1 MB'tan büyük." : "okunmadı: sıradan bir dosya değil";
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
    PutOddFile(path, c.kind);
    const ServiceProcess service(root);
    EXPECT_EQ(ServiceProcess::Wait(service.Start({"-INSTALL"}), std::chrono::seconds(20)),
              key ? 1 : 2301 % 256);
    const std::string log = service.LogText();
    EXPECT_NE(
        log.find("'" + path.string() + "' " + (key ? "anahtar dosyası " : "dosyası ") + ReasonOf(c.kind)),
        std::string::npos)
        << log;
    EXPECT_FALSE(std::filesystem::exists(root.Units() / "eDocumentSendingService.service"));
}

INSTANTIATE_TEST_SUITE_P(Files, OddSettingsFile,
                         ::testing::Values(OddFile{"SettingsPipe", "SYSTEM.INI", "pipe"},
                                           OddFile{"SettingsDevice", "SYSTEM.INI", "device"},
                                           OddFile{"SettingsTooLarge", "SYSTEM.INI", "large"},
                                           OddFile{"KeyPipe", "SYSTEM.KEY", "pipe"},
                                           OddFile{"KeyDevice", "SYSTEM.KEY", "device"},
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
    PutOddFile(root.Path() / "SYSTEM.INI", "device");
    const pid_t pid = service.Start({"-FC"});
    EXPECT_TRUE(service.WaitForLog(ReasonOf("device"), std::chrono::seconds(20))) << service.LogText();
    kill(pid, SIGTERM);
    EXPECT_EQ(ServiceProcess::Wait(pid, std::chrono::seconds(20)), 0);
}

}  // namespace
}  // namespace morvant::service
