/*
 * Test support for the EDM adapter: helpers build the SOAP answers the test integrator returns,
 * and a gtest fixture prepares everything a send needs. SetUp creates a temporary root holding the
 * body templates and an SQLite database with the demo data and the EDM accounts. It sets the
 * current company and period and installs a host environment whose default connection is the
 * fixture's own. Module builds an adapter for one account aimed at the test server, Send drives
 * one demo document of a kind through it, and Row and Requests read back what the database and the
 * server saw. TearDown undoes the global state in reverse, and Normalized masks the parts of a
 * recorded request that change from run to run.
 */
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
#include "foundation/CompanyContext.h"
#include "foundation/ServerProgramPath.h"
#include "foundation/SqlLib.h"
#include "integrators/edm/TdmEDM.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/host/Environment.h"
#include "tests/support/SourceFiles.h"
#include "tests/support/TestIntegratorServer.h"

namespace morvant::integrators::edm::testing {

using foundation::TDocumentType;
using tests::Reply;

using tests::ReadSourceFile;

// EDM's answer to a call: the answer element around the return and the entries.
inline Reply EdmAnswerReply(const std::string& element, const std::string& content) {
    // The content goes unescaped inside an ns-prefixed element in the tempuri namespace, wrapped
    // in a SOAP envelope by Reply::Envelope.
    return Reply::Envelope("<ns:" + element + " xmlns:ns=\"http://tempuri.org/\">" + content +
                           "</ns:" + element + ">");
}

inline std::string ReturnXml(int code, const std::string& warnings = {}) {
    // The transaction id is always 77. The warnings are inserted raw after RETURN_CODE, so they
    // must be ready-made XML, e.g. ReturnXml(1, "<WARNINGS>x</WARNINGS>").
    return "<REQUEST_RETURN><INTL_TXN_ID>77</INTL_TXN_ID><RETURN_CODE>" + std::to_string(code) +
           "</RETURN_CODE>" + warnings + "</REQUEST_RETURN>";
}

// One answered document (INVOICE or DESPATCH); values are XML text, already escaped.
inline std::string EntryXml(const std::string& tag, const std::string& id, const std::string& uuid,
                            const std::string& envelope) {
    return "<" + tag + " ID=\"" + id + "\" UUID=\"" + uuid + "\"><HEADER><ENVELOPE_IDENTIFIER>" + envelope +
           "</ENVELOPE_IDENTIFIER></HEADER></" + tag + ">";
}

inline Reply LoginReply(const std::string& session) {
    // The session text goes into SESSION_ID unescaped, after a zero return code.
    return EdmAnswerReply("LoginResponse", ReturnXml(0) + "<SESSION_ID>" + session + "</SESSION_ID>");
}

// Company 2 of the demo data with its EDM accounts on SQLite in a root folder with the body templates, a
// test integrator on 127.0.0.1 that logs in with session "S-1", and a fixed host identity.
class EdmFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // Two random_device draws give the root a distinct name, so separate runs do not share a
        // folder.
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() /
                ("morvant-edm-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root_);
        std::filesystem::copy(std::filesystem::path(MORVANT_BINARY_DIR) / "templates", root_,
                              std::filesystem::copy_options::recursive);
        // Points the program path at the temporary root, ending in '/'.
        foundation::ServerProgramPath = root_.string() + "/";
        db_ = std::make_unique<platform::db::Connection>(platform::db::Provider::Sqlite,
                                                         (root_ / "erp.db").string());
        db_->Open();
        tests::LoadDemoData(*db_);
        // The account script runs on top of the loaded demo data.
        db_->ExecScript(ReadSourceFile("tests/integrators/edm/edm-accounts.sql"));
        // These globals are set back to 0 in TearDown.
        foundation::CurrentCompanyID = 2;
        foundation::CurrentPeriodID = 201;
        environment_.emplace([this](platform::host::Environment& e) {
            // Hands out the fixture's raw connection pointer, so this environment must be gone
            // before db_ is reset.
            e.DefaultConnection = [c = db_.get()] { return c; };
            e.HostIdentity.ExeName = "morvant";
            e.HostIdentity.ExeDir = root_.string();
            e.HostIdentity.ComputerName = "TEST-HOST";
            e.HostIdentity.FileVersion = "1,4,0 beta";
        });
        // Every test starts with log-ins answered with session "S-1"; tests may register further
        // handlers on the server.
        server.On("LoginRequest", LoginReply("S-1"));
    }

    void TearDown() override {
        // Goes first because the environment's default connection captured db_.get().
        environment_.reset();
        // Send switches the document folders per kind; this puts back the invoice ones.
        core::SetDocumentFolders(TDocumentType::dteInvoice);
        foundation::ServerProgramPath.clear();
        foundation::CurrentCompanyID = 0;
        foundation::CurrentPeriodID = 0;
        db_.reset();
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // A module for an account of company 2 whose addresses point at the test integrator; no session held.
    std::unique_ptr<TdmEDM> Module(const std::string& code, bool draft = false, bool testAccount = false) {
        core::tEProvider account(code);
        account.CompanyID = 2;
        account.VKN = "3250098761";
        account.Etiket = "urn:mail:defaultgb@egetekstil.com.tr";
        account.UserName = "egetekstil";
        // The password holds XML-special characters.
        account.Password = "gizli&<parola>";
        account.CompanyName = "Ege Tekstil Sanayi Limited Şirketi";
        // Both the e-invoice and the despatch service addresses resolve to the same test server.
        account.wsURL = server.Url("/edm/EFaturaEDM");
        account.IrsWsURL = server.Url("/edm/EIrsaliyeEDM");
        account.DocSendToDraft = draft;
        account.TestAccount = testAccount;
        auto module = std::make_unique<TdmEDM>(db_.get());
        module->SetProviderAyarlar(&account, "");
        // Each kind's ticket under this account's key is dropped, so no session from an earlier
        // module is reused.
        for (TDocumentType kind :
             {TDocumentType::dteInvoice, TDocumentType::dteArchiveInvoice, TDocumentType::dteDespatch}) {
            module->Tickets().Drop(module->AccountKey(kind), kind);
        }
        return module;
    }

    // The send the service makes for the demo document of the kind.
    std::string Send(TdmEDM& module, TDocumentType kind, const std::string& alias = {}) {
        core::SetDocumentFolders(kind);
        module.DocDirection = foundation::TeDocDirection::edocOut;
        switch (kind) {
            // E-archive invoices go through SendEArchiveData for receipt 1111 after
            // SetMethodClass. Invoices (1101) and despatch advices (2101) go through
            // SendeDocumentData with a default alias when none is given.
            case TDocumentType::dteArchiveInvoice:
                module.SetMethodClass(kind);
                return module.SendEArchiveData(1111, "TEMELFATURA", false, "", kind);
            case TDocumentType::dteDespatch:
                return module.SendeDocumentData(
                    2101, "8590012340", alias.empty() ? "urn:mail:defaultpk@trakyagiyim.com.tr" : alias,
                    "TEMELIRSALIYE", kind, false);
            default:
                return module.SendeDocumentData(
                    1101, "0010056789",
                    alias.empty() ? "urn:mail:defaultpk@akdenizkonfeksiyon.com.tr" : alias, "TICARIFATURA",
                    kind, false);
        }
    }

    // Number, UUID, envelope and status of the kind's demo row, "|"-separated.
    std::string Row(TDocumentType kind) {
        // COALESCE keeps a NULL column from nulling the whole concatenation, so an unsent row
        // reads like "number|<NULL>|<NULL>|<NULL>".
        const char* sql =
            kind == TDocumentType::dteDespatch
                ? "SELECT COALESCE(DOCUMENTNO,'<NULL>') || '|' || COALESCE(EDESGUID,'<NULL>') || '|' || "
                  "COALESCE(EEDESGUID,'<NULL>') || '|' || COALESCE(EDESSTATUS,'<NULL>') FROM DELIVERY WHERE "
                  "COMPANYID = 2 AND RECEIPTID = 2101"
            : kind == TDocumentType::dteArchiveInvoice
                ? "SELECT COALESCE(DOCUMENTNO,'<NULL>') || '|' || COALESCE(EARCHGUID,'<NULL>') || '|' || "
                  "COALESCE(EENVGUID,'<NULL>') || '|' || COALESCE(EINVSTATUS,'<NULL>') FROM INVOICE WHERE "
                  "COMPANYID = 2 AND RECEIPTID = 1111"
                : "SELECT COALESCE(DOCUMENTNO,'<NULL>') || '|' || COALESCE(EINVGUID,'<NULL>') || '|' || "
                  "COALESCE(EENVGUID,'<NULL>') || '|' || COALESCE(EINVSTATUS,'<NULL>') FROM INVOICE WHERE "
                  "COMPANYID = 2 AND RECEIPTID = 1101";
        return foundation::GetSqlValue(sql, db_.get());
    }

    void Exec(const std::string& sql) { db_->ExecSQL(sql); }

    // The requests of one action.
    std::vector<tests::RecordedRequest> Requests(const std::string& action) const {
        // Keeps the server's recording order, matched on the SOAPAction.
        std::vector<tests::RecordedRequest> found;
        for (const auto& r : server.Requests()) {
            if (r.SoapAction == action) {
                found.push_back(r);
            }
        }
        return found;
    }

    tests::TestIntegratorServer server;
    std::filesystem::path root_;
    std::unique_ptr<platform::db::Connection> db_;

  private:
    std::optional<platform::host::ScopedEnvironment> environment_;
};

// Replaces the content of every element that starts with `open` (its start tag may carry attributes).
inline void ReplaceContent(std::string& body, const std::string& open, const std::string& close,
                           const std::string& with) {
    // The search resumes one past the element just handled, so the replacement text is not
    // rescanned as a new start.
    for (auto at = body.find(open); at != std::string::npos; at = body.find(open, at + 1)) {
        const auto contentStart = body.find('>', at);
        const auto contentEnd = body.find(close, contentStart);
        // Self-closing elements (a '/' just before '>') and ones without a closing tag keep their
        // text. The short-circuit makes sure contentStart is valid before contentStart - 1 is
        // read.
        if (contentStart == std::string::npos || contentEnd == std::string::npos ||
            body[contentStart - 1] == '/') {
            continue;
        }
        // E.g. "<CONTENT a=\"1\">abc</CONTENT>" becomes "<CONTENT a=\"1\">{UBL}</CONTENT>".
        body.replace(contentStart + 1, contentEnd - contentStart - 1, with);
    }
}

// The request's body with the values that change from run to run replaced: the log-in's transaction id, the
// time of the action, the document's UUID and the document bytes.
inline std::string Normalized(std::string body, const std::string& uid) {
    // Everything before the SOAP body is dropped. The body must contain the marker, as substr from
    // npos throws std::out_of_range.
    body = body.substr(body.find("<SOAP-ENV:Body>"));
    ReplaceContent(body, "<ACTION_DATE>", "</ACTION_DATE>", "{NOW}");
    ReplaceContent(body, "<CONTENT", "</CONTENT>", "{UBL}");
    if (!uid.empty()) {
        // The search restarts at the same index, where "{UID}" now stands, and moves on from
        // there.
        for (std::size_t at = body.find(uid); at != std::string::npos; at = body.find(uid, at)) {
            body.replace(at, uid.size(), "{UID}");
        }
    }
    // The log-in's own transaction id is a new GUID.
    const std::string login = "<SESSION_ID>0</SESSION_ID><CLIENT_TXN_ID>";
    // Only the first log-in transaction id is masked, as the 36 characters of a textual GUID, and
    // only when more than 36 characters follow the marker.
    if (const auto at = body.find(login); at != std::string::npos && body.size() > at + login.size() + 36) {
        body.replace(at + login.size(), 36, "{GUID}");
    }
    return body;
}

}  // namespace morvant::integrators::edm::testing
