#include <exception>
#include <string>
#include <vector>

#include "foundation/CompanyContext.h"
#include "foundation/LogFile.h"
#include "foundation/SqlLib.h"
#include "foundation/TextUtils.h"
#include "integrators/dtp/DtpTexts.h"
#include "integrators/dtp/efDTP.h"
#include "integrators/dtp/efDTP_Answers.h"
#include "platform/host/BoundedText.h"
#include "platform/soap/Client.h"

// Sending one document through DTP: read it, log in, build it, call the kind's service, write the answer
// back.
namespace morvant::integrators::dtp {

using foundation::Log;
using platform::soap::Bytes;

namespace {

struct StoredUUID {
    const char* Column;
    const char* StatusColumn;
    const char* View;
};

StoredUUID StoredUUIDOf(TDocumentType Kind) {
    switch (Kind) {
        case TDocumentType::dteArchiveInvoice:
            return {"EARCHGUID", "EINVSTATUS", "VE_INVOICE"};
        case TDocumentType::dteDespatch:
            return {"EDESGUID", "EDESSTATUS", "VE_DELIVERY"};
        case TDocumentType::dteGrowers:
            return {"EGROWGUID", "EGROWSTATUS", "VE_MUSTAHSIL"};
        default:
            return {"EINVGUID", "EINVSTATUS", "VE_INVOICE"};
    }
}

// The UUID an offline preparation stored for the receipt; empty when there is none.
std::string OfflineUUID(TDocumentType Kind, int ReceiptID, platform::db::Connection* Db) {
    const StoredUUID stored = StoredUUIDOf(Kind);
    foundation::TdataClass query(std::string("SELECT ") + stored.Column + " FROM " + stored.View + " WHERE " +
                                     foundation::GetCompanyPeriodFilter() +
                                     " AND RECEIPTID = " + std::to_string(ReceiptID) + " AND " +
                                     stored.StatusColumn + "=" + "'OFFL'",
                                 Db);
    if (query.IsEmpty() || query.Fields(0).IsNull()) {
        return {};
    }
    return query.Fields(0).AsString();
}

// The text of a failure: its message, or a word that says which send failed when it has none.
std::string FailureText(const std::string& message, TDocumentType Kind) {
    return message.empty()
               ? "(DTP) " + std::string(foundation::DocumentTypeCaptions[Kind]) + " Gönderim hatası"
               : message;
}

// An answer without its result element: DTP took the request but does not say what became of the document.
std::string EmptyAnswer(core::TdataModuleDocument& Module, const char* Operation) {
    const std::string text = std::string("(DTP) ") + Operation + " cevabı boş döndü.";
    Module.SetAnswerUnclear(text);
    return text;
}

constexpr const char* NoSendText = "(DTP) /NOSEND parametresi gönderimi Engelledi.";

// A text DTP wrote, bounded where it arrives, before anything matches, stores or logs it: a megabyte of it
// every tick must cost no more than its reading. Masked before it is cut, so that the cut splits no secret;
// the answer file keeps it whole and is named.
void BoundPeerText(platform::soap::Opt<std::string>& Text, const core::TdataModuleDocument& Module,
                   const std::string& AnswerFile) {
    if (Text.Get().size() > platform::host::MaxPeerTextBytes) {
        Text.Set(platform::host::BoundedText(Module.WithoutSecrets(Text.Get()), AnswerFile,
                                             platform::host::MaxPeerTextBytes));
    }
}

// The texts of an answer and of each of its elements.
template <class Answer, class Element>
void BoundAnswerTexts(Answer& Said, platform::soap::Opt<std::vector<Element>>& Elements,
                      const core::TdataModuleDocument& Module, const std::string& AnswerFile) {
    BoundPeerText(Said.ServiceResultDescription, Module, AnswerFile);
    if (!Elements.Stored()) {
        return;
    }
    for (Element& element : Elements.Edit()) {
        BoundPeerText(element.ServiceResultDescription, Module, AnswerFile);
        BoundPeerText(element.StatusDescription, Module, AnswerFile);
    }
}

}  // namespace

template <class Call>
auto TdmDTP::CarryDocument(const char* Operation, const Call& Send) {
    try {
        auto answer = Send();
        if (answer) {
            const std::string answerFile = ExchangeFileName(Operation, "_After_");
            if constexpr (requires { answer->Invoices; }) {
                BoundAnswerTexts(*answer, answer->Invoices, *this, answerFile);
            } else if constexpr (requires { answer->Despatches; }) {
                BoundAnswerTexts(*answer, answer->Despatches, *this, answerFile);
            } else {
                BoundAnswerTexts(*answer, answer->Receipts, *this, answerFile);
            }
        }
        return answer;
    } catch (const std::exception& e) {
        // The request left: DTP may hold the document though no answer says so.
        if (platform::soap::MayHaveBeenCarriedOut(e)) {
            SetAnswerUnclear(
                std::string("(DTP) ") + Operation +
                " isteği gönderildi, ancak cevabı alınamadı ya da okunamadı: " + WithoutSecrets(e.what()));
        }
        throw;
    }
}

std::string TdmDTP::SendInvoice(TDocumentType Kind, const std::string& Ticket, const Bytes& Data,
                                const std::string& MusteriAlias) {
    const auto answer = CarryDocument("SendUBLInvoice", [&] {
        return Servis->SendUBLInvoice(Ticket, Data, WSCorporateCode, "", MusteriAlias);
    });
    if (!answer) {
        return EmptyAnswer(*this, "SendUBLInvoice");
    }
    const std::string result = HandleInvoiceAnswer(*answer, fReceiptID, *this);
    if (answer->ServiceResult != einvoice::Result::Successful &&
        IsTicketRefusal(answer->ServiceResultDescription.Get())) {
        DropTicket(Kind);
    }
    return result;
}

std::string TdmDTP::SendDespatch(const std::string& Ticket, const Bytes& Data,
                                 const std::string& MusteriAlias) {
    const auto answer = CarryDocument("SendDespatchData", [&] {
        return ServiceDesPatch->SendDespatchData(Ticket, edespatch::FileType::UBL, Data, WSCorporateCode, "",
                                                 MusteriAlias);
    });
    if (!answer) {
        return EmptyAnswer(*this, "SendDespatchData");
    }
    const std::string result = HandleDespatchAnswer(*answer, fReceiptID, *this);
    if (answer->ServiceResult != edespatch::Result::Successful &&
        IsTicketRefusal(answer->ServiceResultDescription.Get())) {
        DropTicket(TDocumentType::dteDespatch);
    }
    return result;
}

std::string TdmDTP::SendGrowers(const std::string& Ticket, const Bytes& Data) {
    const auto answer = CarryDocument("SendReceiptData", [&] {
        return ServiceeGrowers->SendReceiptData(Ticket, egrowers::File_::UBL, Data, WSCorporateCode, "-1");
    });
    if (!answer) {
        return EmptyAnswer(*this, "SendReceiptData");
    }
    const std::string result = HandleGrowersAnswer(*answer, fReceiptID, *this);
    if (answer->ServiceResult != egrowers::Result::Successful &&
        IsTicketRefusal(answer->ServiceResultDescription.Get())) {
        DropTicket(TDocumentType::dteGrowers);
    }
    return result;
}

std::string TdmDTP::SendeDocumentData(int ReceiptID, const std::string& MusteriTCKVVN,
                                      const std::string& MusteriAlias, const std::string& FaturaSenaryo,
                                      TDocumentType DocumentType, bool iseDocOffLine) {
    FileTag = std::string(foundation::DocumentFilePrefixes[DocumentType]);
    fReceiptID = ReceiptID;
    std::string result = "ok";
    try {
        result = core::TdataModuleDocument::SendeDocumentData(ReceiptID, MusteriTCKVVN, MusteriAlias,
                                                              FaturaSenaryo, DocumentType, iseDocOffLine);
        if (result.empty()) {
            return result;
        }
        // Test mode sends nothing, so it needs no log-in either.
        if (!iseDocOffLine && !TestMode()) {
            SetTicket(DocumentType, GetTicket(DocumentType, false));
        }
        Bytes data;
        try {
            const std::string uuid = OfflineUUID(DocumentType, ReceiptID, DBConnection());
            data = GenerateEDocumentByte_Data(ReceiptID, FaturaSenaryo, MusteriAlias, DocumentType,
                                              iseDocOffLine, uuid);
        } catch (const std::exception& e) {
            return std::string("UBL belge oluşturulamadı. (Hata : ") + e.what() + ")";
        }
        if (TestMode()) {
            Log(NoSendText, 0);
            return result;
        }
        if (MusteriAlias.find("test@etiket") != std::string::npos) {
            // Nothing goes to a test alias; the document is not sent, so it must not count as sent.
            return TestAliasNotSentText;
        }
        const std::string ticket = TicketOf(DocumentType);
        if (ticket.empty()) {
            // No log-in, no send: the document stays unsent with the reason.
            return NoTicketText(DocumentType);
        }
        switch (DocumentType) {
            case TDocumentType::dteDespatch:
                result = SendDespatch(ticket, data, MusteriAlias);
                break;
            case TDocumentType::dteGrowers:
                result = SendGrowers(ticket, data);
                break;
            default:
                result = SendInvoice(DocumentType, ticket, data, MusteriAlias);
                break;
        }
    } catch (const std::exception& e) {
        const std::string message = WithoutSecrets(e.what());
        Log("(DTP) " + std::string(foundation::DocumentTypeCaptions[DocumentType]) +
                " Gönderim(SendeDocumentData) hatası : " + message,
            1);
        if (IsTicketRefusal(message)) {
            DropTicket(DocumentType);
        }
        result = FailureText(message, DocumentType);
    }
    return result;
}

std::string TdmDTP::SendEArchiveData(int ReceiptID, const std::string& FaturaTipi, bool iseDocOffLine,
                                     const std::string& UseExistsETTN, TDocumentType DocumentType) {
    FileTag = std::string(foundation::DocumentFilePrefixes[DocumentType]);
    fReceiptID = ReceiptID;
    std::string result = "ok";
    try {
        result = core::TdataModuleDocument::SendEArchiveData(ReceiptID, FaturaTipi, iseDocOffLine,
                                                             UseExistsETTN, DocumentType);
        if (result.empty()) {
            return result;
        }
        if (!iseDocOffLine && !TestMode()) {
            // The e-invoice service takes e-archive invoices too; the ticket is kept under the e-archive
            // kind.
            SetTicket(DocumentType, GetTicket(DocumentType, false));
        }
        const Bytes data =
            GenerateEDocumentByte_Data(ReceiptID, FaturaTipi, "", DocumentType, iseDocOffLine, UseExistsETTN);
        if (TestMode()) {
            Log(NoSendText, 0);
            return result;
        }
        const std::string ticket = TicketOf(DocumentType);
        if (ticket.empty()) {
            return NoTicketText(DocumentType);
        }
        const auto answer = CarryDocument("SendEArchiveData", [&] {
            return Servis->SendEArchiveData(ticket, einvoice::File_::UBL, data, WSCorporateCode, "");
        });
        if (!answer) {
            return EmptyAnswer(*this, "SendEArchiveData");
        }
        result = HandleEArchiveAnswer(*answer, ReceiptID, *this);
        if (answer->ServiceResult != einvoice::Result::Successful &&
            IsTicketRefusal(answer->ServiceResultDescription.Get())) {
            DropTicket(DocumentType);
        }
    } catch (const std::exception& e) {
        // One document's failure is that document's: the other documents of the tick still go.
        const std::string message = WithoutSecrets(e.what());
        Log("(DTP) " + std::string(foundation::DocumentTypeCaptions[DocumentType]) +
                " Gönderim(SendEArchiveData) hatası : " + message,
            1);
        if (IsTicketRefusal(message)) {
            DropTicket(DocumentType);
        }
        result = FailureText(message, DocumentType);
    }
    return result;
}

}  // namespace morvant::integrators::dtp
