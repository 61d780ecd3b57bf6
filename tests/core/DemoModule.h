#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "core/DocumentFolders.h"
#include "core/dseDocumentBase.h"
#include "core/ueDocumentProvider.h"
#include "foundation/CompanyContext.h"
#include "foundation/ServerProgramPath.h"
#include "platform/db/Connection.h"
#include "platform/host/Environment.h"
#include "tests/support/SourceFiles.h"

namespace morvant::core::test {

// The smallest adapter: the base module with a class name.
class TdmTest : public TdataModuleDocument {
  public:
    using TdataModuleDocument::Queries;
    using TdataModuleDocument::TdataModuleDocument;
    std::string ClassName() const override { return "TdmTest"; }
};

using tests::ReadSourceFile;

// A root folder with the demo database on SQLite, company 1 in its working period, and a module on it.
class DemoModuleTest : public testing::Test {
  protected:
    // The demo database is built once and copied for each test.
    static void SetUpTestSuite() {
        std::random_device rd;
        templateFolder_ = std::filesystem::temp_directory_path() /
                          ("morvant-demo-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(templateFolder_);
        platform::db::Connection connection(platform::db::Provider::Sqlite,
                                            (templateFolder_ / "demo.db").string());
        connection.Open();
        tests::LoadDemoData(connection);
        connection.Close();
    }

    static void TearDownTestSuite() {
        std::error_code ec;
        std::filesystem::remove_all(templateFolder_, ec);
    }

    void SetUp() override {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() /
                ("morvant-module-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root_);
        foundation::ServerProgramPath = root_.string() + "/";
        foundation::CurrentCompanyID = 1;
        foundation::CurrentPeriodID = 102;
        std::filesystem::copy_file(templateFolder_ / "demo.db", root_ / "demo.db");
        connection_ = std::make_unique<platform::db::Connection>(platform::db::Provider::Sqlite,
                                                                 (root_ / "demo.db").string());
        connection_->Open();
        module_ = std::make_unique<TdmTest>(connection_.get());
    }

    void TearDown() override {
        serviceEnvironment_.reset();
        module_.reset();
        connection_.reset();
        SetDocumentFolders(foundation::TDocumentType::dteInvoice);  // other tests expect the invoice folders
        foundation::ServerProgramPath.clear();
        foundation::CurrentCompanyID = 0;
        foundation::CurrentPeriodID = 0;
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Documents are built as the service builds them: the writer reads the service's connection, and the
    // templates lie in the root folder.
    void ServeAsTheService() {
        serviceEnvironment_.emplace([c = connection_.get()](platform::host::Environment& e) {
            e.DefaultConnection = [c] { return c; };
        });
        std::filesystem::copy(std::filesystem::path(MORVANT_BINARY_DIR) / "templates", root_,
                              std::filesystem::copy_options::recursive);
    }

    void Exec(const std::string& sql) { connection_->ExecSQL(sql); }
    std::string Root() const { return foundation::ServerProgramPath; }

    static inline std::filesystem::path templateFolder_;
    std::filesystem::path root_;
    std::unique_ptr<platform::db::Connection> connection_;
    std::unique_ptr<TdmTest> module_;
    std::optional<platform::host::ScopedEnvironment> serviceEnvironment_;
};

// A document of the demo data and the account of its company that sends it.
struct DemoDocument {
    int company;
    const char* account;
    foundation::TDocumentType kind;
    int receipt;
    const char* scenario;
};

// The document as the send cycle builds it for its account: that account, the company's working period, the
// kind's folders, the read and the build. A refused build reaches the caller.
inline std::string BuildDemoDocument(TdataModuleDocument& module, const DemoDocument& document) {
    const auto& [company, account, kind, receipt, scenario] = document;
    foundation::CurrentCompanyID = company;
    foundation::CurrentPeriodID = company == 1 ? 102 : 201;
    tProviderList accounts;
    accounts.AddProviderFromDB("SELECT * FROM EINVENTEGRATOR WHERE COMPANYID=" + std::to_string(company) +
                               " AND ENTEGRATORCODE='" + std::string(account) + "'");
    if (accounts.Count() != 1) {
        ADD_FAILURE() << "no account " << account;
        return {};
    }
    module.SetProviderAyarlar(accounts.Get(0), "");
    SetDocumentFolders(kind);
    module.SetMethodClass(kind);
    const std::string read = module.MakeDocumentQuery(receipt, "", "", scenario, false, kind);
    if (read != "ok") {
        ADD_FAILURE() << "reading " << receipt << ": " << read;
        return {};
    }
    const foundation::ByteArray bytes =
        module.GenerateEDocumentByte_Data(receipt, scenario, "", kind, false, std::string());
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace morvant::core::test
