#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "integrators/sen/bindings/SenSoap.h"

// The SEN producer-receipt (e-Müstahsil) service.
namespace morvant::integrators::sen::growers {

enum class DocumentOutputType { Ubl, Envelope, Html, Pdf };
MORVANT_SOAP_ENUM(DocumentOutputType, EProducersReceiptNs(), "DocumentOutputType", "Ubl", "Envelope", "Html",
                  "Pdf")

enum class DocumentReturnStatus {
    Success,
    NotExists,
    ConfigurationError,
    UnregisteredService,
    InputValidationFailed,
    Error
};
MORVANT_SOAP_ENUM(DocumentReturnStatus, EProducersReceiptNs(), "DocumentReturnStatus", "Success", "NotExists",
                  "ConfigurationError", "UnregisteredService", "InputValidationFailed", "Error")

enum class EProducersReceiptUuidType { DocumentUuid, ReportUuid };
MORVANT_SOAP_ENUM(EProducersReceiptUuidType, EProducersReceiptNs(), "EProducersReceiptUuidType",
                  "DocumentUuid", "ReportUuid")

enum class EProducersReceiptReportStatus {
    NotCreated,
    Created,
    CreateError,
    Signed,
    Controlled,
    Sended,
    Failed,
    Completed
};
MORVANT_SOAP_ENUM(EProducersReceiptReportStatus, EProducersReceiptNs(), "EProducersReceiptReportStatus",
                  "NotCreated", "Created", "CreateError", "Signed", "Controlled", "Sended", "Failed",
                  "Completed")

enum class EProducersReceiptStatus {
    Draft,
    InSignQueue,
    SignError,
    InValidationQueue,
    ValidationError,
    WaitingReport,
    InReportQueue,
    ReportCreated,
    ReportCreateError,
    WaitingCancelReportNotReported,
    WaitingCancelReport,
    InCancelReportQueue,
    CancelReportCreated,
    CancelReportCreateError,
    FromArchive
};
MORVANT_SOAP_ENUM(EProducersReceiptStatus, EProducersReceiptNs(), "EProducersReceiptStatus", "Draft",
                  "InSignQueue", "SignError", "InValidationQueue", "ValidationError", "WaitingReport",
                  "InReportQueue", "ReportCreated", "ReportCreateError", "WaitingCancelReportNotReported",
                  "WaitingCancelReport", "InCancelReportQueue", "CancelReportCreated",
                  "CancelReportCreateError", "FromArchive")

enum class FilterDocumentDateType { CreateDate, DocumentDate };
MORVANT_SOAP_ENUM(FilterDocumentDateType, EProducersReceiptNs(), "FilterDocumentDateType", "CreateDate",
                  "DocumentDate")

using AuthToken = std::string;

using ApproveDocumentReqType2 = std::vector<std::string>;

using ApproveDocumentReqType = std::vector<std::string>;

struct ServiceFaultType : platform::soap::ERemotableException {
    Opt<std::string> code;
    Opt<std::int32_t> errorCode;
    Opt<std::string> msg;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ServiceFaultType, EProducersReceiptNs(), "ServiceFaultType",
                              MORVANT_SOAP_ELEMENT(code, "code"),
                              MORVANT_SOAP_ELEMENT(errorCode, "errorCode"), MORVANT_SOAP_ELEMENT(msg, "msg"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct ServiceFaultType2 {
    Opt<std::string> code;
    Opt<std::int32_t> errorCode;
    Opt<std::string> msg;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ServiceFaultType2, EInvoiceNs(), "ServiceFaultType",
                              MORVANT_SOAP_ELEMENT(code, "code"),
                              MORVANT_SOAP_ELEMENT(errorCode, "errorCode"), MORVANT_SOAP_ELEMENT(msg, "msg"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct SendDocumentReqType {
    Opt<std::string> ErpReferenceId;
    Opt<std::string> CustomerBranchCode;
    Opt<std::string> MappingCode;
    Opt<std::string> DocumentIdPrefix;
    Opt<std::string> XsltCode;
    Opt<Bytes> DocumentData;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendDocumentReqType, EProducersReceiptNs(), "SendDocumentReqType",
                              MORVANT_SOAP_ELEMENT(ErpReferenceId, "ErpReferenceId"),
                              MORVANT_SOAP_ELEMENT(CustomerBranchCode, "CustomerBranchCode"),
                              MORVANT_SOAP_ELEMENT(MappingCode, "MappingCode"),
                              MORVANT_SOAP_ELEMENT(DocumentIdPrefix, "DocumentIdPrefix"),
                              MORVANT_SOAP_ELEMENT(XsltCode, "XsltCode"),
                              MORVANT_SOAP_ELEMENT(DocumentData, "DocumentData"))

struct SendDocumentRequest : SendDocumentReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendDocumentRequest, SendDocumentReqType, EProducersReceiptNs(),
                                      "SendDocumentRequest")

struct SendDocumentResType {
    Opt<std::string> DocumentId;
    Opt<std::string> DocumentUuid;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> StatusDetails;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendDocumentResType, EProducersReceiptNs(), "SendDocumentResType",
                              MORVANT_SOAP_ELEMENT(DocumentId, "DocumentId"),
                              MORVANT_SOAP_ELEMENT(DocumentUuid, "DocumentUuid"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(StatusDetails, "StatusDetails"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct SendDocumentResponse : SendDocumentResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendDocumentResponse, SendDocumentResType, EProducersReceiptNs(),
                                      "SendDocumentResponse")

struct EProducersReceiptDTO {
    std::int64_t Id{};
    Opt<std::string> DocumentUuid;
    Opt<std::string> DocumentId;
    Opt<std::string> ErpReferenceId;
    Opt<std::string> ProfileId;
    Opt<DateTime> IssueDate;
    Opt<DateTime> IssueTime;
    Opt<DateTime> ActualDeliveryDate;
    Opt<std::string> SupplierId;
    Opt<std::string> SupplierTitle;
    Opt<std::string> CustomerId;
    Opt<std::string> CustomerTitle;
    Opt<std::string> CustomerBranchCode;
    Opt<std::string> CurrencyCode;
    Opt<Decimal> TotalPaymentAmount;
    Opt<std::int32_t> LineCount;
    Opt<::morvant::integrators::sen::growers::EProducersReceiptStatus> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> ReportUuid;
    Opt<std::string> EMailAddress;
    Opt<std::int32_t> IsRead;
    Opt<std::int32_t> IsErpRecieved;
    Opt<DateTime> CreateAt;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(
    EProducersReceiptDTO, EProducersReceiptNs(), "EProducersReceiptDTO", MORVANT_SOAP_ELEMENT(Id, "Id"),
    MORVANT_SOAP_ELEMENT(DocumentUuid, "DocumentUuid"), MORVANT_SOAP_ELEMENT(DocumentId, "DocumentId"),
    MORVANT_SOAP_ELEMENT(ErpReferenceId, "ErpReferenceId"), MORVANT_SOAP_ELEMENT(ProfileId, "ProfileId"),
    MORVANT_SOAP_ELEMENT(IssueDate, "IssueDate"), MORVANT_SOAP_ELEMENT(IssueTime, "IssueTime"),
    MORVANT_SOAP_ELEMENT(ActualDeliveryDate, "ActualDeliveryDate"),
    MORVANT_SOAP_ELEMENT(SupplierId, "SupplierId"), MORVANT_SOAP_ELEMENT(SupplierTitle, "SupplierTitle"),
    MORVANT_SOAP_ELEMENT(CustomerId, "CustomerId"), MORVANT_SOAP_ELEMENT(CustomerTitle, "CustomerTitle"),
    MORVANT_SOAP_ELEMENT(CustomerBranchCode, "CustomerBranchCode"),
    MORVANT_SOAP_ELEMENT(CurrencyCode, "CurrencyCode"),
    MORVANT_SOAP_ELEMENT(TotalPaymentAmount, "TotalPaymentAmount"),
    MORVANT_SOAP_ELEMENT(LineCount, "LineCount"), MORVANT_SOAP_ELEMENT(Status, "Status"),
    MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
    MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
    MORVANT_SOAP_ELEMENT(ReportUuid, "ReportUuid"), MORVANT_SOAP_ELEMENT(EMailAddress, "EMailAddress"),
    MORVANT_SOAP_ELEMENT(IsRead, "IsRead"), MORVANT_SOAP_ELEMENT(IsErpRecieved, "IsErpRecieved"),
    MORVANT_SOAP_ELEMENT(CreateAt, "CreateAt"))

using Array_Of_EProducersReceiptDTO = std::vector<EProducersReceiptDTO>;

struct EProducersReceiptReportDTO {
    std::int64_t Id{};
    Opt<std::string> ReportUuid;
    Opt<std::string> ReportNo;
    Opt<DateTime> SectionStartDate;
    Opt<DateTime> SectionEndDate;
    Opt<DateTime> SendAt;
    Opt<::morvant::integrators::sen::growers::EProducersReceiptReportStatus> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(EProducersReceiptReportDTO, EProducersReceiptNs(), "EProducersReceiptReportDTO",
                              MORVANT_SOAP_ELEMENT(Id, "Id"), MORVANT_SOAP_ELEMENT(ReportUuid, "ReportUuid"),
                              MORVANT_SOAP_ELEMENT(ReportNo, "ReportNo"),
                              MORVANT_SOAP_ELEMENT(SectionStartDate, "SectionStartDate"),
                              MORVANT_SOAP_ELEMENT(SectionEndDate, "SectionEndDate"),
                              MORVANT_SOAP_ELEMENT(SendAt, "SendAt"), MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"))

using Array_Of_EProducersReceiptReportDTO = std::vector<EProducersReceiptReportDTO>;

struct ApproveDocumentResult {
    Opt<std::string> DocumentUuid;
    Opt<std::string> DocumentId;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ApproveDocumentResult, EProducersReceiptNs(), "ApproveDocumentResult",
                              MORVANT_SOAP_ELEMENT(DocumentUuid, "DocumentUuid"),
                              MORVANT_SOAP_ELEMENT(DocumentId, "DocumentId"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"))

using Array_Of_ApproveDocumentResult = std::vector<ApproveDocumentResult>;

struct GetReportReqType {
    Opt<std::string> ReportUuid;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetReportReqType, EProducersReceiptNs(), "GetReportReqType",
                              MORVANT_SOAP_ELEMENT(ReportUuid, "ReportUuid"))

struct GetReportRequest : GetReportReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetReportRequest, GetReportReqType, EProducersReceiptNs(),
                                      "GetReportRequest")

struct GetReportResType {
    Opt<::morvant::integrators::sen::growers::EProducersReceiptReportDTO> Report;
    Opt<Bytes> ReportData;
    ::morvant::integrators::sen::growers::DocumentReturnStatus Status{};
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetReportResType, EProducersReceiptNs(), "GetReportResType",
                              MORVANT_SOAP_ELEMENT(Report, "Report"),
                              MORVANT_SOAP_ELEMENT(ReportData, "ReportData"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetReportResponse : GetReportResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetReportResponse, GetReportResType, EProducersReceiptNs(),
                                      "GetReportResponse")

struct GetReportStatusReqType {
    Opt<std::string> ReportUuid;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetReportStatusReqType, EProducersReceiptNs(), "GetReportStatusReqType",
                              MORVANT_SOAP_ELEMENT(ReportUuid, "ReportUuid"))

struct GetReportStatusRequest : GetReportStatusReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetReportStatusRequest, GetReportStatusReqType, EProducersReceiptNs(),
                                      "GetReportStatusRequest")

struct GetReportStatusResType {
    Opt<::morvant::integrators::sen::growers::EProducersReceiptReportStatus> ReportStatus;
    ::morvant::integrators::sen::growers::DocumentReturnStatus Status{};
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetReportStatusResType, EProducersReceiptNs(), "GetReportStatusResType",
                              MORVANT_SOAP_ELEMENT(ReportStatus, "ReportStatus"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetReportStatusResponse : GetReportStatusResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetReportStatusResponse, GetReportStatusResType, EProducersReceiptNs(),
                                      "GetReportStatusResponse")

struct GetReportListReqType {
    DateTime StartDate{};
    DateTime EndDate{};
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetReportListReqType, EProducersReceiptNs(), "GetReportListReqType",
                              MORVANT_SOAP_ELEMENT(StartDate, "StartDate"),
                              MORVANT_SOAP_ELEMENT(EndDate, "EndDate"))

struct GetReportListRequest : GetReportListReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetReportListRequest, GetReportListReqType, EProducersReceiptNs(),
                                      "GetReportListRequest")

struct GetReportListResType {
    Opt<std::vector<::morvant::integrators::sen::growers::EProducersReceiptReportDTO>>
        EProducersReceiptReports;
    ::morvant::integrators::sen::growers::DocumentReturnStatus Status{};
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetReportListResType, EArchiveNs(), "GetReportListResType",
                              MORVANT_SOAP_ELEMENT(EProducersReceiptReports, "EProducersReceiptReports",
                                                   Unbounded),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetReportListResponse : GetReportListResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetReportListResponse, GetReportListResType, EArchiveNs(),
                                      "GetReportListResponse")

struct GetDocumentReqType {
    Opt<std::string> Uuid;
    Opt<::morvant::integrators::sen::growers::EProducersReceiptUuidType> UuidType;
    Opt<::morvant::integrators::sen::growers::DocumentOutputType> OutputType;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetDocumentReqType, EProducersReceiptNs(), "GetDocumentReqType",
                              MORVANT_SOAP_ELEMENT(Uuid, "Uuid"), MORVANT_SOAP_ELEMENT(UuidType, "UuidType"),
                              MORVANT_SOAP_ELEMENT(OutputType, "OutputType"))

struct GetDocumentRequest : GetDocumentReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDocumentRequest, GetDocumentReqType, EProducersReceiptNs(),
                                      "GetDocumentRequest")

struct GetDocumentResType {
    Opt<::morvant::integrators::sen::growers::EProducersReceiptDTO> EProducersReceipt;
    Opt<Bytes> DocumentData;
    ::morvant::integrators::sen::growers::DocumentReturnStatus Status{};
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetDocumentResType, EProducersReceiptNs(), "GetDocumentResType",
                              MORVANT_SOAP_ELEMENT(EProducersReceipt, "EProducersReceipt"),
                              MORVANT_SOAP_ELEMENT(DocumentData, "DocumentData"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetDocumentResponse : GetDocumentResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDocumentResponse, GetDocumentResType, EProducersReceiptNs(),
                                      "GetDocumentResponse")

struct GetDocumentListReqType {
    ::morvant::integrators::sen::growers::FilterDocumentDateType FilterDateType{};
    DateTime StartDate{};
    DateTime EndDate{};
    Opt<::morvant::integrators::sen::growers::EProducersReceiptStatus> Status;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetDocumentListReqType, EProducersReceiptNs(), "GetDocumentListReqType",
                              MORVANT_SOAP_ELEMENT(FilterDateType, "FilterDateType"),
                              MORVANT_SOAP_ELEMENT(StartDate, "StartDate"),
                              MORVANT_SOAP_ELEMENT(EndDate, "EndDate"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"))

struct GetDocumentListRequest : GetDocumentListReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDocumentListRequest, GetDocumentListReqType, EProducersReceiptNs(),
                                      "GetDocumentListRequest")

struct GetDocumentListResType {
    Opt<std::vector<::morvant::integrators::sen::growers::EProducersReceiptDTO>> EProducersReceipts;
    ::morvant::integrators::sen::growers::DocumentReturnStatus Status{};
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetDocumentListResType, EProducersReceiptNs(), "GetDocumentListResType",
                              MORVANT_SOAP_ELEMENT(EProducersReceipts, "EProducersReceipts", Unbounded),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetDocumentListResponse : GetDocumentListResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDocumentListResponse, GetDocumentListResType, EProducersReceiptNs(),
                                      "GetDocumentListResponse")

struct CancelDocumentReqType {
    Opt<std::string> DocumentUuid;
    Opt<std::string> CancelReason;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(CancelDocumentReqType, EProducersReceiptNs(), "CancelDocumentReqType",
                              MORVANT_SOAP_ELEMENT(DocumentUuid, "DocumentUuid"),
                              MORVANT_SOAP_ELEMENT(CancelReason, "CancelReason"))

struct CancelDocumentRequest : CancelDocumentReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(CancelDocumentRequest, CancelDocumentReqType, EProducersReceiptNs(),
                                      "CancelDocumentRequest")

struct CancelDocumentResType {
    ::morvant::integrators::sen::growers::DocumentReturnStatus Status{};
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(CancelDocumentResType, EProducersReceiptNs(), "CancelDocumentResType",
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct CancelDocumentResponse : CancelDocumentResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(CancelDocumentResponse, CancelDocumentResType, EProducersReceiptNs(),
                                      "CancelDocumentResponse")

struct ApproveDocumentResType2 {
    Opt<std::vector<::morvant::integrators::sen::growers::ApproveDocumentResult>> ApproveResults;
    ::morvant::integrators::sen::growers::DocumentReturnStatus Status{};
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ApproveDocumentResType2, EProducersReceiptNs(), "ApproveDocumentResType",
                              MORVANT_SOAP_ELEMENT(ApproveResults, "ApproveResults", Unbounded),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct ApproveDocumentResType : ApproveDocumentResType2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(ApproveDocumentResType, ApproveDocumentResType2, EProducersReceiptNs(),
                                      "ApproveDocumentResType")

// The port IEProducersReceipt: every call posts to the proxy's address.
class IEProducersReceipt {
  public:
    explicit IEProducersReceipt(std::shared_ptr<platform::soap::THTTPRIO> rio);
    // Namespace, SOAP version, actions and fault classes of the port.
    static const platform::soap::Port& Description();
    platform::soap::THTTPRIO& RIO() const { return *rio_; }

    ::morvant::integrators::sen::growers::SendDocumentResponse SendDocument(
        const AuthToken& token,
        const ::morvant::integrators::sen::growers::SendDocumentRequest& request) const;
    ::morvant::integrators::sen::growers::GetReportResponse GetReport(
        const AuthToken& token, const ::morvant::integrators::sen::growers::GetReportRequest& request) const;
    ::morvant::integrators::sen::growers::GetReportStatusResponse GetReportStatus(
        const AuthToken& token,
        const ::morvant::integrators::sen::growers::GetReportStatusRequest& request) const;
    ::morvant::integrators::sen::growers::GetDocumentListResponse GetDocumentList(
        const AuthToken& token,
        const ::morvant::integrators::sen::growers::GetDocumentListRequest& request) const;
    ::morvant::integrators::sen::growers::GetReportListResponse GetReportList(
        const AuthToken& token,
        const ::morvant::integrators::sen::growers::GetReportListRequest& request) const;
    ::morvant::integrators::sen::growers::GetDocumentResponse GetDocument(
        const AuthToken& token,
        const ::morvant::integrators::sen::growers::GetDocumentRequest& request) const;
    ::morvant::integrators::sen::growers::CancelDocumentResponse CancelDocument(
        const AuthToken& token,
        const ::morvant::integrators::sen::growers::CancelDocumentRequest& request) const;
    ::morvant::integrators::sen::growers::ApproveDocumentResType ApproveDocument(
        const AuthToken& token,
        const ::morvant::integrators::sen::growers::ApproveDocumentReqType& request) const;

  private:
    std::shared_ptr<platform::soap::THTTPRIO> rio_;
};

}  // namespace morvant::integrators::sen::growers
