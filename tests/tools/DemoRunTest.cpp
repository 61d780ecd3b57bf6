#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/UBLNamespaces.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/host/ReadFile.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/DemoRun.h"
#include "tools/demo-integrator/DemoIntegrator.h"

// The demo as scripts/demo runs it: the demo data, the demo integrator (on a free port: the copy of the demo
// data points its accounts there) and one tick of the real service. Every document that waited for a due
// account is then either sent, with the integrator's answer written back, or refused with its reason, for all
// seven integrators and every kind each sends.
namespace morvant::tools::demo::testing {
namespace {

TEST(DemoRun, OneTickSendsOrRefusesEveryDueDocumentOfEveryIntegrator) {
    tests::DemoRun run;
    ASSERT_TRUE(run.Started());

    const std::vector<tests::WaitingDocument> waiting = run.Waiting();
    // Every integrator, with every kind it sends, has a waiting document.
    std::set<std::string> accounts;
    for (const tests::WaitingDocument& w : waiting) {
        accounts.insert(w.Account);
    }
    EXPECT_EQ(
        accounts,
        (std::set<std::string>{
            "DTP", "DTP_eArsiv", "DTP_eIrsaliye", "DTP_eMustahsil", "EDM",  "EDM_eArsiv",  "EDM_eIrsaliye",
            "SEN", "SEN_eArsiv", "SEN_eIrsaliye", "SEN_eMustahsil", "PARK", "PARK_eArsiv", "PARK_eIrsaliye",
            "EFB", "EFB_eArsiv", "ING",           "ING_eArsiv",     "FIT",  "FIT_eArsiv"}));

    const tests::DemoTick tick = run.Tick();
    EXPECT_EQ(tick.ServiceExit, 0);
    EXPECT_EQ(tick.IntegratorExit, 0);
    const std::string& log = tick.Log;
    SCOPED_TRACE(log);
    ASSERT_TRUE(tick.Ticked);

    platform::db::Connection db(platform::db::Provider::Sqlite, run.Database().string());
    db.Open();
    const auto value = [&](const tests::WaitingDocument& w, const std::string& column) {
        platform::db::Query q;
        q.SetConnection(&db);
        q.SetSQL("SELECT IFNULL(" + column + ", '') FROM " + w.Table + " WHERE COMPANYID = " +
                 std::to_string(w.Company) + " AND RECEIPTID = " + std::to_string(w.Receipt));
        q.Open();
        return q.IsEmpty() ? std::string("<none>") : q.Fields(0).AsString();
    };
    std::map<std::string, int> refusedPerIntegrator;
    for (const tests::WaitingDocument& w : waiting) {
        SCOPED_TRACE(w.Account + " " + w.ReceiptNo);
        const bool archive = w.Kind == foundation::TDocumentType::dteArchiveInvoice;
        const std::string uuid = value(w, w.Table == "INVOICE"    ? (archive ? "EARCHGUID" : "EINVGUID")
                                          : w.Table == "DELIVERY" ? "EDESGUID"
                                                                  : "EGROWGUID");
        const std::string status = w.Table == "INVOICE"    ? value(w, "EINVSTATUSDESC")
                                   : w.Table == "DELIVERY" ? value(w, "EDESSTATUSDESC")
                                                           : value(w, "EGROWSTATUS");
        const auto refusal = Refusals().find(w.ReceiptNo);
        if (refusal != Refusals().end()) {
            ++refusedPerIntegrator[w.Integrator()];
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
        // The integrator kept what it received, and the row holds the ETTN inside it: one id per document in
        // the table, the received file and its view.
        const std::filesystem::path received = run.Received() / w.ReceivedName();
        ASSERT_TRUE(std::filesystem::exists(received));
        const auto document = platform::xml::Document::Parse(platform::host::ReadFile(received),
                                                             platform::xml::ParseMode::Outside);
        const platform::xml::Node ettn = document.Root().FindChild("UUID", core::NsCbc);
        ASSERT_TRUE(ettn);
        EXPECT_EQ(uuid, ettn.Text());
    }
    EXPECT_EQ(refusedPerIntegrator,
              (std::map<std::string, int>{
                  {"DTP", 1}, {"EDM", 1}, {"SEN", 1}, {"PARK", 1}, {"EFB", 1}, {"ING", 1}, {"FIT", 1}}));

    // Outside text with Turkish letters and markup characters reached the integrator unchanged.
    const auto received =
        platform::xml::Document::Parse(platform::host::ReadFile(run.Received() / "SEN_SNF2026000000001.xml"),
                                       platform::xml::ParseMode::Outside);
    EXPECT_NE(received.Root().Text().find("Çiğdem & Şükrü'nün <acil> \"özel\" siparişi: ığüşöç İĞÜŞÖÇ"),
              std::string::npos);
    EXPECT_EQ(log.find("demo-parola"), std::string::npos);
}

}  // namespace
}  // namespace morvant::tools::demo::testing
