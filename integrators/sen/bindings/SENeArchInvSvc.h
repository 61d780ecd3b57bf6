/*
 * Declares the data contract and client port for the e-archive invoice service, all under
 * EArchiveNs(). Enumerations come first, then the fault and struct types. Most requests and
 * responses are a base ReqType or ResType plus a derived wrapper that adds no fields but carries
 * the element name the operation uses. IEArchiveInvoice ties these together: each Method member
 * names an operation, its response and argument types, and the parts those arguments fill, mostly
 * an auth token followed by the wrapper as the body. The response types report through a required
 * Status enumeration with an optional StatusEnumValue, description and TraceId. Service errors
 * arrive as ServiceFaultType, the fault class the port registers.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "integrators/sen/bindings/SenSoap.h"
#include "platform/soap/Declare.h"

// The SEN e-archive invoice service.
namespace morvant::integrators::sen::earchive {

// Read from CancelInvoiceResType.Status, the only type here that uses this set rather than
// EArchiveReturnStatus.
MORVANT_SOAP_ENUMERATION(CancelEArchiveInvoiceMethodReturnStatus, EArchiveNs(),
    "CancelEArchiveInvoiceMethodReturnStatus", Success, ConfigurationError, UnregisteredService,
    InputValidationFailed, Error);

// Shared call status of the query and approval responses; unlike the cancel codes it has
// NotExists. Enumerator names such as Success, Failed and Sended recur across enumerations, so a
// value is always named through its own type.
MORVANT_SOAP_ENUMERATION(EArchiveReturnStatus, EArchiveNs(), "EArchiveReturnStatus", Success, NotExists,
    ConfigurationError, UnregisteredService, InputValidationFailed, Error);

// Report lifecycle, read from EarchiveReportDTO.Status and GetReportStatusResType.ReportStatus.
MORVANT_SOAP_ENUMERATION(EArchiveReportStatus, EArchiveNs(), "EArchiveReportStatus", NotCreated, Created,
    CreateError, Signed, Controlled, Sended, Failed, Completed);

// Written into SendDocumentReqType.SendingType; that field shares the type's name, so the struct
// spells the type with its full namespace.
MORVANT_SOAP_ENUMERATION(SendingType, EArchiveNs(), "SendingType", ELEKTRONIK, KAGIT);

// Per-invoice outcome codes used by SendDocumentResType and ApproveEArchiveInvoiceResult, while
// the approve response reports its overall call status with EArchiveReturnStatus.
MORVANT_SOAP_ENUMERATION(SendInvoiceMethodReturnStatus, EArchiveNs(), "SendInvoiceMethodReturnStatus",
    Accepted, AcceptedAsDraft, ConfigurationError, UnregisteredService, InputValidationFailed, MappingFailed,
    InvalidReceiver, InvalidSender, SchemaSchematronValidationFailed, SignatureValidationFailed,
    IdNumberError, DuplicateUUID, DuplicateID, SendingError);

// Paired with a UUID string in GetInvoiceStatusReqType, GetReportStatusReqType and
// GetDocumentReqType to label what that UUID refers to.
MORVANT_SOAP_ENUMERATION(EarchiveUUIDType, EArchiveNs(), "EarchiveUUIDType", DocumentUUID, ReportUUID);

// Used only by EarchiveInvoiceDTO.EMailStatus, where it is wrapped in Opt and Enum and backed by
// EMailStatusEnumValue.
MORVANT_SOAP_ENUMERATION(EMailStatus, EArchiveNs(), "EMailStatus", Waiting, Sended, Failed);

// Has the single value Db, yet EarchiveInvoiceDTO.StoreType, which uses it, is required.
MORVANT_SOAP_ENUMERATION(DocumentStoreType, EArchiveNs(), "DocumentStoreType", Db);

// Chosen through GetDocumentReqType.OutputType; the despatch namespace declares its own type with
// the same values, and the two are not interchangeable.
MORVANT_SOAP_ENUMERATION(DocumentOutputType, EArchiveNs(), "DocumentOutputType", Ubl, Envelope, Html, Pdf,
    Xml);

// Required in GetDocumentListReqType, where it names which date StartDate and EndDate filter on.
MORVANT_SOAP_ENUMERATION(FilterDocumentDateType, EArchiveNs(), "FilterDocumentDateType", CreateDate,
    DocumentDate);

// Per-invoice processing state, used by EarchiveInvoiceDTO, EArchiveInvoiceStatus and as the
// optional filter of GetDocumentListReqType.
MORVANT_SOAP_ENUMERATION(EArchiveStatus, EArchiveNs(), "EArchiveStatus", Draft, InSignQueue, SignError,
    WaitingReport, InReportQueue, ReportCreated, ReportCreateError, WaitingCancelReportNotReported,
    WaitingCancelReport, InCancelReportQueue, CancelReportCreated, CancelReportCreateError);

// Backs the required EarchiveInvoiceDTO.DocumentType, whose integer companion is
// DocumentTypeEnumValue.
MORVANT_SOAP_ENUMERATION(InvoiceTypeCode, EArchiveNs(), "InvoiceTypeCode", SATIS, IADE, TEVKIFAT,
    TEVKIFATIADE, ISTISNA, OZELMATRAH, IHRACKAYITLI, SGK, KOMISYONCU, HKSSATIS, HKSKOMISYONCU);

// TRY is given as a pair: the C++ enumerator is TRY_ while the value written to and read from XML
// stays TRY; every other code uses one name for both.
MORVANT_SOAP_ENUMERATION(CurrencyCode, EArchiveNs(), "CurrencyCode", AED, AFN, ALL, AMD, ANG, AOA, ARS, AUD,
    AWG, AZN, BAM, BBD, BDT, BGN, BHD, BIF, BMD, BND, BOB, BOV, BRL, BSD, BTN, BWP, BYN, BZD, CAD, CDF, CHE,
    CHF, CHW, CLF, CLP, CNY, COP, COU, CRC, CUC, CUP, CVE, CZK, DJF, DKK, DOP, DZD, EEK, EGP, ERN, ETB, EUR,
    FJD, FKP, GBP, GEL, GHS, GIP, GMD, GNF, GTQ, GWP, GYD, HKD, HNL, HRK, HTG, HUF, IDR, ILS, INR, IQD, IRR,
    ISK, JMD, JOD, JPY, KES, KGS, KHR, KMF, KPW, KRW, KWD, KYD, KZT, LAK, LBP, LKR, LRD, LSL, LTL, LVL, LYD,
    MAD, MDL, MGA, MKD, MMK, MNT, MOP, MRO, MUR, MVR, MWK, MXN, MXV, MYR, MZN, NAD, NGN, NIO, NOK, NPR, NZD,
    OMR, PAB, PEN, PGK, PHP, PKR, PLN, PYG, QAR, RON, RSD, RUB, RWF, SAR, SBD, SCR, SDG, SEK, SGD, SHP, SLL,
    SOS, SRD, STD, SVC, SYP, SZL, THB, TJS, TMT, TND, TOP, (TRY_, "TRY"), TTD, TWD, TZS, UAH, UGX, USD, USN,
    USS, UYI, UYU, UZS, VEF, VND, VUV, WST, XAF, XAG, XAU, XBA, XBB, XBC, XBD, XCD, XDR, XFU, XOF, XPD, XPF,
    XPT, XTS, XXX, YER, ZAR, ZMK, ZWL);

// Backs the required EarchiveInvoiceDTO.ProfileId.
MORVANT_SOAP_ENUMERATION(ProfileIdEArchive, EArchiveNs(), "ProfileIdEArchive", EARSIVFATURA, TICARIFATURA,
    TEMELFATURA, YOLCUBERABERFATURA, IHRACAT, OZELFATURA, KAMU, HKS);

using AuthToken = std::string;

using ApproveEArchiveInvoiceReqType2 = std::vector<std::string>;

using ApproveEArchiveInvoiceReqType = std::vector<std::string>;

using GetInvoiceListStatusReqType = std::vector<std::string>;

using GetInvoiceListStatusRequest = std::vector<std::string>;

// Fault payload the port registers in Description(); all four members are optional and lower-case,
// unlike the struct fields below, so a fault may arrive with any of them missing.
MORVANT_SOAP_UNQUALIFIED_FAULT(ServiceFaultType, EArchiveNs(), "ServiceFaultType",
    (Opt<std::string>, code),
    (Opt<std::int32_t>, errorCode),
    (Opt<std::string>, msg),
    (Opt<std::string>, traceId));

// Body of SendDocument and SendEReceipt through the derived SendEArchiveInvoiceRequest. Every
// field is optional, so the type itself enforces nothing; InvoiceData is its only byte field.
MORVANT_SOAP_UNQUALIFIED_STRUCT(SendDocumentReqType, EArchiveNs(), "SendDocumentReqType",
    (Opt<::morvant::integrators::sen::earchive::SendingType>, SendingType),
    (Opt<std::string>, ErpReferenceId),
    (Opt<std::string>, CustomerBranchCode),
    (Opt<std::string>, MappingCode),
    (Opt<std::string>, InvoiceIdPrefix),
    (Opt<std::string>, XsltCode),
    (Opt<Bytes>, InvoiceData),
    (Opt<bool>, IsOnlineSale),
    (Opt<bool>, IncludeDocumentData));

// Adds no fields; it only gives the SendDocumentReqType layout the element name
// SendEArchiveInvoiceRequest. The other DERIVED_STRUCT wrappers follow the same pattern.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(SendEArchiveInvoiceRequest, SendDocumentReqType, EArchiveNs(),
    "SendEArchiveInvoiceRequest");

// Status is the only required field; StatusEnumValue is nillable, so it can be present yet empty.
MORVANT_SOAP_UNQUALIFIED_STRUCT(SendDocumentResType, EArchiveNs(), "SendDocumentResType",
    (Opt<std::string>, InvoiceId),
    (Opt<std::string>, InvoiceUUID),
    (Enum<SendInvoiceMethodReturnStatus>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, StatusDetails),
    (Opt<std::string>, TraceId),
    (Opt<Bytes>, UblData));

// Return type of both SendDocument and SendEReceipt.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(SendInvoiceResponse, SendDocumentResType, EArchiveNs(),
    "SendInvoiceResponse");

// FilterDateType, StartDate and EndDate are required, so a list request always carries a date
// range; EArchiveStatus optionally narrows it and is spelled with the full namespace because the
// field shares the type's name.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetDocumentListReqType, EArchiveNs(), "GetDocumentListReqType",
    (FilterDocumentDateType, FilterDateType),
    (DateTime, StartDate),
    (DateTime, EndDate),
    (Opt<::morvant::integrators::sen::earchive::EArchiveStatus>, EArchiveStatus));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetDocumentListRequest, GetDocumentListReqType, EArchiveNs(),
    "GetDocumentListRequest");

// One invoice row returned by GetDocumentList and GetDocument. Each enumerated field (ProfileId,
// DocumentType, DocumentCurrencyCode, StoreType, EMailStatus, Status) is followed by a nillable
// EnumValue integer, and the first three EnumValue fields have no enumerated partner here. Id,
// FromArchive, IsRead and IsReceipt are required plain integers, not bool.
MORVANT_SOAP_UNQUALIFIED_STRUCT(EarchiveInvoiceDTO, EArchiveNs(), "EarchiveInvoiceDTO",
    (Opt<std::int64_t>, SendingTypeEnumValue, "SendingTypeEnumValue", Nillable),
    (Opt<std::int64_t>, PaymentMethodEnumValue, "PaymentMethodEnumValue", Nillable),
    (Opt<std::int64_t>, DocumentSourceTypeEnumValue, "DocumentSourceTypeEnumValue", Nillable),
    (std::int64_t, Id),
    (Opt<std::string>, InvoiceUUID),
    (Enum<ProfileIdEArchive>, ProfileId),
    (Opt<std::int64_t>, ProfileIdEnumValue, "ProfileIdEnumValue", Nillable),
    (Opt<std::string>, DocumentId),
    (Opt<DateTime>, IssueDate),
    (Opt<DateTime>, IssueTime),
    (Enum<InvoiceTypeCode>, DocumentType),
    (Opt<std::int64_t>, DocumentTypeEnumValue, "DocumentTypeEnumValue", Nillable),
    (Enum<CurrencyCode>, DocumentCurrencyCode),
    (Opt<std::int64_t>, DocumentCurrencyCodeEnumValue, "DocumentCurrencyCodeEnumValue", Nillable),
    (Opt<std::string>, SupplierId),
    (Opt<std::string>, SupplierTitle),
    (Opt<std::string>, CustomerId),
    (Opt<std::string>, CustomerTitle),
    (Opt<Decimal>, TaxTotal),
    (Opt<Decimal>, LineExtensionAmount),
    (Opt<Decimal>, TaxIncAmount),
    (Opt<Decimal>, TaxExcAmount),
    (Opt<Decimal>, AllowanceTotalAmount),
    (Opt<Decimal>, PayableAmount),
    (Opt<std::int32_t>, LineCount),
    (std::int32_t, FromArchive),
    (std::int32_t, IsRead),
    (Enum<DocumentStoreType>, StoreType),
    (Opt<std::int64_t>, StoreTypeEnumValue, "StoreTypeEnumValue", Nillable),
    (Opt<std::string>, StoreLocation),
    (Opt<std::string>, EMailAddress),
    (Opt<Enum<::morvant::integrators::sen::earchive::EMailStatus>>, EMailStatus),
    (Opt<std::int64_t>, EMailStatusEnumValue, "EMailStatusEnumValue", Nillable),
    (Opt<std::int32_t>, IsErpRecieved),
    (Opt<std::int64_t>, CustomerBranchId),
    (Enum<EArchiveStatus>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (std::int32_t, IsReceipt));

using Array_Of_EarchiveInvoiceDTO = std::vector<EarchiveInvoiceDTO>;

// EarchiveInvoices is an optional unbounded list, so a reply can leave it absent as well as empty,
// and callers need to handle both.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetDocumentListResType, EArchiveNs(), "GetDocumentListResType",
    (Enum<EArchiveReturnStatus>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId),
    (Opt<std::vector<EarchiveInvoiceDTO>>, EarchiveInvoices, "EarchiveInvoices", Unbounded));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetDocumentListResponse, GetDocumentListResType, EArchiveNs(),
    "GetDocumentListResponse");

// Report row from GetReport and GetReportList; only Id and Status are required.
MORVANT_SOAP_UNQUALIFIED_STRUCT(EarchiveReportDTO, EArchiveNs(), "EarchiveReportDTO",
    (std::int64_t, Id),
    (Opt<std::string>, ReportUUID),
    (Opt<std::string>, ReportNo),
    (Opt<DateTime>, SectionStartDate),
    (Opt<DateTime>, SectionEndDate),
    (Opt<DateTime>, SendAt),
    (Enum<EArchiveReportStatus>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription));

using Array_Of_EarchiveReportDTO = std::vector<EarchiveReportDTO>;

// Status item returned singly by GetInvoiceStatus and as a list by GetInvoiceListStatus;
// InvoiceUUID and InvoiceId are both optional, so either may be missing.
MORVANT_SOAP_UNQUALIFIED_STRUCT(EArchiveInvoiceStatus, EArchiveNs(), "EArchiveInvoiceStatus",
    (Opt<std::string>, InvoiceUUID),
    (Opt<std::string>, InvoiceId),
    (Enum<EArchiveStatus>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription));

using Array_Of_EArchiveInvoiceStatus = std::vector<EArchiveInvoiceStatus>;

// Per-invoice outcome inside ApproveResults, using the send codes rather than
// EArchiveReturnStatus.
MORVANT_SOAP_UNQUALIFIED_STRUCT(ApproveEArchiveInvoiceResult, EArchiveNs(), "ApproveEArchiveInvoiceResult",
    (Opt<std::string>, InvoiceUUID),
    (Opt<std::string>, InvoiceId),
    (Enum<SendInvoiceMethodReturnStatus>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription));

using Array_Of_ApproveEArchiveInvoiceResult = std::vector<ApproveEArchiveInvoiceResult>;

// All three fields are optional; TotalAmount is a Decimal, not a floating type.
MORVANT_SOAP_UNQUALIFIED_STRUCT(CancelInvoiceReqType, EArchiveNs(), "CancelInvoiceReqType",
    (Opt<std::string>, InvoiceUUID),
    (Opt<DateTime>, CancelDate),
    (Opt<Decimal>, TotalAmount));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(CancelInvoiceRequest, CancelInvoiceReqType, EArchiveNs(),
    "CancelInvoiceRequest");

MORVANT_SOAP_UNQUALIFIED_STRUCT(CancelInvoiceResType, EArchiveNs(), "CancelInvoiceResType",
    (Enum<CancelEArchiveInvoiceMethodReturnStatus>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(CancelInvoiceResponse, CancelInvoiceResType, EArchiveNs(),
    "CancelInvoiceResponse");

// Declared under the XML name ApproveEArchiveInvoiceResType; the 2 suffix keeps the C++ name free
// for the derived type below, which carries the same XML name and is what ApproveEArchiveInvoice
// returns.
MORVANT_SOAP_UNQUALIFIED_STRUCT(ApproveEArchiveInvoiceResType2, EArchiveNs(), "ApproveEArchiveInvoiceResType",
    (Opt<std::vector<ApproveEArchiveInvoiceResult>>, ApproveResults, "ApproveResults", Unbounded),
    (Enum<EArchiveReturnStatus>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(ApproveEArchiveInvoiceResType, ApproveEArchiveInvoiceResType2,
    EArchiveNs(), "ApproveEArchiveInvoiceResType");

// Both fields are optional; UUIDType labels what the UUID string refers to.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetInvoiceStatusReqType, EArchiveNs(), "GetInvoiceStatusReqType",
    (Opt<std::string>, UUID),
    (Opt<EarchiveUUIDType>, UUIDType));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetInvoiceStatusRequest, GetInvoiceStatusReqType, EArchiveNs(),
    "GetInvoiceStatusRequest");

// InvoiceStatus is optional, so a reply can carry only the status fields and no invoice status.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetInvoiceStatusResType, EArchiveNs(), "GetInvoiceStatusResType",
    (Opt<EArchiveInvoiceStatus>, InvoiceStatus),
    (Enum<EArchiveReturnStatus>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetInvoiceStatusResponse, GetInvoiceStatusResType, EArchiveNs(),
    "GetInvoiceStatusResponse");

// Answer to GetInvoiceListStatus, whose request is a bare list of strings rather than a struct.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetInvoiceListStatusResType, EArchiveNs(), "GetInvoiceListStatusResType",
    (Opt<std::vector<EArchiveInvoiceStatus>>, InvoiceStatuses, "InvoiceStatuses", Unbounded),
    (Enum<EArchiveReturnStatus>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetInvoiceListStatusResponse, GetInvoiceListStatusResType,
    EArchiveNs(), "GetInvoiceListStatusResponse");

MORVANT_SOAP_UNQUALIFIED_STRUCT(GetReportReqType, EArchiveNs(), "GetReportReqType",
    (Opt<std::string>, ReportUUID));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetReportRequest, GetReportReqType, EArchiveNs(), "GetReportRequest");

// Report metadata and ReportData bytes are separate optional fields, so either can be absent
// regardless of Status.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetReportResType, EArchiveNs(), "GetReportResType",
    (Opt<EarchiveReportDTO>, Report),
    (Opt<Bytes>, ReportData),
    (Enum<EArchiveReturnStatus>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetReportResponse, GetReportResType, EArchiveNs(),
    "GetReportResponse");

// The only fields in this file marked Qualified, overriding the unqualified form the struct macro
// names; dropping the flag changes the elements the server receives.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetReportStatusReqType, EArchiveNs(), "GetReportStatusReqType",
    (Opt<std::string>, ReportUUID, "ReportUUID", Qualified),
    (Opt<EarchiveUUIDType>, UUIDType, "UUIDType", Qualified));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetReportStatusRequest, GetReportStatusReqType, EArchiveNs(),
    "GetReportStatusRequest");

MORVANT_SOAP_UNQUALIFIED_STRUCT(GetReportStatusResType, EArchiveNs(), "GetReportStatusResType",
    (Opt<Enum<EArchiveReportStatus>>, ReportStatus),
    (Enum<EArchiveReturnStatus>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetReportStatusResponse, GetReportStatusResType, EArchiveNs(),
    "GetReportStatusResponse");

// Both dates are required, and reports have no status filter.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetReportListReqType, EArchiveNs(), "GetReportListReqType",
    (DateTime, StartDate),
    (DateTime, EndDate));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetReportListRequest, GetReportListReqType, EArchiveNs(),
    "GetReportListRequest");

MORVANT_SOAP_UNQUALIFIED_STRUCT(GetReportListResType, EArchiveNs(), "GetReportListResType",
    (Opt<std::vector<EarchiveReportDTO>>, EarchiveReports, "EarchiveReports", Unbounded),
    (Enum<EArchiveReturnStatus>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetReportListResponse, GetReportListResType, EArchiveNs(),
    "GetReportListResponse");

// The same UUID and UUIDType pair as the status request, plus an optional OutputType.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetDocumentReqType, EArchiveNs(), "GetDocumentReqType",
    (Opt<std::string>, UUID),
    (Opt<EarchiveUUIDType>, UUIDType),
    (Opt<DocumentOutputType>, OutputType));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetDocumentRequest, GetDocumentReqType, EArchiveNs(),
    "GetDocumentRequest");

// EarchiveInvoice and DocumentData are independent optional fields, so each needs its own check.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GetDocumentResType, EArchiveNs(), "GetDocumentResType",
    (Opt<EarchiveInvoiceDTO>, EarchiveInvoice),
    (Opt<Bytes>, DocumentData),
    (Enum<EArchiveReturnStatus>, Status),
    (Opt<std::int64_t>, StatusEnumValue, "StatusEnumValue", Nillable),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetDocumentResponse, GetDocumentResType, EArchiveNs(),
    "GetDocumentResponse");

// The port IEArchiveInvoice: every call posts to the proxy's address.
class IEArchiveInvoice : public platform::soap::Binding {
  public:
    // Takes shared ownership of the proxy and hands Binding the static Port from Description(), so
    // all instances share one port description.
    explicit IEArchiveInvoice(std::shared_ptr<const platform::soap::THTTPRIO> rio)
        : Binding(std::move(rio), Description()) {}
    // Namespace, SOAP version, actions and fault classes of the port.
    static const platform::soap::Port& Description();

    // Each Method is built from *this, the operation name and a part list in the same order as the
    // signature's parameters: here the token part in EArchiveNs() and then the request as the
    // body.
    Method<earchive::SendInvoiceResponse(AuthToken, earchive::SendEArchiveInvoiceRequest)> SendDocument{
        *this, "SendDocument", {TokenIn(EArchiveNs()), PartSpec::Body()}};
    // Same signature, types and parts as SendDocument; only the operation name differs.
    Method<earchive::SendInvoiceResponse(AuthToken, earchive::SendEArchiveInvoiceRequest)> SendEReceipt{
        *this, "SendEReceipt", {TokenIn(EArchiveNs()), PartSpec::Body()}};
    Method<earchive::GetReportResponse(AuthToken, earchive::GetReportRequest)> GetReport{
        *this, "GetReport", {TokenIn(EArchiveNs()), PartSpec::Body()}};
    // Its request's two fields are qualified elements, unlike the bodies of the other operations.
    Method<earchive::GetReportStatusResponse(AuthToken, earchive::GetReportStatusRequest)> GetReportStatus{
        *this, "GetReportStatus", {TokenIn(EArchiveNs()), PartSpec::Body()}};
    // The request must carry FilterDateType and both dates, since those fields are not optional.
    Method<earchive::GetDocumentListResponse(AuthToken, earchive::GetDocumentListRequest)> GetDocumentList{
        *this, "GetDocumentList", {TokenIn(EArchiveNs()), PartSpec::Body()}};
    Method<earchive::GetReportListResponse(AuthToken, earchive::GetReportListRequest)> GetReportList{
        *this, "GetReportList", {TokenIn(EArchiveNs()), PartSpec::Body()}};
    Method<earchive::GetDocumentResponse(AuthToken, earchive::GetDocumentRequest)> GetDocument{
        *this, "GetDocument", {TokenIn(EArchiveNs()), PartSpec::Body()}};
    Method<earchive::GetInvoiceStatusResponse(AuthToken, earchive::GetInvoiceStatusRequest)> GetInvoiceStatus{
        *this, "GetInvoiceStatus", {TokenIn(EArchiveNs()), PartSpec::Body()}};
    // The request is a bare vector<string> alias with no declared element name, so its part is
    // named explicitly as GetInvoiceListStatusRequest in EArchiveNs() instead of PartSpec::Body().
    Method<earchive::GetInvoiceListStatusResponse(AuthToken, earchive::GetInvoiceListStatusRequest)>
        GetInvoiceListStatus{*this,
                             "GetInvoiceListStatus",
                             {TokenIn(EArchiveNs()), PartSpec("GetInvoiceListStatusRequest", EArchiveNs())}};
    // Its response reports CancelEArchiveInvoiceMethodReturnStatus codes, not
    // EArchiveReturnStatus.
    Method<earchive::CancelInvoiceResponse(AuthToken, earchive::CancelInvoiceRequest)> CancelInvoice{
        *this, "CancelInvoice", {TokenIn(EArchiveNs()), PartSpec::Body()}};
    // Takes the request first and the token second, the reverse of every other method here, and
    // the part list mirrors that order; the request is a vector alias, so its part is named
    // explicitly.
    Method<earchive::ApproveEArchiveInvoiceResType(earchive::ApproveEArchiveInvoiceReqType, AuthToken)>
        ApproveEArchiveInvoice{
            *this,
            "ApproveEArchiveInvoice",
            {PartSpec("ApproveEArchiveInvoiceReqType", EArchiveNs()), TokenIn(EArchiveNs())}};
};

}  // namespace morvant::integrators::sen::earchive
