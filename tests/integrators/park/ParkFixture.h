#pragma once

#include <gtest/gtest.h>
#include <libxml/tree.h>
#include "platform/xml/XmlEscape.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/DocumentFolders.h"
#include "core/ueDocumentProvider.h"
#include "foundation/FileUtils.h"
#include "foundation/SqlLib.h"
#include "integrators/park/efPark.h"
#include "integrators/park/efatura/ParkNamespaces.h"
#include "platform/db/Connection.h"
#include "platform/soap/XmlReader.h"
#include "tests/support/DemoRootTest.h"
#include "tests/support/TestIntegratorServer.h"

// The Park adapter on a copy of the demo database in a root folder of its own, its account pointed at a
// test integrator on 127.0.0.1, and the helpers that script Park's answers and read the requests back.
namespace morvant::integrators::park::testing {

using foundation::TDocumentType;
using tests::Reply;

// Outside text that must travel and be stored unchanged.
inline const std::string kHostile = "Ağ & <ışık> \"tırnak\" 'tek' \x01\t";

// Park's fault text for a document whose UUID or number it has already taken.
inline const std::string kDuplicate = "Fatura UUID/ID daha önce gönderilmiş bir faturayla eşleşmektedir.";

inline std::string XmlEscaped(const std::string& text) {
    return platform::xml::EscapeText(text, platform::xml::ControlCharacters::Drop);
}

// ---- Park's answers
inline Reply LoginAnswer(const std::string& session, bool success = true, const std::string& message = {}) {
    return Reply::Envelope(
        "<LoginResponse xmlns=\"" + efatura::kParkServiceNs + "\"><LoginResult><IsSuccessLogin>" +
        (success ? "true" : "false") + "</IsSuccessLogin>" +
        (session.empty() ? "" : "<SessionId>" + XmlEscaped(session) + "</SessionId>") +
        (message.empty() ? "" : "<Message>" + XmlEscaped(message) + "</Message>") +
        "<CustomerList><CustomerExtended><CustomerId>7</CustomerId><Deleted>false</Deleted>"
        "<CreateDate>2024-01-02T10:11:12</CreateDate><UpdateDate xsi:nil=\"true\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"/><CustomerName>" +
        XmlEscaped(kHostile) +
        "</CustomerName><FullName>Anadolu</FullName></CustomerExtended></CustomerList>"
        "</LoginResult></LoginResponse>");
}

inline Reply LoginWithoutResult() {
    return Reply::Envelope("<LoginResponse xmlns=\"" + efatura::kParkServiceNs + "\"/>");
}

inline std::string RequestReturn(std::int32_t code, std::int64_t txn) {
    return "<REQUEST_RETURN><INTL_TXN_ID>" + std::to_string(txn) + "</INTL_TXN_ID><RETURN_CODE>" +
           std::to_string(code) + "</RETURN_CODE><WARNINGS>" + XmlEscaped(kHostile) +
           "</WARNINGS></REQUEST_RETURN>";
}

inline std::string ErrorType(const std::string& shortDescription) {
    return "<ERROR_TYPE><INTL_TXN_ID>5</INTL_TXN_ID><ERROR_CODE>2005</ERROR_CODE>" +
           (shortDescription.empty()
                ? std::string()
                : "<ERROR_SHORT_DES>" + XmlEscaped(shortDescription) + "</ERROR_SHORT_DES>") +
           "</ERROR_TYPE>";
}

// The answer of SendInvoice or LoadInvoice.
inline Reply InvoiceAnswer(const std::string& operation, const std::string& inner) {
    return Reply::Envelope("<" + operation + "Response xmlns=\"" + efatura::kParkServiceNs + "\"><" +
                           operation + "Result xmlns:w=\"" + efatura::kWsdlNs + "\">" + inner + "</" +
                           operation + "Result></" + operation + "Response>");
}

inline Reply ArchiveAnswer(const std::string& inner) {
    return Reply::Envelope("<WriteToArchiveExtendedResponse xmlns=\"" + efatura::kParkServiceNs +
                           "\"><WriteToArchiveExtendedResult xmlns=\"" + efatura::kArchiveNs + "\">" + inner +
                           "</WriteToArchiveExtendedResult></WriteToArchiveExtendedResponse>");
}

inline Reply DespatchAnswer(const std::string& operation, const std::string& inner) {
    return Reply::Envelope("<" + operation + "Response xmlns=\"" + efatura::kPlaceholderServiceNs + "\"><" +
                           operation + "Result xmlns=\"" + efatura::kWsdlNs + "\">" + inner + "</" +
                           operation + "Result></" + operation + "Response>");
}

// ---- reading requests back
// The body's first element as indented lines: "alias:name @attr=value" and, for a leaf, "=text"; alias is the
// short name of the element's namespace, none for an unqualified one. Texts found in Replace print as their
// placeholders.
inline std::string Shape(const std::string& envelope,
                         const std::map<std::string, std::string>& Replace = {}) {
    static const std::map<std::string, std::string> aliases = {{efatura::kParkServiceNs, "park"},
                                                               {efatura::kWsdlNs, "wsdl"},
                                                               {efatura::kArchiveNs, "archive"},
                                                               {efatura::kEntityNs, "entity"},
                                                               {efatura::kCommonNs, "common"},
                                                               {efatura::kXmlMimeNs, "xmlmime"},
                                                               {efatura::kPlaceholderServiceNs, "tempuri"}};
    const auto name = [&](const xmlNode* node) {
        const std::string ns(platform::soap::NamespaceOf(node));
        const std::string local(platform::soap::LocalName(node));
        if (ns.empty()) {
            return local;
        }
        const auto alias = aliases.find(ns);
        return (alias == aliases.end() ? "{" + ns + "}" : alias->second + ":") + local;
    };
    const auto shown = [&](const std::string& text) {
        const auto found = Replace.find(text);
        return found == Replace.end() ? text : found->second;
    };
    std::string out;
    std::function<void(const xmlNode*, int)> walk = [&](const xmlNode* node, int depth) {
        out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + name(node);
        for (const xmlAttr* a = node->properties; a != nullptr; a = a->next) {
            xmlChar* value = xmlNodeGetContent(reinterpret_cast<const xmlNode*>(a));
            out += " @" + std::string(reinterpret_cast<const char*>(a->name)) + "=" +
                   shown(reinterpret_cast<const char*>(value));
            xmlFree(value);
        }
        const xmlNode* child = platform::soap::FirstElement(node);
        if (child == nullptr) {
            out += '=';
            out += shown(platform::soap::TextOf(node));
        }
        out += "\n";
        for (; child != nullptr; child = platform::soap::NextElement(child)) {
            walk(child, depth + 1);
        }
    };
    const auto doc = platform::soap::ParseXml(envelope);
    const xmlNode* body = platform::soap::ChildElement(doc.Root().Raw(), "Body");
    walk(platform::soap::FirstElement(body), 0);
    return out;
}

// The text of the first element of that local name in the request, empty when there is none.
inline std::string ElementText(const std::string& envelope, const std::string& local) {
    const auto doc = platform::soap::ParseXml(envelope);
    std::function<const xmlNode*(const xmlNode*)> find = [&](const xmlNode* node) -> const xmlNode* {
        for (const xmlNode* c = platform::soap::FirstElement(node); c != nullptr;
             c = platform::soap::NextElement(c)) {
            if (platform::soap::LocalName(c) == local) {
                return c;
            }
            if (const xmlNode* deeper = find(c)) {
                return deeper;
            }
        }
        return nullptr;
    };
    const xmlNode* found = find(doc.Root().Raw());
    return found == nullptr ? std::string() : platform::soap::TextOf(found);
}

// The adapter on a copy of the demo data, company 1 in its working period.
class ParkFixture : public tests::DemoRootTest {
  protected:
    void SetUp() override {
        tests::DemoRootTest::SetUp();
        module_ = NewModule();
    }

    void TearDown() override {
        module_.reset();
        tests::DemoRootTest::TearDown();
    }

    // A module as the send cycle makes one per account row: the account of this test (its own user name,
    // so that no other test's session is cached for it), both services on the test integrator.
    std::unique_ptr<TdmPark> NewModule(bool draft = false) {
        static std::atomic<int> counter{0};
        if (userName_.empty()) {
            userName_ = "park&<kullanıcı>" + std::to_string(++counter);
        }
        core::tEProvider account("PARK");
        account.CompanyID = 1;
        account.VKN = "0680012345";
        account.CompanyName = "Anadolu Gıda Sanayi ve Ticaret A.Ş.";
        account.A_City = "İstanbul";
        account.A_Town = "Ümraniye";
        account.A_Country = "Türkiye";
        account.A_TaxOffice = "Ümraniye";
        account.A_Address1 = "Atatürk Mahallesi";
        account.Etiket = "urn:mail:defaultgb@anadolugida.com.tr";
        account.UserName = userName_;
        account.Password = password_;
        account.wsURL = server_.Url("/park/EFaturaService");
        account.IrsWsURL = server_.Url("/park/EIrsaliyeService");
        account.DocSendToDraft = draft;
        auto module = std::make_unique<TdmPark>(connection_.get());
        module->SetProviderAyarlar(&account, "");
        return module;
    }

    // What the send loop does before it hands a document over.
    std::string Send(TDocumentType kind, int receiptId, const std::string& scenario,
                     const std::string& alias) {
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
        return module_->SendeDocumentData(receiptId, "1234567890", alias, scenario, kind, false);
    }

    // The requests Park received for one operation (by the SOAPAction's last part).
    std::vector<tests::RecordedRequest> Requests(const std::string& operation) const {
        std::vector<tests::RecordedRequest> found;
        for (const auto& r : server_.Requests()) {
            if (r.SoapAction.size() >= operation.size() &&
                r.SoapAction.compare(r.SoapAction.size() - operation.size(), operation.size(), operation) ==
                    0 &&
                r.SoapAction[r.SoapAction.size() - operation.size() - 1] == '/') {
                found.push_back(r);
            }
        }
        return found;
    }

    tests::TestIntegratorServer server_;
    std::string userName_;
    std::string password_ = "Gizli&<Parola>";
    std::unique_ptr<TdmPark> module_;
};

}  // namespace morvant::integrators::park::testing
