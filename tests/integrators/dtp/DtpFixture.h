/*
 * A googletest fixture that builds the demo database once per suite and gives each test a fresh
 * root holding its own copy of it, plus the templates. Each test points the process-wide program
 * path, company and period at that copy and opens a connection, which a scoped environment hands
 * out as the default. It fills the account with the scripted DTP URLs and builds a module.
 * TearDown undoes these steps in reverse, so that no global, connection or folder setting carries
 * over into the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "DtpScript.h"
#include "core/DocumentFolders.h"
#include "core/ueDocumentProvider.h"
#include "foundation/CompanyContext.h"
#include "foundation/ServerProgramPath.h"
#include "foundation/SqlLib.h"
#include "integrators/dtp/efDTP.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/host/Environment.h"
#include "tests/service/ServiceRoot.h"
#include "tests/support/SourceFiles.h"

// A DTP module on a copy of the demo database in a root folder (company 1 in its working period), whose
// account points at the scripted DTP services; its log goes to the root's log files.
namespace morvant::integrators::dtp::testing {

using tests::ReadSourceFile;

inline constexpr const char* kPassword = "gizli-Parola-77";

class DtpModuleTest : public ::testing::Test {
  protected:
    // The local connection closes when this function returns, before any test copies the database
    // file it loaded.
    static void SetUpTestSuite() {
        demo_ = new service::testing::ServiceRoot();
        platform::db::Connection db(platform::db::Provider::Sqlite, demo_->Database().string());
        db.Open();
        tests::LoadDemoData(db);
    }
    // demo_ is owned by the suite alone; clearing it after the delete keeps a later suite from
    // seeing a dangling pointer.
    static void TearDownTestSuite() {
        delete demo_;
        demo_ = nullptr;
    }

    // googletest constructs a new fixture, and so a new root, for each test, which matters because
    // copy_file with default options throws if the target file already exists.
    void SetUp() override {
        executable_ = std::make_unique<service::testing::ExecutableInRoot>(root);
        std::filesystem::copy_file(demo_->Database(), root.Database());
        std::filesystem::copy(std::filesystem::path(MORVANT_BINARY_DIR) / "templates", root.Path(),
                              std::filesystem::copy_options::recursive);
        // The path is stored with a trailing slash, so other code can append file names to it
        // directly.
        foundation::ServerProgramPath = root.Path().string() + "/";
        foundation::CurrentCompanyID = 1;
        foundation::CurrentPeriodID = 102;
        db_ = std::make_unique<platform::db::Connection>(platform::db::Provider::Sqlite,
                                                         root.Database().string());
        db_->Open();
        // The lambda keeps a raw pointer to db_, so the environment has to be reset before db_ is.
        environment_.emplace(
            [c = db_.get()](platform::host::Environment& e) { e.DefaultConnection = [c] { return c; }; });
        account.Provider = "DTP";
        account.UNIID = 1;
        account.VKN = "1234567803";
        account.CompanyName = "Anadolu Gıda Sanayi ve Ticaret A.Ş.";
        account.A_City = "Mersin";
        account.A_Town = "Akdeniz";
        account.A_Country = "Türkiye";
        account.A_TaxOffice = "Uray";
        account.A_Address1 = "Liman Caddesi";
        account.Corporate = "ANADOLU01";
        account.UserName = "anadolu.dtp";
        account.Password = kPassword;
        // dtp is declared before account, so its server already exists here; each service gets its
        // own path, and the script tells them apart by path alone.
        account.wsURL = dtp.Url(kInvoicePath);
        account.IrsWsURL = dtp.Url(kDespatchPath);
        account.MusWsURL = dtp.Url(kGrowersPath);
        MakeModule();
    }

    void TearDown() override {
        // Reverse order: the module was built on db_ and the environment, and the environment
        // points at db_.
        module.reset();
        environment_.reset();
        db_.reset();
        // Send changes the document folders per kind, so they are put back to invoice ones for the
        // next test.
        core::SetDocumentFolders(TDocumentType::dteInvoice);
        foundation::ServerProgramPath.clear();
        foundation::CurrentCompanyID = 0;
        foundation::CurrentPeriodID = 0;
        executable_.reset();
    }

    // A new module for the account, as the send cycle makes one per account and tick.
    void MakeModule() {
        // The fixture keeps ownership of the connection; the module only receives its pointer.
        module = std::make_unique<TdmDTP>(db_.get());
        module->SetProviderAyarlar(&account, "");
    }

    // Sends one document as the send loop does.
    std::string Send(TDocumentType Kind, int Receipt, const std::string& Scenario,
                     const std::string& Alias = "urn:mail:defaultpk@alici.com.tr") {
        // Archive invoices take the archive route, which has no receiver alias; all other kinds go
        // to the fixed receiver "1234567890" at Alias.
        core::SetDocumentFolders(Kind);
        if (Kind == TDocumentType::dteArchiveInvoice) {
            module->SetMethodClass(Kind);
            return module->SendEArchiveData(Receipt, Scenario, false, "", Kind);
        }
        return module->SendeDocumentData(Receipt, "1234567890", Alias, Scenario, Kind, false);
    }

    // The first column of the first row, "<NULL>" for NULL, "<none>" without a row.
    std::string Value(const std::string& Sql) const {
        platform::db::Query q;
        q.SetConnection(db_.get());
        q.SetSQL(Sql);
        q.Open();
        return q.IsEmpty() ? "<none>" : q.Fields(0).IsNull() ? "<NULL>" : q.Fields(0).AsString();
    }

    void Exec(const std::string& Sql) const { db_->ExecScript(Sql); }

    std::string LogText() const { return root.LogText(); }

    DtpScript dtp;
    service::testing::ServiceRoot root;
    core::tEProvider account{"DTP"};
    std::unique_ptr<TdmDTP> module;

  private:
    // One pointer is shared by every test in the suite; it is set and cleared only by the suite
    // hooks.
    static inline service::testing::ServiceRoot* demo_ = nullptr;
    std::unique_ptr<service::testing::ExecutableInRoot> executable_;
    std::unique_ptr<platform::db::Connection> db_;
    std::optional<platform::host::ScopedEnvironment> environment_;
};

}  // namespace morvant::integrators::dtp::testing
