#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/dseDocumentBase.h"
#include "integrators/dtp/edespatch/DTPeDesPatchService.h"
#include "integrators/dtp/egrowers/DTPeGrowersService.h"
#include "integrators/dtp/einvoice/EFaturaDTPWebService.h"
#include "service/AuthorizationTickets.h"

// The adapter of the integrator DTP: e-invoices and e-archive invoices through its e-invoice service,
// despatch advices through its e-despatch service, producer receipts through its producer-receipt service.
// It logs in once per account and kind, sends one document per call and writes DTP's answer back.
namespace morvant::integrators::dtp {

using foundation::TDocumentType;

// The result of a document addressed to a test alias outside test mode: nothing was sent.
inline constexpr const char* TestAliasNotSentText = "Belge gönderilmedi: alıcının etiketi bir test etiketi.";

class TdmDTP : public core::TdataModuleDocument {
  public:
    explicit TdmDTP(platform::db::Connection* Connection);

    std::string ClassName() const override { return "TdmDTP"; }

    // ---- virtual operations
    std::string SendeDocumentData(int ReceiptID, const std::string& MusteriTCKVVN,
                                  const std::string& MusteriAlias, const std::string& FaturaSenaryo,
                                  TDocumentType DocumentType, bool iseDocOffLine) override;
    std::string SendEArchiveData(int ReceiptID, const std::string& FaturaTipi, bool iseDocOffLine,
                                 const std::string& UseExistsETTN, TDocumentType DocumentType) override;

    // ---- the operations DTP does not offer answer the base's fixed values, but this one
    int GetEArchiveInvoicesByDate(platform::db::DateTime BasTarih, platform::db::DateTime BitTarih) override;

    // ---- log-in
    // Sets up the kind's service on the account and answers the account's ticket for the kind, logging in
    // when none is held; "OFFLINEDOCUMENT" for an offline document; empty when no ticket could be had. An
    // account without the kind's address raises "Özel Entegratör Tanımlarınız Eksik".
    std::string GetTicket(TDocumentType DocumentType, bool isOffLine);
    // Logs in to the kind's service; empty on failure (logged).
    std::string GetNewTicket(TDocumentType DocumentType);

    // The proxies of the last set-up of each service.
    std::shared_ptr<edespatch::IntegrationServiceSoap> ServiceDesPatch;
    std::shared_ptr<einvoice::IntegrationServiceSoap> Servis;
    std::shared_ptr<egrowers::IntegrationServiceSoap> ServiceeGrowers;

  private:
    // The tickets of the service object and this account's key.
    service::AuthorizationTickets& Tickets();
    // Account code, company, corporate code, user name and the kind's service address.
    std::string AccountKey(TDocumentType Kind) const;
    std::string TicketOf(TDocumentType Kind);
    void SetTicket(TDocumentType Kind, const std::string& Ticket);
    void DropTicket(TDocumentType Kind);
    // The text of a send that did not happen because no ticket could be had.
    std::string NoTicketText(TDocumentType Kind) const;
    std::shared_ptr<platform::soap::THTTPRIO> CreateServiceRIO(TDocumentType Kind, const std::string& URL);

    // Kind: e-invoice, or an e-archive invoice sent as one.
    std::string SendInvoice(TDocumentType Kind, const std::string& Ticket, const platform::soap::Bytes& Data,
                            const std::string& MusteriAlias);
    std::string SendDespatch(const std::string& Ticket, const platform::soap::Bytes& Data,
                             const std::string& MusteriAlias);
    std::string SendGrowers(const std::string& Ticket, const platform::soap::Bytes& Data);
    // The call of Operation that carries the document: a failure after its request went out leaves the
    // outcome in doubt, and the send loop keeps the document's UUID.
    template <class Call>
    auto CarryDocument(const char* Operation, const Call& Send);

    // Per kind: why the log-in failed in this module's life (one tick's account), so it is not tried for
    // every document again.
    std::array<std::string, 4> loginFailure_;
};

}  // namespace morvant::integrators::dtp
