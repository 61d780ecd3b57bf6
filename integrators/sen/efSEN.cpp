/*
 * Implements the SEN adapter's log-in, token caching, proxy building and request edits. GetTicket
 * copies the provider's settings into the WS fields, takes the account's cached token from Tickets
 * or logs in through GetNewTicket, and then has CreateSenServiceRIOs build the document type's
 * proxy through NewRio. Every proxy runs HTTPRIO1BeforeExecute on its outgoing request.
 * ForgetRefusedToken drops the cached token when SEN refuses it, so the next GetTicket logs in
 * again. Helpers classify SEN status values and convert database dates.
 */
#include "integrators/sen/efSEN.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "core/DocumentFolders.h"
#include "foundation/LogFile.h"
#include "foundation/ServerProgramPath.h"
#include "foundation/uProxySettings.h"
#include "integrators/sen/SenTexts.h"
#include "platform/http/HttpClient.h"
#include "platform/soap/Fault.h"
#include "service/eDocService.h"

namespace morvant::integrators::sen {

using foundation::Log;

namespace {

// The module factory is registered under "TdmSEN" during static initialisation; the bool exists
// only so the call runs.
[[maybe_unused]] const bool registered = core::RegisterModuleClass(
    "TdmSEN", [](platform::db::Connection* Connection) { return std::make_unique<TdmSEN>(Connection); });

// 200000 ms, that is 200 seconds, is used for each of the connect, send and receive timeouts.
constexpr int ProxyTimeoutMs = 200000;

// The three pieces another SOAP layer wrapped around the e-invoice body; removed before SendInvoice goes out.
constexpr const char* SendInvoiceEnvelopeEdits[] = {"<NS1:Auth xmlns:NS1=\"urn:SENeInvSvc\">", "</NS1:Auth>",
                                                    " xmlns=\"urn:SENeInvSvc\""};

void RemoveAll(std::string& Text, const std::string& Piece) {
    // After a cut, the search resumes at the cut position, not at the start of the text.
    for (auto at = Text.find(Piece); at != std::string::npos; at = Text.find(Piece, at)) {
        Text.erase(at, Piece.size());
    }
}

}  // namespace

// Masks the low 32 bits through unsigned types and then reads them as signed. For example,
// 0x100000001 gives 1 and 0xFFFFFFFF gives -1.
std::int32_t StatusLow32(std::int64_t Value) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<std::uint64_t>(Value) & 0xFFFFFFFFu));
}

bool IsStatusOk(std::int64_t Value) {
    // Only the low half counts, so 0x100000001 is ok because its low half is 1.
    const std::int32_t low = StatusLow32(Value);
    return low == 0 || low == 1;
}

platform::soap::DateTime ToSoap(platform::db::DateTime Value) {
    const platform::db::DateParts p = Value.Parts();
    // The fields are copied one by one and the milliseconds are kept.
    return platform::soap::DateTime{p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second, p.Millisecond};
}

TdmSEN::TdmSEN(platform::db::Connection* Connection) : TdataModuleDocument(Connection) {}

service::AuthorizationTickets& TdmSEN::Tickets() const {
    static service::AuthorizationTickets standalone;
    // While the sending service exists, its ticket store is shared with the other modules.
    // Otherwise one process-wide store is used.
    return service::eDocumentSendingService != nullptr
               ? service::eDocumentSendingService->eDocumentAuthorization
               : standalone;
}

std::string TdmSEN::TicketAccount() const {
    const core::tEProvider* account = Provider();
    if (account == nullptr) {
        // With no provider, every module shares the single key "SEN".
        return "SEN";
    }
    // The key joins provider, company ID, user name and token URL with "|", so accounts that
    // differ in any of these keep separate tokens.
    return account->Provider + "|" + std::to_string(account->CompanyID) + "|" + account->UserName + "|" +
           account->TokenURL;
}

std::string TdmSEN::GetNewTicket(TDocumentType /*DocumentType*/) {
    LoginError.clear();
    try {
        einvoice::auth::loginRequest request;
        if (Provider() != nullptr) {
            // VKN is used when it is non-empty; otherwise TCK is sent.
            request.CustomerIdentity = !Provider()->VKN.empty() ? Provider()->VKN : Provider()->TCK;
        }
        // The credentials come from the WS fields, which GetTicket fills before it calls this
        // method.
        request.EMail = WSUserName;
        request.Password = WSPassword;
        if (!TokenServis) {
            throw std::runtime_error("SEN token servisi hazır değil");
        }
        const std::string token = TokenServis->Login(request).accessToken.Get();
        // A non-empty refusal text turns the answer into empty text and keeps the refusal in
        // LoginError.
        LoginError = LoginResultRefusal(token, "SEN");
        return LoginError.empty() ? token : std::string();
    } catch (const std::exception& e) {
        // No failure propagates: it becomes LoginError and empty text.
        LoginError = e.what();
        return {};
    }
}

std::string TdmSEN::GetTicket(bool OnlyRegister, TDocumentType DocumentType, bool isOffLine,
                              TRegisterType RegisterType) {
    if (isOffLine) {
        // The offline token is answered before any provider check.
        return OfflineDocumentToken;
    }
    if (Provider() == nullptr) {
        return {};
    }
    if (OnlyRegister) {
        // Rebuilding reuses WSUrl and WSGULURL from the last full call, because they are not
        // refreshed on this path.
        CreateSenServiceRIOs(DocumentType, RegisterType);
        return {};
    }
    WSUrl = Provider()->ServiceURL(DocumentType);
    if (WSUrl.empty()) {
        Log(MissingDefinitionsText, 1);
        LoginError = MissingDefinitionsText;
        return {};
    }
    WSCorporateCode = Provider()->Corporate;
    WSUserName = Provider()->UserName;
    WSPassword = Provider()->Password;
    WSTempCode = Provider()->TempCode;
    WSTokenURL = Provider()->TokenURL;
    WSGULURL = Provider()->GULURL;
    CompanyName = Provider()->CompanyName;
    if (WSTempCode.empty()) {
        WSTempCode = "MANUAL";
    }
    std::string result;
    try {
        // Only rtToken and rtGUL get a token and proxies; any other register type answers empty
        // text.
        if (RegisterType == TRegisterType::rtToken || RegisterType == TRegisterType::rtGUL) {
            result = Tickets().Get(TicketAccount(), DocumentType);
            if (result.empty()) {
                // A fresh token proxy is built for each log-in. It has no after-hook, so its
                // answers are never saved.
                TokenServis = std::make_unique<einvoice::auth::IAuthServicePortType>(
                    NewRio(WSTokenURL, "IAuthServicePortType", false));
                result = GetNewTicket(DocumentType);
            } else {
                // A cached token clears a LoginError left over from an earlier failed log-in.
                LoginError.clear();
            }
            // A token of an earlier tick is this account's secret as much as a new one.
            KnowSecret(result);
            CreateSenServiceRIOs(DocumentType, RegisterType);
        }
    } catch (const std::exception& e) {
        Log(std::string("GetTicket Hata : ") + e.what(), 1);
        LoginError = e.what();
        result.clear();
    }
    return result;
}

void TdmSEN::CreateSenServiceRIOs(TDocumentType DocumentType, TRegisterType RegisterType) {
    if (RegisterType == TRegisterType::rtGUL) {
        ServisGUL = std::make_unique<userlist::IGibUserListServicePortType>(
            NewRio(!WSGULURL.empty() ? WSGULURL : Provider()->GULURL, "GibUserListService", true));
        return;
    }
    switch (DocumentType) {
        case TDocumentType::dteInvoice:
            Servis = std::make_unique<einvoice::IEInvoiceServicePortType>(
                NewRio(WSUrl, "IEInvoiceServicePortType", true));
            break;
        case TDocumentType::dteArchiveInvoice:
            ServiceArchive =
                std::make_unique<earchive::IEArchiveInvoice>(NewRio(WSUrl, "IEInvoiceServicePortType", true));
            break;
        case TDocumentType::dteDespatch:
            // Without IrsWsURL the despatch proxy is left as it was. When it is built, it goes to
            // WSUrl and does not save answers.
            if (!Provider()->IrsWsURL.empty()) {
                ServiceDesPatch = std::make_unique<despatch::IEDespatchServicePortType>(
                    NewRio(WSUrl, "IEDespatchServicePortType", false));
            }
            break;
        case TDocumentType::dteGrowers:
            // Without MusWsURL, ServiceeGrowers is left unchanged.
            if (!Provider()->MusWsURL.empty()) {
                ServiceeGrowers =
                    std::make_unique<growers::IEProducersReceipt>(NewRio(WSUrl, "IEProducersReceipt", true));
            }
            break;
    }
}

std::shared_ptr<platform::soap::THTTPRIO> TdmSEN::NewRio(const std::string& URL,
                                                         const std::string& ServiceName, bool WithAfterHook) {
    auto rio = std::make_shared<platform::soap::THTTPRIO>();
    foundation::ApplyProxySettings(rio->HTTPWebNode, foundation::ProxySettings);
    // The address is used as it stands: no service description is read.
    rio->WSDLLocation = URL;
    rio->URL = URL;
    rio->Service = ServiceName;
    rio->Port = "HttpSoap12";
    // The hook and the file-path function capture this, so a proxy must not outlive its module.
    rio->OnBeforeExecute = [this](const std::string& operation, std::string& request) {
        HTTPRIO1BeforeExecute(operation, request);
    };
    // Every request is saved; answers only on the proxies that keep them, and never the log-in's. An answer
    // file that cannot be written is logged; the answer is read all the same.
    rio->Files = RequestFiles();
    rio->Files.PathOf = [this, WithAfterHook](const std::string& operation,
                                              platform::soap::ExchangeStage stage) {
        if (stage == platform::soap::ExchangeStage::Request) {
            return ExchangeFileName(operation, "_Before_");
        }
        // An empty path means no answer file. Login answers are never saved, even with
        // WithAfterHook.
        return WithAfterHook && operation != "Login" ? ExchangeFileName(operation, "_After_") : std::string();
    };
    rio->HTTPWebNode.ConnectTimeout = ProxyTimeoutMs;
    rio->HTTPWebNode.SendTimeout = ProxyTimeoutMs;
    rio->HTTPWebNode.ReceiveTimeout = ProxyTimeoutMs;
    return rio;
}

void TdmSEN::HTTPRIO1BeforeExecute(const std::string& MethodName, std::string& SOAPRequest) {
    // Only SendInvoice envelopes are edited; every other request goes out unchanged.
    if (MethodName == "SendInvoice") {
        for (const char* piece : SendInvoiceEnvelopeEdits) {
            RemoveAll(SOAPRequest, piece);
        }
    }
}

std::string TdmSEN::TokenFailureText() const {
    if (LoginError.empty()) {
        // With no reason, the plain failure text is answered. Missing definitions are answered
        // alone, and any other reason is appended in parentheses.
        return TokenFailedText;
    }
    if (LoginError == MissingDefinitionsText) {
        return LoginError;
    }
    return std::string(TokenFailedText) + " (" + LoginError + ")";
}

void TdmSEN::ForgetRefusedToken(TDocumentType DocumentType, const std::exception& Error) {
    bool refused = false;
    if (const auto* status = dynamic_cast<const platform::http::HttpStatusError*>(&Error)) {
        // Only HTTP 401 and 403 count as refusals. Other HTTP statuses, for example 500, keep the
        // token.
        refused = status->Status() == 401 || status->Status() == 403;
    } else if (const auto* fault = dynamic_cast<const platform::soap::RemoteException*>(&Error)) {
        const std::string text =
            FoldTurkish(fault->FaultString + " " + fault->FaultCode + " " + fault->FaultDetail);
        refused = text.find("token") != std::string::npos || text.find("unauthorized") != std::string::npos ||
                  text.find("yetkisiz") != std::string::npos;
    }
    if (refused) {
        // Only this account's token for this document kind is dropped.
        Tickets().Drop(TicketAccount(), DocumentType);
    }
}

void TdmSEN::WriteAccepted(const std::string& Sql, const std::vector<platform::db::Variant>& Values,
                           const std::string& RowUuid) {
    std::vector<std::pair<std::string, platform::db::Variant>> params;
    for (std::size_t i = 0; i < Values.size(); ++i) {
        // Parameter names follow the order of the values: two values bind as P0 and P1.
        params.emplace_back("P" + std::to_string(i), Values[i]);
    }
    WriteBackAnswer(fReceiptID, Sql, params, RowUuid);
}

// ---- fixed answers: SEN offers none of these here

int TdmSEN::GetEArchiveInvoicesByDate(platform::db::DateTime, platform::db::DateTime) {
    // Answers 0 without calling SEN.
    return 0;
}

}  // namespace morvant::integrators::sen
