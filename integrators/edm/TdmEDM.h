#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/dseDocumentBase.h"
#include "core/ueDocumentProvider.h"
#include "integrators/edm/common/EdmTypes.h"
#include "service/AuthorizationTickets.h"

// The adapter of the integrator EDM: e-invoices and e-archive invoices through its e-invoice service,
// e-despatch advices through its e-despatch service. It logs in once per account and document kind, sends
// one document per request as the UTF-8 bytes of its UBL-TR XML, and writes the returned number, UUID and
// envelope back into the document's row.
namespace morvant::integrators::edm {

using foundation::TDocumentType;

// What EDM answered to one send, the same for both services.
struct EdmAnswerEntry {
    std::string Id;        // the document number EDM gave
    std::string Uuid;      // the document's UUID
    std::string Envelope;  // the envelope identifier
};

struct EdmAnswer {
    bool HasReturn = false;  // the answer carried REQUEST_RETURN
    std::int32_t ReturnCode = 0;
    std::vector<std::string> Warnings;
    std::vector<EdmAnswerEntry> Entries;
};

// Result texts of sends that did not happen.
inline constexpr const char* GrowersNotSupportedText = "Bu özellik EDM de kurulmadı.";
inline constexpr const char* TestAliasNotSentText = "Belge gönderilmedi: alıcının etiketi bir test etiketi.";
inline constexpr const char* TestModeNotSentText = "(EDM) /NOSEND parametresi gönderimi Engelledi.";
// Answers that leave open whether EDM holds the document; the send loop keeps the UUID it went out with.
inline constexpr const char* NoReturnText =
    "EDM cevabında işlem sonucu (REQUEST_RETURN) yok; belgenin alınıp alınmadığı bilinmiyor.";
inline constexpr const char* NoIdentifiersText =
    "EDM belgeyi aldığını bildirdi, ancak cevapta belge numarası yok.";

class TdmEDM : public core::TdataModuleDocument {
  public:
    explicit TdmEDM(platform::db::Connection* Connection) : TdataModuleDocument(Connection) {}

    std::string ClassName() const override { return "TdmEDM"; }

    std::string SendeDocumentData(int ReceiptID, const std::string& MusteriTCKVVN,
                                  const std::string& MusteriAlias, const std::string& FaturaSenaryo,
                                  TDocumentType DocumentType, bool iseDocOffLine) override;
    std::string SendEArchiveData(int ReceiptID, const std::string& FaturaTipi, bool iseDocOffLine,
                                 const std::string& UseExistsETTN, TDocumentType DocumentType) override;

    // The operations the adapter does not offer answer the base's fixed values, but this one.
    int GetEArchiveInvoicesByDate(platform::db::DateTime BasTarih, platform::db::DateTime BitTarih) override;

    // The session of the kind: "OFFLINEDOCUMENT" for an offline preparation, the one held for this account
    // and kind, or a fresh log-in. Copies the account's connection settings first; an account without an
    // address for the kind raises "Özel Entegratör Tanımlarınız Eksik". Empty when the log-in failed.
    std::string GetTicket(TDocumentType Kind, bool isOffLine);
    // Logs in for the kind; empty on failure, with the reason in LoginFailure.
    std::string GetNewTicket(TDocumentType Kind);
    std::string EdmLogin(TDocumentType Kind);
    // Fills the request's header: a send header when ClientTxnId is given (the document's UUID), otherwise a
    // log-in header with "0" as session and a new GUID, and the account's credentials when it is a log-in.
    void FillRequestHeader(common::REQUEST* Request, const std::string& ClientTxnId, int RequestKind);
    void FillRequestHeader(common::LoginRequest2* Request, const std::string& ClientTxnId, int RequestKind);
    // ReceiptNo := RECEIPTNO of the document's row in the current kind's view.
    void ReadReceiptNo();
    // Each text followed by CR LF, in one text.
    static std::string JoinLines(const std::vector<std::string>& Lines);

    // A failure of the call of Operation that carried the document: after its request went out, it leaves
    // the outcome in doubt, and the send loop keeps the document's UUID.
    void NoteDocumentSendFailure(const std::string& Operation, const std::exception& Error);

    // Where the sessions are kept: the service's, or the process's own while no service runs.
    service::AuthorizationTickets& Tickets() const;
    // The key of this module's account in Tickets.
    std::string AccountKey(TDocumentType Kind) const;

    core::ByteArray Bytes;      // the UBL-TR document of the current send
    std::string fMusteriAlias;  // receiver's alias of the current e-invoice or e-despatch send
    std::string LoginFailure;   // why the last log-in gave no session

  private:
    std::string SendAndWriteBack(TDocumentType Kind);
    std::string SendArchiveAndWriteBack();
    // The invoice answer handling of an accepted or refused e-invoice or e-despatch send.
    std::string WriteBackDocument(TDocumentType Kind, const EdmAnswer& Answer);
    std::string WriteBackArchive(const EdmAnswer& Answer);

    // The reference of the document that already carries the number, appended to a failed recovery.
    std::string RelatedReceiptText(TDocumentType Kind, const std::string& DocumentNo);
    // The text of a send that raised.
    std::string FailureText(const std::exception& Error);
    std::string LoginFailureText() const;
    // Why a built document of the kind does not go to EDM now (no session; the reason is logged); empty when
    // it goes.
    std::string HoldBackText(TDocumentType Kind, const std::string& Ticket) const;
    std::string OfflineUuid(TDocumentType Kind);
    // Marks the send's outcome unclear with Text, and answers it.
    std::string Unclear(const std::string& Text);
    std::string ApplicationName() const;

    // Per kind: why the log-in failed in this module's life (one tick's account), so that it is not tried
    // for every document again; a wrong password may lock the account.
    std::array<std::string, 4> loginFailure_;
};

// The report of an answer whose RETURN_CODE is not 0.
std::string RefusalText(const EdmAnswer& Answer);

}  // namespace morvant::integrators::edm
