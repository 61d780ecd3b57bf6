/*
 * Declares the data contract and client port for the despatch service (despatch advices and
 * receipt advices), all under EDespatchNs(). As on the e-archive side, most operations pair a base
 * ReqType or ResType with a derived wrapper that adds no fields but supplies the element name.
 * IEDespatchServicePortType binds each operation to its response type, argument types and parts.
 * Unlike the e-archive bindings, Status fields here are optional strings, not enumerations, each
 * accompanied by a nillable StatusEnumValue. GetDespatchAdviceListReqType filters with the
 * AllStatus enumerations, which add All, while SetStatus writes the plain ErpStatus and
 * ErpRecievedStatus values.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "integrators/sen/bindings/SenSoap.h"
#include "platform/soap/Declare.h"

// The SEN e-despatch service.
namespace morvant::integrators::sen::despatch {

// Filter for outgoing receipt advices in GetReceiptAdviceListReqType.OutgoingStatus; the incoming
// side uses the shorter IncomingReceiptAdviceStatus.
MORVANT_SOAP_ENUMERATION(OutgoingReceiptAdviceStatus, EDespatchNs(), "OutgoingReceiptAdviceStatus", Draft,
    CancelledBeforeSend, WaitingForConfirmation, InSignQueue, SignError, InValidationQueue, ValidationError,
    InEnvelopeQueue, EnvelopeError, InSendToGibQueue, SentToGib, SendFailed, Completed, FromArchive);

MORVANT_SOAP_ENUMERATION(IncomingReceiptAdviceStatus, EDespatchNs(), "IncomingReceiptAdviceStatus", Draft,
    Failed, Success, FromArchive);

// ErpStatus plus All, used only as the ErpStatus filter of GetDespatchAdviceListReqType;
// SetStatusReqType takes ErpStatus, so it cannot send All.
MORVANT_SOAP_ENUMERATION(ErpAllStatus, EDespatchNs(), "ErpAllStatus", New, Processing, Completed, Cancelled,
    Error, Booked, All);

// Received and Unreceived plus All, used for the list filter, whereas
// GetUnReceivedIncomingDespatchAdviceReqType and SetStatusReqType take ErpRecievedStatus without
// All.
MORVANT_SOAP_ENUMERATION(ErpRecievedAllStatus, EDespatchNs(), "ErpRecievedAllStatus", Received, Unreceived,
    All);

// List filter for incoming despatch advices; its answer states overlap with
// OutgoingDespatchAdviceStatus, but the two are separate types.
MORVANT_SOAP_ENUMERATION(IncomingDespatchAdviceStatus, EDespatchNs(), "IncomingDespatchAdviceStatus",
    Received, PendingAnswer, AcceptAnswered, AcceptAnswerCompleted, RejectAnswered, RejectAnswerCompleted,
    AutomaticallyAccepted);

// Required in both list requests and optional in GetDespatchAdviceReqType; those fields share its
// name, so the structs spell it with the full namespace.
MORVANT_SOAP_ENUMERATION(DocumentDirection, EDespatchNs(), "DocumentDirection", Outgoing, Incoming);

// The same values as the e-archive DocumentOutputType but a distinct type in EDespatchNs(); the
// despatch fetch requests take a list of them, GetReceiptAdviceReqType a single one.
MORVANT_SOAP_ENUMERATION(DocumentOutputType, EDespatchNs(), "DocumentOutputType", Ubl, Envelope, Html, Pdf,
    Xml);

MORVANT_SOAP_ENUMERATION(ErpRecievedStatus, EDespatchNs(), "ErpRecievedStatus", Received, Unreceived);

MORVANT_SOAP_ENUMERATION(ErpStatus, EDespatchNs(), "ErpStatus", New, Processing, Completed, Cancelled, Error,
    Booked);

MORVANT_SOAP_ENUMERATION(OutgoingDespatchAdviceStatus, EDespatchNs(), "OutgoingDespatchAdviceStatus", Draft,
    CancelledBeforeSend, WaitingForConfirmation, InSignQueue, InEnvelopeQueue, InSendToGibQueue, SentToGib,
    SendDespatchAdviceFailed, Completed, PendingAnswer, AcceptAnswered, RejectAnswered,
    AutomaticallyAccepted);

// Duplicates the e-archive enumeration in this namespace and is required by both list requests.
MORVANT_SOAP_ENUMERATION(FilterDocumentDateType, EDespatchNs(), "FilterDocumentDateType", CreateDate,
    DocumentDate);

// UUID label for the receipt advice requests, separate from UUIDType, which the despatch requests
// use with DocumentUUID and EnvelopeUUID.
MORVANT_SOAP_ENUMERATION(GetReceiptAdviceUUIDType, EDespatchNs(), "GetReceiptAdviceUUIDType",
    DespacthAdviceUUID, ReceiptAdviceUUID);

MORVANT_SOAP_ENUMERATION(UUIDType, EDespatchNs(), "UUIDType", DocumentUUID, EnvelopeUUID);

using AuthToken = std::string;

using Array_Of_base64Binary = std::vector<std::string>;

using ApproveDespatchAdviceReqType = std::vector<std::string>;

using ApproveDraftDespatchAdviceReqType = std::vector<std::string>;

// The same four optional members as the e-archive fault but a separate type in EDespatchNs(); this
// is the fault class IEDespatchServicePortType::Description() registers.
MORVANT_SOAP_UNQUALIFIED_FAULT(ServiceFaultType, EDespatchNs(), "ServiceFaultType",
    (Opt<std::string>, code),
    (Opt<std::int32_t>, errorCode),
    (Opt<std::string>, msg),
    (Opt<std::string>, traceId));

// Every field is optional and DespatchAdviceData is the only byte field; compared with the
// e-archive send request it has sender and receiver aliases but no SendingType or IsOnlineSale.
MORVANT_SOAP_UNQUALIFIED_STRUCT(SendDespatchAdviceReqType, EDespatchNs(), "SendDespatchAdviceReqType",
    (Opt<std::string>, SenderGbAlias),
    (Opt<std::string>, ReceiverPkAlias),
    (Opt<std::string>, ErpReferenceId),
    (Opt<std::string>, CustomerBranchCode),
    (Opt<std::string>, MappingCode),
    (Opt<std::string>, DespatchAdviceIdPrefix),
    (Opt<std::string>, XsltCode),
    (Opt<Bytes>, DespatchAdviceData));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(SendDespatchAdviceRequest, SendDespatchAdviceReqType, EDespatchNs(),
    "SendDespatchAdviceRequest");

// Echoes both aliases and adds EnvelopeUUID beside the document UUID; Status is a string, so
// outcome checks read text or StatusEnumValue.
MORVANT_SOAP_UNQUALIFIED_STRUCT(SendDespatchAdviceResType, EDespatchNs(), "SendDespatchAdviceResType",
    (Opt<std::string>, DespatchAdviceId),
    (Opt<std::string>, DespatchAdviceUUID),
    (Opt<std::string>, EnvelopeUUID),
    (Opt<std::string>, SenderGbAlias),
    (Opt<std::string>, ReceiverPkAlias),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, StatusDetails),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(SendDespatchAdviceResponse, SendDespatchAdviceResType, EDespatchNs(),
    "SendDespatchAdviceResponse");

// Despatch advice row shared by the list, fetch and unreceived responses; only Id is required.
// ErpStatus is Opt<Enum<>> and spelled with the full namespace because the field shares the type's
// name, while Status and GibStatus stay strings.
MORVANT_SOAP_UNQUALIFIED_STRUCT(DespatchAdviceInfoDTO, EDespatchNs(), "DespatchAdviceInfoDTO",
    (std::int64_t, Id),
    (Opt<std::string>, DespatchAdviceUUID),
    (Opt<std::string>, DespatchAdviceId),
    (Opt<std::string>, EnvelopeUUID),
    (Opt<std::string>, ProfileId),
    (Opt<std::string>, ErpReferenceId),
    (Opt<DateTime>, IssueDate),
    (Opt<DateTime>, IssueTime),
    (Opt<std::string>, SupplierId),
    (Opt<std::string>, SupplierTitle),
    (Opt<std::string>, SupplierAlias),
    (Opt<std::string>, CustomerId),
    (Opt<std::string>, CustomerTitle),
    (Opt<std::string>, CustomerAlias),
    (Opt<Enum<::morvant::integrators::sen::despatch::ErpStatus>>, ErpStatus),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::int32_t>, IsRead),
    (Opt<std::int32_t>, IsErpRecieved),
    (Opt<DateTime>, CreateAt),
    (Opt<std::string>, GibStatus),
    (Opt<std::string>, GibStatusMessage));

using Array_Of_DespatchAdviceInfoDTO = std::vector<DespatchAdviceInfoDTO>;

// DespatchAdvices and OutputDatas are separate optional unbounded lists, so either may be absent
// independently.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetDespatchAdviceResType, EDespatchNs(), "GetDespatchAdviceResType",
    (Opt<std::vector<DespatchAdviceInfoDTO>>, DespatchAdvices, "DespatchAdvices", Unbounded),
    (Opt<std::vector<UblOutputData>>, OutputDatas, "OutputDatas", Unbounded),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetDespatchAdviceResponse, GetDespatchAdviceResType, EDespatchNs(),
    "GetDespatchAdviceResponse");

// Status item for both status operations, carrying the service Status and the GibStatus pair side
// by side.
MORVANT_SOAP_UNQUALIFIED_STRUCT(DespatchAdviceStatus, EDespatchNs(), "DespatchAdviceStatus",
    (Opt<std::string>, DespatchAdviceUUID),
    (Opt<std::string>, EnvelopeUUID),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, GibStatus),
    (Opt<std::string>, GibStatusMessage));

using Array_Of_DespatchAdviceStatus = std::vector<DespatchAdviceStatus>;

// Receipt advice row for the details and list responses, holding the DespatchAdviceUUID beside its
// own UUID and Id; only Id is required.
MORVANT_SOAP_UNQUALIFIED_STRUCT(ReceiptAdviceInfo, EDespatchNs(), "ReceiptAdviceInfo",
    (std::int64_t, Id),
    (Opt<std::string>, ReceiptAdviceUUID),
    (Opt<std::string>, ReceiptAdviceId),
    (Opt<std::string>, DespatchAdviceUUID),
    (Opt<DateTime>, IssueDate),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription));

using Array_Of_ReceiptAdviceInfo = std::vector<ReceiptAdviceInfo>;

// Despite the Get prefix this is a data type, not a request: a UUID plus ReceiptAdviceData bytes,
// returned inside GetReceiptAdviceResType.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetReceiptAdviceInfo, EDespatchNs(), "GetReceiptAdviceInfo",
    (Opt<std::string>, ReceiptAdviceUUID),
    (Opt<Bytes>, ReceiptAdviceData));

// Per-item outcome inside ApproveResults of ApproveDespatchAdviceResType2.
MORVANT_SOAP_UNQUALIFIED_STRUCT(ApproveDespatchAdviceResult, EDespatchNs(), "ApproveDespatchAdviceResult",
    (Opt<std::string>, DespatchAdviceUUID),
    (Opt<std::string>, DespatchAdviceId),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription));

using Array_Of_ApproveDespatchAdviceResult = std::vector<ApproveDespatchAdviceResult>;

// FilterDateType, both dates and DocumentDirection are required; outgoing and incoming status
// filters are separate optional fields. The last two fields are named ErpRecievedStatus and
// ErpStatus but typed with the All variants, whose names differ from the fields, so those types
// need no namespace qualifier.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetDespatchAdviceListReqType, EDespatchNs(), "GetDespatchAdviceListReqType",
    (FilterDocumentDateType, FilterDateType),
    (DateTime, StartDate),
    (DateTime, EndDate),
    (Opt<::morvant::integrators::sen::despatch::OutgoingDespatchAdviceStatus>, OutgoingDespatchAdviceStatus),
    (Opt<::morvant::integrators::sen::despatch::IncomingDespatchAdviceStatus>, IncomingDespatchAdviceStatus),
    (::morvant::integrators::sen::despatch::DocumentDirection, DocumentDirection),
    (Opt<ErpRecievedAllStatus>, ErpRecievedStatus),
    (Opt<ErpAllStatus>, ErpStatus));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetDespatchAdviceListRequest, GetDespatchAdviceListReqType,
    EDespatchNs(), "GetDespatchAdviceListRequest");

// Despite its name this is the GetDespatchAdviceList response; its rows arrive in
// DespatchAdviceList.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetInvoiceListResType, EDespatchNs(), "GetInvoiceListResType",
    (Opt<std::vector<DespatchAdviceInfoDTO>>, DespatchAdviceList, "DespatchAdviceList", Unbounded),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetInvoiceListResponse, GetInvoiceListResType, EDespatchNs(),
    "GetInvoiceListResponse");

// Has no date range; OutputTypes may list several DocumentOutputType values, and ErpRecievedStatus
// takes the two-value enumeration without All.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetUnReceivedIncomingDespatchAdviceReqType, EDespatchNs(),
    "GetUnReceivedIncomingDespatchAdviceReqType",
    (Opt<std::vector<DocumentOutputType>>, OutputTypes, "OutputTypes", Unbounded),
    (Opt<::morvant::integrators::sen::despatch::ErpRecievedStatus>, ErpRecievedStatus));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetUnReceivedIncomingDespatchAdviceRequest,
    GetUnReceivedIncomingDespatchAdviceReqType, EDespatchNs(), "GetUnReceivedIncomingDespatchAdviceRequest");

MORVANT_SOAP_UNQUALIFIED_STRUCT(GetUnReceivedIncomingDespatchAdviceResType, EDespatchNs(),
    "GetUnReceivedIncomingDespatchAdviceResType",
    (Opt<std::vector<DespatchAdviceInfoDTO>>, DespatchAdvices, "DespatchAdvices", Unbounded),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetUnReceivedIncomingDespatchAdviceResponse,
    GetUnReceivedIncomingDespatchAdviceResType, EDespatchNs(), "GetUnReceivedIncomingDespatchAdviceResponse");

// UUIDType labels the UUID as DocumentUUID or EnvelopeUUID; DocumentDirection is optional here
// though required in the list request.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetDespatchAdviceReqType, EDespatchNs(), "GetDespatchAdviceReqType",
    (Opt<std::string>, UUID),
    (Opt<::morvant::integrators::sen::despatch::UUIDType>, UUIDType),
    (Opt<::morvant::integrators::sen::despatch::DocumentDirection>, DocumentDirection),
    (Opt<std::vector<DocumentOutputType>>, OutputTypes, "OutputTypes", Unbounded));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetDespatchAdviceRequest, GetDespatchAdviceReqType, EDespatchNs(),
    "GetDespatchAdviceRequest");

MORVANT_SOAP_UNQUALIFIED_STRUCT(GetDespatchAdviceStatusReqType, EDespatchNs(),
    "GetDespatchAdviceStatusReqType",
    (Opt<std::string>, UUID),
    (Opt<::morvant::integrators::sen::despatch::UUIDType>, UUIDType));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetDespatchAdviceStatusRequest, GetDespatchAdviceStatusReqType,
    EDespatchNs(), "GetDespatchAdviceStatusRequest");

// Returns a list even for one UUID, the same shape as GetDespatchAdviceListStatusResType.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetDespatchAdviceStatusResType, EDespatchNs(),
    "GetDespatchAdviceStatusResType",
    (Opt<std::vector<DespatchAdviceStatus>>, DespatchAdviceStatuses, "DespatchAdviceStatuses", Unbounded),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetDespatchAdviceStatusResponse, GetDespatchAdviceStatusResType,
    EDespatchNs(), "GetDespatchAdviceStatusResponse");

// UUIDList carries an extra name, DespatchAdviceUUIDList, and no Unbounded flag, so its XML shape
// differs from SetStatusReqType's UUIDList; keep the two declarations distinct.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetDespatchAdviceListStatusReqType, EDespatchNs(),
    "GetDespatchAdviceListStatusReqType",
    (Opt<std::vector<std::string>>, UUIDList, "UUIDList", 0, "DespatchAdviceUUIDList"),
    (Opt<::morvant::integrators::sen::despatch::UUIDType>, UUIDType));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetDespatchAdviceListStatusRequest,
    GetDespatchAdviceListStatusReqType, EDespatchNs(), "GetDespatchAdviceListStatusRequest");

MORVANT_SOAP_UNQUALIFIED_STRUCT(GetDespatchAdviceListStatusResType, EDespatchNs(),
    "GetDespatchAdviceListStatusResType",
    (Opt<std::vector<DespatchAdviceStatus>>, DespatchAdviceStatuses, "DespatchAdviceStatuses", Unbounded),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetDespatchAdviceListStatusResponse,
    GetDespatchAdviceListStatusResType, EDespatchNs(), "GetDespatchAdviceListStatusResponse");

MORVANT_SOAP_UNQUALIFIED_STRUCT(GetDespatchAdviceSystemResponseReqType, EDespatchNs(),
    "GetDespatchAdviceSystemResponseReqType",
    (Opt<std::string>, UUID),
    (Opt<::morvant::integrators::sen::despatch::UUIDType>, UUIDType));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetDespatchAdviceSystemResponseRequest,
    GetDespatchAdviceSystemResponseReqType, EDespatchNs(), "GetDespatchAdviceSystemResponseRequest");

// SystemResponseData, as bytes, is the only result field beside the status fields.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetDespatchAdviceSystemResponseResType, EDespatchNs(),
    "GetDespatchAdviceSystemResponseResType",
    (Opt<Bytes>, SystemResponseData),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetDespatchAdviceSystemResponseResponse,
    GetDespatchAdviceSystemResponseResType, EDespatchNs(), "GetDespatchAdviceSystemResponseResponse");

// Carries a UUIDList with the plain ErpStatus and ErpRecievedStatus; both statuses are optional
// and neither type has an All value.
MORVANT_SOAP_UNQUALIFIED_STRUCT(SetStatusReqType, EDespatchNs(), "SetStatusReqType",
    (Opt<std::vector<std::string>>, UUIDList, "UUIDList", Unbounded),
    (Opt<::morvant::integrators::sen::despatch::ErpStatus>, ErpStatus),
    (Opt<::morvant::integrators::sen::despatch::ErpRecievedStatus>, ErpRecievedStatus));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(SetStatusRequest, SetStatusReqType, EDespatchNs(),
    "SetStatusRequest");

MORVANT_SOAP_UNQUALIFIED_STRUCT(SetStatusResType, EDespatchNs(), "SetStatusResType",
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(SetStatusResponse, SetStatusResType, EDespatchNs(),
    "SetStatusResponse");

// Holds only an ERP reference and the receipt advice bytes.
MORVANT_SOAP_UNQUALIFIED_STRUCT(SendReceiptAdviceReqType, EDespatchNs(), "SendReceiptAdviceReqType",
    (Opt<std::string>, ErpReferenceId),
    (Opt<Bytes>, ReceiptAdviceData));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(SendReceiptAdviceRequest, SendReceiptAdviceReqType, EDespatchNs(),
    "SendReceiptAdviceRequest");

// Also the return type of AcceptDespatchAdvice and RejectDespatchAdvice.
MORVANT_SOAP_UNQUALIFIED_STRUCT(SendReceiptAdviceResType, EDespatchNs(), "SendReceiptAdviceResType",
    (Opt<std::string>, ReceiptAdviceId),
    (Opt<std::string>, ReceiptAdviceUUID),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, StatusDetails),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(SendReceiptAdviceResponse, SendReceiptAdviceResType, EDespatchNs(),
    "SendReceiptAdviceResponse");

// The same fields as RejectDespatchAdviceReqType; only the type and element names differ.
MORVANT_SOAP_UNQUALIFIED_STRUCT(AcceptDespatchAdviceReqType, EDespatchNs(), "AcceptDespatchAdviceReqType",
    (Opt<std::string>, DespatchAdviceUUID),
    (Opt<std::string>, Description));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(AcceptDespatchAdviceRequest, AcceptDespatchAdviceReqType,
    EDespatchNs(), "AcceptDespatchAdviceRequest");

MORVANT_SOAP_UNQUALIFIED_STRUCT(RejectDespatchAdviceReqType, EDespatchNs(), "RejectDespatchAdviceReqType",
    (Opt<std::string>, DespatchAdviceUUID),
    (Opt<std::string>, Description));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(RejectDespatchAdviceRequest, RejectDespatchAdviceReqType,
    EDespatchNs(), "RejectDespatchAdviceRequest");

// Uses GetReceiptAdviceUUIDType, whose values are DespacthAdviceUUID and ReceiptAdviceUUID; the
// reply is a list of ReceiptAdviceInfo.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetReceiptAdviceDetailsReqType, EDespatchNs(),
    "GetReceiptAdviceDetailsReqType",
    (Opt<std::string>, UUID),
    (Opt<GetReceiptAdviceUUIDType>, UUIDType));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetReceiptAdviceDetailsRequest, GetReceiptAdviceDetailsReqType,
    EDespatchNs(), "GetReceiptAdviceDetailsRequest");

MORVANT_SOAP_UNQUALIFIED_STRUCT(GetReceiptAdviceDetailsResType, EDespatchNs(),
    "GetReceiptAdviceDetailsResType",
    (Opt<std::vector<ReceiptAdviceInfo>>, ReceiptAdvices, "ReceiptAdvices", Unbounded),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetReceiptAdviceDetailsResponse, GetReceiptAdviceDetailsResType,
    EDespatchNs(), "GetReceiptAdviceDetailsResponse");

// Takes a single OutputType, unlike the OutputTypes lists of the despatch fetch requests.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetReceiptAdviceReqType, EDespatchNs(), "GetReceiptAdviceReqType",
    (Opt<std::string>, UUID),
    (Opt<GetReceiptAdviceUUIDType>, UUIDType),
    (Opt<DocumentOutputType>, OutputType));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetReceiptAdviceRequest, GetReceiptAdviceReqType, EDespatchNs(),
    "GetReceiptAdviceRequest");

MORVANT_SOAP_UNQUALIFIED_STRUCT(GetReceiptAdviceResType, EDespatchNs(), "GetReceiptAdviceResType",
    (Opt<GetReceiptAdviceInfo>, ReceiptAdvice),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetReceiptAdviceResponse, GetReceiptAdviceResType, EDespatchNs(),
    "GetReceiptAdviceResponse");

// The date filter and DocumentDirection are required; OutgoingStatus and IncomingStatus are
// separate optional filters typed by the receipt advice status enumerations.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetReceiptAdviceListReqType, EDespatchNs(), "GetReceiptAdviceListReqType",
    (FilterDocumentDateType, FilterDateType),
    (DateTime, StartDate),
    (DateTime, EndDate),
    (::morvant::integrators::sen::despatch::DocumentDirection, DocumentDirection),
    (Opt<OutgoingReceiptAdviceStatus>, OutgoingStatus),
    (Opt<IncomingReceiptAdviceStatus>, IncomingStatus));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetReceiptAdviceListRequest, GetReceiptAdviceListReqType,
    EDespatchNs(), "GetReceiptAdviceListRequest");

MORVANT_SOAP_UNQUALIFIED_STRUCT(GetReceiptAdviceListResType, EDespatchNs(), "GetReceiptAdviceListResType",
    (Opt<std::vector<ReceiptAdviceInfo>>, ReceiptAdvices, "ReceiptAdvices", Unbounded),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetReceiptAdviceListResponse, GetReceiptAdviceListResType,
    EDespatchNs(), "GetReceiptAdviceListResponse");

// Declared under the XML name ApproveDespatchAdviceResType; the 2 suffix keeps the C++ name free
// for the derived type below, which carries the same XML name and is what
// ApproveDespatchAdviceInvoice returns.
MORVANT_SOAP_UNQUALIFIED_STRUCT(ApproveDespatchAdviceResType2, EDespatchNs(), "ApproveDespatchAdviceResType",
    (Opt<std::vector<ApproveDespatchAdviceResult>>, ApproveResults, "ApproveResults", Unbounded),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(ApproveDespatchAdviceResType, ApproveDespatchAdviceResType2,
    EDespatchNs(), "ApproveDespatchAdviceResType");

// The port IEDespatchServicePortType: every call posts to the proxy's address.
class IEDespatchServicePortType : public platform::soap::Binding {
  public:
    // Takes shared ownership of the proxy and hands Binding the static Port from Description(), so
    // all instances share one port description.
    explicit IEDespatchServicePortType(std::shared_ptr<const platform::soap::THTTPRIO> rio)
        : Binding(std::move(rio), Description()) {}
    // Namespace, SOAP version, actions and fault classes of the port.
    static const platform::soap::Port& Description();

    // The token part in EDespatchNs() comes first, then the request as the body, matching the
    // parameter order as in every method built from *this here.
    Method<despatch::SendDespatchAdviceResponse(AuthToken, despatch::SendDespatchAdviceRequest)>
        SendDespatchAdvice{*this, "SendDespatchAdvice", {TokenIn(EDespatchNs()), PartSpec::Body()}};
    // Returns GetInvoiceListResponse; the rows are in its DespatchAdviceList field.
    Method<despatch::GetInvoiceListResponse(AuthToken, despatch::GetDespatchAdviceListRequest)>
        GetDespatchAdviceList{*this, "GetDespatchAdviceList", {TokenIn(EDespatchNs()), PartSpec::Body()}};
    Method<despatch::GetUnReceivedIncomingDespatchAdviceResponse(
        AuthToken, despatch::GetUnReceivedIncomingDespatchAdviceRequest)>
        GetUnReceivedIncomingDespatchAdvice{
            *this, "GetUnReceivedIncomingDespatchAdvice", {TokenIn(EDespatchNs()), PartSpec::Body()}};
    Method<despatch::GetDespatchAdviceResponse(AuthToken, despatch::GetDespatchAdviceRequest)>
        GetDespatchAdvice{*this, "GetDespatchAdvice", {TokenIn(EDespatchNs()), PartSpec::Body()}};
    Method<despatch::GetDespatchAdviceStatusResponse(AuthToken, despatch::GetDespatchAdviceStatusRequest)>
        GetDespatchAdviceStatus{*this, "GetDespatchAdviceStatus", {TokenIn(EDespatchNs()), PartSpec::Body()}};
    Method<despatch::GetDespatchAdviceListStatusResponse(AuthToken,
                                                         despatch::GetDespatchAdviceListStatusRequest)>
        GetDespatchAdviceListStatus{
            *this, "GetDespatchAdviceListStatus", {TokenIn(EDespatchNs()), PartSpec::Body()}};
    // The only method built with an explicit Operation, which pairs the method name with
    // BodyStyle::Bare and a second name, GetInvoiceSystemResponse; the plain name string used
    // elsewhere carries neither.
    Method<despatch::GetDespatchAdviceSystemResponseResponse(
        AuthToken, despatch::GetDespatchAdviceSystemResponseRequest)>
        GetDespatchAdviceSystemResponse{
            *this,
            Operation("GetDespatchAdviceSystemResponse", BodyStyle::Bare, "GetInvoiceSystemResponse"),
            {TokenIn(EDespatchNs()), PartSpec::Body()}};
    // Writes the plain ErpStatus and ErpRecievedStatus values, so All is not available here.
    Method<despatch::SetStatusResponse(AuthToken, despatch::SetStatusRequest)> SetStatus{
        *this, "SetStatus", {TokenIn(EDespatchNs()), PartSpec::Body()}};
    Method<despatch::SendReceiptAdviceResponse(AuthToken, despatch::SendReceiptAdviceRequest)>
        SendReceiptAdvice{*this, "SendReceiptAdvice", {TokenIn(EDespatchNs()), PartSpec::Body()}};
    // Takes the request first and the token second, and the part list follows that order;
    // RejectDespatchAdvice below takes the token first, so the two calls differ in argument order
    // even though their request types have the same fields.
    Method<despatch::SendReceiptAdviceResponse(despatch::AcceptDespatchAdviceRequest, AuthToken)>
        AcceptDespatchAdvice{*this, "AcceptDespatchAdvice", {PartSpec::Body(), TokenIn(EDespatchNs())}};
    Method<despatch::SendReceiptAdviceResponse(AuthToken, despatch::RejectDespatchAdviceRequest)>
        RejectDespatchAdvice{*this, "RejectDespatchAdvice", {TokenIn(EDespatchNs()), PartSpec::Body()}};
    Method<despatch::GetReceiptAdviceDetailsResponse(AuthToken, despatch::GetReceiptAdviceDetailsRequest)>
        GetReceiptAdviceDetails{*this, "GetReceiptAdviceDetails", {TokenIn(EDespatchNs()), PartSpec::Body()}};
    // Returns the advice wrapped in GetReceiptAdviceInfo inside the optional ReceiptAdvice field.
    Method<despatch::GetReceiptAdviceResponse(AuthToken, despatch::GetReceiptAdviceRequest)> GetReceiptAdvice{
        *this, "GetReceiptAdvice", {TokenIn(EDespatchNs()), PartSpec::Body()}};
    Method<despatch::GetReceiptAdviceListResponse(AuthToken, despatch::GetReceiptAdviceListRequest)>
        GetReceiptAdviceList{*this, "GetReceiptAdviceList", {TokenIn(EDespatchNs()), PartSpec::Body()}};
    // Takes ApproveDraftDespatchAdviceReqType, a vector alias with no element name of its own, so
    // the part is named explicitly; the request precedes the token, as in AcceptDespatchAdvice.
    Method<despatch::ApproveDespatchAdviceResType(despatch::ApproveDraftDespatchAdviceReqType, AuthToken)>
        ApproveDespatchAdviceInvoice{
            *this,
            "ApproveDespatchAdviceInvoice",
            {PartSpec("ApproveDraftDespatchAdviceReqType", EDespatchNs()), TokenIn(EDespatchNs())}};
};

}  // namespace morvant::integrators::sen::despatch
