#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/DocumentFolders.h"
#include "core/ueDocumentProvider.h"
#include "foundation/CompanyContext.h"
#include "foundation/ServerProgramPath.h"
#include "foundation/SqlLib.h"
#include "integrators/sen/bindings/SenSoap.h"
#include "integrators/sen/efSEN.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "tests/support/TestIntegratorServer.h"

namespace morvant::integrators::sen::testing {

using tests::RecordedRequest;
using tests::Reply;

inline std::string ReadSourceFile(const std::string& relative) {
    std::ifstream in(std::string(MORVANT_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A SEN answer element (prefixed, in its service's namespace) around the given children.
inline Reply Answer(const std::string& element, const std::string& ns, const std::string& children) {
    return Reply::Envelope("<s:" + element + " xmlns:s=\"" + ns + "\">" + children + "</s:" + element + ">");
}

inline Reply LoginAnswer(const std::string& token) {
    return Answer("loginResponse", AuthNs(), "<accessToken>" + token + "</accessToken>");
}

// A SEN fault with its ServiceFaultType detail in the given namespace.
inline Reply SenFault(const std::string& text, const std::string& ns,
                      const std::string& traceElement = "traceId") {
    return Reply::Fault(text, "<f:ServiceFaultType xmlns:f=\"" + ns + "\"><code>E1</code><msg>" + text +
                                  "</msg><" + traceElement + ">tr-9</" + traceElement +
                                  "></f:ServiceFaultType>");
}

// The demo database on SQLite in a root folder of its own, company 1 in its working period, a SEN module
// whose account points at a scripted SEN on 127.0.0.1, and that SEN.
class SenAdapterTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::random_device rd;
        templateFolder_ = std::filesystem::temp_directory_path() /
                          ("morvant-sen-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(templateFolder_);
        platform::db::Connection connection(platform::db::Provider::Sqlite,
                                            (templateFolder_ / "demo.db").string());
        connection.Open();
        connection.ExecScript(ReadSourceFile("db/schema-sqlite.sql"));
        connection.ExecScript(ReadSourceFile("db/demo.sql"));
        connection.Close();
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        std::filesystem::remove_all(templateFolder_, ec);
    }

    void SetUp() override {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() /
                ("morvant-sen-root-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root_);
        foundation::ServerProgramPath = root_.string() + "/";
        foundation::CurrentCompanyID = 1;
        foundation::CurrentPeriodID = 102;
        std::filesystem::copy_file(templateFolder_ / "demo.db", root_ / "demo.db");
        db_ = std::make_unique<platform::db::Connection>(platform::db::Provider::Sqlite,
                                                         (root_ / "demo.db").string());
        db_->Open();
        foundation::SetDefaultConnection(db_.get());  // the service's connection, which the writer reads
        std::filesystem::copy(std::filesystem::path(MORVANT_BINARY_DIR) / "templates", root_,
                              std::filesystem::copy_options::recursive);
        module = std::make_unique<TdmSEN>(db_.get());
        core::tEProvider account("SEN");
        account.CompanyID = 1;
        account.VKN = "1234567803";
        account.CompanyName = "Anadolu Gıda Sanayi A.Ş.";
        account.A_City = "Mersin";
        account.A_Town = "Akdeniz";
        account.A_Country = "Türkiye";
        account.A_TaxOffice = "Uray";
        account.A_Address1 = "Liman Caddesi";
        account.UserName = "anadolu.sen";
        account.Password = "gizli-Parola-42";
        account.TokenURL = server.Url("/token");
        account.wsURL = server.Url("/einvoice");
        account.IrsWsURL = server.Url("/edespatch");
        account.MusWsURL = server.Url("/eproducersreceipt");
        module->SetProviderAyarlar(&account, "");
        for (auto kind : {TDocumentType::dteInvoice, TDocumentType::dteArchiveInvoice,
                          TDocumentType::dteDespatch, TDocumentType::dteGrowers}) {
            module->Tickets().Drop(module->TicketAccount(), kind);
        }
        server.On("Login", LoginAnswer("tok-1"));
    }

    void TearDown() override {
        module.reset();
        foundation::SetDefaultConnection(nullptr);
        db_.reset();
        core::SetDocumentFolders(TDocumentType::dteInvoice);
        foundation::ServerProgramPath.clear();
        foundation::CurrentCompanyID = 0;
        foundation::CurrentPeriodID = 0;
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // The first column of the first row: "<NULL>" for NULL, "<none>" without a row.
    std::string Value(const std::string& sql) {
        platform::db::Query q;
        q.SetConnection(db_.get());
        q.SetSQL(sql);
        q.Open();
        return q.IsEmpty() ? "<none>" : q.Fields(0).IsNull() ? "<NULL>" : q.Fields(0).AsString();
    }
    void Exec(const std::string& sql) { db_->ExecSQL(sql); }

    std::string SendInvoice(int receiptId = 1001) {
        core::SetDocumentFolders(TDocumentType::dteInvoice);
        return module->SendeDocumentData(receiptId, "1111111111", "urn:mail:defaultpk@alici.com.tr",
                                         "TEMELFATURA", TDocumentType::dteInvoice, false);
    }
    std::string SendDespatch(int receiptId = 2001) {
        core::SetDocumentFolders(TDocumentType::dteDespatch);
        return module->SendeDocumentData(receiptId, "1111111111", "urn:mail:defaultpk@alici.com.tr",
                                         "TEMELIRSALIYE", TDocumentType::dteDespatch, false);
    }
    std::string SendGrowers(int receiptId = 4001) {
        core::SetDocumentFolders(TDocumentType::dteGrowers);
        module->SetMethodClass(TDocumentType::dteGrowers);
        return module->SendeDocumentData(receiptId, "11111111111", "", "EARSIVBELGE",
                                         TDocumentType::dteGrowers, false);
    }
    std::string SendArchive(int receiptId = 1011) {
        core::SetDocumentFolders(TDocumentType::dteArchiveInvoice);
        module->SetMethodClass(TDocumentType::dteArchiveInvoice);
        return module->SendEArchiveData(receiptId, "EARSIVFATURA", false, "",
                                        TDocumentType::dteArchiveInvoice);
    }

    // The requests that reached the scripted SEN with this action.
    std::vector<RecordedRequest> Calls(const std::string& action) const {
        std::vector<RecordedRequest> found;
        for (const RecordedRequest& r : server.Requests()) {
            if (r.SoapAction == action) {
                found.push_back(r);
            }
        }
        return found;
    }

    // Every request and answer file the module saved.
    std::string SavedFiles() const {
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() &&
                (name.find("_Before_") != std::string::npos || name.find("_After_") != std::string::npos)) {
                std::ifstream in(entry.path(), std::ios::binary);
                all += "== " + name + "\n" + std::string(std::istreambuf_iterator<char>(in), {});
            }
        }
        return all;
    }

    tests::TestIntegratorServer server;
    std::unique_ptr<TdmSEN> module;
    static inline std::filesystem::path templateFolder_;
    std::filesystem::path root_;
    std::unique_ptr<platform::db::Connection> db_;
};

}  // namespace morvant::integrators::sen::testing
