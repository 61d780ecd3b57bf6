#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "integrators/sen/bindings/SenSoap.h"

// The SEN token service (Login) and the SEN e-invoice service.
namespace morvant::integrators::sen::einvoice {

enum class FilterDocumentDateType { CreateDate, DocumentDate };
MORVANT_SOAP_ENUM(FilterDocumentDateType, EInvoiceNs(), "FilterDocumentDateType", "CreateDate",
                  "DocumentDate")

enum class DocumentDirection { Outgoing, Incoming };
MORVANT_SOAP_ENUM(DocumentDirection, EInvoiceNs(), "DocumentDirection", "Outgoing", "Incoming")

enum class OutgoingInvoiceStatus {
    Draft,
    CancelledBeforeSend,
    WaitingForConfirmation,
    InSignQueue,
    InEnvelopeQueue,
    InSendToGibQueue,
    SentToGib,
    SendInvoiceFailed,
    Completed,
    PendingAnswer,
    AcceptAnswered,
    RejectAnswered,
    AutomaticallyAccepted
};
MORVANT_SOAP_ENUM(OutgoingInvoiceStatus, EInvoiceNs(), "OutgoingInvoiceStatus", "Draft",
                  "CancelledBeforeSend", "WaitingForConfirmation", "InSignQueue", "InEnvelopeQueue",
                  "InSendToGibQueue", "SentToGib", "SendInvoiceFailed", "Completed", "PendingAnswer",
                  "AcceptAnswered", "RejectAnswered", "AutomaticallyAccepted")

enum class IncomingInvoiceStatus {
    Received,
    PendingAnswer,
    AcceptAnswered,
    AcceptAnswerCompleted,
    RejectAnswered,
    RejectAnswerCompleted,
    AutomaticallyAccepted
};
MORVANT_SOAP_ENUM(IncomingInvoiceStatus, EInvoiceNs(), "IncomingInvoiceStatus", "Received", "PendingAnswer",
                  "AcceptAnswered", "AcceptAnswerCompleted", "RejectAnswered", "RejectAnswerCompleted",
                  "AutomaticallyAccepted")

enum class ErpAllStatus { New, Processing, Completed, Cancelled, Error, Booked, All };
MORVANT_SOAP_ENUM(ErpAllStatus, EInvoiceNs(), "ErpAllStatus", "New", "Processing", "Completed", "Cancelled",
                  "Error", "Booked", "All")

enum class ErpStatus { New, Processing, Completed, Cancelled, Error, Booked };
MORVANT_SOAP_ENUM(ErpStatus, EInvoiceNs(), "ErpStatus", "New", "Processing", "Completed", "Cancelled",
                  "Error", "Booked")

enum class ErpRecievedAllStatus { Received, Unreceived, All };
MORVANT_SOAP_ENUM(ErpRecievedAllStatus, EInvoiceNs(), "ErpRecievedAllStatus", "Received", "Unreceived", "All")

enum class ErpRecievedStatus { Received, Unreceived };
MORVANT_SOAP_ENUM(ErpRecievedStatus, EInvoiceNs(), "ErpRecievedStatus", "Received", "Unreceived")

enum class AppResponseType { Accept, Reject };
MORVANT_SOAP_ENUM(AppResponseType, EInvoiceNs(), "AppResponseType", "Accept", "Reject")

enum class UUIDType { DocumentUUID, EnvelopeUUID };
MORVANT_SOAP_ENUM(UUIDType, EInvoiceNs(), "UUIDType", "DocumentUUID", "EnvelopeUUID")

enum class DocumentOutputType { Ubl, Envelope, Html, Pdf, Xml };
MORVANT_SOAP_ENUM(DocumentOutputType, EInvoiceNs(), "DocumentOutputType", "Ubl", "Envelope", "Html", "Pdf",
                  "Xml")

enum class HttpStatusCode {
    Continue,
    SwitchingProtocols,
    OK,
    Created,
    Accepted,
    NonAuthoritativeInformation,
    NoContent,
    ResetContent,
    PartialContent,
    MultipleChoices,
    Ambiguous,
    MovedPermanently,
    Moved,
    Found,
    Redirect,
    SeeOther,
    RedirectMethod,
    NotModified,
    UseProxy,
    Unused,
    TemporaryRedirect,
    RedirectKeepVerb,
    BadRequest,
    Unauthorized,
    PaymentRequired,
    Forbidden,
    NotFound,
    MethodNotAllowed,
    NotAcceptable,
    ProxyAuthenticationRequired,
    RequestTimeout,
    Conflict,
    Gone,
    LengthRequired,
    PreconditionFailed,
    RequestEntityTooLarge,
    RequestUriTooLong,
    UnsupportedMediaType,
    RequestedRangeNotSatisfiable,
    ExpectationFailed,
    UpgradeRequired,
    InternalServerError,
    NotImplemented,
    BadGateway,
    ServiceUnavailable,
    GatewayTimeout,
    HttpVersionNotSupported
};
MORVANT_SOAP_ENUM(HttpStatusCode, EInvoiceNs(), "HttpStatusCode", "Continue", "SwitchingProtocols", "OK",
                  "Created", "Accepted", "NonAuthoritativeInformation", "NoContent", "ResetContent",
                  "PartialContent", "MultipleChoices", "Ambiguous", "MovedPermanently", "Moved", "Found",
                  "Redirect", "SeeOther", "RedirectMethod", "NotModified", "UseProxy", "Unused",
                  "TemporaryRedirect", "RedirectKeepVerb", "BadRequest", "Unauthorized", "PaymentRequired",
                  "Forbidden", "NotFound", "MethodNotAllowed", "NotAcceptable", "ProxyAuthenticationRequired",
                  "RequestTimeout", "Conflict", "Gone", "LengthRequired", "PreconditionFailed",
                  "RequestEntityTooLarge", "RequestUriTooLong", "UnsupportedMediaType",
                  "RequestedRangeNotSatisfiable", "ExpectationFailed", "UpgradeRequired",
                  "InternalServerError", "NotImplemented", "BadGateway", "ServiceUnavailable",
                  "GatewayTimeout", "HttpVersionNotSupported")

using AuthToken = std::string;

namespace auth {

struct ServiceFaultType : platform::soap::ERemotableException {
    Opt<std::string> code;
    Opt<std::int32_t> errorCode;
    Opt<std::string> msg;
    Opt<std::string> traceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ServiceFaultType, AuthNs(), "ServiceFaultType",
                              MORVANT_SOAP_ELEMENT(code, "code"),
                              MORVANT_SOAP_ELEMENT(errorCode, "errorCode"), MORVANT_SOAP_ELEMENT(msg, "msg"),
                              MORVANT_SOAP_ELEMENT(traceId, "traceId"))

struct LoginRequestType {
    Opt<std::string> CustomerIdentity;
    Opt<std::string> EMail;
    Opt<std::string> Password;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(LoginRequestType, AuthNs(), "LoginRequestType",
                              MORVANT_SOAP_ELEMENT(CustomerIdentity, "CustomerIdentity"),
                              MORVANT_SOAP_ELEMENT(EMail, "EMail"),
                              MORVANT_SOAP_ELEMENT(Password, "Password"))

struct loginRequest : LoginRequestType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(loginRequest, LoginRequestType, AuthNs(), "loginRequest")

struct LoginResponseType {
    Opt<std::string> accessToken;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(LoginResponseType, AuthNs(), "LoginResponseType",
                              MORVANT_SOAP_ELEMENT(accessToken, "accessToken"))

struct loginResponse : LoginResponseType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(loginResponse, LoginResponseType, AuthNs(), "loginResponse")

// The port IAuthServicePortType: every call posts to the proxy's address.
class IAuthServicePortType {
  public:
    explicit IAuthServicePortType(std::shared_ptr<platform::soap::THTTPRIO> rio);
    // Namespace, SOAP version, actions and fault classes of the port.
    static const platform::soap::Port& Description();
    platform::soap::THTTPRIO& RIO() const { return *rio_; }

    ::morvant::integrators::sen::einvoice::auth::loginResponse Login(
        const ::morvant::integrators::sen::einvoice::auth::loginRequest& request) const;

  private:
    std::shared_ptr<platform::soap::THTTPRIO> rio_;
};

}  // namespace auth

using Array_Of_base64Binary = std::vector<std::string>;

using ApproveDraftInvoiceReqType2 = std::vector<std::string>;

using ApproveDraftInvoiceReqType = std::vector<std::string>;

struct ServiceFaultType : platform::soap::ERemotableException {
    Opt<std::string> code;
    Opt<std::int32_t> errorCode;
    Opt<std::string> msg;
    Opt<std::string> traceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ServiceFaultType, EInvoiceNs(), "ServiceFaultType",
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

struct SendInvoiceReqType {
    Opt<std::string> SenderGbAlias;
    Opt<std::string> ReceiverPkAlias;
    Opt<std::string> ErpReferenceId;
    Opt<std::string> CustomerBranchCode;
    Opt<std::string> MappingCode;
    Opt<std::string> InvoiceIdPrefix;
    Opt<std::string> XsltCode;
    Opt<Bytes> InvoiceData;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendInvoiceReqType, EInvoiceNs(), "SendInvoiceReqType",
                              MORVANT_SOAP_ELEMENT(SenderGbAlias, "SenderGbAlias"),
                              MORVANT_SOAP_ELEMENT(ReceiverPkAlias, "ReceiverPkAlias"),
                              MORVANT_SOAP_ELEMENT(ErpReferenceId, "ErpReferenceId"),
                              MORVANT_SOAP_ELEMENT(CustomerBranchCode, "CustomerBranchCode"),
                              MORVANT_SOAP_ELEMENT(MappingCode, "MappingCode"),
                              MORVANT_SOAP_ELEMENT(InvoiceIdPrefix, "InvoiceIdPrefix"),
                              MORVANT_SOAP_ELEMENT(XsltCode, "XsltCode"),
                              MORVANT_SOAP_ELEMENT(InvoiceData, "InvoiceData"))

struct SendInvoiceRequest : SendInvoiceReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendInvoiceRequest, SendInvoiceReqType, EInvoiceNs(),
                                      "SendInvoiceRequest")

struct SendInvoiceResType {
    Opt<std::string> InvoiceId;
    Opt<std::string> InvoiceUUID;
    Opt<std::string> EnvelopeUUID;
    Opt<std::string> SenderGbAlias;
    Opt<std::string> ReceiverPkAlias;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> StatusDetails;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(
    SendInvoiceResType, EInvoiceNs(), "SendInvoiceResType", MORVANT_SOAP_ELEMENT(InvoiceId, "InvoiceId"),
    MORVANT_SOAP_ELEMENT(InvoiceUUID, "InvoiceUUID"), MORVANT_SOAP_ELEMENT(EnvelopeUUID, "EnvelopeUUID"),
    MORVANT_SOAP_ELEMENT(SenderGbAlias, "SenderGbAlias"),
    MORVANT_SOAP_ELEMENT(ReceiverPkAlias, "ReceiverPkAlias"), MORVANT_SOAP_ELEMENT(Status, "Status"),
    MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
    MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
    MORVANT_SOAP_ELEMENT(StatusDetails, "StatusDetails"), MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct SendInvoiceResponse : SendInvoiceResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendInvoiceResponse, SendInvoiceResType, EInvoiceNs(),
                                      "SendInvoiceResponse")

struct GetInvoiceListReqType {
    ::morvant::integrators::sen::einvoice::FilterDocumentDateType FilterDateType{};
    DateTime StartDate{};
    DateTime EndDate{};
    Opt<::morvant::integrators::sen::einvoice::OutgoingInvoiceStatus> OutgoingInvoiceStatus;
    Opt<::morvant::integrators::sen::einvoice::IncomingInvoiceStatus> IncomingInvoiceStatus;
    ::morvant::integrators::sen::einvoice::DocumentDirection DocumentDirection{};
    Opt<::morvant::integrators::sen::einvoice::ErpRecievedAllStatus> ErpRecievedStatus;
    Opt<::morvant::integrators::sen::einvoice::ErpAllStatus> ErpStatus;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetInvoiceListReqType, EInvoiceNs(), "GetInvoiceListReqType",
                              MORVANT_SOAP_ELEMENT(FilterDateType, "FilterDateType"),
                              MORVANT_SOAP_ELEMENT(StartDate, "StartDate"),
                              MORVANT_SOAP_ELEMENT(EndDate, "EndDate"),
                              MORVANT_SOAP_ELEMENT(OutgoingInvoiceStatus, "OutgoingInvoiceStatus"),
                              MORVANT_SOAP_ELEMENT(IncomingInvoiceStatus, "IncomingInvoiceStatus"),
                              MORVANT_SOAP_ELEMENT(DocumentDirection, "DocumentDirection"),
                              MORVANT_SOAP_ELEMENT(ErpRecievedStatus, "ErpRecievedStatus"),
                              MORVANT_SOAP_ELEMENT(ErpStatus, "ErpStatus"))

struct GetInvoiceListRequest : GetInvoiceListReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceListRequest, GetInvoiceListReqType, EInvoiceNs(),
                                      "GetInvoiceListRequest")

struct InvoiceInfoDTO {
    std::int64_t Id{};
    Opt<std::string> InvoiceUUID;
    Opt<std::string> ProfileId;
    Opt<std::string> DocumentId;
    Opt<std::string> ErpReferenceId;
    DateTime IssueDate{};
    Opt<DateTime> IssueTime;
    Opt<std::string> DocumentType;
    Opt<std::string> DocumentCurrencyCode;
    Opt<std::string> SupplierId;
    Opt<std::string> SupplierTitle;
    Opt<std::string> SupplierAlias;
    Opt<std::string> CustomerId;
    Opt<std::string> CustomerTitle;
    Opt<std::string> CustomerAlias;
    Decimal TaxTotal{};
    Decimal PayableAmount{};
    std::int32_t IsRead{};
    Opt<::morvant::integrators::sen::einvoice::ErpStatus> ErpStatus;
    Opt<std::int64_t> ErpStatusEnumValue;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> EnvelopeUUID;
    Opt<std::string> EMailAddress;
    Opt<std::int32_t> EMailStatus;
    Opt<std::int32_t> IsErpRecieved;
    Opt<std::string> StatusDescription;
    Opt<std::string> BuyerPartyId;
    Opt<std::string> BuyerTitle;
    Opt<std::string> TaxRepresentativeId;
    Opt<std::string> TaxRepresentativeTitle;
    Opt<std::string> TaxRepresentativeAlias;
    Decimal LineExtensionAmount{};
    Decimal TaxIncAmount{};
    Decimal TaxExcAmount{};
    Decimal AllowanceTotalAmount{};
    std::int32_t LineCount{};
    std::int64_t CustomerBranchId{};
    Opt<std::string> CustomerBranchCode;
    Opt<std::string> AppRespUUID;
    Opt<std::string> AppResp;
    Opt<DateTime> AppRespDate;
    DateTime CreateAt{};
    Opt<std::string> GTB_REFNO;
    Opt<std::string> GTB_GCB_TESCILNO;
    Opt<DateTime> GTB_FIILI_IHRACAT_TARIHI;
    Opt<DateTime> GTB_REFNO_TARIHI;
    Opt<std::string> GibStatus;
    Opt<std::string> GibStatusMessage;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(
    InvoiceInfoDTO, EInvoiceNs(), "InvoiceInfoDTO", MORVANT_SOAP_ELEMENT(Id, "Id"),
    MORVANT_SOAP_ELEMENT(InvoiceUUID, "InvoiceUUID"), MORVANT_SOAP_ELEMENT(ProfileId, "ProfileId"),
    MORVANT_SOAP_ELEMENT(DocumentId, "DocumentId"), MORVANT_SOAP_ELEMENT(ErpReferenceId, "ErpReferenceId"),
    MORVANT_SOAP_ELEMENT(IssueDate, "IssueDate"), MORVANT_SOAP_ELEMENT(IssueTime, "IssueTime"),
    MORVANT_SOAP_ELEMENT(DocumentType, "DocumentType"),
    MORVANT_SOAP_ELEMENT(DocumentCurrencyCode, "DocumentCurrencyCode"),
    MORVANT_SOAP_ELEMENT(SupplierId, "SupplierId"), MORVANT_SOAP_ELEMENT(SupplierTitle, "SupplierTitle"),
    MORVANT_SOAP_ELEMENT(SupplierAlias, "SupplierAlias"), MORVANT_SOAP_ELEMENT(CustomerId, "CustomerId"),
    MORVANT_SOAP_ELEMENT(CustomerTitle, "CustomerTitle"),
    MORVANT_SOAP_ELEMENT(CustomerAlias, "CustomerAlias"), MORVANT_SOAP_ELEMENT(TaxTotal, "TaxTotal"),
    MORVANT_SOAP_ELEMENT(PayableAmount, "PayableAmount"), MORVANT_SOAP_ELEMENT(IsRead, "IsRead"),
    MORVANT_SOAP_ELEMENT(ErpStatus, "ErpStatus"),
    MORVANT_SOAP_ELEMENT(ErpStatusEnumValue, "ErpStatusEnumValue", Nillable),
    MORVANT_SOAP_ELEMENT(Status, "Status"), MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue"),
    MORVANT_SOAP_ELEMENT(EnvelopeUUID, "EnvelopeUUID"), MORVANT_SOAP_ELEMENT(EMailAddress, "EMailAddress"),
    MORVANT_SOAP_ELEMENT(EMailStatus, "EMailStatus"), MORVANT_SOAP_ELEMENT(IsErpRecieved, "IsErpRecieved"),
    MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
    MORVANT_SOAP_ELEMENT(BuyerPartyId, "BuyerPartyId"), MORVANT_SOAP_ELEMENT(BuyerTitle, "BuyerTitle"),
    MORVANT_SOAP_ELEMENT(TaxRepresentativeId, "TaxRepresentativeId"),
    MORVANT_SOAP_ELEMENT(TaxRepresentativeTitle, "TaxRepresentativeTitle"),
    MORVANT_SOAP_ELEMENT(TaxRepresentativeAlias, "TaxRepresentativeAlias"),
    MORVANT_SOAP_ELEMENT(LineExtensionAmount, "LineExtensionAmount"),
    MORVANT_SOAP_ELEMENT(TaxIncAmount, "TaxIncAmount"), MORVANT_SOAP_ELEMENT(TaxExcAmount, "TaxExcAmount"),
    MORVANT_SOAP_ELEMENT(AllowanceTotalAmount, "AllowanceTotalAmount"),
    MORVANT_SOAP_ELEMENT(LineCount, "LineCount"), MORVANT_SOAP_ELEMENT(CustomerBranchId, "CustomerBranchId"),
    MORVANT_SOAP_ELEMENT(CustomerBranchCode, "CustomerBranchCode"),
    MORVANT_SOAP_ELEMENT(AppRespUUID, "AppRespUUID"), MORVANT_SOAP_ELEMENT(AppResp, "AppResp"),
    MORVANT_SOAP_ELEMENT(AppRespDate, "AppRespDate"), MORVANT_SOAP_ELEMENT(CreateAt, "CreateAt"),
    MORVANT_SOAP_ELEMENT(GTB_REFNO, "GTB_REFNO"), MORVANT_SOAP_ELEMENT(GTB_GCB_TESCILNO, "GTB_GCB_TESCILNO"),
    MORVANT_SOAP_ELEMENT(GTB_FIILI_IHRACAT_TARIHI, "GTB_FIILI_IHRACAT_TARIHI"),
    MORVANT_SOAP_ELEMENT(GTB_REFNO_TARIHI, "GTB_REFNO_TARIHI"), MORVANT_SOAP_ELEMENT(GibStatus, "GibStatus"),
    MORVANT_SOAP_ELEMENT(GibStatusMessage, "GibStatusMessage"))

using Array_Of_InvoiceInfoDTO = std::vector<InvoiceInfoDTO>;

struct GetInvoiceListResType {
    Opt<std::vector<::morvant::integrators::sen::einvoice::InvoiceInfoDTO>> InvoiceList;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetInvoiceListResType, EInvoiceNs(), "GetInvoiceListResType",
                              MORVANT_SOAP_ELEMENT(InvoiceList, "InvoiceList", Unbounded),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetInvoiceListResponse : GetInvoiceListResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceListResponse, GetInvoiceListResType, EInvoiceNs(),
                                      "GetInvoiceListResponse")

struct GetInvoiceResType {
    Opt<std::vector<::morvant::integrators::sen::einvoice::InvoiceInfoDTO>> Invoices;
    Opt<std::vector<UblOutputData>> OutputDatas;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetInvoiceResType, EInvoiceNs(), "GetInvoiceResType",
                              MORVANT_SOAP_ELEMENT(Invoices, "Invoices", Unbounded),
                              MORVANT_SOAP_ELEMENT(OutputDatas, "OutputDatas", Unbounded),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetInvoiceResponse : GetInvoiceResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceResponse, GetInvoiceResType, EInvoiceNs(),
                                      "GetInvoiceResponse")

struct GetInvoiceReqType {
    Opt<std::string> UUID;
    Opt<::morvant::integrators::sen::einvoice::UUIDType> UUIDType;
    Opt<::morvant::integrators::sen::einvoice::DocumentDirection> DocumentDirection;
    Opt<std::vector<::morvant::integrators::sen::einvoice::DocumentOutputType>> OutputTypes;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetInvoiceReqType, EInvoiceNs(), "GetInvoiceReqType",
                              MORVANT_SOAP_ELEMENT(UUID, "UUID"), MORVANT_SOAP_ELEMENT(UUIDType, "UUIDType"),
                              MORVANT_SOAP_ELEMENT(DocumentDirection, "DocumentDirection"),
                              MORVANT_SOAP_ELEMENT(OutputTypes, "OutputTypes", Unbounded))

struct GetInvoiceRequest : GetInvoiceReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceRequest, GetInvoiceReqType, EInvoiceNs(), "GetInvoiceRequest")

struct GetInvoiceStatusReqType {
    Opt<std::string> UUID;
    Opt<::morvant::integrators::sen::einvoice::UUIDType> UUIDType;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetInvoiceStatusReqType, EInvoiceNs(), "GetInvoiceStatusReqType",
                              MORVANT_SOAP_ELEMENT(UUID, "UUID"), MORVANT_SOAP_ELEMENT(UUIDType, "UUIDType"))

struct GetInvoiceStatusRequest : GetInvoiceStatusReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceStatusRequest, GetInvoiceStatusReqType, EInvoiceNs(),
                                      "GetInvoiceStatusRequest")

struct InvoiceStatus {
    Opt<std::string> InvoiceUUID;
    Opt<std::string> EnvelopeUUID;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> GibStatus;
    Opt<std::string> GibStatusMessage;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(InvoiceStatus, EInvoiceNs(), "InvoiceStatus",
                              MORVANT_SOAP_ELEMENT(InvoiceUUID, "InvoiceUUID"),
                              MORVANT_SOAP_ELEMENT(EnvelopeUUID, "EnvelopeUUID"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(GibStatus, "GibStatus"),
                              MORVANT_SOAP_ELEMENT(GibStatusMessage, "GibStatusMessage"))

using Array_Of_InvoiceStatus = std::vector<InvoiceStatus>;

struct GetInvoiceStatusResType {
    Opt<std::vector<::morvant::integrators::sen::einvoice::InvoiceStatus>> InvoiceStatuses;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetInvoiceStatusResType, EInvoiceNs(), "GetInvoiceStatusResType",
                              MORVANT_SOAP_ELEMENT(InvoiceStatuses, "InvoiceStatuses", Unbounded),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetInvoiceStatusResponse : GetInvoiceStatusResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceStatusResponse, GetInvoiceStatusResType, EInvoiceNs(),
                                      "GetInvoiceStatusResponse")

struct GetInvoiceListStatusReqType {
    Opt<std::vector<std::string>> UUIDList;
    Opt<::morvant::integrators::sen::einvoice::UUIDType> UUIDType;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetInvoiceListStatusReqType, EInvoiceNs(), "GetInvoiceListStatusReqType",
                              MORVANT_SOAP_ELEMENT(UUIDList, "UUIDList", Unbounded),
                              MORVANT_SOAP_ELEMENT(UUIDType, "UUIDType"))

struct GetInvoiceListStatusRequest : GetInvoiceListStatusReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceListStatusRequest, GetInvoiceListStatusReqType, EInvoiceNs(),
                                      "GetInvoiceListStatusRequest")

struct GetInvoiceListStatusResType {
    Opt<std::vector<::morvant::integrators::sen::einvoice::InvoiceStatus>> InvoiceStatuses;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetInvoiceListStatusResType, EInvoiceNs(), "GetInvoiceListStatusResType",
                              MORVANT_SOAP_ELEMENT(InvoiceStatuses, "InvoiceStatuses", Unbounded),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetInvoiceListStatusResponse : GetInvoiceListStatusResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceListStatusResponse, GetInvoiceListStatusResType, EInvoiceNs(),
                                      "GetInvoiceListStatusResponse")

struct GetInvoiceAppResponseReqType {
    Opt<std::string> UUID;
    Opt<::morvant::integrators::sen::einvoice::DocumentDirection> DocumentDirection;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetInvoiceAppResponseReqType, EInvoiceNs(), "GetInvoiceAppResponseReqType",
                              MORVANT_SOAP_ELEMENT(UUID, "UUID"),
                              MORVANT_SOAP_ELEMENT(DocumentDirection, "DocumentDirection"))

struct GetInvoiceAppResponseRequest : GetInvoiceAppResponseReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceAppResponseRequest, GetInvoiceAppResponseReqType,
                                      EInvoiceNs(), "GetInvoiceAppResponseRequest")

struct GetInvoiceAppResponseInfo {
    Opt<std::string> AppResponseUUID;
    Opt<::morvant::integrators::sen::einvoice::AppResponseType> ResponseType;
    Opt<DateTime> IssueDate;
    Opt<DateTime> IssueTime;
    Opt<std::string> Description;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetInvoiceAppResponseInfo, EInvoiceNs(), "GetInvoiceAppResponseInfo",
                              MORVANT_SOAP_ELEMENT(AppResponseUUID, "AppResponseUUID"),
                              MORVANT_SOAP_ELEMENT(ResponseType, "ResponseType"),
                              MORVANT_SOAP_ELEMENT(IssueDate, "IssueDate"),
                              MORVANT_SOAP_ELEMENT(IssueTime, "IssueTime"),
                              MORVANT_SOAP_ELEMENT(Description, "Description"))

struct GetInvoiceAppResponseResType {
    Opt<::morvant::integrators::sen::einvoice::GetInvoiceAppResponseInfo> AppResponse;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetInvoiceAppResponseResType, EInvoiceNs(), "GetInvoiceAppResponseResType",
                              MORVANT_SOAP_ELEMENT(AppResponse, "AppResponse"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetInvoiceAppResponseResponse : GetInvoiceAppResponseResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceAppResponseResponse, GetInvoiceAppResponseResType,
                                      EInvoiceNs(), "GetInvoiceAppResponseResponse")

struct GetInvoiceSystemResponseReqType {
    Opt<std::string> UUID;
    Opt<::morvant::integrators::sen::einvoice::UUIDType> UUIDType;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetInvoiceSystemResponseReqType, EInvoiceNs(),
                              "GetInvoiceSystemResponseReqType", MORVANT_SOAP_ELEMENT(UUID, "UUID"),
                              MORVANT_SOAP_ELEMENT(UUIDType, "UUIDType"))

struct GetInvoiceSystemResponseRequest : GetInvoiceSystemResponseReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceSystemResponseRequest, GetInvoiceSystemResponseReqType,
                                      EInvoiceNs(), "GetInvoiceSystemResponseRequest")

struct GetInvoiceSystemResponseResType {
    Opt<Bytes> SystemResponseData;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetInvoiceSystemResponseResType, EInvoiceNs(),
                              "GetInvoiceSystemResponseResType",
                              MORVANT_SOAP_ELEMENT(SystemResponseData, "SystemResponseData"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetInvoiceSystemResponseResponse : GetInvoiceSystemResponseResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceSystemResponseResponse, GetInvoiceSystemResponseResType,
                                      EInvoiceNs(), "GetInvoiceSystemResponseResponse")

struct GetUnReceivedIncomingInvoiceReqType {
    Opt<std::vector<::morvant::integrators::sen::einvoice::DocumentOutputType>> OutputTypes;
    Opt<::morvant::integrators::sen::einvoice::ErpRecievedStatus> ErpRecievedStatus;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetUnReceivedIncomingInvoiceReqType, EInvoiceNs(),
                              "GetUnReceivedIncomingInvoiceReqType",
                              MORVANT_SOAP_ELEMENT(OutputTypes, "OutputTypes", Unbounded),
                              MORVANT_SOAP_ELEMENT(ErpRecievedStatus, "ErpRecievedStatus"))

struct GetUnReceivedIncomingInvoiceRequest : GetUnReceivedIncomingInvoiceReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetUnReceivedIncomingInvoiceRequest,
                                      GetUnReceivedIncomingInvoiceReqType, EInvoiceNs(),
                                      "GetUnReceivedIncomingInvoiceRequest")

struct GetUnReceivedIncomingInvoiceResType {
    Opt<std::vector<::morvant::integrators::sen::einvoice::InvoiceInfoDTO>> Invoices;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetUnReceivedIncomingInvoiceResType, EInvoiceNs(),
                              "GetUnReceivedIncomingInvoiceResType",
                              MORVANT_SOAP_ELEMENT(Invoices, "Invoices", Unbounded),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetUnReceivedIncomingInvoiceResponse : GetUnReceivedIncomingInvoiceResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetUnReceivedIncomingInvoiceResponse,
                                      GetUnReceivedIncomingInvoiceResType, EInvoiceNs(),
                                      "GetUnReceivedIncomingInvoiceResponse")

struct SendAppResponseReqType {
    Opt<std::string> InvoiceUUID;
    Opt<::morvant::integrators::sen::einvoice::AppResponseType> ResponseType;
    Opt<std::string> Description;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendAppResponseReqType, EInvoiceNs(), "SendAppResponseReqType",
                              MORVANT_SOAP_ELEMENT(InvoiceUUID, "InvoiceUUID"),
                              MORVANT_SOAP_ELEMENT(ResponseType, "ResponseType"),
                              MORVANT_SOAP_ELEMENT(Description, "Description"))

struct SendAppResponseRequest : SendAppResponseReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendAppResponseRequest, SendAppResponseReqType, EInvoiceNs(),
                                      "SendAppResponseRequest")

struct SendAppResponseResType {
    Opt<std::string> AppResponseUUID;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendAppResponseResType, EInvoiceNs(), "SendAppResponseResType",
                              MORVANT_SOAP_ELEMENT(AppResponseUUID, "AppResponseUUID"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct SendAppResponseResponse : SendAppResponseResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendAppResponseResponse, SendAppResponseResType, EInvoiceNs(),
                                      "SendAppResponseResponse")

struct SendInvoiceResponseReqType {
    Opt<std::string> InvoiceUUID;
    Opt<::morvant::integrators::sen::einvoice::AppResponseType> ResponseType;
    Opt<std::string> Description;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendInvoiceResponseReqType, EInvoiceNs(), "SendInvoiceResponseReqType",
                              MORVANT_SOAP_ELEMENT(InvoiceUUID, "InvoiceUUID"),
                              MORVANT_SOAP_ELEMENT(ResponseType, "ResponseType"),
                              MORVANT_SOAP_ELEMENT(Description, "Description"))

struct SendInvoiceResponseRequest : SendInvoiceResponseReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendInvoiceResponseRequest, SendInvoiceResponseReqType, EInvoiceNs(),
                                      "SendInvoiceResponseRequest")

struct SendInvoiceResponseResType {
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendInvoiceResponseResType, EInvoiceNs(), "SendInvoiceResponseResType",
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct SendInvoiceResponseResponse : SendInvoiceResponseResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendInvoiceResponseResponse, SendInvoiceResponseResType, EInvoiceNs(),
                                      "SendInvoiceResponseResponse")

struct SetStatusReqType {
    Opt<std::vector<std::string>> UUIDList;
    Opt<::morvant::integrators::sen::einvoice::ErpStatus> ErpStatus;
    Opt<::morvant::integrators::sen::einvoice::ErpRecievedStatus> ErpRecievedStatus;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SetStatusReqType, EInvoiceNs(), "SetStatusReqType",
                              MORVANT_SOAP_ELEMENT(UUIDList, "UUIDList", Unbounded),
                              MORVANT_SOAP_ELEMENT(ErpStatus, "ErpStatus"),
                              MORVANT_SOAP_ELEMENT(ErpRecievedStatus, "ErpRecievedStatus"))

struct SetStatusRequest : SetStatusReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SetStatusRequest, SetStatusReqType, EInvoiceNs(), "SetStatusRequest")

struct SetStatusResType {
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SetStatusResType, EInvoiceNs(), "SetStatusResType",
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct SetStatusResponse : SetStatusResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SetStatusResponse, SetStatusResType, EInvoiceNs(), "SetStatusResponse")

struct CancelDraftInvoiceWsReqType2 {
    Opt<std::vector<std::string>> UUIDList;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(CancelDraftInvoiceWsReqType2, EInvoiceNs(), "CancelDraftInvoiceWsReqType",
                              MORVANT_SOAP_ELEMENT(UUIDList, "UUIDList", Unbounded))

struct CancelDraftInvoiceWsReqType : CancelDraftInvoiceWsReqType2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(CancelDraftInvoiceWsReqType, CancelDraftInvoiceWsReqType2, EInvoiceNs(),
                                      "CancelDraftInvoiceWsReqType")

struct CancelDraftInvoiceWsResType {
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(CancelDraftInvoiceWsResType, EInvoiceNs(), "CancelDraftInvoiceWsResType",
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct CancelDraftInvoiceResponse : CancelDraftInvoiceWsResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(CancelDraftInvoiceResponse, CancelDraftInvoiceWsResType, EInvoiceNs(),
                                      "CancelDraftInvoiceResponse")

struct ApproveInvoiceResult {
    Opt<std::string> InvoiceUUID;
    Opt<std::string> InvoiceId;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ApproveInvoiceResult, EInvoiceNs(), "ApproveInvoiceResult",
                              MORVANT_SOAP_ELEMENT(InvoiceUUID, "InvoiceUUID"),
                              MORVANT_SOAP_ELEMENT(InvoiceId, "InvoiceId"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"))

using Array_Of_ApproveInvoiceResult = std::vector<ApproveInvoiceResult>;

struct ApproveDraftInvoiceResType2 {
    Opt<std::vector<::morvant::integrators::sen::einvoice::ApproveInvoiceResult>> ApproveResults;
    Opt<std::string> Status;
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ApproveDraftInvoiceResType2, EInvoiceNs(), "ApproveDraftInvoiceResType",
                              MORVANT_SOAP_ELEMENT(ApproveResults, "ApproveResults", Unbounded),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct ApproveDraftInvoiceResType : ApproveDraftInvoiceResType2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(ApproveDraftInvoiceResType, ApproveDraftInvoiceResType2, EInvoiceNs(),
                                      "ApproveDraftInvoiceResType")

// The port IEInvoiceServicePortType: every call posts to the proxy's address.
class IEInvoiceServicePortType {
  public:
    explicit IEInvoiceServicePortType(std::shared_ptr<platform::soap::THTTPRIO> rio);
    // Namespace, SOAP version, actions and fault classes of the port.
    static const platform::soap::Port& Description();
    platform::soap::THTTPRIO& RIO() const { return *rio_; }

    ::morvant::integrators::sen::einvoice::SendInvoiceResponse SendInvoice(
        const AuthToken& token,
        const ::morvant::integrators::sen::einvoice::SendInvoiceRequest& request) const;
    ::morvant::integrators::sen::einvoice::SendAppResponseResponse SendAppResponse(
        const AuthToken& token,
        const ::morvant::integrators::sen::einvoice::SendAppResponseRequest& request) const;
    ::morvant::integrators::sen::einvoice::SendInvoiceResponseResponse SendInvoiceResponse(
        const AuthToken& token,
        const ::morvant::integrators::sen::einvoice::SendInvoiceResponseRequest& request) const;
    ::morvant::integrators::sen::einvoice::GetInvoiceListResponse GetInvoiceList(
        const AuthToken& token,
        const ::morvant::integrators::sen::einvoice::GetInvoiceListRequest& request) const;
    ::morvant::integrators::sen::einvoice::GetUnReceivedIncomingInvoiceResponse GetUnReceivedIncomingInvoice(
        const AuthToken& token,
        const ::morvant::integrators::sen::einvoice::GetUnReceivedIncomingInvoiceRequest& request) const;
    ::morvant::integrators::sen::einvoice::GetInvoiceResponse GetInvoice(
        const AuthToken& token,
        const ::morvant::integrators::sen::einvoice::GetInvoiceRequest& request) const;
    ::morvant::integrators::sen::einvoice::GetInvoiceStatusResponse GetInvoiceStatus(
        const AuthToken& token,
        const ::morvant::integrators::sen::einvoice::GetInvoiceStatusRequest& request) const;
    ::morvant::integrators::sen::einvoice::GetInvoiceListStatusResponse GetInvoiceListStatus(
        const AuthToken& token,
        const ::morvant::integrators::sen::einvoice::GetInvoiceListStatusRequest& request) const;
    ::morvant::integrators::sen::einvoice::GetInvoiceAppResponseResponse GetInvoiceAppResponse(
        const AuthToken& token,
        const ::morvant::integrators::sen::einvoice::GetInvoiceAppResponseRequest& request) const;
    ::morvant::integrators::sen::einvoice::GetInvoiceSystemResponseResponse GetInvoiceSystemResponse(
        const AuthToken& token,
        const ::morvant::integrators::sen::einvoice::GetInvoiceSystemResponseRequest& request) const;
    ::morvant::integrators::sen::einvoice::SetStatusResponse SetStatus(
        const AuthToken& token, const ::morvant::integrators::sen::einvoice::SetStatusRequest& request) const;
    ::morvant::integrators::sen::einvoice::CancelDraftInvoiceResponse CancelDraftInvoice(
        const AuthToken& token,
        const ::morvant::integrators::sen::einvoice::CancelDraftInvoiceWsReqType& request) const;
    ::morvant::integrators::sen::einvoice::ApproveDraftInvoiceResType ApproveDraftInvoice(
        const ::morvant::integrators::sen::einvoice::ApproveDraftInvoiceReqType& request,
        const AuthToken& token) const;

  private:
    std::shared_ptr<platform::soap::THTTPRIO> rio_;
};

}  // namespace morvant::integrators::sen::einvoice
