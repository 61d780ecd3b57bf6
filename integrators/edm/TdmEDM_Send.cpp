#include <string>

#include "foundation/CompanyContext.h"
#include "foundation/LogFile.h"
#include "foundation/TextUtils.h"
#include "integrators/edm/TdmEDM.h"
#include "integrators/edm/efatura/EFaturaEDMPort.h"
#include "integrators/edm/eirsaliye/EIrsaliyeEDMPort.h"
#include "platform/db/Query.h"

// Sending one e-invoice, e-archive invoice or e-despatch advice through EDM.
namespace morvant::integrators::edm {

using foundation::Log;

namespace {

constexpr const char* TestAlias = "test@etiket";

// The document record of a send: number, UUID, header with the parties and the UBL-TR bytes.
template <class Document>
Document BuildDocument(const TdmEDM& module, bool archive) {
    const core::tEProvider& account = *module.Provider();
    Document document;
    document.ID = module.ReceiptNo;
    document.UUID = module.UID;
    auto& header = document.HEADER.Edit();
    header.SENDER = account.GetTCKVKN();
    header.FROM = account.Etiket;
    header.RECEIVER = module.AliciVKN;
    header.TO_ = archive ? module.AliciePosta : module.fMusteriAlias;
    header.EARCHIVE = archive;
    document.CONTENT.Edit().Text = module.Bytes;
    return document;
}

// The request's parties from the document's header, and the document as the list's one entry.
template <class Request, class List, class Document>
void FillParties(Request& request, List& list, const Document& document) {
    const auto& header = document.HEADER.Get();
    request.SENDER.Edit().vkn = header.SENDER.Get();
    request.SENDER.Edit().alias = header.FROM.Get();
    request.RECEIVER.Edit().vkn = header.RECEIVER.Get();
    request.RECEIVER.Edit().alias = header.TO_.Get();
    list.push_back(document);
}

template <class T>
std::string TextOf(const platform::soap::Opt<T>& value) {
    return value.Stored() ? value.Get() : std::string();
}

template <class Response, class Entries>
EdmAnswer ToAnswer(const Response& response, const Entries& entries) {
    EdmAnswer answer;
    if (response.REQUEST_RETURN.Stored()) {
        answer.HasReturn = true;
        answer.ReturnCode = response.REQUEST_RETURN.Get().RETURN_CODE;
        answer.Warnings = response.REQUEST_RETURN.Get().WARNINGS;
    }
    for (const auto& entry : entries) {
        EdmAnswerEntry e;
        e.Id = TextOf(entry.ID);
        e.Uuid = TextOf(entry.UUID);
        if (entry.HEADER.Stored()) {
            e.Envelope = TextOf(entry.HEADER.Get().ENVELOPE_IDENTIFIER);
        }
        answer.Entries.push_back(std::move(e));
    }
    return answer;
}

bool IsTestMode() {
    return foundation::FindParam("/NOSEND") > 0;
}

}  // namespace

std::string TdmEDM::SendeDocumentData(int ReceiptID, const std::string& MusteriTCKVVN,
                                      const std::string& MusteriAlias, const std::string& FaturaSenaryo,
                                      TDocumentType DocumentType, bool iseDocOffLine) {
    const TDocumentType kind = DocumentType;
    FileTag = std::string(foundation::DocumentFilePrefixes[kind]);
    fMusteriAlias = MusteriAlias;
    std::string result = "ok";
    try {
        result = TdataModuleDocument::SendeDocumentData(ReceiptID, MusteriTCKVVN, MusteriAlias, FaturaSenaryo,
                                                        kind, iseDocOffLine);
        if (result.empty()) {
            return result;
        }
        if (kind == TDocumentType::dteGrowers) {
            Log(GrowersNotSupportedText, 2);
            return GrowersNotSupportedText;
        }
        fDocumentType = kind;
        const std::string ticket = GetTicket(kind, iseDocOffLine);
        if (!ticket.empty() && !iseDocOffLine) {
            Tickets().Set(AccountKey(kind), kind, ticket);
        }
        try {
            const std::string uuid = OfflineUuid(kind);
            Bytes = GenerateEDocumentByte_Data(fReceiptID, FaturaSenaryo, MusteriAlias, kind, iseDocOffLine,
                                               uuid);
        } catch (const std::exception& e) {
            return "UBL belge oluşturulamadı. (Hata : " + std::string(e.what()) + ")";
        }
        if (iseDocOffLine) {
            // An offline preparation ends with the document built; nothing goes to EDM.
            return result;
        }
        if (MusteriAlias.find(TestAlias) != std::string::npos) {
            return TestAliasNotSentText;
        }
        if (ticket.empty()) {
            result = LoginFailureText();
            Log("EDM : " + result, 1);
            return result;
        }
        if (IsTestMode()) {
            return TestModeNotSentText;
        }
        return SendAndWriteBack(kind);
    } catch (const std::exception& e) {
        return FailureText(e);
    }
}

std::string TdmEDM::SendEArchiveData(int ReceiptID, const std::string& FaturaTipi, bool iseDocOffLine,
                                     const std::string& UseExistsETTN, TDocumentType DocumentType) {
    FileTag = std::string(foundation::DocumentFilePrefixes[fDocumentType]);
    std::string result = "ok";
    try {
        result = TdataModuleDocument::SendEArchiveData(ReceiptID, FaturaTipi, iseDocOffLine, UseExistsETTN,
                                                       DocumentType);
        if (result.empty()) {
            return result;
        }
        const TDocumentType kind = fDocumentType;
        const std::string ticket = GetTicket(kind, iseDocOffLine);
        if (!ticket.empty() && !iseDocOffLine) {
            Tickets().Set(AccountKey(kind), kind, ticket);
        }
        try {
            Bytes =
                GenerateEDocumentByte_Data(fReceiptID, FaturaTipi, {}, kind, iseDocOffLine, UseExistsETTN);
        } catch (const std::exception& e) {
            return "UBL belge oluşturulamadı. (Hata : " + std::string(e.what()) + ")";
        }
        if (iseDocOffLine) {
            return result;
        }
        if (ticket.empty()) {
            result = LoginFailureText();
            Log("EDM : " + result, 1);
            return result;
        }
        if (IsTestMode()) {
            return TestModeNotSentText;
        }
        return SendArchiveAndWriteBack();
    } catch (const std::exception& e) {
        return FailureText(e);
    }
}

std::string TdmEDM::SendAndWriteBack(TDocumentType Kind) {
    ReadReceiptNo();
    const bool draft = Provider()->DocSendToDraft;
    const bool archive = fDocumentType == TDocumentType::dteArchiveInvoice;
    EdmAnswer answer;
    if (Kind == TDocumentType::dteDespatch) {
        const auto despatch = BuildDocument<eirsaliye::DESPATCH>(*this, archive);
        const eirsaliye::EIrsaliyeEDMPort port(GeteDocLink(foundation::TISoap::isEDM, Kind));
        if (draft) {
            eirsaliye::LoadDespatchRequest request;
            FillRequestHeader(&request, UID, 1);
            FillParties(request, request.DESPATCH, despatch);
            const auto response = port.LoadDespatch(request);
            answer = ToAnswer(response, response.DESPATCH);
        } else {
            eirsaliye::SendDespatchRequest request;
            FillRequestHeader(&request, UID, 1);
            FillParties(request, request.DESPATCH, despatch);
            const auto response = port.SendDespatch(request);
            answer = ToAnswer(response, response.DESPATCH);
        }
    } else {
        const auto invoice = BuildDocument<efatura::INVOICE>(*this, archive);
        const efatura::EFaturaEDMPort port(GeteDocLink(foundation::TISoap::isEDM, Kind));
        if (draft) {
            efatura::LoadInvoiceRequest request;
            FillRequestHeader(&request, UID, 0);
            FillParties(request, request.INVOICE, invoice);
            const auto response = port.LoadInvoice(request);
            answer = ToAnswer(response, response.INVOICE);
        } else {
            efatura::SendInvoiceRequest request;
            FillRequestHeader(&request, UID, 0);
            FillParties(request, request.INVOICE, invoice);
            const auto response = port.SendInvoice(request);
            answer = ToAnswer(response, response.INVOICE);
        }
    }
    return WriteBackDocument(Kind, answer);
}

std::string TdmEDM::SendArchiveAndWriteBack() {
    ReadReceiptNo();
    const auto invoice =
        BuildDocument<efatura::INVOICE>(*this, fDocumentType == TDocumentType::dteArchiveInvoice);
    const efatura::EFaturaEDMPort port(GeteDocLink(foundation::TISoap::isEDM, TDocumentType::dteInvoice));
    EdmAnswer answer;
    // A draft account leaves its e-archive invoices as drafts too, through the draft request it built.
    if (Provider()->DocSendToDraft) {
        efatura::LoadInvoiceRequest request;
        FillRequestHeader(&request, UID, 0);
        FillParties(request, request.INVOICE, invoice);
        const auto response = port.LoadInvoice(request);
        answer = ToAnswer(response, response.INVOICE);
    } else {
        efatura::SendInvoiceRequest request;
        FillRequestHeader(&request, UID, 0);
        FillParties(request, request.INVOICE, invoice);
        const auto response = port.SendInvoice(request);
        answer = ToAnswer(response, response.INVOICE);
    }
    return WriteBackArchive(answer);
}

std::string TdmEDM::OfflineUuid(TDocumentType Kind) {
    const auto& fields = foundation::DocumentFields[Kind];
    platform::db::Query query;
    query.SetConnection(DBConnection());
    query.SetSQL("SELECT " + std::string(fields.GuidField) + " FROM " +
                 std::string(foundation::DocumentViewNames[Kind]) + " WHERE " +
                 foundation::GetCompanyPeriodFilter() + " AND RECEIPTID = " + std::to_string(fReceiptID) +
                 " AND " + std::string(fields.StatusField) + "=" + "'OFFL'");
    query.Open();
    if (query.IsEmpty() || query.Fields(0).IsNull()) {
        return {};
    }
    return query.Fields(0).AsString();
}

std::string TdmEDM::LoginFailureText() const {
    std::string text = "EDM oturumu açılamadı. " + ReturnMessage();
    if (!LoginFailure.empty()) {
        text += " (" + LoginFailure + ")";
    } else if (ReturnErrorCode() != "0") {
        text += " (Hata Kodu : " + ReturnErrorCode() + ")";
    }
    return text;
}

std::string TdmEDM::FailureText(const std::exception& Error) {
    // The integrator refused the request; its session may be the reason, so the next send logs in again.
    if (dynamic_cast<const platform::soap::RemoteException*>(&Error) != nullptr) {
        Tickets().Drop(AccountKey(fDocumentType), fDocumentType);
    }
    core::RErrMsg parts;
    parts.Add(UID, true);
    parts.Add(ReceiptNo);
    std::string result = eMsgAnalysis(Error.what(), parts, false);
    if (result.empty()) {
        result = "EDM gönderim hatası";
    }
    Log("EDM : " + result, 1);
    return result;
}

}  // namespace morvant::integrators::edm
