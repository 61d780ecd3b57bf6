/*
 * Sends one built e-document to EDM and turns the outcome into a status text for the caller. The
 * two public entry points first run the base class's preparation, get or skip a session ticket,
 * generate the UBL bytes into Bytes, and stop early for offline, test-mode, test-alias or
 * missing-ticket cases. Only after that do SendAndWriteBack or SendArchiveAndWriteBack build the
 * document record, pick the e-invoice or e-despatch port and exchange it. The helpers in the
 * anonymous namespace are generic over both ports' message types, so one Exchange routine serves
 * load (draft) and send requests alike. Any exception along the way ends in FailureText, which may
 * also drop the cached ticket.
 */
#include <string>

#include "foundation/CompanyContext.h"
#include "foundation/LogFile.h"
#include "foundation/TextUtils.h"
#include "integrators/edm/TdmEDM.h"
#include "integrators/edm/efatura/EFaturaEDMPort.h"
#include "integrators/edm/eirsaliye/EIrsaliyeEDMPort.h"
#include "platform/db/Query.h"
#include "platform/soap/Client.h"

// Sending one e-invoice, e-archive invoice or e-despatch advice through EDM.
namespace morvant::integrators::edm {

using foundation::Log;

namespace {

// Any customer alias that contains this text anywhere stops a regular send after the document is
// built, and TestAliasNotSentText is returned. The e-archive path never checks it.
constexpr const char* TestAlias = "test@etiket";

// The document record of a send: number, UUID, header with the parties and the UBL-TR bytes.
template <class Document>
Document BuildDocument(const TdmEDM& module, bool archive) {
    const core::tEProvider& account = *module.Provider();
    Document document;
    // ReceiptNo is current here because both senders call ReadReceiptNo just before building the
    // document.
    document.ID = module.ReceiptNo;
    document.UUID = module.UID;
    auto& header = document.HEADER.Edit();
    header.SENDER = account.GetTCKVKN();
    header.FROM = account.Etiket;
    header.RECEIVER = module.AliciVKN;
    // An e-archive document is addressed to the buyer's e-mail address instead of a registered
    // alias. Both values are module fields, so AliciePosta or fMusteriAlias must be set before
    // this call.
    header.TO_ = archive ? module.AliciePosta : module.fMusteriAlias;
    header.EARCHIVE = archive;
    // Bytes must already hold the generated UBL. Both senders reach this only after
    // GenerateEDocumentByte_Data has succeeded.
    document.CONTENT.Edit().Text = module.Bytes;
    return document;
}

// The request's parties from the document's header, and the document as the list's one entry.
template <class Request, class List, class Document>
void FillParties(Request& request, List& list, const Document& document) {
    // The parties are copied from the header just built, not from the module, so the request and
    // its document always name the same sender and receiver.
    const auto& header = document.HEADER.Get();
    request.SENDER.Edit().vkn = header.SENDER.Get();
    request.SENDER.Edit().alias = header.FROM.Get();
    request.RECEIVER.Edit().vkn = header.RECEIVER.Get();
    request.RECEIVER.Edit().alias = header.TO_.Get();
    // ItemsOf returns a reference into the request, so this push_back fills the request itself
    // with exactly one entry.
    list.push_back(document);
}

template <class T>
std::string TextOf(const platform::soap::Opt<T>& value) {
    // An absent optional element reads as an empty string, so callers cannot tell it apart from an
    // element sent empty.
    return value.Stored() ? value.Get() : std::string();
}

template <class Response, class Entries>
EdmAnswer ToAnswer(const Response& response, const Entries& entries) {
    EdmAnswer answer;
    // When the answer has no REQUEST_RETURN, HasReturn stays false and ReturnCode and Warnings
    // keep their defaults.
    if (response.REQUEST_RETURN.Stored()) {
        answer.HasReturn = true;
        answer.ReturnCode = response.REQUEST_RETURN.Get().RETURN_CODE;
        answer.Warnings = response.REQUEST_RETURN.Get().WARNINGS;
    }
    // Each returned document gives one answer entry, in the answer's order. An entry without
    // HEADER gets an empty Envelope.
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

// One request of the document through the port: a draft (Load) or a send (Send) request, then its answer
// read. ItemsOf names the document list of a request and of its answer.
template <class LoadRequest, class LoadResponse, class SendRequest, class SendResponse, class Document,
          class ItemsFn>
EdmAnswer Exchange(TdmEDM& module, int requestKind, const Document& document, bool draft,
                   const platform::soap::Method<LoadResponse(LoadRequest)>& Load,
                   const platform::soap::Method<SendResponse(SendRequest)>& Send, ItemsFn ItemsOf) {
    // The lambda takes its request by value, so each call starts from a default-built Load or Send
    // request. The header is filled first with the module's UID and requestKind, which is 0 for
    // invoices and 1 for despatches as passed below.
    const auto post = [&](auto request, const auto& call) {
        module.FillRequestHeader(&request, module.UID, requestKind);
        FillParties(request, ItemsOf(request), document);
        try {
            const auto response = call(request);
            return ToAnswer(response, ItemsOf(response));
        } catch (const std::exception& e) {
            // Only std::exception derivatives are caught. The failure is noted in case the request
            // was carried out, then rethrown unchanged so the caller's handler still builds the
            // error text.
            module.NoteDocumentSendFailure(call.Op().Name, e);
            throw;
        }
    };
    // With draft set, the Load operation is used instead of Send.
    return draft ? post(LoadRequest{}, Load) : post(SendRequest{}, Send);
}

EdmAnswer ExchangeInvoice(TdmEDM& module, const efatura::INVOICE& invoice, TDocumentType kind, bool draft) {
    // The link is looked up by kind, so invoices and archive invoices each resolve their own link
    // for the same e-invoice port.
    const efatura::EFaturaEDMPort port(module.GeteDocLink(foundation::TISoap::isEDM, kind));
    return Exchange(
        module, 0, invoice, draft, port.LoadInvoice, port.SendInvoice,
        [](auto& message) -> auto& { return message.INVOICE; });
}

EdmAnswer ExchangeDespatch(TdmEDM& module, const eirsaliye::DESPATCH& despatch, bool draft) {
    const eirsaliye::EIrsaliyeEDMPort port(
        module.GeteDocLink(foundation::TISoap::isEDM, TDocumentType::dteDespatch));
    return Exchange(
        module, 1, despatch, draft, port.LoadDespatch, port.SendDespatch,
        [](auto& message) -> auto& { return message.DESPATCH; });
}

}  // namespace

std::string TdmEDM::SendeDocumentData(int ReceiptID, const std::string& MusteriTCKVVN,
                                      const std::string& MusteriAlias, const std::string& FaturaSenaryo,
                                      TDocumentType DocumentType, bool iseDocOffLine) {
    const TDocumentType kind = DocumentType;
    // These are set before anything else, so even an early return leaves FileTag and fMusteriAlias
    // matching this call's kind and alias.
    FileTag = std::string(foundation::DocumentFilePrefixes[kind]);
    fMusteriAlias = MusteriAlias;
    std::string result = "ok";
    try {
        result = TdataModuleDocument::SendeDocumentData(ReceiptID, MusteriTCKVVN, MusteriAlias, FaturaSenaryo,
                                                        kind, iseDocOffLine);
        // An empty result from the base preparation is passed through unchanged, and nothing is
        // built or sent.
        if (result.empty()) {
            return result;
        }
        if (kind == TDocumentType::dteGrowers) {
            Log(GrowersNotSupportedText, 2);
            return GrowersNotSupportedText;
        }
        fDocumentType = kind;
        // Test mode sends nothing, so it needs no log-in either.
        const std::string ticket = TestMode() ? std::string() : GetTicket(kind, iseDocOffLine);
        // The ticket is cached per account and kind only for an online send that actually got one.
        // An empty ticket is kept so HoldBackText can report it.
        if (!ticket.empty() && !iseDocOffLine) {
            Tickets().Set(AccountKey(kind), kind, ticket);
        }
        try {
            // A UUID already stored for this receipt with status OFFL is handed to the generator,
            // so a document first prepared offline goes on with it. When there is none, the value
            // is empty.
            const std::string uuid = OfflineUuid(kind);
            Bytes = GenerateEDocumentByte_Data(fReceiptID, FaturaSenaryo, MusteriAlias, kind, iseDocOffLine,
                                               uuid);
        } catch (const std::exception& e) {
            // Generation errors return their own text here instead of reaching FailureText, so
            // they never drop the cached ticket.
            return "UBL belge oluşturulamadı. (Hata : " + std::string(e.what()) + ")";
        }
        if (iseDocOffLine) {
            // An offline preparation ends with the document built; nothing goes to EDM.
            return result;
        }
        if (TestMode()) {
            Log(TestModeNotSentText, 0);
            return result;
        }
        if (MusteriAlias.find(TestAlias) != std::string::npos) {
            return TestAliasNotSentText;
        }
        // This is reached only online and outside test mode. Without a ticket, the login failure
        // text is returned and no exchange is attempted.
        if (const std::string held = HoldBackText(kind, ticket); !held.empty()) {
            return held;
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
        // From here on the kind is fDocumentType, not the DocumentType argument.
        const TDocumentType kind = fDocumentType;
        const std::string ticket = TestMode() ? std::string() : GetTicket(kind, iseDocOffLine);
        if (!ticket.empty() && !iseDocOffLine) {
            Tickets().Set(AccountKey(kind), kind, ticket);
        }
        try {
            // The caller's UseExistsETTN goes straight to the generator in place of an offline
            // UUID, and no customer alias is passed.
            Bytes =
                GenerateEDocumentByte_Data(fReceiptID, FaturaTipi, {}, kind, iseDocOffLine, UseExistsETTN);
        } catch (const std::exception& e) {
            return "UBL belge oluşturulamadı. (Hata : " + std::string(e.what()) + ")";
        }
        if (iseDocOffLine) {
            return result;
        }
        if (TestMode()) {
            Log(TestModeNotSentText, 0);
            return result;
        }
        if (const std::string held = HoldBackText(kind, ticket); !held.empty()) {
            return held;
        }
        return SendArchiveAndWriteBack();
    } catch (const std::exception& e) {
        return FailureText(e);
    }
}

std::string TdmEDM::SendAndWriteBack(TDocumentType Kind) {
    // ReadReceiptNo must run before BuildDocument, which copies ReceiptNo into the document ID.
    ReadReceiptNo();
    const bool draft = Provider()->DocSendToDraft;
    const bool archive = fDocumentType == TDocumentType::dteArchiveInvoice;
    EdmAnswer answer;
    // Despatch advices go through the e-despatch port. Every other kind, archive invoices
    // included, goes through the e-invoice port, with Kind choosing its link.
    if (Kind == TDocumentType::dteDespatch) {
        answer = ExchangeDespatch(*this, BuildDocument<eirsaliye::DESPATCH>(*this, archive), draft);
    } else {
        answer = ExchangeInvoice(*this, BuildDocument<efatura::INVOICE>(*this, archive), Kind, draft);
    }
    return WriteBackDocument(Kind, answer);
}

std::string TdmEDM::SendArchiveAndWriteBack() {
    ReadReceiptNo();
    // The archive flag comes from fDocumentType, while the port link below is always the
    // dteInvoice one.
    const auto invoice =
        BuildDocument<efatura::INVOICE>(*this, fDocumentType == TDocumentType::dteArchiveInvoice);
    // A draft account leaves its e-archive invoices as drafts too, through the draft request it built.
    return WriteBackArchive(
        ExchangeInvoice(*this, invoice, TDocumentType::dteInvoice, Provider()->DocSendToDraft));
}

std::string TdmEDM::OfflineUuid(TDocumentType Kind) {
    const auto& fields = foundation::DocumentFields[Kind];
    platform::db::Query query;
    query.SetConnection(DBConnection());
    // The query reads the kind's GUID field from the kind's view, limited to the current company
    // and period, to this receipt and to rows whose status field is OFFL. fReceiptID is an
    // integer, so it is concatenated without quoting.
    query.SetSQL("SELECT " + std::string(fields.GuidField) + " FROM " +
                 std::string(foundation::DocumentViewNames[Kind]) + " WHERE " +
                 foundation::GetCompanyPeriodFilter() + " AND RECEIPTID = " + std::to_string(fReceiptID) +
                 " AND " + std::string(fields.StatusField) + "=" + "'OFFL'");
    query.Open();
    // No row, or a NULL GUID, gives an empty string, which the caller passes on as having no UUID.
    if (query.IsEmpty() || query.Fields(0).IsNull()) {
        return {};
    }
    return query.Fields(0).AsString();
}

void TdmEDM::NoteDocumentSendFailure(const std::string& Operation, const std::exception& Error) {
    // Only errors after which the request may have reached EDM mark the answer as unclear. Other
    // errors leave that state alone and are reported by FailureText only.
    if (platform::soap::MayHaveBeenCarriedOut(Error)) {
        SetAnswerUnclear("(EDM) " + Operation +
                         " isteği gönderildi, ancak cevabı alınamadı ya da okunamadı: " + Error.what());
    }
}

std::string TdmEDM::HoldBackText(TDocumentType Kind, const std::string& Ticket) const {
    // A non-empty ticket means a session exists, and nothing is held back.
    if (!Ticket.empty()) {
        return {};
    }
    // A failure recorded for this kind takes precedence over the generic login text. Kind's
    // numeric value indexes loginFailure_.
    const std::string& failure = loginFailure_[static_cast<std::size_t>(Kind)];
    const std::string text = failure.empty() ? LoginFailureText() : failure;
    Log("EDM : " + text, 1);
    return text;
}

std::string TdmEDM::LoginFailureText() const {
    std::string text = "EDM oturumu açılamadı. " + ReturnMessage();
    // For example, with LoginFailure empty and ReturnErrorCode() "17", the text ends with " (Hata
    // Kodu : 17)". A code of "0" adds nothing.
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
    // UID, flagged true, and ReceiptNo go to eMsgAnalysis with the raw message. If it yields
    // nothing, a fixed text is used.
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
