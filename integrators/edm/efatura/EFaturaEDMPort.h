#pragma once

#include <memory>

#include "integrators/edm/efatura/EFaturaTypes.h"
#include "platform/soap/Client.h"
#include "platform/soap/THTTPRIO.h"

// EDM's e-invoice service: SOAP 1.1, document/literal with the messages as the body's elements, the
// SOAPAction the operation's name followed by "Request". Each operation takes its request element and answers
// its answer element; a fault raises common::RequestFault (or RemoteException without that detail).
namespace morvant::integrators::edm::efatura {

const platform::soap::Port& EFaturaEDMPortDescription();

class EFaturaEDMPort {
  public:
    // Calls go through the proxy as it is set up (endpoint, HTTP node, hooks).
    explicit EFaturaEDMPort(std::shared_ptr<platform::soap::THTTPRIO> HTTPRIO);

    efatura::LoginResponse Login(const efatura::LoginRequest& request) const;
    efatura::LogoutResponse Logout(const efatura::LogoutRequest& request) const;
    efatura::LoadInvoiceResponse LoadInvoice(const efatura::LoadInvoiceRequest& request) const;
    efatura::SendInvoiceResponse SendInvoice(const efatura::SendInvoiceRequest& request) const;
    efatura::GetInvoiceResponse GetInvoice(const efatura::GetInvoiceRequest& request) const;
    efatura::MarkInvoiceResponse MarkInvoice(const efatura::MarkInvoiceRequest& request) const;
    efatura::GetUserListResponse GetUserList(const efatura::GetUserListRequest& request) const;
    efatura::GetUserListBinaryResponse GetUserListBinary(
        const efatura::GetUserListBinaryRequest& request) const;
    efatura::CheckUserResponse CheckUser(const efatura::CheckUserRequest& request) const;
    efatura::GetInvoiceStatusResponse GetInvoiceStatus(const efatura::GetInvoiceStatusRequest& request) const;
    efatura::PrepareInvoiceResponseResponse PrepareInvoiceResponse(
        const efatura::PrepareInvoiceResponseRequest& request) const;
    efatura::SendInvoiceResponseResponse SendInvoiceResponse(
        const efatura::SendInvoiceResponseRequest& request) const;
    efatura::SendInvoiceResponseWithServerSignResponse SendInvoiceResponseWithServerSign(
        const efatura::SendInvoiceResponseWithServerSignRequest& request) const;
    efatura::GetEnvelopeResponse GetEnvelope(const efatura::GetEnvelopeRequest& request) const;
    efatura::MarkEnvelopeResponse MarkEnvelope(const efatura::MarkEnvelopeRequest& request) const;
    efatura::GetEnvelopeStatusResponse GetEnvelopeStatus(
        const efatura::GetEnvelopeStatusRequest& request) const;
    efatura::getAppRespResponse getApplicationResponse(const efatura::getAppRespRequest& request) const;
    efatura::CancelInvoiceResponse CancelInvoice(const efatura::CancelInvoiceRequest& request) const;
    efatura::GetSessionInfoResponse GetSessionInfo(const efatura::GetSessionInfoRequest& request) const;
    efatura::EmailInvoiceResponse EmailInvoice(const efatura::EmailInvoiceRequest& request) const;

  private:
    std::shared_ptr<platform::soap::THTTPRIO> rio_;
};

}  // namespace morvant::integrators::edm::efatura
