/*
 * Runs the copied executable as a child process. The first test takes it through its whole life:
 * an unrun -FC, /install, a -FC start, pause and resume by signal, a SIGTERM stop and -UNINSTALL.
 * It also checks the log lines come in that order. The second test checks that refused
 * installations write the code to the log, while the shell gets only its low byte.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include "ServiceProcess.h"

namespace morvant::service {
namespace {

using testing::ServiceProcess;
using testing::ServiceRoot;

TEST(ServiceProcess, InstallRunPauseContinueStop) {
    ServiceRoot root;
    root.WriteIni();
    root.CreateDatabase();
    ServiceProcess service(root);

    // No unit file exists yet, so -FC exits with 1 and says it runs only as a service.
    EXPECT_EQ(service.Run({"-FC"}), 1);  // not installed yet
    EXPECT_NE(service.Stdout().find("sadece servis olarak çalışır."), std::string::npos);

    ASSERT_EQ(service.Run({"/install"}), 0);
    ASSERT_TRUE(std::filesystem::exists(root.Units() / "eDocumentSendingService.service"));

    const pid_t pid = service.Start({"-FC"});
    ASSERT_TRUE(service.WaitForLog("Hizmet başlatıldı."));
    // SIGUSR1 pauses, SIGUSR2 resumes and SIGTERM stops with status 0; each step waits for its log
    // line before the next signal.
    kill(pid, SIGUSR1);
    ASSERT_TRUE(service.WaitForLog("Hizmet duraktatıldı."));
    kill(pid, SIGUSR2);
    ASSERT_TRUE(service.WaitForLog("Hizmet devam ettiriliyor."));
    kill(pid, SIGTERM);
    EXPECT_EQ(ServiceProcess::Wait(pid), 0);

    const std::string log = service.LogText();
    const std::vector<std::string> order = {"'Morvant' çalıştı.",        "Bool : 0",
                                            "Hizmet başlatıldı.",        "Hizmet duraktatıldı.",
                                            "Hizmet devam ettiriliyor.", "Hizmet durduruldu."};
    size_t at = 0;
    for (const auto& line : order) {
        const size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << log;
        // Each search starts at the previous match, so the lines must appear in this order.
        at = found;
    }

    EXPECT_EQ(service.Run({"-UNINSTALL"}), 0);
    EXPECT_FALSE(std::filesystem::exists(root.Units() / "eDocumentSendingService.service"));
}

TEST(ServiceProcess, RefusedInstallationsReachTheShellModulo256) {
    {
        ServiceRoot root;  // no database file: no connection, and no terminal answers "Vazgeç"
        root.WriteIni();
        ServiceProcess service(root);
        // Wait returns WEXITSTATUS, which keeps the low 8 bits: 2301 % 256 = 253.
        EXPECT_EQ(service.Run({"-install"}), 2301 % 256);
        EXPECT_NE(service.LogText().find("kurulumu yapılmadı.(2301)"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(root.Units() / "eDocumentSendingService.service"));
    }
    {
        ServiceRoot root;  // database without integrator accounts
        root.WriteIni();
        root.CreateDatabase("NULL", 0);
        ServiceProcess service(root);
        // Here 2302 % 256 = 254.
        EXPECT_EQ(service.Run({"-install"}), 2302 % 256);
        EXPECT_NE(service.LogText().find("kurulumu yapılmadı.(2302)"), std::string::npos);
    }
}

}  // namespace
}  // namespace morvant::service
