#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "integrators/sen/bindings/SenSoap.h"

// The SEN e-despatch service.
namespace morvant::integrators::sen::despatch {

enum class OutgoingReceiptAdviceStatus {
    Draft,
    CancelledBeforeSend,
    WaitingForConfirmation,
    InSignQueue,
    SignError,
    InValidationQueue,
    ValidationError,
    InEnvelopeQueue,
    EnvelopeError,
    InSendToGibQueue,
    SentToGib,
    SendFailed,
    Completed,
    FromArchive
};
MORVANT_SOAP_ENUM(OutgoingReceiptAdviceStatus, EDespatchNs(), "OutgoingReceiptAdviceStatus", "Draft",
                  "CancelledBeforeSend", "WaitingForConfirmation", "InSignQueue", "SignError",
                  "InValidationQueue", "ValidationError", "InEnvelopeQueue", "EnvelopeError",
                  "InSendToGibQueue", "SentToGib", "SendFailed", "Completed", "FromArchive")

enum class IncomingReceiptAdviceStatus { Draft, Failed, Success, FromArchive };
MORVANT_SOAP_ENUM(IncomingReceiptAdviceStatus, EDespatchNs(), "IncomingReceiptAdviceStatus", "Draft",
                  "Failed", "Success", "FromArchive")

enum class ErpAllStatus { New, Processing, Completed, Cancelled, Error, Booked, All };
MORVANT_SOAP_ENUM(ErpAllStatus, EDespatchNs(), "ErpAllStatus", "New", "Processing", "Completed", "Cancelled",
                  "Error", "Booked", "All")

enum class ErpRecievedAllStatus { Received, Unreceived, All };
MORVANT_SOAP_ENUM(ErpRecievedAllStatus, EDespatchNs(), "ErpRecievedAllStatus", "Received", "Unreceived",
                  "All")

enum class IncomingDespatchAdviceStatus {
    Received,
    PendingAnswer,
    AcceptAnswered,
    AcceptAnswerCompleted,
    RejectAnswered,
    RejectAnswerCompleted,
    AutomaticallyAccepted
};
MORVANT_SOAP_ENUM(IncomingDespatchAdviceStatus, EDespatchNs(), "IncomingDespatchAdviceStatus", "Received",
                  "PendingAnswer", "AcceptAnswered", "AcceptAnswerCompleted", "RejectAnswered",
                  "RejectAnswerCompleted", "AutomaticallyAccepted")

enum class DocumentDirection { Outgoing, Incoming };
MORVANT_SOAP_ENUM(DocumentDirection, EDespatchNs(), "DocumentDirection", "Outgoing", "Incoming")

enum class DocumentOutputType { Ubl, Envelope, Html, Pdf, Xml };
MORVANT_SOAP_ENUM(DocumentOutputType, EDespatchNs(), "DocumentOutputType", "Ubl", "Envelope", "Html", "Pdf",
                  "Xml")

enum class ErpRecievedStatus { Received, Unreceived };
MORVANT_SOAP_ENUM(ErpRecievedStatus, EDespatchNs(), "ErpRecievedStatus", "Received", "Unreceived")

enum class ErpStatus { New, Processing, Completed, Cancelled, Error, Booked };
MORVANT_SOAP_ENUM(ErpStatus, EDespatchNs(), "ErpStatus", "New", "Processing", "Completed", "Cancelled",
                  "Error", "Booked")

enum class OutgoingDespatchAdviceStatus {
    Draft,
    CancelledBeforeSend,
    WaitingForConfirmation,
    InSignQueue,
    InEnvelopeQueue,
    InSendToGibQueue,
    SentToGib,
    SendDespatchAdviceFailed,
    Completed,
    PendingAnswer,
    AcceptAnswered,
    RejectAnswered,
    AutomaticallyAccepted
};
MORVANT_SOAP_ENUM(OutgoingDespatchAdviceStatus, EDespatchNs(), "OutgoingDespatchAdviceStatus", "Draft",
                  "CancelledBeforeSend", "WaitingForConfirmation", "InSignQueue", "InEnvelopeQueue",
                  "InSendToGibQueue", "SentToGib", "SendDespatchAdviceFailed", "Completed", "PendingAnswer",
                  "AcceptAnswered", "RejectAnswered", "AutomaticallyAccepted")

enum class FilterDocumentDateType { CreateDate, DocumentDate };
MORVANT_SOAP_ENUM(FilterDocumentDateType, EDespatchNs(), "FilterDocumentDateType", "CreateDate",
                  "DocumentDate")

enum class GetReceiptAdviceUUIDType { DespacthAdviceUUID, ReceiptAdviceUUID };
MORVANT_SOAP_ENUM(GetReceiptAdviceUUIDType, EDespatchNs(), "GetReceiptAdviceUUIDType", "DespacthAdviceUUID",
                  "ReceiptAdviceUUID")

enum class UUIDType { DocumentUUID, EnvelopeUUID };
MORVANT_SOAP_ENUM(UUIDType, EDespatchNs(), "UUIDType", "DocumentUUID", "EnvelopeUUID")

using AuthToken = std::string;

using Array_Of_base64Binary = std::vector<std::string>;

using ApproveDespatchAdviceReqType = std::vector<std::string>;

using ApproveDraftDespatchAdviceReqType = std::vector<std::string>;

struct ServiceFaultType : platform::soap::ERemotableException {
    Opt<std::string> code;
    Opt<std::int32_t> errorCode;
    Opt<std::string> msg;
    Opt<std::string> traceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ServiceFaultType, EDespatchNs(), "ServiceFaultType",
                              MORVANT_SOAP_ELEMENT(code, "code"),
                              MORVANT_SOAP_ELEMENT(errorCode, "errorCode"), MORVANT_SOAP_ELEMENT(msg, "msg"),
                              MORVANT_SOAP_ELEMENT(traceId, "traceId"))

struct ServiceFaultType2 {
    Opt<std::string> code;
    Opt<std::int32_t> errorCode;
    Opt<std::string> msg;
    Opt<std::string> traceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ServiceFaultType2, EInvoiceNs(), "ServiceFaultType",
                              MORVANT_SOAP_ELEMENT(code, "code"),
                              MORVANT_SOAP_ELEMENT(errorCode, "errorCode"), MORVANT_SOAP_ELEMENT(msg, "msg"),
                              MORVANT_SOAP_ELEMENT(traceId, "traceId"))

struct SendDespatchAdviceReqType {
    Opt<std::string> SenderGbAlias;
    Opt<std::string> ReceiverPkAlias;
    Opt<std::string> ErpReferenceId;
    Opt<std::string> CustomerBranchCode;
    Opt<std::string> MappingCode;
    Opt<std::string> DespatchAdviceIdPrefix;
    Opt<std::string> XsltCode;
    Opt<Bytes> DespatchAdviceData;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendDespatchAdviceReqType, EDespatchNs(), "SendDespatchAdviceReqType",
                              MORVANT_SOAP_ELEMENT(SenderGbAlias, "SenderGbAlias"),
                              MORVANT_SOAP_ELEMENT(ReceiverPkAlias, "ReceiverPkAlias"),
                              MORVANT_SOAP_ELEMENT(ErpReferenceId, "ErpReferenceId"),
                              MORVANT_SOAP_ELEMENT(CustomerBranchCode, "CustomerBranchCode"),
                              MORVANT_SOAP_ELEMENT(MappingCode, "MappingCode"),
                              MORVANT_SOAP_ELEMENT(DespatchAdviceIdPrefix, "DespatchAdviceIdPrefix"),
                              MORVANT_SOAP_ELEMENT(XsltCode, "XsltCode"),
                              MORVANT_SOAP_ELEMENT(DespatchAdviceData, "DespatchAdviceData"))

struct SendDespatchAdviceRequest : SendDespatchAdviceReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendDespatchAdviceRequest, SendDespatchAdviceReqType, EDespatchNs(),
                                      "SendDespatchAdviceRequest")

struct SendDespatchAdviceResType {
    Opt<std::string> DespatchAdviceId;
    Opt<std::string> DespatchAdviceUUID;
    Opt<std::string> EnvelopeUUID;
    Opt<std::string> SenderGbAlias;
    Opt<std::string> ReceiverPkAlias;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> StatusDetails;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendDespatchAdviceResType, EDespatchNs(), "SendDespatchAdviceResType",
                              MORVANT_SOAP_ELEMENT(DespatchAdviceId, "DespatchAdviceId"),
                              MORVANT_SOAP_ELEMENT(DespatchAdviceUUID, "DespatchAdviceUUID"),
                              MORVANT_SOAP_ELEMENT(EnvelopeUUID, "EnvelopeUUID"),
                              MORVANT_SOAP_ELEMENT(SenderGbAlias, "SenderGbAlias"),
                              MORVANT_SOAP_ELEMENT(ReceiverPkAlias, "ReceiverPkAlias"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(StatusDetails, "StatusDetails"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct SendDespatchAdviceResponse : SendDespatchAdviceResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendDespatchAdviceResponse, SendDespatchAdviceResType, EDespatchNs(),
                                      "SendDespatchAdviceResponse")

struct DespatchAdviceInfoDTO {
    std::int64_t Id{};
    Opt<std::string> DespatchAdviceUUID;
    Opt<std::string> DespatchAdviceId;
    Opt<std::string> EnvelopeUUID;
    Opt<std::string> ProfileId;
    Opt<std::string> ErpReferenceId;
    Opt<DateTime> IssueDate;
    Opt<DateTime> IssueTime;
    Opt<std::string> SupplierId;
    Opt<std::string> SupplierTitle;
    Opt<std::string> SupplierAlias;
    Opt<std::string> CustomerId;
    Opt<std::string> CustomerTitle;
    Opt<std::string> CustomerAlias;
    Opt<::morvant::integrators::sen::despatch::ErpStatus> ErpStatus;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::int32_t> IsRead;
    Opt<std::int32_t> IsErpRecieved;
    Opt<DateTime> CreateAt;
    Opt<std::string> GibStatus;
    Opt<std::string> GibStatusMessage;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(
    DespatchAdviceInfoDTO, EDespatchNs(), "DespatchAdviceInfoDTO", MORVANT_SOAP_ELEMENT(Id, "Id"),
    MORVANT_SOAP_ELEMENT(DespatchAdviceUUID, "DespatchAdviceUUID"),
    MORVANT_SOAP_ELEMENT(DespatchAdviceId, "DespatchAdviceId"),
    MORVANT_SOAP_ELEMENT(EnvelopeUUID, "EnvelopeUUID"), MORVANT_SOAP_ELEMENT(ProfileId, "ProfileId"),
    MORVANT_SOAP_ELEMENT(ErpReferenceId, "ErpReferenceId"), MORVANT_SOAP_ELEMENT(IssueDate, "IssueDate"),
    MORVANT_SOAP_ELEMENT(IssueTime, "IssueTime"), MORVANT_SOAP_ELEMENT(SupplierId, "SupplierId"),
    MORVANT_SOAP_ELEMENT(SupplierTitle, "SupplierTitle"),
    MORVANT_SOAP_ELEMENT(SupplierAlias, "SupplierAlias"), MORVANT_SOAP_ELEMENT(CustomerId, "CustomerId"),
    MORVANT_SOAP_ELEMENT(CustomerTitle, "CustomerTitle"),
    MORVANT_SOAP_ELEMENT(CustomerAlias, "CustomerAlias"), MORVANT_SOAP_ELEMENT(ErpStatus, "ErpStatus"),
    MORVANT_SOAP_ELEMENT(Status, "Status"),
    MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
    MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"), MORVANT_SOAP_ELEMENT(IsRead, "IsRead"),
    MORVANT_SOAP_ELEMENT(IsErpRecieved, "IsErpRecieved"), MORVANT_SOAP_ELEMENT(CreateAt, "CreateAt"),
    MORVANT_SOAP_ELEMENT(GibStatus, "GibStatus"), MORVANT_SOAP_ELEMENT(GibStatusMessage, "GibStatusMessage"))

using Array_Of_DespatchAdviceInfoDTO = std::vector<DespatchAdviceInfoDTO>;

struct GetDespatchAdviceResType {
    Opt<std::vector<::morvant::integrators::sen::despatch::DespatchAdviceInfoDTO>> DespatchAdvices;
    Opt<std::vector<UblOutputData>> OutputDatas;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetDespatchAdviceResType, EDespatchNs(), "GetDespatchAdviceResType",
                              MORVANT_SOAP_ELEMENT(DespatchAdvices, "DespatchAdvices", Unbounded),
                              MORVANT_SOAP_ELEMENT(OutputDatas, "OutputDatas", Unbounded),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetDespatchAdviceResponse : GetDespatchAdviceResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDespatchAdviceResponse, GetDespatchAdviceResType, EDespatchNs(),
                                      "GetDespatchAdviceResponse")

struct DespatchAdviceStatus {
    Opt<std::string> DespatchAdviceUUID;
    Opt<std::string> EnvelopeUUID;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> GibStatus;
    Opt<std::string> GibStatusMessage;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(DespatchAdviceStatus, EDespatchNs(), "DespatchAdviceStatus",
                              MORVANT_SOAP_ELEMENT(DespatchAdviceUUID, "DespatchAdviceUUID"),
                              MORVANT_SOAP_ELEMENT(EnvelopeUUID, "EnvelopeUUID"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(GibStatus, "GibStatus"),
                              MORVANT_SOAP_ELEMENT(GibStatusMessage, "GibStatusMessage"))

using Array_Of_DespatchAdviceStatus = std::vector<DespatchAdviceStatus>;

struct ReceiptAdviceInfo {
    std::int64_t Id{};
    Opt<std::string> ReceiptAdviceUUID;
    Opt<std::string> ReceiptAdviceId;
    Opt<std::string> DespatchAdviceUUID;
    Opt<DateTime> IssueDate;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ReceiptAdviceInfo, EDespatchNs(), "ReceiptAdviceInfo",
                              MORVANT_SOAP_ELEMENT(Id, "Id"),
                              MORVANT_SOAP_ELEMENT(ReceiptAdviceUUID, "ReceiptAdviceUUID"),
                              MORVANT_SOAP_ELEMENT(ReceiptAdviceId, "ReceiptAdviceId"),
                              MORVANT_SOAP_ELEMENT(DespatchAdviceUUID, "DespatchAdviceUUID"),
                              MORVANT_SOAP_ELEMENT(IssueDate, "IssueDate"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"))

using Array_Of_ReceiptAdviceInfo = std::vector<ReceiptAdviceInfo>;

struct GetReceiptAdviceInfo {
    Opt<std::string> ReceiptAdviceUUID;
    Opt<Bytes> ReceiptAdviceData;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetReceiptAdviceInfo, EDespatchNs(), "GetReceiptAdviceInfo",
                              MORVANT_SOAP_ELEMENT(ReceiptAdviceUUID, "ReceiptAdviceUUID"),
                              MORVANT_SOAP_ELEMENT(ReceiptAdviceData, "ReceiptAdviceData"))

struct ApproveDespatchAdviceResult {
    Opt<std::string> DespatchAdviceUUID;
    Opt<std::string> DespatchAdviceId;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ApproveDespatchAdviceResult, EDespatchNs(), "ApproveDespatchAdviceResult",
                              MORVANT_SOAP_ELEMENT(DespatchAdviceUUID, "DespatchAdviceUUID"),
                              MORVANT_SOAP_ELEMENT(DespatchAdviceId, "DespatchAdviceId"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"))

using Array_Of_ApproveDespatchAdviceResult = std::vector<ApproveDespatchAdviceResult>;

struct GetDespatchAdviceListReqType {
    ::morvant::integrators::sen::despatch::FilterDocumentDateType FilterDateType{};
    DateTime StartDate{};
    DateTime EndDate{};
    Opt<::morvant::integrators::sen::despatch::OutgoingDespatchAdviceStatus> OutgoingDespatchAdviceStatus;
    Opt<::morvant::integrators::sen::despatch::IncomingDespatchAdviceStatus> IncomingDespatchAdviceStatus;
    ::morvant::integrators::sen::despatch::DocumentDirection DocumentDirection{};
    Opt<::morvant::integrators::sen::despatch::ErpRecievedAllStatus> ErpRecievedStatus;
    Opt<::morvant::integrators::sen::despatch::ErpAllStatus> ErpStatus;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(
    GetDespatchAdviceListReqType, EDespatchNs(), "GetDespatchAdviceListReqType",
    MORVANT_SOAP_ELEMENT(FilterDateType, "FilterDateType"), MORVANT_SOAP_ELEMENT(StartDate, "StartDate"),
    MORVANT_SOAP_ELEMENT(EndDate, "EndDate"),
    MORVANT_SOAP_ELEMENT(OutgoingDespatchAdviceStatus, "OutgoingDespatchAdviceStatus"),
    MORVANT_SOAP_ELEMENT(IncomingDespatchAdviceStatus, "IncomingDespatchAdviceStatus"),
    MORVANT_SOAP_ELEMENT(DocumentDirection, "DocumentDirection"),
    MORVANT_SOAP_ELEMENT(ErpRecievedStatus, "ErpRecievedStatus"),
    MORVANT_SOAP_ELEMENT(ErpStatus, "ErpStatus"))

struct GetDespatchAdviceListRequest : GetDespatchAdviceListReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDespatchAdviceListRequest, GetDespatchAdviceListReqType,
                                      EDespatchNs(), "GetDespatchAdviceListRequest")

struct GetInvoiceListResType {
    Opt<std::vector<::morvant::integrators::sen::despatch::DespatchAdviceInfoDTO>> DespatchAdviceList;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetInvoiceListResType, EDespatchNs(), "GetInvoiceListResType",
                              MORVANT_SOAP_ELEMENT(DespatchAdviceList, "DespatchAdviceList", Unbounded),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetInvoiceListResponse : GetInvoiceListResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceListResponse, GetInvoiceListResType, EDespatchNs(),
                                      "GetInvoiceListResponse")

struct GetUnReceivedIncomingDespatchAdviceReqType {
    Opt<std::vector<::morvant::integrators::sen::despatch::DocumentOutputType>> OutputTypes;
    Opt<::morvant::integrators::sen::despatch::ErpRecievedStatus> ErpRecievedStatus;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetUnReceivedIncomingDespatchAdviceReqType, EDespatchNs(),
                              "GetUnReceivedIncomingDespatchAdviceReqType",
                              MORVANT_SOAP_ELEMENT(OutputTypes, "OutputTypes", Unbounded),
                              MORVANT_SOAP_ELEMENT(ErpRecievedStatus, "ErpRecievedStatus"))

struct GetUnReceivedIncomingDespatchAdviceRequest : GetUnReceivedIncomingDespatchAdviceReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetUnReceivedIncomingDespatchAdviceRequest,
                                      GetUnReceivedIncomingDespatchAdviceReqType, EDespatchNs(),
                                      "GetUnReceivedIncomingDespatchAdviceRequest")

struct GetUnReceivedIncomingDespatchAdviceResType {
    Opt<std::vector<::morvant::integrators::sen::despatch::DespatchAdviceInfoDTO>> DespatchAdvices;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetUnReceivedIncomingDespatchAdviceResType, EDespatchNs(),
                              "GetUnReceivedIncomingDespatchAdviceResType",
                              MORVANT_SOAP_ELEMENT(DespatchAdvices, "DespatchAdvices", Unbounded),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetUnReceivedIncomingDespatchAdviceResponse : GetUnReceivedIncomingDespatchAdviceResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetUnReceivedIncomingDespatchAdviceResponse,
                                      GetUnReceivedIncomingDespatchAdviceResType, EDespatchNs(),
                                      "GetUnReceivedIncomingDespatchAdviceResponse")

struct GetDespatchAdviceReqType {
    Opt<std::string> UUID;
    Opt<::morvant::integrators::sen::despatch::UUIDType> UUIDType;
    Opt<::morvant::integrators::sen::despatch::DocumentDirection> DocumentDirection;
    Opt<std::vector<::morvant::integrators::sen::despatch::DocumentOutputType>> OutputTypes;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetDespatchAdviceReqType, EDespatchNs(), "GetDespatchAdviceReqType",
                              MORVANT_SOAP_ELEMENT(UUID, "UUID"), MORVANT_SOAP_ELEMENT(UUIDType, "UUIDType"),
                              MORVANT_SOAP_ELEMENT(DocumentDirection, "DocumentDirection"),
                              MORVANT_SOAP_ELEMENT(OutputTypes, "OutputTypes", Unbounded))

struct GetDespatchAdviceRequest : GetDespatchAdviceReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDespatchAdviceRequest, GetDespatchAdviceReqType, EDespatchNs(),
                                      "GetDespatchAdviceRequest")

struct GetDespatchAdviceStatusReqType {
    Opt<std::string> UUID;
    Opt<::morvant::integrators::sen::despatch::UUIDType> UUIDType;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetDespatchAdviceStatusReqType, EDespatchNs(), "GetDespatchAdviceStatusReqType",
                              MORVANT_SOAP_ELEMENT(UUID, "UUID"), MORVANT_SOAP_ELEMENT(UUIDType, "UUIDType"))

struct GetDespatchAdviceStatusRequest : GetDespatchAdviceStatusReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDespatchAdviceStatusRequest, GetDespatchAdviceStatusReqType,
                                      EDespatchNs(), "GetDespatchAdviceStatusRequest")

struct GetDespatchAdviceStatusResType {
    Opt<std::vector<::morvant::integrators::sen::despatch::DespatchAdviceStatus>> DespatchAdviceStatuses;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetDespatchAdviceStatusResType, EDespatchNs(), "GetDespatchAdviceStatusResType",
                              MORVANT_SOAP_ELEMENT(DespatchAdviceStatuses, "DespatchAdviceStatuses",
                                                   Unbounded),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetDespatchAdviceStatusResponse : GetDespatchAdviceStatusResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDespatchAdviceStatusResponse, GetDespatchAdviceStatusResType,
                                      EDespatchNs(), "GetDespatchAdviceStatusResponse")

struct GetDespatchAdviceListStatusReqType {
    Opt<std::vector<std::string>> UUIDList;
    Opt<::morvant::integrators::sen::despatch::UUIDType> UUIDType;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetDespatchAdviceListStatusReqType, EDespatchNs(),
                              "GetDespatchAdviceListStatusReqType",
                              MORVANT_SOAP_ELEMENT(UUIDList, "UUIDList", 0, "DespatchAdviceUUIDList"),
                              MORVANT_SOAP_ELEMENT(UUIDType, "UUIDType"))

struct GetDespatchAdviceListStatusRequest : GetDespatchAdviceListStatusReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDespatchAdviceListStatusRequest, GetDespatchAdviceListStatusReqType,
                                      EDespatchNs(), "GetDespatchAdviceListStatusRequest")

struct GetDespatchAdviceListStatusResType {
    Opt<std::vector<::morvant::integrators::sen::despatch::DespatchAdviceStatus>> DespatchAdviceStatuses;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(
    GetDespatchAdviceListStatusResType, EDespatchNs(), "GetDespatchAdviceListStatusResType",
    MORVANT_SOAP_ELEMENT(DespatchAdviceStatuses, "DespatchAdviceStatuses", Unbounded),
    MORVANT_SOAP_ELEMENT(Status, "Status"),
    MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
    MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"), MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetDespatchAdviceListStatusResponse : GetDespatchAdviceListStatusResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDespatchAdviceListStatusResponse, GetDespatchAdviceListStatusResType,
                                      EDespatchNs(), "GetDespatchAdviceListStatusResponse")

struct GetDespatchAdviceSystemResponseReqType {
    Opt<std::string> UUID;
    Opt<::morvant::integrators::sen::despatch::UUIDType> UUIDType;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetDespatchAdviceSystemResponseReqType, EDespatchNs(),
                              "GetDespatchAdviceSystemResponseReqType", MORVANT_SOAP_ELEMENT(UUID, "UUID"),
                              MORVANT_SOAP_ELEMENT(UUIDType, "UUIDType"))

struct GetDespatchAdviceSystemResponseRequest : GetDespatchAdviceSystemResponseReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDespatchAdviceSystemResponseRequest,
                                      GetDespatchAdviceSystemResponseReqType, EDespatchNs(),
                                      "GetDespatchAdviceSystemResponseRequest")

struct GetDespatchAdviceSystemResponseResType {
    Opt<Bytes> SystemResponseData;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetDespatchAdviceSystemResponseResType, EDespatchNs(),
                              "GetDespatchAdviceSystemResponseResType",
                              MORVANT_SOAP_ELEMENT(SystemResponseData, "SystemResponseData"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetDespatchAdviceSystemResponseResponse : GetDespatchAdviceSystemResponseResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDespatchAdviceSystemResponseResponse,
                                      GetDespatchAdviceSystemResponseResType, EDespatchNs(),
                                      "GetDespatchAdviceSystemResponseResponse")

struct SetStatusReqType {
    Opt<std::vector<std::string>> UUIDList;
    Opt<::morvant::integrators::sen::despatch::ErpStatus> ErpStatus;
    Opt<::morvant::integrators::sen::despatch::ErpRecievedStatus> ErpRecievedStatus;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SetStatusReqType, EDespatchNs(), "SetStatusReqType",
                              MORVANT_SOAP_ELEMENT(UUIDList, "UUIDList", Unbounded),
                              MORVANT_SOAP_ELEMENT(ErpStatus, "ErpStatus"),
                              MORVANT_SOAP_ELEMENT(ErpRecievedStatus, "ErpRecievedStatus"))

struct SetStatusRequest : SetStatusReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SetStatusRequest, SetStatusReqType, EDespatchNs(), "SetStatusRequest")

struct SetStatusResType {
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SetStatusResType, EDespatchNs(), "SetStatusResType",
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct SetStatusResponse : SetStatusResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SetStatusResponse, SetStatusResType, EDespatchNs(), "SetStatusResponse")

struct SendReceiptAdviceReqType {
    Opt<std::string> ErpReferenceId;
    Opt<Bytes> ReceiptAdviceData;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendReceiptAdviceReqType, EDespatchNs(), "SendReceiptAdviceReqType",
                              MORVANT_SOAP_ELEMENT(ErpReferenceId, "ErpReferenceId"),
                              MORVANT_SOAP_ELEMENT(ReceiptAdviceData, "ReceiptAdviceData"))

struct SendReceiptAdviceRequest : SendReceiptAdviceReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendReceiptAdviceRequest, SendReceiptAdviceReqType, EDespatchNs(),
                                      "SendReceiptAdviceRequest")

struct SendReceiptAdviceResType {
    Opt<std::string> ReceiptAdviceId;
    Opt<std::string> ReceiptAdviceUUID;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> StatusDetails;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendReceiptAdviceResType, EDespatchNs(), "SendReceiptAdviceResType",
                              MORVANT_SOAP_ELEMENT(ReceiptAdviceId, "ReceiptAdviceId"),
                              MORVANT_SOAP_ELEMENT(ReceiptAdviceUUID, "ReceiptAdviceUUID"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(StatusDetails, "StatusDetails"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct SendReceiptAdviceResponse : SendReceiptAdviceResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendReceiptAdviceResponse, SendReceiptAdviceResType, EDespatchNs(),
                                      "SendReceiptAdviceResponse")

struct AcceptDespatchAdviceReqType {
    Opt<std::string> DespatchAdviceUUID;
    Opt<std::string> Description;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(AcceptDespatchAdviceReqType, EDespatchNs(), "AcceptDespatchAdviceReqType",
                              MORVANT_SOAP_ELEMENT(DespatchAdviceUUID, "DespatchAdviceUUID"),
                              MORVANT_SOAP_ELEMENT(Description, "Description"))

struct AcceptDespatchAdviceRequest : AcceptDespatchAdviceReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(AcceptDespatchAdviceRequest, AcceptDespatchAdviceReqType, EDespatchNs(),
                                      "AcceptDespatchAdviceRequest")

struct RejectDespatchAdviceReqType {
    Opt<std::string> DespatchAdviceUUID;
    Opt<std::string> Description;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(RejectDespatchAdviceReqType, EDespatchNs(), "RejectDespatchAdviceReqType",
                              MORVANT_SOAP_ELEMENT(DespatchAdviceUUID, "DespatchAdviceUUID"),
                              MORVANT_SOAP_ELEMENT(Description, "Description"))

struct RejectDespatchAdviceRequest : RejectDespatchAdviceReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(RejectDespatchAdviceRequest, RejectDespatchAdviceReqType, EDespatchNs(),
                                      "RejectDespatchAdviceRequest")

struct GetReceiptAdviceDetailsReqType {
    Opt<std::string> UUID;
    Opt<::morvant::integrators::sen::despatch::GetReceiptAdviceUUIDType> UUIDType;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetReceiptAdviceDetailsReqType, EDespatchNs(), "GetReceiptAdviceDetailsReqType",
                              MORVANT_SOAP_ELEMENT(UUID, "UUID"), MORVANT_SOAP_ELEMENT(UUIDType, "UUIDType"))

struct GetReceiptAdviceDetailsRequest : GetReceiptAdviceDetailsReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetReceiptAdviceDetailsRequest, GetReceiptAdviceDetailsReqType,
                                      EDespatchNs(), "GetReceiptAdviceDetailsRequest")

struct GetReceiptAdviceDetailsResType {
    Opt<std::vector<::morvant::integrators::sen::despatch::ReceiptAdviceInfo>> ReceiptAdvices;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetReceiptAdviceDetailsResType, EDespatchNs(), "GetReceiptAdviceDetailsResType",
                              MORVANT_SOAP_ELEMENT(ReceiptAdvices, "ReceiptAdvices", Unbounded),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetReceiptAdviceDetailsResponse : GetReceiptAdviceDetailsResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetReceiptAdviceDetailsResponse, GetReceiptAdviceDetailsResType,
                                      EDespatchNs(), "GetReceiptAdviceDetailsResponse")

struct GetReceiptAdviceReqType {
    Opt<std::string> UUID;
    Opt<::morvant::integrators::sen::despatch::GetReceiptAdviceUUIDType> UUIDType;
    Opt<::morvant::integrators::sen::despatch::DocumentOutputType> OutputType;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetReceiptAdviceReqType, EDespatchNs(), "GetReceiptAdviceReqType",
                              MORVANT_SOAP_ELEMENT(UUID, "UUID"), MORVANT_SOAP_ELEMENT(UUIDType, "UUIDType"),
                              MORVANT_SOAP_ELEMENT(OutputType, "OutputType"))

struct GetReceiptAdviceRequest : GetReceiptAdviceReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetReceiptAdviceRequest, GetReceiptAdviceReqType, EDespatchNs(),
                                      "GetReceiptAdviceRequest")

struct GetReceiptAdviceResType {
    Opt<::morvant::integrators::sen::despatch::GetReceiptAdviceInfo> ReceiptAdvice;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetReceiptAdviceResType, EDespatchNs(), "GetReceiptAdviceResType",
                              MORVANT_SOAP_ELEMENT(ReceiptAdvice, "ReceiptAdvice"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetReceiptAdviceResponse : GetReceiptAdviceResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetReceiptAdviceResponse, GetReceiptAdviceResType, EDespatchNs(),
                                      "GetReceiptAdviceResponse")

struct GetReceiptAdviceListReqType {
    ::morvant::integrators::sen::despatch::FilterDocumentDateType FilterDateType{};
    DateTime StartDate{};
    DateTime EndDate{};
    ::morvant::integrators::sen::despatch::DocumentDirection DocumentDirection{};
    Opt<::morvant::integrators::sen::despatch::OutgoingReceiptAdviceStatus> OutgoingStatus;
    Opt<::morvant::integrators::sen::despatch::IncomingReceiptAdviceStatus> IncomingStatus;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetReceiptAdviceListReqType, EDespatchNs(), "GetReceiptAdviceListReqType",
                              MORVANT_SOAP_ELEMENT(FilterDateType, "FilterDateType"),
                              MORVANT_SOAP_ELEMENT(StartDate, "StartDate"),
                              MORVANT_SOAP_ELEMENT(EndDate, "EndDate"),
                              MORVANT_SOAP_ELEMENT(DocumentDirection, "DocumentDirection"),
                              MORVANT_SOAP_ELEMENT(OutgoingStatus, "OutgoingStatus"),
                              MORVANT_SOAP_ELEMENT(IncomingStatus, "IncomingStatus"))

struct GetReceiptAdviceListRequest : GetReceiptAdviceListReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetReceiptAdviceListRequest, GetReceiptAdviceListReqType, EDespatchNs(),
                                      "GetReceiptAdviceListRequest")

struct GetReceiptAdviceListResType {
    Opt<std::vector<::morvant::integrators::sen::despatch::ReceiptAdviceInfo>> ReceiptAdvices;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetReceiptAdviceListResType, EDespatchNs(), "GetReceiptAdviceListResType",
                              MORVANT_SOAP_ELEMENT(ReceiptAdvices, "ReceiptAdvices", Unbounded),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetReceiptAdviceListResponse : GetReceiptAdviceListResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetReceiptAdviceListResponse, GetReceiptAdviceListResType,
                                      EDespatchNs(), "GetReceiptAdviceListResponse")

struct ApproveDespatchAdviceResType2 {
    Opt<std::vector<::morvant::integrators::sen::despatch::ApproveDespatchAdviceResult>> ApproveResults;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ApproveDespatchAdviceResType2, EDespatchNs(), "ApproveDespatchAdviceResType",
                              MORVANT_SOAP_ELEMENT(ApproveResults, "ApproveResults", Unbounded),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct ApproveDespatchAdviceResType : ApproveDespatchAdviceResType2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(ApproveDespatchAdviceResType, ApproveDespatchAdviceResType2,
                                      EDespatchNs(), "ApproveDespatchAdviceResType")

// The port IEDespatchServicePortType: every call posts to the proxy's address.
class IEDespatchServicePortType {
  public:
    explicit IEDespatchServicePortType(std::shared_ptr<platform::soap::THTTPRIO> rio);
    // Namespace, SOAP version, actions and fault classes of the port.
    static const platform::soap::Port& Description();
    platform::soap::THTTPRIO& RIO() const { return *rio_; }

    ::morvant::integrators::sen::despatch::SendDespatchAdviceResponse SendDespatchAdvice(
        const AuthToken& token,
        const ::morvant::integrators::sen::despatch::SendDespatchAdviceRequest& request) const;
    ::morvant::integrators::sen::despatch::GetInvoiceListResponse GetDespatchAdviceList(
        const AuthToken& token,
        const ::morvant::integrators::sen::despatch::GetDespatchAdviceListRequest& request) const;
    ::morvant::integrators::sen::despatch::GetUnReceivedIncomingDespatchAdviceResponse
    GetUnReceivedIncomingDespatchAdvice(
        const AuthToken& token,
        const ::morvant::integrators::sen::despatch::GetUnReceivedIncomingDespatchAdviceRequest& request)
        const;
    ::morvant::integrators::sen::despatch::GetDespatchAdviceResponse GetDespatchAdvice(
        const AuthToken& token,
        const ::morvant::integrators::sen::despatch::GetDespatchAdviceRequest& request) const;
    ::morvant::integrators::sen::despatch::GetDespatchAdviceStatusResponse GetDespatchAdviceStatus(
        const AuthToken& token,
        const ::morvant::integrators::sen::despatch::GetDespatchAdviceStatusRequest& request) const;
    ::morvant::integrators::sen::despatch::GetDespatchAdviceListStatusResponse GetDespatchAdviceListStatus(
        const AuthToken& token,
        const ::morvant::integrators::sen::despatch::GetDespatchAdviceListStatusRequest& request) const;
    ::morvant::integrators::sen::despatch::GetDespatchAdviceSystemResponseResponse
    GetDespatchAdviceSystemResponse(
        const AuthToken& token,
        const ::morvant::integrators::sen::despatch::GetDespatchAdviceSystemResponseRequest& request) const;
    ::morvant::integrators::sen::despatch::SetStatusResponse SetStatus(
        const AuthToken& token, const ::morvant::integrators::sen::despatch::SetStatusRequest& request) const;
    ::morvant::integrators::sen::despatch::SendReceiptAdviceResponse SendReceiptAdvice(
        const AuthToken& token,
        const ::morvant::integrators::sen::despatch::SendReceiptAdviceRequest& request) const;
    ::morvant::integrators::sen::despatch::SendReceiptAdviceResponse AcceptDespatchAdvice(
        const ::morvant::integrators::sen::despatch::AcceptDespatchAdviceRequest& request,
        const AuthToken& token) const;
    ::morvant::integrators::sen::despatch::SendReceiptAdviceResponse RejectDespatchAdvice(
        const AuthToken& token,
        const ::morvant::integrators::sen::despatch::RejectDespatchAdviceRequest& request) const;
    ::morvant::integrators::sen::despatch::GetReceiptAdviceDetailsResponse GetReceiptAdviceDetails(
        const AuthToken& token,
        const ::morvant::integrators::sen::despatch::GetReceiptAdviceDetailsRequest& request) const;
    ::morvant::integrators::sen::despatch::GetReceiptAdviceResponse GetReceiptAdvice(
        const AuthToken& token,
        const ::morvant::integrators::sen::despatch::GetReceiptAdviceRequest& request) const;
    ::morvant::integrators::sen::despatch::GetReceiptAdviceListResponse GetReceiptAdviceList(
        const AuthToken& token,
        const ::morvant::integrators::sen::despatch::GetReceiptAdviceListRequest& request) const;
    ::morvant::integrators::sen::despatch::ApproveDespatchAdviceResType ApproveDespatchAdviceInvoice(
        const ::morvant::integrators::sen::despatch::ApproveDraftDespatchAdviceReqType& request,
        const AuthToken& token) const;

  private:
    std::shared_ptr<platform::soap::THTTPRIO> rio_;
};

}  // namespace morvant::integrators::sen::despatch
