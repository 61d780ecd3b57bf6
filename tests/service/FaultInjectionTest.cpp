#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <thread>

#include "DocumentCopies.h"
#include "SendFixture.h"
#include "ServiceProcess.h"
#include "platform/service/SystemdUnit.h"
#include "platform/xml/XmlDocument.h"

// The real program on an embedded database, attacked while it sends: its working folders become unusable,
// its disk fills, its database file is replaced, and a storm of pause and continue signals ends in a stop.
namespace morvant::service {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ServiceProcess;
using testing::ServiceRoot;

constexpr int kCopies = 40;

std::size_t CountFiles(const fs::path& folder) {
    std::error_code ec;
    std::size_t n = 0;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); ++it) {
        ++n;
    }
    return n;
}

bool WaitFor(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

TEST(FaultInjection, TheServiceStaysConsistentAndStopsInTime) {
    tests::TestIntegratorServer internet;
    internet.OnOther(tests::Reply{});
    ServiceRoot root;
    root.WriteIni("[Service]\r\nInternetCheckURL=" + internet.Url("/") + "\r\n");
    testing::CreateDemoDatabase(root.Database(), "UPDATE EINVENTEGRATOR SET SENDINGTIME = 0;");
    // kCopies more e-invoices of company 1, each a copy of receipt 1001 with its lines.
    testing::AddCopies(root.Database(), {"INVOICE", "INVOICEITEM", 1001, 5001, kCopies, "ANA20269"});
    fs::copy(fs::path(MORVANT_BINARY_DIR) / "templates", root.Path(), fs::copy_options::recursive);
    const fs::path accepted = root.Path() / "accepted";
    fs::create_directory(accepted);

    const ServiceProcess service(root, "morvant_scripted",
                                 {"MORVANT_TEST_ADAPTER_WRITEBACK=1", "MORVANT_TEST_ADAPTER_BUILD=1",
                                  "MORVANT_TEST_ADAPTER_ACCEPTED=" + accepted.string()});
    ASSERT_EQ(service.Run({"/install"}), 0) << service.LogText();
    const pid_t pid = service.Start({"-FC"});
    ASSERT_TRUE(WaitFor([&] { return CountFiles(accepted) >= 2; }, 60s)) << service.LogText();

    // The working folder of the invoices becomes unusable for a while: a file stands in its place. The two
    // change places in one step each way, so that the service, which creates a missing folder, never finds
    // the place empty.
    const fs::path xmlOut = root.Path() / "eFatura" / "XmlOut";
    const fs::path aside = root.Path() / "XmlOut.aside";
    std::ofstream(aside) << "no folder";
    ASSERT_EQ(renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, xmlOut.c_str(), RENAME_EXCHANGE), 0);
    std::this_thread::sleep_for(1500ms);
    ASSERT_EQ(renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, xmlOut.c_str(), RENAME_EXCHANGE), 0);
    fs::remove(aside);

    // The disk fills: no file of the process may grow beyond 64 kB, the database among them.
    rlimit full{};
    ASSERT_EQ(prlimit(pid, RLIMIT_FSIZE, nullptr, &full), 0);
    rlimit saved = full;
    full.rlim_cur = 64 * 1024;
    ASSERT_EQ(prlimit(pid, RLIMIT_FSIZE, &full, nullptr), 0);
    std::this_thread::sleep_for(2500ms);
    ASSERT_EQ(prlimit(pid, RLIMIT_FSIZE, &saved, nullptr), 0);

    // Paused between ticks, the database file is replaced by a copy of itself; the service continues.
    kill(pid, SIGUSR1);
    ASSERT_TRUE(service.WaitForLog("Hizmet duraktatıldı.", 60s)) << service.LogText();
    // Three more invoices wait by then, so that the service shows it goes on with the new file whatever it
    // sent before the pause.
    testing::AddCopies(root.Database(), {"INVOICE", "INVOICEITEM", 1001, 6001, 3, "ANA20268"});
    {
        platform::db::Connection db(platform::db::Provider::Sqlite, root.Database().string());
        db.Open();
        db.ExecSQL(
            "UPDATE INVOICE SET EINVGUID = NULL, DOCUMENTNO = NULL, AUTOSENDED = 0, EINVSTATUSDESC = NULL "
            "WHERE RECEIPTID >= 6001");
    }
    fs::copy_file(root.Database(), root.Path() / "erp.db.new");
    fs::rename(root.Path() / "erp.db.new", root.Database());
    const std::size_t before = CountFiles(accepted);
    kill(pid, SIGUSR2);
    EXPECT_TRUE(WaitFor([&] { return CountFiles(accepted) > before; }, 30s)) << service.LogText();

    // A storm of pause and continue, then the stop.
    for (int i = 0; i < 500; ++i) {
        kill(pid, SIGUSR1);
        kill(pid, SIGUSR2);
    }
    const auto stopAt = std::chrono::steady_clock::now();
    kill(pid, SIGTERM);
    const int status = ServiceProcess::Wait(pid, std::chrono::seconds(platform::service::StopTimeoutSeconds));
    const auto stopTook = std::chrono::steady_clock::now() - stopAt;
    const std::string log = service.LogText();
    SCOPED_TRACE(log.size() > 20000 ? log.substr(log.size() - 20000) : log);
    EXPECT_EQ(status, 0);
    EXPECT_LT(stopTook, std::chrono::seconds(platform::service::StopTimeoutSeconds));
    EXPECT_LT(stopTook, 30s);

    // The database is whole, and every document the integrator accepted, once only, is written back.
    platform::db::Connection db(platform::db::Provider::Sqlite, root.Database().string());
    db.Open();
    auto value = [&](const std::string& sql) {
        platform::db::Query q;
        q.SetConnection(&db);
        q.SetSQL(sql);
        q.Open();
        return q.IsEmpty() || q.Fields(0).IsNull() ? std::string("<NULL>") : q.Fields(0).AsString();
    };
    EXPECT_EQ(value("PRAGMA integrity_check"), "ok");
    std::set<std::string> receipts;
    for (const auto& entry : fs::directory_iterator(accepted)) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find(".again"), std::string::npos) << "accepted twice: " << name;
        receipts.insert(name);
    }
    EXPECT_GE(receipts.size(), 3u);
    // Each in its kind's table and UUID column: the e-invoice, e-archive, despatch and producer-receipt
    // accounts all send through the scripted adapter.
    for (const std::string& name : receipts) {
        const std::size_t dash = name.find('-');
        if (name.find('.') != std::string::npos || dash == std::string::npos) {
            continue;
        }
        const std::string column = name.substr(0, dash);
        const std::string id = name.substr(dash + 1);
        const auto kind = std::find_if(
            foundation::AllDocumentTypes.begin(), foundation::AllDocumentTypes.end(),
            [&](foundation::TDocumentType k) { return foundation::DocumentFields[k].GuidField == column; });
        ASSERT_NE(kind, foundation::AllDocumentTypes.end()) << name;
        const std::string where = " FROM " + std::string(foundation::DocumentFields[*kind].TableName) +
                                  " WHERE COMPANYID = 1 AND RECEIPTID = " + id;
        EXPECT_EQ(value("SELECT " + column + where), "uuid-" + id) << name;
        EXPECT_EQ(value("SELECT DOCUMENTNO" + where), "GIB2024" + id) << name;
    }
    EXPECT_FALSE(fs::exists(root.Path() / "writeback.journal"));

    // Files are whole: no temporary file is left, and every saved document is well-formed.
    for (const auto& entry : fs::recursive_directory_iterator(root.Path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_NE(name.rfind(".morvant-", 0), 0u) << entry.path();
        if (entry.is_regular_file() && entry.path().extension() == ".xml" &&
            entry.path().string().find("XmlOut") != std::string::npos) {
            EXPECT_NO_THROW(platform::xml::Document::ParseFile(entry.path().string())) << entry.path();
        }
    }
    // The counts never claim more sent than handled.
    const std::regex summary("Toplamda ([0-9]+) adetten ([0-9]+) adedi");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), summary); it != std::sregex_iterator();
         ++it) {
        EXPECT_LE(std::stoi((*it)[2]), std::stoi((*it)[1])) << (*it)[0];
    }
}

}  // namespace
}  // namespace morvant::service
