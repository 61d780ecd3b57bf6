#include "integrators/sen/bindings/SENeDesSvc.h"

namespace morvant::integrators::sen::despatch {

using platform::soap::BodyStyle;
using platform::soap::FaultOf;
using platform::soap::Operation;
using platform::soap::Part;
using platform::soap::Port;
using platform::soap::SoapVersion;

IEDespatchServicePortType::IEDespatchServicePortType(std::shared_ptr<platform::soap::THTTPRIO> rio)
    : rio_(std::move(rio)) {}

const Port& IEDespatchServicePortType::Description() {
    static const Port port(EDespatchNs(), SoapVersion::Soap11, "", {FaultOf<ServiceFaultType>()});
    return port;
}

::morvant::integrators::sen::despatch::SendDespatchAdviceResponse
IEDespatchServicePortType::SendDespatchAdvice(
    const AuthToken& token,
    const ::morvant::integrators::sen::despatch::SendDespatchAdviceRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::despatch::SendDespatchAdviceResponse>(
        *rio_, Description(), Operation("SendDespatchAdvice", BodyStyle::Bare, "SendDespatchAdvice"),
        EDespatchNs(), token, request);
}

::morvant::integrators::sen::despatch::GetInvoiceListResponse
IEDespatchServicePortType::GetDespatchAdviceList(
    const AuthToken& token,
    const ::morvant::integrators::sen::despatch::GetDespatchAdviceListRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::despatch::GetInvoiceListResponse>(
        *rio_, Description(), Operation("GetDespatchAdviceList", BodyStyle::Bare, "GetDespatchAdviceList"),
        EDespatchNs(), token, request);
}

::morvant::integrators::sen::despatch::GetUnReceivedIncomingDespatchAdviceResponse
IEDespatchServicePortType::GetUnReceivedIncomingDespatchAdvice(
    const AuthToken& token,
    const ::morvant::integrators::sen::despatch::GetUnReceivedIncomingDespatchAdviceRequest& request) const {
    return rio_->Call<::morvant::integrators::sen::despatch::GetUnReceivedIncomingDespatchAdviceResponse>(
        Description(),
        Operation("GetUnReceivedIncomingDespatchAdvice", BodyStyle::Bare,
                  "GetUnReceivedIncomingDespatchAdvice"),
        {Part::Param("AuthToken", token, EDespatchNs()), Part::Body(request)});
}

::morvant::integrators::sen::despatch::GetDespatchAdviceResponse IEDespatchServicePortType::GetDespatchAdvice(
    const AuthToken& token,
    const ::morvant::integrators::sen::despatch::GetDespatchAdviceRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::despatch::GetDespatchAdviceResponse>(
        *rio_, Description(), Operation("GetDespatchAdvice", BodyStyle::Bare, "GetDespatchAdvice"),
        EDespatchNs(), token, request);
}

::morvant::integrators::sen::despatch::GetDespatchAdviceStatusResponse
IEDespatchServicePortType::GetDespatchAdviceStatus(
    const AuthToken& token,
    const ::morvant::integrators::sen::despatch::GetDespatchAdviceStatusRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::despatch::GetDespatchAdviceStatusResponse>(
        *rio_, Description(),
        Operation("GetDespatchAdviceStatus", BodyStyle::Bare, "GetDespatchAdviceStatus"), EDespatchNs(),
        token, request);
}

::morvant::integrators::sen::despatch::GetDespatchAdviceListStatusResponse
IEDespatchServicePortType::GetDespatchAdviceListStatus(
    const AuthToken& token,
    const ::morvant::integrators::sen::despatch::GetDespatchAdviceListStatusRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::despatch::GetDespatchAdviceListStatusResponse>(
        *rio_, Description(),
        Operation("GetDespatchAdviceListStatus", BodyStyle::Bare, "GetDespatchAdviceListStatus"),
        EDespatchNs(), token, request);
}

::morvant::integrators::sen::despatch::GetDespatchAdviceSystemResponseResponse
IEDespatchServicePortType::GetDespatchAdviceSystemResponse(
    const AuthToken& token,
    const ::morvant::integrators::sen::despatch::GetDespatchAdviceSystemResponseRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::despatch::GetDespatchAdviceSystemResponseResponse>(
        *rio_, Description(),
        Operation("GetDespatchAdviceSystemResponse", BodyStyle::Bare, "GetInvoiceSystemResponse"),
        EDespatchNs(), token, request);
}

::morvant::integrators::sen::despatch::SetStatusResponse IEDespatchServicePortType::SetStatus(
    const AuthToken& token, const ::morvant::integrators::sen::despatch::SetStatusRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::despatch::SetStatusResponse>(
        *rio_, Description(), Operation("SetStatus", BodyStyle::Bare, "SetStatus"), EDespatchNs(), token,
        request);
}

::morvant::integrators::sen::despatch::SendReceiptAdviceResponse IEDespatchServicePortType::SendReceiptAdvice(
    const AuthToken& token,
    const ::morvant::integrators::sen::despatch::SendReceiptAdviceRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::despatch::SendReceiptAdviceResponse>(
        *rio_, Description(), Operation("SendReceiptAdvice", BodyStyle::Bare, "SendReceiptAdvice"),
        EDespatchNs(), token, request);
}

::morvant::integrators::sen::despatch::SendReceiptAdviceResponse
IEDespatchServicePortType::AcceptDespatchAdvice(
    const ::morvant::integrators::sen::despatch::AcceptDespatchAdviceRequest& request,
    const AuthToken& token) const {
    return rio_->Call<::morvant::integrators::sen::despatch::SendReceiptAdviceResponse>(
        Description(), Operation("AcceptDespatchAdvice", BodyStyle::Bare, "AcceptDespatchAdvice"),
        {Part::Body(request), Part::Param("AuthToken", token, EDespatchNs())});
}

::morvant::integrators::sen::despatch::SendReceiptAdviceResponse
IEDespatchServicePortType::RejectDespatchAdvice(
    const AuthToken& token,
    const ::morvant::integrators::sen::despatch::RejectDespatchAdviceRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::despatch::SendReceiptAdviceResponse>(
        *rio_, Description(), Operation("RejectDespatchAdvice", BodyStyle::Bare, "RejectDespatchAdvice"),
        EDespatchNs(), token, request);
}

::morvant::integrators::sen::despatch::GetReceiptAdviceDetailsResponse
IEDespatchServicePortType::GetReceiptAdviceDetails(
    const AuthToken& token,
    const ::morvant::integrators::sen::despatch::GetReceiptAdviceDetailsRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::despatch::GetReceiptAdviceDetailsResponse>(
        *rio_, Description(),
        Operation("GetReceiptAdviceDetails", BodyStyle::Bare, "GetReceiptAdviceDetails"), EDespatchNs(),
        token, request);
}

::morvant::integrators::sen::despatch::GetReceiptAdviceResponse IEDespatchServicePortType::GetReceiptAdvice(
    const AuthToken& token,
    const ::morvant::integrators::sen::despatch::GetReceiptAdviceRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::despatch::GetReceiptAdviceResponse>(
        *rio_, Description(), Operation("GetReceiptAdvice", BodyStyle::Bare, "GetReceiptAdvice"),
        EDespatchNs(), token, request);
}

::morvant::integrators::sen::despatch::GetReceiptAdviceListResponse
IEDespatchServicePortType::GetReceiptAdviceList(
    const AuthToken& token,
    const ::morvant::integrators::sen::despatch::GetReceiptAdviceListRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::despatch::GetReceiptAdviceListResponse>(
        *rio_, Description(), Operation("GetReceiptAdviceList", BodyStyle::Bare, "GetReceiptAdviceList"),
        EDespatchNs(), token, request);
}

::morvant::integrators::sen::despatch::ApproveDespatchAdviceResType
IEDespatchServicePortType::ApproveDespatchAdviceInvoice(
    const ::morvant::integrators::sen::despatch::ApproveDraftDespatchAdviceReqType& request,
    const AuthToken& token) const {
    return rio_->Call<::morvant::integrators::sen::despatch::ApproveDespatchAdviceResType>(
        Description(),
        Operation("ApproveDespatchAdviceInvoice", BodyStyle::Bare, "ApproveDespatchAdviceInvoice"),
        {Part::Param("ApproveDraftDespatchAdviceReqType", request, EDespatchNs()),
         Part::Param("AuthToken", token, EDespatchNs())});
}

}  // namespace morvant::integrators::sen::despatch
