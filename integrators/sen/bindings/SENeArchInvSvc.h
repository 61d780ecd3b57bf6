#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "integrators/sen/bindings/SenSoap.h"

// The SEN e-archive invoice service.
namespace morvant::integrators::sen::earchive {

enum class CancelEArchiveInvoiceMethodReturnStatus {
    Success,
    ConfigurationError,
    UnregisteredService,
    InputValidationFailed,
    Error
};
MORVANT_SOAP_ENUM(CancelEArchiveInvoiceMethodReturnStatus, EArchiveNs(),
                  "CancelEArchiveInvoiceMethodReturnStatus", "Success", "ConfigurationError",
                  "UnregisteredService", "InputValidationFailed", "Error")

enum class EArchiveReturnStatus {
    Success,
    NotExists,
    ConfigurationError,
    UnregisteredService,
    InputValidationFailed,
    Error
};
MORVANT_SOAP_ENUM(EArchiveReturnStatus, EArchiveNs(), "EArchiveReturnStatus", "Success", "NotExists",
                  "ConfigurationError", "UnregisteredService", "InputValidationFailed", "Error")

enum class EArchiveReportStatus {
    NotCreated,
    Created,
    CreateError,
    Signed,
    Controlled,
    Sended,
    Failed,
    Completed
};
MORVANT_SOAP_ENUM(EArchiveReportStatus, EArchiveNs(), "EArchiveReportStatus", "NotCreated", "Created",
                  "CreateError", "Signed", "Controlled", "Sended", "Failed", "Completed")

enum class SendingType { ELEKTRONIK, KAGIT };
MORVANT_SOAP_ENUM(SendingType, EArchiveNs(), "SendingType", "ELEKTRONIK", "KAGIT")

enum class SendInvoiceMethodReturnStatus {
    Accepted,
    AcceptedAsDraft,
    ConfigurationError,
    UnregisteredService,
    InputValidationFailed,
    MappingFailed,
    InvalidReceiver,
    InvalidSender,
    SchemaSchematronValidationFailed,
    SignatureValidationFailed,
    IdNumberError,
    DuplicateUUID,
    DuplicateID,
    SendingError
};
MORVANT_SOAP_ENUM(SendInvoiceMethodReturnStatus, EArchiveNs(), "SendInvoiceMethodReturnStatus", "Accepted",
                  "AcceptedAsDraft", "ConfigurationError", "UnregisteredService", "InputValidationFailed",
                  "MappingFailed", "InvalidReceiver", "InvalidSender", "SchemaSchematronValidationFailed",
                  "SignatureValidationFailed", "IdNumberError", "DuplicateUUID", "DuplicateID",
                  "SendingError")

enum class EarchiveUUIDType { DocumentUUID, ReportUUID };
MORVANT_SOAP_ENUM(EarchiveUUIDType, EArchiveNs(), "EarchiveUUIDType", "DocumentUUID", "ReportUUID")

enum class EMailStatus { Waiting, Sended, Failed };
MORVANT_SOAP_ENUM(EMailStatus, EArchiveNs(), "EMailStatus", "Waiting", "Sended", "Failed")

enum class DocumentStoreType { Db };
MORVANT_SOAP_ENUM(DocumentStoreType, EArchiveNs(), "DocumentStoreType", "Db")

enum class DocumentOutputType { Ubl, Envelope, Html, Pdf, Xml };
MORVANT_SOAP_ENUM(DocumentOutputType, EArchiveNs(), "DocumentOutputType", "Ubl", "Envelope", "Html", "Pdf",
                  "Xml")

enum class FilterDocumentDateType { CreateDate, DocumentDate };
MORVANT_SOAP_ENUM(FilterDocumentDateType, EArchiveNs(), "FilterDocumentDateType", "CreateDate",
                  "DocumentDate")

enum class EArchiveStatus {
    Draft,
    InSignQueue,
    SignError,
    WaitingReport,
    InReportQueue,
    ReportCreated,
    ReportCreateError,
    WaitingCancelReportNotReported,
    WaitingCancelReport,
    InCancelReportQueue,
    CancelReportCreated,
    CancelReportCreateError
};
MORVANT_SOAP_ENUM(EArchiveStatus, EArchiveNs(), "EArchiveStatus", "Draft", "InSignQueue", "SignError",
                  "WaitingReport", "InReportQueue", "ReportCreated", "ReportCreateError",
                  "WaitingCancelReportNotReported", "WaitingCancelReport", "InCancelReportQueue",
                  "CancelReportCreated", "CancelReportCreateError")

enum class InvoiceTypeCode {
    SATIS,
    IADE,
    TEVKIFAT,
    TEVKIFATIADE,
    ISTISNA,
    OZELMATRAH,
    IHRACKAYITLI,
    SGK,
    KOMISYONCU,
    HKSSATIS,
    HKSKOMISYONCU
};
MORVANT_SOAP_ENUM(InvoiceTypeCode, EArchiveNs(), "InvoiceTypeCode", "SATIS", "IADE", "TEVKIFAT",
                  "TEVKIFATIADE", "ISTISNA", "OZELMATRAH", "IHRACKAYITLI", "SGK", "KOMISYONCU", "HKSSATIS",
                  "HKSKOMISYONCU")

enum class CurrencyCode {
    AED,
    AFN,
    ALL,
    AMD,
    ANG,
    AOA,
    ARS,
    AUD,
    AWG,
    AZN,
    BAM,
    BBD,
    BDT,
    BGN,
    BHD,
    BIF,
    BMD,
    BND,
    BOB,
    BOV,
    BRL,
    BSD,
    BTN,
    BWP,
    BYN,
    BZD,
    CAD,
    CDF,
    CHE,
    CHF,
    CHW,
    CLF,
    CLP,
    CNY,
    COP,
    COU,
    CRC,
    CUC,
    CUP,
    CVE,
    CZK,
    DJF,
    DKK,
    DOP,
    DZD,
    EEK,
    EGP,
    ERN,
    ETB,
    EUR,
    FJD,
    FKP,
    GBP,
    GEL,
    GHS,
    GIP,
    GMD,
    GNF,
    GTQ,
    GWP,
    GYD,
    HKD,
    HNL,
    HRK,
    HTG,
    HUF,
    IDR,
    ILS,
    INR,
    IQD,
    IRR,
    ISK,
    JMD,
    JOD,
    JPY,
    KES,
    KGS,
    KHR,
    KMF,
    KPW,
    KRW,
    KWD,
    KYD,
    KZT,
    LAK,
    LBP,
    LKR,
    LRD,
    LSL,
    LTL,
    LVL,
    LYD,
    MAD,
    MDL,
    MGA,
    MKD,
    MMK,
    MNT,
    MOP,
    MRO,
    MUR,
    MVR,
    MWK,
    MXN,
    MXV,
    MYR,
    MZN,
    NAD,
    NGN,
    NIO,
    NOK,
    NPR,
    NZD,
    OMR,
    PAB,
    PEN,
    PGK,
    PHP,
    PKR,
    PLN,
    PYG,
    QAR,
    RON,
    RSD,
    RUB,
    RWF,
    SAR,
    SBD,
    SCR,
    SDG,
    SEK,
    SGD,
    SHP,
    SLL,
    SOS,
    SRD,
    STD,
    SVC,
    SYP,
    SZL,
    THB,
    TJS,
    TMT,
    TND,
    TOP,
    TRY_,
    TTD,
    TWD,
    TZS,
    UAH,
    UGX,
    USD,
    USN,
    USS,
    UYI,
    UYU,
    UZS,
    VEF,
    VND,
    VUV,
    WST,
    XAF,
    XAG,
    XAU,
    XBA,
    XBB,
    XBC,
    XBD,
    XCD,
    XDR,
    XFU,
    XOF,
    XPD,
    XPF,
    XPT,
    XTS,
    XXX,
    YER,
    ZAR,
    ZMK,
    ZWL
};
MORVANT_SOAP_ENUM(CurrencyCode, EArchiveNs(), "CurrencyCode", "AED", "AFN", "ALL", "AMD", "ANG", "AOA", "ARS",
                  "AUD", "AWG", "AZN", "BAM", "BBD", "BDT", "BGN", "BHD", "BIF", "BMD", "BND", "BOB", "BOV",
                  "BRL", "BSD", "BTN", "BWP", "BYN", "BZD", "CAD", "CDF", "CHE", "CHF", "CHW", "CLF", "CLP",
                  "CNY", "COP", "COU", "CRC", "CUC", "CUP", "CVE", "CZK", "DJF", "DKK", "DOP", "DZD", "EEK",
                  "EGP", "ERN", "ETB", "EUR", "FJD", "FKP", "GBP", "GEL", "GHS", "GIP", "GMD", "GNF", "GTQ",
                  "GWP", "GYD", "HKD", "HNL", "HRK", "HTG", "HUF", "IDR", "ILS", "INR", "IQD", "IRR", "ISK",
                  "JMD", "JOD", "JPY", "KES", "KGS", "KHR", "KMF", "KPW", "KRW", "KWD", "KYD", "KZT", "LAK",
                  "LBP", "LKR", "LRD", "LSL", "LTL", "LVL", "LYD", "MAD", "MDL", "MGA", "MKD", "MMK", "MNT",
                  "MOP", "MRO", "MUR", "MVR", "MWK", "MXN", "MXV", "MYR", "MZN", "NAD", "NGN", "NIO", "NOK",
                  "NPR", "NZD", "OMR", "PAB", "PEN", "PGK", "PHP", "PKR", "PLN", "PYG", "QAR", "RON", "RSD",
                  "RUB", "RWF", "SAR", "SBD", "SCR", "SDG", "SEK", "SGD", "SHP", "SLL", "SOS", "SRD", "STD",
                  "SVC", "SYP", "SZL", "THB", "TJS", "TMT", "TND", "TOP", "TRY", "TTD", "TWD", "TZS", "UAH",
                  "UGX", "USD", "USN", "USS", "UYI", "UYU", "UZS", "VEF", "VND", "VUV", "WST", "XAF", "XAG",
                  "XAU", "XBA", "XBB", "XBC", "XBD", "XCD", "XDR", "XFU", "XOF", "XPD", "XPF", "XPT", "XTS",
                  "XXX", "YER", "ZAR", "ZMK", "ZWL")

enum class ProfileIdEArchive {
    EARSIVFATURA,
    TICARIFATURA,
    TEMELFATURA,
    YOLCUBERABERFATURA,
    IHRACAT,
    OZELFATURA,
    KAMU,
    HKS
};
MORVANT_SOAP_ENUM(ProfileIdEArchive, EArchiveNs(), "ProfileIdEArchive", "EARSIVFATURA", "TICARIFATURA",
                  "TEMELFATURA", "YOLCUBERABERFATURA", "IHRACAT", "OZELFATURA", "KAMU", "HKS")

using AuthToken = std::string;

using ApproveEArchiveInvoiceReqType2 = std::vector<std::string>;

using ApproveEArchiveInvoiceReqType = std::vector<std::string>;

using GetInvoiceListStatusReqType = std::vector<std::string>;

using GetInvoiceListStatusRequest = std::vector<std::string>;

struct ServiceFaultType : platform::soap::ERemotableException {
    Opt<std::string> code;
    Opt<std::int32_t> errorCode;
    Opt<std::string> msg;
    Opt<std::string> traceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ServiceFaultType, EArchiveNs(), "ServiceFaultType",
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

struct SendDocumentReqType {
    Opt<::morvant::integrators::sen::earchive::SendingType> SendingType;
    Opt<std::string> ErpReferenceId;
    Opt<std::string> CustomerBranchCode;
    Opt<std::string> MappingCode;
    Opt<std::string> InvoiceIdPrefix;
    Opt<std::string> XsltCode;
    Opt<Bytes> InvoiceData;
    Opt<bool> IsOnlineSale;
    Opt<bool> IncludeDocumentData;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendDocumentReqType, EArchiveNs(), "SendDocumentReqType",
                              MORVANT_SOAP_ELEMENT(SendingType, "SendingType"),
                              MORVANT_SOAP_ELEMENT(ErpReferenceId, "ErpReferenceId"),
                              MORVANT_SOAP_ELEMENT(CustomerBranchCode, "CustomerBranchCode"),
                              MORVANT_SOAP_ELEMENT(MappingCode, "MappingCode"),
                              MORVANT_SOAP_ELEMENT(InvoiceIdPrefix, "InvoiceIdPrefix"),
                              MORVANT_SOAP_ELEMENT(XsltCode, "XsltCode"),
                              MORVANT_SOAP_ELEMENT(InvoiceData, "InvoiceData"),
                              MORVANT_SOAP_ELEMENT(IsOnlineSale, "IsOnlineSale"),
                              MORVANT_SOAP_ELEMENT(IncludeDocumentData, "IncludeDocumentData"))

struct SendEArchiveInvoiceRequest : SendDocumentReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendEArchiveInvoiceRequest, SendDocumentReqType, EArchiveNs(),
                                      "SendEArchiveInvoiceRequest")

struct SendDocumentResType {
    Opt<std::string> InvoiceId;
    Opt<std::string> InvoiceUUID;
    ::morvant::integrators::sen::earchive::SendInvoiceMethodReturnStatus Status{};
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> StatusDetails;
    Opt<std::string> TraceId;
    Opt<Bytes> UblData;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendDocumentResType, EArchiveNs(), "SendDocumentResType",
                              MORVANT_SOAP_ELEMENT(InvoiceId, "InvoiceId"),
                              MORVANT_SOAP_ELEMENT(InvoiceUUID, "InvoiceUUID"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(StatusDetails, "StatusDetails"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"),
                              MORVANT_SOAP_ELEMENT(UblData, "UblData"))

struct SendInvoiceResponse : SendDocumentResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendInvoiceResponse, SendDocumentResType, EArchiveNs(),
                                      "SendInvoiceResponse")

struct GetDocumentListReqType {
    ::morvant::integrators::sen::earchive::FilterDocumentDateType FilterDateType{};
    DateTime StartDate{};
    DateTime EndDate{};
    Opt<::morvant::integrators::sen::earchive::EArchiveStatus> EArchiveStatus;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetDocumentListReqType, EArchiveNs(), "GetDocumentListReqType",
                              MORVANT_SOAP_ELEMENT(FilterDateType, "FilterDateType"),
                              MORVANT_SOAP_ELEMENT(StartDate, "StartDate"),
                              MORVANT_SOAP_ELEMENT(EndDate, "EndDate"),
                              MORVANT_SOAP_ELEMENT(EArchiveStatus, "EArchiveStatus"))

struct GetDocumentListRequest : GetDocumentListReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDocumentListRequest, GetDocumentListReqType, EArchiveNs(),
                                      "GetDocumentListRequest")

struct EarchiveInvoiceDTO {
    Opt<std::int64_t> SendingTypeEnumValue;
    Opt<std::int64_t> PaymentMethodEnumValue;
    Opt<std::int64_t> DocumentSourceTypeEnumValue;
    std::int64_t Id{};
    Opt<std::string> InvoiceUUID;
    ::morvant::integrators::sen::earchive::ProfileIdEArchive ProfileId{};
    Opt<std::int64_t> ProfileIdEnumValue;
    Opt<std::string> DocumentId;
    Opt<DateTime> IssueDate;
    Opt<DateTime> IssueTime;
    ::morvant::integrators::sen::earchive::InvoiceTypeCode DocumentType{};
    Opt<std::int64_t> DocumentTypeEnumValue;
    ::morvant::integrators::sen::earchive::CurrencyCode DocumentCurrencyCode{};
    Opt<std::int64_t> DocumentCurrencyCodeEnumValue;
    Opt<std::string> SupplierId;
    Opt<std::string> SupplierTitle;
    Opt<std::string> CustomerId;
    Opt<std::string> CustomerTitle;
    Opt<Decimal> TaxTotal;
    Opt<Decimal> LineExtensionAmount;
    Opt<Decimal> TaxIncAmount;
    Opt<Decimal> TaxExcAmount;
    Opt<Decimal> AllowanceTotalAmount;
    Opt<Decimal> PayableAmount;
    Opt<std::int32_t> LineCount;
    std::int32_t FromArchive{};
    std::int32_t IsRead{};
    ::morvant::integrators::sen::earchive::DocumentStoreType StoreType{};
    Opt<std::int64_t> StoreTypeEnumValue;
    Opt<std::string> StoreLocation;
    Opt<std::string> EMailAddress;
    Opt<::morvant::integrators::sen::earchive::EMailStatus> EMailStatus;
    Opt<std::int64_t> EMailStatusEnumValue;
    Opt<std::int32_t> IsErpRecieved;
    Opt<std::int64_t> CustomerBranchId;
    ::morvant::integrators::sen::earchive::EArchiveStatus Status{};
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    std::int32_t IsReceipt{};
};
MORVANT_SOAP_UNQUALIFIED_TYPE(
    EarchiveInvoiceDTO, EArchiveNs(), "EarchiveInvoiceDTO",
    MORVANT_SOAP_ELEMENT(SendingTypeEnumValue, "SendingTypeEnumValue", Nillable),
    MORVANT_SOAP_ELEMENT(PaymentMethodEnumValue, "PaymentMethodEnumValue", Nillable),
    MORVANT_SOAP_ELEMENT(DocumentSourceTypeEnumValue, "DocumentSourceTypeEnumValue", Nillable),
    MORVANT_SOAP_ELEMENT(Id, "Id"), MORVANT_SOAP_ELEMENT(InvoiceUUID, "InvoiceUUID"),
    MORVANT_SOAP_ELEMENT(ProfileId, "ProfileId"),
    MORVANT_SOAP_ELEMENT(ProfileIdEnumValue, "ProfileIdEnumValue", Nillable),
    MORVANT_SOAP_ELEMENT(DocumentId, "DocumentId"), MORVANT_SOAP_ELEMENT(IssueDate, "IssueDate"),
    MORVANT_SOAP_ELEMENT(IssueTime, "IssueTime"), MORVANT_SOAP_ELEMENT(DocumentType, "DocumentType"),
    MORVANT_SOAP_ELEMENT(DocumentTypeEnumValue, "DocumentTypeEnumValue", Nillable),
    MORVANT_SOAP_ELEMENT(DocumentCurrencyCode, "DocumentCurrencyCode"),
    MORVANT_SOAP_ELEMENT(DocumentCurrencyCodeEnumValue, "DocumentCurrencyCodeEnumValue", Nillable),
    MORVANT_SOAP_ELEMENT(SupplierId, "SupplierId"), MORVANT_SOAP_ELEMENT(SupplierTitle, "SupplierTitle"),
    MORVANT_SOAP_ELEMENT(CustomerId, "CustomerId"), MORVANT_SOAP_ELEMENT(CustomerTitle, "CustomerTitle"),
    MORVANT_SOAP_ELEMENT(TaxTotal, "TaxTotal"),
    MORVANT_SOAP_ELEMENT(LineExtensionAmount, "LineExtensionAmount"),
    MORVANT_SOAP_ELEMENT(TaxIncAmount, "TaxIncAmount"), MORVANT_SOAP_ELEMENT(TaxExcAmount, "TaxExcAmount"),
    MORVANT_SOAP_ELEMENT(AllowanceTotalAmount, "AllowanceTotalAmount"),
    MORVANT_SOAP_ELEMENT(PayableAmount, "PayableAmount"), MORVANT_SOAP_ELEMENT(LineCount, "LineCount"),
    MORVANT_SOAP_ELEMENT(FromArchive, "FromArchive"), MORVANT_SOAP_ELEMENT(IsRead, "IsRead"),
    MORVANT_SOAP_ELEMENT(StoreType, "StoreType"),
    MORVANT_SOAP_ELEMENT(StoreTypeEnumValue, "StoreTypeEnumValue", Nillable),
    MORVANT_SOAP_ELEMENT(StoreLocation, "StoreLocation"), MORVANT_SOAP_ELEMENT(EMailAddress, "EMailAddress"),
    MORVANT_SOAP_ELEMENT(EMailStatus, "EMailStatus"),
    MORVANT_SOAP_ELEMENT(EMailStatusEnumValue, "EMailStatusEnumValue", Nillable),
    MORVANT_SOAP_ELEMENT(IsErpRecieved, "IsErpRecieved"),
    MORVANT_SOAP_ELEMENT(CustomerBranchId, "CustomerBranchId"), MORVANT_SOAP_ELEMENT(Status, "Status"),
    MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
    MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
    MORVANT_SOAP_ELEMENT(IsReceipt, "IsReceipt"))

using Array_Of_EarchiveInvoiceDTO = std::vector<EarchiveInvoiceDTO>;

struct GetDocumentListResType {
    ::morvant::integrators::sen::earchive::EArchiveReturnStatus Status{};
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
    Opt<std::vector<::morvant::integrators::sen::earchive::EarchiveInvoiceDTO>> EarchiveInvoices;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetDocumentListResType, EArchiveNs(), "GetDocumentListResType",
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"),
                              MORVANT_SOAP_ELEMENT(EarchiveInvoices, "EarchiveInvoices", Unbounded))

struct GetDocumentListResponse : GetDocumentListResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDocumentListResponse, GetDocumentListResType, EArchiveNs(),
                                      "GetDocumentListResponse")

struct EarchiveReportDTO {
    std::int64_t Id{};
    Opt<std::string> ReportUUID;
    Opt<std::string> ReportNo;
    Opt<DateTime> SectionStartDate;
    Opt<DateTime> SectionEndDate;
    Opt<DateTime> SendAt;
    ::morvant::integrators::sen::earchive::EArchiveReportStatus Status{};
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(EarchiveReportDTO, EArchiveNs(), "EarchiveReportDTO",
                              MORVANT_SOAP_ELEMENT(Id, "Id"), MORVANT_SOAP_ELEMENT(ReportUUID, "ReportUUID"),
                              MORVANT_SOAP_ELEMENT(ReportNo, "ReportNo"),
                              MORVANT_SOAP_ELEMENT(SectionStartDate, "SectionStartDate"),
                              MORVANT_SOAP_ELEMENT(SectionEndDate, "SectionEndDate"),
                              MORVANT_SOAP_ELEMENT(SendAt, "SendAt"), MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"))

using Array_Of_EarchiveReportDTO = std::vector<EarchiveReportDTO>;

struct EArchiveInvoiceStatus {
    Opt<std::string> InvoiceUUID;
    Opt<std::string> InvoiceId;
    ::morvant::integrators::sen::earchive::EArchiveStatus Status{};
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(EArchiveInvoiceStatus, EArchiveNs(), "EArchiveInvoiceStatus",
                              MORVANT_SOAP_ELEMENT(InvoiceUUID, "InvoiceUUID"),
                              MORVANT_SOAP_ELEMENT(InvoiceId, "InvoiceId"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"))

using Array_Of_EArchiveInvoiceStatus = std::vector<EArchiveInvoiceStatus>;

struct ApproveEArchiveInvoiceResult {
    Opt<std::string> InvoiceUUID;
    Opt<std::string> InvoiceId;
    ::morvant::integrators::sen::earchive::SendInvoiceMethodReturnStatus Status{};
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ApproveEArchiveInvoiceResult, EArchiveNs(), "ApproveEArchiveInvoiceResult",
                              MORVANT_SOAP_ELEMENT(InvoiceUUID, "InvoiceUUID"),
                              MORVANT_SOAP_ELEMENT(InvoiceId, "InvoiceId"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"))

using Array_Of_ApproveEArchiveInvoiceResult = std::vector<ApproveEArchiveInvoiceResult>;

struct CancelInvoiceReqType {
    Opt<std::string> InvoiceUUID;
    Opt<DateTime> CancelDate;
    Opt<Decimal> TotalAmount;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(CancelInvoiceReqType, EArchiveNs(), "CancelInvoiceReqType",
                              MORVANT_SOAP_ELEMENT(InvoiceUUID, "InvoiceUUID"),
                              MORVANT_SOAP_ELEMENT(CancelDate, "CancelDate"),
                              MORVANT_SOAP_ELEMENT(TotalAmount, "TotalAmount"))

struct CancelInvoiceRequest : CancelInvoiceReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(CancelInvoiceRequest, CancelInvoiceReqType, EArchiveNs(),
                                      "CancelInvoiceRequest")

struct CancelInvoiceResType {
    ::morvant::integrators::sen::earchive::CancelEArchiveInvoiceMethodReturnStatus Status{};
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(CancelInvoiceResType, EArchiveNs(), "CancelInvoiceResType",
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct CancelInvoiceResponse : CancelInvoiceResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(CancelInvoiceResponse, CancelInvoiceResType, EArchiveNs(),
                                      "CancelInvoiceResponse")

struct ApproveEArchiveInvoiceResType2 {
    Opt<std::vector<::morvant::integrators::sen::earchive::ApproveEArchiveInvoiceResult>> ApproveResults;
    ::morvant::integrators::sen::earchive::EArchiveReturnStatus Status{};
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ApproveEArchiveInvoiceResType2, EArchiveNs(), "ApproveEArchiveInvoiceResType",
                              MORVANT_SOAP_ELEMENT(ApproveResults, "ApproveResults", Unbounded),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct ApproveEArchiveInvoiceResType : ApproveEArchiveInvoiceResType2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(ApproveEArchiveInvoiceResType, ApproveEArchiveInvoiceResType2,
                                      EArchiveNs(), "ApproveEArchiveInvoiceResType")

struct GetInvoiceStatusReqType {
    Opt<std::string> UUID;
    Opt<::morvant::integrators::sen::earchive::EarchiveUUIDType> UUIDType;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetInvoiceStatusReqType, EArchiveNs(), "GetInvoiceStatusReqType",
                              MORVANT_SOAP_ELEMENT(UUID, "UUID"), MORVANT_SOAP_ELEMENT(UUIDType, "UUIDType"))

struct GetInvoiceStatusRequest : GetInvoiceStatusReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceStatusRequest, GetInvoiceStatusReqType, EArchiveNs(),
                                      "GetInvoiceStatusRequest")

struct GetInvoiceStatusResType {
    Opt<::morvant::integrators::sen::earchive::EArchiveInvoiceStatus> InvoiceStatus;
    ::morvant::integrators::sen::earchive::EArchiveReturnStatus Status{};
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetInvoiceStatusResType, EArchiveNs(), "GetInvoiceStatusResType",
                              MORVANT_SOAP_ELEMENT(InvoiceStatus, "InvoiceStatus"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetInvoiceStatusResponse : GetInvoiceStatusResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceStatusResponse, GetInvoiceStatusResType, EArchiveNs(),
                                      "GetInvoiceStatusResponse")

struct GetInvoiceListStatusResType {
    Opt<std::vector<::morvant::integrators::sen::earchive::EArchiveInvoiceStatus>> InvoiceStatuses;
    ::morvant::integrators::sen::earchive::EArchiveReturnStatus Status{};
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetInvoiceListStatusResType, EArchiveNs(), "GetInvoiceListStatusResType",
                              MORVANT_SOAP_ELEMENT(InvoiceStatuses, "InvoiceStatuses", Unbounded),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetInvoiceListStatusResponse : GetInvoiceListStatusResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceListStatusResponse, GetInvoiceListStatusResType, EArchiveNs(),
                                      "GetInvoiceListStatusResponse")

struct GetReportReqType {
    Opt<std::string> ReportUUID;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetReportReqType, EArchiveNs(), "GetReportReqType",
                              MORVANT_SOAP_ELEMENT(ReportUUID, "ReportUUID"))

struct GetReportRequest : GetReportReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetReportRequest, GetReportReqType, EArchiveNs(), "GetReportRequest")

struct GetReportResType {
    Opt<::morvant::integrators::sen::earchive::EarchiveReportDTO> Report;
    Opt<Bytes> ReportData;
    ::morvant::integrators::sen::earchive::EArchiveReturnStatus Status{};
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetReportResType, EArchiveNs(), "GetReportResType",
                              MORVANT_SOAP_ELEMENT(Report, "Report"),
                              MORVANT_SOAP_ELEMENT(ReportData, "ReportData"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetReportResponse : GetReportResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetReportResponse, GetReportResType, EArchiveNs(), "GetReportResponse")

struct GetReportStatusReqType {
    Opt<std::string> ReportUUID;
    Opt<::morvant::integrators::sen::earchive::EarchiveUUIDType> UUIDType;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetReportStatusReqType, EArchiveNs(), "GetReportStatusReqType",
                              MORVANT_SOAP_ELEMENT(ReportUUID, "ReportUUID", Qualified),
                              MORVANT_SOAP_ELEMENT(UUIDType, "UUIDType", Qualified))

struct GetReportStatusRequest : GetReportStatusReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetReportStatusRequest, GetReportStatusReqType, EArchiveNs(),
                                      "GetReportStatusRequest")

struct GetReportStatusResType {
    Opt<::morvant::integrators::sen::earchive::EArchiveReportStatus> ReportStatus;
    ::morvant::integrators::sen::earchive::EArchiveReturnStatus Status{};
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetReportStatusResType, EArchiveNs(), "GetReportStatusResType",
                              MORVANT_SOAP_ELEMENT(ReportStatus, "ReportStatus"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetReportStatusResponse : GetReportStatusResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetReportStatusResponse, GetReportStatusResType, EArchiveNs(),
                                      "GetReportStatusResponse")

struct GetReportListReqType {
    DateTime StartDate{};
    DateTime EndDate{};
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetReportListReqType, EArchiveNs(), "GetReportListReqType",
                              MORVANT_SOAP_ELEMENT(StartDate, "StartDate"),
                              MORVANT_SOAP_ELEMENT(EndDate, "EndDate"))

struct GetReportListRequest : GetReportListReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetReportListRequest, GetReportListReqType, EArchiveNs(),
                                      "GetReportListRequest")

struct GetReportListResType {
    Opt<std::vector<::morvant::integrators::sen::earchive::EarchiveReportDTO>> EarchiveReports;
    ::morvant::integrators::sen::earchive::EArchiveReturnStatus Status{};
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetReportListResType, EArchiveNs(), "GetReportListResType",
                              MORVANT_SOAP_ELEMENT(EarchiveReports, "EarchiveReports", Unbounded),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetReportListResponse : GetReportListResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetReportListResponse, GetReportListResType, EArchiveNs(),
                                      "GetReportListResponse")

struct GetDocumentReqType {
    Opt<std::string> UUID;
    Opt<::morvant::integrators::sen::earchive::EarchiveUUIDType> UUIDType;
    Opt<::morvant::integrators::sen::earchive::DocumentOutputType> OutputType;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetDocumentReqType, EArchiveNs(), "GetDocumentReqType",
                              MORVANT_SOAP_ELEMENT(UUID, "UUID"), MORVANT_SOAP_ELEMENT(UUIDType, "UUIDType"),
                              MORVANT_SOAP_ELEMENT(OutputType, "OutputType"))

struct GetDocumentRequest : GetDocumentReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDocumentRequest, GetDocumentReqType, EArchiveNs(),
                                      "GetDocumentRequest")

struct GetDocumentResType {
    Opt<::morvant::integrators::sen::earchive::EarchiveInvoiceDTO> EarchiveInvoice;
    Opt<Bytes> DocumentData;
    ::morvant::integrators::sen::earchive::EArchiveReturnStatus Status{};
    Opt<std::int64_t> StatusEnumValue;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetDocumentResType, EArchiveNs(), "GetDocumentResType",
                              MORVANT_SOAP_ELEMENT(EarchiveInvoice, "EarchiveInvoice"),
                              MORVANT_SOAP_ELEMENT(DocumentData, "DocumentData"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusEnumValue, "StatusEnumValue", Nillable),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct GetDocumentResponse : GetDocumentResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDocumentResponse, GetDocumentResType, EArchiveNs(),
                                      "GetDocumentResponse")

// The port IEArchiveInvoice: every call posts to the proxy's address.
class IEArchiveInvoice {
  public:
    explicit IEArchiveInvoice(std::shared_ptr<platform::soap::THTTPRIO> rio);
    // Namespace, SOAP version, actions and fault classes of the port.
    static const platform::soap::Port& Description();
    platform::soap::THTTPRIO& RIO() const { return *rio_; }

    ::morvant::integrators::sen::earchive::SendInvoiceResponse SendDocument(
        const AuthToken& token,
        const ::morvant::integrators::sen::earchive::SendEArchiveInvoiceRequest& request) const;
    ::morvant::integrators::sen::earchive::SendInvoiceResponse SendEReceipt(
        const AuthToken& token,
        const ::morvant::integrators::sen::earchive::SendEArchiveInvoiceRequest& request) const;
    ::morvant::integrators::sen::earchive::GetReportResponse GetReport(
        const AuthToken& token, const ::morvant::integrators::sen::earchive::GetReportRequest& request) const;
    ::morvant::integrators::sen::earchive::GetReportStatusResponse GetReportStatus(
        const AuthToken& token,
        const ::morvant::integrators::sen::earchive::GetReportStatusRequest& request) const;
    ::morvant::integrators::sen::earchive::GetDocumentListResponse GetDocumentList(
        const AuthToken& token,
        const ::morvant::integrators::sen::earchive::GetDocumentListRequest& request) const;
    ::morvant::integrators::sen::earchive::GetReportListResponse GetReportList(
        const AuthToken& token,
        const ::morvant::integrators::sen::earchive::GetReportListRequest& request) const;
    ::morvant::integrators::sen::earchive::GetDocumentResponse GetDocument(
        const AuthToken& token,
        const ::morvant::integrators::sen::earchive::GetDocumentRequest& request) const;
    ::morvant::integrators::sen::earchive::GetInvoiceStatusResponse GetInvoiceStatus(
        const AuthToken& token,
        const ::morvant::integrators::sen::earchive::GetInvoiceStatusRequest& request) const;
    ::morvant::integrators::sen::earchive::GetInvoiceListStatusResponse GetInvoiceListStatus(
        const AuthToken& token,
        const ::morvant::integrators::sen::earchive::GetInvoiceListStatusRequest& request) const;
    ::morvant::integrators::sen::earchive::CancelInvoiceResponse CancelInvoice(
        const AuthToken& token,
        const ::morvant::integrators::sen::earchive::CancelInvoiceRequest& request) const;
    ::morvant::integrators::sen::earchive::ApproveEArchiveInvoiceResType ApproveEArchiveInvoice(
        const ::morvant::integrators::sen::earchive::ApproveEArchiveInvoiceReqType& request,
        const AuthToken& token) const;

  private:
    std::shared_ptr<platform::soap::THTTPRIO> rio_;
};

}  // namespace morvant::integrators::sen::earchive
