#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/dseDocumentBase.h"
#include "integrators/ing/FIT_ClientEInvoiceServices.h"
#include "integrators/ing/FIT_EArchiveInvoiceService.h"

// The adapter of ING and FIT accounts: both speak FIT's services. E-invoices go out through sendUBL,
// e-archive invoices through sendInvoice, each as the zipped UBL-TR file; every request carries the
// account's credentials in an HTTP Basic header, so there is no login and nothing is cached.
namespace morvant::integrators::ing {

using foundation::TDocumentType;

class TdmING : public core::TdataModuleDocument {
  public:
    explicit TdmING(platform::db::Connection* Connection);

    std::string ClassName() const override { return "TdmING"; }

    std::string SendeDocumentData(int ReceiptID, const std::string& MusteriTCKVVN,
                                  const std::string& MusteriAlias, const std::string& FaturaSenaryo,
                                  TDocumentType DocumentType, bool iseDocOffLine) override;
    std::string SendEArchiveData(int ReceiptID, const std::string& FaturaTipi, bool iseDocOffLine,
                                 const std::string& UseExistsETTN, TDocumentType DocumentType) override;

    // Operations FIT's services are not used for answer the base's fixed values, but these answers of their
    // own; sending by e-mail is not offered at all (the base's "Abstract Error").
    int LoadEkleBelge(const std::string& FileName, core::TComponent* Sender) override;
    int GetAvailableDocsByDate(platform::db::DateTime BasTarih, platform::db::DateTime BitTarih,
                               core::TComponent* Sender) override;
    std::string CheckEArchiveInvoiceState(int ReceiptID, bool strBoolValue) override;
    std::string GeteDocument(const std::string& VUUID, const std::string& FileName,
                             platform::db::DateTime FromDate, platform::db::DateTime ToDate,
                             core::TComponent* Sender) override;
    std::string SendInvoiceAsEmail(const std::string& ticket, const std::string& Sender,
                                   const std::string& receiver, const std::string& uuid) override;

    // Posts the request with CR LF line ends; a sendInvoiceList request is rewritten the way FIT reads it.
    // The proxy saves what is posted in the kind's query folder (secrets masked).
    void HTTPRIO1BeforeExecute(const std::string& MethodName, std::string& SOAPRequest);
    // The request file: named by the module's first request, later ones overwrite it.
    std::string RequestFileName(const std::string& MethodName);
    // Adds the HTTP Basic header of the account.
    void HTTPRIO1HTTPWebNode1BeforePost(const std::string& MethodName, platform::http::HeaderList& Headers);

    // The module's one proxy, set up with proxy settings and hooks on first use.
    std::shared_ptr<platform::soap::THTTPRIO> HTTPRIO1();

  private:
    std::string WriteBackUBLAnswer(int ReceiptID, const sendUBLResponse& Answer);
    std::string WriteBackArchiveAnswer(int ReceiptID, const sendInvoiceResponseType& Answer);
    std::string Failure(const std::string& Message) const;
    // An answer that leaves open whether the integrator took the document: marked, and its failure text.
    std::string Unclear(const std::string& Reason);
    // Writes an accepted document's identifiers; an offline document's "OFFL" goes with them.
    void WriteAccepted(int ReceiptID, std::vector<TAnswerColumn> Columns);
    // Runs one send and returns its result: a fault or a lost connection becomes this document's failure
    // (the other documents still go); a failure is logged under Operation.
    std::string Sent(const char* Operation, const std::function<std::string()>& Send);
    // The call that carries the document: a failure after its request may have reached the integrator
    // leaves the outcome unclear; the failure goes on to the caller.
    template <class Call>
    auto Carry(Call&& Send) -> decltype(Send()) {
        try {
            return Send();
        } catch (const std::exception& e) {
            NoteSendFailure(e);
            throw;
        }
    }

    std::shared_ptr<platform::soap::THTTPRIO> rio_;
};

// FIT accounts: the same adapter under its own name.
class TdmFIT : public TdmING {
  public:
    using TdmING::TdmING;
    std::string ClassName() const override { return "TdmFIT"; }
};

// "Authorization: Basic " and the Base64 of "user:password" as Windows-1254 sees it, on one line.
std::string BasicAuthorizationHeader(const std::string& UserName, const std::string& Password);

}  // namespace morvant::integrators::ing
