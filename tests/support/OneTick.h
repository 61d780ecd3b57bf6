#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "service/ServiceTexts.h"
#include "tests/service/ServiceProcess.h"
#include "tests/service/ServiceRoot.h"
#include "tests/support/SourceFiles.h"
#include "tests/support/StallReport.h"
#include "tests/support/TestIntegratorServer.h"

// The installed program on the demo data for a tick or two: a root folder with the demo database, an
// integrator's accounts added from a fixture SQL whose "{URL}" marks become the test integrator's address,
// the body templates, and the rows read back afterwards.
namespace morvant::tests {

inline void ReplaceAll(std::string& text, const std::string& mark, const std::string& with) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size())) {
        text.replace(at, mark.size(), with);
    }
}

// What became of a run: whether the first tick ended in time, and the exit status after the stop.
struct TickResult {
    bool Ticked = false;
    int ExitStatus = -1;
};

// Lays out a root for the program: the settings, the demo database with the integrator's accounts and the
// body templates. `accountsSql` lies below the source tree; `marks` replace further marks in it (e.g.
// "{CODE}").
inline void PrepareRoot(const service::testing::ServiceRoot& root, const TestIntegratorServer& server,
                        const std::string& accountsSql, const std::map<std::string, std::string>& marks) {
    root.WriteIni("[Service]\r\nInternetCheckURL=" + server.Url("/") + "\r\n");
    std::string accounts = ReadSourceFile(accountsSql);
    ReplaceAll(accounts, "{URL}", server.Url(""));
    for (const auto& [mark, with] : marks) {
        ReplaceAll(accounts, mark, with);
    }
    {
        platform::db::Connection db(platform::db::Provider::Sqlite, root.Database().string());
        db.Open();
        LoadDemoData(db);
        db.ExecScript(accounts);
    }
    std::filesystem::copy(
        std::filesystem::path(MORVANT_BINARY_DIR) / "templates", root.Path(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
}

class OneTickRoot {
  public:
    // The root folder lies in the temporary folder, or in `parent`.
    OneTickRoot(const TestIntegratorServer& server, const std::string& accountsSql,
                const std::map<std::string, std::string>& marks = {},
                const std::filesystem::path& parent = std::filesystem::temp_directory_path())
        : server_(server), root_(parent) {
        PrepareRoot(root_, server, accountsSql, marks);
    }

    const std::filesystem::path& Path() const { return root_.Path(); }

    // Changes the data before the run.
    void Exec(const std::string& sql) const {
        platform::db::Connection db(platform::db::Provider::Sqlite, root_.Database().string());
        db.Open();
        db.ExecSQL(sql);
    }

    // The first column of the first row: "<NULL>" for NULL, "<none>" without a row.
    std::string Value(const std::string& sql) const { return root_.Value(sql); }

    // The exit status of `/install`.
    int Install() const { return service_.Run({"/install"}); }

    // Starts the program with -FC, waits until the sending has ended `ticks` times or `limit` has passed
    // (`afterFirstTick` runs once the first one has ended), and stops it. Ticks that do not end in time are
    // a failure of the test, reported with what the program and the test integrator were doing.
    TickResult Run(int ticks = 1, std::chrono::seconds limit = std::chrono::seconds(120),
                   const std::function<void()>& afterFirstTick = {}) const {
        TickResult result;
        const int before = Ticks();
        const pid_t pid = service_.Start({"-FC"});
        result.Ticked = WaitForTicks(before + 1, limit);
        if (afterFirstTick) {
            afterFirstTick();
        }
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (result.Ticked && Ticks() < ticks && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!result.Ticked || Ticks() < ticks) {
            ADD_FAILURE() << DescribeStall(pid, ticks, limit);
        }
        kill(pid, SIGTERM);
        result.ExitStatus = service::testing::ServiceProcess::Wait(pid);
        return result;
    }

    // How often the sending has ended so far, or was held (the installation's check, which says so too,
    // counts as well).
    int Ticks() const {
        const std::string log = Log();
        int count = 0;
        for (const std::string& end : {kTickDone, kTickHeld}) {
            for (auto at = log.find(end); at != std::string::npos; at = log.find(end, at + 1)) {
                ++count;
            }
        }
        return count;
    }

    // Waits until the sending has ended, or was held, `ticks` times in all.
    bool WaitForTicks(int ticks, std::chrono::seconds limit) const {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (Ticks() < ticks) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }

    std::string Log() const { return service_.LogText(); }

    // The installed program, for a test that starts and ends it itself.
    const service::testing::ServiceProcess& Process() const { return service_; }

    // The requests the adapters saved below the root (names with "_Before"), with `answers` also the answers
    // ("_After"): path and content.
    std::map<std::filesystem::path, std::string> SavedExchanges(bool answers) const {
        std::map<std::filesystem::path, std::string> saved;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_.Path())) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && (name.find("_Before") != std::string::npos ||
                                            (answers && name.find("_After") != std::string::npos))) {
                std::ifstream in(entry.path(), std::ios::binary);
                saved[entry.path()] = std::string(std::istreambuf_iterator<char>(in), {});
            }
        }
        return saved;
    }

    static inline const std::string kTickDone = "eBelge gönderim işlemleri tamamlandı.";
    static inline const std::string kTickHeld = service::SendingHeldText;

  private:
    // The end of the log, the integrator's activity and last requests, and the threads of the program and of
    // this process (where the integrator's threads run).
    std::string DescribeStall(pid_t pid, int ticks, std::chrono::seconds limit) const {
        std::string report = "The program did not end " + std::to_string(ticks) + " tick(s) in time (" +
                             std::to_string(limit.count()) + " s each); it ended " + std::to_string(Ticks()) +
                             ".\n--- the end of its log:\n" + TailOf(Log(), 60) +
                             "\n--- the test integrator: " + server_.Activity() + "; its last requests:\n";
        const auto requests = server_.Requests();
        for (std::size_t i = requests.size() > 30 ? requests.size() - 30 : 0; i < requests.size(); ++i) {
            const RecordedRequest& r = requests[i];
            report += std::to_string(i + 1) + ". " + r.Method + " " + r.Path + " " +
                      (r.SoapAction.empty() ? r.BodyElement : r.SoapAction) + " (" +
                      std::to_string(r.Body.size()) + " bytes)\n";
        }
        report += "--- the program, " + ThreadsOf(pid, root_.Path() / "program-threads.txt");
        report += "--- this process, " + ThreadsOf(getpid(), root_.Path() / "test-threads.txt");
        return report;
    }

    const TestIntegratorServer& server_;
    service::testing::ServiceRoot root_;
    service::testing::ServiceProcess service_{root_};
};

}  // namespace morvant::tests
