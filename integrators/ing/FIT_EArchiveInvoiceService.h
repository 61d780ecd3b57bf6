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
class eArsivInvoicePortType {
  public:
    explicit eArsivInvoicePortType(std::shared_ptr<platform::soap::THTTPRIO> Rio) : rio_(std::move(Rio)) {}

    sendInvoiceResponseType sendInvoice(const sendInvoiceRequestType& parameter) const;
    sendInvoiceResponseType sendEnvelope(const sendInvoiceRequestType& parameter) const;
    getStatusResponseType getStatus(const getStatusRequestType& parameter) const;
    getSignedInvoiceResponseType getSignedInvoice(const getSignedInvoiceRequestType& parameter) const;
    getInvoiceDocumentResponseType getInvoiceDocument(const getInvoiceDocumentRequestType& parameter) const;
    invoiceCancellationServiceResponseType cancelInvoice(
        const invoiceCancellationServiceRequestType& parameter) const;
    reconciliationServiceResponseType reconciliationCheck(
        const reconciliationServiceRequestType& parameter) const;
    sendReportResponseType sendReport(const sendReportRequestType& parameter) const;
    retriggerServiceResponse retriggerOperation(const retriggerServiceRequest& parameter) const;
    detailedInvoiceQueryResponse detailedInvoiceQuery(const detailedInvoiceQueryRequest& parameter) const;
    invIdGenerationResponse generateInvID(const invIdGenerationRequest& parameter) const;
    getReportStatusResponseType getReportStatus(const getReportStatusRequestType& parameter) const;
    getReportListResponse getReportList(const getReportListRequest& parameter) const;
    getReportDataResponse getReportData(const getReportDataRequest& parameter) const;
    getReportDetailResponse getReportDetail(const getReportDetailRequest& parameter) const;
    approveReportResponse approveReport(const approveReportRequest& parameter) const;
    getUserListResponse_ getUserList(const getUserListRequest_& parameter) const;

    platform::soap::THTTPRIO& Rio() const { return *rio_; }

  private:
    std::shared_ptr<platform::soap::THTTPRIO> rio_;
};

// The default address when the account names none: a host of the integrator's private network.
inline const std::string kFitArchiveDefaultAddr =
    "http://earsiv.fit.local:50000/eArsivInvoiceService/EArsivInvoicePortTypeImplBean";

// Points the proxy at the address (URL mode; UseWSDL reads the description instead) with the service's
// time-outs and answers the port on it.
eArsivInvoicePortType GeteArsivInvoicePortType(bool UseWSDL, std::string Addr,
                                               std::shared_ptr<platform::soap::THTTPRIO> HTTPRIO);

}  // namespace morvant::integrators::ing
