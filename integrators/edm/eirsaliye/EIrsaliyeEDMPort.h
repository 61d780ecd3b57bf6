/*
 * Declares the client for the e-despatch SOAP service as a Binding over a shared THTTPRIO proxy
 * and the single Port description that EIrsaliyeEDMPortDescription returns. Each public Method
 * member is bound to *this and to one operation name string, and takes its request and answer
 * types from EIrsaliyeTypes.h. C++ builds the Binding base before the members, so every Method is
 * set up against a Binding that already exists.
 */
#pragma once

#include <memory>

#include "integrators/edm/eirsaliye/EIrsaliyeTypes.h"
#include "platform/soap/Client.h"
#include "platform/soap/Method.h"
#include "platform/soap/THTTPRIO.h"

// EDM's e-despatch service: SOAP 1.1, document/literal with the messages as the body's elements, the
// SOAPAction the operation's name followed by "Request". Each operation takes its request element and answers
// its answer element; a fault raises common::RequestFault (or RemoteException without that detail).
namespace morvant::integrators::edm::eirsaliye {

using platform::soap::Method;

// Returns a reference to one function-local static Port. C++ initializes it on the first call,
// even when several threads make that call, and every later call returns the same object, so the
// reference stays valid for the rest of the program.
const platform::soap::Port& EIrsaliyeEDMPortDescription();

class EIrsaliyeEDMPort : public platform::soap::Binding {
  public:
    // Calls go through the proxy as it is set up (endpoint, HTTP node, hooks).
    explicit EIrsaliyeEDMPort(std::shared_ptr<const platform::soap::THTTPRIO> HTTPRIO)
        : Binding(std::move(HTTPRIO), EIrsaliyeEDMPortDescription()) {}

    // The string, not the member name, is the operation name, and the action pattern is built from
    // it. Members are initialized after the Binding base, so passing *this here hands over a
    // Binding that is already built.
    Method<eirsaliye::LoginResponse(eirsaliye::LoginRequest)> Login{*this, "Login"};
    // Login, Logout, GetUserListBinary and GetSessionInfo take message types shared with the
    // e-invoice service, which EIrsaliyeTypes.h brings in from common by using-declarations.
    Method<eirsaliye::LogoutResponse(eirsaliye::LogoutRequest)> Logout{*this, "Logout"};
    Method<eirsaliye::LoadDespatchResponse(eirsaliye::LoadDespatchRequest)> LoadDespatch{*this,
                                                                                         "LoadDespatch"};
    Method<eirsaliye::SendDespatchResponse(eirsaliye::SendDespatchRequest)> SendDespatch{*this,
                                                                                         "SendDespatch"};
    Method<eirsaliye::GetDespatchResponse(eirsaliye::GetDespatchRequest)> GetDespatch{*this, "GetDespatch"};
    Method<eirsaliye::MarkDespatchResponse(eirsaliye::MarkDespatchRequest)> MarkDespatch{*this,
                                                                                         "MarkDespatch"};
    Method<eirsaliye::GetUserListResponse(eirsaliye::GetUserListRequest)> GetUserList{*this, "GetUserList"};
    Method<eirsaliye::GetUserListBinaryResponse(eirsaliye::GetUserListBinaryRequest)> GetUserListBinary{
        *this, "GetUserListBinary"};
    Method<eirsaliye::CheckUserResponse(eirsaliye::CheckUserRequest)> CheckUser{*this, "CheckUser"};
    Method<eirsaliye::GetDespatchStatusResponse(eirsaliye::GetDespatchStatusRequest)> GetDespatchStatus{
        *this, "GetDespatchStatus"};
    Method<eirsaliye::PrepareDespatchResponseResponse(eirsaliye::PrepareDespatchResponseRequest)>
        PrepareDespatchResponse{*this, "PrepareDespatchResponse"};
    // The operation string is SendDespatchUblResponse, but its messages are the
    // SendDespatchResponseRequest and SendDespatchResponseResponse elements, so renaming the
    // operation does not rename the messages.
    Method<eirsaliye::SendDespatchResponseResponse(eirsaliye::SendDespatchResponseRequest)>
        SendDespatchUblResponse{*this, "SendDespatchUblResponse"};
    // Sends DESPATCHLINERESPONSE entries with per-line quantities instead of the UBL content that
    // SendDespatchUblResponse sends.
    Method<eirsaliye::SendDespatchResponseWithServerSignResponse(
        eirsaliye::SendDespatchResponseWithServerSignRequest)>
        SendDespatchResponseWithServerSign{*this, "SendDespatchResponseWithServerSign"};
    Method<eirsaliye::CancelDespatchResponse(eirsaliye::CancelDespatchRequest)> CancelDespatch{
        *this, "CancelDespatch"};
    Method<eirsaliye::GetSessionInfoResponse(eirsaliye::GetSessionInfoRequest)> GetSessionInfo{
        *this, "GetSessionInfo"};
    Method<eirsaliye::EmailDespatchResponse(eirsaliye::EmailDespatchRequest)> EmailDespatch{*this,
                                                                                            "EmailDespatch"};
    Method<eirsaliye::ArchiveDespatchResponse(eirsaliye::ArchiveDespatchRequest)> ArchiveDespatch{
        *this, "ArchiveDespatch"};
    Method<eirsaliye::CheckCounterResponse(eirsaliye::CheckCounterRequest)> CheckCounter{*this,
                                                                                         "CheckCounter"};
    Method<eirsaliye::GetDespatchResponseResponse(eirsaliye::GetDespatchResponseRequest)> GetDespatchResponse{
        *this, "GetDespatchResponse"};
    Method<eirsaliye::MarkDespatchResponseResponse(eirsaliye::MarkDespatchResponseRequest)>
        MarkDespatchResponse{*this, "MarkDespatchResponse"};
    Method<eirsaliye::GetDespatchSerialResponse(eirsaliye::GetDespatchSerialRequest)> GetDespatchSerial{
        *this, "GetDespatchSerial"};
};

}  // namespace morvant::integrators::edm::eirsaliye
