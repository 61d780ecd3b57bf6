#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/dseDocumentBase.h"
#include "foundation/TextUtils.h"
#include "integrators/sen/SenTexts.h"
#include "integrators/sen/bindings/SENGUL.h"
#include "integrators/sen/bindings/SENeArchInvSvc.h"
#include "integrators/sen/bindings/SENeDesSvc.h"
#include "integrators/sen/bindings/SENeGrwSvc.h"
#include "integrators/sen/bindings/SENeInvSvc.h"
#include "platform/db/DateTime.h"
#include "platform/soap/Client.h"
#include "platform/soap/Values.h"
#include "service/AuthorizationTickets.h"

// The adapter of the SEN integrator. SEN offers one SOAP service per document kind, a GİB user-list service
// and a token service whose access token every other call carries. Each call names its own service's
// namespace, actions and types, so nothing is switched between calls.
namespace morvant::integrators::sen {

using core::TRegisterType;
using foundation::TDocumentType;

class TdmSEN : public core::TdataModuleDocument {
  public:
    explicit TdmSEN(platform::db::Connection* Connection);

    std::string ClassName() const override { return "TdmSEN"; }

    // One e-invoice, e-despatch advice or producer receipt: token, UBL bytes, the kind's send operation and
    // the write-back of SEN's answer. "ok" or the reason of the failure.
    std::string SendeDocumentData(int ReceiptID, const std::string& MusteriTCKVVN,
                                  const std::string& MusteriAlias, const std::string& FaturaSenaryo,
                                  TDocumentType DocumentType, bool iseDocOffLine) override;
    // One e-archive invoice through SendDocument, or SendEReceipt for sales type 6.
    std::string SendEArchiveData(int ReceiptID, const std::string& FaturaTipi, bool iseDocOffLine,
                                 const std::string& UseExistsETTN, TDocumentType DocumentType) override;

    // The operations the adapter does not offer answer the base's fixed values, but this one.
    int GetEArchiveInvoicesByDate(platform::db::DateTime BasTarih, platform::db::DateTime BitTarih) override;

    // Logs in at the token service: the access token, or empty text (LoginError then says why).
    std::string GetNewTicket(TDocumentType DocumentType);
    // Prepares the document type's service and answers the access token: the account's cached one, else a
    // new one; "OFFLINEDOCUMENT" for an offline document; empty text when there is none. With OnlyRegister
    // it only rebuilds the proxy of the document type.
    std::string GetTicket(bool OnlyRegister, TDocumentType DocumentType, bool isOffLine,
                          TRegisterType RegisterType);

    // The request hook of every SEN proxy: the edits SendInvoice's envelope needs. The proxies save the
    // requests, and the answers of the user-list, e-invoice, e-archive and producer-receipt services.
    void HTTPRIO1BeforeExecute(const std::string& MethodName, std::string& SOAPRequest);

    // The login results of this process, by account and kind.
    service::AuthorizationTickets& Tickets() const;
    // The key under which this module's account keeps its tokens.
    std::string TicketAccount() const;

    // The proxies of SEN's services; each is rebuilt by GetTicket for its document type.
    std::unique_ptr<despatch::IEDespatchServicePortType> ServiceDesPatch;
    std::unique_ptr<earchive::IEArchiveInvoice> ServiceArchive;
    std::unique_ptr<einvoice::IEInvoiceServicePortType> Servis;
    std::unique_ptr<userlist::IGibUserListServicePortType> ServisGUL;
    std::unique_ptr<einvoice::auth::IAuthServicePortType> TokenServis;
    std::unique_ptr<growers::IEProducersReceipt> ServiceeGrowers;

    // Why the last token could not be had; empty when the token service simply gave none.
    std::string LoginError;
    // The token of the send under way; a known secret of the module (ExchangeSecrets) from its log-in on.
    std::string CurrentToken;

  private:
    // The call of Operation that carries the document: a failure after its request went out leaves the
    // outcome in doubt, and the send loop keeps the document's UUID.
    template <class Call>
    auto CarryDocument(const char* Operation, const Call& Send) {
        try {
            return Send();
        } catch (const std::exception& e) {
            if (platform::soap::MayHaveBeenCarriedOut(e)) {
                SetAnswerUnclear(std::string("(SEN) ") + Operation +
                                 " isteği gönderildi, ancak cevabı alınamadı ya da okunamadı: " + e.what());
            }
            throw;
        }
    }
    // Marks the send's outcome unclear with Text, and answers it.
    std::string Unclear(const std::string& Text);
    // What a duplicate SEN reports (status 100 or "DuplicateID") comes to: "ok" when the reconciliation found
    // the document SEN holds and wrote it back, otherwise the doubt.
    template <class Reconcile>
    std::string Reconciled(const Reconcile& Find) {
        try {
            if (Find()) {
                return "ok";
            }
        } catch (const std::exception& e) {
            return Unclear(std::string(ReconcileFailedText) + e.what());
        }
        return Unclear(DuplicateNotFoundText);
    }

    std::shared_ptr<platform::soap::THTTPRIO> NewRio(const std::string& URL, const std::string& ServiceName,
                                                     bool WithAfterHook);
    void CreateSenServiceRIOs(TDocumentType DocumentType, TRegisterType RegisterType);
    // The cached token of the current account, or the result a send without one answers.
    std::string TokenFailureText() const;
    // Drops the cached token when SEN refused it.
    void ForgetRefusedToken(TDocumentType DocumentType, const std::exception& Error);

    std::string HandleInvoiceAnswer(const einvoice::SendInvoiceResponse& Answer, TDocumentType DocumentType);
    std::string HandleDespatchAnswer(const despatch::SendDespatchAdviceResponse& Answer);
    std::string HandleGrowersAnswer(const growers::SendDocumentResponse& Answer);
    // A refused duplicate after ClaimNumber: the refusal with the receipt that holds the number (Related), or
    // "ok" when the row took the number and UUID SEN holds.
    std::string Claimed(const std::string& Refusal, const std::string& Related, const std::string& Uuid);
    // Finds an invoice SEN already holds under this receipt number and writes it back; true when found.
    bool ReconcileSenSentInvoice(einvoice::FilterDocumentDateType FilterDateType,
                                 platform::db::DateTime Start, platform::db::DateTime End,
                                 TDocumentType DocumentType);
    bool ReconcileSenSentArchiveInvoice(earchive::FilterDocumentDateType FilterDateType,
                                        platform::db::DateTime Start, platform::db::DateTime End,
                                        TDocumentType DocumentType);
    std::string HandleArchiveAnswer(const earchive::SendInvoiceResponse& Answer, TDocumentType DocumentType);

    // Writes what SEN accepted through the module's write-back (kept when the database cannot take it now),
    // the values bound to :P0, :P1, .... RowUuid: what it writes into the kind's GUID column, or empty. A
    // statement that changed no row is no refusal of the document SEN holds: the send loop reads the row back
    // and holds when it does not carry the UUID, or logs it as gone.
    void WriteAccepted(const std::string& Sql, const std::vector<platform::db::Variant>& Values,
                       const std::string& RowUuid);
};

using foundation::FoldTurkish;

// The low 32 bits of a SEN status value as a signed number: SEN classifies its answers by them.
std::int32_t StatusLow32(std::int64_t Value);
// Whether SEN took the request: the low 32 bits of its status are 0 or 1.
bool IsStatusOk(std::int64_t Value);

// A date and time of the database as SEN's services take it.
platform::soap::DateTime ToSoap(platform::db::DateTime Value);

}  // namespace morvant::integrators::sen
