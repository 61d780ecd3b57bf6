/*
 * Sends invoices, draft invoices, despatch advices and e-archive invoices to Park through SOAP
 * proxies built per document type, on top of the TdataModuleDocument base. Each send runs the base
 * step first, then logs in or reuses a session cached per account and kind, generates the UBL
 * bytes, checks NoCallReason and only then calls Park. An accepted answer is written back into the
 * document row through WriteBackAnswer. Answers whose outcome cannot be told are marked unclear,
 * and failures whose text mentions the session drop the cached ticket so the next send logs in
 * again.
 */
#include "integrators/park/efPark.h"

#include <exception>
#include <string>
#include <utility>

#include "core/DocumentFolders.h"
#include "foundation/CompanyContext.h"
#include "foundation/DocumentDue.h"
#include "foundation/LogFile.h"
#include "foundation/SqlLib.h"
#include "foundation/TextUtils.h"
#include "foundation/uProxySettings.h"
#include "service/eDocService.h"

namespace morvant::integrators::park {

using foundation::ByteArray;
using foundation::DocumentFields;
using foundation::DocumentFilePrefixes;
using foundation::DocumentTypeCaptions;
using foundation::DocumentViewNames;
using foundation::Log;

namespace {

// Runs at static initialisation and registers a factory that builds a TdmPark on the given
// connection under the name "TdmPark"; the bool only exists to force the call.
[[maybe_unused]] const bool registered = core::RegisterModuleClass(
    "TdmPark", [](platform::db::Connection* Connection) { return std::make_unique<TdmPark>(Connection); });

// The default result of SendeDocumentData once the base step passed; dteGrowers returns it after
// its content is generated.
constexpr const char* NotSupportedText = "Bu seçenek bu entegratörde aktif değildir!";
constexpr const char* SendFailedLog = "(PARK) (SendeDocumentData) Bir hata meydana geldi.";
// Matched against FoldTurkish output in FailureText and NoteCarryFailure, so it has to stay in the
// form that function produces.
constexpr const char* DuplicateText = "fatura uuid/id daha önce gönderilmiş bir faturayla eşleşmektedir";
constexpr const char* NoSessionText = "Park oturumu açılamadı, belge gönderilmedi.";
constexpr const char* NoAddressText = "Park servis adresi tanımlı değil, belge gönderilmedi.";
constexpr const char* OfflineText = "Entegratör hesabı çevrimdışı (OffLine) tanımlı, belge gönderilmedi.";
// An answer without Park's verdict: the request arrived, so the document may have been taken.
constexpr const char* NoVerdictText =
    "Park'ın cevabında işlem sonucu yok; belgenin alınıp alınmadığı belli değil.";
// An e-archive invoice is issued under Park's number: an acceptance without one leaves it open.
constexpr const char* NoInvoiceIdText =
    "Park e-arşiv faturayı kabul etti, ancak cevapta fatura numarası (INVOICE_ID) yok (INTL_TXN_ID : ";
// 200000 ms, i.e. 200 seconds, used alike for connect, send and receive timeouts in NewRio.
constexpr int ProxyTimeoutMs = 200000;

// Turns the string_view table entries into std::string so they can be joined with + into SQL and
// messages.
std::string Str(std::string_view text) {
    return std::string(text);
}

// The log line of a document's failure: "(PARK) (<UUID>) <text>", the integrator's name once even where the
// text names it already.
std::string ParkLogLine(const std::string& Uid, std::string_view Text) {
    // For Uid "A1" and Text "(PARK) x" the result is "(PARK) (A1) x"; an empty Uid gives "(PARK)
    // x".
    constexpr std::string_view prefix = "(PARK) ";
    if (Text.starts_with(prefix)) {
        Text.remove_prefix(prefix.size());
    }
    return std::string(prefix) + (Uid.empty() ? std::string() : "(" + Uid + ") ") + std::string(Text);
}

// What a refused log-in said, for the log.
template <class LoginAnswer>
void LogLoginRefusal(const LoginAnswer& Answer) {
    // A successful login, or a refusal without a message, logs nothing. The template serves both
    // login result types, which share these members.
    if (!Answer.IsSuccessLogin && Answer.Message_.Stored() && !Answer.Message_.Get().empty()) {
        Log("(PARK) Giriş yapılamadı: " + Answer.Message_.Get(), 1);
    }
}

// The result text of a failed call, after the rules for Park's own duplicate and schema messages.
std::string FailureText(const std::string& Message, TDocumentType Kind, const char* Operation) {
    // Checks run in order: a duplicate message comes back untouched, an "invalid xml" one gets the
    // schematron prefix, anything else is labelled with the document caption and Operation, e.g.
    // "<caption> Gönderim(SendeDocumentData) hatası : <message>".
    const std::string folded = FoldTurkish(Message);
    if (folded.find(DuplicateText) != std::string::npos) {
        return Message;
    }
    if (folded.find("invalid xml") != std::string::npos) {
        return "Şematron Hatası : " + Message;
    }
    return Str(DocumentTypeCaptions[Kind]) + " Gönderim(" + Operation + ") hatası : " + Message;
}

// The reason of a return code other than 0, with Park's warnings when it gave any.
std::string ReturnCodeText(const efatura::REQUEST_RETURNType& Return) {
    // RETURN_CODE 5 with warnings "a" and "b" gives "Park belgeyi kabul etmedi (RETURN_CODE : 5) a
    // b".
    std::string text = "Park belgeyi kabul etmedi (RETURN_CODE : " + std::to_string(Return.RETURN_CODE) + ")";
    if (Return.WARNINGS.Stored()) {
        for (const std::string& warning : Return.WARNINGS.Get()) {
            text += " " + warning;
        }
    }
    return text;
}

// The header of the e-invoice and despatch calls; SendEArchiveData builds the archive service's
// own header type instead.
efatura::REQUEST_HEADERType RequestHeader(const std::string& Session) {
    efatura::REQUEST_HEADERType header;
    header.SESSION_ID = Session;
    header.COMPRESSED = std::string("N");
    return header;
}

// Wraps the document bytes for a base64Binary element; used by every send path.
efatura::base64Binary Content64(const ByteArray& Content) {
    efatura::base64Binary content;
    content.Value = Content;
    return content;
}

}  // namespace

TdmPark::TdmPark(platform::db::Connection* Connection) : TdataModuleDocument(Connection) {}

// Uses the sending service's ticket cache when that service exists; otherwise a function-local
// static shared by every TdmPark in the process.
service::AuthorizationTickets& TdmPark::Tickets() const {
    static service::AuthorizationTickets standalone;
    return service::eDocumentSendingService != nullptr
               ? service::eDocumentSendingService->eDocumentAuthorization
               : standalone;
}

// The cache key: without a provider every session shares the fixed key "PARK".
std::string TdmPark::SessionAccount() const {
    const core::tEProvider* account = Provider();
    if (account == nullptr) {
        return "PARK";
    }
    // A session belongs to one user at one service: the addresses are part of the account. So is the offline
    // flag, whose marker must not outlive it once the account is online again.
    return account->Provider + "|" + std::to_string(account->CompanyID) + "|" + account->UserName + "|" +
           account->wsURL + "|" + account->IrsWsURL + (account->isOffLine ? "|offline" : "");
}

// Reads WSUrl when called, so BuildProxy must set it before creating a proxy.
std::shared_ptr<platform::soap::THTTPRIO> TdmPark::NewRio() {
    auto rio = std::make_shared<platform::soap::THTTPRIO>();
    foundation::ApplyProxySettings(rio->HTTPWebNode, foundation::ProxySettings);
    // Straight to the address: no service description is read.
    rio->URL = WSUrl;
    // Every request, the log-in's included, is saved like the base module's.
    rio->Files = RequestFiles();
    rio->HTTPWebNode.ConnectTimeout = ProxyTimeoutMs;
    rio->HTTPWebNode.SendTimeout = ProxyTimeoutMs;
    rio->HTTPWebNode.ReceiveTimeout = ProxyTimeoutMs;
    return rio;
}

// Returns false without an account, for an offline account, or when the chosen address is empty.
// dteGrowers leaves WSUrl as an earlier call set it and builds no proxy. A rebuild replaces the
// earlier proxy of that kind.
bool TdmPark::BuildProxy(TDocumentType DocumentType) {
    const core::tEProvider* account = Provider();
    if (account == nullptr || account->isOffLine) {
        return false;
    }
    if (DocumentType == TDocumentType::dteInvoice || DocumentType == TDocumentType::dteArchiveInvoice) {
        WSUrl = account->wsURL;
    } else if (DocumentType == TDocumentType::dteDespatch) {
        WSUrl = account->IrsWsURL;
    }
    if (WSUrl.empty()) {
        return false;
    }
    // Kept on the module for GetNewSessionID, which logs in with them.
    WSUserName = account->UserName;
    WSPassword = account->Password;
    switch (DocumentType) {
        case TDocumentType::dteInvoice:
            Servis = std::make_unique<efatura::IntegrationServiceSoap>(NewRio());
            break;
        case TDocumentType::dteArchiveInvoice:
            eArchiveService = std::make_unique<earsiv::EArchiveServiceSoap>(NewRio());
            break;
        case TDocumentType::dteDespatch:
            eDespatchService = std::make_unique<eirsaliye::EIrsaliyeServiceSoap>(NewRio());
            break;
        case TDocumentType::dteGrowers:
            break;
    }
    return true;
}

// dteGrowers never has a proxy, so NoCallReason would report a missing address for it.
bool TdmPark::HasProxy(TDocumentType DocumentType) const {
    switch (DocumentType) {
        case TDocumentType::dteInvoice:
            return Servis != nullptr;
        case TDocumentType::dteArchiveInvoice:
            return eArchiveService != nullptr;
        case TDocumentType::dteDespatch:
            return eDespatchService != nullptr;
        case TDocumentType::dteGrowers:
            return false;
    }
    return false;
}

// An empty string means no session; the offline marker comes back without any proxy or login, and
// exceptions from BuildProxy or the login also yield an empty string.
std::string TdmPark::GetSessionID(TDocumentType DocumentType) {
    if (Provider() == nullptr) {
        return {};
    }
    if (Provider()->isOffLine) {
        return OfflineSessionMarker;
    }
    try {
        if (!BuildProxy(DocumentType)) {
            return {};
        }
        return GetNewSessionID(DocumentType);
    } catch (const std::exception&) {
        return {};
    }
}

std::string TdmPark::GetNewSessionID(TDocumentType DocumentType) {
    std::string result;
    try {
        if (DocumentType == TDocumentType::dteInvoice || DocumentType == TDocumentType::dteArchiveInvoice) {
            // The e-invoice proxy is tried first: when both it and the archive proxy exist, it
            // performs the login for either invoice kind.
            if (Servis != nullptr) {
                efatura::Login request;
                request.userName = WSUserName;
                request.password = WSPassword;
                const efatura::LoginResponse answer = Servis->Login(request);
                if (answer.LoginResult.Stored() && answer.LoginResult.Get().IsSuccessLogin) {
                    result = answer.LoginResult.Get().SessionId.Get();
                } else if (answer.LoginResult.Stored()) {
                    LogLoginRefusal(answer.LoginResult.Get());
                }
            } else if (eArchiveService != nullptr) {
                const earsiv::LoginRes answer = eArchiveService->Login(WSUserName, WSPassword);
                if (answer.IsSuccessLogin) {
                    result = answer.SessionId.Get();
                }
                // LogLoginRefusal skips successful answers, so calling it unconditionally logs
                // refusals only.
                LogLoginRefusal(answer);
            }
        } else if (DocumentType == TDocumentType::dteDespatch && eDespatchService != nullptr) {
            const eirsaliye::LoginRes answer = eDespatchService->Login(WSUserName, WSPassword);
            if (answer.IsSuccessLogin) {
                result = answer.SessionId.Get();
            }
            LogLoginRefusal(answer);
        }
    } catch (const std::exception& e) {
        Log(std::string("(PARK) * Hata : ") + e.what(), 1);
        result.clear();
    }
    // Reset on every login: a non-empty text from LoginResultRefusal clears even a returned
    // session and stays in loginRefusal_ for NoCallReason to report.
    loginRefusal_ = LoginResultRefusal(result, "PARK");
    if (!loginRefusal_.empty()) {
        result.clear();
    }
    // The password is masked; only the user name reaches the log.
    if (result.empty()) {
        Log("(PARK) WSUserName : " + WSUserName + "\r\nWSPassword : " + "*****" +
                " Bilgileri İle Oturum açılamadı, oturum kimliği boş döndü.",
            1);
    }
    return result;
}

// LoginKind picks the proxy and login service, CacheKind the cache slot: SendEArchiveData logs in
// as dteArchiveInvoice but caches under its own kind.
std::string TdmPark::LogInStep(TDocumentType LoginKind, TDocumentType CacheKind) {
    service::AuthorizationTickets& tickets = Tickets();
    std::string session = tickets.Get(SessionAccount(), CacheKind);
    if (session.empty()) {
        session = GetSessionID(LoginKind);
        // Whatever GetSessionID returned, the offline marker included, goes to Set under the
        // account key.
        tickets.Set(SessionAccount(), CacheKind, session);
    } else if (!HasProxy(LoginKind)) {
        // A cached session but no proxy in this module object: the proxy is built without a new
        // login, and a failure here is ignored, surfacing later as NoAddressText from
        // NoCallReason.
        try {
            BuildProxy(LoginKind);
        } catch (const std::exception&) {
        }
    }
    // A session of an earlier tick is this account's secret as much as a new one; the offline marker is none.
    if (session != OfflineSessionMarker) {
        KnowSecret(session);
    }
    return session;
}

// An empty result lets the call go ahead. The offline marker is checked first, then an empty
// session (missing address, a login refusal, or no session, in that order), then a missing proxy.
std::string TdmPark::NoCallReason(TDocumentType DocumentType, const std::string& Session) const {
    if (Session == OfflineSessionMarker) {
        return OfflineText;
    }
    if (Session.empty()) {
        return WSUrl.empty() ? NoAddressText : !loginRefusal_.empty() ? loginRefusal_ : NoSessionText;
    }
    if (!HasProxy(DocumentType)) {
        return NoAddressText;
    }
    return {};
}

// After this, the next LogInStep for the account and kind logs in anew instead of reusing the
// refused session.
void TdmPark::DropRefusedSession(TDocumentType CacheKind, const std::string& Text) {
    const std::string folded = FoldTurkish(Text);
    if (folded.find("session") != std::string::npos || folded.find("oturum") != std::string::npos) {
        Tickets().Drop(SessionAccount(), CacheKind);
    }
}

// When NoteSendFailure returns true nothing more is done; otherwise only a duplicate message marks
// the answer unclear.
void TdmPark::NoteCarryFailure(const std::exception& Error) {
    if (NoteSendFailure(Error)) {
        return;
    }
    // Park holds a document of this UUID or number already: sending it under another UUID would not settle
    // it, the operator has to.
    const std::string message = Error.what();
    if (FoldTurkish(message).find(DuplicateText) != std::string::npos) {
        SetAnswerUnclear(message);
    }
}

// Marks the document's answer unclear and returns the same text as the send result.
std::string TdmPark::NoVerdict() {
    SetAnswerUnclear(NoVerdictText);
    return NoVerdictText;
}

// Reads the receipt number and stored GUID of the document in the current company period; no row
// gives an empty pair, a null GUID an empty string.
std::pair<std::string, std::string> TdmPark::ReselectDocument(TDocumentType Kind, int ReceiptID) {
    const auto& fields = DocumentFields[Kind];
    foundation::TdataClass query({}, DBConnection());
    query.SetSQL("SELECT RECEIPTNO," + Str(fields.GuidField) + " FROM " + Str(DocumentViewNames[Kind]) +
                 " WHERE " + foundation::GetCompanyPeriodFilter() + " AND " + Str(fields.IdField) + " = " +
                 std::to_string(ReceiptID));
    query.Open();
    if (query.IsEmpty()) {
        return {};
    }
    const platform::db::Field& guid = query.FieldByName(Str(fields.GuidField));
    return {query.FieldByName("RECEIPTNO").AsString(), guid.IsNull() ? std::string() : guid.AsString()};
}

// WithStatus true writes '' into the status column; false writes OfflineMarkCleared(status)
// instead. The GUID and envelope GUID both receive UID, DOCUMENTNO the header's RECEIPTNO and
// PARK_INTTXNID Park's transaction id.
void TdmPark::WriteBackParkDocumentNo(TDocumentType Kind, int ReceiptID, std::int64_t TxnId,
                                      bool WithStatus) {
    const auto& fields = DocumentFields[Kind];
    const std::string status(fields.StatusField);
    // Through the base module, which keeps the statement when the database cannot take it now.
    WriteBackAnswer(
        ReceiptID,
        "UPDATE " + Str(DocumentViewNames[Kind]) + " SET DOCUMENTNO = :DOCUMENTNO, " + Str(fields.GuidField) +
            " = :GUID, " + Str(fields.EnvelopeGuidField) + " = :ENVGUID, PARK_INTTXNID = :TXNID, " + status +
            " = " + (WithStatus ? std::string("''") : foundation::OfflineMarkCleared(status)) + " WHERE " +
            foundation::GetCompanyPeriodFilter() + " AND " + Str(fields.IdField) + " = :RID",
        {{"DOCUMENTNO", platform::db::Variant(HeaderText("RECEIPTNO"))},
         {"GUID", platform::db::Variant(UID)},
         {"ENVGUID", platform::db::Variant(UID)},
         {"TXNID", platform::db::Variant(static_cast<long long>(TxnId))},
         {"RID", platform::db::Variant(ReceiptID)}},
        UID);
}

// Sends a ready invoice from the provider's VKN and label to AliciVKN under MusteriAlias,
// returning "ok", a return-code text or the no-verdict text.
std::string TdmPark::SendInvoiceDocument(int ReceiptID, const std::string& MusteriAlias,
                                         const std::string& Session, const ByteArray& Content) {
    efatura::SendInvoice call;
    efatura::SendInvoiceRequest& request = call.SendInvoiceRequest.Edit();
    request.REQUEST_HEADER = RequestHeader(Session);
    efatura::SENDER sender;
    sender.vkn = Provider()->GetTCKVKN();
    sender.alias = Provider()->Etiket;
    request.SENDER = sender;
    efatura::RECEIVER receiver;
    receiver.vkn = AliciVKN;
    receiver.alias = MusteriAlias;
    request.RECEIVER = receiver;
    efatura::INVOICE invoice;
    invoice.CONTENT = Content64(Content);
    request.INVOICE.Edit().push_back(std::move(invoice));

    // A missing result or REQUEST_RETURN cannot tell whether Park took the invoice, hence
    // NoVerdict rather than a plain failure.
    const efatura::SendInvoiceResponse answer = Carry([&] { return Servis->SendInvoice(call); });
    if (!answer.SendInvoiceResult.Stored() || !answer.SendInvoiceResult.Get().REQUEST_RETURN.Stored()) {
        Log(SendFailedLog, 1);
        return NoVerdict();
    }
    const efatura::REQUEST_RETURNType& result = answer.SendInvoiceResult.Get().REQUEST_RETURN.Get();
    if (result.RETURN_CODE != 0) {
        Log(SendFailedLog, 1);
        return ReturnCodeText(result);
    }
    // Written back only after RETURN_CODE 0, clearing the status column.
    WriteBackParkDocumentNo(TDocumentType::dteInvoice, ReceiptID, result.INTL_TXN_ID, true);
    return "ok";
}

std::string TdmPark::SendDraftInvoice(int ReceiptID, const std::string& MusteriAlias,
                                      const std::string& Session, const ByteArray& Content) {
    // Supplies the ID, and the UUID when UID is empty, that the draft call needs.
    const auto [receiptNo, storedGuid] = ReselectDocument(TDocumentType::dteInvoice, ReceiptID);
    efatura::LoadInvoice call;
    efatura::LoadInvoiceRequest& request = call.LoadInvoiceRequest.Edit();
    request.REQUEST_HEADER = RequestHeader(Session);
    efatura::INVOICE invoice;
    invoice.ID = receiptNo;
    // The UUID the document was built with: a new document's GUID column is still empty here.
    invoice.UUID = UID.empty() ? storedGuid : UID;
    invoice.CONTENT = Content64(Content);
    efatura::HEADER2& header = invoice.HEADER.Edit();
    header.SENDER = Provider()->GetTCKVKN();
    header.RECEIVER = AliciVKN;
    header.TO_ = MusteriAlias;
    request.INVOICE.Edit().push_back(std::move(invoice));

    const efatura::LoadInvoiceResponse answer = Carry([&] { return Servis->LoadInvoice(call); });
    if (!answer.LoadInvoiceResult.Stored() || !answer.LoadInvoiceResult.Get().REQUEST_RETURN.Stored()) {
        Log(SendFailedLog, 1);
        return NoVerdict();
    }
    const efatura::REQUEST_RETURNType& result = answer.LoadInvoiceResult.Get().REQUEST_RETURN.Get();
    if (result.RETURN_CODE != 0) {
        Log(SendFailedLog, 1);
        return ReturnCodeText(result);
    }
    // The draft path passes false, so the status column gets OfflineMarkCleared's value instead of
    // ''.
    WriteBackParkDocumentNo(TDocumentType::dteInvoice, ReceiptID, result.INTL_TXN_ID, false);
    return "ok";
}

std::string TdmPark::SendDespatch(int ReceiptID, const std::string& MusteriAlias, const std::string& Session,
                                  const ByteArray& Content) {
    const auto [receiptNo, storedGuid] = ReselectDocument(TDocumentType::dteDespatch, ReceiptID);
    eirsaliye::DESPATCHADVICE advice;
    advice.ID = receiptNo;
    advice.UUID = UID.empty() ? storedGuid : UID;
    eirsaliye::DESPATCHADVICEHEADER& header = advice.DESPATCHADVICEHEADER.Edit();
    eirsaliye::PARTINFO sender;
    sender.VKN = Provider()->GetTCKVKN();
    header.SENDER = sender;
    eirsaliye::PARTINFO receiver;
    receiver.VKN = AliciVKN;
    receiver.ALIAS = MusteriAlias;
    header.RECEIVER = receiver;
    advice.CONTENT = Content64(Content);

    std::optional<efatura::REQUEST_RETURNType> result;
    std::optional<eirsaliye::REQUEST_ERRORType> error;
    // DocSendToDraft picks LoadDespatchAdvice over SendDespatchAdvice; both answers are read the
    // same way.
    if (Provider()->DocSendToDraft) {
        eirsaliye::LoadDespatchAdviceRequest request;
        request.REQUEST_HEADER = RequestHeader(Session);
        request.DESPATCHADVICE.Edit().push_back(std::move(advice));
        const eirsaliye::LoadDespatchAdviceResponse answer =
            Carry([&] { return eDespatchService->LoadDespatchAdvice(request); });
        if (answer.ERROR_TYPE.Stored()) {
            error = answer.ERROR_TYPE.Get();
        }
        if (answer.REQUEST_RETURN.Stored()) {
            result = answer.REQUEST_RETURN.Get();
        }
    } else {
        eirsaliye::SendDespatchAdviceRequest request;
        request.REQUEST_HEADER = RequestHeader(Session);
        request.DESPATCHADVICE.Edit().push_back(std::move(advice));
        const eirsaliye::SendDespatchAdviceResponse answer =
            Carry([&] { return eDespatchService->SendDespatchAdvice(request); });
        if (answer.ERROR_TYPE.Stored()) {
            error = answer.ERROR_TYPE.Get();
        }
        if (answer.REQUEST_RETURN.Stored()) {
            result = answer.REQUEST_RETURN.Get();
        }
    }
    // A stored error wins even when a return is stored too. An empty short description falls back
    // to the code, e.g. "Park belgeyi reddetti (ERROR_CODE : 12)".
    if (error) {
        const std::string description = error->ERROR_SHORT_DES.Get();
        DropRefusedSession(TDocumentType::dteDespatch, description);
        if (description.empty()) {
            return "Park belgeyi reddetti (ERROR_CODE : " + std::to_string(error->ERROR_CODE) + ")";
        }
        return description;
    }
    if (!result) {
        return NoVerdict();
    }
    if (result->RETURN_CODE != 0) {
        Log(SendFailedLog, 1);
        return ReturnCodeText(*result);
    }
    // Only RETURN_CODE 0 reaches the write-back, which clears the status column.
    WriteBackParkDocumentNo(TDocumentType::dteDespatch, ReceiptID, result->INTL_TXN_ID, true);
    return "ok";
}

// Returns the base step's empty result untouched, "ok" on success, or a reason text. Any exception
// from login, sending or write-back ends in the outer catch.
std::string TdmPark::SendeDocumentData(int ReceiptID, const std::string& MusteriTCKVVN,
                                       const std::string& MusteriAlias, const std::string& FaturaSenaryo,
                                       TDocumentType DocumentType, bool iseDocOffLine) {
    const TDocumentType kind = DocumentType;
    FileTag = Str(DocumentFilePrefixes[kind]);
    std::string result = "ok";
    try {
        result = TdataModuleDocument::SendeDocumentData(ReceiptID, MusteriTCKVVN, MusteriAlias, FaturaSenaryo,
                                                        kind, iseDocOffLine);
        if (result.empty()) {
            return result;
        }
        // Stays the result only for dteGrowers; every other path overwrites it or returns its own
        // text.
        result = NotSupportedText;
        // Test mode sends nothing, so it needs no session either.
        const std::string session = TestMode() ? std::string() : LogInStep(kind, kind);

        ByteArray content;
        try {
            std::string offlineGuid;
            // The GUID of a document marked OFFL in its status column, handed to
            // GenerateEDocumentByte_Data; empty when not marked or the column is null.
            if (kind != TDocumentType::dteGrowers) {
                const auto& fields = DocumentFields[kind];
                foundation::TdataClass offline(
                    "SELECT " + Str(fields.GuidField) + " FROM " + Str(DocumentViewNames[kind]) + " WHERE " +
                        foundation::GetCompanyPeriodFilter() +
                        " AND RECEIPTID = " + std::to_string(ReceiptID) + " AND " + Str(fields.StatusField) +
                        "=" + foundation::QuotedText("OFFL"),
                    DBConnection());
                if (!offline.IsEmpty() && !offline.Fields(0).IsNull()) {
                    offlineGuid = offline.Fields(0).AsString();
                }
            }
            content = GenerateEDocumentByte_Data(ReceiptID, FaturaSenaryo, MusteriAlias, kind, iseDocOffLine,
                                                 offlineGuid);
        } catch (const std::exception& e) {
            // Returned directly: a generation failure bypasses the outer catch, its FailureText
            // and its log line.
            return "UBL belge oluşturulamadı. (Hata : " + std::string(e.what()) + ")";
        }
        if (kind == TDocumentType::dteGrowers) {
            return result;
        }
        // Test mode still generates the content, so UBL errors show up, but calls nothing.
        if (TestMode()) {
            return "ok";
        }
        // Checked after generation, so a missing session or address is reported only once the
        // document could be built.
        if (const std::string reason = NoCallReason(kind, session); !reason.empty()) {
            Log(ParkLogLine(UID, reason), 1);
            return reason;
        }

        // Despatch advices always go through SendDespatch; invoices go to the draft or the direct
        // path by the provider's DocSendToDraft.
        if (kind == TDocumentType::dteDespatch) {
            result = SendDespatch(ReceiptID, MusteriAlias, session, content);
        } else if (Provider()->DocSendToDraft) {
            result = SendDraftInvoice(ReceiptID, MusteriAlias, session, content);
        } else {
            result = SendInvoiceDocument(ReceiptID, MusteriAlias, session, content);
        }
    } catch (const std::exception& e) {
        // Session wording in the message drops the cached ticket before the failure text is built
        // and logged.
        const std::string message = e.what();
        DropRefusedSession(kind, message);
        result = FailureText(message, kind, "SendeDocumentData");
        Log(ParkLogLine(UID, result), 1);
    }
    return result;
}

// Archives an e-archive invoice through WriteToArchiveExtended and writes Park's invoice number
// back; the result is logged on every path after the base step.
std::string TdmPark::SendEArchiveData(int ReceiptID, const std::string& FaturaTipi, bool iseDocOffLine,
                                      const std::string& UseExistsETTN, TDocumentType DocumentType) {
    const TDocumentType kind = DocumentType;
    FileTag = Str(DocumentFilePrefixes[kind]);
    std::string result = "ok";
    try {
        result =
            TdataModuleDocument::SendEArchiveData(ReceiptID, FaturaTipi, iseDocOffLine, UseExistsETTN, kind);
        if (result.empty()) {
            return result;
        }
        // Logs in as dteArchiveInvoice so the archive proxy is built, while the session is cached
        // under kind.
        const std::string session =
            TestMode() ? std::string() : LogInStep(TDocumentType::dteArchiveInvoice, kind);
        // UseExistsETTN takes the place of the offline GUID argument and no alias is passed;
        // content is generated in test mode too.
        const ByteArray content = GenerateEDocumentByte_Data(ReceiptID, FaturaTipi, std::string(), kind,
                                                             iseDocOffLine, UseExistsETTN);
        if (TestMode()) {
            result = "ok";
        } else if (std::string reason = NoCallReason(TDocumentType::dteArchiveInvoice, session);
                   !reason.empty()) {
            result = std::move(reason);
        } else {
            // The customer of this invoice, in this company.
            std::string email;
            {
                // The invoice's customer row is joined on ACTID and COMPANYID; no row or a null
                // EMAIL leaves email empty and the email switch unset.
                foundation::TdataClass query({}, DBConnection());
                query.SetSQL(
                    "SELECT EMAIL FROM ACT A INNER JOIN INVOICE I ON A.ACTID = I.ACTID AND A.COMPANYID = "
                    "I.COMPANYID WHERE " +
                    foundation::GetCompanyPeriodFilter("I") +
                    " AND I.RECEIPTID = " + std::to_string(ReceiptID));
                query.Open();
                if (!query.IsEmpty() && !query.Fields(0).IsNull()) {
                    email = query.Fields(0).AsString();
                }
            }

            earsiv::ArchiveInvoiceExtendedRequest request;
            earsiv::REQUEST_HEADERType& header = request.REQUEST_HEADER.Edit();
            header.SESSION_ID = session;
            header.COMPRESSED = std::string("N");
            earsiv::INVOICE_PROPERTIES properties;
            properties.INVOICE_CONTENT = Content64(content);
            properties.EARSIV_FLAG = earsiv::FLAG_VALUE::Y;
            earsiv::EARSIV_PROPERTIES& archive = properties.EARSIV_PROPERTIES.Edit();
            archive.EARSIV_TYPE = earsiv::EARSIV_TYPE_VALUE::NORMAL;
            if (!email.empty()) {
                archive.EARSIV_EMAIL_FLAG = earsiv::FLAG_VALUE::Y;
                archive.EARSIV_EMAIL = std::vector<std::string>{email};
            }
            archive.SUB_STATUS = earsiv::SUB_STATUS_VALUE::NEW;
            request.ArchiveInvoiceExtendedContent.Edit().push_back(std::move(properties));

            const earsiv::ArchiveInvoiceExtendedResponse answer =
                Carry([&] { return eArchiveService->WriteToArchiveExtended(request); });
            // Acceptance needs a stored REQUEST_RETURN with RETURN_CODE 0; anything else takes the
            // failure branch.
            if (answer.REQUEST_RETURN.Stored() && answer.REQUEST_RETURN.Get().RETURN_CODE == 0) {
                const std::string invoiceId = foundation::TrimStr(answer.INVOICE_ID.Get());
                const std::int64_t txnId = answer.REQUEST_RETURN.Get().INTL_TXN_ID;
                if (invoiceId.empty()) {
                    // Park took the invoice but gave it no number: the invoice keeps the UUID it went out
                    // with and its own number, for an operator to settle with Park.
                    result = NoInvoiceIdText + std::to_string(txnId) + ")";
                    SetAnswerUnclear(result);
                } else {
                    // Unlike WriteBackParkDocumentNo, DOCUMENTNO gets Park's invoice number
                    // instead of RECEIPTNO, the archive GUID column gets UID and EINVSTATUS is
                    // cleared to NULL.
                    WriteBackAnswer(ReceiptID,
                                    "UPDATE INVOICE SET  EARCHGUID = :GUID, DOCUMENTNO = :DOCUMENTNO, "
                                    "EINVSTATUS = NULL, EENVGUID = :ENVGUID, PARK_INTTXNID = :TXNID WHERE " +
                                        foundation::GetCompanyPeriodFilter() + " AND RECEIPTID = :RID",
                                    {{"GUID", platform::db::Variant(UID)},
                                     {"DOCUMENTNO", platform::db::Variant(invoiceId)},
                                     {"ENVGUID", platform::db::Variant(UID)},
                                     {"TXNID", platform::db::Variant(static_cast<long long>(txnId))},
                                     {"RID", platform::db::Variant(ReceiptID)}},
                                    UID);
                    result = "ok";
                }
            } else {
                // Without ERROR_TYPE the description is empty, giving "* Hata : [ \r]", and
                // nothing is dropped from the cache.
                const std::string description = answer.ERROR_TYPE.Stored()
                                                    ? answer.ERROR_TYPE.Get().ERROR_SHORT_DES.Get()
                                                    : std::string();
                DropRefusedSession(kind, description);
                result = "* Hata : [ \r" + description + "]";
                // Neither a return code nor an error: the invoice may have been archived all the same.
                if (!answer.REQUEST_RETURN.Stored() && !answer.ERROR_TYPE.Stored()) {
                    SetAnswerUnclear(NoVerdictText);
                }
            }
        }
    } catch (const std::exception& e) {
        const std::string message = e.what();
        DropRefusedSession(kind, message);
        result = FailureText(message, kind, "SendEArchiveData");
    }
    // Runs for success and failure alike, including "ok"; only the base step's early empty return
    // skips it.
    Log("(PARK) (SendEArchiveData)" + result, 1);
    return result;
}

// Ignores both dates, calls nothing and always returns -667.
int TdmPark::GetEArchiveInvoicesByDate(platform::db::DateTime, platform::db::DateTime) {
    return -667;
}

}  // namespace morvant::integrators::park
