#include "integrators/edm/efatura/EFaturaEDMPort.h"

#include <stdexcept>
#include <utility>

namespace morvant::integrators::edm::efatura {

using platform::soap::Part;

const platform::soap::Port& EFaturaEDMPortDescription() {
    static const platform::soap::Port port(common::DefaultServiceNamespace,
                                           platform::soap::SoapVersion::Soap11, "%operationName%Request",
                                           {platform::soap::FaultOf<common::RequestFault>()});
    return port;
}

EFaturaEDMPort::EFaturaEDMPort(std::shared_ptr<platform::soap::THTTPRIO> HTTPRIO) : rio_(std::move(HTTPRIO)) {
    if (!rio_) {
        throw std::invalid_argument("EFaturaEDMPort: no proxy");
    }
}

efatura::LoginResponse EFaturaEDMPort::Login(const efatura::LoginRequest& request) const {
    return rio_->Call<efatura::LoginResponse>(EFaturaEDMPortDescription(), "Login", {Part::Body(request)});
}

efatura::LogoutResponse EFaturaEDMPort::Logout(const efatura::LogoutRequest& request) const {
    return rio_->Call<efatura::LogoutResponse>(EFaturaEDMPortDescription(), "Logout", {Part::Body(request)});
}

efatura::LoadInvoiceResponse EFaturaEDMPort::LoadInvoice(const efatura::LoadInvoiceRequest& request) const {
    return rio_->Call<efatura::LoadInvoiceResponse>(EFaturaEDMPortDescription(), "LoadInvoice",
                                                    {Part::Body(request)});
}

efatura::SendInvoiceResponse EFaturaEDMPort::SendInvoice(const efatura::SendInvoiceRequest& request) const {
    return rio_->Call<efatura::SendInvoiceResponse>(EFaturaEDMPortDescription(), "SendInvoice",
                                                    {Part::Body(request)});
}

efatura::GetInvoiceResponse EFaturaEDMPort::GetInvoice(const efatura::GetInvoiceRequest& request) const {
    return rio_->Call<efatura::GetInvoiceResponse>(EFaturaEDMPortDescription(), "GetInvoice",
                                                   {Part::Body(request)});
}

efatura::MarkInvoiceResponse EFaturaEDMPort::MarkInvoice(const efatura::MarkInvoiceRequest& request) const {
    return rio_->Call<efatura::MarkInvoiceResponse>(EFaturaEDMPortDescription(), "MarkInvoice",
                                                    {Part::Body(request)});
}

efatura::GetUserListResponse EFaturaEDMPort::GetUserList(const efatura::GetUserListRequest& request) const {
    return rio_->Call<efatura::GetUserListResponse>(EFaturaEDMPortDescription(), "GetUserList",
                                                    {Part::Body(request)});
}

efatura::GetUserListBinaryResponse EFaturaEDMPort::GetUserListBinary(
    const efatura::GetUserListBinaryRequest& request) const {
    return rio_->Call<efatura::GetUserListBinaryResponse>(EFaturaEDMPortDescription(), "GetUserListBinary",
                                                          {Part::Body(request)});
}

efatura::CheckUserResponse EFaturaEDMPort::CheckUser(const efatura::CheckUserRequest& request) const {
    return rio_->Call<efatura::CheckUserResponse>(EFaturaEDMPortDescription(), "CheckUser",
                                                  {Part::Body(request)});
}

efatura::GetInvoiceStatusResponse EFaturaEDMPort::GetInvoiceStatus(
    const efatura::GetInvoiceStatusRequest& request) const {
    return rio_->Call<efatura::GetInvoiceStatusResponse>(EFaturaEDMPortDescription(), "GetInvoiceStatus",
                                                         {Part::Body(request)});
}

efatura::PrepareInvoiceResponseResponse EFaturaEDMPort::PrepareInvoiceResponse(
    const efatura::PrepareInvoiceResponseRequest& request) const {
    return rio_->Call<efatura::PrepareInvoiceResponseResponse>(
        EFaturaEDMPortDescription(), "PrepareInvoiceResponse", {Part::Body(request)});
}

efatura::SendInvoiceResponseResponse EFaturaEDMPort::SendInvoiceResponse(
    const efatura::SendInvoiceResponseRequest& request) const {
    return rio_->Call<efatura::SendInvoiceResponseResponse>(EFaturaEDMPortDescription(),
                                                            "SendInvoiceResponse", {Part::Body(request)});
}

efatura::SendInvoiceResponseWithServerSignResponse EFaturaEDMPort::SendInvoiceResponseWithServerSign(
    const efatura::SendInvoiceResponseWithServerSignRequest& request) const {
    return rio_->Call<efatura::SendInvoiceResponseWithServerSignResponse>(
        EFaturaEDMPortDescription(), "SendInvoiceResponseWithServerSign", {Part::Body(request)});
}

efatura::GetEnvelopeResponse EFaturaEDMPort::GetEnvelope(const efatura::GetEnvelopeRequest& request) const {
    return rio_->Call<efatura::GetEnvelopeResponse>(EFaturaEDMPortDescription(), "GetEnvelope",
                                                    {Part::Body(request)});
}

efatura::MarkEnvelopeResponse EFaturaEDMPort::MarkEnvelope(
    const efatura::MarkEnvelopeRequest& request) const {
    return rio_->Call<efatura::MarkEnvelopeResponse>(EFaturaEDMPortDescription(), "MarkEnvelope",
                                                     {Part::Body(request)});
}

efatura::GetEnvelopeStatusResponse EFaturaEDMPort::GetEnvelopeStatus(
    const efatura::GetEnvelopeStatusRequest& request) const {
    return rio_->Call<efatura::GetEnvelopeStatusResponse>(EFaturaEDMPortDescription(), "GetEnvelopeStatus",
                                                          {Part::Body(request)});
}

efatura::getAppRespResponse EFaturaEDMPort::getApplicationResponse(
    const efatura::getAppRespRequest& request) const {
    return rio_->Call<efatura::getAppRespResponse>(EFaturaEDMPortDescription(), "getApplicationResponse",
                                                   {Part::Body(request)});
}

efatura::CancelInvoiceResponse EFaturaEDMPort::CancelInvoice(
    const efatura::CancelInvoiceRequest& request) const {
    return rio_->Call<efatura::CancelInvoiceResponse>(EFaturaEDMPortDescription(), "CancelInvoice",
                                                      {Part::Body(request)});
}

efatura::GetSessionInfoResponse EFaturaEDMPort::GetSessionInfo(
    const efatura::GetSessionInfoRequest& request) const {
    return rio_->Call<efatura::GetSessionInfoResponse>(EFaturaEDMPortDescription(), "GetSessionInfo",
                                                       {Part::Body(request)});
}

efatura::EmailInvoiceResponse EFaturaEDMPort::EmailInvoice(
    const efatura::EmailInvoiceRequest& request) const {
    return rio_->Call<efatura::EmailInvoiceResponse>(EFaturaEDMPortDescription(), "EmailInvoice",
                                                     {Part::Body(request)});
}

}  // namespace morvant::integrators::edm::efatura
