/*
 * Adapts the DTP integrator to the document module. Registration at static initialisation makes
 * TdmDTP creatable by name. GetTicket sets up the SOAP client for the document kind, then returns
 * a ticket already held for the account, or logs in through GetNewTicket. Tickets live in a shared
 * store keyed by an account text and the kind. A login failure is kept per kind in loginFailure_;
 * once recorded, GetTicket stops trying, and NoTicketText reports it.
 */
#include "integrators/dtp/efDTP.h"

#include <stdexcept>

#include "core/DocumentFolders.h"
#include "foundation/CompanyContext.h"
#include "foundation/LogFile.h"
#include "foundation/ServerProgramPath.h"
#include "service/eDocService.h"

namespace morvant::integrators::dtp {

using foundation::Log;

namespace {

// Runs during static initialisation and registers a factory under "TdmDTP" that builds the module
// on the given connection.
const bool Registered = core::RegisterModuleClass("TdmDTP", [](platform::db::Connection* Connection) {
    return std::unique_ptr<core::TdataModuleDocument>(std::make_unique<TdmDTP>(Connection));
});

// A kind's slot in loginFailure_ is its enumerator's underlying value.
std::size_t Index(TDocumentType Kind) {
    return static_cast<std::size_t>(Kind);
}

}  // namespace

TdmDTP::TdmDTP(platform::db::Connection* Connection) : core::TdataModuleDocument(Connection) {
    (void)Registered;
}

// ---- log-in

service::AuthorizationTickets& TdmDTP::Tickets() {
    // Without a service object (a module made outside the service) the process keeps them here.
    static service::AuthorizationTickets processTickets;
    // While the sending service exists, its tickets are shared by every module it runs.
    return service::eDocumentSendingService != nullptr
               ? service::eDocumentSendingService->eDocumentAuthorization
               : processTickets;
}

// With no provider the key is empty, so every such module shares one entry. For example, provider
// "DTP", company 7, corporate "K1", user "u" and URL "U" give "DTP|7|K1|u|U".
std::string TdmDTP::AccountKey(TDocumentType Kind) const {
    const core::tEProvider* account = Provider();
    if (account == nullptr) {
        return {};
    }
    return account->Provider + "|" + std::to_string(foundation::CurrentCompanyID) + "|" + account->Corporate +
           "|" + account->UserName + "|" + account->ServiceURL(Kind);
}

std::string TdmDTP::TicketOf(TDocumentType Kind) {
    // A ticket of an earlier tick is this account's secret as much as a new one.
    std::string ticket = Tickets().Get(AccountKey(Kind), Kind);
    // The offline marker is not a secret, so it is never registered as one.
    if (ticket != "OFFLINEDOCUMENT") {
        KnowSecret(ticket);
    }
    return ticket;
}

void TdmDTP::SetTicket(TDocumentType Kind, const std::string& Ticket) {
    if (Ticket != "OFFLINEDOCUMENT") {
        KnowSecret(Ticket);
    }
    Tickets().Set(AccountKey(Kind), Kind, Ticket);
}

void TdmDTP::DropTicket(TDocumentType Kind) {
    Tickets().Drop(AccountKey(Kind), Kind);
}

std::shared_ptr<platform::soap::THTTPRIO> TdmDTP::CreateServiceRIO(TDocumentType Kind,
                                                                   const std::string& URL) {
    auto rio = std::make_shared<platform::soap::THTTPRIO>();
    WSUrl = URL;
    GeteDocLink(foundation::TISoap::isDTP, Kind, rio);
    // Both the request and the answer of every call are saved.
    rio->Files.PathOf = [this](const std::string& operation, platform::soap::ExchangeStage stage) {
        // Each call writes two exchange files, the request marked "_Before_" and the answer
        // "_After_".
        return ExchangeFileName(operation,
                                stage == platform::soap::ExchangeStage::Request ? "_Before_" : "_After_");
    };
    return rio;
}

std::string TdmDTP::GetTicket(TDocumentType DocumentType, bool isOffLine) {
    // Offline work gets the marker without reading the account or building a client.
    if (isOffLine) {
        return "OFFLINEDOCUMENT";
    }
    const core::tEProvider* account = Provider();
    if (account == nullptr) {
        return {};
    }
    WSUrl = account->ServiceURL(DocumentType);
    // This throw comes before the try below, so it reaches the caller and records no login
    // failure.
    if (WSUrl.empty()) {
        throw std::runtime_error("Özel Entegratör Tanımlarınız Eksik");
    }
    WSCorporateCode = account->Corporate;
    WSUserName = account->UserName;
    WSPassword = account->Password;
    try {
        auto rio = CreateServiceRIO(DocumentType, WSUrl);
        // Each kind replaces its own client on every call; any kind other than despatch and
        // growers uses the e-invoice client.
        switch (DocumentType) {
            case TDocumentType::dteDespatch:
                ServiceDesPatch = std::make_shared<edespatch::IntegrationServiceSoap>(rio);
                break;
            case TDocumentType::dteGrowers:
                ServiceeGrowers = std::make_shared<egrowers::IntegrationServiceSoap>(rio);
                break;
            default:
                Servis = std::make_shared<einvoice::IntegrationServiceSoap>(rio);
                break;
        }
        const std::string held = TicketOf(DocumentType);
        // A held ticket is returned without logging in again.
        if (!held.empty()) {
            return held;
        }
        // Once a failure is recorded for this kind, later calls return empty without a login
        // attempt; nothing in this file clears the entry.
        if (!loginFailure_[Index(DocumentType)].empty()) {
            return {};
        }
        // The new ticket is returned but not put into Tickets() here.
        return GetNewTicket(DocumentType);
    } catch (const std::exception& e) {
        // A failure while building the client or logging in is kept with this prefix and logged,
        // and the caller gets an empty ticket.
        loginFailure_[Index(DocumentType)] = std::string("(DTP)-(GetTicket) : ") + e.what();
        Log(loginFailure_[Index(DocumentType)], 1);
        return {};
    }
}

std::string TdmDTP::GetNewTicket(TDocumentType DocumentType) {
    std::string ticket;
    std::string failure;
    try {
        switch (DocumentType) {
            case TDocumentType::dteDespatch:
                ticket =
                    ServiceDesPatch->GetFormsAuthenticationTicket(WSCorporateCode, WSUserName, WSPassword);
                break;
            case TDocumentType::dteGrowers:
                ticket =
                    ServiceeGrowers->GetFormsAuthenticationToken(WSCorporateCode, WSUserName, WSPassword);
                break;
            default:
                ticket = Servis->GetFormsAuthenticationTicket(WSCorporateCode, WSUserName, WSPassword);
                break;
        }
    } catch (const std::exception& e) {
        // A service that repeats the password in its error does not bring it into the log: the log masks it.
        failure = std::string("(DTP) * Hata (GetNewTicket) : ") + e.what();
        Log(failure, 2);
        ticket.clear();
    }
    // A ticket text the refusal check recognises counts as a failed login, and its message
    // replaces any earlier one.
    if (const std::string refusal = LoginResultRefusal(ticket, "DTP"); !refusal.empty()) {
        failure = refusal;
        ticket.clear();
    }
    // If an exception message A came first, the stored failure reads A, then a line break, then
    // this text; the password is shown only as stars.
    if (ticket.empty()) {
        const std::string text = "(DTP) WSCorporateCode : " + WSCorporateCode + "\r\n" +
                                 "WSUserName : " + WSUserName + "\r\n" + "WSPassword : " + "*****" +
                                 " Bilgileri İle Ticket Alınamadı";
        Log(text, 2);
        loginFailure_[Index(DocumentType)] = failure.empty() ? text : failure + "\r\n" + text;
    }
    KnowSecret(ticket);
    return ticket;
}

std::string TdmDTP::NoTicketText(TDocumentType Kind) const {
    const std::string& failure = loginFailure_[Index(Kind)];
    // The recorded failure takes precedence; otherwise the text is built from the document type's
    // caption.
    return failure.empty()
               ? "(DTP) " + std::string(foundation::DocumentTypeCaptions[Kind]) + " için Ticket Alınamadı"
               : failure;
}

// ---- the operations DTP does not offer here

int TdmDTP::GetEArchiveInvoicesByDate(platform::db::DateTime, platform::db::DateTime) {
    // Returns a fixed negative value without any service call; the dates are not read.
    return -667;
}

}  // namespace morvant::integrators::dtp
