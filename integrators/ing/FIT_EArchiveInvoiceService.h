#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "integrators/ing/FIT_ClientEInvoiceServices.h"

// FIT's e-archive service (document/literal, SOAP 1.1): ING and FIT accounts send their e-archive invoices
// through sendInvoice with the zip and its MD5. Its messages spread over six namespaces of one host; the
// elements of every message are written without namespace.
namespace morvant::integrators::ing {

using platform::soap::Enum;

inline const std::string kFitArchiveInvoiceNs = "http://" + kFitHost + "/earchive/invoice";
inline const std::string kFitArchiveBaseNs = "http://" + kFitHost + "/earchive/base";
inline const std::string kFitArchiveReconciliationNs = "http://" + kFitHost + "/earchive/reconciliation";
inline const std::string kFitArchiveCancellationNs = "http://" + kFitHost + "/earchive/invoicecancellation";
inline const std::string kFitArchiveReportNs = "http://" + kFitHost + "/earchive/report";
// Written with one slash after "http:", as the service writes it.
inline const std::string kFitUserListNs = "http:/" + kFitHost + "/earchive/getuserlist";

MORVANT_SOAP_ENUMERATION(ResultType, kFitArchiveBaseNs, "ResultType", (SUCCESS, "SUCCESS"), (FAIL, "FAIL"));
MORVANT_SOAP_ENUMERATION(ResponsiveOutputType, kFitArchiveInvoiceNs, "ResponsiveOutputType", (XML, "XML"),
                         (HTML, "HTML"), (PDF, "PDF"), (NONE, "NONE"));

MORVANT_SOAP_UNQUALIFIED_STRUCT(CustomizationParam, kFitArchiveBaseNs, "CustomizationParam",
                                (Opt<std::string>, paramName),
                                (Opt<std::string>, paramValue));

MORVANT_SOAP_UNQUALIFIED_STRUCT(ResponsiveOutput, kFitArchiveInvoiceNs, "ResponsiveOutput",
                                (Opt<ResponsiveOutputType>, outputType));

MORVANT_SOAP_UNQUALIFIED_STRUCT(BaseArchiveRequest, kFitArchiveBaseNs, "BaseArchiveRequest",
                                (std::string, senderID),
                                (std::string, receiverID),
                                (std::string, docType),
                                (std::string, fileName),
                                (std::string, hash),
                                (Bytes, binaryData));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(SendInvoiceRequestType2, BaseArchiveRequest, kFitArchiveInvoiceNs,
                                        "SendInvoiceRequestType",
                                        (Opt<std::vector<CustomizationParam>>, customizationParams,
                                         "customizationParams", Unbounded),
                                        (Opt<ResponsiveOutput>, responsiveOutput));

// The request element of sendInvoice and sendEnvelope.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(sendInvoiceRequestType, SendInvoiceRequestType2, kFitArchiveInvoiceNs,
                                        "sendInvoiceRequestType");

// The class Result of the service (renamed here: its one element is named Result as well).
MORVANT_SOAP_UNQUALIFIED_STRUCT(Result_, kFitArchiveBaseNs, "Result",
                                (Enum<ResultType>, Result));

MORVANT_SOAP_UNQUALIFIED_STRUCT(PreCheckSuccess, kFitArchiveInvoiceNs, "PreCheckSuccess",
                                (Opt<std::string>, UUID),
                                (Opt<std::string>, Vkn),
                                (Opt<std::string>, InvoiceNumber),
                                (std::int32_t, SuccessCode),
                                (std::string, SuccessDesc),
                                (Opt<std::string>, Filename),
                                (Opt<std::string>, sha256Hash),
                                (Opt<Bytes>, binaryData));

MORVANT_SOAP_UNQUALIFIED_STRUCT(PreCheckError, kFitArchiveInvoiceNs, "PreCheckError",
                                (Opt<std::string>, UUID),
                                (Opt<std::string>, Vkn),
                                (Opt<std::string>, InvoiceNumber),
                                (std::int32_t, ErrorCode),
                                (std::string, ErrorDesc),
                                (Opt<std::string>, Filename));

MORVANT_SOAP_UNQUALIFIED_STRUCT(sendInvoiceResponseType, kFitArchiveInvoiceNs, "sendInvoiceResponseType",
                                (std::string, Detail),
                                (Result_, Result),
                                (Opt<std::vector<PreCheckError>>, preCheckErrorResults, "preCheckErrorResults",
                                 0, "preCheckError"),
                                (Opt<std::vector<PreCheckSuccess>>, preCheckSuccessResults,
                                 "preCheckSuccessResults", 0, "preCheckSuccess"));

MORVANT_SOAP_UNQUALIFIED_FAULT(processingFaultType, kFitArchiveBaseNs, "processingFaultType",
                               (std::int64_t, Code),
                               (std::string, Text));

MORVANT_SOAP_FAULT(getUserListFault, kFitUserListNs, "getUserListFault",
                   (std::int32_t, code),
                   (std::string, message_, "message"));

const std::vector<platform::soap::Operation>& eArsivInvoiceOperations();
const platform::soap::Port& eArsivInvoicePort();

// The port interface on one proxy.
class eArsivInvoicePortType {
  public:
    explicit eArsivInvoicePortType(std::shared_ptr<platform::soap::THTTPRIO> Rio) : rio_(std::move(Rio)) {}

    sendInvoiceResponseType sendInvoice(const sendInvoiceRequestType& parameter) const;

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
