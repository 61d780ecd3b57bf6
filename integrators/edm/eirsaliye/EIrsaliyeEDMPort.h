#pragma once

#include <memory>

#include "integrators/edm/eirsaliye/EIrsaliyeTypes.h"
#include "platform/soap/Client.h"
#include "platform/soap/THTTPRIO.h"

// EDM's e-despatch service: SOAP 1.1, document/literal with the messages as the body's elements, the
// SOAPAction the operation's name followed by "Request". Each operation takes its request element and answers
// its answer element; a fault raises common::RequestFault (or RemoteException without that detail).
namespace morvant::integrators::edm::eirsaliye {

const platform::soap::Port& EIrsaliyeEDMPortDescription();

class EIrsaliyeEDMPort {
  public:
    // Calls go through the proxy as it is set up (endpoint, HTTP node, hooks).
    explicit EIrsaliyeEDMPort(std::shared_ptr<platform::soap::THTTPRIO> HTTPRIO);

    eirsaliye::LoginResponse Login(const eirsaliye::LoginRequest& request) const;
    eirsaliye::LogoutResponse Logout(const eirsaliye::LogoutRequest& request) const;
    eirsaliye::LoadDespatchResponse LoadDespatch(const eirsaliye::LoadDespatchRequest& request) const;
    eirsaliye::SendDespatchResponse SendDespatch(const eirsaliye::SendDespatchRequest& request) const;
    eirsaliye::GetDespatchResponse GetDespatch(const eirsaliye::GetDespatchRequest& request) const;
    eirsaliye::MarkDespatchResponse MarkDespatch(const eirsaliye::MarkDespatchRequest& request) const;
    eirsaliye::GetUserListResponse GetUserList(const eirsaliye::GetUserListRequest& request) const;
    eirsaliye::GetUserListBinaryResponse GetUserListBinary(
        const eirsaliye::GetUserListBinaryRequest& request) const;
    eirsaliye::CheckUserResponse CheckUser(const eirsaliye::CheckUserRequest& request) const;
    eirsaliye::GetDespatchStatusResponse GetDespatchStatus(
        const eirsaliye::GetDespatchStatusRequest& request) const;
    eirsaliye::PrepareDespatchResponseResponse PrepareDespatchResponse(
        const eirsaliye::PrepareDespatchResponseRequest& request) const;
    eirsaliye::SendDespatchResponseResponse SendDespatchUblResponse(
        const eirsaliye::SendDespatchResponseRequest& request) const;
    eirsaliye::SendDespatchResponseWithServerSignResponse SendDespatchResponseWithServerSign(
        const eirsaliye::SendDespatchResponseWithServerSignRequest& request) const;
    eirsaliye::CancelDespatchResponse CancelDespatch(const eirsaliye::CancelDespatchRequest& request) const;
    eirsaliye::GetSessionInfoResponse GetSessionInfo(const eirsaliye::GetSessionInfoRequest& request) const;
    eirsaliye::EmailDespatchResponse EmailDespatch(const eirsaliye::EmailDespatchRequest& request) const;
    eirsaliye::ArchiveDespatchResponse ArchiveDespatch(
        const eirsaliye::ArchiveDespatchRequest& request) const;
    eirsaliye::CheckCounterResponse CheckCounter(const eirsaliye::CheckCounterRequest& request) const;
    eirsaliye::GetDespatchResponseResponse GetDespatchResponse(
        const eirsaliye::GetDespatchResponseRequest& request) const;
    eirsaliye::MarkDespatchResponseResponse MarkDespatchResponse(
        const eirsaliye::MarkDespatchResponseRequest& request) const;
    eirsaliye::GetDespatchSerialResponse GetDespatchSerial(
        const eirsaliye::GetDespatchSerialRequest& request) const;

  private:
    std::shared_ptr<platform::soap::THTTPRIO> rio_;
};

}  // namespace morvant::integrators::edm::eirsaliye
