/*
 * Runs the whole program once as an installed service against a copy of a database, with a demo
 * integrator as the remote end, and times one sending tick. It copies templates, the binary and
 * the database into a fresh temp root, then starts the integrator on a free port and reads its
 * URL. It rewrites the database to point at that URL and leaves only the chosen invoices unsent.
 * It then installs and runs the service under a preloaded flush counter and waits for the tick's
 * first and last log lines. Finally it stops both processes, reads the counter file and counts the
 * sent invoices. The temp root is deleted only when the run succeeded.
 */
#include "benchmarks/WholeTick.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "tests/support/Spawn.h"

namespace morvant::benchmarks {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Log lines marking the beginning and end of the tick's sending. They are searched for in all log
// files together.
const std::string kTickStart = "belgeler gönderilmeye hazırlanıyor";
const std::string kTickDone = "eBelge gönderim işlemleri tamamlandı.";

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Joins every file under root/logs. The error_code makes a missing logs folder give empty text
// instead of throwing, so polling before the service creates it just keeps waiting.
std::string LogText(const fs::path& root) {
    std::string text;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root / "logs", ec)) {
        text += FileText(entry.path());
    }
    return text;
}

// A program with the given arguments and added environment (entries starting MORVANT_ are not passed on
// from this process), its output into `out`.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            const fs::path& out) {
    // MORVANT_ and LD_PRELOAD entries are dropped from this process's environment, so only
    // `extraEnv` can set them. For example, the flush counter is preloaded into the service alone.
    std::vector<std::string> env = tests::InheritedEnvironment({"MORVANT_", "LD_PRELOAD="});
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    return tests::SpawnProgram(args, env, {out, false, true});
}

// SIGTERM, then up to `limit` for the process to end before SIGKILL.
void Stop(pid_t pid, std::chrono::seconds limit = std::chrono::seconds(60)) {
    // A pid of 0 or less means nothing was started (service keeps -1 when the integrator fails),
    // so there is nothing to signal.
    if (pid <= 0) {
        return;
    }
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + limit;
    int status = 0;
    // Polls every 20 ms until the process is reaped. After the deadline it sends SIGKILL and waits
    // blocking, so the child is always reaped before returning.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// The first match of `pattern` in what `read` returns, waited for up to `limit`.
std::string WaitFor(const std::function<std::string()>& read, const std::regex& pattern,
                    std::chrono::seconds limit) {
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
        std::smatch match;
        const std::string text = read();
        if (std::regex_search(text, match, pattern)) {
            // Gives capture group 1 when the pattern has one, else the whole match. For the
            // integrator's line this is just the URL. An empty result means the time ran out.
            return match[match.size() > 1 ? 1 : 0];
        }
        // The 2 ms poll bounds how late the tick's start and end are noticed.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return {};
}

// The database's rows as the tick needs them: one due DTP e-invoice account at the integrator, nothing else
// waiting than the invoices of the tick.
void PrepareDatabase(const fs::path& file, const std::string& url, int first, int count) {
    platform::db::Connection db(platform::db::Provider::Sqlite, file.string());
    db.Open();
    // Keeps only integrator row UNIID 1 and makes it due at once with automatic sending.
    db.ExecScript(
        "DELETE FROM EINVENTEGRATOR WHERE UNIID <> 1;"
        "UPDATE EINVENTEGRATOR SET SENDINGTIME = 0, AUTOSEND = 1;");
    for (const char* column : {"WSURL", "TOKENURL", "GULURL", "DESPATCH_WSURL", "GROWER_WSURL"}) {
        db.ExecSQL(std::string("UPDATE EINVENTEGRATOR SET ") + column + " = REPLACE(" + column +
                   ", 'http://127.0.0.1:8090/', '" + url + "/')");
    }
    // Marks every invoice outside [first, first+count) as already sent. With first=100 and
    // count=50, only receipts 100 to 149 stay to be sent.
    db.ExecSQL(
        "UPDATE INVOICE SET EINVGUID = 'gönderildi', EARCHGUID = 'gönderildi', EINVSTATUS = '' "
        "WHERE RECEIPTID < " +
        std::to_string(first) + " OR RECEIPTID >= " + std::to_string(first + count));
}

// Reads lines of the counter file such as "flush kind count nanos" and "connect count nanos",
// converting nanoseconds to seconds. A later line for the same flush kind replaces an earlier one.
// A missing file leaves `figures` unchanged.
void ReadCounts(const fs::path& file, TickFigures& figures) {
    std::ifstream in(file);
    std::string what, kind;
    long long count = 0, nanos = 0;
    while (in >> what >> kind) {
        if (what == "flush" && in >> count >> nanos) {
            figures.Flushes[kind] = count;
            figures.FlushSeconds[kind] = static_cast<double>(nanos) / 1e9;
        } else if (what == "connect" && in >> count >> nanos) {
            figures.Connections = count;
            figures.NetworkSeconds += static_cast<double>(nanos) / 1e9;
        } else if (what == "network" && in >> nanos) {
            figures.NetworkSeconds += static_cast<double>(nanos) / 1e9;
        }
    }
}

}  // namespace

TickFigures RunWholeTick(const fs::path& database, int first, int count) {
    TickFigures figures;
    // mkdtemp rewrites the XXXXXX in place, hence a mutable string. Each run gets its own
    // directory.
    std::string pattern = (fs::temp_directory_path() / "morvant-tick-XXXXXX").string();
    const fs::path root = mkdtemp(pattern.data());
    const fs::path bin = fs::path(MORVANT_BINARY_DIR) / "bin";
    fs::copy(fs::path(MORVANT_BINARY_DIR) / "templates", root, fs::copy_options::recursive);
    fs::copy_file(bin / "morvant", root / "morvant");
    fs::copy_file(database, root / "erp.db");
    fs::create_directories(root / "units");

    // Port 0 lets the integrator choose a port. The URL it prints is then awaited for up to 30 s.
    const pid_t integrator =
        Spawn({(bin / "morvant-demo-integrator").string(), "--port", "0", (root / "received").string()}, {},
              root / "integrator.out");
    const std::string url =
        WaitFor([&] { return FileText(root / "integrator.out"); },
                std::regex(R"(listening on (http://127\.0\.0\.1:[0-9]+))"), std::chrono::seconds(30));
    pid_t service = -1;
    if (url.empty()) {
        figures.Failure = "the demo integrator did not start: " + FileText(root / "integrator.out");
    } else {
        PrepareDatabase(root / "erp.db", url, first, count);
        // CRLF-separated settings that point the program at erp.db in root and its internet check
        // at the integrator.
        std::ofstream(root / "SYSTEM.INI", std::ios::binary)
            << "[DataBase]\r\nProvider=SQLite\r\nDatabaseName=erp.db\r\nServerPrgPath=" << root.string()
            << "\r\n[Service]\r\nInternetCheckURL=" << url << "/\r\n";
        // The templates were installed long before the service runs: the writer reads a template changed
        // in the last two seconds again on every build.
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        // Shared by the install step and the service run, so both use the same folders inside
        // root.
        const std::vector<std::string> environment{"MORVANT_UNIT_DIR=" + (root / "units").string(),
                                                   "MORVANT_SYSLOG_SOCKET=" + (root / "no-syslog").string()};
        // The program runs only as an installed service.
        const pid_t install =
            Spawn({(root / "morvant").string(), "/install"}, environment, root / "install.txt");
        int status = 0;
        // Install must finish before the service starts, and its exit status decides success.
        waitpid(install, &status, 0);
        std::vector<std::string> counted = environment;
        // Only the service run gets the flush counter and its output path. ReadCounts reads that
        // path afterwards.
        counted.push_back("LD_PRELOAD=" FLUSH_COUNTER_LIBRARY);
        counted.push_back("FLUSH_COUNTER_OUT=" + (root / "counts").string());
        service = Spawn({(root / "morvant").string(), "-FC"}, counted, root / "stdout.txt");
        // Fails if the install could not be spawned or exited non-zero. The service spawned just
        // above is still stopped at the end.
        if (install <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            figures.Failure = "the service could not be installed: " + FileText(root / "install.txt");
        } else {
            // The log's clock counts whole seconds: the tick is timed here, from the line that begins its
            // sending to the one that ends it, both watched for every few milliseconds.
            const auto logged = [&] { return LogText(root); };
            if (WaitFor(logged, std::regex(kTickStart), std::chrono::seconds(60)).empty()) {
                figures.Failure = "the tick did not begin within 60 s";
            } else {
                // The clock starts only once the start line is seen. Seconds is set even when the
                // end line never comes, then close to 300.
                const auto start = Clock::now();
                if (WaitFor(logged, std::regex(kTickDone), std::chrono::seconds(300)).empty()) {
                    figures.Failure = "the tick did not end within 300 s";
                }
                figures.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
            }
        }
    }
    // Counts are read only after both processes have exited or been killed.
    Stop(service);
    Stop(integrator);
    ReadCounts(root / "counts", figures);
    if (figures.Failure.empty()) {
        platform::db::Connection db(platform::db::Provider::Sqlite, (root / "erp.db").string());
        db.Open();
        platform::db::Query sent;
        sent.SetConnection(&db);
        // An invoice counts as sent when it lies in the range and has a non-empty DOCUMENTNO and
        // EINVGUID.
        sent.SetSQL("SELECT COUNT(*) FROM INVOICE WHERE RECEIPTID >= " + std::to_string(first) +
                    " AND RECEIPTID < " + std::to_string(first + count) +
                    " AND IFNULL(DOCUMENTNO, '') <> '' AND IFNULL(EINVGUID, '') <> ''");
        sent.Open();
        figures.Documents = sent.Fields(0).AsInteger();
        // Success needs all `count` invoices sent and a measured tick.
        figures.Done = figures.Documents == count && figures.Seconds > 0;
        if (!figures.Done) {
            figures.Failure = std::to_string(figures.Documents) + " of " + std::to_string(count) +
                              " documents sent; the log: " + root.string() + "/logs";
        }
    }
    // On failure the root stays on disk, and the message names its logs folder.
    if (figures.Done) {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    return figures;
}

}  // namespace morvant::benchmarks
