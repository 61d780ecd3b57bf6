#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "foundation/uUtility_eBelge.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/host/ReadFile.h"
#include "tests/service/ServiceProcess.h"
#include "tests/service/ServiceRoot.h"
#include "tests/support/SourceFiles.h"
#include "tests/support/Spawn.h"
#include "tests/support/StallReport.h"

// The demo as scripts/demo runs it, on a free port: a root folder with the demo data, the demo integrator
// program, and one tick of the installed service. The demo data's accounts point at the integrator's port.
namespace morvant::tests {

// The demo integrator program (built in bin/), keeping what it receives in `received`; stopped by SIGTERM
// when it ends.
class DemoIntegratorProcess {
  public:
    DemoIntegratorProcess(const std::filesystem::path& received, std::filesystem::path out)
        : out_(std::move(out)) {
        const std::string exe =
            (std::filesystem::path(MORVANT_BINARY_DIR) / "bin" / "morvant-demo-integrator").string();
        pid_ = SpawnProgram({exe, "--port", "0", received.string()}, InheritedEnvironment({}),
                            {out_, false, true});
        EXPECT_GT(pid_, 0) << exe;
    }
    ~DemoIntegratorProcess() {
        if (pid_ > 0) {
            Stop();
        }
    }
    DemoIntegratorProcess(const DemoIntegratorProcess&) = delete;
    DemoIntegratorProcess& operator=(const DemoIntegratorProcess&) = delete;

    // "http://127.0.0.1:<port>" once the program answers; empty when it did not start.
    std::string WaitForUrl() const {
        static const std::regex listening(R"(listening on (http://127\.0\.0\.1:[0-9]+))");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            std::smatch match;
            const std::string out = Output();
            if (std::regex_search(out, match, listening)) {
                return match[1];
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return {};
    }

    // The exit status after SIGTERM.
    int Stop() {
        kill(pid_, SIGTERM);
        const int status = service::testing::ServiceProcess::Wait(pid_, std::chrono::seconds(20));
        pid_ = 0;
        return status;
    }

    pid_t Pid() const { return pid_; }

    std::string Output() const {
        std::error_code ec;
        return std::filesystem::exists(out_, ec) ? platform::host::ReadFile(out_) : std::string();
    }

  private:
    std::filesystem::path out_;
    pid_t pid_ = 0;
};

// A document that waited for a due account of its company and kind before the tick.
struct WaitingDocument {
    std::string Table;  // INVOICE, DELIVERY or MUSTAHSIL
    int Company = 0;
    int Receipt = 0;
    std::string ReceiptNo;
    std::string Account;  // the due account's code
    foundation::TDocumentType Kind = foundation::TDocumentType::dteInvoice;

    // The integrator behind the account: its code up to the kind suffix.
    std::string Integrator() const { return Account.substr(0, Account.find('_')); }
    // The file in which the demo integrator keeps the document once it received it.
    std::string ReceivedName() const {
        return (Integrator() == "EFB" ? std::string("FINANSBANK") : Integrator()) + "_" + ReceiptNo + ".xml";
    }
};

// The selection scripts/demo shows: unsent documents whose company has a due account of their kind. The kind
// is the number of its TDocumentType.
inline const char* const kWaitingDocumentsSql = R"(
SELECT W.TBL, W.COMPANYID, W.RECEIPTID, W.RECEIPTNO, A.ENTEGRATORCODE, W.KIND FROM (
    SELECT 'INVOICE' AS TBL, COMPANYID, RECEIPTID, RECEIPTNO,
        CASE WHEN SALESTYPE = 4 THEN 0 ELSE 1 END AS KIND,
        CASE WHEN SALESTYPE = 4 THEN '' ELSE '_eArsiv' END AS SUFFIX
    FROM INVOICE
    WHERE STATUS = '2' AND TRANSTYPE IN (101, 204) AND (
        (SALESTYPE = 4 AND (IFNULL(EINVGUID, '') = '' OR EINVSTATUS = 'OFFL')) OR
        (SALESTYPE IN (5, 6) AND (IFNULL(EARCHGUID, '') = '' OR EINVSTATUS = 'OFFL')))
    UNION ALL
    SELECT 'DELIVERY', COMPANYID, RECEIPTID, RECEIPTNO, 2, '_eIrsaliye' FROM DELIVERY
    WHERE TRANSTYPE IN (102, 220) AND (IFNULL(EDESGUID, '') = '' OR EDESSTATUS = 'OFFL')
    UNION ALL
    SELECT 'MUSTAHSIL', COMPANYID, RECEIPTID, RECEIPTNO, 3, '_eMustahsil' FROM MUSTAHSIL
    WHERE STATUS = '2' AND (IFNULL(EGROWGUID, '') = '' OR EGROWSTATUS = 'OFFL')) W
JOIN EINVENTEGRATOR A ON A.COMPANYID = W.COMPANYID
    AND (A.AUTOSEND = 1 OR A.AUTOSENDERECEIPT = 1)
    AND (A.AUTOSENDDATE IS NULL OR A.AUTOSENDDATE <= DATETIME('now'))
    AND ((W.SUFFIX = '' AND INSTR(A.ENTEGRATORCODE, '_') = 0)
         OR (W.SUFFIX <> '' AND SUBSTR(A.ENTEGRATORCODE, -LENGTH(W.SUFFIX)) = W.SUFFIX))
ORDER BY W.COMPANYID, W.RECEIPTID)";

// How a demo tick runs; the defaults are scripts/demo's.
struct DemoTickOptions {
    // After the installation, before the service starts: what an operator changes of a working set-up.
    std::function<void()> BeforeStart;
    // The log line the run waits for, and how long.
    std::string Until = "eBelge gönderim işlemleri tamamlandı.";
    std::chrono::seconds Limit{240};
};

// What became of a demo tick.
struct DemoTick {
    bool Ticked = false;  // the tick ended in time
    int ServiceExit = -1;
    int IntegratorExit = -1;
    std::string Log;            // the service's log files
    std::string InstallOutput;  // what the installation printed (its standard output and error)
};

class DemoRun {
  public:
    // The demo data, then `setup` (SQL) on it; the integrator is running when this returns.
    explicit DemoRun(const std::string& setup = {}) {
        url_ = integrator_.WaitForUrl();
        EXPECT_FALSE(url_.empty()) << integrator_.Output();
        platform::db::Connection db(platform::db::Provider::Sqlite, root_.Database().string());
        db.Open();
        LoadDemoData(db);
        for (const char* column : {"WSURL", "TOKENURL", "GULURL", "DESPATCH_WSURL", "GROWER_WSURL"}) {
            db.ExecSQL(std::string("UPDATE EINVENTEGRATOR SET ") + column + " = REPLACE(" + column +
                       ", 'http://127.0.0.1:8090/', '" + url_ + "/')");
        }
        // Every account ticks at once.
        db.ExecSQL("UPDATE EINVENTEGRATOR SET SENDINGTIME = 0");
        if (!setup.empty()) {
            db.ExecScript(setup);
        }
    }

    bool Started() const { return !url_.empty(); }
    const std::filesystem::path& Root() const { return root_.Path(); }
    std::filesystem::path Database() const { return root_.Database(); }
    // Where the integrator keeps each document it received, as <integrator>_<number>.xml.
    std::filesystem::path Received() const { return root_.Path() / "received"; }

    // The documents that wait for a due account now; read before the tick.
    std::vector<WaitingDocument> Waiting() const {
        platform::db::Connection db(platform::db::Provider::Sqlite, root_.Database().string());
        db.Open();
        platform::db::Query q;
        q.SetConnection(&db);
        q.SetSQL(kWaitingDocumentsSql);
        q.Open();
        std::vector<WaitingDocument> waiting;
        for (; !q.Eof(); q.Next()) {
            waiting.push_back({q.Fields(0).AsString(), q.Fields(1).AsInteger(), q.Fields(2).AsInteger(),
                               q.Fields(3).AsString(), q.Fields(4).AsString(),
                               static_cast<foundation::TDocumentType>(q.Fields(5).AsInteger())});
        }
        return waiting;
    }

    // Lays out what the service runs with in the root folder: the settings, the body templates and the
    // program. Tick does it when it was not done.
    void Prepare() {
        if (service_) {
            return;
        }
        root_.WriteIni(IniExtraLines());
        std::filesystem::copy(std::filesystem::path(MORVANT_BINARY_DIR) / "templates", root_.Path(),
                              std::filesystem::copy_options::recursive);
        service_.emplace(root_);
    }

    // Installs the service in the root folder and runs it until one tick has handled every due document (or
    // until the log line the options name); then stops it and the integrator.
    DemoTick Tick(const DemoTickOptions& options = {}) {
        DemoTick tick;
        const std::chrono::seconds limit = options.Limit;
        Prepare();
        const service::testing::ServiceProcess& service = *service_;
        // The program's output is appended to the one file the tests know of.
        const std::size_t earlier = service.Stdout().size();
        EXPECT_EQ(service::testing::ServiceProcess::Wait(service.Start({"/install"}, true)), 0)
            << service.LogText();
        tick.InstallOutput = service.Stdout().substr(earlier);
        if (options.BeforeStart) {
            options.BeforeStart();
        }
        const pid_t pid = service.Start({"-FC"});
        tick.Ticked = service.WaitForLog(options.Until, limit);
        if (!tick.Ticked) {
            // What the service and the demo integrator were doing, so that a tick that stalls explains
            // itself.
            ADD_FAILURE() << "The run did not log \"" << options.Until << "\" in " << limit.count()
                          << " s.\n--- the end of the log:\n"
                          << TailOf(service.LogText(), 60) << "\n--- the end of the integrator's output:\n"
                          << TailOf(integrator_.Output(), 30) << "\n--- the service, "
                          << ThreadsOf(pid, root_.Path() / "service-threads.txt") << "--- the integrator, "
                          << ThreadsOf(integrator_.Pid(), root_.Path() / "integrator-threads.txt");
        }
        kill(pid, SIGTERM);
        tick.ServiceExit = service::testing::ServiceProcess::Wait(pid);
        tick.IntegratorExit = integrator_.Stop();
        tick.Log = service.LogText();
        return tick;
    }

    // The lines SYSTEM.INI holds after the section DataBase of ServiceRoot::WriteIni.
    std::string IniExtraLines() const { return "[Service]\r\nInternetCheckURL=" + url_ + "/\r\n"; }

  private:
    service::testing::ServiceRoot root_;
    DemoIntegratorProcess integrator_{Received(), root_.Path() / "integrator.out"};
    std::string url_;
    std::optional<service::testing::ServiceProcess> service_;
};

}  // namespace morvant::tests
