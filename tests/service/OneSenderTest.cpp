#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "DocumentCopies.h"
#include "SendRecording.h"
#include "core/SendRecord.h"
#include "platform/host/FileIdentity.h"
#include "platform/host/ReadFile.h"
#include "tests/support/OneTick.h"

// One sender per root and per database: a second program on the same root folder, or on the same SQLite file
// from a root of its own, sends nothing and says why; an installation run beside the service leaves its
// journal alone; a paused service holds no database open, so that a file restored meanwhile is read afresh.
namespace morvant::service {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace testing;

// The demo's documents and copies of its first e-invoice, sent through DTP's adapter to a test integrator
// that records what it took.
class OneSenderRoot {
  public:
    explicit OneSenderRoot(int invoices)
        : root(integrator.dtp.server, "tests/integrators/dtp/dtp-accounts.sql", {}, RootParent()) {
        AddCopies(Database(), {"INVOICE", "INVOICEITEM", 1001, 5001, invoices, "ANA20269"});
        platform::db::Connection db(platform::db::Provider::Sqlite, Database().string());
        db.Open();
        for (std::size_t kind = 0; kind < kKinds; ++kind) {
            waiting += ReadRows(db, kind, nullptr).size();
        }
        EXPECT_EQ(root.Install(), 0) << root.Log();
    }

    fs::path Database() const { return root.Path() / "erp.db"; }
    const ServiceProcess& Program() const { return root.Process(); }

    // Waits until nothing waits any more and the tick of the program that sends (by default this root's) has
    // ended.
    bool WaitUntilAllSent(const ServiceProcess* sender = nullptr) const {
        const auto ticks = [&] {
            const std::string log = sender != nullptr ? sender->LogText() : root.Log();
            int count = 0;
            for (auto at = log.find(root.kTickDone); at != std::string::npos;
                 at = log.find(root.kTickDone, at + 1)) {
                ++count;
            }
            return count;
        };
        return WaitUntilNothingWaits(Database(), ticks, deadline);
    }

    RecordingIntegrator integrator;
    tests::OneTickRoot root;
    std::size_t waiting = 0;
    const std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::now() + 150s;
};

// The first of two processes to end by itself, with its exit status.
std::optional<std::pair<pid_t, int>> FirstToEnd(pid_t a, pid_t b, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        for (const pid_t pid : {a, b}) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                return std::make_pair(pid, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            }
        }
        std::this_thread::sleep_for(20ms);
    }
    return std::nullopt;
}

struct SecondSender {
    const char* Name;
    bool OwnRoot;  // a root of its own naming the same SQLite file, or the same root
    const char* Says;
};

class OneSender : public ::testing::TestWithParam<SecondSender> {};

// Two programs started together: one sends every document once, the other ends at once with a failure
// (the unit's restart tries again later), saying who sends.
TEST_P(OneSender, TwoProgramsStartedTogetherSendEachDocumentOnce) {
    const SecondSender& param = GetParam();
    OneSenderRoot sending(30);
    std::optional<ServiceRoot> otherRoot;
    std::optional<ServiceProcess> other;
    if (param.OwnRoot) {
        otherRoot.emplace(RootParent());
        std::ofstream(otherRoot->Path() / "SYSTEM.INI", std::ios::binary)
            << "[DataBase]\r\nProvider=SQLite\r\nDatabaseName=" << sending.Database().string()
            << "\r\nServerPrgPath=" << otherRoot->Path().string()
            << "\r\n[Service]\r\nInternetCheckURL=" << sending.integrator.dtp.server.Url("/") << "\r\n";
        fs::copy(fs::path(MORVANT_BINARY_DIR) / "templates", otherRoot->Path(), fs::copy_options::recursive);
        other.emplace(*otherRoot);
        ASSERT_EQ(other->Run({"/install"}), 0) << otherRoot->LogText();
    }
    const ServiceProcess& second = other ? *other : sending.Program();
    const pid_t a = sending.Program().Start({"-FC"}, true, "first.txt");
    const pid_t b = second.Start({"-FC"}, true, "second.txt");
    // Neither outlives a failed test.
    struct Running {
        std::vector<pid_t> pids;
        ~Running() {
            for (const pid_t pid : pids) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
    } running{{a, b}};
    const auto ended = FirstToEnd(a, b, 60s);
    ASSERT_TRUE(ended) << sending.root.Log();
    const pid_t winner = ended->first == a ? b : a;
    running.pids = {winner};
    EXPECT_NE(ended->second, 0);
    const std::string said =
        ended->first == a ? sending.Program().Stdout("first.txt") : second.Stdout("second.txt");
    EXPECT_NE(said.find(param.Says), std::string::npos) << said;
    if (!param.OwnRoot) {
        EXPECT_NE(said.find("PID " + std::to_string(winner)), std::string::npos) << said;
    }

    const bool finished = sending.WaitUntilAllSent(winner == a ? &sending.Program() : &second);
    ::kill(winner, SIGTERM);
    EXPECT_EQ(ServiceProcess::Wait(winner), 0);
    running.pids.clear();
    ASSERT_TRUE(finished) << Tail(sending.root.Log());
    const std::vector<Taken> taken = sending.integrator.TakenSoFar();
    ExpectSentOnce(taken);
    EXPECT_EQ(taken.size(), sending.waiting);
}

INSTANTIATE_TEST_SUITE_P(
    RootOrDatabase, OneSender,
    ::testing::Values(SecondSender{"SameRoot", false, "kök klasörüne başka bir işlem hizmet veriyor"},
                      SecondSender{"SameDatabase", true,
                                   "veritabanı dosyasına başka bir kök klasörün hizmeti gönderim yapıyor"}),
    [](const ::testing::TestParamInfo<SecondSender>& sender) { return std::string(sender.param.Name); });

// -INSTALL while a document is on its way leaves the running service's journal where it is; killed while the
// next one is on its way and started again, the service sends nothing twice.
TEST(OneSenderInstall, BesideARunningServiceLeavesItsJournalAlone) {
    OneSenderRoot sending(12);
    const fs::path journal = sending.root.Path() / "writeback.journal";
    sending.integrator.HoldAfter(0, 2);
    std::vector<Taken> held;
    {
        Started started(sending.Program());
        const std::optional<Taken> first = sending.integrator.WaitForHeld(sending.deadline);
        ASSERT_TRUE(first) << Tail(sending.root.Log());
        held.push_back(*first);
        const auto written = platform::host::RegularFileIdentity(journal);
        ASSERT_TRUE(written);

        const ServiceProcess& program = sending.Program();
        EXPECT_EQ(ServiceProcess::Wait(program.Start({"/install"}, true, "install.txt")), 0);
        const std::string said = program.Stdout("install.txt");
        EXPECT_NE(said.find("kök klasörüne başka bir işlem hizmet veriyor"), std::string::npos) << said;
        const auto after = platform::host::RegularFileIdentity(journal);
        ASSERT_TRUE(after) << "the running service's journal was removed";
        EXPECT_EQ(after->Inode, written->Inode);
        EXPECT_EQ(after->Device, written->Device);

        // The next document on its way when the service is killed.
        sending.integrator.Release();
        sending.integrator.HoldAfter(0, 0);
        const std::optional<Taken> second = sending.integrator.WaitForHeld(sending.deadline);
        ASSERT_TRUE(second) << Tail(sending.root.Log());
        held.push_back(*second);
        EXPECT_EQ(started.End(SIGKILL), -1);
        sending.integrator.Release();
    }

    Started again(sending.Program());
    const bool finished = sending.WaitUntilAllSent();
    EXPECT_EQ(again.End(SIGTERM), 0);
    ASSERT_TRUE(finished) << Tail(sending.root.Log());
    ExpectSentOnce(sending.integrator.TakenSoFar());
    // The one on its way at the kill keeps the UUID it went out with, its outcome named unclear.
    const std::string number = "'" + held.back().Number + "'";
    EXPECT_EQ(sending.root.Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTNO = " + number),
              held.back().UUID);
    EXPECT_EQ(sending.root.Value("SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTNO = " + number)
                  .rfind(core::UnclearOutcomeMark, 0),
              0u);
}

// Bytes of the SQLite header that tell a reader whether the pages it keeps are still those of the file: the
// change counter and the number it was valid for.
void CopyChangeCounter(const fs::path& from, const fs::path& to) {
    std::string header(100, '\0');
    std::ifstream(from, std::ios::binary).read(header.data(), 100);
    std::fstream out(to, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(24);
    out.write(header.data() + 24, 4);
    out.seekp(92);
    out.write(header.data() + 92, 4);
}

// Paused, the service holds no database open: a copy restored in place whose change counter is the same as
// the file's, in which the ERP had released documents, is read afresh once the service continues, and the
// documents go out in the next tick, once.
TEST(OneSenderPause, AFileRestoredInPlaceIsReadAfresh) {
    OneSenderRoot sending(6);
    const fs::path database = sending.Database();
    // Documents the ERP released in the copy that will be restored.
    AddCopies(database, {"INVOICE", "INVOICEITEM", 1001, 5101, 3, "ANA20268"});
    sending.root.Exec("UPDATE INVOICE SET STATUS = '1' WHERE RECEIPTID > 5100");

    Started started(sending.Program());
    ASSERT_TRUE(sending.WaitUntilAllSent()) << Tail(sending.root.Log());
    const std::size_t before = sending.integrator.TakenSoFar().size();
    EXPECT_EQ(before, sending.waiting);
    started.Signal(SIGUSR1);
    ASSERT_TRUE(sending.Program().WaitForLog("Hizmet duraktatıldı.", 60s)) << Tail(sending.root.Log());

    const fs::path copy = database.parent_path() / "restored.db";
    fs::copy_file(database, copy);
    {
        platform::db::Connection db(platform::db::Provider::Sqlite, copy.string());
        db.Open();
        db.ExecSQL("UPDATE INVOICE SET STATUS = '2' WHERE RECEIPTID > 5100");
    }
    CopyChangeCounter(database, copy);
    ASSERT_EQ(fs::file_size(copy), fs::file_size(database));
    // In place: the same file, its bytes written over.
    {
        const std::string bytes = platform::host::ReadFile(copy);
        std::ofstream out(database, std::ios::binary | std::ios::in | std::ios::out);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    started.Signal(SIGUSR2);
    EXPECT_TRUE(sending.integrator.WaitForTaken(before + 3, std::chrono::steady_clock::now() + 30s))
        << Tail(sending.root.Log());
    ASSERT_TRUE(sending.WaitUntilAllSent()) << Tail(sending.root.Log());
    EXPECT_EQ(started.End(SIGTERM), 0);
    const std::vector<Taken> taken = sending.integrator.TakenSoFar();
    ExpectSentOnce(taken);
    EXPECT_EQ(taken.size(), before + 3);
}

}  // namespace
}  // namespace morvant::service
