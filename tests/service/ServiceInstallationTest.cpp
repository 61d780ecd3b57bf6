#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "service/ServiceInstallation.h"

namespace morvant::service {
namespace {

TEST(CheckBeforeInstall, DecisionTable) {
    struct Case {
        bool connected;
        int accounts;  // -1: the count raises an error, -2: the table cannot be read
        std::vector<bool> answers;
        int expectedCode;
        std::vector<std::string> expectedQuestions;  // the start of each question asked
    };
    const std::string noConnection = std::string("Hata içeriği : bağlanamadı\r\n\r\n") + NoConnectionQuestion;
    const std::string noTable =
        "Hata içeriği : no such table: EINVENTEGRATOR\r\n\r\n" + std::string(NoAccountQuestion);
    const std::vector<Case> cases = {
        {true, 2, {}, 0, {}},                           // reachable server with accounts: no question
        {false, 0, {false}, 2301, {noConnection}},      // no connection, user gives up
        {false, 0, {}, 2301, {noConnection}},           // no terminal: the default gives up
        {false, 0, {true}, 0, {noConnection}},          // goes on: no account question without a database
        {true, 0, {false}, 2302, {NoAccountQuestion}},  // connected, no account, gives up
        {true, 0, {true}, 0, {NoAccountQuestion}},      // connected, no account, goes on
        {true, -2, {false}, 2302, {noTable}},           // the table cannot be read: the question says why
        {true, -2, {true}, 0, {noTable}},               // and the user may still go on
        {true, -1, {}, 0, {}},                          // count raises: logged, installation goes on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(&c - cases.data()));
        std::size_t asked = 0;
        std::vector<std::string> questions;
        int counted = 0;
        InstallationSite site;
        site.Connect = [&] { return c.connected; };
        site.ConnectionErrors = [] { return std::string("bağlanamadı\r\n"); };
        site.CountAccounts = [&] {
            ++counted;
            if (c.accounts == -1) {
                throw std::runtime_error("kolon yok");
            }
            return c.accounts == -2 ? AccountCount{0, "no such table: EINVENTEGRATOR"}
                                    : AccountCount{c.accounts, ""};
        };
        site.Confirm = [&](const std::string& q) -> std::optional<bool> {
            questions.push_back(q);
            if (c.answers.empty()) {
                return std::nullopt;
            }
            return asked < c.answers.size() ? c.answers[asked++] : false;
        };
        site.ServerName = "srv";
        EXPECT_EQ(CheckBeforeInstall(site), c.expectedCode);
        EXPECT_EQ(questions, c.expectedQuestions);
        EXPECT_EQ(counted, c.connected ? 1 : 0) << "the accounts are counted only with a connection";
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
