/*
 * Declares the SOAP data model and client binding of the SEN producer-receipt service: its
 * enumerations, its request and response structures, and the IEProducersReceipt port. The fields
 * live in ...ReqType and ...ResType structures. A derived ...Request or ...Response type adds no
 * fields but gives each one its own element name, and the port's methods take and return those
 * derived types. Every method of IEProducersReceipt takes an AuthToken plus a request, and its
 * part list places the token through TokenIn(EProducersReceiptNs()) ahead of the request. A
 * binding is built from a shared THTTPRIO and the single Port returned by Description().
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "integrators/sen/bindings/SenSoap.h"
#include "platform/soap/Declare.h"

// The SEN producer-receipt (e-Müstahsil) service.
namespace morvant::integrators::sen::growers {

// This is a separate C++ type from einvoice::DocumentOutputType, which adds Xml, so values of one
// do not convert to the other. GetDocumentReqType takes just one of these values.
MORVANT_SOAP_ENUMERATION(DocumentOutputType, EProducersReceiptNs(), "DocumentOutputType", Ubl, Envelope, Html,
    Pdf);

// This is the required Status of the report, document-list, document, cancel and approve
// responses. It is not wrapped in Opt there, so each of those objects holds a value.
// SendDocumentResType reports Status as optional text instead.
MORVANT_SOAP_ENUMERATION(DocumentReturnStatus, EProducersReceiptNs(), "DocumentReturnStatus", Success,
    NotExists, ConfigurationError, UnregisteredService, InputValidationFailed, Error);

// Optional in GetDocumentReqType next to Uuid, where it tells which of the two kinds of identifier
// Uuid holds.
MORVANT_SOAP_ENUMERATION(EProducersReceiptUuidType, EProducersReceiptNs(), "EProducersReceiptUuidType",
    DocumentUuid, ReportUuid);

// Decoded through Enum<> as the optional Status of EProducersReceiptReportDTO and as the optional
// ReportStatus of GetReportStatusResType.
MORVANT_SOAP_ENUMERATION(EProducersReceiptReportStatus, EProducersReceiptNs(),
    "EProducersReceiptReportStatus", NotCreated, Created, CreateError, Signed, Controlled, Sended, Failed,
    Completed);

// Sent plain as the optional filter of GetDocumentListReqType and decoded through Enum<> as the
// Status of EProducersReceiptDTO. Requests here use enumerations directly, while responses wrap
// them in Enum<>.
MORVANT_SOAP_ENUMERATION(EProducersReceiptStatus, EProducersReceiptNs(), "EProducersReceiptStatus", Draft,
    InSignQueue, SignError, InValidationQueue, ValidationError, WaitingReport, InReportQueue, ReportCreated,
    ReportCreateError, WaitingCancelReportNotReported, WaitingCancelReport, InCancelReportQueue,
    CancelReportCreated, CancelReportCreateError, FromArchive);

// The required first field of GetDocumentListReqType, set together with its required StartDate and
// EndDate.
MORVANT_SOAP_ENUMERATION(FilterDocumentDateType, EProducersReceiptNs(), "FilterDocumentDateType", CreateDate,
    DocumentDate);

using AuthToken = std::string;

using ApproveDocumentReqType2 = std::vector<std::string>;

using ApproveDocumentReqType = std::vector<std::string>;

// This is the class that Description() lists through FaultOf for this port. All four of its fields
// are optional, so any of them may be absent when it is read.
MORVANT_SOAP_UNQUALIFIED_FAULT(ServiceFaultType, EProducersReceiptNs(), "ServiceFaultType",
    (Opt<std::string>, code),
    (Opt<std::int32_t>, errorCode),
    (Opt<std::string>, msg),
    (Opt<std::string>, TraceId));

// Has the same XML name and fields as ServiceFaultType, but it is a plain structure in
// EInvoiceNs() that the port does not list among its fault classes.
MORVANT_SOAP_UNQUALIFIED_STRUCT(ServiceFaultType2, EInvoiceNs(), "ServiceFaultType",
    (Opt<std::string>, code),
    (Opt<std::int32_t>, errorCode),
    (Opt<std::string>, msg),
    (Opt<std::string>, TraceId));

// Every field is optional. DocumentData is the only binary field and travels as Bytes.
MORVANT_SOAP_UNQUALIFIED_STRUCT(SendDocumentReqType, EProducersReceiptNs(), "SendDocumentReqType",
    (Opt<std::string>, ErpReferenceId),
    (Opt<std::string>, CustomerBranchCode),
    (Opt<std::string>, MappingCode),
    (Opt<std::string>, DocumentIdPrefix),
    (Opt<std::string>, XsltCode),
    (Opt<Bytes>, DocumentData));

// Adds no fields to SendDocumentReqType. It only supplies the element name SendDocumentRequest,
// and it is the type that SendDocument takes.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(SendDocumentRequest, SendDocumentReqType, EProducersReceiptNs(),
    "SendDocumentRequest");

// Status here is optional text rather than DocumentReturnStatus. The numeric StatusEnumValue next
// to it is flagged Nillable, so both can be missing.
MORVANT_SOAP_UNQUALIFIED_STRUCT(SendDocumentResType, EProducersReceiptNs(), "SendDocumentResType",
    (Opt<std::string>, DocumentId),
    (Opt<std::string>, DocumentUuid),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, StatusDetails),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(SendDocumentResponse, SendDocumentResType, EProducersReceiptNs(),
    "SendDocumentResponse");

// Only Id is required, and every other field may be absent. Status is decoded through Enum<>,
// while StatusEnumValue stays a nillable integer.
MORVANT_SOAP_UNQUALIFIED_STRUCT(EProducersReceiptDTO, EProducersReceiptNs(), "EProducersReceiptDTO",
    (std::int64_t, Id),
    (Opt<std::string>, DocumentUuid),
    (Opt<std::string>, DocumentId),
    (Opt<std::string>, ErpReferenceId),
    (Opt<std::string>, ProfileId),
    (Opt<DateTime>, IssueDate),
    (Opt<DateTime>, IssueTime),
    (Opt<DateTime>, ActualDeliveryDate),
    (Opt<std::string>, SupplierId),
    (Opt<std::string>, SupplierTitle),
    (Opt<std::string>, CustomerId),
    (Opt<std::string>, CustomerTitle),
    (Opt<std::string>, CustomerBranchCode),
    (Opt<std::string>, CurrencyCode),
    (Opt<Decimal>, TotalPaymentAmount),
    (Opt<std::int32_t>, LineCount),
    (Opt<Enum<EProducersReceiptStatus>>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, ReportUuid),
    (Opt<std::string>, EMailAddress),
    (Opt<std::int32_t>, IsRead),
    (Opt<std::int32_t>, IsErpRecieved),
    (Opt<DateTime>, CreateAt));

using Array_Of_EProducersReceiptDTO = std::vector<EProducersReceiptDTO>;

// As with the receipt DTO, only Id is required. GetReportResType holds one of these, and
// GetReportListResType holds a list of them.
MORVANT_SOAP_UNQUALIFIED_STRUCT(EProducersReceiptReportDTO, EProducersReceiptNs(),
    "EProducersReceiptReportDTO",
    (std::int64_t, Id),
    (Opt<std::string>, ReportUuid),
    (Opt<std::string>, ReportNo),
    (Opt<DateTime>, SectionStartDate),
    (Opt<DateTime>, SectionEndDate),
    (Opt<DateTime>, SendAt),
    (Opt<Enum<EProducersReceiptReportStatus>>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription));

using Array_Of_EProducersReceiptReportDTO = std::vector<EProducersReceiptReportDTO>;

// One entry of ApproveResults. Like SendDocumentResType, it reports Status as optional text rather
// than as DocumentReturnStatus.
MORVANT_SOAP_UNQUALIFIED_STRUCT(ApproveDocumentResult, EProducersReceiptNs(), "ApproveDocumentResult",
    (Opt<std::string>, DocumentUuid),
    (Opt<std::string>, DocumentId),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription));

using Array_Of_ApproveDocumentResult = std::vector<ApproveDocumentResult>;

// ReportUuid is optional in the type even though it is the only field, so an empty request can be
// built.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetReportReqType, EProducersReceiptNs(), "GetReportReqType",
    (Opt<std::string>, ReportUuid));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetReportRequest, GetReportReqType, EProducersReceiptNs(),
    "GetReportRequest");

// Report and ReportData are both optional, so a response may carry the decoded report, its bytes,
// both or neither. Status is always present.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetReportResType, EProducersReceiptNs(), "GetReportResType",
    (Opt<EProducersReceiptReportDTO>, Report),
    (Opt<Bytes>, ReportData),
    (Enum<DocumentReturnStatus>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetReportResponse, GetReportResType, EProducersReceiptNs(),
    "GetReportResponse");

MORVANT_SOAP_UNQUALIFIED_STRUCT(GetReportStatusReqType, EProducersReceiptNs(), "GetReportStatusReqType",
    (Opt<std::string>, ReportUuid));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetReportStatusRequest, GetReportStatusReqType, EProducersReceiptNs(),
    "GetReportStatusRequest");

// Holds two distinct statuses: ReportStatus, an optional EProducersReceiptReportStatus, and the
// required Status of type DocumentReturnStatus.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetReportStatusResType, EProducersReceiptNs(), "GetReportStatusResType",
    (Opt<Enum<EProducersReceiptReportStatus>>, ReportStatus),
    (Enum<DocumentReturnStatus>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetReportStatusResponse, GetReportStatusResType,
    EProducersReceiptNs(), "GetReportStatusResponse");

// StartDate and EndDate are plain DateTime rather than Opt, so both are always part of the
// request.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetReportListReqType, EProducersReceiptNs(), "GetReportListReqType",
    (DateTime, StartDate),
    (DateTime, EndDate));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetReportListRequest, GetReportListReqType, EProducersReceiptNs(),
    "GetReportListRequest");

// Both this type and its derived response are declared in EArchiveNs(), not in
// EProducersReceiptNs() like the rest of this service. EProducersReceiptReports is an optional
// vector marked Unbounded, so an absent list and an empty one remain different states for the
// caller.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetReportListResType, EArchiveNs(), "GetReportListResType",
    (Opt<std::vector<EProducersReceiptReportDTO>>, EProducersReceiptReports, "EProducersReceiptReports", Unbounded),
    (Enum<DocumentReturnStatus>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetReportListResponse, GetReportListResType, EArchiveNs(),
    "GetReportListResponse");

// All three fields are optional. OutputType picks a single format, whereas the e-invoice
// GetInvoiceReqType takes a list.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetDocumentReqType, EProducersReceiptNs(), "GetDocumentReqType",
    (Opt<std::string>, Uuid),
    (Opt<EProducersReceiptUuidType>, UuidType),
    (Opt<DocumentOutputType>, OutputType));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetDocumentRequest, GetDocumentReqType, EProducersReceiptNs(),
    "GetDocumentRequest");

MORVANT_SOAP_UNQUALIFIED_STRUCT(GetDocumentResType, EProducersReceiptNs(), "GetDocumentResType",
    (Opt<EProducersReceiptDTO>, EProducersReceipt),
    (Opt<Bytes>, DocumentData),
    (Enum<DocumentReturnStatus>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetDocumentResponse, GetDocumentResType, EProducersReceiptNs(),
    "GetDocumentResponse");

// FilterDateType, StartDate and EndDate are required, and Status is the only optional field.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetDocumentListReqType, EProducersReceiptNs(), "GetDocumentListReqType",
    (FilterDocumentDateType, FilterDateType),
    (DateTime, StartDate),
    (DateTime, EndDate),
    (Opt<EProducersReceiptStatus>, Status));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetDocumentListRequest, GetDocumentListReqType, EProducersReceiptNs(),
    "GetDocumentListRequest");

// EProducersReceipts is an optional Unbounded vector of EProducersReceiptDTO, so an absent list
// differs from an empty one.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetDocumentListResType, EProducersReceiptNs(), "GetDocumentListResType",
    (Opt<std::vector<EProducersReceiptDTO>>, EProducersReceipts, "EProducersReceipts", Unbounded),
    (Enum<DocumentReturnStatus>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetDocumentListResponse, GetDocumentListResType,
    EProducersReceiptNs(), "GetDocumentListResponse");

// Both fields are optional, so the type lets a cancel request go out without a DocumentUuid or a
// CancelReason.
MORVANT_SOAP_UNQUALIFIED_STRUCT(CancelDocumentReqType, EProducersReceiptNs(), "CancelDocumentReqType",
    (Opt<std::string>, DocumentUuid),
    (Opt<std::string>, CancelReason));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(CancelDocumentRequest, CancelDocumentReqType, EProducersReceiptNs(),
    "CancelDocumentRequest");

MORVANT_SOAP_UNQUALIFIED_STRUCT(CancelDocumentResType, EProducersReceiptNs(), "CancelDocumentResType",
    (Enum<DocumentReturnStatus>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(CancelDocumentResponse, CancelDocumentResType, EProducersReceiptNs(),
    "CancelDocumentResponse");

// Holds the fields under the XML name ApproveDocumentResType. The derived ApproveDocumentResType
// below reuses that same XML name and is what ApproveDocument returns.
MORVANT_SOAP_UNQUALIFIED_STRUCT(ApproveDocumentResType2, EProducersReceiptNs(), "ApproveDocumentResType",
    (Opt<std::vector<ApproveDocumentResult>>, ApproveResults, "ApproveResults", Unbounded),
    (Enum<DocumentReturnStatus>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(ApproveDocumentResType, ApproveDocumentResType2,
    EProducersReceiptNs(), "ApproveDocumentResType");

// The port IEProducersReceipt: every call posts to the proxy's address.
class IEProducersReceipt : public platform::soap::Binding {
  public:
    // Moves the shared proxy into Binding together with the static Port from Description(). The
    // Method members below are then initialised after the base, in declaration order, and each is
    // given *this.
    explicit IEProducersReceipt(std::shared_ptr<const platform::soap::THTTPRIO> rio)
        : Binding(std::move(rio), Description()) {}
    // Namespace, SOAP version, actions and fault classes of the port.
    static const platform::soap::Port& Description();

    // The part list runs in the same order as the signature: the token through
    // TokenIn(EProducersReceiptNs()) for the AuthToken, then PartSpec::Body() for the request.
    Method<growers::SendDocumentResponse(AuthToken, growers::SendDocumentRequest)> SendDocument{
        *this, "SendDocument", {TokenIn(EProducersReceiptNs()), PartSpec::Body()}};
    Method<growers::GetReportResponse(AuthToken, growers::GetReportRequest)> GetReport{
        *this, "GetReport", {TokenIn(EProducersReceiptNs()), PartSpec::Body()}};
    Method<growers::GetReportStatusResponse(AuthToken, growers::GetReportStatusRequest)> GetReportStatus{
        *this, "GetReportStatus", {TokenIn(EProducersReceiptNs()), PartSpec::Body()}};
    Method<growers::GetDocumentListResponse(AuthToken, growers::GetDocumentListRequest)> GetDocumentList{
        *this, "GetDocumentList", {TokenIn(EProducersReceiptNs()), PartSpec::Body()}};
    Method<growers::GetReportListResponse(AuthToken, growers::GetReportListRequest)> GetReportList{
        *this, "GetReportList", {TokenIn(EProducersReceiptNs()), PartSpec::Body()}};
    Method<growers::GetDocumentResponse(AuthToken, growers::GetDocumentRequest)> GetDocument{
        *this, "GetDocument", {TokenIn(EProducersReceiptNs()), PartSpec::Body()}};
    Method<growers::CancelDocumentResponse(AuthToken, growers::CancelDocumentRequest)> CancelDocument{
        *this, "CancelDocument", {TokenIn(EProducersReceiptNs()), PartSpec::Body()}};
    // The request is a bare vector of strings rather than a declared structure. It goes out as a
    // part named ApproveDocumentReqType in EProducersReceiptNs() instead of PartSpec::Body(), and
    // the token part still comes first, as in the signature.
    Method<growers::ApproveDocumentResType(AuthToken, growers::ApproveDocumentReqType)> ApproveDocument{
        *this,
        "ApproveDocument",
        {TokenIn(EProducersReceiptNs()), PartSpec("ApproveDocumentReqType", EProducersReceiptNs())}};
};

}  // namespace morvant::integrators::sen::growers
