#pragma once

#include <exception>
#include <memory>
#include <string>

#include "core/dseDocumentBase.h"
#include "foundation/TextUtils.h"
#include "integrators/park/earsiv/ParkEArchiveService.h"
#include "integrators/park/efatura/ParkEFaturaService.h"
#include "integrators/park/eirsaliye/ParkeDespatchService.h"
#include "service/AuthorizationTickets.h"

// The adapter of the integrator Park: e-invoices (also as drafts) through the e-invoice service, e-archive
// invoices through the e-archive service, despatch advices through the e-despatch service. Each service is
// entered with a session id from its Login, cached per account and document kind for the life of the
// process and dropped when Park refuses it.
namespace morvant::integrators::park {

using foundation::TDocumentType;

// The marker cached for an account marked offline: no call is made for it.
inline constexpr const char* OfflineSessionMarker = "OFFLINEDOCUMENT";

class TdmPark : public core::TdataModuleDocument {
  public:
    explicit TdmPark(platform::db::Connection* Connection);

    std::string ClassName() const override { return "TdmPark"; }

    std::string SendeDocumentData(int ReceiptID, const std::string& MusteriTCKVVN,
                                  const std::string& MusteriAlias, const std::string& FaturaSenaryo,
                                  TDocumentType DocumentType, bool iseDocOffLine) override;
    std::string SendEArchiveData(int ReceiptID, const std::string& FaturaTipi, bool iseDocOffLine,
                                 const std::string& UseExistsETTN, TDocumentType DocumentType) override;

    // Operations Park does not offer answer the base's fixed values, but this one.
    int GetEArchiveInvoicesByDate(platform::db::DateTime BasTarih, platform::db::DateTime BitTarih) override;

    // Builds the kind's proxy and logs in: the session id, OfflineSessionMarker or empty text.
    std::string GetSessionID(TDocumentType DocumentType);
    // The Login call on the kind's proxy: the session id, or empty text (logged).
    std::string GetNewSessionID(TDocumentType DocumentType);

    // The proxies of the three services; none until the log-in step of the kind builds one.
    std::unique_ptr<efatura::IntegrationServiceSoap> Servis;
    std::unique_ptr<earsiv::EArchiveServiceSoap> eArchiveService;
    std::unique_ptr<eirsaliye::EIrsaliyeServiceSoap> eDespatchService;

  private:
    // The session cache of the service object (a process-wide one when there is none).
    service::AuthorizationTickets& Tickets() const;
    // The cache key of this module's account.
    std::string SessionAccount() const;
    // Takes the cached session of CacheKind, logging in as LoginKind when there is none, and makes sure the
    // login kind's proxy exists.
    std::string LogInStep(TDocumentType LoginKind, TDocumentType CacheKind);
    // Points WSUrl and the credentials at the kind's service and builds its proxy; false without an address.
    bool BuildProxy(TDocumentType DocumentType);
    bool HasProxy(TDocumentType DocumentType) const;
    std::shared_ptr<platform::soap::THTTPRIO> NewRio();
    // Why no call can be made for the kind with that session; empty when one can.
    std::string NoCallReason(TDocumentType DocumentType, const std::string& Session) const;
    // The call that carries the document. A failure after its request may have reached Park, or Park's word
    // that it has the document already, leaves the outcome unclear; the failure goes on to the caller.
    template <class Call>
    auto Carry(Call&& Send) -> decltype(Send()) {
        try {
            return Send();
        } catch (const std::exception& e) {
            NoteCarryFailure(e);
            throw;
        }
    }
    void NoteCarryFailure(const std::exception& Error);
    // The text of an answer that carries no verdict, marked unclear.
    std::string NoVerdict();
    // Drops the cached session when Park's text says it refused it.
    void DropRefusedSession(TDocumentType CacheKind, const std::string& Text);
    // Why the last log-in's session was not taken, when Park's answer was none a session can be.
    std::string loginRefusal_;

    std::string SendInvoiceDocument(int ReceiptID, const std::string& MusteriAlias,
                                    const std::string& Session, const foundation::ByteArray& Content);
    std::string SendDraftInvoice(int ReceiptID, const std::string& MusteriAlias, const std::string& Session,
                                 const foundation::ByteArray& Content);
    std::string SendDespatch(int ReceiptID, const std::string& MusteriAlias, const std::string& Session,
                             const foundation::ByteArray& Content);
    // The document's number and GUID column as the view holds them now.
    std::pair<std::string, std::string> ReselectDocument(TDocumentType Kind, int ReceiptID);
    // The write-back after Park accepted a document; WithStatus clears the status column, otherwise only an
    // "OFFL" status is cleared.
    void WriteBackParkDocumentNo(TDocumentType Kind, int ReceiptID, std::int64_t TxnId, bool WithStatus);
};

using foundation::FoldTurkish;

}  // namespace morvant::integrators::park
