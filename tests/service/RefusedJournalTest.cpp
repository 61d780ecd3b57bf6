#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "service/ServiceTexts.h"
#include "tests/integrators/dtp/DtpScript.h"
#include "tests/support/OneTick.h"

// The real program whose journal of kept answers is a link to a device: it neither reads nor waits on it,
// says why in the log, sends nothing while it cannot keep the answers (no account even logs in), and installs
// and stops at once.
namespace morvant::service {
namespace {

using namespace std::chrono_literals;
using integrators::dtp::testing::DtpScript;
using testing::ServiceProcess;

constexpr const char* kRow =
    "SELECT IFNULL(EINVGUID, '') || '|' || IFNULL(EINVSTATUSDESC, '') FROM INVOICE WHERE RECEIPTID = 1001";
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
    const std::string rowBefore = root.Value(kRow);

    const ServiceProcess& program = root.Process();
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ServiceProcess::Wait(program.Start({"-INSTALL"}), 60s), 0) << root.Log();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    EXPECT_NE(root.Log().find(refused), std::string::npos) << root.Log();

    const int ticks = root.Ticks();
    const pid_t pid = program.Start({"-FC"});
    ASSERT_TRUE(root.WaitForTicks(ticks + 1, 120s)) << root.Log();
    start = std::chrono::steady_clock::now();
    kill(pid, SIGTERM);
    EXPECT_EQ(ServiceProcess::Wait(pid, 60s), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    const std::string log = root.Log();
    SCOPED_TRACE(log);

    for (const char* send : {"SendUBLInvoice", "SendEArchiveData", "SendDespatchData", "SendReceiptData"}) {
        EXPECT_TRUE(dtp.Requests(send).empty()) << send;
    }
    // The test integrator heard nothing at all: no log-in, no look-up, no check of the connection.
    EXPECT_EQ(dtp.server.Connections(), 0u);
    EXPECT_TRUE(dtp.server.Requests().empty());
    EXPECT_NE(log.find(std::string(SendingHeldText) + refused), std::string::npos);
    // The rows wait, as they were, to be sent once the journal is put right.
    EXPECT_EQ(root.Value(kRow), rowBefore);
    EXPECT_EQ(root.Value(kSentCount), sentBefore);
    EXPECT_EQ(std::filesystem::read_symlink(journal), "/dev/zero");
}

}  // namespace
}  // namespace morvant::service
