#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "DemoAccount.h"
#include "DocumentCopies.h"
#include "SendRecording.h"
#include "core/SendRecord.h"
#include "foundation/DocumentDue.h"
#include "foundation/TextUtils.h"
#include "foundation/WriteBackJournal.h"
#include "platform/host/ReadFile.h"
#include "service/ServiceTexts.h"
#include "tests/support/OneTick.h"

// The real program sends e-invoices through DTP's adapter to the test integrator, on a real SQLite file
// whose ERP has a rule (a trigger, a CHECK constraint) that refuses a document's write-back. The refused
// write-back is neither cut nor dropped: no row is half written, the whole of it stays in the journal, no
// document goes out twice or under a second UUID, and the sending waits (no request at all reaches the
// integrator) with one line a tick that names the document, the values it writes and the database's error.
// Once the rule is mended, with the program stopped or while it runs, the next tick writes the row and the
// sending goes on by itself.
namespace morvant::service {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace testing;

// An ERP's rule on the invoice table, and how it is mended.
struct ErpRule {
    const char* Name;
    std::function<void(const fs::path&)> Add;
    std::function<void(const fs::path&)> Mend;
    const char* Says;         // what the database says when the rule refuses
    bool RefusesUnclearMark;  // it refuses the record of a send on its way (UUID and status text) as well
};

void ExecOnErpFile(const fs::path& Database, const std::string& Sql) {
    platform::db::Connection db(platform::db::Provider::Sqlite, Database.string());
    db.Open();
    db.ExecScript(Sql);
}

std::function<void(const fs::path&)> RuleTrigger(const std::string& Column, const std::string& When,
                                                 const std::string& Says) {
    return [=](const fs::path& database) {
        ExecOnErpFile(database, "CREATE TRIGGER ERP_RULE BEFORE UPDATE OF " + Column + " ON INVOICE WHEN " +
                                    When + " BEGIN SELECT RAISE(ABORT, " + foundation::QuotedText(Says) +
                                    "); END;");
    };
}

// A trigger that skips the update without an error, as an ERP's may: the database changes no row.
std::function<void(const fs::path&)> IgnoringTrigger(const std::string& Column, const std::string& When,
                                                     const std::string& Table = "INVOICE") {
    return [=](const fs::path& database) {
        ExecOnErpFile(database, "CREATE TRIGGER ERP_RULE BEFORE UPDATE OF " + Column + " ON " + Table +
                                    " WHEN " + When + " BEGIN SELECT RAISE(IGNORE); END;");
    };
}
constexpr const char* kChangedNoRow = "veritabanı hata vermeden hiçbir satırı değiştirmedi";

// A trigger that clears the UUID right after the update, without an error: one row changed, and the row
// does not carry the UUID once the update is done.
std::string ClearingTriggerSql(const std::string& Table, const std::string& Column) {
    return "CREATE TRIGGER ERP_RULE AFTER UPDATE OF " + Column + " ON " + Table + " WHEN IFNULL(NEW." +
           Column + ", '') <> '' BEGIN UPDATE " + Table + " SET " + Column +
           " = NULL WHERE COMPANYID = NEW.COMPANYID AND RECEIPTID = NEW.RECEIPTID; END;";
}
constexpr const char* kRefusedWrittenText = "Veritabanının reddettiği cevap yazıldı";

// A trigger that marks the row offline again right after the update that gave it its UUID, without an error:
// the row carries the UUID and is still due, so the selection would send it again.
std::string OfflineAgainTriggerSql(const std::string& Table, const std::string& Guid,
                                   const std::string& Status) {
    return "CREATE TRIGGER ERP_RULE AFTER UPDATE OF " + Guid + " ON " + Table + " WHEN IFNULL(NEW." + Guid +
           ", '') <> '' BEGIN UPDATE " + Table + " SET " + Status +
           " = 'OFFL' WHERE COMPANYID = NEW.COMPANYID AND RECEIPTID = NEW.RECEIPTID; END;";
}

void DropRuleTrigger(const fs::path& database) {
    ExecOnErpFile(database, "DROP TRIGGER ERP_RULE;");
}

// The status text's column as a narrower one of SQL Server would take it: at most 20 characters. SQLite adds
// a CHECK constraint to a column only through its schema's text; the schema's version moves on with it, so
// that a program that has the file open reads the table anew.
void ChangeStatusColumn(const fs::path& database, const std::string& from, const std::string& to) {
    platform::db::Connection db(platform::db::Provider::Sqlite, database.string());
    db.Open();
    platform::db::Query version;
    version.SetConnection(&db);
    version.SetSQL("PRAGMA schema_version");
    version.Open();
    const std::int64_t next = version.Fields(0).AsLargeInt() + 1;
    version.Close();
    db.ExecScript("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, " +
                  foundation::QuotedText(from) + ", " + foundation::QuotedText(to) +
                  ") WHERE type = 'table' AND name = 'INVOICE'; PRAGMA schema_version = " +
                  std::to_string(next) + "; PRAGMA writable_schema = OFF;");
}
constexpr const char* kPlainStatusColumn = "EINVSTATUSDESC TEXT,";
constexpr const char* kNarrowStatusColumn = "EINVSTATUSDESC TEXT CHECK (length(EINVSTATUSDESC) <= 20),";

const ErpRule kErpRules[] = {
    {"TriggerOnTheUuid",
     RuleTrigger("EINVGUID", "IFNULL(NEW.EINVGUID, '') <> ''", "ERP: EINVGUID <kilitli> & 'değişmez'"),
     DropRuleTrigger, "ERP: EINVGUID <kilitli> & 'değişmez'", true},
    {"TriggerOnTheStatus",
     RuleTrigger("EINVSTATUSDESC", "IFNULL(NEW.EINVSTATUSDESC, '') <> ''", "ERP: durum kilitli"),
     DropRuleTrigger, "ERP: durum kilitli", true},
    {"TriggerOnTheSentMark", RuleTrigger("AUTOSENDED", "NEW.AUTOSENDED = 1", "ERP: AUTOSENDED kilitli"),
     DropRuleTrigger, "ERP: AUTOSENDED kilitli", false},
    {"TriggerIgnoresTheUuid", IgnoringTrigger("EINVGUID", "IFNULL(NEW.EINVGUID, '') <> ''"), DropRuleTrigger,
     kChangedNoRow, true},
    {"TriggerIgnoresTheStatus", IgnoringTrigger("EINVSTATUSDESC", "IFNULL(NEW.EINVSTATUSDESC, '') <> ''"),
     DropRuleTrigger, kChangedNoRow, true},
    {"TriggerClearsTheUuid",
     [](const fs::path& database) { ExecOnErpFile(database, ClearingTriggerSql("INVOICE", "EINVGUID")); },
     DropRuleTrigger, kChangedNoRow, true},
    {"StatusTooLongForItsColumn",
     [](const fs::path& database) { ChangeStatusColumn(database, kPlainStatusColumn, kNarrowStatusColumn); },
     [](const fs::path& database) { ChangeStatusColumn(database, kNarrowStatusColumn, kPlainStatusColumn); },
     "CHECK constraint failed", true},
};

// Where the write-back is refused: as the answer comes back, or in the replay of the record the program
// kept of a send on its way when it was killed.
enum class RefusedIn { LivePath, ReplayAfterKill };

using RefusalCase = std::tuple<ErpRule, RefusedIn>;

void PrintTo(const ErpRule& rule, std::ostream* os) {
    *os << rule.Name;
}

class RefusedWriteBack : public ::testing::TestWithParam<RefusalCase> {};

// Starts the program, waits until `ticks` more ticks have ended or were held (`afterFirst` runs after the
// first), ends it with `signal`; the log it wrote.
std::string TicksThenSignal(const tests::OneTickRoot& root, int ticks, int signal,
                            const std::function<void()>& afterFirst = {}) {
    const int before = root.Ticks();
    const std::size_t logged = root.Log().size();
    Started started(root.Process());
    EXPECT_TRUE(root.WaitForTicks(before + 1, 120s)) << Tail(root.Log());
    if (afterFirst) {
        afterFirst();
    }
    EXPECT_TRUE(root.WaitForTicks(before + ticks, 120s)) << Tail(root.Log());
    started.End(signal);
    return root.Log().substr(logged);
}

// Waits until the log written since `logged` says `text` `times` times.
bool WaitForLogSince(const tests::OneTickRoot& root, std::size_t logged, const std::string& text,
                     std::size_t times) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    for (;;) {
        const std::string log = root.Log().substr(logged);
        std::size_t count = 0;
        for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
            ++count;
        }
        if (count >= times) {
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(50ms);
    }
}

// As TicksThenSignal, with `change` made between two ticks, never in the middle of one: once the first tick
// has ended the program is paused (which it does between ticks only, and says so), `change` is made, and the
// program goes on; at least one whole tick begins after the change.
std::string TicksAroundAChange(const tests::OneTickRoot& root, int ticks, int signal,
                               const std::function<void()>& change) {
    const int before = root.Ticks();
    const std::size_t logged = root.Log().size();
    Started started(root.Process());
    EXPECT_TRUE(root.WaitForTicks(before + 1, 120s)) << Tail(root.Log());
    started.Signal(SIGUSR1);
    EXPECT_TRUE(WaitForLogSince(root, logged, "Hizmet duraktatıldı.", 1)) << Tail(root.Log());
    change();
    const int paused = root.Ticks();
    started.Signal(SIGUSR2);
    EXPECT_TRUE(WaitForLogSince(root, logged, "Hizmet devam ettiriliyor.", 1)) << Tail(root.Log());
    EXPECT_TRUE(root.WaitForTicks(std::max(before + ticks, paused + 1), 120s)) << Tail(root.Log());
    started.End(signal);
    return root.Log().substr(logged);
}

std::vector<std::string> RefusedRowFields(const std::string& row) {
    std::vector<std::string> fields;
    for (std::size_t at = 0;;) {
        const std::size_t tab = row.find('\t', at);
        fields.push_back(row.substr(at, tab == std::string::npos ? tab : tab - at));
        if (tab == std::string::npos) {
            return fields;
        }
        at = tab + 1;
    }
}

std::size_t OccurrencesIn(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST_P(RefusedWriteBack, NothingIsHalfWrittenOrSentTwiceAndTheSendingWaitsUntilItIsMended) {
    const ErpRule& rule = std::get<0>(GetParam());
    const bool live = std::get<1>(GetParam()) == RefusedIn::LivePath;
    RecordingIntegrator integrator;
    const tests::OneTickRoot root(integrator.dtp.server, "tests/integrators/dtp/dtp-accounts.sql", {},
                                  RootParent());
    const fs::path database = root.Path() / "erp.db";
    const fs::path journal = root.Path() / "writeback.journal";
    AddCopies(database, {"INVOICE", "INVOICEITEM", 1001, 5001, 4, "ANA20269"});
    // Rows that say sent without their UUID: none is added, whatever happens.
    const std::string sentWithoutUuid =
        "SELECT COUNT(*) FROM INVOICE WHERE (AUTOSENDED = 1 OR EINVSTATUSDESC LIKE 'İşlem Başarı%') AND "
        "IFNULL(EINVGUID, '') = '' AND IFNULL(EARCHGUID, '') = ''";
    const std::string sentWithoutUuidBefore = root.Value(sentWithoutUuid);
    rule.Add(database);
    ASSERT_EQ(root.Install(), 0) << root.Log();
    const auto rowOf = [&](int receipt) {
        return root.Value(
            "SELECT IFNULL(EINVGUID, '') || char(9) || IFNULL(DOCUMENTNO, '') || char(9) || "
            "IFNULL(EINVSTATUSDESC, '') || char(9) || IFNULL(AUTOSENDED, 0) FROM INVOICE WHERE RECEIPTID = " +
            std::to_string(receipt));
    };

    // The first e-invoice goes out; its write-back is refused as its answer comes back, or the program is
    // killed while the integrator holds it.
    std::optional<Taken> held;
    std::size_t connections = 0;
    std::string log;
    if (live) {
        log = TicksThenSignal(root, 2, SIGKILL, [&] { connections = integrator.dtp.server.Connections(); });
        ASSERT_EQ(integrator.TakenSoFar().size(), 1u) << Tail(log);
        held = integrator.TakenSoFar().front();
        EXPECT_EQ(integrator.dtp.server.Connections(), connections)
            << "the second tick reached the integrator";
    } else {
        integrator.HoldAfter(0, 0);
        Started started(root.Process());
        held = integrator.WaitForHeld(std::chrono::steady_clock::now() + 120s);
        ASSERT_TRUE(held) << Tail(root.Log());
        EXPECT_EQ(started.End(SIGKILL), -1);
        integrator.Release();
        connections = integrator.dtp.server.Connections();
    }
    const int receipt =
        std::stoi(root.Value("SELECT RECEIPTID FROM INVOICE WHERE RECEIPTNO = '" + held->Number + "'"));
    const std::string unsentRow = "\t\t\t0";
    const std::string receiptNamed = "INVOICE RECEIPTID = " + std::to_string(receipt);
    // What the log line of a held tick names.
    std::vector<std::string> named{receiptNamed, held->UUID, rule.Says, "yazılacak değerler"};
    if (live) {
        named.push_back("'GIB" + held->Number + "'");
        named.push_back("'İşlem Başarı İle Tamamlandı. :'");
    }
    const auto expectHeld = [&](const std::string& text, std::size_t ticks) {
        EXPECT_GE(OccurrencesIn(text, SendingHeldText), ticks) << Tail(text);
        const std::size_t line = text.rfind(SendingHeldText);
        ASSERT_NE(line, std::string::npos);
        const std::string hold = text.substr(line, text.find('\n', line) - line);
        for (const std::string& part : named) {
            EXPECT_NE(hold.find(part), std::string::npos) << part << "\n" << hold;
        }
        EXPECT_EQ(OccurrencesIn(text, tests::OneTickRoot::kTickDone), 0u)
            << "a held tick said the sending was done";
        EXPECT_EQ(text.find(kRefusedWrittenText), std::string::npos) << "said while it was still refused";
    };
    if (live) {
        // Nothing of the write-back is in the row, all of it is in the journal.
        EXPECT_EQ(rowOf(receipt), unsentRow);
        expectHeld(log, 2);
        const std::vector<foundation::PendingWriteBack> kept =
            foundation::WriteBackJournal::Parse(platform::host::ReadFile(journal));
        bool carriesUuid = false;
        for (const foundation::PendingWriteBack& statement : kept) {
            EXPECT_EQ(statement.ReceiptID, receipt);
            for (const auto& [name, value] : statement.Params) {
                carriesUuid = carriesUuid || value.AsString() == held->UUID;
            }
        }
        EXPECT_TRUE(carriesUuid);
        EXPECT_GE(kept.size(), 2u) << "the adapter's statement and the send loop's";
    }

    // Started anew (after a kill): the kept write-back, or the record of the send on its way, is written
    // first; refused, it holds the sending and nothing reaches the integrator.
    log = TicksThenSignal(root, 2, SIGTERM);
    const bool holds = live || rule.RefusesUnclearMark;
    ExpectSentOnce(integrator.TakenSoFar());
    EXPECT_EQ(root.Value(sentWithoutUuid), sentWithoutUuidBefore);
    if (holds) {
        EXPECT_EQ(integrator.dtp.server.Connections(), connections);
        EXPECT_EQ(integrator.TakenSoFar().size(), 1u);
        EXPECT_EQ(rowOf(receipt), unsentRow);
        EXPECT_TRUE(fs::exists(journal));
        expectHeld(log, 2);
        // The installation's check says the same, and reaches nobody either.
        const std::size_t beforeInstall = root.Log().size();
        EXPECT_EQ(root.Install(), 0);
        const std::string installed = root.Log().substr(beforeInstall);
        EXPECT_NE(installed.find(std::string(SendingHeldText) + "Veritabanı 1 belgenin"), std::string::npos)
            << installed;
        EXPECT_NE(installed.find(held->UUID), std::string::npos) << installed;
        EXPECT_EQ(integrator.dtp.server.Connections(), connections);
    } else {
        // The rule lets the record through: the row keeps the UUID it went out with, marked unclear, and
        // the sending went on.
        const std::vector<std::string> row = RefusedRowFields(rowOf(receipt));
        EXPECT_EQ(row[0], held->UUID);
        EXPECT_EQ(row[2].rfind(core::UnclearOutcomeMark, 0), 0u) << row[2];
        EXPECT_GT(integrator.TakenSoFar().size(), 1u);
    }

    // Mended: the next tick writes the row whole and sends on, each document once. A write-back refused as
    // its answer came back is mended while the program runs (paused between two ticks), after a first tick
    // held as before; the others while it is stopped.
    const std::size_t takenBefore = integrator.TakenSoFar().size();
    const std::size_t loggedBefore = root.Log().size();
    std::size_t heldBeforeMend = 0;
    if (!live) {
        rule.Mend(database);
    }
    log = TicksAroundAChange(root, 2, SIGTERM, [&] {
        if (!live) {
            return;
        }
        const std::string first = root.Log().substr(loggedBefore);
        expectHeld(first, 1);
        EXPECT_EQ(integrator.dtp.server.Connections(), connections) << "a held tick reached the integrator";
        EXPECT_EQ(integrator.TakenSoFar().size(), takenBefore);
        EXPECT_EQ(rowOf(receipt), unsentRow);
        EXPECT_EQ(root.Value(sentWithoutUuid), sentWithoutUuidBefore);
        heldBeforeMend = OccurrencesIn(first, SendingHeldText);
        rule.Mend(database);
    });
    // Refused before the restart, it is told when it goes in all the same; nothing holds the sending after.
    const std::size_t written = log.find(kRefusedWrittenText);
    if (holds) {
        EXPECT_NE(written, std::string::npos) << Tail(log);
    }
    EXPECT_EQ(OccurrencesIn(log, SendingHeldText), heldBeforeMend) << Tail(log);
    EXPECT_EQ(OccurrencesIn(log.substr(written == std::string::npos ? 0 : written), SendingHeldText), 0u)
        << Tail(log);
    EXPECT_FALSE(fs::exists(journal));
    ExpectSentOnce(integrator.TakenSoFar());
    // Every waiting document went out, and its row carries the UUID it went out with.
    {
        platform::db::Connection db(platform::db::Provider::Sqlite, database.string());
        db.Open();
        for (std::size_t kind = 0; kind < kKinds; ++kind) {
            for (const Row& waiting : ReadRows(db, kind, nullptr)) {
                ADD_FAILURE() << "still waiting: " << kOperations[kind].Name << " " << waiting.Number;
            }
        }
    }
    for (const Taken& t : integrator.TakenSoFar()) {
        const auto& fields = foundation::DocumentFields[kOperations[t.Kind].Kind];
        EXPECT_EQ(root.Value("SELECT " + std::string(fields.GuidField) + " FROM " +
                             std::string(fields.TableName) + " WHERE RECEIPTNO = '" + t.Number + "'"),
                  t.UUID)
            << kOperations[t.Kind].Name << " " << t.Number;
    }
    EXPECT_EQ(root.Value(sentWithoutUuid), sentWithoutUuidBefore);
    const std::vector<std::string> row = RefusedRowFields(rowOf(receipt));
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0], held->UUID);
    if (live) {
        EXPECT_EQ(row, (std::vector<std::string>{held->UUID, "GIB" + held->Number,
                                                 "İşlem Başarı İle Tamamlandı. :", "1"}));
    } else {
        EXPECT_EQ(row[2].rfind(core::UnclearOutcomeMark, 0), 0u) << row[2];
        EXPECT_EQ(row[3], "0");
    }
    if (holds) {
        EXPECT_GT(integrator.TakenSoFar().size(), takenBefore) << "the sending did not go on";
    }
}

INSTANTIATE_TEST_SUITE_P(ErpRules, RefusedWriteBack,
                         ::testing::Combine(::testing::ValuesIn(kErpRules),
                                            ::testing::Values(RefusedIn::LivePath,
                                                              RefusedIn::ReplayAfterKill)),
                         [](const ::testing::TestParamInfo<RefusalCase>& p) {
                             return std::string(std::get<0>(p.param).Name) +
                                    (std::get<1>(p.param) == RefusedIn::LivePath ? "_Live"
                                                                                 : "_ReplayAfterKill");
                         });

// SEN as the producer-receipt service of company 2: it takes every receipt under the UUID it came with.
class SenProducerReceipts {
  public:
    SenProducerReceipts() {
        server.OnOther(tests::Reply{});  // the internet check
        server.StopRecording();
        server.On("Login", Answered("loginResponse", "/auth", "<accessToken>SENTOKEN</accessToken>"));
        server.On("SendDocument", [this](const tests::RecordedRequest& request) {
            const std::optional<Taken> document = DocumentOf(request.Body, 3, "DocumentData");
            if (!document) {
                return tests::Reply::Http(400, "eksik istek");
            }
            std::lock_guard guard(lock_);
            taken_.push_back(*document);
            return Answered("SendDocumentResponse", "/eproducersreceipt",
                            "<DocumentId>" + document->Number + "</DocumentId><DocumentUuid>" +
                                document->UUID +
                                "</DocumentUuid><StatusEnumValue>0</StatusEnumValue>"
                                "<StatusDescription>Kuyrukta</StatusDescription>");
        });
    }
    std::vector<Taken> TakenSoFar() const {
        std::lock_guard guard(lock_);
        return taken_;
    }
    tests::TestIntegratorServer server;

  private:
    static tests::Reply Answered(const std::string& element, const std::string& service,
                                 const std::string& children) {
        return tests::Reply::Envelope("<s:" + element + " xmlns:s=\"http://services.sen.com.tr" + service +
                                      "\">" + children + "</s:" + element + ">");
    }
    mutable std::mutex lock_;
    std::vector<Taken> taken_;
};

// What an ERP's trigger does to a row right after the update that gives it its UUID, without an error.
enum class RowTrigger {
    ClearsUuid,   // it clears the UUID again
    SkipsUpdate,  // it skips the update (no row changed at all)
    SetsOffline,  // it sets the status back to 'OFFL': the row carries the UUID and is still due
};

// Who takes the documents: company 1's DTP accounts on the recording DTP integrator, company 2's SEN
// producer-receipt account alone, or one account of the demo data alone on the demo integrator.
enum class Sender { DtpAccounts, SenProducerReceipts, Demo };

// A kind as an account sends it, under a trigger that undoes each update of its row.
struct ClearedUuidCase {
    const char* Name;
    std::size_t Kind;  // index into kOperations
    Sender Via;
    RowTrigger Trigger = RowTrigger::ClearsUuid;
    DemoAccount Account = {};  // the demo account that sends, for Sender::Demo
};

void PrintTo(const ClearedUuidCase& c, std::ostream* os) {
    *os << c.Name;
}

const ClearedUuidCase kClearedUuidCases[] = {
    {"DtpInvoice", 0, Sender::DtpAccounts},
    {"DtpArchiveInvoice", 1, Sender::DtpAccounts},
    {"DtpDespatch", 2, Sender::DtpAccounts},
    {"DtpProducerReceipt", 3, Sender::DtpAccounts},
    {"SenProducerReceipt", 3, Sender::SenProducerReceipts},
    {"SenProducerReceiptUpdateSkipped", 3, Sender::SenProducerReceipts, RowTrigger::SkipsUpdate},
    // Every kind, and an account of every integrator.
    {"DtpProducerReceiptSetOffline", 3, Sender::Demo, RowTrigger::SetsOffline, {1, "DTP_eMustahsil", 3}},
    {"EdmInvoiceSetOffline", 0, Sender::Demo, RowTrigger::SetsOffline, {2, "EDM", 0}},
    {"SenDespatchSetOffline", 2, Sender::Demo, RowTrigger::SetsOffline, {4, "SEN_eIrsaliye", 2}},
    {"ParkDraftInvoiceSetOffline", 0, Sender::Demo, RowTrigger::SetsOffline, {5, "PARK", 0}},
    {"FinansbankArchiveInvoiceSetOffline", 1, Sender::Demo, RowTrigger::SetsOffline, {6, "EFB_eArsiv", 1}},
    {"IngInvoiceSetOffline", 0, Sender::Demo, RowTrigger::SetsOffline, {7, "ING", 0}},
    {"FitArchiveInvoiceSetOffline", 1, Sender::Demo, RowTrigger::SetsOffline, {8, "FIT_eArsiv", 1}},
};

class ClearedUuid : public ::testing::TestWithParam<ClearedUuidCase> {};

// The real program: the first document of the kind goes out, and its row loses the UUID the moment the
// write-back puts it in, or is marked offline again and so stays due: the write-back is refused and kept,
// and the sending waits with a line that names the row and what it shows; started again, the kept
// write-back is written anew and read back the same way, so it still waits. Nothing reaches the integrator a
// second time, and no row says sent without its UUID. Once the trigger is dropped the row takes the UUID the
// document went out with and is no longer due, and only then does the log say the refused answer went in.
TEST_P(ClearedUuid, TheDocumentGoesOutOnceAndItsRowNeverSaysSentWithoutIt) {
    const ClearedUuidCase& c = GetParam();
    const auto& fields = foundation::DocumentFields[kOperations[c.Kind].Kind];
    const std::string table(fields.TableName);
    const std::string guid(fields.GuidField);
    const std::string status(fields.StatusField);
    RecordingIntegrator dtp;
    SenProducerReceipts sen;
    DemoIntegratorHere demo(c.Kind);
    const tests::TestIntegratorServer& server = c.Via == Sender::SenProducerReceipts ? sen.server
                                                : c.Via == Sender::Demo              ? demo.server
                                                                                     : dtp.dtp.server;
    const tests::OneTickRoot root(
        server,
        c.Via == Sender::SenProducerReceipts ? "tests/integrators/sen/sen-accounts.sql"
        : c.Via == Sender::Demo              ? kDemoAccountSql
                                             : "tests/integrators/dtp/dtp-accounts.sql",
        c.Via == Sender::Demo ? DemoAccountMarks(c.Account) : std::map<std::string, std::string>{},
        RootParent());
    const fs::path database = root.Path() / "erp.db";
    const fs::path journal = root.Path() / "writeback.journal";
    const auto taken = [&] {
        return c.Via == Sender::SenProducerReceipts ? sen.TakenSoFar()
               : c.Via == Sender::Demo              ? demo.TakenSoFar()
                                                    : dtp.TakenSoFar();
    };
    const auto takenOfKind = [&] {
        std::vector<Taken> of;
        for (const Taken& t : taken()) {
            if (t.Kind == c.Kind) {
                of.push_back(t);
            }
        }
        return of;
    };
    if (c.Via == Sender::SenProducerReceipts) {
        root.Exec("DELETE FROM EINVENTEGRATOR WHERE ENTEGRATORCODE <> 'SEN_eMustahsil'");
        AddCopies(database, {"MUSTAHSIL", "MUSTAHSILITEM", 4101, 4102, 1, "MST20269"});
    }
    // Rows that say sent (marked, or given the integrator's number) without their UUID: none is added.
    const std::string sentWithoutUuid =
        "SELECT COUNT(*) FROM " + table +
        " WHERE (IFNULL(AUTOSENDED, 0) = 1 OR IFNULL(DOCUMENTNO, '') <> '') AND IFNULL(" + guid +
        ", '') = ''" +
        (table == "INVOICE" ? " AND IFNULL(EINVGUID, '') = '' AND IFNULL(EARCHGUID, '') = ''" : "");
    const std::string sentWithoutUuidBefore = root.Value(sentWithoutUuid);
    switch (c.Trigger) {
        case RowTrigger::ClearsUuid:
            ExecOnErpFile(database, ClearingTriggerSql(table, guid));
            break;
        case RowTrigger::SkipsUpdate:
            IgnoringTrigger(guid, "IFNULL(NEW." + guid + ", '') <> ''", table)(database);
            break;
        case RowTrigger::SetsOffline:
            ExecOnErpFile(database, OfflineAgainTriggerSql(table, guid, status));
            break;
    }
    ASSERT_EQ(root.Install(), 0) << root.Log();

    // Live: one document of the kind goes out, and nothing more reaches the integrator once it is held.
    std::size_t connections = 0;
    std::string log = TicksThenSignal(root, 2, SIGTERM, [&] { connections = server.Connections(); });
    ASSERT_EQ(takenOfKind().size(), 1u) << Tail(log);
    const Taken held = takenOfKind().front();
    const std::string receipt =
        root.Value("SELECT RECEIPTID FROM " + table + " WHERE RECEIPTNO = '" + held.Number + "'");
    const std::string uuidOfRow =
        "SELECT IFNULL(" + guid + ", '') FROM " + table + " WHERE RECEIPTID = " + receipt;
    // The row and what it shows: no UUID, or the UUID and the status that keeps it due.
    const std::string shown = c.Trigger == RowTrigger::SetsOffline
                                  ? "satırda " + guid + " = '" + held.UUID + "', " + status + " = 'OFFL'"
                                  : "satırda " + guid + " = ''";
    const auto expectHeld = [&](const std::string& text) {
        const std::size_t line = text.rfind(SendingHeldText);
        ASSERT_NE(line, std::string::npos) << Tail(text);
        const std::string hold = text.substr(line, text.find('\n', line) - line);
        for (const std::string& part : {table + " RECEIPTID = " + receipt, held.UUID, shown}) {
            EXPECT_NE(hold.find(part), std::string::npos) << part << "\n" << hold;
        }
        EXPECT_EQ(text.find(kRefusedWrittenText), std::string::npos) << "said while it was still refused";
        EXPECT_EQ(server.Connections(), connections) << "a held tick reached the integrator";
        EXPECT_EQ(root.Value(uuidOfRow), "");
        EXPECT_EQ(root.Value(sentWithoutUuid), sentWithoutUuidBefore);
        EXPECT_TRUE(fs::exists(journal));
    };
    expectHeld(log);
    const std::size_t takenWhileHeld = taken().size();

    // Started anew: the kept write-back is written again, read back, and still refused.
    log = TicksThenSignal(root, 2, SIGTERM);
    expectHeld(log);
    EXPECT_EQ(taken().size(), takenWhileHeld);

    // The trigger dropped: the row takes the UUID the document went out with, is no longer due, and the
    // sending goes on.
    DropRuleTrigger(database);
    log = TicksThenSignal(root, 2, SIGTERM);
    EXPECT_NE(log.find(kRefusedWrittenText), std::string::npos) << Tail(log);
    EXPECT_EQ(root.Value(uuidOfRow), held.UUID);
    EXPECT_EQ(root.Value("SELECT COUNT(*) FROM " + table + " WHERE RECEIPTID = " + receipt + " AND (" +
                         foundation::DueCondition(kOperations[c.Kind].Kind) + ")"),
              "0");
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_EQ(root.Value(sentWithoutUuid), sentWithoutUuidBefore);
    // The documents the demo integrator refuses go again, each time under a new UUID, as a refusal must.
    std::set<std::string> refused;
    for (const auto& [number, reason] : tools::demo::Refusals()) {
        if (c.Via == Sender::Demo) {
            refused.insert(number);
        }
    }
    ExpectSentOnce(taken(), refused);
    for (const Taken& t : taken()) {
        if (refused.count(t.Number) > 0) {
            continue;
        }
        const auto& f = foundation::DocumentFields[kOperations[t.Kind].Kind];
        EXPECT_EQ(root.Value("SELECT " + std::string(f.GuidField) + " FROM " + std::string(f.TableName) +
                             " WHERE RECEIPTNO = '" + t.Number + "'"),
                  t.UUID)
            << kOperations[t.Kind].Name << " " << t.Number;
    }
    if (c.Via == Sender::SenProducerReceipts) {
        EXPECT_EQ(takenOfKind().size(), 2u) << "the waiting copy went out after the hold";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ClearedUuid, ::testing::ValuesIn(kClearedUuidCases),
                         [](const ::testing::TestParamInfo<ClearedUuidCase>& p) {
                             return std::string(p.param.Name);
                         });

// A ServerPrgPath of its own, "kok-klasor" with the templates, whose journal keeps an accepted answer: the
// first waiting e-invoice went out under Uuid.
struct KeptInOwnRoot {
    fs::path Folder;
    std::string Receipt;
    std::string Uuid = "5b1f0e9a-8c4d-4e2f-a1b3-c5d7e9f1a3b5";
};

KeptInOwnRoot AnswerKeptInOwnRoot(const tests::OneTickRoot& root) {
    const fs::path database = root.Path() / "erp.db";
    const fs::path folder = root.Path() / "kok-klasor";
    fs::create_directory(folder);
    fs::copy(fs::path(MORVANT_BINARY_DIR) / "templates", folder, fs::copy_options::recursive);
    {
        const fs::path ini = root.Path() / "SYSTEM.INI";
        std::string text = platform::host::ReadFile(ini);
        tests::ReplaceAll(text, "ServerPrgPath=" + root.Path().string() + "\r\n",
                          "ServerPrgPath=" + folder.string() + "\r\n");
        std::ofstream(ini, std::ios::binary) << text;
    }
    // An answer kept in the folder's journal: the first waiting e-invoice was accepted under this UUID.
    const std::string receipt = root.Value(
        "SELECT MIN(RECEIPTID) FROM INVOICE WHERE COMPANYID = 1 AND SALESTYPE = 4 AND STATUS = '2' AND "
        "IFNULL(EINVGUID, '') = ''");
    const KeptInOwnRoot kept{folder, receipt};
    const std::string& uuid = kept.Uuid;
    {
        foundation::WriteBackJournal journal;
        journal.SetFile(folder / "writeback.journal");
        journal.SetDatabase(foundation::DatabaseIdentity(true, database.string(), {}));
        platform::db::Connection closed(platform::db::Provider::Sqlite, database.string());
        EXPECT_EQ(
            journal.Write(closed, {foundation::WriteBackAccount(1, "DTP"),
                                   std::stoi(receipt),
                                   "UPDATE INVOICE SET EINVGUID = :G, EINVSTATUSDESC = :S, AUTOSENDED = 1 "
                                   "WHERE COMPANYID = 1 AND RECEIPTID = :RID",
                                   {{"G", platform::db::Variant(uuid)},
                                    {"S", platform::db::Variant("İşlem Başarı İle Tamamlandı. :")},
                                    {"RID", platform::db::Variant(std::stoi(receipt))}},
                                   {}}),
            std::nullopt);
    }
    return kept;
}

// A root folder of its own, whose journal holds an accepted answer the database has not taken yet.
class MissingRootFolder : public ::testing::Test {
  protected:
    RecordingIntegrator integrator;
    const tests::OneTickRoot root{
        integrator.dtp.server, "tests/integrators/dtp/dtp-accounts.sql", {}, RootParent()};
    const KeptInOwnRoot kept = AnswerKeptInOwnRoot(root);
    const fs::path& folder = kept.Folder;
    const std::string& receipt = kept.Receipt;
    const std::string& uuid = kept.Uuid;
};

// A ServerPrgPath naming a folder that is not there (a share not mounted) hides the journal it holds: nothing
// is sent and no account logs in, and the log names the folder. Once the folder is back its journal is
// written and the sending goes on.
TEST_F(MissingRootFolder, HoldsTheSendingUntilItIsBackAndItsJournalIsWritten) {
    const fs::path away = root.Path() / "bagli-degil";
    fs::rename(folder, away);
    ASSERT_EQ(root.Install(), 0) << root.Log();

    std::string log = TicksThenSignal(root, 2, SIGTERM);
    EXPECT_EQ(integrator.dtp.server.Connections(), 0u);
    EXPECT_TRUE(integrator.TakenSoFar().empty());
    EXPECT_GE(
        OccurrencesIn(log, std::string(SendingHeldText) +
                               "Saklanan cevaplar dosyasının klasörü bulunamıyor: '" + folder.string() + "'"),
        2u)
        << Tail(log);
    EXPECT_NE(log.find("ServerPrgPath klasörü mevcut değil: '" + folder.string() + "'"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder)) << "a folder was made in its place";
    EXPECT_EQ(root.Value("SELECT IFNULL(EINVGUID, '') FROM INVOICE WHERE RECEIPTID = " + receipt), "");

    // Back while the program runs (between two ticks): the next tick writes its journal and sends on.
    log = TicksAroundAChange(root, 2, SIGTERM, [&] { fs::rename(away, folder); });
    EXPECT_EQ(root.Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = " + receipt), uuid);
    EXPECT_FALSE(integrator.TakenSoFar().empty()) << Tail(log);
    for (const Taken& t : integrator.TakenSoFar()) {
        EXPECT_NE(t.UUID, uuid) << "the kept document went out again";
    }
    ExpectSentOnce(integrator.TakenSoFar());
    EXPECT_FALSE(fs::exists(folder / "writeback.journal"));
}

// A share not mounted at the start leaves its empty mount point: it looks like an empty root, and nothing
// there tells of the journal on the share. Mounted while the service runs (between two ticks), the share's
// journal is read before the next tick sends: its kept answer is written, its document never goes out again,
// and the journal is not deleted unread.
TEST_F(MissingRootFolder, AShareMountedOverTheEmptyMountPointIsReadBeforeAnythingIsSent) {
    const std::string number = root.Value("SELECT RECEIPTNO FROM INVOICE WHERE RECEIPTID = " + receipt);
    const fs::path share = root.Path() / "paylasim";
    fs::rename(folder, share);
    fs::create_directory(folder);
    ASSERT_EQ(root.Install(), 0) << root.Log();

    const std::string log = TicksAroundAChange(root, 2, SIGTERM, [&] {
        fs::rename(folder, root.Path() / "bos-baglama-noktasi");
        fs::rename(share, folder);
    });
    EXPECT_NE(log.find("gönderimden önce yeniden okunuyor"), std::string::npos) << Tail(log);
    EXPECT_EQ(root.Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = " + receipt), uuid);
    EXPECT_FALSE(integrator.TakenSoFar().empty()) << Tail(log);
    for (const Taken& t : integrator.TakenSoFar()) {
        EXPECT_NE(t.Number, number) << "the kept document went out again";
    }
    ExpectSentOnce(integrator.TakenSoFar());
}

}  // namespace
}  // namespace morvant::service
