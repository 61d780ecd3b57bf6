#include "integrators/sen/bindings/SENeGrwSvc.h"

namespace morvant::integrators::sen::growers {

using platform::soap::BodyStyle;
using platform::soap::FaultOf;
using platform::soap::Operation;
using platform::soap::Part;
using platform::soap::Port;
using platform::soap::SoapVersion;

IEProducersReceipt::IEProducersReceipt(std::shared_ptr<platform::soap::THTTPRIO> rio)
    : rio_(std::move(rio)) {}

const Port& IEProducersReceipt::Description() {
    static const Port port(EProducersReceiptNs(), SoapVersion::Soap11, "%operationName%",
                           {FaultOf<ServiceFaultType>()});
    return port;
}

::morvant::integrators::sen::growers::SendDocumentResponse IEProducersReceipt::SendDocument(
    const AuthToken& token, const ::morvant::integrators::sen::growers::SendDocumentRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::growers::SendDocumentResponse>(
        *rio_, Description(), Operation("SendDocument", BodyStyle::Bare, {}), EProducersReceiptNs(), token,
        request);
}

::morvant::integrators::sen::growers::GetReportResponse IEProducersReceipt::GetReport(
    const AuthToken& token, const ::morvant::integrators::sen::growers::GetReportRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::growers::GetReportResponse>(
        *rio_, Description(), Operation("GetReport", BodyStyle::Bare, {}), EProducersReceiptNs(), token,
        request);
}

::morvant::integrators::sen::growers::GetReportStatusResponse IEProducersReceipt::GetReportStatus(
    const AuthToken& token,
    const ::morvant::integrators::sen::growers::GetReportStatusRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::growers::GetReportStatusResponse>(
        *rio_, Description(), Operation("GetReportStatus", BodyStyle::Bare, {}), EProducersReceiptNs(), token,
        request);
}

::morvant::integrators::sen::growers::GetDocumentListResponse IEProducersReceipt::GetDocumentList(
    const AuthToken& token,
    const ::morvant::integrators::sen::growers::GetDocumentListRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::growers::GetDocumentListResponse>(
        *rio_, Description(), Operation("GetDocumentList", BodyStyle::Bare, {}), EProducersReceiptNs(), token,
        request);
}

::morvant::integrators::sen::growers::GetReportListResponse IEProducersReceipt::GetReportList(
    const AuthToken& token, const ::morvant::integrators::sen::growers::GetReportListRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::growers::GetReportListResponse>(
        *rio_, Description(), Operation("GetReportList", BodyStyle::Bare, {}), EProducersReceiptNs(), token,
        request);
}

::morvant::integrators::sen::growers::GetDocumentResponse IEProducersReceipt::GetDocument(
    const AuthToken& token, const ::morvant::integrators::sen::growers::GetDocumentRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::growers::GetDocumentResponse>(
        *rio_, Description(), Operation("GetDocument", BodyStyle::Bare, {}), EProducersReceiptNs(), token,
        request);
}

::morvant::integrators::sen::growers::CancelDocumentResponse IEProducersReceipt::CancelDocument(
    const AuthToken& token,
    const ::morvant::integrators::sen::growers::CancelDocumentRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::growers::CancelDocumentResponse>(
        *rio_, Description(), Operation("CancelDocument", BodyStyle::Bare, {}), EProducersReceiptNs(), token,
        request);
}

::morvant::integrators::sen::growers::ApproveDocumentResType IEProducersReceipt::ApproveDocument(
    const AuthToken& token,
    const ::morvant::integrators::sen::growers::ApproveDocumentReqType& request) const {
    return rio_->Call<::morvant::integrators::sen::growers::ApproveDocumentResType>(
        Description(), Operation("ApproveDocument", BodyStyle::Bare, {}),
        {Part::Param("AuthToken", token, EProducersReceiptNs()),
         Part::Param("ApproveDocumentReqType", request, EProducersReceiptNs())});
}

}  // namespace morvant::integrators::sen::growers
