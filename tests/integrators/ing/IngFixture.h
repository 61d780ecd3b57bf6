/*
 * Helpers for ING and FIT module tests. Inline builders write the SOAP answers FIT's e-invoice and
 * e-archive services give. IngFixture builds a module on the DemoRootTest database with an account
 * aimed at its own test server, sends one receipt the way the send loop does, and reads back the
 * invoice columns the adapter writes. MakeModule has to run before Send.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/DocumentFolders.h"
#include "core/ueDocumentProvider.h"
#include "foundation/SqlLib.h"
#include "integrators/ing/efING.h"
#include "platform/db/Connection.h"
#include "platform/xml/XmlEscape.h"
#include "tests/support/DemoRootTest.h"
#include "tests/support/TestIntegratorServer.h"

// An ING or FIT module on a copy of the demo database in a root folder of its own, its account pointed at
// a test integrator on 127.0.0.1.
namespace morvant::integrators::ing::testing {

using foundation::TDocumentType;
using tests::Reply;

// ---- FIT's answers
inline std::string Escaped(const std::string& text) {
    // Every value placed in an answer is escaped, so hostile text still yields well-formed XML.
    return platform::xml::EscapeText(text);
}
// One Response item with EnvUUID, UUID and ID, without CustInvID.
inline std::string UblItem(const std::string& env, const std::string& uuid, const std::string& id) {
    return "<Response><EnvUUID>" + Escaped(env) + "</EnvUUID><UUID>" + Escaped(uuid) + "</UUID><ID>" +
           Escaped(id) + "</ID></Response>";
}
// Items are inserted as given; an empty string yields an answer with no Response item at all.
inline Reply UblAnswer(const std::string& items) {
    return Reply::Envelope("<sendUBLResponse xmlns=\"" + kFitEInvoiceNs + "\">" + items +
                           "</sendUBLResponse>");
}
// result is inserted unescaped, so it must be bare enumeration text; inner is appended as is, for
// example SuccessItems output.
inline Reply ArchiveAnswer(const std::string& result, const std::string& detail, const std::string& inner) {
    return Reply::Envelope("<a:sendInvoiceResponseType xmlns:a=\"" + kFitArchiveInvoiceNs + "\"><Detail>" +
                           Escaped(detail) + "</Detail><Result><Result>" + result + "</Result></Result>" +
                           inner + "</a:sendInvoiceResponseType>");
}
// Two accepted invoices: the one given and a second one; the adapter takes the first.
inline std::string SuccessItems(const std::string& uuid, const std::string& number) {
    // An empty number leaves the InvoiceNumber element out entirely.
    return "<preCheckSuccessResults><preCheckSuccess><UUID>" + Escaped(uuid) + "</UUID>" +
           (number.empty() ? "" : "<InvoiceNumber>" + Escaped(number) + "</InvoiceNumber>") +
           "<SuccessCode>0</SuccessCode><SuccessDesc>Başarılı</SuccessDesc></preCheckSuccess>"
           "<preCheckSuccess><UUID>ikinci</UUID><InvoiceNumber>IKINCI</InvoiceNumber><SuccessCode>0</"
           "SuccessCode>"
           "<SuccessDesc>x</SuccessDesc></preCheckSuccess></preCheckSuccessResults>";
}

class IngFixture : public tests::DemoRootTest {
  protected:
    // The module was given connection_.get(), so it is dropped before the base class's TearDown
    // runs.
    void TearDown() override {
        module_.reset();
        tests::DemoRootTest::TearDown();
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
        // An empty path leaves wsURL empty instead of pointing at the server.
        account.wsURL = path.empty() ? std::string() : server_.Url(path);
        // Both branches convert to unique_ptr<TdmING>, so TdmFIT derives from TdmING and one
        // member holds either.
        module_ =
            fit ? std::make_unique<TdmFIT>(connection_.get()) : std::make_unique<TdmING>(connection_.get());
        module_->SetProviderAyarlar(&account, "");
    }

    // What the send loop does before it hands a document over.
    std::string Send(TDocumentType kind, int receiptId, const std::string& scenario) {
        // The folders for the document kind are set before every send.
        core::SetDocumentFolders(kind);
        module_->DocDirection = foundation::TeDocDirection::edocOut;
        // E-archive invoices take a separate path: the method class is set first and the EARCHGUID
        // already in the row is passed along.
        if (kind == TDocumentType::dteArchiveInvoice) {
            module_->SetMethodClass(kind);
            return module_->SendEArchiveData(receiptId, scenario, false,
                                             Value("SELECT EARCHGUID FROM INVOICE "
                                                   "WHERE COMPANYID = 1 AND RECEIPTID = " +
                                                   std::to_string(receiptId)),
                                             kind);
        }
        // E-invoices go to a fixed receiver VKN and label.
        return module_->SendeDocumentData(receiptId, "1234567890", "urn:mail:alici@ornek.com.tr", scenario,
                                          kind, false);
    }

    // The columns the adapter writes, as one line.
    std::string Row(int receiptId) const {
        // The four columns are joined with '|', so a failing comparison shows which column
        // differs.
        const std::string where =
            " FROM INVOICE WHERE COMPANYID = 1 AND RECEIPTID = " + std::to_string(receiptId);
        return Value("SELECT DOCUMENTNO" + where) + "|" + Value("SELECT EINVGUID" + where) + "|" +
               Value("SELECT EENVGUID" + where) + "|" + Value("SELECT EARCHGUID" + where);
    }

    tests::TestIntegratorServer server_;
    // Credentials carry XML-special and Turkish characters to test how the module encodes them.
    std::string userName_ = "kullanıcı&<ad>";
    std::string password_ = "Şifre\"'&<>";
    std::unique_ptr<TdmING> module_;
};

}  // namespace morvant::integrators::ing::testing
