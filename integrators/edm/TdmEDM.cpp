/*
 * Registers the EDM adapter as a module class and handles its log-in, its per-account sessions and
 * its SOAP request headers. GetTicket copies the account's connection settings into the module. It
 * then reuses a session held in Tickets under AccountKey, or logs in through EdmLogin, which picks
 * the e-despatch or e-invoice port. GetNewTicket sets fDocumentType, which FillRequestHeader later
 * uses to look up the session for send headers. Per-kind failure texts in loginFailure_ stop
 * further log-ins for that kind for the rest of the module's life.
 */
#include "integrators/edm/TdmEDM.h"

#include <memory>
#include <stdexcept>

#include "foundation/CompanyContext.h"
#include "foundation/SqlLib.h"
#include "integrators/edm/efatura/EFaturaEDMPort.h"
#include "integrators/edm/eirsaliye/EIrsaliyeEDMPort.h"
#include "platform/db/DateTime.h"
#include "platform/host/HostIdentity.h"
#include "service/eDocService.h"

// Log-in, sessions and request headers of the EDM adapter, and the operations it answers with defaults.
namespace morvant::integrators::edm {

namespace {

// The factory is registered during static initialisation; the flag only exists to run the call.
[[maybe_unused]] const bool registered = core::RegisterModuleClass(
    "TdmEDM", [](platform::db::Connection* connection) { return std::make_unique<TdmEDM>(connection); });

// Copies the local clock's parts field by field into the SOAP date type that the header sends as
// ACTION_DATE.
platform::soap::DateTime LocalNow() {
    const platform::db::DateParts now = platform::db::DateTime::Now().Parts();
    platform::soap::DateTime result;
    result.Year = now.Year;
    result.Month = now.Month;
    result.Day = now.Day;
    result.Hour = now.Hour;
    result.Minute = now.Minute;
    result.Second = now.Second;
    result.Millisecond = now.Millisecond;
    return result;
}

}  // namespace

// The adapter offers no e-archive query by date, so the count is always 0.
int TdmEDM::GetEArchiveInvoicesByDate(platform::db::DateTime, platform::db::DateTime) {
    return 0;
}

service::AuthorizationTickets& TdmEDM::Tickets() const {
    if (service::eDocumentSendingService != nullptr) {
        return service::eDocumentSendingService->eDocumentAuthorization;
    }
    // The function-local static is shared by every module in the process while no service runs;
    // AccountKey keeps the accounts apart within it.
    static service::AuthorizationTickets own;
    return own;
}

// The fields are joined with newlines so that adjacent values cannot merge; provider "EDM",
// company 5 and user "u" give "EDM\nEDM\n5\nu\n" followed by the URL. All modules without an
// account share the key "EDM".
std::string TdmEDM::AccountKey(TDocumentType Kind) const {
    const core::tEProvider* account = Provider();
    if (account == nullptr) {
        return "EDM";
    }
    return "EDM\n" + account->Provider + "\n" + std::to_string(account->CompanyID) + "\n" +
           account->UserName + "\n" + account->ServiceURL(Kind);
}

std::string TdmEDM::GetTicket(TDocumentType Kind, bool isOffLine) {
    if (isOffLine) {
        return "OFFLINEDOCUMENT";
    }
    const core::tEProvider* account = Provider();
    if (account == nullptr) {
        return {};
    }
    WSUrl = account->ServiceURL(Kind);
    if (WSUrl.empty()) {
        throw std::runtime_error("Özel Entegratör Tanımlarınız Eksik");
    }
    WSCorporateCode = account->Corporate;
    WSUserName = account->UserName;
    WSPassword = account->Password;
    WSTempCode = account->TempCode.empty() ? "MANUAL" : account->TempCode;
    CompanyName = account->CompanyName;
    // This is a reference to the kind's slot, so writing to failure records the failure for later
    // calls; the cast enum indexes a four-entry array.
    std::string& failure = loginFailure_[static_cast<std::size_t>(Kind)];
    try {
        // A session of an earlier tick is this account's secret as much as a new one.
        const std::string held = Tickets().Get(AccountKey(Kind), Kind);
        KnowSecret(held);
        // A session that is already held, or an earlier failure of this kind, returns without a
        // new log-in; after a failure with no held session, the result is empty.
        if (!held.empty() || !failure.empty()) {
            return held;
        }
        const std::string session = GetNewTicket(Kind);
        KnowSecret(session);
        if (session.empty()) {
            // Recording the text stops the next document of this kind from trying the account's
            // password again.
            failure = LoginFailureText();
        }
        return session;
    } catch (const std::exception& e) {
        // A raising lookup or log-in is recorded in the same way as a refused one.
        LoginFailure = e.what();
        failure = LoginFailureText();
        return {};
    }
}

std::string TdmEDM::GetNewTicket(TDocumentType Kind) {
    // The two services are static descriptor tables, so there is no registration to switch.
    if (fDocumentType != Kind) {
        fDocumentType = Kind;
    }
    return EdmLogin(Kind);
}

namespace {

// The log-in of one service: request, call, the session and the return it answered.
template <class Port>
std::string LoginThrough(TdmEDM& module, int requestKind, TDocumentType kind) {
    common::LoginRequest request;
    module.FillRequestHeader(&request, {}, requestKind);
    const Port port(module.GeteDocLink(foundation::TISoap::isEDM, kind));
    const common::LoginResponse answer = port.Login(request);
    // An answer without SESSION_ID gives an empty session.
    const std::string session = answer.SESSION_ID.Stored() ? answer.SESSION_ID.Get() : std::string();
    if (answer.REQUEST_RETURN.Stored()) {
        const common::REQUEST_RETURNType& ret = answer.REQUEST_RETURN.Get();
        // Only the first warning is kept as the return message; without REQUEST_RETURN, the code
        // becomes "0" and the message empty.
        module.SetReturnMessage(ret.WARNINGS.empty() ? std::string() : ret.WARNINGS.front());
        module.SetReturnErrorCode(std::to_string(ret.RETURN_CODE));
    } else {
        module.SetReturnMessage({});
        module.SetReturnErrorCode("0");
    }
    return session;
}

}  // namespace

std::string TdmEDM::EdmLogin(TDocumentType Kind) {
    LoginFailure.clear();
    if (Kind == TDocumentType::dteGrowers) {
        LoginFailure = GrowersNotSupportedText;
        return {};
    }
    // These preset values remain in place when the port call raises before any answer arrives.
    SetReturnMessage("Kullanıcı Bulunamadı!");
    SetReturnErrorCode("11010");
    try {
        const std::string session = Kind == TDocumentType::dteDespatch
                                        ? LoginThrough<eirsaliye::EIrsaliyeEDMPort>(*this, 1, Kind)
                                        : LoginThrough<efatura::EFaturaEDMPort>(*this, 0, Kind);
        // A non-empty refusal text from the base discards the session, even when one came back.
        LoginFailure = LoginResultRefusal(session, "EDM");
        return LoginFailure.empty() ? session : std::string();
    } catch (const std::exception& e) {
        LoginFailure = e.what();
        return {};
    }
}

std::string TdmEDM::ApplicationName() const {
    std::string version = platform::host::FileVersion();
    for (char& c : version) {
        // Each foundation::CommaChar in the version becomes a dot before it joins the executable's
        // name.
        if (c == foundation::CommaChar) {
            c = '.';
        }
    }
    return platform::host::ExeName() + " " + version;
}

void TdmEDM::FillRequestHeader(common::REQUEST* Request, const std::string& ClientTxnId, int RequestKind) {
    if (Request == nullptr) {
        return;
    }
    // The header is marked as a test only when an account exists and is flagged as a test account.
    const bool test = Provider() != nullptr && Provider()->TestAccount;
    common::REQUEST_HEADERType header;
    if (!ClientTxnId.empty()) {
        // A send reuses the session held for the current fDocumentType and declares the payload as
        // uncompressed.
        header.SESSION_ID = Tickets().Get(AccountKey(fDocumentType), fDocumentType);
        header.CLIENT_TXN_ID = ClientTxnId;
        header.COMPRESSED = "N";
    } else {
        // Log-in (kinds 0 and 1) and the queries no operation issues (2 to 7).
        header.SESSION_ID =
            RequestKind <= 1 ? std::string("0") : Tickets().Get(AccountKey(fDocumentType), fDocumentType);
        header.CLIENT_TXN_ID = foundation::NewGUIDString();
    }
    header.APPLICATION_NAME = ApplicationName();
    header.CHANNEL_NAME = CompanyName;
    header.HOSTNAME = platform::host::ComputerName();
    header.ACTION_DATE = LocalNow();
    // REASON tells EDM whether the request belongs to a test or a production account.
    header.REASON = test ? "TEST" : "PROD";
    Request->REQUEST_HEADER = header;
}

void TdmEDM::FillRequestHeader(common::LoginRequest2* Request, const std::string& ClientTxnId,
                               int RequestKind) {
    FillRequestHeader(static_cast<common::REQUEST*>(Request), ClientTxnId, RequestKind);
    // Credentials go only into log-in headers: those with no transaction id and request kind 0 or
    // 1.
    if (Request != nullptr && ClientTxnId.empty() && RequestKind <= 1) {
        Request->USER_NAME = WSUserName;
        Request->PASSWORD = WSPassword;
    }
}

void TdmEDM::ReadReceiptNo() {
    // The column and view are chosen by fDocumentType, and fReceiptID is appended to the SQL as an
    // integer.
    const std::string uuidColumn(foundation::DocumentFields[fDocumentType].GuidField);
    const std::string view(foundation::DocumentViewNames[fDocumentType]);
    foundation::TdataClass query("SELECT RECEIPTNO," + uuidColumn + " FROM " + view + " WHERE " +
                                     foundation::GetCompanyPeriodFilter() +
                                     " AND RECEIPTID = " + std::to_string(fReceiptID),
                                 DBConnection());
    // ReceiptNo is empty when no row matches or its RECEIPTNO is null.
    ReceiptNo = query.IsEmpty() || query.FieldByName("RECEIPTNO").IsNull()
                    ? std::string()
                    : query.FieldByName("RECEIPTNO").AsString();
}

std::string TdmEDM::JoinLines(const std::vector<std::string>& Lines) {
    std::string result;
    for (const std::string& line : Lines) {
        // Every line, including the last, ends in CR LF; an empty list gives empty text.
        result += line + "\r\n";
    }
    return result;
}

}  // namespace morvant::integrators::edm
