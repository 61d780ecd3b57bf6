#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "service/ServiceInstallation.h"

namespace morvant::service {
namespace {

TEST(CheckBeforeInstall, DecisionTable) {
    struct Case {
        bool connected;
        int accounts;  // -1: the count raises an error
        std::vector<bool> answers;
        int expectedCode;
        int expectedQuestions;
    };
    const std::vector<Case> cases = {
        {true, 2, {}, 0, 0},                 // reachable server with accounts: no question
        {false, 0, {false}, 2301, 1},        // no connection, user gives up
        {false, 0, {true, false}, 2302, 2},  // goes on, no account, gives up
        {false, 0, {true, true}, 0, 2},      // goes on twice
        {true, 0, {false}, 2302, 1},         // connected, no account, gives up
        {true, 0, {true}, 0, 1},             // connected, no account, goes on
        {true, -1, {}, 0, 0},                // count raises: logged, installation goes on
    };
    for (const auto& c : cases) {
        int asked = 0;
        std::vector<std::string> questions;
        InstallationSite site;
        site.Connect = [&] { return c.connected; };
        site.ConnectionErrors = [] { return std::string("bağlanamadı\r\n"); };
        site.CountAccounts = [&] {
            if (c.accounts < 0) {
                throw std::runtime_error("kolon yok");
            }
            return c.accounts;
        };
        site.Confirm = [&](const std::string& q) {
            questions.push_back(q);
            return asked < static_cast<int>(c.answers.size()) ? c.answers[asked++] : false;
        };
        site.ServerName = "srv";
        EXPECT_EQ(CheckBeforeInstall(site), c.expectedCode);
        EXPECT_EQ(static_cast<int>(questions.size()), c.expectedQuestions);
        if (!c.connected) {
            EXPECT_EQ(questions.at(0),
                      std::string("Hata içeriği : bağlanamadı\r\n\r\n") + NoConnectionQuestion);
        }
    }
}

TEST(ServiceUnitInstallation, InstallThenUninstall) {
    std::string pattern = (std::filesystem::temp_directory_path() / "morvant-inst-XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(pattern.data());
    const auto unit = dir / "eDocumentSendingService.service";

    EXPECT_EQ(InstallServiceUnit(dir, "/opt/Pelorix Hizmet/morvant", false), 0);
    std::ifstream in(unit);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("ExecStart=\"/opt/Pelorix Hizmet/morvant\" -FC\n"), std::string::npos);
    EXPECT_NE(text.find("Description=Pelorix© eBelge Gönderim Hizmeti\n"), std::string::npos);

    EXPECT_EQ(InstallServiceUnit(dir / "missing", "/opt/morvant", false), 1);
    EXPECT_EQ(InstallServiceUnit(dir, "morvant", false), 1);

    EXPECT_EQ(UninstallServiceUnit(dir), 0);
    EXPECT_FALSE(std::filesystem::exists(unit));
    EXPECT_EQ(UninstallServiceUnit(dir), 1);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace morvant::service
