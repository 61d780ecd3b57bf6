/*
 * Declares the producer-receipt service's wire contract. Each enumeration and message structure is
 * paired with a MORVANT_SOAP_ENUM or MORVANT_SOAP_TYPE registration that gives its XML names.
 * IntegrationServiceSoap exposes each operation as a Method field, built from an operation name
 * and the request's element names. A caller builds the binding over a shared transport and calls a
 * field with its arguments in the order of the field's signature; the answer comes back as a
 * structure declared here wrapped in std::optional, or as text. The structures nest:
 * ReceiptPackResult holds ReceiptInfoResult items, and those hold the shared InvoiceOption
 * entries.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "integrators/dtp/call/DtpCall.h"
#include "integrators/dtp/call/DtpTypes.h"

// DTP's producer-receipt web service: its messages, enumerations and the 21 operations of its SOAP 1.2
// port. The adapter calls GetFormsAuthenticationToken and SendReceiptData; the others are the rest of the
// service's contract. Its types are its own, also where the other DTP services have one of the same name.
namespace morvant::integrators::dtp::egrowers {

using platform::soap::Bytes;
using platform::soap::DateTime;
using platform::soap::Decimal;
using platform::soap::Enum;
using platform::soap::Opt;

// Holds the same value every other DTP service uses, so an XML name registered here, such as File,
// is qualified the same way as in those services.
inline constexpr const char* kNamespace = DtpNamespace;

// Declared once for every DTP service.
using dtp::InvoiceOption;
using dtp::Result;

// The registration below receives only strings, so it can map enumerators to names only by
// position: the n-th enumerator is written as the n-th string. An enumerator inserted or moved
// here must be inserted or moved there too. The first eight names match the e-invoice service's
// File_, but the two are distinct enum class types and do not convert into each other.
enum class File_ {
    Text,
    Xml,
    UBL,
    Excel,
    Pdf,
    NewExcel,
    Edi,
    Envelope,
    RenaultUserList,
    RenaultStatus,
    idocStatus,
    ublAttachPdf
};
// The XML type is File, and these twelve strings are the exact values sent and read, case
// included; idocStatus and ublAttachPdf begin in lowercase, unlike the rest.
MORVANT_SOAP_ENUM(File_, kNamespace, "File", "Text", "Xml", "UBL", "Excel", "Pdf", "NewExcel", "Edi",
                  "Envelope", "RenaultUserList", "RenaultStatus", "idocStatus", "ublAttachPdf")

struct ReceiptInfoResult {
    // A wrapped list whose items are InvoiceOption elements, as the registration's last argument
    // names them.
    Opt<std::vector<InvoiceOption>> Options;
    Enum<Result> ServiceResult{};  // a value DTP adds later counts as no success
    Opt<std::string> ServiceResultDescription;
    Opt<std::string> UUID;
    Opt<std::string> ReceiptId;
    Opt<Bytes> ReturnValue;
    Opt<std::string> StatusDescription;
    // Nothing reads them: an unreadable one does not cost the answer.
    Opt<std::int32_t> StatusCode;
    Opt<std::int32_t> ErrorCode;
    // The receipt details start here; Payableamount arrives as text while TaxTotalAmount is a
    // Decimal, so the two amounts need different handling by whoever reads them.
    Opt<std::string> CreditNoteTypeCode;
    Opt<std::string> Sendertaxid;
    Opt<std::string> Receivertaxid;
    Opt<std::string> Profileid;
    Opt<std::string> Payableamount;
    Opt<DateTime> Issuedate;
    Opt<DateTime> Issuetime;
    Opt<std::string> ReceiverPostBoxName;
    Opt<std::string> SenderPostBoxName;
    Opt<std::string> DocumentCurrency;
    Opt<Decimal> TaxTotalAmount;
    Opt<DateTime> Createdate;
};
// Each string is the exact element name read from the answer, including the casing of Sendertaxid,
// Receivertaxid, Profileid and Payableamount; renaming a member leaves the XML unchanged as long
// as its string stays.
MORVANT_SOAP_TYPE(
    ReceiptInfoResult, kNamespace, "ReceiptInfoResult",
    MORVANT_SOAP_ELEMENT(Options, "Options", 0, "InvoiceOption"),
    MORVANT_SOAP_ELEMENT(ServiceResult, "ServiceResult"),
    MORVANT_SOAP_ELEMENT(ServiceResultDescription, "ServiceResultDescription"),
    MORVANT_SOAP_ELEMENT(UUID, "UUID"), MORVANT_SOAP_ELEMENT(ReceiptId, "ReceiptId"),
    MORVANT_SOAP_ELEMENT(ReturnValue, "ReturnValue"),
    MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
    MORVANT_SOAP_ELEMENT(StatusCode, "StatusCode"), MORVANT_SOAP_ELEMENT(ErrorCode, "ErrorCode"),
    MORVANT_SOAP_ELEMENT(CreditNoteTypeCode, "CreditNoteTypeCode"),
    MORVANT_SOAP_ELEMENT(Sendertaxid, "Sendertaxid"), MORVANT_SOAP_ELEMENT(Receivertaxid, "Receivertaxid"),
    MORVANT_SOAP_ELEMENT(Profileid, "Profileid"), MORVANT_SOAP_ELEMENT(Payableamount, "Payableamount"),
    MORVANT_SOAP_ELEMENT(Issuedate, "Issuedate"), MORVANT_SOAP_ELEMENT(Issuetime, "Issuetime"),
    MORVANT_SOAP_ELEMENT(ReceiverPostBoxName, "ReceiverPostBoxName"),
    MORVANT_SOAP_ELEMENT(SenderPostBoxName, "SenderPostBoxName"),
    MORVANT_SOAP_ELEMENT(DocumentCurrency, "DocumentCurrency"),
    MORVANT_SOAP_ELEMENT(TaxTotalAmount, "TaxTotalAmount"), MORVANT_SOAP_ELEMENT(Createdate, "Createdate"))

struct ReceiptPackResult {
    Enum<Result> ServiceResult{};  // a value DTP adds later counts as no success
    Opt<std::string> ServiceResultDescription;
    Opt<std::string> Source;
    // Nothing reads them: an unreadable one does not cost the answer. Any whole number is a record id.
    Opt<std::int32_t> ErrorCode;
    Opt<std::int32_t> ReceiptsCount;
    Opt<std::int64_t> RecordId;
    Opt<Bytes> UBLData;
    // Items are read as ReceiptInfoResult elements; ReceiptsCount is a separate field sent by the
    // service and is not derived from the size of this list.
    Opt<std::vector<ReceiptInfoResult>> Receipts;
};
MORVANT_SOAP_TYPE(ReceiptPackResult, kNamespace, "ReceiptPackResult",
                  MORVANT_SOAP_ELEMENT(ServiceResult, "ServiceResult"),
                  MORVANT_SOAP_ELEMENT(ServiceResultDescription, "ServiceResultDescription"),
                  MORVANT_SOAP_ELEMENT(Source, "Source"), MORVANT_SOAP_ELEMENT(ErrorCode, "ErrorCode"),
                  MORVANT_SOAP_ELEMENT(ReceiptsCount, "ReceiptsCount"),
                  MORVANT_SOAP_ELEMENT(RecordId, "RecordId"), MORVANT_SOAP_ELEMENT(UBLData, "UBLData"),
                  MORVANT_SOAP_ELEMENT(Receipts, "Receipts", 0, "ReceiptInfoResult"))

struct ReceiptReportResult {};
// Maps no elements, so a present answer of this type carries no fields into the program; to read
// any part of a report, add both the member and its MORVANT_SOAP_ELEMENT entry here.
MORVANT_SOAP_TYPE(ReceiptReportResult, kNamespace, "ReceiptReportResult")

struct GetEReceiptReportListResult {
    Opt<std::vector<ReceiptReportResult>> Reports;
};
MORVANT_SOAP_TYPE(GetEReceiptReportListResult, kNamespace, "GetEReceiptReportListResult",
                  MORVANT_SOAP_ELEMENT(Reports, "Reports", 0, "ReceiptReportResult"))

struct CheckReceiptReportStateResult {
    Opt<std::vector<InvoiceOption>> Options;
};
MORVANT_SOAP_TYPE(CheckReceiptReportStateResult, kNamespace, "CheckReceiptReportStateResult",
                  MORVANT_SOAP_ELEMENT(Options, "Options", 0, "InvoiceOption"))

struct CheckReceiptStateResult {
    // Has the same shape as CheckReceiptReportStateResult but is a separate registered type, so
    // one is not accepted where a signature expects the other.
    Opt<std::vector<InvoiceOption>> Options;
};
MORVANT_SOAP_TYPE(CheckReceiptStateResult, kNamespace, "CheckReceiptStateResult",
                  MORVANT_SOAP_ELEMENT(Options, "Options", 0, "InvoiceOption"))

using ArrayOfReceiptInfoResult = std::vector<ReceiptInfoResult>;
using ArrayOfInvoiceOption = std::vector<InvoiceOption>;
using ArrayOfReceiptReportResult = std::vector<ReceiptReportResult>;

// SOAP 1.2, document style, wrapped; the action is the namespace followed by the operation name.
const platform::soap::Port& ServicePort();

// The service's operations. The answer of an operation is read from the element named after it and
// "Result"; the operations "...WithOutComplexType" name none, and take the answer's first element. A message
// answer without it is empty (no object), a text answer an empty text.
class IntegrationServiceSoap : public platform::soap::Binding {
  public:
    // The binding keeps a shared_ptr to rio, so the transport stays alive as long as any binding
    // that holds it, and one transport can serve several bindings. The "Result" argument is the
    // suffix from which each operation's answer element name is built.
    explicit IntegrationServiceSoap(std::shared_ptr<const platform::soap::THTTPRIO> rio)
        : Binding(std::move(rio), ServicePort(), platform::soap::BodyStyle::Wrapped, "Result") {}

    // The name list lines up with the signature by position, as it does for every Method field
    // below: the three strings go out as CorporateCode, LoginName and Password. This is the only
    // operation here that sends no ticket element of either casing.
    Method<std::string(std::string, std::string, std::string)> GetFormsAuthenticationToken{
        *this, "GetFormsAuthenticationToken", {"CorporateCode", "LoginName", "Password"}};
    // FileType goes out as File_'s registered name, so File_::Xml is written as Xml, and
    // ReceiptRawData is passed as Bytes.
    Method<std::optional<ReceiptPackResult>(std::string, File_, Bytes, std::string, std::string)>
        SendReceiptData{
            *this, "SendReceiptData", {"Ticket", "FileType", "ReceiptRawData", "CorporateCode", "MapCode"}};
    // Sends the same request as SendReceiptData, but FileType is free text and is not checked
    // against File's names; the answer is taken from the response's first child, whatever its
    // name.
    Method<std::optional<ReceiptPackResult>(std::string, std::string, Bytes, std::string, std::string)>
        SendReceiptDataWithOutComplexType{
            *this,
            FirstChildResult("SendReceiptDataWithOutComplexType"),
            {"Ticket", "FileType", "ReceiptRawData", "CorporateCode", "MapCode"}};
    // TemplateCode is added as the sixth element, after MapCode.
    Method<std::optional<ReceiptPackResult>(std::string, File_, Bytes, std::string, std::string, std::string)>
        SendReceiptDataWithTemplateCode{
            *this,
            "SendReceiptDataWithTemplateCode",
            {"Ticket", "FileType", "ReceiptRawData", "CorporateCode", "MapCode", "TemplateCode"}};
    Method<std::optional<ReceiptPackResult>(std::string, std::string, Bytes, std::string, std::string,
                                            std::string)>
        SendReceiptDataWithTemplateCodeWithOutComplexType{
            *this,
            FirstChildResult("SendReceiptDataWithTemplateCodeWithOutComplexType"),
            {"Ticket", "FileType", "ReceiptRawData", "CorporateCode", "MapCode", "TemplateCode"}};
    // ReceiptRawData is text here rather than Bytes, so the caller passes the content as the exact
    // string to send.
    Method<std::optional<ReceiptPackResult>(std::string, File_, std::string, std::string, std::string,
                                            std::string)>
        SendBase64StringReceiptDataWithTemplateCode{
            *this,
            "SendBase64StringReceiptDataWithTemplateCode",
            {"Ticket", "FileType", "ReceiptRawData", "CorporateCode", "MapCode", "TemplateCode"}};
    // Combines the text FileType of the WithOutComplexType variants with the text ReceiptRawData
    // of the Base64String ones, and reads its answer from the first child.
    Method<std::optional<ReceiptPackResult>(std::string, std::string, std::string, std::string, std::string,
                                            std::string)>
        SendBase64StringReceiptDataWithTemplateCodeWithOutComplexType{
            *this,
            FirstChildResult("SendBase64StringReceiptDataWithTemplateCodeWithOutComplexType"),
            {"Ticket", "FileType", "ReceiptRawData", "CorporateCode", "MapCode", "TemplateCode"}};
    Method<std::optional<ReceiptPackResult>(std::string, std::string, std::string, std::string, std::string)>
        SendBase64StringDataWithOutComplexType{
            *this,
            FirstChildResult("SendBase64StringDataWithOutComplexType"),
            {"Ticket", "FileType", "ReceiptRawData", "CorporateCode", "MapCode"}};
    // Matches SendReceiptData except that ReceiptRawData is a string rather than Bytes.
    Method<std::optional<ReceiptPackResult>(std::string, File_, std::string, std::string, std::string)>
        SendBase64StringData{*this,
                             "SendBase64StringData",
                             {"Ticket", "FileType", "ReceiptRawData", "CorporateCode", "MapCode"}};
    // All four arguments are text, FileType included, so it is not limited to File's names.
    Method<std::optional<ReceiptInfoResult>(std::string, std::string, std::string, std::string)> GetReceipt{
        *this, "GetReceipt", {"Ticket", "Value", "ValueType", "FileType"}};
    // TotalAmount is a Decimal and CancelDate a DateTime; the third element is named Type.
    Method<std::optional<ReceiptInfoResult>(std::string, std::string, std::string, Decimal, DateTime)>
        CancelReceipt{*this, "CancelReceipt", {"Ticket", "Value", "Type", "TotalAmount", "CancelDate"}};
    // Sends its third argument under the element name Type_, not Type as CancelReceipt does, and
    // sends CancelDate as text; the strings are matched exactly, so keep them as written.
    Method<std::optional<ReceiptInfoResult>(std::string, std::string, std::string, Decimal, std::string)>
        CancelReceiptWithOutComplexType{*this,
                                        FirstChildResult("CancelReceiptWithOutComplexType"),
                                        {"Ticket", "Value", "Type_", "TotalAmount", "CancelDate"}};
    Method<std::optional<CheckReceiptStateResult>(std::string, std::string)> CheckReceiptState{
        *this, "CheckReceiptState", {"Ticket", "UUID"}};
    Method<std::optional<CheckReceiptReportStateResult>(std::string, std::string)> CheckReceiptReportState{
        *this, "CheckReceiptReportState", {"Ticket", "ReportNo"}};
    Method<std::optional<GetEReceiptReportListResult>(std::string, std::string)> GetReceiptReportList{
        *this, "GetReceiptReportList", {"Ticket", "CorporateCode"}};
    // Answers with ReceiptReportResult, which maps no elements, so a present answer carries no
    // fields.
    Method<std::optional<ReceiptReportResult>(std::string, std::string, std::string)> GetReceiptReport{
        *this, "GetReceiptReport", {"Ticket", "ReportNo", "FileType"}};
    Method<std::optional<ReceiptPackResult>(std::string, DateTime, DateTime)> GetReceiptWithDate{
        *this, "GetReceiptWithDate", {"Ticket", "StartDate", "EndDate"}};
    // Sends StartDate and EndDate as text rather than DateTime, so their format is left to the
    // caller.
    Method<std::optional<ReceiptPackResult>(std::string, std::string, std::string)>
        GetReceiptWithDateWithOutComplexType{*this,
                                             FirstChildResult("GetReceiptWithDateWithOutComplexType"),
                                             {"Ticket", "StartDate", "EndDate"}};
    // TaxId is the fourth element, after the date range.
    Method<std::optional<ReceiptPackResult>(std::string, DateTime, DateTime, std::string)>
        GetReceiptWithIssueDateAndTaxNumber{
            *this, "GetReceiptWithIssueDateAndTaxNumber", {"Ticket", "StartDate", "EndDate", "TaxId"}};
    Method<std::optional<ReceiptPackResult>(std::string, std::string, std::string, std::string)>
        GetReceiptWithIssueDateAndTaxNumberWithOutComplexType{
            *this,
            FirstChildResult("GetReceiptWithIssueDateAndTaxNumberWithOutComplexType"),
            {"Ticket", "StartDate", "EndDate", "TaxId"}};
    // Its element names are the lowercase ticket and reportNo, unlike the Ticket every other
    // operation here sends; XML names are case-sensitive, so these strings must stay as written.
    Method<std::optional<ReceiptPackResult>(std::string, std::string)> GetReceiptByReportNo{
        *this, "GetReceiptByReportNo", {"ticket", "reportNo"}};
};

}  // namespace morvant::integrators::dtp::egrowers
