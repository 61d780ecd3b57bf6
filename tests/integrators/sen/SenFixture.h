/*
 * Helpers and a fixture for SEN adapter tests. The free functions build scripted SEN answers and
 * SOAP faults for TestIntegratorServer. SenAdapterTest builds a TdmSEN module on the demo database
 * and gives it a provider account whose token, e-invoice, despatch and producers' receipt URLs all
 * point at that server; it then stubs Login to answer "tok-1". Tests run the Send helpers, then
 * inspect what reached the server through Calls and what the module wrote under the root folder
 * through SavedFiles.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/DocumentFolders.h"
#include "core/ueDocumentProvider.h"
#include "foundation/SqlLib.h"
#include "integrators/sen/bindings/SenSoap.h"
#include "integrators/sen/efSEN.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "tests/support/DemoRootTest.h"
#include "tests/support/TestIntegratorServer.h"

namespace morvant::integrators::sen::testing {

using tests::RecordedRequest;
using tests::Reply;

// An element of an answer with its text; the text goes as it is given.
inline std::string El(const std::string& name, const std::string& value) {
    // Nothing is escaped, so value may hold child markup, and plain text containing < or & must be
    // passed in already escaped.
    return "<" + name + ">" + value + "</" + name + ">";
}

// A SEN answer element (prefixed, in its service's namespace) around the given children.
inline Reply Answer(const std::string& element, const std::string& ns, const std::string& children) {
    return Reply::Envelope("<s:" + element + " xmlns:s=\"" + ns + "\">" + children + "</s:" + element + ">");
}

inline Reply LoginAnswer(const std::string& token) {
    // The token is inserted unescaped; SetUp uses this with "tok-1" so that logins in every test
    // are scripted.
    return Answer("loginResponse", AuthNs(), "<accessToken>" + token + "</accessToken>");
}

// A SEN fault with its ServiceFaultType detail in the given namespace.
inline Reply SenFault(const std::string& text, const std::string& ns,
                      const std::string& traceElement = "traceId") {
    // text is used twice, as the fault string and as msg. code is always E1 and the trace value is
    // tr-9. traceElement lets a test use the TraceId spelling that the producers' receipt detail
    // uses.
    return Reply::Fault(text, "<f:ServiceFaultType xmlns:f=\"" + ns + "\"><code>E1</code><msg>" + text +
                                  "</msg><" + traceElement + ">tr-9</" + traceElement +
                                  "></f:ServiceFaultType>");
}

// The demo database on SQLite in a root folder of its own, company 1 in its working period, a SEN module
// whose account points at a scripted SEN on 127.0.0.1, and that SEN.
class SenAdapterTest : public tests::DemoRootTest {
  protected:
    void SetUp() override {
        // The base SetUp must run first because it provides connection_ and root_, which the
        // module and SavedFiles use.
        tests::DemoRootTest::SetUp();
        // The module holds only the raw pointer from connection_.get(), so it must not outlive
        // that connection.
        module = std::make_unique<TdmSEN>(connection_.get());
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
        // server.Url is usable here because server is a member and is constructed with the fixture
        // before SetUp runs.
        account.TokenURL = server.Url("/token");
        account.wsURL = server.Url("/einvoice");
        account.IrsWsURL = server.Url("/edespatch");
        account.MusWsURL = server.Url("/eproducersreceipt");
        module->SetProviderAyarlar(&account, "");
        for (auto kind : {TDocumentType::dteInvoice, TDocumentType::dteArchiveInvoice,
                          TDocumentType::dteDespatch, TDocumentType::dteGrowers}) {
            // For each of the four document kinds the helpers send, this drops the ticket kept for
            // the module's account, so the sends start without one.
            module->Tickets().Drop(module->TicketAccount(), kind);
        }
        server.On("Login", LoginAnswer("tok-1"));
    }

    void TearDown() override {
        // The module is released before the base teardown, the reverse of SetUp's order, since it
        // was built on connection_.get().
        module.reset();
        tests::DemoRootTest::TearDown();
    }

    std::string SendInvoice(int receiptId = 1001) {
        // Each helper sets the document folders for its own type before sending; the receipt ids
        // are defaults that a test can override.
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
        // Only the growers and archive helpers call SetMethodClass before sending; the invoice and
        // despatch helpers leave it untouched.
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
        // Keeps the server's recording order, so found[0] is the first call made with this action.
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
        // recursive_directory_iterator yields entries in no specified order, so the order of the
        // concatenated files is not fixed either.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() &&
                (name.find("_Before_") != std::string::npos || name.find("_After_") != std::string::npos)) {
                std::ifstream in(entry.path(), std::ios::binary);
                // Each file is read in binary mode and appended after an "== name" header line, so
                // its bytes are not altered by newline conversion.
                all += "== " + name + "\n" + std::string(std::istreambuf_iterator<char>(in), {});
            }
        }
        return all;
    }

    tests::TestIntegratorServer server;
    std::unique_ptr<TdmSEN> module;
};

}  // namespace morvant::integrators::sen::testing
