#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/integrators/dtp/DtpScript.h"
#include "tests/support/OneTick.h"

// The real program whose journal of kept answers is a link to a device: it neither reads nor waits on it,
// says why in the log, sends nothing while it cannot keep the answers, and installs and stops at once.
namespace morvant::service {
namespace {

using namespace std::chrono_literals;
using integrators::dtp::testing::DtpScript;
using testing::ServiceProcess;

constexpr const char* kSentCount =
    "SELECT COUNT(*) FROM INVOICE WHERE EINVSTATUSDESC = 'İşlem Başarı İle Tamamlandı. :'";

TEST(RefusedJournal, NothingIsSentAndTheProgramEndsInTime) {
    DtpScript dtp;
    dtp.server.OnOther(tests::Reply{});
    const tests::OneTickRoot root(dtp.server, "tests/integrators/dtp/dtp-accounts.sql");
    const std::filesystem::path journal = root.Path() / "writeback.journal";
    std::filesystem::create_symlink("/dev/zero", journal);
    const std::string refused =
        "'" + journal.string() + "' saklanan cevaplar dosyası okunmadı: sıradan bir dosya değil";

    const std::string sentBefore = root.Value(kSentCount);

    const ServiceProcess& program = root.Process();
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ServiceProcess::Wait(program.Start({"-INSTALL"}), 60s), 0) << root.Log();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    EXPECT_NE(root.Log().find(refused), std::string::npos) << root.Log();

    const pid_t pid = program.Start({"-FC"});
    ASSERT_TRUE(program.WaitForLog(tests::OneTickRoot::kTickDone, 120s)) << root.Log();
    start = std::chrono::steady_clock::now();
    kill(pid, SIGTERM);
    EXPECT_EQ(ServiceProcess::Wait(pid, 60s), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    const std::string log = root.Log();
    SCOPED_TRACE(log);

    for (const char* send : {"SendUBLInvoice", "SendEArchiveData", "SendDespatchData", "SendReceiptData"}) {
        EXPECT_TRUE(dtp.Requests(send).empty()) << send;
    }
    EXPECT_NE(log.find("Gönderim kaydı tutulamadı, belge gönderilmedi: " + refused), std::string::npos);
    // The row says why, and waits to be sent once the journal is put right.
    const std::string status = root.Value("SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1001");
    EXPECT_NE(status.find("Gönderim kaydı tutulamadı"), std::string::npos) << status;
    EXPECT_EQ(root.Value(kSentCount), sentBefore);
    EXPECT_EQ(std::filesystem::read_symlink(journal), "/dev/zero");
}

}  // namespace
}  // namespace morvant::service
