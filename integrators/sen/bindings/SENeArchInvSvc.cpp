#include "integrators/sen/bindings/SENeArchInvSvc.h"

namespace morvant::integrators::sen::earchive {

using platform::soap::BodyStyle;
using platform::soap::FaultOf;
using platform::soap::Operation;
using platform::soap::Part;
using platform::soap::Port;
using platform::soap::SoapVersion;

IEArchiveInvoice::IEArchiveInvoice(std::shared_ptr<platform::soap::THTTPRIO> rio) : rio_(std::move(rio)) {}

const Port& IEArchiveInvoice::Description() {
    static const Port port(EArchiveNs(), SoapVersion::Soap11, "%operationName%",
                           {FaultOf<ServiceFaultType>()});
    return port;
}

::morvant::integrators::sen::earchive::SendInvoiceResponse IEArchiveInvoice::SendDocument(
    const AuthToken& token,
    const ::morvant::integrators::sen::earchive::SendEArchiveInvoiceRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::earchive::SendInvoiceResponse>(
        *rio_, Description(), Operation("SendDocument", BodyStyle::Bare, {}), EArchiveNs(), token, request);
}

::morvant::integrators::sen::earchive::SendInvoiceResponse IEArchiveInvoice::SendEReceipt(
    const AuthToken& token,
    const ::morvant::integrators::sen::earchive::SendEArchiveInvoiceRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::earchive::SendInvoiceResponse>(
        *rio_, Description(), Operation("SendEReceipt", BodyStyle::Bare, {}), EArchiveNs(), token, request);
}

::morvant::integrators::sen::earchive::GetReportResponse IEArchiveInvoice::GetReport(
    const AuthToken& token, const ::morvant::integrators::sen::earchive::GetReportRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::earchive::GetReportResponse>(
        *rio_, Description(), Operation("GetReport", BodyStyle::Bare, {}), EArchiveNs(), token, request);
}

::morvant::integrators::sen::earchive::GetReportStatusResponse IEArchiveInvoice::GetReportStatus(
    const AuthToken& token,
    const ::morvant::integrators::sen::earchive::GetReportStatusRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::earchive::GetReportStatusResponse>(
        *rio_, Description(), Operation("GetReportStatus", BodyStyle::Bare, {}), EArchiveNs(), token,
        request);
}

::morvant::integrators::sen::earchive::GetDocumentListResponse IEArchiveInvoice::GetDocumentList(
    const AuthToken& token,
    const ::morvant::integrators::sen::earchive::GetDocumentListRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::earchive::GetDocumentListResponse>(
        *rio_, Description(), Operation("GetDocumentList", BodyStyle::Bare, {}), EArchiveNs(), token,
        request);
}

::morvant::integrators::sen::earchive::GetReportListResponse IEArchiveInvoice::GetReportList(
    const AuthToken& token,
    const ::morvant::integrators::sen::earchive::GetReportListRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::earchive::GetReportListResponse>(
        *rio_, Description(), Operation("GetReportList", BodyStyle::Bare, {}), EArchiveNs(), token, request);
}

::morvant::integrators::sen::earchive::GetDocumentResponse IEArchiveInvoice::GetDocument(
    const AuthToken& token, const ::morvant::integrators::sen::earchive::GetDocumentRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::earchive::GetDocumentResponse>(
        *rio_, Description(), Operation("GetDocument", BodyStyle::Bare, {}), EArchiveNs(), token, request);
}

::morvant::integrators::sen::earchive::GetInvoiceStatusResponse IEArchiveInvoice::GetInvoiceStatus(
    const AuthToken& token,
    const ::morvant::integrators::sen::earchive::GetInvoiceStatusRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::earchive::GetInvoiceStatusResponse>(
        *rio_, Description(), Operation("GetInvoiceStatus", BodyStyle::Bare, {}), EArchiveNs(), token,
        request);
}

::morvant::integrators::sen::earchive::GetInvoiceListStatusResponse IEArchiveInvoice::GetInvoiceListStatus(
    const AuthToken& token,
    const ::morvant::integrators::sen::earchive::GetInvoiceListStatusRequest& request) const {
    return rio_->Call<::morvant::integrators::sen::earchive::GetInvoiceListStatusResponse>(
        Description(), Operation("GetInvoiceListStatus", BodyStyle::Bare, {}),
        {Part::Param("AuthToken", token, EArchiveNs()),
         Part::Param("GetInvoiceListStatusRequest", request, EArchiveNs())});
}

::morvant::integrators::sen::earchive::CancelInvoiceResponse IEArchiveInvoice::CancelInvoice(
    const AuthToken& token,
    const ::morvant::integrators::sen::earchive::CancelInvoiceRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::earchive::CancelInvoiceResponse>(
        *rio_, Description(), Operation("CancelInvoice", BodyStyle::Bare, {}), EArchiveNs(), token, request);
}

::morvant::integrators::sen::earchive::ApproveEArchiveInvoiceResType IEArchiveInvoice::ApproveEArchiveInvoice(
    const ::morvant::integrators::sen::earchive::ApproveEArchiveInvoiceReqType& request,
    const AuthToken& token) const {
    return rio_->Call<::morvant::integrators::sen::earchive::ApproveEArchiveInvoiceResType>(
        Description(), Operation("ApproveEArchiveInvoice", BodyStyle::Bare, {}),
        {Part::Param("ApproveEArchiveInvoiceReqType", request, EArchiveNs()),
         Part::Param("AuthToken", token, EArchiveNs())});
}

}  // namespace morvant::integrators::sen::earchive
