/*
 * Declares the SOAP types of the e-archive service as structs generated by the MORVANT_SOAP
 * macros. Each declaration gives its C++ name, its schema namespace and type name, and its
 * members, optionally with an element name and flags. The file-carrying requests derive from
 * BaseArchiveRequest. Most answers pair a Detail text with a Result_ whose ResultType tells
 * success from failure. The port type binds each operation to one request and one response type
 * from here, and the port registers processingFaultType and getUserListFault as its faults.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "integrators/ing/FIT_ClientEInvoiceMessages.h"

// The messages of FIT's e-archive service. They spread over six namespaces of one host; the elements of
// every message are written without namespace, except those of the user list. Only sendInvoice's request
// and answer are filled and read; the rest follow the service's description.
namespace morvant::integrators::ing {

using platform::soap::Enum;

inline const std::string kFitArchiveInvoiceNs = "http://" + kFitHost + "/earchive/invoice";
inline const std::string kFitArchiveBaseNs = "http://" + kFitHost + "/earchive/base";
inline const std::string kFitArchiveReconciliationNs = "http://" + kFitHost + "/earchive/reconciliation";
inline const std::string kFitArchiveCancellationNs = "http://" + kFitHost + "/earchive/invoicecancellation";
inline const std::string kFitArchiveReportNs = "http://" + kFitHost + "/earchive/report";
// Written with one slash after "http:", as the service writes it.
inline const std::string kFitUserListNs = "http:/" + kFitHost + "/earchive/getuserlist";

// Read by the e-archive sender. An answer whose Result_ holds SUCCESS goes on to the write-back,
// and any other value turns the answer's Detail into the failure text. Result_ holds it wrapped in
// platform::soap::Enum, not bare.
MORVANT_SOAP_ENUMERATION(ResultType, kFitArchiveBaseNs, "ResultType", (SUCCESS, "SUCCESS"), (FAIL, "FAIL"));

// The forms a document can be asked for. It is held bare in ResponsiveOutput and
// getInvoiceDocumentRequestType, but wrapped in platform::soap::Enum in
// getInvoiceDocumentResponseType.
MORVANT_SOAP_ENUMERATION(ResponsiveOutputType, kFitArchiveInvoiceNs, "ResponsiveOutputType", (XML, "XML"),
                         (HTML, "HTML"), (PDF, "PDF"), (NONE, "NONE"));

// ---- base

MORVANT_SOAP_UNQUALIFIED_STRUCT(CustomizationParam, kFitArchiveBaseNs, "CustomizationParam",
                                (Opt<std::string>, paramName),
                                (Opt<std::string>, paramValue));

MORVANT_SOAP_UNQUALIFIED_STRUCT(ResponsiveOutput, kFitArchiveInvoiceNs, "ResponsiveOutput",
                                (Opt<ResponsiveOutputType>, outputType));

// The file fields shared by sendInvoice's and sendReport's requests through derivation, so a field
// added here appears in both. All six are plain, not Opt. For an e-archive invoice the sender puts
// the account's GetTCKVKN() in senderID, AliciVKN in receiverID, "XML" in docType, the generated
// ZIP in binaryData and HashMD5 in hash, and leaves fileName unset.
MORVANT_SOAP_UNQUALIFIED_STRUCT(BaseArchiveRequest, kFitArchiveBaseNs, "BaseArchiveRequest",
                                (std::string, senderID),
                                (std::string, receiverID),
                                (std::string, docType),
                                (std::string, fileName),
                                (std::string, hash),
                                (Bytes, binaryData));

// Adds any number of customizationParams and one optional responsiveOutput to the base fields; the
// sender sets neither. Its schema name differs only in the case of its first letter from that of
// sendInvoiceRequestType, which derives from it and adds nothing; the C++ names are kept apart by
// the trailing 2.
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
                                (platform::soap::Enum<ResultType>, Result));

// ---- sendInvoice

MORVANT_SOAP_UNQUALIFIED_STRUCT(PreCheckSuccess, kFitArchiveInvoiceNs, "PreCheckSuccess",
                                (Opt<std::string>, UUID),
                                (Opt<std::string>, Vkn),
                                (Opt<std::string>, InvoiceNumber),
                                // Read by nothing: an acceptance is written back without them.
                                (Opt<std::int32_t>, SuccessCode),
                                (Opt<std::string>, SuccessDesc),
                                (Opt<std::string>, Filename),
                                (Opt<std::string>, sha256Hash),
                                (Opt<Bytes>, binaryData));

// Items of the error list in sendInvoice's answer; unlike the success items, their code and
// description are required. The write-back reads only the success list, so a SUCCESS result that
// carries errors alone is recorded as unclear.
MORVANT_SOAP_UNQUALIFIED_STRUCT(PreCheckError, kFitArchiveInvoiceNs, "PreCheckError",
                                (Opt<std::string>, UUID),
                                (Opt<std::string>, Vkn),
                                (Opt<std::string>, InvoiceNumber),
                                (std::int32_t, ErrorCode),
                                (std::string, ErrorDesc),
                                (Opt<std::string>, Filename));

// Detail is a required string here but optional in the other answers; it becomes the failure text
// when Result is not SUCCESS. Each list's items are named by the last argument, preCheckError or
// preCheckSuccess. Only the first success item's UUID and InvoiceNumber are written back, and a
// blank UUID makes the answer unclear.
MORVANT_SOAP_UNQUALIFIED_STRUCT(sendInvoiceResponseType, kFitArchiveInvoiceNs, "sendInvoiceResponseType",
                                (std::string, Detail),
                                (Result_, Result),
                                (Opt<std::vector<PreCheckError>>, preCheckErrorResults,
                                 "preCheckErrorResults", 0, "preCheckError"),
                                (Opt<std::vector<PreCheckSuccess>>, preCheckSuccessResults,
                                 "preCheckSuccessResults", 0, "preCheckSuccess"));

// ---- status and documents

MORVANT_SOAP_UNQUALIFIED_STRUCT(getStatusRequestType, kFitArchiveInvoiceNs, "getStatusRequestType",
                                (std::string, vkn),
                                (Opt<std::vector<std::string>>, UUID, "UUID", Unbounded));

// The request asks for any number of invoices by UUID, yet this answer has room for a single UUID
// with one statusCode and statusDesc.
MORVANT_SOAP_UNQUALIFIED_STRUCT(getStatusResponseType, kFitArchiveInvoiceNs, "getStatusResponseType",
                                (Opt<std::string>, Detail),
                                (Result_, Result),
                                (Opt<std::string>, UUID),
                                (Opt<std::int32_t>, statusCode),
                                (Opt<std::string>, statusDesc));

// The invoice is looked up under the account's vkn by UUID or invoiceNumber. Both are optional, so
// the request itself does not force either one.
MORVANT_SOAP_UNQUALIFIED_STRUCT(getSignedInvoiceRequestType, kFitArchiveInvoiceNs,
                                "getSignedInvoiceRequestType",
                                (std::string, vkn),
                                (Opt<std::string>, UUID),
                                (Opt<std::string>, invoiceNumber));

// The signed file comes back in the same three file fields the send request carries: a name, a
// hash and the bytes.
MORVANT_SOAP_UNQUALIFIED_STRUCT(getSignedInvoiceResponseType, kFitArchiveInvoiceNs,
                                "getSignedInvoiceResponseType",
                                (Opt<std::string>, Detail),
                                (Result_, Result),
                                (Opt<std::string>, fileName),
                                (Opt<std::string>, hash),
                                (Opt<Bytes>, binaryData));

// Works like getSignedInvoice, but outputType chooses whether the document returns as XML, HTML,
// PDF or NONE.
MORVANT_SOAP_UNQUALIFIED_STRUCT(getInvoiceDocumentRequestType, kFitArchiveInvoiceNs,
                                "getInvoiceDocumentRequestType",
                                (std::string, vkn),
                                (Opt<std::string>, UUID),
                                (Opt<std::string>, invoiceNumber),
                                (Opt<ResponsiveOutputType>, outputType));

MORVANT_SOAP_UNQUALIFIED_STRUCT(getInvoiceDocumentResponseType, kFitArchiveInvoiceNs,
                                "getInvoiceDocumentResponseType",
                                (Opt<std::string>, Detail),
                                (Result_, Result),
                                (Opt<platform::soap::Enum<ResponsiveOutputType>>, outputType),
                                (Opt<Bytes>, binaryData));

// ---- cancellation

MORVANT_SOAP_UNQUALIFIED_STRUCT(invoiceCancelInfoType, kFitArchiveCancellationNs, "invoiceCancelInfoType",
                                (Opt<std::string>, UUID),
                                (Opt<std::string>, invoiceNumber),
                                (Opt<platform::soap::Date>, cancelDate),
                                (Opt<platform::soap::Decimal>, totalAmount));

// The request of cancelInvoice: the invoices to cancel, items "invoiceCancelInfoTypeList".
MORVANT_SOAP_UNQUALIFIED_STRUCT(invoiceCancellationServiceRequestType, kFitArchiveCancellationNs,
                                "invoiceCancellationServiceRequestType",
                                (std::vector<invoiceCancelInfoType>, invoiceCancelInfoTypeList,
                                 "invoiceCancelInfoTypeList", Unbounded));

// One entry of the cancellation answer per invoice. The member is named message_, while the
// element keeps the name message given by the third argument.
MORVANT_SOAP_UNQUALIFIED_STRUCT(invoiceCancellationResponseType, kFitArchiveCancellationNs,
                                "invoiceCancellationResponseType",
                                (Opt<std::string>, UUID),
                                (Opt<std::string>, invoiceNumber),
                                (Opt<std::int32_t>, returnCode),
                                (Opt<std::string>, message_, "message"));

// Result_ covers the whole call, while invoiceCancellationReturn can report on each invoice
// separately with its own returnCode.
MORVANT_SOAP_UNQUALIFIED_STRUCT(invoiceCancellationServiceResponseType, kFitArchiveCancellationNs,
                                "invoiceCancellationServiceResponseType",
                                (Opt<std::string>, Detail),
                                (Result_, Result),
                                (Opt<std::vector<invoiceCancellationResponseType>>, invoiceCancellationReturn,
                                 "invoiceCancellationReturn", Unbounded));

// ---- reconciliation

MORVANT_SOAP_UNQUALIFIED_STRUCT(invoiceInfoType, kFitArchiveReconciliationNs, "invoiceInfoType",
                                (Opt<std::string>, UUID),
                                (Opt<std::string>, invoiceNumber),
                                (Opt<platform::soap::Decimal>, totalAmount));

// A currency's total, its invoice count and its invoices. The list is a plain vector, not Opt, and
// is marked Nillable | Unbounded, two flags combined into one mask; both lists of
// reconciliationResponseType carry the same pair.
MORVANT_SOAP_UNQUALIFIED_STRUCT(currencyInfoType, kFitArchiveReconciliationNs, "currencyInfoType",
                                (Opt<std::string>, currencyCode),
                                (Opt<platform::soap::Decimal>, totalAmount),
                                (Opt<std::int32_t>, invoiceCount),
                                (std::vector<invoiceInfoType>, invoiceInfoTypeList, "invoiceInfoTypeList",
                                 Nillable | Unbounded));

MORVANT_SOAP_UNQUALIFIED_STRUCT(inboundType, kFitArchiveReconciliationNs, "inboundType",
                                (Opt<std::string>, UUID),
                                (Opt<std::string>, invoiceNumber),
                                (Opt<std::string>, status));

// Sent for one vkn and an optional date, with one currencyInfoType per currency.
MORVANT_SOAP_UNQUALIFIED_STRUCT(reconciliationServiceRequestType, kFitArchiveReconciliationNs,
                                "reconciliationServiceRequestType",
                                (std::string, vkn),
                                (Opt<platform::soap::Date>, reconciliationDate),
                                (Opt<std::vector<currencyInfoType>>, currencyInfoTypeList,
                                 "currencyInfoTypeList", Unbounded));

// returnCode and message_ (element message) describe the check; the two lists come back as plain
// vectors with the Nillable | Unbounded flags.
MORVANT_SOAP_UNQUALIFIED_STRUCT(reconciliationResponseType, kFitArchiveReconciliationNs,
                                "reconciliationResponseType",
                                (Opt<std::int32_t>, returnCode),
                                (Opt<std::string>, message_, "message"),
                                (std::vector<currencyInfoType>, failedCurrencyInfoTypeList,
                                 "failedCurrencyInfoTypeList", Nillable | Unbounded),
                                (std::vector<inboundType>, inboundTypeList, "inboundTypeList",
                                 Nillable | Unbounded));

MORVANT_SOAP_UNQUALIFIED_STRUCT(reconciliationServiceResponseType, kFitArchiveReconciliationNs,
                                "reconciliationServiceResponseType",
                                (Opt<std::string>, Detail),
                                (Result_, Result),
                                (Opt<reconciliationResponseType>, reconciliationResponse));

// ---- reports

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(sendReportRequestType, BaseArchiveRequest, kFitArchiveReportNs,
                                        "sendReportRequestType");

// The reportId returned here keys every later report call: getReportStatus, getReportData,
// getReportDetail and approveReport each require both vkn and reportId.
MORVANT_SOAP_UNQUALIFIED_STRUCT(sendReportResponseType, kFitArchiveReportNs, "sendReportResponseType",
                                (Opt<std::string>, Detail),
                                (Result_, Result),
                                (Opt<std::string>, reportId));

MORVANT_SOAP_UNQUALIFIED_STRUCT(getReportStatusRequestType, kFitArchiveReportNs, "getReportStatusRequestType",
                                (std::string, vkn),
                                (std::string, reportId));

MORVANT_SOAP_UNQUALIFIED_STRUCT(getReportStatusResponseType, kFitArchiveReportNs,
                                "getReportStatusResponseType",
                                (Opt<std::string>, Detail),
                                (Result_, Result),
                                (Opt<std::string>, reportStatus),
                                (Opt<std::string>, statusDesc));

// Lists a vkn's reports; both ends of the date range are optional.
MORVANT_SOAP_UNQUALIFIED_STRUCT(getReportListRequest, kFitArchiveReportNs, "getReportListRequest",
                                (std::string, vkn),
                                (Opt<platform::soap::Date>, startDate),
                                (Opt<platform::soap::Date>, endDate));

// createDate is a DateTime, while every other date in these messages is a Date.
MORVANT_SOAP_UNQUALIFIED_STRUCT(getReportListResult, kFitArchiveReportNs, "getReportListResult",
                                (Opt<std::string>, reportId),
                                (Opt<std::string>, reportPeriod),
                                (Opt<std::string>, reportStatus),
                                (Opt<platform::soap::DateTime>, createDate));

MORVANT_SOAP_UNQUALIFIED_STRUCT(getReportListResponse, kFitArchiveReportNs, "getReportListResponse",
                                (Opt<std::string>, Detail),
                                (Result_, Result),
                                (Opt<std::vector<getReportListResult>>, reportList, "reportList", Unbounded));

MORVANT_SOAP_UNQUALIFIED_STRUCT(getReportDataRequest, kFitArchiveReportNs, "getReportDataRequest",
                                (std::string, vkn),
                                (std::string, reportId));

// The same three file fields as getSignedInvoiceResponseType, here for a report.
MORVANT_SOAP_UNQUALIFIED_STRUCT(getReportDataResponse, kFitArchiveReportNs, "getReportDataResponse",
                                (Opt<std::string>, Detail),
                                (Result_, Result),
                                (Opt<std::string>, fileName),
                                (Opt<std::string>, hash),
                                (Opt<Bytes>, binaryData));

MORVANT_SOAP_UNQUALIFIED_STRUCT(getReportDetailRequest, kFitArchiveReportNs, "getReportDetailRequest",
                                (std::string, vkn),
                                (std::string, reportId));

MORVANT_SOAP_UNQUALIFIED_STRUCT(getReportDetailResponse, kFitArchiveReportNs, "getReportDetailResponse",
                                (Opt<std::string>, Detail),
                                (Result_, Result),
                                (Opt<std::int32_t>, invoiceCount),
                                (Opt<platform::soap::Decimal>, totalAmount));

MORVANT_SOAP_UNQUALIFIED_STRUCT(approveReportRequest, kFitArchiveReportNs, "approveReportRequest",
                                (std::string, vkn),
                                (std::string, reportId));

MORVANT_SOAP_UNQUALIFIED_STRUCT(approveReportResponse, kFitArchiveReportNs, "approveReportResponse",
                                (Opt<std::string>, Detail),
                                (Result_, Result));

// ---- the other operations

MORVANT_SOAP_UNQUALIFIED_STRUCT(retriggerServiceRequest, kFitArchiveInvoiceNs, "retriggerServiceRequest",
                                (std::string, vkn),
                                (Opt<std::string>, UUID),
                                (Opt<std::string>, operationType));

// The answer is only Detail and Result_; the request names the operation to repeat in
// operationType as free text.
MORVANT_SOAP_UNQUALIFIED_STRUCT(retriggerServiceResponse, kFitArchiveInvoiceNs, "retriggerServiceResponse",
                                (Opt<std::string>, Detail),
                                (Result_, Result));

MORVANT_SOAP_UNQUALIFIED_STRUCT(additional, kFitArchiveInvoiceNs, "additional",
                                (Opt<std::string>, key),
                                (Opt<std::string>, value));

// One row of detailedInvoiceQuery's answer; additionals carries any number of key and value pairs.
MORVANT_SOAP_UNQUALIFIED_STRUCT(invoiceDetail, kFitArchiveInvoiceNs, "invoiceDetail",
                                (Opt<std::string>, UUID),
                                (Opt<std::string>, invoiceNumber),
                                (Opt<platform::soap::Date>, issueDate),
                                (Opt<std::string>, receiverID),
                                (Opt<platform::soap::Decimal>, payableAmount),
                                (Opt<std::string>, status),
                                (Opt<std::vector<additional>>, additionals, "additionals", Unbounded));

// Filters a vkn's invoices by an optional date range, UUID or invoiceNumber.
MORVANT_SOAP_UNQUALIFIED_STRUCT(detailedInvoiceQueryRequest, kFitArchiveInvoiceNs,
                                "detailedInvoiceQueryRequest",
                                (std::string, vkn),
                                (Opt<platform::soap::Date>, startDate),
                                (Opt<platform::soap::Date>, endDate),
                                (Opt<std::string>, UUID),
                                (Opt<std::string>, invoiceNumber));

MORVANT_SOAP_UNQUALIFIED_STRUCT(detailedInvoiceQueryResponse, kFitArchiveInvoiceNs,
                                "detailedInvoiceQueryResponse",
                                (Opt<std::string>, Detail),
                                (Result_, Result),
                                (Opt<std::vector<invoiceDetail>>, invoiceDetails, "invoiceDetails",
                                 Unbounded));

// Its schema name is result; the invIdGenerationResponse member that holds it is also named
// result.
MORVANT_SOAP_UNQUALIFIED_STRUCT(result2, kFitArchiveInvoiceNs, "result",
                                (Opt<std::int32_t>, code),
                                (Opt<std::string>, description));

// Issue_date and issue_time travel as the text the service gives them.
MORVANT_SOAP_UNQUALIFIED_STRUCT(invIdGenerationRequest, kFitArchiveInvoiceNs, "invIdGenerationRequest",
                                (std::string, vkn),
                                (Opt<std::string>, prefix),
                                (Opt<std::string>, Issue_date),
                                (Opt<std::string>, UUID));

// Unlike the other answers it has neither Result_ nor Detail, so the outcome can only be read from
// result's code and description when that element is present.
MORVANT_SOAP_UNQUALIFIED_STRUCT(invIdGenerationResponse, kFitArchiveInvoiceNs, "invIdGenerationResponse",
                                (Opt<result2>, result),
                                (Opt<std::string>, invoiceNumber),
                                (Opt<std::string>, issue_time));

// The user list of the e-archive service (renamed here: the e-invoice service has its own).
MORVANT_SOAP_STRUCT(getUserListRequest_, kFitUserListNs, "getUserListRequest",
                    (std::string, vkn),
                    (Opt<std::string>, role));

// The user list comes back as binaryData with a hash, both optional, instead of a list of
// elements.
MORVANT_SOAP_STRUCT(getUserListResponse_, kFitUserListNs, "getUserListResponse",
                    (Opt<Bytes>, binaryData),
                    (Opt<std::string>, hash));

// ---- faults

MORVANT_SOAP_UNQUALIFIED_FAULT(processingFaultType, kFitArchiveBaseNs, "processingFaultType",
                               (std::int64_t, Code),
                               (std::string, Text));

// Registered on the port next to processingFaultType. Its code is 32-bit where
// processingFaultType's Code is 64-bit, and message_ keeps the element name message.
MORVANT_SOAP_FAULT(getUserListFault, kFitUserListNs, "getUserListFault",
                   (std::int32_t, code),
                   (std::string, message_, "message"));

}  // namespace morvant::integrators::ing
