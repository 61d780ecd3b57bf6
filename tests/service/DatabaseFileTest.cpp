#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "DocumentCopies.h"
#include "SendRecording.h"
#include "core/SendRecord.h"
#include "platform/host/ReadFile.h"
#include "tests/support/OneTick.h"
#include "tests/support/Spawn.h"

// The SQLite file is the ERP's as much as the service's: between the service's commits the file alone is the
// whole database. An operator who copies, moves or restores it while the service is stopped, paused or
// killed (with no commit under way) finds every write-back in it, or exactly what the backup held.
namespace morvant::service {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace testing;

using Waiting = std::array<std::set<int>, kKinds>;

// Straight through SQLite, as another program sees the file: the first column of the first row.
std::string Scalar(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string value = "<error>";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            value = text != nullptr ? reinterpret_cast<const char*>(text) : "<NULL>";
        } else if (rc != SQLITE_DONE) {
            value = sqlite3_errmsg(db);
        }
    } else if (db != nullptr) {
        value = sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

Waiting WaitingDocuments(const fs::path& database) {
    platform::db::Connection db(platform::db::Provider::Sqlite, database.string());
    db.Open();
    Waiting waiting;
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
        for (const Row& row : ReadRows(db, kind, nullptr)) {
            waiting[kind].insert(row.ReceiptID);
        }
    }
    return waiting;
}

// The rows of the documents, by number.
std::map<std::string, Row> RowsOf(const fs::path& database, const Waiting& waiting) {
    platform::db::Connection db(platform::db::Provider::Sqlite, database.string());
    db.Open();
    std::map<std::string, Row> rows;
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
        for (Row& row : ReadRows(db, kind, &waiting[kind])) {
            rows[row.Number] = std::move(row);
        }
    }
    return rows;
}

std::string Describe(const Row& row) {
    return row.Guid + "|" + row.DocumentNo + "|" + row.Status + "|" + (row.AutoSended ? "sent" : "-");
}

bool Unclear(const Row& row) {
    return row.Status.rfind(core::UnclearOutcomeMark, 0) == 0;
}

// Every document the integrator took is written back in `database`: the UUID it went out with on its row,
// and its number and the sent mark unless its outcome is unclear (killed before the answer was written).
void ExpectWrittenBack(const fs::path& database, const std::vector<Taken>& taken, const Waiting& waiting) {
    const std::map<std::string, Row> rows = RowsOf(database, waiting);
    for (const Taken& t : taken) {
        SCOPED_TRACE(std::string(kOperations[t.Kind].Name) + " " + t.Number);
        const auto row = rows.find(t.Number);
        ASSERT_NE(row, rows.end());
        EXPECT_EQ(row->second.Guid, t.UUID) << Describe(row->second);
        if (!Unclear(row->second)) {
            EXPECT_EQ(row->second.DocumentNo, "GIB" + t.Number) << Describe(row->second);
            EXPECT_TRUE(row->second.AutoSended) << Describe(row->second);
        }
    }
}

// Every waiting document went out once, under one UUID, and is written back in `database`.
void ExpectEveryWaitingSentOnce(const fs::path& database, const std::vector<Taken>& taken,
                                const Waiting& waiting) {
    ExpectSentOnce(taken);
    ExpectWrittenBack(database, taken, waiting);
    std::size_t waited = 0;
    for (const std::set<int>& kind : waiting) {
        waited += kind.size();
    }
    EXPECT_EQ(taken.size(), waited);
}

// The program sending the demo's documents and copies of its first e-invoice to the test integrator, in a
// root folder of its own.
class Sending {
  public:
    explicit Sending(int invoices)
        : root_(integrator.dtp.server, "tests/integrators/dtp/dtp-accounts.sql", {}, RootParent()) {
        AddCopies(Database(), {"INVOICE", "INVOICEITEM", 1001, 5001, invoices, "ANA20269"});
        waiting = WaitingDocuments(Database());
        EXPECT_EQ(root_.Install(), 0) << root_.Log();
    }

    fs::path Database() const { return root_.Path() / "erp.db"; }
    const ServiceProcess& Program() const { return root_.Process(); }
    std::string Log() const { return Tail(root_.Log()); }

    // Waits until `more` documents more than `before` were taken.
    void WaitForTaken(std::size_t before, int more) {
        ASSERT_TRUE(integrator.WaitForTaken(before + static_cast<std::size_t>(more), deadline)) << Log();
    }

    // Started once more, the program sends until nothing waits, and stops as asked.
    void SendTheRest() {
        Started started(Program());
        FinishSending(started);
    }

    // The running program sends until nothing waits, and stops as asked: it must not have ended by itself.
    void FinishSending(Started& started) {
        // Its last answers are written when the tick ends.
        const bool finished = WaitUntilNothingWaits(
            Database(), [this] { return root_.Ticks(); }, deadline, [&started] { return started.Ended(); });
        EXPECT_EQ(started.End(SIGTERM), 0) << Log();
        ASSERT_TRUE(finished) << Log();
        EXPECT_EQ(Scalar(Database(), "PRAGMA integrity_check"), "ok");
    }

    RecordingIntegrator integrator;
    Waiting waiting;
    // Only a program that hangs comes near it.
    const std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::now() + 200s;

  private:
    tests::OneTickRoot root_;
};

// A random generator that names its seed, so that a failing run can be repeated.
class Random {
  public:
    Random() : seed_(Seed()), random_(seed_) {}
    int operator()(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }
    std::string Trace() const {
        return "seed " + std::to_string(seed_) + " (MORVANT_TEST_KILL_SEED repeats the run)";
    }

  private:
    unsigned seed_;
    std::mt19937 random_;
};

// Killed at random points of a tick, the program goes on each time with what a copy of erp.db alone holds,
// as an operator who copies or moves the database file carries it on (a hot journal beside it belongs with
// it and stays). No document goes out twice or under two UUIDs.
TEST(DatabaseFile, AfterAKillTheFileAloneHoldsEveryWriteBack) {
    Random uniform;
    SCOPED_TRACE(uniform.Trace());
    Sending sending(60);
    for (int round = 0; round < 3; ++round) {
        const std::size_t before = sending.integrator.TakenSoFar().size();
        {
            Started started(sending.Program());
            sending.WaitForTaken(before, uniform(1, 15));
            std::this_thread::sleep_for(std::chrono::milliseconds(uniform(0, 20)));
            EXPECT_EQ(started.End(SIGKILL), -1);
        }
        const fs::path database = sending.Database();
        const fs::path copy = database.string() + ".copy";
        fs::copy_file(database, copy);
        fs::remove(database.string() + "-wal");
        fs::remove(database.string() + "-shm");
        fs::rename(copy, database);
        // Every write-back the killed program committed is in the file: one document after the other, so
        // all but the last it sent (whose answer may have been on its way).
        std::vector<Taken> committed = sending.integrator.TakenSoFar();
        committed.pop_back();
        ExpectWrittenBack(database, committed, sending.waiting);
        if (HasFatalFailure()) {
            return;
        }
    }
    sending.SendTheRest();
    const std::vector<Taken> taken = sending.integrator.TakenSoFar();
    ExpectSentOnce(taken);
    ExpectWrittenBack(sending.Database(), taken, sending.waiting);
}

ino_t Inode(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_ino;
}

// Killed while a send waits for its answer (no commit under way), an older backup is copied over erp.db in
// place, as cp does: the file is whole and holds what the backup held. The document whose request was on its
// way when the program was killed is unsent in the backup, but its send record in writeback.journal names the
// UUID it went out with: it keeps that UUID as an unclear outcome and never goes out under another.
TEST(DatabaseFile, AnOlderBackupRestoredInPlaceAfterAKill) {
    Random uniform;
    SCOPED_TRACE(uniform.Trace());
    Sending sending(30);
    const fs::path database = sending.Database();
    {
        Started started(sending.Program());
        sending.WaitForTaken(0, uniform(2, 8));
        EXPECT_EQ(started.End(SIGTERM), 0);
    }
    const std::size_t beforeBackup = sending.integrator.TakenSoFar().size();
    const std::string backup = platform::host::ReadFile(database);
    std::map<std::string, std::string> backupRows;
    for (const auto& [number, row] : RowsOf(database, sending.waiting)) {
        backupRows[number] = Describe(row);
    }

    // A few e-invoices more are written back before the one the integrator holds.
    sending.integrator.HoldAfter(0, static_cast<std::size_t>(uniform(1, 4)));
    std::optional<Taken> held;
    {
        Started started(sending.Program());
        held = sending.integrator.WaitForHeld(sending.deadline);
        ASSERT_TRUE(held) << sending.Log();
        EXPECT_EQ(started.End(SIGKILL), -1);
    }
    sending.integrator.Release();
    const fs::path journal = database.string() + "-journal";
    ASSERT_TRUE(!fs::exists(journal) || fs::file_size(journal) == 0) << "a commit was under way";
    const std::vector<Taken> beforeRestore = sending.integrator.TakenSoFar();
    ASSERT_GT(beforeRestore.size(), beforeBackup + 1);

    const ino_t inode = Inode(database);
    {
        std::ofstream out(database, std::ios::binary | std::ios::in | std::ios::trunc);
        out << backup;
        ASSERT_TRUE(out.flush());
    }
    ASSERT_EQ(Inode(database), inode);
    EXPECT_EQ(Scalar(database, "PRAGMA integrity_check"), "ok");
    std::map<std::string, std::string> restoredRows;
    for (const auto& [number, row] : RowsOf(database, sending.waiting)) {
        restoredRows[number] = Describe(row);
    }
    EXPECT_EQ(restoredRows, backupRows);

    sending.SendTheRest();
    // Those written back after the backup was taken are unsent in it, and are sent again: the backup's
    // choice. The one on its way is not.
    std::set<std::string> forgotten;
    for (std::size_t i = beforeBackup; i < beforeRestore.size(); ++i) {
        if (beforeRestore[i].Number != held->Number) {
            forgotten.insert(beforeRestore[i].Number);
        }
    }
    const std::vector<Taken> taken = sending.integrator.TakenSoFar();
    ExpectSentOnce(taken, forgotten);
    const std::map<std::string, Row> rows = RowsOf(database, sending.waiting);
    const Row& row = rows.at(held->Number);
    EXPECT_EQ(row.Guid, held->UUID) << Describe(row);
    EXPECT_TRUE(Unclear(row)) << Describe(row);
    EXPECT_FALSE(row.AutoSended);
}

// The database file is replaced between two documents of one tick, as a backup restored under the running
// service is (a copy renamed over the file): after the sixth e-invoice went out, the probe of the
// integrator's address that comes just before the next document's checks waits until the file is replaced.
// The program logs the lost connection instead of ending, connects to the new file at the next tick, writes
// back what the integrator took and sends the rest, each document once.
TEST(DatabaseFile, ReplacedBetweenTwoDocumentsOfATick) {
    Sending sending(12);
    const fs::path database = sending.Database();
    struct Between {
        std::mutex lock;
        std::condition_variable changed;
        bool waiting = false;
        bool replaced = false;
    };
    const auto between = std::make_shared<Between>();
    RecordingIntegrator& integrator = sending.integrator;
    integrator.dtp.server.OnOther([between, &integrator](const tests::RecordedRequest& request) {
        if (request.Method != "POST" && request.Path != "/" && integrator.TakenSoFar().size() >= 6) {
            std::unique_lock guard(between->lock);
            between->waiting = true;
            between->changed.notify_all();
            between->changed.wait_for(guard, 120s, [&] { return between->replaced; });
        }
        return tests::Reply{};
    });
    Started started(sending.Program());
    {
        std::unique_lock guard(between->lock);
        ASSERT_TRUE(between->changed.wait_until(guard, sending.deadline, [&] { return between->waiting; }))
            << sending.Log();
        const fs::path restored = database.string() + ".restored";
        fs::copy_file(database, restored);
        fs::rename(restored, database);
        between->replaced = true;
        between->changed.notify_all();
    }

    ASSERT_TRUE(sending.Program().WaitForLog("Veritabanı sunucu bağlantısı kayboldu.", 120s))
        << sending.Log();
    // Ended by SIGTERM with exit status 0: it did not abort.
    sending.FinishSending(started);
    const std::string log = sending.Program().LogText();
    EXPECT_NE(log.find("P1047 :"), std::string::npos) << Tail(log);
    // It connected again after the loss, to the new file.
    EXPECT_GT(log.rfind("TryConnectToServer.01"), log.find("Veritabanı sunucu bağlantısı kayboldu."))
        << Tail(log);

    ExpectEveryWaitingSentOnce(database, sending.integrator.TakenSoFar(), sending.waiting);
}

// As above, but the file is replaced under another program's lock, as an ERP restores a backup: the ERP
// holds the file exclusively while a copy is taken, the service goes on to its next document and waits for
// that lock, the copy is renamed over the file and only then does the ERP let go. The service's reads and
// writes that waited reach the old, unlinked file: none counts, and no document goes out twice or under two
// UUIDs. The copy is taken by another process: closing any descriptor of the file drops every lock its
// process holds on it, and a copy taken in the ERP's own process would leave the file unlocked, the service
// committing into it, and the copy older than those commits (a backup older than the service's last commit,
// whose documents are unsent in it).
TEST(DatabaseFile, ReplacedUnderAnotherProgramsLock) {
    Sending sending(12);
    const fs::path database = sending.Database();
    // The main file alone holds every commit only outside WAL mode.
    EXPECT_STRNE(Scalar(database, "PRAGMA journal_mode").c_str(), "wal");
    struct Between {
        std::mutex lock;
        std::condition_variable changed;
        bool waiting = false;
        bool released = false;
    };
    const auto between = std::make_shared<Between>();
    RecordingIntegrator& integrator = sending.integrator;
    integrator.dtp.server.OnOther([between, &integrator](const tests::RecordedRequest& request) {
        if (request.Method != "POST" && request.Path != "/" && integrator.TakenSoFar().size() >= 6) {
            std::unique_lock guard(between->lock);
            between->waiting = true;
            between->changed.notify_all();
            between->changed.wait_for(guard, 120s, [&] { return between->released; });
        }
        return tests::Reply{};
    });
    sqlite3* erp = nullptr;
    ASSERT_EQ(sqlite3_open_v2(database.c_str(), &erp, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    struct Closing {
        sqlite3* db;
        ~Closing() { sqlite3_close(db); }
    } closing{erp};
    sqlite3_busy_timeout(erp, 60000);
    const fs::path restored = database.string() + ".restored";
    Started started(sending.Program());
    std::size_t beforeLock = 0;
    {
        std::unique_lock guard(between->lock);
        ASSERT_TRUE(between->changed.wait_until(guard, sending.deadline, [&] { return between->waiting; }))
            << sending.Log();
        ASSERT_EQ(sqlite3_exec(erp, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(erp);
        beforeLock = integrator.TakenSoFar().size();
        const fs::path output = database.parent_path() / "cp.out";
        const pid_t cp = tests::SpawnProgram({"/bin/cp", database.string(), restored.string()},
                                             tests::InheritedEnvironment({}), {output, false, true});
        ASSERT_GT(cp, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(cp, &status, 0), cp);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << platform::host::ReadFile(output);
        between->released = true;
        between->changed.notify_all();
    }
    std::this_thread::sleep_for(1s);
    fs::rename(restored, database);
    // Nothing went out while the ERP held the file: the service waited for its lock.
    EXPECT_EQ(integrator.TakenSoFar().size(), beforeLock) << sending.Log();
    ASSERT_EQ(sqlite3_exec(erp, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(erp);

    // Ended by SIGTERM with exit status 0: it did not abort.
    sending.FinishSending(started);
    // What waited for the lock found the file replaced.
    const std::string log = sending.Program().LogText();
    EXPECT_NE(log.find("Veritabanı sunucu bağlantısı kayboldu."), std::string::npos) << Tail(log);
    ExpectEveryWaitingSentOnce(database, sending.integrator.TakenSoFar(), sending.waiting);
}

// Another program keeps a connection open on the file (an ERP) while the service is paused (SIGUSR1, which
// lets the running tick end) and while it is stopped (SIGTERM) in the middle of its sends: each time
// erp.db alone, copied without anything beside it, holds every write-back, and the file is not in WAL mode.
TEST(DatabaseFile, PausedOrStoppedTheFileAloneHoldsEveryWriteBack) {
    Random uniform;
    SCOPED_TRACE(uniform.Trace());
    Sending sending(40);
    const fs::path database = sending.Database();
    sqlite3* erp = nullptr;
    ASSERT_EQ(sqlite3_open_v2(database.c_str(), &erp, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    struct Closing {
        sqlite3* db;
        ~Closing() { sqlite3_close(db); }
    } closing{erp};
    // Documents the ERP releases for sending later.
    AddCopies(database, {"INVOICE", "INVOICEITEM", 1001, 5101, 40, "ANA20268"});
    ASSERT_EQ(sqlite3_exec(erp, "UPDATE INVOICE SET STATUS = '1' WHERE RECEIPTID > 5100", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);

    auto expectFileAlone = [&](const char* when) {
        SCOPED_TRACE(when);
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(erp, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        EXPECT_STRNE(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
        sqlite3_finalize(stmt);
        const fs::path alone = database.parent_path() / "alone";
        fs::remove_all(alone);
        fs::create_directory(alone);
        fs::copy_file(database, alone / "erp.db");
        EXPECT_EQ(Scalar(alone / "erp.db", "PRAGMA integrity_check"), "ok");
        ExpectWrittenBack(alone / "erp.db", sending.integrator.TakenSoFar(), sending.waiting);
    };

    // The ERP reads while the service sends.
    const auto read = [&] {
        ASSERT_EQ(sqlite3_exec(erp, "SELECT count(*) FROM INVOICE", nullptr, nullptr, nullptr), SQLITE_OK);
    };
    Started started(sending.Program());
    sending.WaitForTaken(0, uniform(2, 10));
    read();
    started.Signal(SIGUSR1);
    ASSERT_TRUE(sending.Program().WaitForLog("Hizmet duraktatıldı.", 120s)) << sending.Log();
    expectFileAlone("paused");

    // The ERP releases documents while the service is paused; it continues, and is stopped while it sends
    // them.
    const std::size_t beforeContinue = sending.integrator.TakenSoFar().size();
    ASSERT_EQ(sqlite3_exec(erp, "UPDATE INVOICE SET STATUS = '2' WHERE RECEIPTID > 5100", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    const Waiting added = WaitingDocuments(database);
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
        sending.waiting[kind].insert(added[kind].begin(), added[kind].end());
    }
    started.Signal(SIGUSR2);
    sending.WaitForTaken(beforeContinue, uniform(2, 10));
    read();
    EXPECT_EQ(started.End(SIGTERM), 0);
    expectFileAlone("stopped");
    ExpectSentOnce(sending.integrator.TakenSoFar());
}

}  // namespace
}  // namespace morvant::service
