#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "SendFixture.h"

extern char** environ;

namespace morvant::service {
namespace {

using testing::ServiceRoot;

std::string LogOf(const ServiceRoot& root) {
    std::string text;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root.Path() / "logs", ec)) {
        std::ifstream in(entry.path(), std::ios::binary);
        text += platform::host::AnsiToUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    return text;
}

// Runs the program (with the scripted adapter) from the root folder and answers its exit status.
pid_t Start(const ServiceRoot& root, const std::vector<std::string>& args, const std::string& answers) {
    const std::filesystem::path exe = root.Path() / "morvant";
    if (!std::filesystem::exists(exe)) {
        std::filesystem::copy_file(std::filesystem::path(MORVANT_BINARY_DIR) / "bin" / "morvant_scripted",
                                   exe);
    }
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::string(*e).rfind("MORVANT_", 0) != 0) {
            env.emplace_back(*e);
        }
    }
    env.push_back("MORVANT_UNIT_DIR=" + root.Units().string());
    env.push_back("MORVANT_SYSLOG_SOCKET=" + (root.Path() / "no-syslog").string());
    env.push_back("MORVANT_TEST_ADAPTER_ANSWERS=" + answers);
    std::vector<std::string> argv{exe.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> a, e;
    for (auto& s : argv)
        a.push_back(s.data());
    a.push_back(nullptr);
    for (auto& s : env)
        e.push_back(s.data());
    e.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, exe.c_str(), &actions, nullptr, a.data(), e.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int Wait(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Value(const ServiceRoot& root, const std::string& sql) {
    platform::db::Connection db(platform::db::Provider::Sqlite, root.Database().string());
    db.Open();
    platform::db::Query q;
    q.SetConnection(&db);
    q.SetSQL(sql);
    q.Open();
    return q.IsEmpty() ? "<none>" : q.Fields(0).IsNull() ? "<NULL>" : q.Fields(0).AsString();
}

// One tick of the installed service on the demo data: the DTP accounts send through the scripted adapter,
// the accounts of integrators without an adapter are passed over.
TEST(SendProcess, OneTickWritesBackAndLogsTheSummary) {
    tests::TestIntegratorServer internet;
    internet.OnOther(tests::Reply{});
    ServiceRoot root;
    root.WriteIni("[Service]\r\nInternetCheckURL=" + internet.Url("/") + "\r\n");
    // No interval from the accounts: the first tick comes after a second.
    testing::CreateDemoDatabase(root.Database(), "UPDATE EINVENTEGRATOR SET SENDINGTIME = 0;");

    ASSERT_EQ(Wait(Start(root, {"/install"}, "")), 0) << LogOf(root);
    const pid_t pid = Start(root, {"-FC"}, "1002=Entegratör hatası: belge reddedildi|2002=");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (LogOf(root).find("eBelge gönderim işlemleri tamamlandı.") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGTERM);
    EXPECT_EQ(Wait(pid), 0);
    const std::string log = LogOf(root);
    SCOPED_TRACE(log);

    const std::string okStatus = "İşlem Başarı İle Tamamlandı. :";
    // E-invoices: 1002 refused, the others accepted; the offline document 1004 sent with its stored UUID.
    EXPECT_EQ(Value(root, "SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1001"), okStatus);
    EXPECT_EQ(Value(root, "SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1001"), "True");
    EXPECT_EQ(Value(root, "SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1002"),
              "Entegratör hatası: belge reddedildi");
    EXPECT_EQ(Value(root, "SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1002"), "");
    EXPECT_EQ(Value(root, "SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1002"), "False");
    EXPECT_EQ(Value(root, "SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1004"), "True");
    // Despatch advices: 2002 answered with an empty text.
    EXPECT_EQ(Value(root, "SELECT EDESSTATUSDESC FROM DELIVERY WHERE RECEIPTID = 2001"), okStatus);
    EXPECT_EQ(Value(root, "SELECT AUTOSENDED FROM DELIVERY WHERE RECEIPTID = 2001"), "True");
    EXPECT_EQ(Value(root, "SELECT EDESSTATUSDESC FROM DELIVERY WHERE RECEIPTID = 2002"), "");
    EXPECT_EQ(Value(root, "SELECT AUTOSENDED FROM DELIVERY WHERE RECEIPTID = 2002"), "False");
    // Company 2's EDM account has no adapter here: its documents stay as they were.
    EXPECT_EQ(Value(root, "SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1101"), "<NULL>");

    for (const std::string line :
         {"Satış Faturası işlemleri  tamamlandı. Toplamda 4 adetten 3 adedi gönderildi.",
          "Satış İrsaliyesi işlemleri  tamamlandı. Toplamda 2 adetten 0 adedi gönderildi.",
          "eBelge (EDM) Dağıtım modülü yüklenemedi! Hesap atlandı.",
          "eBelge (SEN_eArsiv) Dağıtım modülü yüklenemedi! Hesap atlandı.",
          "Gönderim için entegratör bilgileri alındı. eBelge gönderim işlemleri tamamlandı."}) {
        EXPECT_NE(log.find(line), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace morvant::service
