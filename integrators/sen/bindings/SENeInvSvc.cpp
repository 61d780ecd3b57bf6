#include "integrators/sen/bindings/SENeInvSvc.h"

namespace morvant::integrators::sen::einvoice {

using platform::soap::BodyStyle;
using platform::soap::FaultOf;
using platform::soap::Operation;
using platform::soap::Part;
using platform::soap::Port;
using platform::soap::SoapVersion;

namespace auth {

IAuthServicePortType::IAuthServicePortType(std::shared_ptr<platform::soap::THTTPRIO> rio)
    : rio_(std::move(rio)) {}

const Port& IAuthServicePortType::Description() {
    static const Port port(AuthNs(), SoapVersion::Soap11, "Login", {FaultOf<ServiceFaultType>()});
    return port;
}

::morvant::integrators::sen::einvoice::auth::loginResponse IAuthServicePortType::Login(
    const ::morvant::integrators::sen::einvoice::auth::loginRequest& request) const {
    return rio_->Call<::morvant::integrators::sen::einvoice::auth::loginResponse>(
        Description(), Operation("Login", BodyStyle::Bare, {}), {Part::Body(request)});
}

}  // namespace auth

IEInvoiceServicePortType::IEInvoiceServicePortType(std::shared_ptr<platform::soap::THTTPRIO> rio)
    : rio_(std::move(rio)) {}

const Port& IEInvoiceServicePortType::Description() {
    static const Port port(EInvoiceNs(), SoapVersion::Soap11, "%operationName%",
                           {FaultOf<ServiceFaultType>()});
    return port;
}

::morvant::integrators::sen::einvoice::SendInvoiceResponse IEInvoiceServicePortType::SendInvoice(
    const AuthToken& token, const ::morvant::integrators::sen::einvoice::SendInvoiceRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::einvoice::SendInvoiceResponse>(
        *rio_, Description(), Operation("SendInvoice", BodyStyle::Bare, {}), EInvoiceNs(), token, request);
}

::morvant::integrators::sen::einvoice::SendAppResponseResponse IEInvoiceServicePortType::SendAppResponse(
    const AuthToken& token,
    const ::morvant::integrators::sen::einvoice::SendAppResponseRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::einvoice::SendAppResponseResponse>(
        *rio_, Description(), Operation("SendAppResponse", BodyStyle::Bare, {}), EInvoiceNs(), token,
        request);
}

::morvant::integrators::sen::einvoice::SendInvoiceResponseResponse
IEInvoiceServicePortType::SendInvoiceResponse(
    const AuthToken& token,
    const ::morvant::integrators::sen::einvoice::SendInvoiceResponseRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::einvoice::SendInvoiceResponseResponse>(
        *rio_, Description(), Operation("SendInvoiceResponse", BodyStyle::Bare, {}), EInvoiceNs(), token,
        request);
}

::morvant::integrators::sen::einvoice::GetInvoiceListResponse IEInvoiceServicePortType::GetInvoiceList(
    const AuthToken& token,
    const ::morvant::integrators::sen::einvoice::GetInvoiceListRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::einvoice::GetInvoiceListResponse>(
        *rio_, Description(), Operation("GetInvoiceList", BodyStyle::Bare, {}), EInvoiceNs(), token, request);
}

::morvant::integrators::sen::einvoice::GetUnReceivedIncomingInvoiceResponse
IEInvoiceServicePortType::GetUnReceivedIncomingInvoice(
    const AuthToken& token,
    const ::morvant::integrators::sen::einvoice::GetUnReceivedIncomingInvoiceRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::einvoice::GetUnReceivedIncomingInvoiceResponse>(
        *rio_, Description(), Operation("GetUnReceivedIncomingInvoice", BodyStyle::Bare, {}), EInvoiceNs(),
        token, request);
}

::morvant::integrators::sen::einvoice::GetInvoiceResponse IEInvoiceServicePortType::GetInvoice(
    const AuthToken& token, const ::morvant::integrators::sen::einvoice::GetInvoiceRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::einvoice::GetInvoiceResponse>(
        *rio_, Description(), Operation("GetInvoice", BodyStyle::Bare, {}), EInvoiceNs(), token, request);
}

::morvant::integrators::sen::einvoice::GetInvoiceStatusResponse IEInvoiceServicePortType::GetInvoiceStatus(
    const AuthToken& token,
    const ::morvant::integrators::sen::einvoice::GetInvoiceStatusRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::einvoice::GetInvoiceStatusResponse>(
        *rio_, Description(), Operation("GetInvoiceStatus", BodyStyle::Bare, {}), EInvoiceNs(), token,
        request);
}

::morvant::integrators::sen::einvoice::GetInvoiceListStatusResponse
IEInvoiceServicePortType::GetInvoiceListStatus(
    const AuthToken& token,
    const ::morvant::integrators::sen::einvoice::GetInvoiceListStatusRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::einvoice::GetInvoiceListStatusResponse>(
        *rio_, Description(), Operation("GetInvoiceListStatus", BodyStyle::Bare, {}), EInvoiceNs(), token,
        request);
}

::morvant::integrators::sen::einvoice::GetInvoiceAppResponseResponse
IEInvoiceServicePortType::GetInvoiceAppResponse(
    const AuthToken& token,
    const ::morvant::integrators::sen::einvoice::GetInvoiceAppResponseRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::einvoice::GetInvoiceAppResponseResponse>(
        *rio_, Description(), Operation("GetInvoiceAppResponse", BodyStyle::Bare, {}), EInvoiceNs(), token,
        request);
}

::morvant::integrators::sen::einvoice::GetInvoiceSystemResponseResponse
IEInvoiceServicePortType::GetInvoiceSystemResponse(
    const AuthToken& token,
    const ::morvant::integrators::sen::einvoice::GetInvoiceSystemResponseRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::einvoice::GetInvoiceSystemResponseResponse>(
        *rio_, Description(), Operation("GetInvoiceSystemResponse", BodyStyle::Bare, {}), EInvoiceNs(), token,
        request);
}

::morvant::integrators::sen::einvoice::SetStatusResponse IEInvoiceServicePortType::SetStatus(
    const AuthToken& token, const ::morvant::integrators::sen::einvoice::SetStatusRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::einvoice::SetStatusResponse>(
        *rio_, Description(), Operation("SetStatus", BodyStyle::Bare, {}), EInvoiceNs(), token, request);
}

::morvant::integrators::sen::einvoice::CancelDraftInvoiceResponse
IEInvoiceServicePortType::CancelDraftInvoice(
    const AuthToken& token,
    const ::morvant::integrators::sen::einvoice::CancelDraftInvoiceWsReqType& request) const {
    return CallWithToken<::morvant::integrators::sen::einvoice::CancelDraftInvoiceResponse>(
        *rio_, Description(), Operation("CancelDraftInvoice", BodyStyle::Bare, {}), EInvoiceNs(), token,
        request);
}

::morvant::integrators::sen::einvoice::ApproveDraftInvoiceResType
IEInvoiceServicePortType::ApproveDraftInvoice(
    const ::morvant::integrators::sen::einvoice::ApproveDraftInvoiceReqType& request,
    const AuthToken& token) const {
    return rio_->Call<::morvant::integrators::sen::einvoice::ApproveDraftInvoiceResType>(
        Description(), Operation("ApproveDraftInvoice", BodyStyle::Bare, {}),
        {Part::Param("ApproveDraftInvoiceReqType", request, EInvoiceNs()),
         Part::Param("AuthToken", token, EInvoiceNs())});
}

}  // namespace morvant::integrators::sen::einvoice
