#include "integrators/ing/FIT_EArchiveInvoiceService.h"

#include <stdexcept>

namespace morvant::integrators::ing {

using platform::soap::BodyStyle;
using platform::soap::Operation;
using platform::soap::Part;

namespace {

constexpr int kTimeoutMs = 300000;

const Operation& Find(std::string_view name) {
    for (const Operation& op : eArsivInvoiceOperations()) {
        if (op.Name == name) {
            return op;
        }
    }
    throw std::invalid_argument("eArsivInvoicePortType has no operation " + std::string(name));
}

}  // namespace

const std::vector<Operation>& eArsivInvoiceOperations() {
    static const std::vector<Operation> operations = {
        Operation("sendInvoice", BodyStyle::Bare),         Operation("sendEnvelope", BodyStyle::Bare),
        Operation("getStatus", BodyStyle::Bare),           Operation("getSignedInvoice", BodyStyle::Bare),
        Operation("getInvoiceDocument", BodyStyle::Bare),  Operation("cancelInvoice", BodyStyle::Bare),
        Operation("reconciliationCheck", BodyStyle::Bare), Operation("sendReport", BodyStyle::Bare),
        Operation("retriggerOperation", BodyStyle::Bare),  Operation("detailedInvoiceQuery", BodyStyle::Bare),
        Operation("generateInvID", BodyStyle::Bare),       Operation("getReportStatus", BodyStyle::Bare),
        Operation("getReportList", BodyStyle::Bare),       Operation("getReportData", BodyStyle::Bare),
        Operation("getReportDetail", BodyStyle::Bare),     Operation("approveReport", BodyStyle::Bare),
        Operation("getUserList", BodyStyle::Bare),
    };
    return operations;
}

const platform::soap::Port& eArsivInvoicePort() {
    static const platform::soap::Port port(
        kFitArchiveInvoiceNs, platform::soap::SoapVersion::Soap11, "%operationName%",
        {platform::soap::FaultOf<processingFaultType>(), platform::soap::FaultOf<getUserListFault>()});
    return port;
}

sendInvoiceResponseType eArsivInvoicePortType::sendInvoice(const sendInvoiceRequestType& parameter) const {
    return rio_->Call<sendInvoiceResponseType>(eArsivInvoicePort(), Find("sendInvoice"),
                                               {Part::Body(parameter)});
}

sendInvoiceResponseType eArsivInvoicePortType::sendEnvelope(const sendInvoiceRequestType& parameter) const {
    return rio_->Call<sendInvoiceResponseType>(eArsivInvoicePort(), Find("sendEnvelope"),
                                               {Part::Body(parameter)});
}

getStatusResponseType eArsivInvoicePortType::getStatus(const getStatusRequestType& parameter) const {
    return rio_->Call<getStatusResponseType>(eArsivInvoicePort(), Find("getStatus"), {Part::Body(parameter)});
}

getSignedInvoiceResponseType eArsivInvoicePortType::getSignedInvoice(
    const getSignedInvoiceRequestType& parameter) const {
    return rio_->Call<getSignedInvoiceResponseType>(eArsivInvoicePort(), Find("getSignedInvoice"),
                                                    {Part::Body(parameter)});
}

getInvoiceDocumentResponseType eArsivInvoicePortType::getInvoiceDocument(
    const getInvoiceDocumentRequestType& parameter) const {
    return rio_->Call<getInvoiceDocumentResponseType>(eArsivInvoicePort(), Find("getInvoiceDocument"),
                                                      {Part::Body(parameter)});
}

invoiceCancellationServiceResponseType eArsivInvoicePortType::cancelInvoice(
    const invoiceCancellationServiceRequestType& parameter) const {
    return rio_->Call<invoiceCancellationServiceResponseType>(eArsivInvoicePort(), Find("cancelInvoice"),
                                                              {Part::Body(parameter)});
}

reconciliationServiceResponseType eArsivInvoicePortType::reconciliationCheck(
    const reconciliationServiceRequestType& parameter) const {
    return rio_->Call<reconciliationServiceResponseType>(eArsivInvoicePort(), Find("reconciliationCheck"),
                                                         {Part::Body(parameter)});
}

sendReportResponseType eArsivInvoicePortType::sendReport(const sendReportRequestType& parameter) const {
    return rio_->Call<sendReportResponseType>(eArsivInvoicePort(), Find("sendReport"),
                                              {Part::Body(parameter)});
}

retriggerServiceResponse eArsivInvoicePortType::retriggerOperation(
    const retriggerServiceRequest& parameter) const {
    return rio_->Call<retriggerServiceResponse>(eArsivInvoicePort(), Find("retriggerOperation"),
                                                {Part::Body(parameter)});
}

detailedInvoiceQueryResponse eArsivInvoicePortType::detailedInvoiceQuery(
    const detailedInvoiceQueryRequest& parameter) const {
    return rio_->Call<detailedInvoiceQueryResponse>(eArsivInvoicePort(), Find("detailedInvoiceQuery"),
                                                    {Part::Body(parameter)});
}

invIdGenerationResponse eArsivInvoicePortType::generateInvID(const invIdGenerationRequest& parameter) const {
    return rio_->Call<invIdGenerationResponse>(eArsivInvoicePort(), Find("generateInvID"),
                                               {Part::Body(parameter)});
}

getReportStatusResponseType eArsivInvoicePortType::getReportStatus(
    const getReportStatusRequestType& parameter) const {
    return rio_->Call<getReportStatusResponseType>(eArsivInvoicePort(), Find("getReportStatus"),
                                                   {Part::Body(parameter)});
}

getReportListResponse eArsivInvoicePortType::getReportList(const getReportListRequest& parameter) const {
    return rio_->Call<getReportListResponse>(eArsivInvoicePort(), Find("getReportList"),
                                             {Part::Body(parameter)});
}

getReportDataResponse eArsivInvoicePortType::getReportData(const getReportDataRequest& parameter) const {
    return rio_->Call<getReportDataResponse>(eArsivInvoicePort(), Find("getReportData"),
                                             {Part::Body(parameter)});
}

getReportDetailResponse eArsivInvoicePortType::getReportDetail(
    const getReportDetailRequest& parameter) const {
    return rio_->Call<getReportDetailResponse>(eArsivInvoicePort(), Find("getReportDetail"),
                                               {Part::Body(parameter)});
}

approveReportResponse eArsivInvoicePortType::approveReport(const approveReportRequest& parameter) const {
    return rio_->Call<approveReportResponse>(eArsivInvoicePort(), Find("approveReport"),
                                             {Part::Body(parameter)});
}

getUserListResponse_ eArsivInvoicePortType::getUserList(const getUserListRequest_& parameter) const {
    return rio_->Call<getUserListResponse_>(eArsivInvoicePort(), Find("getUserList"),
                                            {Part::Body(parameter)});
}

eArsivInvoicePortType GeteArsivInvoicePortType(bool UseWSDL, std::string Addr,
                                               std::shared_ptr<platform::soap::THTTPRIO> HTTPRIO) {
    if (!HTTPRIO) {
        HTTPRIO = std::make_shared<platform::soap::THTTPRIO>();
    }
    if (UseWSDL) {
        HTTPRIO->URL.clear();
        HTTPRIO->WSDLLocation = Addr;
        HTTPRIO->Service = "eArsivInvoiceService";
        HTTPRIO->Port = "eArsivInvoicePort";
    } else {
        HTTPRIO->URL = Addr.empty() ? kFitArchiveDefaultAddr : Addr;
    }
    HTTPRIO->HTTPWebNode.ConnectTimeout = kTimeoutMs;
    HTTPRIO->HTTPWebNode.SendTimeout = kTimeoutMs;
    HTTPRIO->HTTPWebNode.ReceiveTimeout = kTimeoutMs;
    return eArsivInvoicePortType(std::move(HTTPRIO));
}

}  // namespace morvant::integrators::ing
