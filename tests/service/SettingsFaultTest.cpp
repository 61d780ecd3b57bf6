#include <gtest/gtest.h>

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

}  // namespace
}  // namespace morvant::service
