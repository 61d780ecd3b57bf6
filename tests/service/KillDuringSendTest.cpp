#include <gtest/gtest.h>
#include <signal.h>
#include <sys/statvfs.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "DocumentCopies.h"
#include "core/SendRecord.h"
#include "foundation/WriteBackJournal.h"
#include "foundation/uUtility_eBelge.h"
#include "platform/host/Base64.h"
#include "platform/host/ReadFile.h"
#include "platform/xml/XmlDocument.h"
#include "tests/integrators/dtp/DtpScript.h"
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
using foundation::TDocumentType;
using integrators::dtp::testing::DespatchState;
using integrators::dtp::testing::DtpScript;
using integrators::dtp::testing::EnvelopeState;
using integrators::dtp::testing::InvoiceState;
using integrators::dtp::testing::OperationAnswer;
using integrators::dtp::testing::ReceiptInfo;
using integrators::dtp::testing::ReceiptPack;
using testing::ServiceProcess;

// DTP's send operations in the order the accounts send them, each with the element that carries the document.
struct Operation {
    TDocumentType Kind;
    const char* Name;
    const char* DataElement;
};
constexpr Operation kOperations[] = {
    {TDocumentType::dteInvoice, "SendUBLInvoice", "InvoiceRawData"},
    {TDocumentType::dteArchiveInvoice, "SendEArchiveData", "InvoiceRawData"},
    {TDocumentType::dteDespatch, "SendDespatchData", "despatchRawData"},
    {TDocumentType::dteGrowers, "SendReceiptData", "ReceiptRawData"},
};
constexpr std::size_t kKinds = std::size(kOperations);

// A document the integrator took: its number and the UUID it came with.
struct Taken {
    std::size_t Kind = 0;  // index into kOperations
    std::string Number;
    std::string UUID;
};

// The number and UUID of the UBL document a request carries; nothing when the request is not whole (the
// sender died while it went out), which an integrator does not take.
std::optional<Taken> DocumentOf(const std::string& body, std::size_t kind) {
    try {
        const auto envelope = platform::xml::Document::Parse(body, platform::xml::ParseMode::Outside);
        const platform::xml::Node data = envelope.Root().SelectSingleNode(
            std::string("//*[local-name()='") + kOperations[kind].DataElement + "']");
        const std::optional<std::string> xml = platform::host::DecodeBase64(data.Text());
        if (!xml) {
            return std::nullopt;
        }
        const auto document = platform::xml::Document::Parse(*xml, platform::xml::ParseMode::Outside);
        Taken taken{kind, document.Root().SelectSingleNode("*[local-name()='ID']").Text(),
                    document.Root().SelectSingleNode("*[local-name()='UUID']").Text()};
        if (taken.Number.empty() || taken.UUID.empty()) {
            return std::nullopt;
        }
        return taken;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// DTP's answer that takes the document under the integrator's number "GIB" + its own.
tests::Reply Accepted(const Taken& d) {
    const std::string number = "GIB" + d.Number;
    switch (kOperations[d.Kind].Kind) {
        case TDocumentType::dteInvoice:
        case TDocumentType::dteArchiveInvoice:
            return OperationAnswer(
                kOperations[d.Kind].Name,
                EnvelopeState("Successful", "", InvoiceState("Successful", d.UUID, number)));
        case TDocumentType::dteDespatch:
            return OperationAnswer(
                "SendDespatchData",
                EnvelopeState("Successful", "", DespatchState("Successful", d.UUID, number), "Despatches"));
        case TDocumentType::dteGrowers:
            break;
    }
    return OperationAnswer("SendReceiptData",
                           ReceiptPack("Successful", "", ReceiptInfo(d.UUID, number, "Kuyrukta")), true);
}

// The test integrator as DTP: it records what it took, answers every seventh send a little late, and can
// hold one send until the test has killed its sender.
class RecordingIntegrator {
  public:
    RecordingIntegrator() : state_(std::make_shared<State>()) {
        dtp.server.OnOther(tests::Reply{});  // the internet check and the receivers' mailbox look-ups
        dtp.server.StopRecording();          // what it took is kept here
        for (std::size_t kind = 0; kind < kKinds; ++kind) {
            dtp.server.On(std::string(integrators::dtp::testing::kNs) + kOperations[kind].Name,
                          [state = state_, kind](const tests::RecordedRequest& request) {
                              return state->Take(request, kind);
                          });
        }
    }
    ~RecordingIntegrator() { Release(); }

    // The next send of `kind` once `skip` more of that kind have come, or the next of a later kind if none
    // is left, is held.
    void HoldAfter(std::size_t kind, std::size_t skip) {
        std::lock_guard guard(state_->lock);
        state_->holdKind = kind;
        state_->holdAt = state_->CountOf(kind) + 1 + skip;
        state_->held.reset();
    }

    // Waits until a send is held, or the deadline has passed.
    std::optional<Taken> WaitForHeld(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock guard(state_->lock);
        state_->changed.wait_until(guard, deadline, [&] { return state_->held.has_value(); });
        return state_->held;
    }

    // Lets a held send answer (to nobody, once its sender is dead); nothing is held from now on.
    void Release() {
        std::lock_guard guard(state_->lock);
        state_->holdKind.reset();
        ++state_->releases;
        state_->changed.notify_all();
    }

    // Waits until `count` documents have been taken in all, or the deadline has passed.
    bool WaitForTaken(std::size_t count, std::chrono::steady_clock::time_point deadline) {
        std::unique_lock guard(state_->lock);
        return state_->changed.wait_until(guard, deadline, [&] { return state_->taken.size() >= count; });
    }

    std::vector<Taken> TakenSoFar() const {
        std::lock_guard guard(state_->lock);
        return state_->taken;
    }

    DtpScript dtp;

  private:
    struct State {
        std::mutex lock;
        std::condition_variable changed;
        std::vector<Taken> taken;
        std::optional<std::size_t> holdKind;
        std::size_t holdAt = 0;
        std::optional<Taken> held;
        std::size_t releases = 0;

        std::size_t CountOf(std::size_t kind) const {
            std::size_t n = 0;
            for (const Taken& t : taken) {
                n += t.Kind == kind ? 1 : 0;
            }
            return n;
        }

        tests::Reply Take(const tests::RecordedRequest& request, std::size_t kind) {
            const std::optional<Taken> document = DocumentOf(request.Body, kind);
            if (!document) {
                return tests::Reply::Http(400, "eksik istek");
            }
            std::unique_lock guard(lock);
            taken.push_back(*document);
            changed.notify_all();
            if (holdKind && !held && (kind > *holdKind || (kind == *holdKind && CountOf(kind) >= holdAt))) {
                held = *document;
                changed.notify_all();
                const std::size_t releasesBefore = releases;
                changed.wait_for(guard, 300s, [&] { return releases != releasesBefore; });
            }
            tests::Reply reply = Accepted(*document);
            if (taken.size() % 7 == 0) {
                reply.Delay = 25ms;
            }
            return reply;
        }
    };
    std::shared_ptr<State> state_;
};

// A document that waited for the service at the start, and what its row says at the end.
struct Row {
    std::size_t Kind = 0;
    int ReceiptID = 0;
    std::string Number;  // RECEIPTNO
    std::string Guid;
    std::string DocumentNo;
    std::string Status;  // the status text; a producer receipt's status
    bool AutoSended = false;
};

// Rows of a kind that the service's selection of company 1 takes: without `receipts` those still waiting (no
// UUID yet, or one prepared offline), otherwise the receipts given, whatever their state.
std::vector<Row> ReadRows(platform::db::Connection& db, std::size_t kind, const std::set<int>* receipts) {
    const auto& fields = foundation::DocumentFields[kOperations[kind].Kind];
    const std::string guid(fields.GuidField);
    const std::string status(fields.StatusField);
    const std::string text = fields.StatusDescField.empty() ? status : std::string(fields.StatusDescField);
    std::string where = " WHERE COMPANYID = 1";
    switch (kOperations[kind].Kind) {
        case TDocumentType::dteInvoice:
            where += " AND SALESTYPE = 4 AND STATUS = '2'";
            break;
        case TDocumentType::dteArchiveInvoice:
            where += " AND SALESTYPE IN (5, 6) AND STATUS = '2'";
            break;
        default:
            break;
    }
    if (receipts == nullptr) {
        where += " AND (IFNULL(" + guid + ", '') = '' OR IFNULL(" + status + ", '') = 'OFFL')";
    }
    platform::db::Query q;
    q.SetConnection(&db);
    q.SetSQL("SELECT RECEIPTID, RECEIPTNO, IFNULL(" + guid + ", ''), IFNULL(DOCUMENTNO, ''), IFNULL(" + text +
             ", ''), AUTOSENDED FROM " + std::string(fields.TableName) + where + " ORDER BY RECEIPTID");
    q.Open();
    std::vector<Row> rows;
    for (q.First(); !q.Eof(); q.Next()) {
        Row row{kind,
                q.Fields(0).AsInteger(),
                q.Fields(1).AsString(),
                q.Fields(2).AsString(),
                q.Fields(3).AsString(),
                q.Fields(4).AsString(),
                q.Fields(5).AsBoolean()};
        if (receipts == nullptr || receipts->count(row.ReceiptID) > 0) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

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

// The program as started once; killed should the test end early.
class Started {
  public:
    explicit Started(const ServiceProcess& program) : pid_(program.Start({"-FC"})) {}
    ~Started() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ServiceProcess::Wait(pid_);
        }
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    // Sends the signal and waits for the end: the exit status, -1 after a signal.
    int End(int signal) {
        ::kill(pid_, signal);
        const int status = ServiceProcess::Wait(pid_);
        pid_ = 0;
        return status;
    }

  private:
    pid_t pid_;
};

// Whether none of the documents waits any more; false also while the database is busy.
bool NothingWaits(platform::db::Connection& db) {
    try {
        for (std::size_t kind = 0; kind < kKinds; ++kind) {
            if (!ReadRows(db, kind, nullptr).empty()) {
                return false;
            }
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Where the root folder goes: in memory when the machine has room there and lets programs run from it. A
// killed process leaves what it wrote on any file system; in memory, the flushes against a power cut cost
// nothing, so the test does not wait for a busy disk.
fs::path RootParent() {
    const fs::path memory = "/dev/shm";
    struct statvfs info {};
    if (statvfs(memory.c_str(), &info) == 0 && (info.f_flag & ST_NOEXEC) == 0 &&
        static_cast<unsigned long long>(info.f_bavail) * info.f_frsize >= (1ull << 30)) {
        return memory;
    }
    return fs::temp_directory_path();
}

// The end of the log, for a failure message.
std::string Tail(const std::string& log) {
    return log.size() > 20000 ? log.substr(log.size() - 20000) : log;
}

unsigned Seed() {
    if (const char* given = std::getenv("MORVANT_TEST_KILL_SEED")) {
        return static_cast<unsigned>(std::strtoul(given, nullptr, 10));
    }
    return std::random_device{}();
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
