/*
 * Declares the SOAP data model and client bindings of two SEN ports: IAuthServicePortType, whose
 * types sit in the nested auth namespace, and IEInvoiceServicePortType for e-invoices. Login takes
 * only a loginRequest and returns a loginResponse whose accessToken is optional text. Every
 * e-invoice method takes an AuthToken, itself a std::string, next to its request and places it
 * with TokenIn(EInvoiceNs()). As in the producer-receipt bindings, ...ReqType and ...ResType
 * structures hold the fields, and derived ...Request and ...Response types give the element names
 * the methods use. The enumerations here are separate C++ types from their namesakes in the
 * growers namespace.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "integrators/sen/bindings/SenSoap.h"
#include "platform/soap/Declare.h"

// The SEN token service (Login) and the SEN e-invoice service.
namespace morvant::integrators::sen::einvoice {

// Has the same enumerators as growers::FilterDocumentDateType but is a distinct type in
// EInvoiceNs(). It is the required first field of GetInvoiceListReqType.
MORVANT_SOAP_ENUMERATION(FilterDocumentDateType, EInvoiceNs(), "FilterDocumentDateType", CreateDate,
    DocumentDate);

// Required in GetInvoiceListReqType, but optional in GetInvoiceReqType and
// GetInvoiceAppResponseReqType.
MORVANT_SOAP_ENUMERATION(DocumentDirection, EInvoiceNs(), "DocumentDirection", Outgoing, Incoming);

// Optional in GetInvoiceListReqType next to IncomingInvoiceStatus. The type lets either, both or
// neither be set, whatever DocumentDirection holds.
MORVANT_SOAP_ENUMERATION(OutgoingInvoiceStatus, EInvoiceNs(), "OutgoingInvoiceStatus", Draft,
    CancelledBeforeSend, WaitingForConfirmation, InSignQueue, InEnvelopeQueue, InSendToGibQueue, SentToGib,
    SendInvoiceFailed, Completed, PendingAnswer, AcceptAnswered, RejectAnswered, AutomaticallyAccepted);

MORVANT_SOAP_ENUMERATION(IncomingInvoiceStatus, EInvoiceNs(), "IncomingInvoiceStatus", Received,
    PendingAnswer, AcceptAnswered, AcceptAnswerCompleted, RejectAnswered, RejectAnswerCompleted,
    AutomaticallyAccepted);

// Holds the ErpStatus values plus All. Only the list filter in GetInvoiceListReqType takes it,
// while SetStatusReqType and InvoiceInfoDTO use ErpStatus, so All can be sent only as a filter.
MORVANT_SOAP_ENUMERATION(ErpAllStatus, EInvoiceNs(), "ErpAllStatus", New, Processing, Completed, Cancelled,
    Error, Booked, All);

MORVANT_SOAP_ENUMERATION(ErpStatus, EInvoiceNs(), "ErpStatus", New, Processing, Completed, Cancelled, Error,
    Booked);

// Holds the ErpRecievedStatus values plus All, and is used only by the ErpRecievedStatus filter of
// GetInvoiceListReqType.
MORVANT_SOAP_ENUMERATION(ErpRecievedAllStatus, EInvoiceNs(), "ErpRecievedAllStatus", Received, Unreceived,
    All);

// Taken by GetUnReceivedIncomingInvoiceReqType and SetStatusReqType, neither of which accepts All.
MORVANT_SOAP_ENUMERATION(ErpRecievedStatus, EInvoiceNs(), "ErpRecievedStatus", Received, Unreceived);

// Sent plain in SendAppResponseReqType and SendInvoiceResponseReqType, and decoded through Enum<>
// in GetInvoiceAppResponseInfo.
MORVANT_SOAP_ENUMERATION(AppResponseType, EInvoiceNs(), "AppResponseType", Accept, Reject);

// Tells which kind of identifier the UUID or UUIDList field holds in the get, status, list-status
// and system-response requests. It is optional in each of them.
MORVANT_SOAP_ENUMERATION(UUIDType, EInvoiceNs(), "UUIDType", DocumentUUID, EnvelopeUUID);

// Holds the growers values plus Xml. The requests here take a list of these values in OutputTypes
// rather than a single value.
MORVANT_SOAP_ENUMERATION(DocumentOutputType, EInvoiceNs(), "DocumentOutputType", Ubl, Envelope, Html, Pdf,
    Xml);

MORVANT_SOAP_ENUMERATION(HttpStatusCode, EInvoiceNs(), "HttpStatusCode", Continue, SwitchingProtocols, OK,
    Created, Accepted, NonAuthoritativeInformation, NoContent, ResetContent, PartialContent, MultipleChoices,
    Ambiguous, MovedPermanently, Moved, Found, Redirect, SeeOther, RedirectMethod, NotModified, UseProxy,
    Unused, TemporaryRedirect, RedirectKeepVerb, BadRequest, Unauthorized, PaymentRequired, Forbidden,
    NotFound, MethodNotAllowed, NotAcceptable, ProxyAuthenticationRequired, RequestTimeout, Conflict, Gone,
    LengthRequired, PreconditionFailed, RequestEntityTooLarge, RequestUriTooLong, UnsupportedMediaType,
    RequestedRangeNotSatisfiable, ExpectationFailed, UpgradeRequired, InternalServerError, NotImplemented,
    BadGateway, ServiceUnavailable, GatewayTimeout, HttpVersionNotSupported);

using AuthToken = std::string;

namespace auth {

// This is the fault the Login port lists through FaultOf. It names its trace field traceId in
// lower case, while the response types use TraceId.
MORVANT_SOAP_UNQUALIFIED_FAULT(ServiceFaultType, AuthNs(), "ServiceFaultType",
    (Opt<std::string>, code),
    (Opt<std::int32_t>, errorCode),
    (Opt<std::string>, msg),
    (Opt<std::string>, traceId));

// All three fields are optional in the type, so nothing here stops a request from going out with
// any of them missing.
MORVANT_SOAP_UNQUALIFIED_STRUCT(LoginRequestType, AuthNs(), "LoginRequestType",
    (Opt<std::string>, CustomerIdentity),
    (Opt<std::string>, EMail),
    (Opt<std::string>, Password));

// Adds no fields. It supplies the lower-case element name loginRequest, which is the type Login
// takes.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(loginRequest, LoginRequestType, AuthNs(), "loginRequest");

// accessToken is optional, so its presence has to be checked before it is read.
MORVANT_SOAP_UNQUALIFIED_STRUCT(LoginResponseType, AuthNs(), "LoginResponseType",
    (Opt<std::string>, accessToken));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(loginResponse, LoginResponseType, AuthNs(), "loginResponse");

// The port IAuthServicePortType: every call posts to the proxy's address.
class IAuthServicePortType : public platform::soap::Binding {
  public:
    // Built like the e-invoice port, but Description() here supplies a Port whose action is the
    // fixed Login rather than the %operationName% pattern.
    explicit IAuthServicePortType(std::shared_ptr<const platform::soap::THTTPRIO> rio)
        : Binding(std::move(rio), Description()) {}
    // Namespace, SOAP version, actions and fault classes of the port.
    static const platform::soap::Port& Description();

    // Has no part list and no AuthToken: the request is the only argument, unlike every method of
    // IEInvoiceServicePortType.
    Method<auth::loginResponse(auth::loginRequest)> Login{*this, "Login"};
};

}  // namespace auth

using Array_Of_base64Binary = std::vector<std::string>;

using ApproveDraftInvoiceReqType2 = std::vector<std::string>;

using ApproveDraftInvoiceReqType = std::vector<std::string>;

// This is the fault class that IEInvoiceServicePortType lists. It shares its XML name with
// auth::ServiceFaultType but lives in EInvoiceNs(), and all its fields are optional.
MORVANT_SOAP_UNQUALIFIED_FAULT(ServiceFaultType, EInvoiceNs(), "ServiceFaultType",
    (Opt<std::string>, code),
    (Opt<std::int32_t>, errorCode),
    (Opt<std::string>, msg),
    (Opt<std::string>, traceId));

// Every field is optional. InvoiceData carries the document as Bytes, and the SenderGbAlias and
// ReceiverPkAlias fields appear again in SendInvoiceResType.
MORVANT_SOAP_UNQUALIFIED_STRUCT(SendInvoiceReqType, EInvoiceNs(), "SendInvoiceReqType",
    (Opt<std::string>, SenderGbAlias),
    (Opt<std::string>, ReceiverPkAlias),
    (Opt<std::string>, ErpReferenceId),
    (Opt<std::string>, CustomerBranchCode),
    (Opt<std::string>, MappingCode),
    (Opt<std::string>, InvoiceIdPrefix),
    (Opt<std::string>, XsltCode),
    (Opt<Bytes>, InvoiceData));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(SendInvoiceRequest, SendInvoiceReqType, EInvoiceNs(),
    "SendInvoiceRequest");

// Holds both InvoiceUUID and EnvelopeUUID, the two kinds of identifier that UUIDType
// distinguishes. Status is optional text with a nillable StatusEnumValue.
MORVANT_SOAP_UNQUALIFIED_STRUCT(SendInvoiceResType, EInvoiceNs(), "SendInvoiceResType",
    (Opt<std::string>, InvoiceId),
    (Opt<std::string>, InvoiceUUID),
    (Opt<std::string>, EnvelopeUUID),
    (Opt<std::string>, SenderGbAlias),
    (Opt<std::string>, ReceiverPkAlias),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, StatusDetails),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(SendInvoiceResponse, SendInvoiceResType, EInvoiceNs(),
    "SendInvoiceResponse");

// FilterDateType, StartDate, EndDate and DocumentDirection are required, and the status filters
// are optional. Fields named like their enumeration spell out the type fully qualified, because
// inside the structure the member of that name would otherwise be found instead of the
// enumeration.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetInvoiceListReqType, EInvoiceNs(), "GetInvoiceListReqType",
    (FilterDocumentDateType, FilterDateType),
    (DateTime, StartDate),
    (DateTime, EndDate),
    (Opt<::morvant::integrators::sen::einvoice::OutgoingInvoiceStatus>, OutgoingInvoiceStatus),
    (Opt<::morvant::integrators::sen::einvoice::IncomingInvoiceStatus>, IncomingInvoiceStatus),
    (::morvant::integrators::sen::einvoice::DocumentDirection, DocumentDirection),
    (Opt<ErpRecievedAllStatus>, ErpRecievedStatus),
    (Opt<ErpAllStatus>, ErpStatus));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetInvoiceListRequest, GetInvoiceListReqType, EInvoiceNs(),
    "GetInvoiceListRequest");

// Unlike the producer-receipt DTO, many fields are required: Id, IssueDate, TaxTotal,
// PayableAmount, IsRead, LineExtensionAmount, TaxIncAmount, TaxExcAmount, AllowanceTotalAmount,
// LineCount, CustomerBranchId and CreateAt. ErpStatus is decoded through Enum<>. StatusEnumValue
// is declared without the explicit element name and Nillable flag that ErpStatusEnumValue has.
MORVANT_SOAP_UNQUALIFIED_STRUCT(InvoiceInfoDTO, EInvoiceNs(), "InvoiceInfoDTO",
    (std::int64_t, Id),
    (Opt<std::string>, InvoiceUUID),
    (Opt<std::string>, ProfileId),
    (Opt<std::string>, DocumentId),
    (Opt<std::string>, ErpReferenceId),
    (DateTime, IssueDate),
    (Opt<DateTime>, IssueTime),
    (Opt<std::string>, DocumentType),
    (Opt<std::string>, DocumentCurrencyCode),
    (Opt<std::string>, SupplierId),
    (Opt<std::string>, SupplierTitle),
    (Opt<std::string>, SupplierAlias),
    (Opt<std::string>, CustomerId),
    (Opt<std::string>, CustomerTitle),
    (Opt<std::string>, CustomerAlias),
    (Decimal, TaxTotal),
    (Decimal, PayableAmount),
    (std::int32_t, IsRead),
    (Opt<Enum<::morvant::integrators::sen::einvoice::ErpStatus>>, ErpStatus),
    (Opt<std::int64_t>, ErpStatusEnumValue, "ErpStatusEnumValue", Nillable),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue),
    (Opt<std::string>, EnvelopeUUID),
    (Opt<std::string>, EMailAddress),
    (Opt<std::int32_t>, EMailStatus),
    (Opt<std::int32_t>, IsErpRecieved),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, BuyerPartyId),
    (Opt<std::string>, BuyerTitle),
    (Opt<std::string>, TaxRepresentativeId),
    (Opt<std::string>, TaxRepresentativeTitle),
    (Opt<std::string>, TaxRepresentativeAlias),
    (Decimal, LineExtensionAmount),
    (Decimal, TaxIncAmount),
    (Decimal, TaxExcAmount),
    (Decimal, AllowanceTotalAmount),
    (std::int32_t, LineCount),
    (std::int64_t, CustomerBranchId),
    (Opt<std::string>, CustomerBranchCode),
    (Opt<std::string>, AppRespUUID),
    (Opt<std::string>, AppResp),
    (Opt<DateTime>, AppRespDate),
    (DateTime, CreateAt),
    (Opt<std::string>, GTB_REFNO),
    (Opt<std::string>, GTB_GCB_TESCILNO),
    (Opt<DateTime>, GTB_FIILI_IHRACAT_TARIHI),
    (Opt<DateTime>, GTB_REFNO_TARIHI),
    (Opt<std::string>, GibStatus),
    (Opt<std::string>, GibStatusMessage));

using Array_Of_InvoiceInfoDTO = std::vector<InvoiceInfoDTO>;

// As in every e-invoice response type here, Status is optional text rather than a required
// enumeration. InvoiceList is an optional Unbounded vector, so an absent list and an empty one
// differ.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetInvoiceListResType, EInvoiceNs(), "GetInvoiceListResType",
    (Opt<std::vector<InvoiceInfoDTO>>, InvoiceList, "InvoiceList", Unbounded),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetInvoiceListResponse, GetInvoiceListResType, EInvoiceNs(),
    "GetInvoiceListResponse");

// Invoices and OutputDatas are two independent optional lists, and the type itself does not pair
// an output entry with an invoice.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetInvoiceResType, EInvoiceNs(), "GetInvoiceResType",
    (Opt<std::vector<InvoiceInfoDTO>>, Invoices, "Invoices", Unbounded),
    (Opt<std::vector<UblOutputData>>, OutputDatas, "OutputDatas", Unbounded),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetInvoiceResponse, GetInvoiceResType, EInvoiceNs(),
    "GetInvoiceResponse");

// All fields are optional. OutputTypes holds a list of DocumentOutputType values, whereas
// growers::GetDocumentReqType takes a single OutputType.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetInvoiceReqType, EInvoiceNs(), "GetInvoiceReqType",
    (Opt<std::string>, UUID),
    (Opt<::morvant::integrators::sen::einvoice::UUIDType>, UUIDType),
    (Opt<::morvant::integrators::sen::einvoice::DocumentDirection>, DocumentDirection),
    (Opt<std::vector<DocumentOutputType>>, OutputTypes, "OutputTypes", Unbounded));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetInvoiceRequest, GetInvoiceReqType, EInvoiceNs(),
    "GetInvoiceRequest");

// Holds one UUID with its UUIDType; GetInvoiceListStatusReqType is the list form.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetInvoiceStatusReqType, EInvoiceNs(), "GetInvoiceStatusReqType",
    (Opt<std::string>, UUID),
    (Opt<::morvant::integrators::sen::einvoice::UUIDType>, UUIDType));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetInvoiceStatusRequest, GetInvoiceStatusReqType, EInvoiceNs(),
    "GetInvoiceStatusRequest");

// One entry of the status lists in GetInvoiceStatusResType and GetInvoiceListStatusResType.
// GibStatus and GibStatusMessage match the fields of the same names in InvoiceInfoDTO.
MORVANT_SOAP_UNQUALIFIED_STRUCT(InvoiceStatus, EInvoiceNs(), "InvoiceStatus",
    (Opt<std::string>, InvoiceUUID),
    (Opt<std::string>, EnvelopeUUID),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, GibStatus),
    (Opt<std::string>, GibStatusMessage));

using Array_Of_InvoiceStatus = std::vector<InvoiceStatus>;

// InvoiceStatuses is optional and Unbounded, so it can come back absent, empty or with several
// entries.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetInvoiceStatusResType, EInvoiceNs(), "GetInvoiceStatusResType",
    (Opt<std::vector<InvoiceStatus>>, InvoiceStatuses, "InvoiceStatuses", Unbounded),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetInvoiceStatusResponse, GetInvoiceStatusResType, EInvoiceNs(),
    "GetInvoiceStatusResponse");

// A single UUIDType covers every string in UUIDList.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetInvoiceListStatusReqType, EInvoiceNs(), "GetInvoiceListStatusReqType",
    (Opt<std::vector<std::string>>, UUIDList, "UUIDList", Unbounded),
    (Opt<::morvant::integrators::sen::einvoice::UUIDType>, UUIDType));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetInvoiceListStatusRequest, GetInvoiceListStatusReqType,
    EInvoiceNs(), "GetInvoiceListStatusRequest");

MORVANT_SOAP_UNQUALIFIED_STRUCT(GetInvoiceListStatusResType, EInvoiceNs(), "GetInvoiceListStatusResType",
    (Opt<std::vector<InvoiceStatus>>, InvoiceStatuses, "InvoiceStatuses", Unbounded),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetInvoiceListStatusResponse, GetInvoiceListStatusResType,
    EInvoiceNs(), "GetInvoiceListStatusResponse");

// Takes a DocumentDirection but, unlike the other UUID-keyed requests, no UUIDType.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetInvoiceAppResponseReqType, EInvoiceNs(), "GetInvoiceAppResponseReqType",
    (Opt<std::string>, UUID),
    (Opt<::morvant::integrators::sen::einvoice::DocumentDirection>, DocumentDirection));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetInvoiceAppResponseRequest, GetInvoiceAppResponseReqType,
    EInvoiceNs(), "GetInvoiceAppResponseRequest");

// Every field is optional. ResponseType is decoded through Enum<>, while the request types send
// AppResponseType plain.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetInvoiceAppResponseInfo, EInvoiceNs(), "GetInvoiceAppResponseInfo",
    (Opt<std::string>, AppResponseUUID),
    (Opt<Enum<AppResponseType>>, ResponseType),
    (Opt<DateTime>, IssueDate),
    (Opt<DateTime>, IssueTime),
    (Opt<std::string>, Description));

MORVANT_SOAP_UNQUALIFIED_STRUCT(GetInvoiceAppResponseResType, EInvoiceNs(), "GetInvoiceAppResponseResType",
    (Opt<GetInvoiceAppResponseInfo>, AppResponse),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetInvoiceAppResponseResponse, GetInvoiceAppResponseResType,
    EInvoiceNs(), "GetInvoiceAppResponseResponse");

// Has the same fields as GetInvoiceStatusReqType, under its own type and element names.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetInvoiceSystemResponseReqType, EInvoiceNs(),
    "GetInvoiceSystemResponseReqType",
    (Opt<std::string>, UUID),
    (Opt<::morvant::integrators::sen::einvoice::UUIDType>, UUIDType));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetInvoiceSystemResponseRequest, GetInvoiceSystemResponseReqType,
    EInvoiceNs(), "GetInvoiceSystemResponseRequest");

// SystemResponseData arrives as Bytes and, being optional like Status, may be absent even when
// Status is set.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetInvoiceSystemResponseResType, EInvoiceNs(),
    "GetInvoiceSystemResponseResType",
    (Opt<Bytes>, SystemResponseData),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetInvoiceSystemResponseResponse, GetInvoiceSystemResponseResType,
    EInvoiceNs(), "GetInvoiceSystemResponseResponse");

// Has no date range: OutputTypes and ErpRecievedStatus are the only inputs, and both are optional.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetUnReceivedIncomingInvoiceReqType, EInvoiceNs(),
    "GetUnReceivedIncomingInvoiceReqType",
    (Opt<std::vector<DocumentOutputType>>, OutputTypes, "OutputTypes", Unbounded),
    (Opt<::morvant::integrators::sen::einvoice::ErpRecievedStatus>, ErpRecievedStatus));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetUnReceivedIncomingInvoiceRequest,
    GetUnReceivedIncomingInvoiceReqType, EInvoiceNs(), "GetUnReceivedIncomingInvoiceRequest");

// Returns InvoiceInfoDTO entries like GetInvoiceListResType, but from a request that carries no
// filter dates.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetUnReceivedIncomingInvoiceResType, EInvoiceNs(),
    "GetUnReceivedIncomingInvoiceResType",
    (Opt<std::vector<InvoiceInfoDTO>>, Invoices, "Invoices", Unbounded),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetUnReceivedIncomingInvoiceResponse,
    GetUnReceivedIncomingInvoiceResType, EInvoiceNs(), "GetUnReceivedIncomingInvoiceResponse");

// Has the same fields as SendInvoiceResponseReqType but is a distinct type. Its response adds an
// AppResponseUUID that SendInvoiceResponseResType lacks.
MORVANT_SOAP_UNQUALIFIED_STRUCT(SendAppResponseReqType, EInvoiceNs(), "SendAppResponseReqType",
    (Opt<std::string>, InvoiceUUID),
    (Opt<AppResponseType>, ResponseType),
    (Opt<std::string>, Description));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(SendAppResponseRequest, SendAppResponseReqType, EInvoiceNs(),
    "SendAppResponseRequest");

MORVANT_SOAP_UNQUALIFIED_STRUCT(SendAppResponseResType, EInvoiceNs(), "SendAppResponseResType",
    (Opt<std::string>, AppResponseUUID),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(SendAppResponseResponse, SendAppResponseResType, EInvoiceNs(),
    "SendAppResponseResponse");

MORVANT_SOAP_UNQUALIFIED_STRUCT(SendInvoiceResponseReqType, EInvoiceNs(), "SendInvoiceResponseReqType",
    (Opt<std::string>, InvoiceUUID),
    (Opt<AppResponseType>, ResponseType),
    (Opt<std::string>, Description));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(SendInvoiceResponseRequest, SendInvoiceResponseReqType, EInvoiceNs(),
    "SendInvoiceResponseRequest");

MORVANT_SOAP_UNQUALIFIED_STRUCT(SendInvoiceResponseResType, EInvoiceNs(), "SendInvoiceResponseResType",
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(SendInvoiceResponseResponse, SendInvoiceResponseResType, EInvoiceNs(),
    "SendInvoiceResponseResponse");

// ErpStatus and ErpRecievedStatus are each optional, and neither accepts All. Both are sent
// together with the UUIDList.
MORVANT_SOAP_UNQUALIFIED_STRUCT(SetStatusReqType, EInvoiceNs(), "SetStatusReqType",
    (Opt<std::vector<std::string>>, UUIDList, "UUIDList", Unbounded),
    (Opt<::morvant::integrators::sen::einvoice::ErpStatus>, ErpStatus),
    (Opt<::morvant::integrators::sen::einvoice::ErpRecievedStatus>, ErpRecievedStatus));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(SetStatusRequest, SetStatusReqType, EInvoiceNs(), "SetStatusRequest");

MORVANT_SOAP_UNQUALIFIED_STRUCT(SetStatusResType, EInvoiceNs(), "SetStatusResType",
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(SetStatusResponse, SetStatusResType, EInvoiceNs(),
    "SetStatusResponse");

// Holds the UUIDList under the XML name CancelDraftInvoiceWsReqType. The derived type below keeps
// that same name and is what CancelDraftInvoice takes, with no ...Request wrapper.
MORVANT_SOAP_UNQUALIFIED_STRUCT(CancelDraftInvoiceWsReqType2, EInvoiceNs(), "CancelDraftInvoiceWsReqType",
    (Opt<std::vector<std::string>>, UUIDList, "UUIDList", Unbounded));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(CancelDraftInvoiceWsReqType, CancelDraftInvoiceWsReqType2,
    EInvoiceNs(), "CancelDraftInvoiceWsReqType");

MORVANT_SOAP_UNQUALIFIED_STRUCT(CancelDraftInvoiceWsResType, EInvoiceNs(), "CancelDraftInvoiceWsResType",
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(CancelDraftInvoiceResponse, CancelDraftInvoiceWsResType, EInvoiceNs(),
    "CancelDraftInvoiceResponse");

// One entry of ApproveResults, with Status as optional text like the surrounding responses.
MORVANT_SOAP_UNQUALIFIED_STRUCT(ApproveInvoiceResult, EInvoiceNs(), "ApproveInvoiceResult",
    (Opt<std::string>, InvoiceUUID),
    (Opt<std::string>, InvoiceId),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription));

using Array_Of_ApproveInvoiceResult = std::vector<ApproveInvoiceResult>;

// Holds the fields under the XML name ApproveDraftInvoiceResType, which the derived
// ApproveDraftInvoiceResType below reuses as the return type of ApproveDraftInvoice.
MORVANT_SOAP_UNQUALIFIED_STRUCT(ApproveDraftInvoiceResType2, EInvoiceNs(), "ApproveDraftInvoiceResType",
    (Opt<std::vector<ApproveInvoiceResult>>, ApproveResults, "ApproveResults", Unbounded),
    (Opt<std::string>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(ApproveDraftInvoiceResType, ApproveDraftInvoiceResType2, EInvoiceNs(),
    "ApproveDraftInvoiceResType");

// The port IEInvoiceServicePortType: every call posts to the proxy's address.
class IEInvoiceServicePortType : public platform::soap::Binding {
  public:
    // Moves the shared proxy into Binding with the static Port from Description(). The Method
    // members are then initialised in declaration order, each given *this.
    explicit IEInvoiceServicePortType(std::shared_ptr<const platform::soap::THTTPRIO> rio)
        : Binding(std::move(rio), Description()) {}
    // Namespace, SOAP version, actions and fault classes of the port.
    static const platform::soap::Port& Description();

    // Each part list follows the order of its signature: TokenIn(EInvoiceNs()) for the AuthToken,
    // then PartSpec::Body() for the request.
    Method<einvoice::SendInvoiceResponse(AuthToken, einvoice::SendInvoiceRequest)> SendInvoice{
        *this, "SendInvoice", {TokenIn(EInvoiceNs()), PartSpec::Body()}};
    Method<einvoice::SendAppResponseResponse(AuthToken, einvoice::SendAppResponseRequest)> SendAppResponse{
        *this, "SendAppResponse", {TokenIn(EInvoiceNs()), PartSpec::Body()}};
    // This member shares its name with the response type, and inside the class that name refers to
    // the member. The type is therefore written einvoice::SendInvoiceResponse.
    Method<einvoice::SendInvoiceResponseResponse(AuthToken, einvoice::SendInvoiceResponseRequest)>
        SendInvoiceResponse{*this, "SendInvoiceResponse", {TokenIn(EInvoiceNs()), PartSpec::Body()}};
    Method<einvoice::GetInvoiceListResponse(AuthToken, einvoice::GetInvoiceListRequest)> GetInvoiceList{
        *this, "GetInvoiceList", {TokenIn(EInvoiceNs()), PartSpec::Body()}};
    Method<einvoice::GetUnReceivedIncomingInvoiceResponse(AuthToken,
                                                          einvoice::GetUnReceivedIncomingInvoiceRequest)>
        GetUnReceivedIncomingInvoice{
            *this, "GetUnReceivedIncomingInvoice", {TokenIn(EInvoiceNs()), PartSpec::Body()}};
    Method<einvoice::GetInvoiceResponse(AuthToken, einvoice::GetInvoiceRequest)> GetInvoice{
        *this, "GetInvoice", {TokenIn(EInvoiceNs()), PartSpec::Body()}};
    Method<einvoice::GetInvoiceStatusResponse(AuthToken, einvoice::GetInvoiceStatusRequest)> GetInvoiceStatus{
        *this, "GetInvoiceStatus", {TokenIn(EInvoiceNs()), PartSpec::Body()}};
    Method<einvoice::GetInvoiceListStatusResponse(AuthToken, einvoice::GetInvoiceListStatusRequest)>
        GetInvoiceListStatus{*this, "GetInvoiceListStatus", {TokenIn(EInvoiceNs()), PartSpec::Body()}};
    Method<einvoice::GetInvoiceAppResponseResponse(AuthToken, einvoice::GetInvoiceAppResponseRequest)>
        GetInvoiceAppResponse{*this, "GetInvoiceAppResponse", {TokenIn(EInvoiceNs()), PartSpec::Body()}};
    Method<einvoice::GetInvoiceSystemResponseResponse(AuthToken, einvoice::GetInvoiceSystemResponseRequest)>
        GetInvoiceSystemResponse{
            *this, "GetInvoiceSystemResponse", {TokenIn(EInvoiceNs()), PartSpec::Body()}};
    Method<einvoice::SetStatusResponse(AuthToken, einvoice::SetStatusRequest)> SetStatus{
        *this, "SetStatus", {TokenIn(EInvoiceNs()), PartSpec::Body()}};
    // Takes CancelDraftInvoiceWsReqType directly as its request.
    Method<einvoice::CancelDraftInvoiceResponse(AuthToken, einvoice::CancelDraftInvoiceWsReqType)>
        CancelDraftInvoice{*this, "CancelDraftInvoice", {TokenIn(EInvoiceNs()), PartSpec::Body()}};
    // This is the only method whose request comes before the token, so both the signature and the
    // part list are reversed. The bare string list goes as the part named
    // ApproveDraftInvoiceReqType.
    Method<einvoice::ApproveDraftInvoiceResType(einvoice::ApproveDraftInvoiceReqType, AuthToken)>
        ApproveDraftInvoice{*this,
                            "ApproveDraftInvoice",
                            {PartSpec("ApproveDraftInvoiceReqType", EInvoiceNs()), TokenIn(EInvoiceNs())}};
};

}  // namespace morvant::integrators::sen::einvoice
