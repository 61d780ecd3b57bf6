#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/xml/XmlDocument.h"
#include "tests/service/ServiceProcess.h"
#include "tools/demo-integrator/DemoIntegrator.h"

extern char** environ;

// The demo as scripts/demo runs it: the demo data, the demo integrator (on a free port: the copy of the demo
// data points its accounts there) and one tick of the real service. Every document that waited for a due
// account is then either sent, with the integrator's answer written back, or refused with its reason, for all
// seven integrators and every kind each sends.
namespace morvant::tools::demo::testing {
namespace {

using service::testing::ServiceProcess;
using service::testing::ServiceRoot;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The demo integrator program, stopped by SIGTERM when the test ends.
class DemoIntegratorProcess {
  public:
    explicit DemoIntegratorProcess(const std::filesystem::path& root) : out_(root / "integrator.out") {
        const std::string exe =
            (std::filesystem::path(MORVANT_BINARY_DIR) / "bin" / "morvant-demo-integrator").string();
        std::vector<std::string> args{exe, "--port", "0", (root / "received").string()};
        std::vector<char*> argv;
        for (auto& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        EXPECT_EQ(posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
    }
    ~DemoIntegratorProcess() {
        if (pid_ > 0) {
            Stop();
        }
    }

    // "http://127.0.0.1:<port>" once the program answers; empty when it did not start.
    std::string WaitForUrl() const {
        static const std::regex listening(R"(listening on (http://127\.0\.0\.1:[0-9]+))");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            std::smatch match;
            const std::string out = ReadFile(out_);
            if (std::regex_search(out, match, listening)) {
                return match[1];
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return {};
    }

    int Stop() {
        kill(pid_, SIGTERM);
        const int status = ServiceProcess::Wait(pid_, std::chrono::seconds(20));
        pid_ = 0;
        return status;
    }

  private:
    std::filesystem::path out_;
    pid_t pid_ = 0;
};

// A document that waited for a due account of its company and kind before the tick.
struct Waiting {
    std::string Table;
    int Company = 0;
    int Receipt = 0;
    std::string ReceiptNo;
    std::string Account;
    std::string Kind;
};

// The selection scripts/demo shows: unsent documents whose company has a due account of their kind.
const char* const kWaitingSql = R"(
SELECT W.TBL, W.COMPANYID, W.RECEIPTID, W.RECEIPTNO, A.ENTEGRATORCODE, W.KIND FROM (
    SELECT 'INVOICE' AS TBL, COMPANYID, RECEIPTID, RECEIPTNO,
        CASE WHEN SALESTYPE = 4 THEN 'e-Fatura' ELSE 'e-Arsiv' END AS KIND,
        CASE WHEN SALESTYPE = 4 THEN '' ELSE '_eArsiv' END AS SUFFIX
    FROM INVOICE
    WHERE STATUS = '2' AND TRANSTYPE IN (101, 204) AND (
        (SALESTYPE = 4 AND (IFNULL(EINVGUID, '') = '' OR EINVSTATUS = 'OFFL')) OR
        (SALESTYPE IN (5, 6) AND (IFNULL(EARCHGUID, '') = '' OR EINVSTATUS = 'OFFL')))
    UNION ALL
    SELECT 'DELIVERY', COMPANYID, RECEIPTID, RECEIPTNO, 'e-Irsaliye', '_eIrsaliye' FROM DELIVERY
    WHERE TRANSTYPE IN (102, 220) AND (IFNULL(EDESGUID, '') = '' OR EDESSTATUS = 'OFFL')
    UNION ALL
    SELECT 'MUSTAHSIL', COMPANYID, RECEIPTID, RECEIPTNO, 'e-Mustahsil', '_eMustahsil' FROM MUSTAHSIL
    WHERE STATUS = '2' AND (IFNULL(EGROWGUID, '') = '' OR EGROWSTATUS = 'OFFL')) W
JOIN EINVENTEGRATOR A ON A.COMPANYID = W.COMPANYID
    AND (A.AUTOSEND = 1 OR A.AUTOSENDERECEIPT = 1)
    AND (A.AUTOSENDDATE IS NULL OR A.AUTOSENDDATE <= DATETIME('now'))
    AND ((W.SUFFIX = '' AND INSTR(A.ENTEGRATORCODE, '_') = 0)
         OR (W.SUFFIX <> '' AND SUBSTR(A.ENTEGRATORCODE, -LENGTH(W.SUFFIX)) = W.SUFFIX))
ORDER BY W.COMPANYID, W.RECEIPTID)";

// The integrator behind an account code: the code up to its kind suffix.
std::string IntegratorOf(const std::string& account) {
    return account.substr(0, account.find('_'));
}

TEST(DemoRun, OneTickSendsOrRefusesEveryDueDocumentOfEveryIntegrator) {
    ServiceRoot root;
    DemoIntegratorProcess integrator(root.Path());
    const std::string url = integrator.WaitForUrl();
    ASSERT_FALSE(url.empty()) << ReadFile(root.Path() / "integrator.out");

    std::vector<Waiting> waiting;
    {
        platform::db::Connection db(platform::db::Provider::Sqlite, root.Database().string());
        db.Open();
        db.ExecScript(ReadFile(std::filesystem::path(MORVANT_SOURCE_DIR) / "db" / "schema-sqlite.sql"));
        db.ExecScript(ReadFile(std::filesystem::path(MORVANT_SOURCE_DIR) / "db" / "demo.sql"));
        for (const char* column : {"WSURL", "TOKENURL", "GULURL", "DESPATCH_WSURL", "GROWER_WSURL"}) {
            db.ExecSQL(std::string("UPDATE EINVENTEGRATOR SET ") + column + " = REPLACE(" + column +
                       ", 'http://127.0.0.1:8090/', '" + url + "/')");
        }
        db.ExecSQL("UPDATE EINVENTEGRATOR SET SENDINGTIME = 0");
        platform::db::Query q;
        q.SetConnection(&db);
        q.SetSQL(kWaitingSql);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            waiting.push_back({q.Fields(0).AsString(), q.Fields(1).AsInteger(), q.Fields(2).AsInteger(),
                               q.Fields(3).AsString(), q.Fields(4).AsString(), q.Fields(5).AsString()});
        }
    }
    // Every integrator, with every kind it sends, has a waiting document.
    std::set<std::string> accounts;
    for (const Waiting& w : waiting) {
        accounts.insert(w.Account);
    }
    EXPECT_EQ(
        accounts,
        (std::set<std::string>{
            "DTP", "DTP_eArsiv", "DTP_eIrsaliye", "DTP_eMustahsil", "EDM",  "EDM_eArsiv",  "EDM_eIrsaliye",
            "SEN", "SEN_eArsiv", "SEN_eIrsaliye", "SEN_eMustahsil", "PARK", "PARK_eArsiv", "PARK_eIrsaliye",
            "EFB", "EFB_eArsiv", "ING",           "ING_eArsiv",     "FIT",  "FIT_eArsiv"}));

    root.WriteIni("[Service]\r\nInternetCheckURL=" + url + "/\r\n");
    std::filesystem::copy(std::filesystem::path(MORVANT_BINARY_DIR) / "templates", root.Path(),
                          std::filesystem::copy_options::recursive);
    const ServiceProcess service(root);
    ASSERT_EQ(service.Run({"/install"}), 0) << service.LogText();
    const pid_t pid = service.Start({"-FC"});
    const bool ticked =
        service.WaitForLog("eBelge gönderim işlemleri tamamlandı.", std::chrono::seconds(240));
    kill(pid, SIGTERM);
    EXPECT_EQ(ServiceProcess::Wait(pid), 0);
    EXPECT_EQ(integrator.Stop(), 0);
    const std::string log = service.LogText();
    SCOPED_TRACE(log);
    ASSERT_TRUE(ticked);

    platform::db::Connection db(platform::db::Provider::Sqlite, root.Database().string());
    db.Open();
    const auto value = [&](const Waiting& w, const std::string& column) {
        platform::db::Query q;
        q.SetConnection(&db);
        q.SetSQL("SELECT IFNULL(" + column + ", '') FROM " + w.Table + " WHERE COMPANYID = " +
                 std::to_string(w.Company) + " AND RECEIPTID = " + std::to_string(w.Receipt));
        q.Open();
        return q.IsEmpty() ? std::string("<none>") : q.Fields(0).AsString();
    };
    std::map<std::string, int> refusedPerIntegrator;
    for (const Waiting& w : waiting) {
        SCOPED_TRACE(w.Account + " " + w.ReceiptNo);
        const bool archive = w.Kind == "e-Arsiv";
        const std::string uuid = value(w, w.Table == "INVOICE"    ? (archive ? "EARCHGUID" : "EINVGUID")
                                          : w.Table == "DELIVERY" ? "EDESGUID"
                                                                  : "EGROWGUID");
        const std::string status = w.Table == "INVOICE"    ? value(w, "EINVSTATUSDESC")
                                   : w.Table == "DELIVERY" ? value(w, "EDESSTATUSDESC")
                                                           : value(w, "EGROWSTATUS");
        const auto refusal = Refusals().find(w.ReceiptNo);
        if (refusal != Refusals().end()) {
            ++refusedPerIntegrator[IntegratorOf(w.Account)];
            EXPECT_EQ(uuid, "");
            EXPECT_NE(status.find(refusal->second), std::string::npos) << status;
            continue;
        }
        EXPECT_EQ(uuid.size(), 36u) << status;
        // FINANSBANK's e-invoice answer carries its envelope id instead of a number.
        if (w.Account == "EFB") {
            EXPECT_FALSE(value(w, "EENVGUID").empty());
        } else {
            EXPECT_FALSE(value(w, "DOCUMENTNO").empty()) << status;
        }
        // The integrator kept what it received.
        EXPECT_TRUE(std::filesystem::exists(root.Path() / "received" /
                                            (IntegratorOf(w.Account) == "EFB"
                                                 ? "FINANSBANK_" + w.ReceiptNo + ".xml"
                                                 : IntegratorOf(w.Account) + "_" + w.ReceiptNo + ".xml")));
    }
    EXPECT_EQ(refusedPerIntegrator,
              (std::map<std::string, int>{
                  {"DTP", 1}, {"EDM", 1}, {"SEN", 1}, {"PARK", 1}, {"EFB", 1}, {"ING", 1}, {"FIT", 1}}));

    // Outside text with Turkish letters and markup characters reached the integrator unchanged.
    const auto received = platform::xml::Document::Parse(
        ReadFile(root.Path() / "received" / "SEN_SNF2026000000001.xml"), platform::xml::ParseMode::Outside);
    EXPECT_NE(received.Root().Text().find("Çiğdem & Şükrü'nün <acil> \"özel\" siparişi: ığüşöç İĞÜŞÖÇ"),
              std::string::npos);
    EXPECT_EQ(log.find("demo-parola"), std::string::npos);
}

}  // namespace
}  // namespace morvant::tools::demo::testing
