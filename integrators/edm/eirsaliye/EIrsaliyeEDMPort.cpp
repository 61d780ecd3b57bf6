#include "integrators/edm/eirsaliye/EIrsaliyeEDMPort.h"

#include <stdexcept>
#include <utility>

namespace morvant::integrators::edm::eirsaliye {

using platform::soap::Part;

const platform::soap::Port& EIrsaliyeEDMPortDescription() {
    static const platform::soap::Port port(common::DefaultServiceNamespace,
                                           platform::soap::SoapVersion::Soap11, "%operationName%Request",
                                           {platform::soap::FaultOf<common::RequestFault>()});
    return port;
}

EIrsaliyeEDMPort::EIrsaliyeEDMPort(std::shared_ptr<platform::soap::THTTPRIO> HTTPRIO)
    : rio_(std::move(HTTPRIO)) {
    if (!rio_) {
        throw std::invalid_argument("EIrsaliyeEDMPort: no proxy");
    }
}

eirsaliye::LoginResponse EIrsaliyeEDMPort::Login(const eirsaliye::LoginRequest& request) const {
    return rio_->Call<eirsaliye::LoginResponse>(EIrsaliyeEDMPortDescription(), "Login",
                                                {Part::Body(request)});
}

eirsaliye::LogoutResponse EIrsaliyeEDMPort::Logout(const eirsaliye::LogoutRequest& request) const {
    return rio_->Call<eirsaliye::LogoutResponse>(EIrsaliyeEDMPortDescription(), "Logout",
                                                 {Part::Body(request)});
}

eirsaliye::LoadDespatchResponse EIrsaliyeEDMPort::LoadDespatch(
    const eirsaliye::LoadDespatchRequest& request) const {
    return rio_->Call<eirsaliye::LoadDespatchResponse>(EIrsaliyeEDMPortDescription(), "LoadDespatch",
                                                       {Part::Body(request)});
}

eirsaliye::SendDespatchResponse EIrsaliyeEDMPort::SendDespatch(
    const eirsaliye::SendDespatchRequest& request) const {
    return rio_->Call<eirsaliye::SendDespatchResponse>(EIrsaliyeEDMPortDescription(), "SendDespatch",
                                                       {Part::Body(request)});
}

eirsaliye::GetDespatchResponse EIrsaliyeEDMPort::GetDespatch(
    const eirsaliye::GetDespatchRequest& request) const {
    return rio_->Call<eirsaliye::GetDespatchResponse>(EIrsaliyeEDMPortDescription(), "GetDespatch",
                                                      {Part::Body(request)});
}

eirsaliye::MarkDespatchResponse EIrsaliyeEDMPort::MarkDespatch(
    const eirsaliye::MarkDespatchRequest& request) const {
    return rio_->Call<eirsaliye::MarkDespatchResponse>(EIrsaliyeEDMPortDescription(), "MarkDespatch",
                                                       {Part::Body(request)});
}

eirsaliye::GetUserListResponse EIrsaliyeEDMPort::GetUserList(
    const eirsaliye::GetUserListRequest& request) const {
    return rio_->Call<eirsaliye::GetUserListResponse>(EIrsaliyeEDMPortDescription(), "GetUserList",
                                                      {Part::Body(request)});
}

eirsaliye::GetUserListBinaryResponse EIrsaliyeEDMPort::GetUserListBinary(
    const eirsaliye::GetUserListBinaryRequest& request) const {
    return rio_->Call<eirsaliye::GetUserListBinaryResponse>(EIrsaliyeEDMPortDescription(),
                                                            "GetUserListBinary", {Part::Body(request)});
}

eirsaliye::CheckUserResponse EIrsaliyeEDMPort::CheckUser(const eirsaliye::CheckUserRequest& request) const {
    return rio_->Call<eirsaliye::CheckUserResponse>(EIrsaliyeEDMPortDescription(), "CheckUser",
                                                    {Part::Body(request)});
}

eirsaliye::GetDespatchStatusResponse EIrsaliyeEDMPort::GetDespatchStatus(
    const eirsaliye::GetDespatchStatusRequest& request) const {
    return rio_->Call<eirsaliye::GetDespatchStatusResponse>(EIrsaliyeEDMPortDescription(),
                                                            "GetDespatchStatus", {Part::Body(request)});
}

eirsaliye::PrepareDespatchResponseResponse EIrsaliyeEDMPort::PrepareDespatchResponse(
    const eirsaliye::PrepareDespatchResponseRequest& request) const {
    return rio_->Call<eirsaliye::PrepareDespatchResponseResponse>(
        EIrsaliyeEDMPortDescription(), "PrepareDespatchResponse", {Part::Body(request)});
}

eirsaliye::SendDespatchResponseResponse EIrsaliyeEDMPort::SendDespatchUblResponse(
    const eirsaliye::SendDespatchResponseRequest& request) const {
    return rio_->Call<eirsaliye::SendDespatchResponseResponse>(
        EIrsaliyeEDMPortDescription(), "SendDespatchUblResponse", {Part::Body(request)});
}

eirsaliye::SendDespatchResponseWithServerSignResponse EIrsaliyeEDMPort::SendDespatchResponseWithServerSign(
    const eirsaliye::SendDespatchResponseWithServerSignRequest& request) const {
    return rio_->Call<eirsaliye::SendDespatchResponseWithServerSignResponse>(
        EIrsaliyeEDMPortDescription(), "SendDespatchResponseWithServerSign", {Part::Body(request)});
}

eirsaliye::CancelDespatchResponse EIrsaliyeEDMPort::CancelDespatch(
    const eirsaliye::CancelDespatchRequest& request) const {
    return rio_->Call<eirsaliye::CancelDespatchResponse>(EIrsaliyeEDMPortDescription(), "CancelDespatch",
                                                         {Part::Body(request)});
}

eirsaliye::GetSessionInfoResponse EIrsaliyeEDMPort::GetSessionInfo(
    const eirsaliye::GetSessionInfoRequest& request) const {
    return rio_->Call<eirsaliye::GetSessionInfoResponse>(EIrsaliyeEDMPortDescription(), "GetSessionInfo",
                                                         {Part::Body(request)});
}

eirsaliye::EmailDespatchResponse EIrsaliyeEDMPort::EmailDespatch(
    const eirsaliye::EmailDespatchRequest& request) const {
    return rio_->Call<eirsaliye::EmailDespatchResponse>(EIrsaliyeEDMPortDescription(), "EmailDespatch",
                                                        {Part::Body(request)});
}

eirsaliye::ArchiveDespatchResponse EIrsaliyeEDMPort::ArchiveDespatch(
    const eirsaliye::ArchiveDespatchRequest& request) const {
    return rio_->Call<eirsaliye::ArchiveDespatchResponse>(EIrsaliyeEDMPortDescription(), "ArchiveDespatch",
                                                          {Part::Body(request)});
}

eirsaliye::CheckCounterResponse EIrsaliyeEDMPort::CheckCounter(
    const eirsaliye::CheckCounterRequest& request) const {
    return rio_->Call<eirsaliye::CheckCounterResponse>(EIrsaliyeEDMPortDescription(), "CheckCounter",
                                                       {Part::Body(request)});
}

eirsaliye::GetDespatchResponseResponse EIrsaliyeEDMPort::GetDespatchResponse(
    const eirsaliye::GetDespatchResponseRequest& request) const {
    return rio_->Call<eirsaliye::GetDespatchResponseResponse>(EIrsaliyeEDMPortDescription(),
                                                              "GetDespatchResponse", {Part::Body(request)});
}

eirsaliye::MarkDespatchResponseResponse EIrsaliyeEDMPort::MarkDespatchResponse(
    const eirsaliye::MarkDespatchResponseRequest& request) const {
    return rio_->Call<eirsaliye::MarkDespatchResponseResponse>(EIrsaliyeEDMPortDescription(),
                                                               "MarkDespatchResponse", {Part::Body(request)});
}

eirsaliye::GetDespatchSerialResponse EIrsaliyeEDMPort::GetDespatchSerial(
    const eirsaliye::GetDespatchSerialRequest& request) const {
    return rio_->Call<eirsaliye::GetDespatchSerialResponse>(EIrsaliyeEDMPortDescription(),
                                                            "GetDespatchSerial", {Part::Body(request)});
}

}  // namespace morvant::integrators::edm::eirsaliye
