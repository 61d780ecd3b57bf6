#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "ServiceRoot.h"
#include "foundation/CompanyContext.h"
#include "platform/db/Connection.h"
#include "platform/host/CodePage.h"
#include "platform/host/HostIdentity.h"
#include "platform/service/SysLog.h"
#include "scripted/ScriptedAdapter.h"
#include "service/ServiceHelpers.h"
#include "service/eDocService.h"
#include "tests/support/SourceFiles.h"
#include "tests/support/TestIntegratorServer.h"

namespace morvant::service::testing {

using tests::ReadSourceFile;

// Writes the demo database (schema and data) into File, then runs Extra on it.
inline void CreateDemoDatabase(const std::filesystem::path& File, const std::string& Extra = {}) {
    platform::db::Connection db(platform::db::Provider::Sqlite, File.string());
    db.Open();
    tests::LoadDemoData(db);
    if (!Extra.empty()) {
        db.ExecScript(Extra);
    }
    db.Close();
}

// The service object connected to the demo database in a root folder, company 1 in its working period, a
// scripted adapter as its module and a local address for the internet check.
class SendFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        executable_.emplace(root);
        internet.OnOther(tests::Reply{});
        root.WriteIni("[Service]\r\nInternetCheckURL=" + internet.Url("/") + "\r\n");
        CreateDemoDatabase(root.Database(), ExtraSql());
        service = std::make_unique<TeDocumentSendingService>();
        service->TryConnectToServer();
        ASSERT_TRUE(service->DBCon.Connected()) << LogText();
        foundation::CurrentCompanyID = 1;
        foundation::CurrentPeriodID = 102;
        auto module = std::make_unique<ScriptedAdapter>(&service->DBCon);
        adapter = module.get();
        service->SetModule(std::move(module));
    }
    void TearDown() override {
        service.reset();
        InternetCheckURL = DefaultCheckURL;
        foundation::CurrentCompanyID = 0;
        foundation::CurrentPeriodID = 0;
        executable_.reset();
    }

    // SQL run on the demo data before the test.
    virtual std::string ExtraSql() const { return {}; }

    std::string LogText() const { return root.LogText(); }

    // The first column of the first row, "<NULL>" for NULL, "<none>" without a row.
    std::string Value(const std::string& Sql) const {
        platform::db::Query q;
        q.SetConnection(&service->DBCon);
        q.SetSQL(Sql);
        q.Open();
        if (q.IsEmpty()) {
            return "<none>";
        }
        return q.Fields(0).IsNull() ? "<NULL>" : q.Fields(0).AsString();
    }

    ServiceRoot root;
    tests::TestIntegratorServer internet;
    std::unique_ptr<TeDocumentSendingService> service;
    ScriptedAdapter* adapter = nullptr;

  private:
    std::optional<ExecutableInRoot> executable_;
};

}  // namespace morvant::service::testing
