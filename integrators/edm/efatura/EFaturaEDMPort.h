/*
 * Declares the e-invoice client as a Binding whose public Method members are its operations. Each
 * member's signature, answer(request), fixes the message types from EFaturaTypes.h that the
 * operation takes and returns. The constructor hands the proxy and the shared port description to
 * Binding. The members are then built in declaration order, each given *this and the name of the
 * operation it calls.
 */
#pragma once

#include <memory>

#include "integrators/edm/efatura/EFaturaTypes.h"
#include "platform/soap/Client.h"
#include "platform/soap/Method.h"
#include "platform/soap/THTTPRIO.h"

// EDM's e-invoice service: SOAP 1.1, document/literal with the messages as the body's elements, the
// SOAPAction the operation's name followed by "Request". Each operation takes its request element and answers
// its answer element; a fault raises common::RequestFault (or RemoteException without that detail).
namespace morvant::integrators::edm::efatura {

using platform::soap::Method;

// Returns one description that is built on the first call and kept for the life of the program, so
// the reference each EFaturaEDMPort passes to Binding stays valid.
const platform::soap::Port& EFaturaEDMPortDescription();

// Every Method member is a default member initializer taking *this, so it is initialized only
// after the Binding base is constructed. Its string is the operation's name on the wire, which can
// differ from the member's C++ name.
class EFaturaEDMPort : public platform::soap::Binding {
  public:
    // Calls go through the proxy as it is set up (endpoint, HTTP node, hooks).
    explicit EFaturaEDMPort(std::shared_ptr<const platform::soap::THTTPRIO> HTTPRIO)
        : Binding(std::move(HTTPRIO), EFaturaEDMPortDescription()) {}

    // Login, Logout, GetUserListBinary and GetSessionInfo take the messages shared with the
    // e-despatch service, brought in by using-declarations in EFaturaTypes.h; the other members
    // take this service's own types.
    Method<efatura::LoginResponse(efatura::LoginRequest)> Login{*this, "Login"};
    Method<efatura::LogoutResponse(efatura::LogoutRequest)> Logout{*this, "Logout"};
    Method<efatura::LoadInvoiceResponse(efatura::LoadInvoiceRequest)> LoadInvoice{*this, "LoadInvoice"};
    Method<efatura::SendInvoiceResponse(efatura::SendInvoiceRequest)> SendInvoice{*this, "SendInvoice"};
    Method<efatura::GetInvoiceResponse(efatura::GetInvoiceRequest)> GetInvoice{*this, "GetInvoice"};
    Method<efatura::MarkInvoiceResponse(efatura::MarkInvoiceRequest)> MarkInvoice{*this, "MarkInvoice"};
    Method<efatura::GetUserListResponse(efatura::GetUserListRequest)> GetUserList{*this, "GetUserList"};
    Method<efatura::GetUserListBinaryResponse(efatura::GetUserListBinaryRequest)> GetUserListBinary{
        *this, "GetUserListBinary"};
    Method<efatura::CheckUserResponse(efatura::CheckUserRequest)> CheckUser{*this, "CheckUser"};
    Method<efatura::GetInvoiceStatusResponse(efatura::GetInvoiceStatusRequest)> GetInvoiceStatus{
        *this, "GetInvoiceStatus"};
    Method<efatura::PrepareInvoiceResponseResponse(efatura::PrepareInvoiceResponseRequest)>
        PrepareInvoiceResponse{*this, "PrepareInvoiceResponse"};
    Method<efatura::SendInvoiceResponseResponse(efatura::SendInvoiceResponseRequest)> SendInvoiceResponse{
        *this, "SendInvoiceResponse"};
    Method<efatura::SendInvoiceResponseWithServerSignResponse(
        efatura::SendInvoiceResponseWithServerSignRequest)>
        SendInvoiceResponseWithServerSign{*this, "SendInvoiceResponseWithServerSign"};
    Method<efatura::GetEnvelopeResponse(efatura::GetEnvelopeRequest)> GetEnvelope{*this, "GetEnvelope"};
    Method<efatura::MarkEnvelopeResponse(efatura::MarkEnvelopeRequest)> MarkEnvelope{*this, "MarkEnvelope"};
    Method<efatura::GetEnvelopeStatusResponse(efatura::GetEnvelopeStatusRequest)> GetEnvelopeStatus{
        *this, "GetEnvelopeStatus"};
    // The member and the operation are named getApplicationResponse, while the messages are
    // getAppRespRequest and getAppRespResponse, registered in GibAppResponseNamespace rather than
    // DefaultServiceNamespace.
    Method<efatura::getAppRespResponse(efatura::getAppRespRequest)> getApplicationResponse{
        *this, "getApplicationResponse"};
    Method<efatura::CancelInvoiceResponse(efatura::CancelInvoiceRequest)> CancelInvoice{*this,
                                                                                        "CancelInvoice"};
    Method<efatura::GetSessionInfoResponse(efatura::GetSessionInfoRequest)> GetSessionInfo{*this,
                                                                                           "GetSessionInfo"};
    Method<efatura::EmailInvoiceResponse(efatura::EmailInvoiceRequest)> EmailInvoice{*this, "EmailInvoice"};
};

}  // namespace morvant::integrators::edm::efatura
