#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "integrators/ing/FIT_ClientEInvoiceServices.h"
#include "integrators/ing/FIT_EArchiveInvoiceMessages.h"

// FIT's e-archive service (document/literal, SOAP 1.1): ING and FIT accounts send their e-archive invoices
// through sendInvoice with the zip and its MD5.
namespace morvant::integrators::ing {

const std::vector<platform::soap::Operation>& eArsivInvoiceOperations();
const platform::soap::Port& eArsivInvoicePort();

// The port interface on one proxy.
class eArsivInvoicePortType : public platform::soap::Binding {
  public:
    explicit eArsivInvoicePortType(std::shared_ptr<const platform::soap::THTTPRIO> Rio)
        : Binding(std::move(Rio), eArsivInvoicePort()) {}

    platform::soap::Method<sendInvoiceResponseType(sendInvoiceRequestType)> sendInvoice{*this, "sendInvoice"};
    platform::soap::Method<sendInvoiceResponseType(sendInvoiceRequestType)> sendEnvelope{*this,
                                                                                         "sendEnvelope"};
    platform::soap::Method<getStatusResponseType(getStatusRequestType)> getStatus{*this, "getStatus"};
    platform::soap::Method<getSignedInvoiceResponseType(getSignedInvoiceRequestType)> getSignedInvoice{
        *this, "getSignedInvoice"};
    platform::soap::Method<getInvoiceDocumentResponseType(getInvoiceDocumentRequestType)> getInvoiceDocument{
        *this, "getInvoiceDocument"};
    platform::soap::Method<invoiceCancellationServiceResponseType(invoiceCancellationServiceRequestType)>
        cancelInvoice{*this, "cancelInvoice"};
    platform::soap::Method<reconciliationServiceResponseType(reconciliationServiceRequestType)>
        reconciliationCheck{*this, "reconciliationCheck"};
    platform::soap::Method<sendReportResponseType(sendReportRequestType)> sendReport{*this, "sendReport"};
    platform::soap::Method<retriggerServiceResponse(retriggerServiceRequest)> retriggerOperation{
        *this, "retriggerOperation"};
    platform::soap::Method<detailedInvoiceQueryResponse(detailedInvoiceQueryRequest)> detailedInvoiceQuery{
        *this, "detailedInvoiceQuery"};
    platform::soap::Method<invIdGenerationResponse(invIdGenerationRequest)> generateInvID{*this,
                                                                                          "generateInvID"};
    platform::soap::Method<getReportStatusResponseType(getReportStatusRequestType)> getReportStatus{
        *this, "getReportStatus"};
    platform::soap::Method<getReportListResponse(getReportListRequest)> getReportList{*this, "getReportList"};
    platform::soap::Method<getReportDataResponse(getReportDataRequest)> getReportData{*this, "getReportData"};
    platform::soap::Method<getReportDetailResponse(getReportDetailRequest)> getReportDetail{
        *this, "getReportDetail"};
    platform::soap::Method<approveReportResponse(approveReportRequest)> approveReport{*this, "approveReport"};
    platform::soap::Method<getUserListResponse_(getUserListRequest_)> getUserList{*this, "getUserList"};
};

// The default address when the account names none: a host of the integrator's private network.
inline const std::string kFitArchiveDefaultAddr =
    "http://earsiv.fit.local:50000/eArsivInvoiceService/EArsivInvoicePortTypeImplBean";

// Points the proxy at the address (URL mode; UseWSDL reads the description instead) with the service's
// time-outs and answers the port on it.
eArsivInvoicePortType GeteArsivInvoicePortType(bool UseWSDL, std::string Addr,
                                               std::shared_ptr<platform::soap::THTTPRIO> HTTPRIO);

}  // namespace morvant::integrators::ing
