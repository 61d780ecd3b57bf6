#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "core/DocumentFolders.h"
#include "core/ueDocumentProvider.h"
#include "foundation/CompanyContext.h"
#include "foundation/ServerProgramPath.h"
#include "foundation/SqlLib.h"
#include "integrators/ing/efING.h"
#include "platform/db/Connection.h"
#include "tests/support/TestIntegratorServer.h"

// An ING or FIT module on a copy of the demo database in a root folder of its own, its account pointed at
// a test integrator on 127.0.0.1.
namespace morvant::integrators::ing::testing {

using foundation::TDocumentType;
using tests::Reply;

inline std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::filesystem::path(MORVANT_SOURCE_DIR) / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class IngFixture : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::random_device rd;
        templateFolder_ = std::filesystem::temp_directory_path() /
                          ("morvant-ing-demo-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(templateFolder_);
        platform::db::Connection connection(platform::db::Provider::Sqlite,
                                            (templateFolder_ / "demo.db").string());
        connection.Open();
        connection.ExecScript(ReadSource("db/schema-sqlite.sql"));
        connection.ExecScript(ReadSource("db/demo.sql"));
        connection.Close();
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        std::filesystem::remove_all(templateFolder_, ec);
    }

    void SetUp() override {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() /
                ("morvant-ing-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root_);
        foundation::ServerProgramPath = root_.string() + "/";
        foundation::CurrentCompanyID = 1;
        foundation::CurrentPeriodID = 102;
        std::filesystem::copy_file(templateFolder_ / "demo.db", root_ / "demo.db");
        connection_ = std::make_unique<platform::db::Connection>(platform::db::Provider::Sqlite,
                                                                 (root_ / "demo.db").string());
        connection_->Open();
        foundation::SetDefaultConnection(connection_.get());
        std::filesystem::copy(std::filesystem::path(MORVANT_BINARY_DIR) / "templates", root_,
                              std::filesystem::copy_options::recursive);
    }

    void TearDown() override {
        module_.reset();
        foundation::SetDefaultConnection(nullptr);
        connection_.reset();
        core::SetDocumentFolders(TDocumentType::dteInvoice);
        foundation::ServerProgramPath.clear();
        foundation::CurrentCompanyID = 0;
        foundation::CurrentPeriodID = 0;
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // A module as the send cycle makes one per account row.
    void MakeModule(bool fit, const std::string& path) {
        core::tEProvider account(fit ? "FIT" : "ING");
        account.CompanyID = 1;
        account.VKN = "0680012345";
        account.CompanyName = "Anadolu Gıda Sanayi ve Ticaret A.Ş.";
        account.Etiket = "urn:mail:defaultgb@anadolugida.com.tr";
        account.UserName = userName_;
        account.Password = password_;
        account.wsURL = path.empty() ? std::string() : server_.Url(path);
        module_ =
            fit ? std::make_unique<TdmFIT>(connection_.get()) : std::make_unique<TdmING>(connection_.get());
        module_->SetProviderAyarlar(&account, "");
    }

    // What the send loop does before it hands a document over.
    std::string Send(TDocumentType kind, int receiptId, const std::string& scenario) {
        core::SetDocumentFolders(kind);
        module_->DocDirection = foundation::TeDocDirection::edocOut;
        if (kind == TDocumentType::dteArchiveInvoice) {
            module_->SetMethodClass(kind);
            return module_->SendEArchiveData(receiptId, scenario, false,
                                             Value("SELECT EARCHGUID FROM INVOICE "
                                                   "WHERE COMPANYID = 1 AND RECEIPTID = " +
                                                   std::to_string(receiptId)),
                                             kind);
        }
        return module_->SendeDocumentData(receiptId, "1234567890", "urn:mail:alici@ornek.com.tr", scenario,
                                          kind, false);
    }

    std::string Value(const std::string& sql) const {
        platform::db::Query q;
        q.SetConnection(connection_.get());
        q.SetSQL(sql);
        q.Open();
        return q.IsEmpty() ? "<none>" : q.Fields(0).IsNull() ? "<NULL>" : q.Fields(0).AsString();
    }
    void Exec(const std::string& sql) { connection_->ExecSQL(sql); }
    // The columns the adapter writes, as one line.
    std::string Row(int receiptId) const {
        const std::string where =
            " FROM INVOICE WHERE COMPANYID = 1 AND RECEIPTID = " + std::to_string(receiptId);
        return Value("SELECT DOCUMENTNO" + where) + "|" + Value("SELECT EINVGUID" + where) + "|" +
               Value("SELECT EENVGUID" + where) + "|" + Value("SELECT EARCHGUID" + where);
    }

    static inline std::filesystem::path templateFolder_;
    std::filesystem::path root_;
    std::unique_ptr<platform::db::Connection> connection_;
    tests::TestIntegratorServer server_;
    std::string userName_ = "kullanıcı&<ad>";
    std::string password_ = "Şifre\"'&<>";
    std::unique_ptr<TdmING> module_;
};

}  // namespace morvant::integrators::ing::testing
