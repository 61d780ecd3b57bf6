#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/statvfs.h>
#include <sys/wait.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "foundation/uUtility_eBelge.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/host/Base64.h"
#include "platform/xml/XmlDocument.h"
#include "tests/integrators/dtp/DtpScript.h"
#include "tests/service/ServiceProcess.h"

// The real program sending through DTP's adapter to a test integrator that records what it took, for tests
// that end the program (kill, stop, pause) in the middle of its sends and look at what is left.
namespace morvant::service::testing {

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

// No document reached the integrator twice, nor under two UUIDs, but those in `except`.
inline void ExpectSentOnce(const std::vector<Taken>& taken, const std::set<std::string>& except = {}) {
    std::map<std::string, std::set<std::string>> uuids;
    std::map<std::string, int> times;
    for (const Taken& t : taken) {
        uuids[t.Number].insert(t.UUID);
        ++times[t.Number];
    }
    for (const auto& [number, count] : times) {
        if (except.count(number) == 0) {
            EXPECT_EQ(count, 1) << number << " sent twice";
            EXPECT_EQ(uuids[number].size(), 1u) << number << " sent under two UUIDs";
        }
    }
}

// The number and UUID of the UBL document a request carries (in DTP's element for the kind, or the one
// given); nothing when the request is not whole (the sender died while it went out), which an integrator
// does not take.
inline std::optional<Taken> DocumentOf(const std::string& body, std::size_t kind,
                                       const std::string& element = {}) {
    try {
        const auto envelope = platform::xml::Document::Parse(body, platform::xml::ParseMode::Outside);
        const platform::xml::Node data = envelope.Root().SelectSingleNode(
            "//*[local-name()='" + (element.empty() ? std::string(kOperations[kind].DataElement) : element) +
            "']");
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
inline tests::Reply Accepted(const Taken& d) {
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
inline std::vector<Row> ReadRows(platform::db::Connection& db, std::size_t kind,
                                 const std::set<int>* receipts) {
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

    // Whether the program has ended by itself; it stays to be waited for by End.
    bool Ended() const {
        siginfo_t info{};
        return pid_ > 0 &&
               ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == pid_;
    }

    // Sends a control request (pause, continue) and goes on.
    void Signal(int signal) const { ::kill(pid_, signal); }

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
inline bool NothingWaits(platform::db::Connection& db) {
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

// Polls the SQLite file until none of its documents waits (false when the deadline or `gaveUp` came first),
// then waits for the end of the tick the sending program is in, whose last answers are written when it ends.
// `ticks` counts the sending program's ended ticks.
inline bool WaitUntilNothingWaits(const fs::path& database, const std::function<int()>& ticks,
                                  std::chrono::steady_clock::time_point deadline,
                                  const std::function<bool()>& gaveUp = {}) {
    using namespace std::chrono_literals;
    platform::db::Connection db(platform::db::Provider::Sqlite, database.string());
    bool finished = false;
    while (!finished && !(gaveUp && gaveUp()) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(200ms);
        try {
            if (!db.Connected()) {
                db.Open();
            }
            finished = NothingWaits(db);
        } catch (const std::exception&) {
            // busy: the program writes
        }
    }
    const int ended = ticks();
    while (finished && ticks() == ended && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(50ms);
    }
    return finished;
}

// Where the root folder goes: in memory when the machine has room there and lets programs run from it. A
// killed process leaves what it wrote on any file system; in memory, the flushes against a power cut cost
// nothing, so the test does not wait for a busy disk.
inline fs::path RootParent() {
    const fs::path memory = "/dev/shm";
    struct statvfs info {};
    if (statvfs(memory.c_str(), &info) == 0 && (info.f_flag & ST_NOEXEC) == 0 &&
        static_cast<unsigned long long>(info.f_bavail) * info.f_frsize >= (1ull << 30)) {
        return memory;
    }
    return fs::temp_directory_path();
}

// The end of the log, for a failure message.
inline std::string Tail(const std::string& log) {
    return log.size() > 20000 ? log.substr(log.size() - 20000) : log;
}

inline unsigned Seed() {
    if (const char* given = std::getenv("MORVANT_TEST_KILL_SEED")) {
        return static_cast<unsigned>(std::strtoul(given, nullptr, 10));
    }
    return std::random_device{}();
}

}  // namespace morvant::service::testing
