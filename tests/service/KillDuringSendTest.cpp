#include <gtest/gtest.h>
#include <signal.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "DocumentCopies.h"
#include "SendRecording.h"
#include "core/SendRecord.h"
#include "foundation/WriteBackJournal.h"
#include "platform/host/ReadFile.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/OneTick.h"

// The real program sends through DTP's adapter to the test integrator and is killed (SIGKILL) at random
// points, again and again, each time started anew, until it has sent everything. The integrator takes every
// request that reaches it whole. No document may reach it under two UUIDs; each one it took is written back
// with its number and that UUID, or - killed before the answer was written - keeps that UUID with a status
// text naming the doubt; and nothing is left half-written.
namespace morvant::service {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace testing;

// Hidden temporary files of replaced files below the root.
std::set<fs::path> TemporaryFiles(const fs::path& root) {
    std::set<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().filename().string().rfind(".morvant-", 0) == 0) {
            found.insert(entry.path());
        }
    }
    return found;
}

TEST(KillDuringSend, NoDocumentIsSentTwiceAndNothingIsHalfWritten) {
    const unsigned seed = Seed();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (MORVANT_TEST_KILL_SEED repeats the run)");
    std::mt19937 random(seed);
    auto uniform = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };

    RecordingIntegrator integrator;
    const tests::OneTickRoot root(integrator.dtp.server, "tests/integrators/dtp/dtp-accounts.sql", {},
                                  RootParent());
    const fs::path database = root.Path() / "erp.db";
    // Copies of the first e-invoice, the despatch advice to a depot and the producer receipt wait with the
    // demo's own documents.
    testing::AddCopies(database, {"INVOICE", "INVOICEITEM", 1001, 5001, 160, "ANA20269"});
    testing::AddCopies(database, {"DELIVERY", "DELIVERYTRANS", 2002, 6001, 15, "IRS20269"});
    testing::AddCopies(database, {"MUSTAHSIL", "MUSTAHSILITEM", 4001, 7001, 15, "MST20269"});

    platform::db::Connection db(platform::db::Provider::Sqlite, database.string());
    db.Open();
    std::array<std::set<int>, kKinds> waiting;
    std::size_t documents = 0;
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
        for (const Row& row : ReadRows(db, kind, nullptr)) {
            waiting[kind].insert(row.ReceiptID);
            ++documents;
        }
    }
    db.Close();
    ASSERT_GE(documents, 200u);
    ASSERT_EQ(root.Install(), 0) << root.Log();

    // Only a program that hangs comes near it; the test's time limit is five minutes.
    const auto deadline = std::chrono::steady_clock::now() + 240s;
    const ServiceProcess& program = root.Process();
    const fs::path journal = root.Path() / "writeback.journal";
    std::vector<Taken> held;
    int kills = 0;
    auto kill = [&](Started& started) {
        EXPECT_EQ(started.End(SIGKILL), -1);
        ++kills;
        integrator.Release();
        // What the journal holds is readable by the next start, whole lines only.
        if (fs::exists(journal)) {
            EXPECT_NO_THROW(foundation::WriteBackJournal::Parse(platform::host::ReadFile(journal)))
                << "after kill " << kills;
        }
    };
    // Each kind is killed once while the integrator holds one of its documents; a kill lands during a start,
    // and two a little after a random send, while answers are late now and then. The e-invoices go first,
    // then the few e-archive invoices, the despatch advices and the producer receipts.
    enum class Round { AtStart, AfterSend, Held };
    struct Plan {
        Round Kind;
        std::size_t Operation;
        int Spread;  // how many sends it may let go first
    };
    const std::vector<Plan> rounds{
        {Round::AtStart, 0, 0},   {Round::Held, 0, 60}, {Round::AfterSend, 0, 60}, {Round::Held, 1, 1},
        {Round::AfterSend, 1, 8}, {Round::Held, 2, 4},  {Round::Held, 3, 4}};
    for (const Plan& round : rounds) {
        const std::size_t before = integrator.TakenSoFar().size();
        if (round.Kind == Round::Held) {
            integrator.HoldAfter(round.Operation, static_cast<std::size_t>(uniform(0, round.Spread)));
        }
        Started started(program);
        switch (round.Kind) {
            case Round::AtStart:
                std::this_thread::sleep_for(std::chrono::milliseconds(uniform(0, 1500)));
                break;
            case Round::AfterSend:
                ASSERT_TRUE(integrator.WaitForTaken(
                    before + static_cast<std::size_t>(uniform(1, round.Spread)), deadline))
                    << Tail(root.Log());
                std::this_thread::sleep_for(std::chrono::milliseconds(uniform(0, 20)));
                break;
            case Round::Held: {
                const std::optional<Taken> document = integrator.WaitForHeld(deadline);
                ASSERT_TRUE(document) << Tail(root.Log());
                held.push_back(*document);
                break;
            }
        }
        kill(started);
    }

    // The last start runs until nothing waits any more, and stops as asked.
    const std::set<fs::path> leftBehind = TemporaryFiles(root.Path());
    db.Open();
    Started started(program);
    bool finished = false;
    while (!finished && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(200ms);
        finished = NothingWaits(db);
    }
    // Its last answers are written when the tick ends.
    const int ticks = root.Ticks();
    while (finished && root.Ticks() == ticks && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(started.End(SIGTERM), 0);
    ASSERT_TRUE(finished) << Tail(root.Log());

    // What the integrator took, by document number.
    std::map<std::string, std::set<std::string>> uuidsOf;
    std::map<std::string, int> takenTimes;
    for (const Taken& t : integrator.TakenSoFar()) {
        uuidsOf[t.Number].insert(t.UUID);
        ++takenTimes[t.Number];
    }
    std::size_t doubts = 0;
    std::map<std::string, Row> rowOf;
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
        const std::vector<Row> rows = ReadRows(db, kind, &waiting[kind]);
        EXPECT_EQ(rows.size(), waiting[kind].size());
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(kOperations[kind].Name) + " " + row.Number);
            const bool doubt = row.Status.rfind(core::UnclearOutcomeMark, 0) == 0;
            const std::set<std::string>& uuids = uuidsOf[row.Number];
            EXPECT_LE(uuids.size(), 1u) << "sent under two UUIDs";
            EXPECT_LE(takenTimes[row.Number], 1) << "sent twice";
            if (doubt) {
                ++doubts;
                EXPECT_FALSE(row.AutoSended);
                EXPECT_FALSE(row.Guid.empty());
            }
            if (uuids.empty()) {
                // Killed after its UUID was recorded, before its request left.
                EXPECT_TRUE(doubt) << row.Status;
            } else {
                EXPECT_EQ(row.Guid, *uuids.begin());
                if (!doubt) {
                    // The adapter's write-back and the send loop's are one commit: all of it or none.
                    EXPECT_EQ(row.DocumentNo, "GIB" + row.Number);
                    EXPECT_TRUE(row.AutoSended);
                }
            }
            rowOf[row.Number] = row;
        }
    }
    // A killed process had one document on its way at most.
    EXPECT_LE(doubts, static_cast<std::size_t>(kills));
    // Each document held while its sender was killed keeps the UUID it went out with, marked unclear.
    for (const Taken& t : held) {
        const Row& row = rowOf[t.Number];
        EXPECT_EQ(row.Guid, t.UUID) << t.Number;
        EXPECT_EQ(row.Status.rfind(core::UnclearOutcomeMark, 0), 0u) << t.Number << ": " << row.Status;
    }

    // Nothing is half-written: the database is whole, every answer reached it, every saved XML file is
    // well-formed. A kill may leave the hidden temporary file it was writing, one at most; a run that ends
    // normally leaves none.
    platform::db::Query check;
    check.SetConnection(&db);
    check.SetSQL("PRAGMA integrity_check");
    check.Open();
    EXPECT_EQ(check.Fields(0).AsString(), "ok");
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_FALSE(fs::exists(journal.string() + ".unreadable"));
    const std::set<fs::path> temporary = TemporaryFiles(root.Path());
    EXPECT_EQ(temporary, leftBehind);
    EXPECT_LE(temporary.size(), static_cast<std::size_t>(kills));
    std::size_t xmlFiles = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root.Path())) {
        if (entry.is_regular_file() && entry.path().extension() == ".xml" &&
            entry.path().filename().string().rfind(".morvant-", 0) != 0) {
            ++xmlFiles;
            EXPECT_NO_THROW(platform::xml::Document::ParseFile(entry.path().string())) << entry.path();
        }
    }
    EXPECT_GE(xmlFiles, documents);
}

}  // namespace
}  // namespace morvant::service
