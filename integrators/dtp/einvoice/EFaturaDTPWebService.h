/*
 * Declares the e-invoice and e-archive service's wire contract in the same pattern as the other
 * DTP services. Each enumeration and message structure is paired with a registration that gives
 * its XML names, and IntegrationServiceSoap exposes each operation as a Method field built from
 * the operation name and its request element names. A caller builds the binding over a shared
 * transport and calls a field with its arguments in signature order. The answer comes back as a
 * structure declared here wrapped in std::optional, as text, or in one case as a vector. Most Send
 * and Upload operations answer with EnvelopeStateResult or EArchiveStateResult, both of which
 * carry InvoiceStateResult items, while many query operations answer with InvoicePackResult or
 * InvoiceInfoResult, which are built on the shared InvoiceOption entries.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "integrators/dtp/call/DtpCall.h"
#include "integrators/dtp/call/DtpTypes.h"

// DTP's e-invoice and e-archive web service: its messages, enumerations and the 76 operations of its
// SOAP 1.1 port. The adapter calls GetFormsAuthenticationTicket, SendUBLInvoice and SendEArchiveData; the
// others are the rest of the service's contract.
namespace morvant::integrators::dtp::einvoice {

using platform::soap::Bytes;
using platform::soap::DateTime;
using platform::soap::Decimal;
using platform::soap::Enum;
using platform::soap::Opt;

// Shared with the other DTP services, so XML names registered here, such as File, carry the same
// qualification as the same names registered there.
inline constexpr const char* kNamespace = DtpNamespace;

// Declared once for every DTP service.
using dtp::GibStatusResult;
using dtp::InvoiceOption;
using dtp::Result;

// The registration maps the enumerators to the five strings by position only, so any change to one
// list must be mirrored in the other in the same place.
enum class Direction { Incoming, Outgoing, AllDirection, EArchive, EDefter };
MORVANT_SOAP_ENUM(Direction, kNamespace, "Direction", "Incoming", "Outgoing", "AllDirection", "EArchive",
                  "EDefter")

enum class File_ { Text, Xml, UBL, Excel, Pdf, NewExcel, Edi, Envelope };
// These eight names are, in the same order, the first eight of the producer-receipt service's
// File, but this is a separate type all the same.
MORVANT_SOAP_ENUM(File_, kNamespace, "File", "Text", "Xml", "UBL", "Excel", "Pdf", "NewExcel", "Edi",
                  "Envelope")

enum class UUIDFileType { TXT, CSV, XLS, XLSX, Xml };
// The names are sent as written, so Xml keeps its mixed case beside the uppercase TXT, CSV, XLS
// and XLSX; ProcessDataWithCode is the only operation here that takes this type.
MORVANT_SOAP_ENUM(UUIDFileType, kNamespace, "UUIDFileType", "TXT", "CSV", "XLS", "XLSX", "Xml")

struct InvoiceStateResult {
    Enum<Result> ServiceResult{};  // a value DTP adds later counts as no success
    Opt<std::string> ServiceResultDescription;
    Opt<std::string> UUID;
    Opt<std::string> InvoiceId;
    Opt<std::string> StatusDescription;
    // Codes only logged: one that cannot be read does not cost the answer.
    Opt<std::int32_t> StatusCode;
    Opt<std::int32_t> ErrorCode;
    Opt<std::string> ReferenceNo;
};
// This structure is also the item type of the Invoices lists in EnvelopeStateResult and
// EArchiveStateResult, so a change to its registration affects both.
MORVANT_SOAP_TYPE(InvoiceStateResult, kNamespace, "InvoiceStateResult",
                  MORVANT_SOAP_ELEMENT(ServiceResult, "ServiceResult"),
                  MORVANT_SOAP_ELEMENT(ServiceResultDescription, "ServiceResultDescription"),
                  MORVANT_SOAP_ELEMENT(UUID, "UUID"), MORVANT_SOAP_ELEMENT(InvoiceId, "InvoiceId"),
                  MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                  MORVANT_SOAP_ELEMENT(StatusCode, "StatusCode"),
                  MORVANT_SOAP_ELEMENT(ErrorCode, "ErrorCode"),
                  MORVANT_SOAP_ELEMENT(ReferenceNo, "ReferenceNo"))

struct EnvelopeStateResult {
    // Items are read as InvoiceStateResult elements, as the registration's last argument names
    // them.
    Opt<std::vector<InvoiceStateResult>> Invoices;
    Enum<Result> ServiceResult{};  // a value DTP adds later counts as no success
    Opt<std::string> ServiceResultDescription;
    // Shares its element name with the request element of CheckEnvelopeState.
    Opt<std::string> InstanceIdentifier;
    Opt<std::string> Source;
    Opt<std::int32_t> ErrorCode;  // nothing reads it: an unreadable one does not cost the answer
};
MORVANT_SOAP_TYPE(EnvelopeStateResult, kNamespace, "EnvelopeStateResult",
                  MORVANT_SOAP_ELEMENT(Invoices, "Invoices", 0, "InvoiceStateResult"),
                  MORVANT_SOAP_ELEMENT(ServiceResult, "ServiceResult"),
                  MORVANT_SOAP_ELEMENT(ServiceResultDescription, "ServiceResultDescription"),
                  MORVANT_SOAP_ELEMENT(InstanceIdentifier, "InstanceIdentifier"),
                  MORVANT_SOAP_ELEMENT(Source, "Source"), MORVANT_SOAP_ELEMENT(ErrorCode, "ErrorCode"))

struct EArchiveStateResult {
    // Has the same fields as EnvelopeStateResult plus invoiceCount, but it is its own registered
    // type, so the two are not interchangeable in a Method signature.
    Opt<std::vector<InvoiceStateResult>> Invoices;
    Enum<Result> ServiceResult{};  // a value DTP adds later counts as no success
    Opt<std::string> ServiceResultDescription;
    Opt<std::string> InstanceIdentifier;
    Opt<std::string> Source;
    // Nothing reads them: an unreadable one does not cost the answer.
    Opt<std::int32_t> ErrorCode;
    // The wire name begins in lowercase, invoiceCount, and must stay so in the registration; the
    // value is a separate field and is not the size of Invoices.
    Opt<std::int32_t> invoiceCount;
};
MORVANT_SOAP_TYPE(EArchiveStateResult, kNamespace, "EArchiveStateResult",
                  MORVANT_SOAP_ELEMENT(Invoices, "Invoices", 0, "InvoiceStateResult"),
                  MORVANT_SOAP_ELEMENT(ServiceResult, "ServiceResult"),
                  MORVANT_SOAP_ELEMENT(ServiceResultDescription, "ServiceResultDescription"),
                  MORVANT_SOAP_ELEMENT(InstanceIdentifier, "InstanceIdentifier"),
                  MORVANT_SOAP_ELEMENT(Source, "Source"), MORVANT_SOAP_ELEMENT(ErrorCode, "ErrorCode"),
                  MORVANT_SOAP_ELEMENT(invoiceCount, "invoiceCount"))

struct EInvoiceCustomerResult {
    // The trailing underscores exist only in the C++ names; the registration writes these elements
    // as Type and Name.
    Opt<std::string> Type_;
    Opt<std::string> Name_;
};
MORVANT_SOAP_TYPE(EInvoiceCustomerResult, kNamespace, "EInvoiceCustomerResult",
                  MORVANT_SOAP_ELEMENT(Type_, "Type"), MORVANT_SOAP_ELEMENT(Name_, "Name"))

struct ApplicationResponsePackResult {
    // A list of plain strings whose items are elements named string, as the registration states.
    Opt<std::vector<std::string>> Invoices;
};
MORVANT_SOAP_TYPE(ApplicationResponsePackResult, kNamespace, "ApplicationResponsePackResult",
                  MORVANT_SOAP_ELEMENT(Invoices, "Invoices", 0, "string"))

struct EInvoiceCustomerListUpdateResult {
    // Both lists use the item type EInvoiceCustomerResult, which is also the item type of
    // EInvoiceCustomerListResult.
    Opt<std::vector<EInvoiceCustomerResult>> DeletedList;
    Opt<std::vector<EInvoiceCustomerResult>> InsertedList;
};
MORVANT_SOAP_TYPE(EInvoiceCustomerListUpdateResult, kNamespace, "EInvoiceCustomerListUpdateResult",
                  MORVANT_SOAP_ELEMENT(DeletedList, "DeletedList", 0, "EInvoiceCustomerResult"),
                  MORVANT_SOAP_ELEMENT(InsertedList, "InsertedList", 0, "EInvoiceCustomerResult"))

struct ApplicationResponseResult {};
// Like the other structures here with empty bodies, this one maps no elements, so an answer of
// this type tells only whether it was present. To read fields, add each member and its
// MORVANT_SOAP_ELEMENT entry together.
MORVANT_SOAP_TYPE(ApplicationResponseResult, kNamespace, "ApplicationResponseResult")

struct InvoiceInfoResult {
    // Holds only Options. It is both the answer of many single-invoice operations and the item
    // type of InvoicePackResult, so a change to it reaches both.
    Opt<std::vector<InvoiceOption>> Options;
};
MORVANT_SOAP_TYPE(InvoiceInfoResult, kNamespace, "InvoiceInfoResult",
                  MORVANT_SOAP_ELEMENT(Options, "Options", 0, "InvoiceOption"))

struct InvoiceIDRecordResult {};
MORVANT_SOAP_TYPE(InvoiceIDRecordResult, kNamespace, "InvoiceIDRecordResult")

struct DBJobProcessResult {
    // Its items are InvoiceIDRecordResult, which maps no elements.
    Opt<std::vector<InvoiceIDRecordResult>> ResultList;
};
MORVANT_SOAP_TYPE(DBJobProcessResult, kNamespace, "DBJobProcessResult",
                  MORVANT_SOAP_ELEMENT(ResultList, "ResultList", 0, "InvoiceIDRecordResult"))

struct ServerStatusResult {};
MORVANT_SOAP_TYPE(ServerStatusResult, kNamespace, "ServerStatusResult")

struct InvoiceSummary {};
// The item type of both summary lists in InvoiceSummaryResult; because it maps no elements, those
// items carry no fields.
MORVANT_SOAP_TYPE(InvoiceSummary, kNamespace, "InvoiceSummary")

struct CustomerInfoResult {};
MORVANT_SOAP_TYPE(CustomerInfoResult, kNamespace, "CustomerInfoResult")

struct InvoiceIdResult {};
MORVANT_SOAP_TYPE(InvoiceIdResult, kNamespace, "InvoiceIdResult")

struct GetHashOfInvoiceResult {};
MORVANT_SOAP_TYPE(GetHashOfInvoiceResult, kNamespace, "GetHashOfInvoiceResult")

struct SendEMailResult {};
MORVANT_SOAP_TYPE(SendEMailResult, kNamespace, "SendEMailResult")

struct EArchiveInvoiceStateResult {};
MORVANT_SOAP_TYPE(EArchiveInvoiceStateResult, kNamespace, "EArchiveInvoiceStateResult")

struct EArchiveReportStateResult {};
MORVANT_SOAP_TYPE(EArchiveReportStateResult, kNamespace, "EArchiveReportStateResult")

struct ResponseResult {};
MORVANT_SOAP_TYPE(ResponseResult, kNamespace, "ResponseResult")

struct InvoicePackResult {
    // Items are read as InvoiceInfoResult elements, each holding only its Options.
    Opt<std::vector<InvoiceInfoResult>> Invoices;
};
MORVANT_SOAP_TYPE(InvoicePackResult, kNamespace, "InvoicePackResult",
                  MORVANT_SOAP_ELEMENT(Invoices, "Invoices", 0, "InvoiceInfoResult"))

struct EArchiveReportResult {};
// The same type is the item of EArchiveReportPackResult and the single answer of GetEArchiveReport
// and DeleteEArchiveReport.
MORVANT_SOAP_TYPE(EArchiveReportResult, kNamespace, "EArchiveReportResult")

struct EInvoiceCustomerListResult {
    Opt<std::vector<EInvoiceCustomerResult>> CustomerInfoList;
};
MORVANT_SOAP_TYPE(EInvoiceCustomerListResult, kNamespace, "EInvoiceCustomerListResult",
                  MORVANT_SOAP_ELEMENT(CustomerInfoList, "CustomerInfoList", 0, "EInvoiceCustomerResult"))

struct InvoiceSummaryResult {
    // Outgoing and incoming summaries are separate lists of the same item type, told apart only by
    // their element names.
    Opt<std::vector<InvoiceSummary>> OutgoingInvoiceSummary;
    Opt<std::vector<InvoiceSummary>> IncomingInvoiceSummary;
};
MORVANT_SOAP_TYPE(InvoiceSummaryResult, kNamespace, "InvoiceSummaryResult",
                  MORVANT_SOAP_ELEMENT(OutgoingInvoiceSummary, "OutgoingInvoiceSummary", 0, "InvoiceSummary"),
                  MORVANT_SOAP_ELEMENT(IncomingInvoiceSummary, "IncomingInvoiceSummary", 0, "InvoiceSummary"))

struct CorporateTemplateResult {};
MORVANT_SOAP_TYPE(CorporateTemplateResult, kNamespace, "CorporateTemplateResult")

struct EArchiveReportPackResult {
    // Items are EArchiveReportResult elements, which map no fields.
    Opt<std::vector<EArchiveReportResult>> Reports;
};
MORVANT_SOAP_TYPE(EArchiveReportPackResult, kNamespace, "EArchiveReportPackResult",
                  MORVANT_SOAP_ELEMENT(Reports, "Reports", 0, "EArchiveReportResult"))

using ArrayOfEnvelopeStateResult = std::vector<EnvelopeStateResult>;
using ArrayOfEInvoiceCustomerResult = std::vector<EInvoiceCustomerResult>;
using ArrayOfInvoiceOption = std::vector<InvoiceOption>;
using ArrayOfString = std::vector<std::string>;
using ArrayOfInvoiceStateResult = std::vector<InvoiceStateResult>;
using ArrayOfInvoiceIDRecordResult = std::vector<InvoiceIDRecordResult>;
using ArrayOfInvoiceSummary = std::vector<InvoiceSummary>;
using ArrayOfInvoiceInfoResult = std::vector<InvoiceInfoResult>;
using ArrayOfEArchiveReportResult = std::vector<EArchiveReportResult>;

// SOAP 1.1, document style, wrapped; SOAPAction is the namespace followed by the operation name.
const platform::soap::Port& ServicePort();

// The service's operations; each answer is read from the element named after the operation and "Result".
// A message answer without that element is empty (no object), a text answer an empty text.
class IntegrationServiceSoap : public platform::soap::Binding {
  public:
    // Built the same way as the producer-receipt binding but over this file's SOAP 1.1 port. No
    // operation here uses FirstChildResult, so every answer is read from the element named after
    // its operation plus the Result suffix given here.
    explicit IntegrationServiceSoap(std::shared_ptr<const platform::soap::THTTPRIO> rio)
        : Binding(std::move(rio), ServicePort(), platform::soap::BodyStyle::Wrapped, "Result") {}

    // The answer is a pack whose Invoices list holds plain strings, not structured items.
    Method<std::optional<ApplicationResponsePackResult>(std::string, std::string)>
        GetAvailableApplicationResponses{
            *this, "GetAvailableApplicationResponses", {"Ticket", "CorporateCode"}};
    // ApplicationResponseData is Bytes and comes last, after UUID and CorporateCode; the answer
    // type maps no elements.
    Method<std::optional<ApplicationResponseResult>(std::string, std::string, std::string, Bytes)>
        SendApplicationResponse{
            *this, "SendApplicationResponse", {"Ticket", "UUID", "CorporateCode", "ApplicationResponseData"}};
    // FileType goes out as File_'s registered name, for example File_::UBL as UBL;
    // ReceiverPostBoxName is the sixth element, after MapCode.
    Method<std::optional<EnvelopeStateResult>(std::string, File_, Bytes, std::string, std::string,
                                              std::string)>
        SendInvoiceData{
            *this,
            "SendInvoiceData",
            {"Ticket", "FileType", "InvoiceRawData", "CorporateCode", "MapCode", "ReceiverPostBoxName"}};
    // Unlike SendInvoiceData, it sends no ReceiverPostBoxName and answers with
    // EArchiveStateResult, which adds invoiceCount.
    Method<std::optional<EArchiveStateResult>(std::string, File_, Bytes, std::string, std::string)>
        SendEArchiveData{
            *this, "SendEArchiveData", {"Ticket", "FileType", "InvoiceRawData", "CorporateCode", "MapCode"}};
    // Both FileType and InvoiceRawData are text here, so FileType is not checked against File's
    // names and the data goes out as the given string.
    Method<std::optional<EArchiveStateResult>(std::string, std::string, std::string, std::string,
                                              std::string)>
        SendBase64StringEArchiveData{*this,
                                     "SendBase64StringEArchiveData",
                                     {"Ticket", "FileType", "InvoiceRawData", "CorporateCode", "MapCode"}};
    // UUID comes second, before FileType, so after the ticket its arguments do not line up with
    // those of SendInvoiceData.
    Method<std::optional<EnvelopeStateResult>(std::string, std::string, File_, Bytes, std::string,
                                              std::string, std::string)>
        ReSendInvoiceData{*this,
                          "ReSendInvoiceData",
                          {"Ticket", "UUID", "FileType", "InvoiceRawData", "CorporateCode", "MapCode",
                           "ReceiverPostBoxName"}};
    // TemplateCode is appended after ReceiverPostBoxName as the seventh element.
    Method<std::optional<EnvelopeStateResult>(std::string, File_, Bytes, std::string, std::string,
                                              std::string, std::string)>
        SendInvoiceDataWithTemplateCode{*this,
                                        "SendInvoiceDataWithTemplateCode",
                                        {"Ticket", "FileType", "InvoiceRawData", "CorporateCode", "MapCode",
                                         "ReceiverPostBoxName", "TemplateCode"}};
    // TemplateCode follows MapCode directly, since the e-archive requests carry no
    // ReceiverPostBoxName.
    Method<std::optional<EArchiveStateResult>(std::string, File_, Bytes, std::string, std::string,
                                              std::string)>
        SendEArchiveDataWithTemplateCode{
            *this,
            "SendEArchiveDataWithTemplateCode",
            {"Ticket", "FileType", "InvoiceRawData", "CorporateCode", "MapCode", "TemplateCode"}};
    Method<std::optional<EArchiveStateResult>(std::string, std::string, std::string, std::string, std::string,
                                              std::string)>
        SendBase64StringEArchiveDataWithTemplateCode{
            *this,
            "SendBase64StringEArchiveDataWithTemplateCode",
            {"Ticket", "FileType", "InvoiceRawData", "CorporateCode", "MapCode", "TemplateCode"}};
    // TotalAmount is a Decimal and CancelDate a DateTime; the answer is an InvoiceInfoResult,
    // which holds only Options.
    Method<std::optional<InvoiceInfoResult>(std::string, std::string, std::string, Decimal, DateTime)>
        CancelEArchiveInvoice{
            *this, "CancelEArchiveInvoice", {"Ticket", "Value", "Type", "TotalAmount", "CancelDate"}};
    // Sends the same elements as SendInvoiceData, but FileType and InvoiceRawData are text, and it
    // answers with the same EnvelopeStateResult.
    Method<std::optional<EnvelopeStateResult>(std::string, std::string, std::string, std::string, std::string,
                                              std::string)>
        SendBase64StringInvoice{
            *this,
            "SendBase64StringInvoice",
            {"Ticket", "FileType", "InvoiceRawData", "CorporateCode", "MapCode", "ReceiverPostBoxName"}};
    Method<std::optional<EnvelopeStateResult>(std::string, std::string, std::string, std::string, std::string,
                                              std::string, std::string)>
        SendBase64StringInvoiceWithTemplateCode{*this,
                                                "SendBase64StringInvoiceWithTemplateCode",
                                                {"Ticket", "FileType", "InvoiceRawData", "CorporateCode",
                                                 "MapCode", "ReceiverPostBoxName", "TemplateCode"}};
    // There is no FileType element; the payload is Bytes.
    Method<std::optional<EnvelopeStateResult>(std::string, Bytes, std::string, std::string, std::string)>
        SendXmlInvoice{*this,
                       "SendXmlInvoice",
                       {"Ticket", "InvoiceRawData", "CorporateCode", "MapCode", "ReceiverPostBoxName"}};
    // Has the same signature and element names as SendXmlInvoice; only the operation name, and so
    // the action and the answer element, tells the two apart.
    Method<std::optional<EnvelopeStateResult>(std::string, Bytes, std::string, std::string, std::string)>
        SendUBLInvoice{*this,
                       "SendUBLInvoice",
                       {"Ticket", "InvoiceRawData", "CorporateCode", "MapCode", "ReceiverPostBoxName"}};
    // InvoiceRawData is text here, while UploadFromArchiveUBLOutgoing sends the same element as
    // Bytes; neither upload sends a MapCode.
    Method<std::optional<EnvelopeStateResult>(std::string, std::string, std::string, std::string)>
        UploadFromArchiveOutgoing{*this,
                                  "UploadFromArchiveOutgoing",
                                  {"Ticket", "InvoiceRawData", "CorporateCode", "ReceiverPostBoxName"}};
    Method<std::optional<EnvelopeStateResult>(std::string, Bytes, std::string, std::string)>
        UploadFromArchiveUBLOutgoing{*this,
                                     "UploadFromArchiveUBLOutgoing",
                                     {"Ticket", "InvoiceRawData", "CorporateCode", "ReceiverPostBoxName"}};
    // Sends the content as text in an element named Envelope, with no separate invoice data
    // element.
    Method<std::optional<EnvelopeStateResult>(std::string, std::string, std::string)>
        UploadFromArchiveEnvelopeOutgoing{
            *this, "UploadFromArchiveEnvelopeOutgoing", {"Ticket", "Envelope", "CorporateCode"}};
    // The incoming uploads name their elements data and instanceidentifier in lowercase; XML names
    // are case-sensitive, so these strings must stay as written.
    Method<std::optional<EnvelopeStateResult>(std::string, std::string, std::string, std::string)>
        UploadFromArchiveIncoming{
            *this, "UploadFromArchiveIncoming", {"Ticket", "data", "instanceidentifier", "CorporateCode"}};
    // Matches UploadFromArchiveIncoming except that the content element is named UBL.
    Method<std::optional<EnvelopeStateResult>(std::string, std::string, std::string, std::string)>
        UploadFromArchiveUBLIncoming{
            *this, "UploadFromArchiveUBLIncoming", {"Ticket", "UBL", "instanceidentifier", "CorporateCode"}};
    Method<std::optional<EnvelopeStateResult>(std::string, std::string, std::string)>
        UploadFromArchiveEnvelopeIncoming{
            *this, "UploadFromArchiveEnvelopeIncoming", {"Ticket", "Envelope", "CorporateCode"}};
    // Returns a std::vector instead of std::optional; a vector has no absent state of its own, so
    // the caller sees only the items, possibly none.
    Method<std::vector<EnvelopeStateResult>(std::string, File_, Bytes, std::string, std::string, std::string)>
        SendCumulativeInvoiceData{
            *this,
            "SendCumulativeInvoiceData",
            {"Ticket", "FileType", "InvoiceRawData", "CorporateCode", "MapCode", "ReceiverPostBoxName"}};
    // Answers with GibStatusResult, the type declared once for all DTP services, rather than a
    // structure from this file.
    Method<std::optional<GibStatusResult>(std::string, std::string, std::string)> CheckGibStatus{
        *this, "CheckGibStatus", {"Ticket", "Guid", "GuidType"}};
    Method<std::optional<EInvoiceCustomerListUpdateResult>(std::string, DateTime, DateTime)>
        GetEInvoiceSenderListUpdates{
            *this, "GetEInvoiceSenderListUpdates", {"Ticket", "StartDate", "EndDate"}};
    // Has the same request and answer shapes as GetEInvoiceSenderListUpdates; the two differ only
    // in operation name.
    Method<std::optional<EInvoiceCustomerListUpdateResult>(std::string, DateTime, DateTime)>
        GetEInvoiceReceiverListUpdates{
            *this, "GetEInvoiceReceiverListUpdates", {"Ticket", "StartDate", "EndDate"}};
    Method<std::optional<ResponseResult>(std::string, std::string)> AcceptInvoice{
        *this, "AcceptInvoice", {"Ticket", "UUID"}};
    Method<std::optional<ResponseResult>(std::string, std::string, std::string)> RejectInvoice{
        *this, "RejectInvoice", {"Ticket", "UUID", "Description"}};
    // Adds NotifyType as text after Description; otherwise it matches RejectInvoice.
    Method<std::optional<ResponseResult>(std::string, std::string, std::string, std::string)>
        RejectInvoiceWithNotify{
            *this, "RejectInvoiceWithNotify", {"Ticket", "UUID", "Description", "NotifyType"}};
    Method<std::optional<InvoiceStateResult>(std::string, std::string)> CheckInvoiceState{
        *this, "CheckInvoiceState", {"Ticket", "UUID"}};
    // Direction goes out as one of its five registered names, for example Direction::Incoming as
    // Incoming.
    Method<std::optional<InvoicePackResult>(std::string, std::string, Direction)> GetInvoiceByInvoiceID{
        *this, "GetInvoiceByInvoiceID", {"Ticket", "InvoiceId", "Direction"}};
    // The answer type maps no elements, so only the presence of an answer is visible.
    Method<std::optional<EArchiveInvoiceStateResult>(std::string, std::string, std::string)>
        CheckEArchiveInvoiceState{
            *this, "CheckEArchiveInvoiceState", {"Ticket", "InvoiceNumber", "InvoiceNumberType"}};
    Method<std::optional<EArchiveReportStateResult>(std::string, std::string)> CheckEArchiveReportState{
        *this, "CheckEArchiveReportState", {"Ticket", "ReportNo"}};
    // Takes the same InvoiceNumber and InvoiceNumberType pair as CheckEArchiveInvoiceState, both
    // as text.
    Method<std::optional<InvoiceInfoResult>(std::string, std::string, std::string)> DeleteEArchiveInvoice{
        *this, "DeleteEArchiveInvoice", {"Ticket", "InvoiceNumber", "InvoiceNumberType"}};
    Method<std::optional<EArchiveReportResult>(std::string, std::string)> DeleteEArchiveReport{
        *this, "DeleteEArchiveReport", {"Ticket", "ReportNo"}};
    Method<std::optional<InvoiceStateResult>(std::string, std::string)> CheckInvoiceStateWithReconciliationID{
        *this, "CheckInvoiceStateWithReconciliationID", {"Ticket", "ReconciliationId"}};
    // Takes the InstanceIdentifier element that EnvelopeStateResult also carries, and answers with
    // that same structure.
    Method<std::optional<EnvelopeStateResult>(std::string, std::string)> CheckEnvelopeState{
        *this, "CheckEnvelopeState", {"Ticket", "InstanceIdentifier"}};
    Method<std::optional<InvoicePackResult>(std::string, std::string)> GetAvailableInvoices{
        *this, "GetAvailableInvoices", {"Ticket", "CorporateCode"}};
    Method<std::optional<InvoicePackResult>(std::string, std::string)> GetAvailableCompletedInvoices{
        *this, "GetAvailableCompletedInvoices", {"Ticket", "CorporateCode"}};
    Method<std::optional<InvoicePackResult>(std::string, std::string, DateTime, DateTime)>
        GetAvailableInvoicesByDate{
            *this, "GetAvailableInvoicesByDate", {"Ticket", "CorporateCode", "StartDate", "EndDate"}};
    // Has the same signature and element names as GetAvailableInvoicesByDate; only the operation
    // name distinguishes the two.
    Method<std::optional<InvoicePackResult>(std::string, std::string, DateTime, DateTime)>
        GetAvailableInvoicesWithDate{
            *this, "GetAvailableInvoicesWithDate", {"Ticket", "CorporateCode", "StartDate", "EndDate"}};
    Method<std::optional<InvoicePackResult>(std::string, std::string, DateTime, DateTime)>
        GetIncomingInvoicesByIssueDate{
            *this, "GetIncomingInvoicesByIssueDate", {"Ticket", "CorporateCode", "StartDate", "EndDate"}};
    Method<std::optional<EArchiveReportPackResult>(std::string, std::string)> GetEArchiveReportList{
        *this, "GetEArchiveReportList", {"Ticket", "CorporateCode"}};
    Method<std::optional<InvoiceInfoResult>(std::string, std::string)> GetInvoice{
        *this, "GetInvoice", {"Ticket", "UUID"}};
    Method<std::optional<InvoiceInfoResult>(std::string, std::string)> GetInvoiceAllDirection{
        *this, "GetInvoiceAllDirection", {"Ticket", "UUID"}};
    Method<std::optional<InvoiceInfoResult>(std::string, std::string)> GetInvoicePDF{
        *this, "GetInvoicePDF", {"Ticket", "UUID"}};
    Method<std::optional<InvoiceInfoResult>(std::string, std::string, std::string)> GetInvoiceImage{
        *this, "GetInvoiceImage", {"Ticket", "UUID", "ImageFormat"}};
    // InvoiceType is a 32-bit integer here, not text or an enumeration.
    Method<std::optional<CorporateTemplateResult>(std::string, std::string, std::int32_t)> GetInvoiceTemplate{
        *this, "GetInvoiceTemplate", {"Ticket", "TemplateCode", "InvoiceType"}};
    // FileType is text here, not File_, so it is not checked against File's names.
    Method<std::optional<InvoiceInfoResult>(std::string, std::string, std::string, std::string)>
        GetEArchiveInvoice{*this, "GetEArchiveInvoice", {"Ticket", "Value", "ValueType", "FileType"}};
    // Sends the same request as GetEArchiveInvoice but answers with a pack instead of a single
    // InvoiceInfoResult.
    Method<std::optional<InvoicePackResult>(std::string, std::string, std::string, std::string)>
        GetEArchiveIncomingInvoice{
            *this, "GetEArchiveIncomingInvoice", {"Ticket", "Value", "ValueType", "FileType"}};
    Method<std::optional<EArchiveReportResult>(std::string, std::string, std::string)> GetEArchiveReport{
        *this, "GetEArchiveReport", {"Ticket", "ReportNo", "FileType"}};
    Method<std::optional<InvoiceInfoResult>(std::string, std::string)> GetInvoiceXML{
        *this, "GetInvoiceXML", {"Ticket", "UUID"}};
    Method<std::optional<InvoiceInfoResult>(std::string, std::string)> GetInvoiceXMLWithOutFlag{
        *this, "GetInvoiceXMLWithOutFlag", {"Ticket", "UUID"}};
    Method<std::optional<InvoiceInfoResult>(std::string, std::string)> GetInvoiceWithOutFlag{
        *this, "GetInvoiceWithOutFlag", {"Ticket", "UUID"}};
    // FileData is Bytes, and FileName travels beside it as text.
    Method<std::optional<EInvoiceCustomerListResult>(std::string, Bytes, std::string)>
        CheckTaxIdListFromExcelFile{*this, "CheckTaxIdListFromExcelFile", {"Ticket", "FileData", "FileName"}};
    Method<std::optional<EInvoiceCustomerListResult>(std::string, std::string)> CheckCustomerTaxId{
        *this, "CheckCustomerTaxId", {"Ticket", "TaxIdOrPersonalId"}};
    // The date goes out under the lowercase element name issueDate.
    Method<std::optional<EInvoiceCustomerListResult>(std::string, std::string, DateTime)>
        CheckCustomerTaxIdbyDate{
            *this, "CheckCustomerTaxIdbyDate", {"Ticket", "TaxIdOrPersonalId", "issueDate"}};
    Method<std::optional<EInvoiceCustomerListResult>(std::string, DateTime)> GetTaxIdListbyDate{
        *this, "GetTaxIdListbyDate", {"Ticket", "StartDate"}};
    // GetTaxIdListbyDate sends StartDate as a DateTime while this operation sends it as text; both
    // answer with the same customer list type.
    Method<std::optional<EInvoiceCustomerListResult>(std::string, std::string)> GetEInvoiceCustomerListByDate{
        *this, "GetEInvoiceCustomerListByDate", {"Ticket", "StartDate"}};
    // Sends no Ticket; it and LogServerStatus are the only operations here without one. The answer
    // is plain text.
    Method<std::string(std::string, std::string, std::string)> GetFormsAuthenticationTicket{
        *this, "GetFormsAuthenticationTicket", {"CorporateCode", "LoginName", "Password"}};
    Method<std::optional<InvoiceInfoResult>(std::string, std::string)> CancelInvoice{
        *this, "CancelInvoice", {"Ticket", "UUID"}};
    Method<std::optional<InvoiceStateResult>(std::string, std::string)> ReSendInvoice{
        *this, "ReSendInvoice", {"Ticket", "UUID"}};
    Method<std::optional<InvoiceSummaryResult>(std::string)> GetInvoiceSummary{
        *this, "GetInvoiceSummary", {"Ticket"}};
    Method<std::optional<InvoiceSummaryResult>(std::string, DateTime, DateTime)> GetInvoiceSummaryWithDate{
        *this, "GetInvoiceSummaryWithDate", {"Ticket", "StartDate", "EndDate"}};
    Method<std::optional<CustomerInfoResult>(std::string, std::string)> GetCustomerDifferenceXml{
        *this, "GetCustomerDifferenceXml", {"Ticket", "xmlData"}};
    Method<std::optional<CustomerInfoResult>(std::string, std::string)> GetCustomerDifferenceBase64Xml{
        *this, "GetCustomerDifferenceBase64Xml", {"Ticket", "xmlData"}};
    // Its elements are accessDate, corpCode, message and messageDescriptor, all beginning in
    // lowercase, and the first argument is a DateTime rather than a ticket.
    Method<std::optional<ServerStatusResult>(DateTime, std::string, std::string, std::string)>
        LogServerStatus{*this, "LogServerStatus", {"accessDate", "corpCode", "message", "messageDescriptor"}};
    Method<std::optional<InvoicePackResult>(std::string, std::string, DateTime, DateTime)>
        GetAvailableSentInvoicesByDate{
            *this, "GetAvailableSentInvoicesByDate", {"Ticket", "CorporateCode", "StartDate", "EndDate"}};
    Method<std::optional<InvoicePackResult>(std::string, std::string, DateTime, DateTime)>
        GetAvailableSentInvoicesByIssueDate{*this,
                                            "GetAvailableSentInvoicesByIssueDate",
                                            {"Ticket", "CorporateCode", "StartDate", "EndDate"}};
    // FileType here is the UUIDFileType enumeration, not File_, and fileContent and code are
    // lowercase element names.
    Method<std::optional<DBJobProcessResult>(std::string, Bytes, UUIDFileType, std::string, Direction)>
        ProcessDataWithCode{
            *this, "ProcessDataWithCode", {"Ticket", "fileContent", "FileType", "code", "Direction"}};
    // The Direction argument is sent under the element name InvoiceDirection, not Direction.
    Method<std::optional<GetHashOfInvoiceResult>(std::string, std::string, Direction)> GetHashOfInvoice{
        *this, "GetHashOfInvoice", {"Ticket", "UUID", "InvoiceDirection"}};
    Method<std::optional<InvoicePackResult>(std::string, DateTime, DateTime)> GetEArchiveInvoicesByDate{
        *this, "GetEArchiveInvoicesByDate", {"Ticket", "StartDate", "EndDate"}};
    Method<std::optional<InvoicePackResult>(std::string, DateTime, DateTime)> GetEArchiveInvoicesWithDate{
        *this, "GetEArchiveInvoicesWithDate", {"Ticket", "StartDate", "EndDate"}};
    Method<std::optional<InvoicePackResult>(std::string, DateTime, DateTime, std::string)>
        GetEArchiveInvoicesWithIssueDateAndTaxNumber{*this,
                                                     "GetEArchiveInvoicesWithIssueDateAndTaxNumber",
                                                     {"Ticket", "StartDate", "EndDate", "TaxId"}};
    // The UUID goes out under the lowercase element name uuid, unlike the UUID used by GetInvoice.
    Method<std::optional<InvoiceInfoResult>(std::string, std::string, Direction)> GetInvoiceHTML{
        *this, "GetInvoiceHTML", {"Ticket", "uuid", "Direction"}};
    Method<std::optional<InvoicePackResult>(std::string, std::string)> GetEArchiveInvoicesByReportNo{
        *this, "GetEArchiveInvoicesByReportNo", {"Ticket", "ReportNo"}};
    // Sender and Receiver are text, and uuid is lowercase here as well.
    Method<std::optional<SendEMailResult>(std::string, std::string, std::string, std::string, Direction)>
        SendInvoiceAsEmail{
            *this, "SendInvoiceAsEmail", {"Ticket", "Sender", "Receiver", "uuid", "Direction"}};
    // Year and InvoiceType are 32-bit integers; reconciliationid is all lowercase, unlike the
    // ReconciliationId element of CheckInvoiceStateWithReconciliationID.
    Method<std::optional<InvoiceIdResult>(std::string, std::string, std::int32_t, std::int32_t, std::string)>
        GetNewInvoiceId{
            *this, "GetNewInvoiceId", {"Ticket", "InvoicePrefix", "Year", "InvoiceType", "reconciliationid"}};
};

}  // namespace morvant::integrators::dtp::einvoice
