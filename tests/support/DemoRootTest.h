#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "core/DocumentFolders.h"
#include "foundation/CompanyContext.h"
#include "foundation/ServerProgramPath.h"
#include "foundation/SqlLib.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/host/Environment.h"
#include "tests/support/OneTick.h"

// A root folder of its own for an adapter in the test's process: a copy of the demo database (built once per
// suite) made the service's connection, the body templates, company 1 in its working period. Everything is
// put back afterwards.
namespace morvant::tests {

class DemoRootTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        templateFolder_ = UniqueFolder("morvant-demo-");
        std::filesystem::create_directories(templateFolder_);
        platform::db::Connection connection(platform::db::Provider::Sqlite,
                                            (templateFolder_ / "demo.db").string());
        connection.Open();
        LoadDemoData(connection);
        connection.Close();
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        std::filesystem::remove_all(templateFolder_, ec);
    }

    void SetUp() override {
        root_ = UniqueFolder("morvant-root-");
        std::filesystem::create_directories(root_);
        foundation::ServerProgramPath = root_.string() + "/";
        foundation::CurrentCompanyID = 1;
        foundation::CurrentPeriodID = 102;
        std::filesystem::copy_file(templateFolder_ / "demo.db", root_ / "demo.db");
        connection_ = std::make_unique<platform::db::Connection>(platform::db::Provider::Sqlite,
                                                                 (root_ / "demo.db").string());
        connection_->Open();
        // The service's connection, which the writer reads.
        environment_.emplace([c = connection_.get()](platform::host::Environment& e) {
            e.DefaultConnection = [c] { return c; };
        });
        std::filesystem::copy(std::filesystem::path(MORVANT_BINARY_DIR) / "templates", root_,
                              std::filesystem::copy_options::recursive);
    }

    // A fixture that owns a module on the connection drops it before calling this.
    void TearDown() override {
        environment_.reset();
        connection_.reset();
        core::SetDocumentFolders(
            foundation::TDocumentType::dteInvoice);  // other tests expect the invoice ones
        foundation::ServerProgramPath.clear();
        foundation::CurrentCompanyID = 0;
        foundation::CurrentPeriodID = 0;
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // The first column of the first row: "<NULL>" for NULL, "<none>" without a row.
    std::string Value(const std::string& sql) const {
        platform::db::Query q;
        q.SetConnection(connection_.get());
        q.SetSQL(sql);
        q.Open();
        return q.IsEmpty() ? "<none>" : q.Fields(0).IsNull() ? "<NULL>" : q.Fields(0).AsString();
    }
    void Exec(const std::string& sql) const { connection_->ExecSQL(sql); }

    std::filesystem::path root_;
    std::unique_ptr<platform::db::Connection> connection_;

  private:
    std::optional<platform::host::ScopedEnvironment> environment_;

    static std::filesystem::path UniqueFolder(const std::string& prefix) {
        std::random_device rd;
        return std::filesystem::temp_directory_path() /
               (prefix + std::to_string(rd()) + std::to_string(rd()));
    }

    static inline std::filesystem::path templateFolder_;
};

}  // namespace morvant::tests
