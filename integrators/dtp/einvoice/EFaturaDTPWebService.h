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

inline constexpr const char* kNamespace = DtpNamespace;

// Declared once for every DTP service.
using dtp::GibStatusResult;
using dtp::InvoiceOption;
using dtp::Result;

enum class Direction { Incoming, Outgoing, AllDirection, EArchive, EDefter };
MORVANT_SOAP_ENUM(Direction, kNamespace, "Direction", "Incoming", "Outgoing", "AllDirection", "EArchive",
                  "EDefter")

enum class File_ { Text, Xml, UBL, Excel, Pdf, NewExcel, Edi, Envelope };
MORVANT_SOAP_ENUM(File_, kNamespace, "File", "Text", "Xml", "UBL", "Excel", "Pdf", "NewExcel", "Edi",
                  "Envelope")

enum class UUIDFileType { TXT, CSV, XLS, XLSX, Xml };
MORVANT_SOAP_ENUM(UUIDFileType, kNamespace, "UUIDFileType", "TXT", "CSV", "XLS", "XLSX", "Xml")

struct InvoiceStateResult {
    Enum<Result> ServiceResult{};  // a value DTP adds later counts as no success
    Opt<std::string> ServiceResultDescription;
    Opt<std::string> UUID;
    Opt<std::string> InvoiceId;
    Opt<std::string> StatusDescription;
    std::int32_t StatusCode{};
    std::int32_t ErrorCode{};
    Opt<std::string> ReferenceNo;
};
MORVANT_SOAP_TYPE(InvoiceStateResult, kNamespace, "InvoiceStateResult",
                  MORVANT_SOAP_ELEMENT(ServiceResult, "ServiceResult"),
                  MORVANT_SOAP_ELEMENT(ServiceResultDescription, "ServiceResultDescription"),
                  MORVANT_SOAP_ELEMENT(UUID, "UUID"), MORVANT_SOAP_ELEMENT(InvoiceId, "InvoiceId"),
                  MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                  MORVANT_SOAP_ELEMENT(StatusCode, "StatusCode"),
                  MORVANT_SOAP_ELEMENT(ErrorCode, "ErrorCode"),
                  MORVANT_SOAP_ELEMENT(ReferenceNo, "ReferenceNo"))

struct EnvelopeStateResult {
    Opt<std::vector<InvoiceStateResult>> Invoices;
    Enum<Result> ServiceResult{};  // a value DTP adds later counts as no success
    Opt<std::string> ServiceResultDescription;
    Opt<std::string> InstanceIdentifier;
    Opt<std::string> Source;
    std::int32_t ErrorCode{};
};
MORVANT_SOAP_TYPE(EnvelopeStateResult, kNamespace, "EnvelopeStateResult",
                  MORVANT_SOAP_ELEMENT(Invoices, "Invoices", 0, "InvoiceStateResult"),
                  MORVANT_SOAP_ELEMENT(ServiceResult, "ServiceResult"),
                  MORVANT_SOAP_ELEMENT(ServiceResultDescription, "ServiceResultDescription"),
                  MORVANT_SOAP_ELEMENT(InstanceIdentifier, "InstanceIdentifier"),
                  MORVANT_SOAP_ELEMENT(Source, "Source"), MORVANT_SOAP_ELEMENT(ErrorCode, "ErrorCode"))

struct EArchiveStateResult {
    Opt<std::vector<InvoiceStateResult>> Invoices;
    Enum<Result> ServiceResult{};  // a value DTP adds later counts as no success
    Opt<std::string> ServiceResultDescription;
    Opt<std::string> InstanceIdentifier;
    Opt<std::string> Source;
    std::int32_t ErrorCode{};
    std::int32_t invoiceCount{};
};
MORVANT_SOAP_TYPE(EArchiveStateResult, kNamespace, "EArchiveStateResult",
                  MORVANT_SOAP_ELEMENT(Invoices, "Invoices", 0, "InvoiceStateResult"),
                  MORVANT_SOAP_ELEMENT(ServiceResult, "ServiceResult"),
                  MORVANT_SOAP_ELEMENT(ServiceResultDescription, "ServiceResultDescription"),
                  MORVANT_SOAP_ELEMENT(InstanceIdentifier, "InstanceIdentifier"),
                  MORVANT_SOAP_ELEMENT(Source, "Source"), MORVANT_SOAP_ELEMENT(ErrorCode, "ErrorCode"),
                  MORVANT_SOAP_ELEMENT(invoiceCount, "invoiceCount"))

struct EInvoiceCustomerResult {
    Opt<std::string> Type_;
    Opt<std::string> Name_;
};
MORVANT_SOAP_TYPE(EInvoiceCustomerResult, kNamespace, "EInvoiceCustomerResult",
                  MORVANT_SOAP_ELEMENT(Type_, "Type"), MORVANT_SOAP_ELEMENT(Name_, "Name"))

struct ApplicationResponsePackResult {
    Opt<std::vector<std::string>> Invoices;
};
MORVANT_SOAP_TYPE(ApplicationResponsePackResult, kNamespace, "ApplicationResponsePackResult",
                  MORVANT_SOAP_ELEMENT(Invoices, "Invoices", 0, "string"))

struct EInvoiceCustomerListUpdateResult {
    Opt<std::vector<EInvoiceCustomerResult>> DeletedList;
    Opt<std::vector<EInvoiceCustomerResult>> InsertedList;
};
MORVANT_SOAP_TYPE(EInvoiceCustomerListUpdateResult, kNamespace, "EInvoiceCustomerListUpdateResult",
                  MORVANT_SOAP_ELEMENT(DeletedList, "DeletedList", 0, "EInvoiceCustomerResult"),
                  MORVANT_SOAP_ELEMENT(InsertedList, "InsertedList", 0, "EInvoiceCustomerResult"))

struct ApplicationResponseResult {};
MORVANT_SOAP_TYPE(ApplicationResponseResult, kNamespace, "ApplicationResponseResult")

struct InvoiceInfoResult {
    Opt<std::vector<InvoiceOption>> Options;
};
MORVANT_SOAP_TYPE(InvoiceInfoResult, kNamespace, "InvoiceInfoResult",
                  MORVANT_SOAP_ELEMENT(Options, "Options", 0, "InvoiceOption"))

struct InvoiceIDRecordResult {};
MORVANT_SOAP_TYPE(InvoiceIDRecordResult, kNamespace, "InvoiceIDRecordResult")

struct DBJobProcessResult {
    Opt<std::vector<InvoiceIDRecordResult>> ResultList;
};
MORVANT_SOAP_TYPE(DBJobProcessResult, kNamespace, "DBJobProcessResult",
                  MORVANT_SOAP_ELEMENT(ResultList, "ResultList", 0, "InvoiceIDRecordResult"))

struct ServerStatusResult {};
MORVANT_SOAP_TYPE(ServerStatusResult, kNamespace, "ServerStatusResult")

struct InvoiceSummary {};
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
    Opt<std::vector<InvoiceInfoResult>> Invoices;
};
MORVANT_SOAP_TYPE(InvoicePackResult, kNamespace, "InvoicePackResult",
                  MORVANT_SOAP_ELEMENT(Invoices, "Invoices", 0, "InvoiceInfoResult"))

struct EArchiveReportResult {};
MORVANT_SOAP_TYPE(EArchiveReportResult, kNamespace, "EArchiveReportResult")

struct EInvoiceCustomerListResult {
    Opt<std::vector<EInvoiceCustomerResult>> CustomerInfoList;
};
MORVANT_SOAP_TYPE(EInvoiceCustomerListResult, kNamespace, "EInvoiceCustomerListResult",
                  MORVANT_SOAP_ELEMENT(CustomerInfoList, "CustomerInfoList", 0, "EInvoiceCustomerResult"))

struct InvoiceSummaryResult {
    Opt<std::vector<InvoiceSummary>> OutgoingInvoiceSummary;
    Opt<std::vector<InvoiceSummary>> IncomingInvoiceSummary;
};
MORVANT_SOAP_TYPE(InvoiceSummaryResult, kNamespace, "InvoiceSummaryResult",
                  MORVANT_SOAP_ELEMENT(OutgoingInvoiceSummary, "OutgoingInvoiceSummary", 0, "InvoiceSummary"),
                  MORVANT_SOAP_ELEMENT(IncomingInvoiceSummary, "IncomingInvoiceSummary", 0, "InvoiceSummary"))

struct CorporateTemplateResult {};
MORVANT_SOAP_TYPE(CorporateTemplateResult, kNamespace, "CorporateTemplateResult")

struct EArchiveReportPackResult {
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
class IntegrationServiceSoap {
  public:
    explicit IntegrationServiceSoap(std::shared_ptr<const platform::soap::THTTPRIO> rio)
        : rio_(std::move(rio)) {}

    // The proxy the calls go through.
    const platform::soap::THTTPRIO& HTTPRIO() const { return *rio_; }

    std::optional<ApplicationResponsePackResult> GetAvailableApplicationResponses(
        const std::string& Ticket, const std::string& CorporateCode) const;
    std::optional<ApplicationResponseResult> SendApplicationResponse(
        const std::string& Ticket, const std::string& UUID, const std::string& CorporateCode,
        const Bytes& ApplicationResponseData) const;
    std::optional<EnvelopeStateResult> SendInvoiceData(const std::string& Ticket, const File_& FileType,
                                                       const Bytes& InvoiceRawData,
                                                       const std::string& CorporateCode,
                                                       const std::string& MapCode,
                                                       const std::string& ReceiverPostBoxName) const;
    std::optional<EArchiveStateResult> SendEArchiveData(const std::string& Ticket, const File_& FileType,
                                                        const Bytes& InvoiceRawData,
                                                        const std::string& CorporateCode,
                                                        const std::string& MapCode) const;
    std::optional<EArchiveStateResult> SendBase64StringEArchiveData(const std::string& Ticket,
                                                                    const std::string& FileType,
                                                                    const std::string& InvoiceRawData,
                                                                    const std::string& CorporateCode,
                                                                    const std::string& MapCode) const;
    std::optional<EnvelopeStateResult> ReSendInvoiceData(const std::string& Ticket, const std::string& UUID,
                                                         const File_& FileType, const Bytes& InvoiceRawData,
                                                         const std::string& CorporateCode,
                                                         const std::string& MapCode,
                                                         const std::string& ReceiverPostBoxName) const;
    std::optional<EnvelopeStateResult> SendInvoiceDataWithTemplateCode(
        const std::string& Ticket, const File_& FileType, const Bytes& InvoiceRawData,
        const std::string& CorporateCode, const std::string& MapCode, const std::string& ReceiverPostBoxName,
        const std::string& TemplateCode) const;
    std::optional<EArchiveStateResult> SendEArchiveDataWithTemplateCode(
        const std::string& Ticket, const File_& FileType, const Bytes& InvoiceRawData,
        const std::string& CorporateCode, const std::string& MapCode, const std::string& TemplateCode) const;
    std::optional<EArchiveStateResult> SendBase64StringEArchiveDataWithTemplateCode(
        const std::string& Ticket, const std::string& FileType, const std::string& InvoiceRawData,
        const std::string& CorporateCode, const std::string& MapCode, const std::string& TemplateCode) const;
    std::optional<InvoiceInfoResult> CancelEArchiveInvoice(const std::string& Ticket,
                                                           const std::string& Value, const std::string& Type_,
                                                           const Decimal& TotalAmount,
                                                           const DateTime& CancelDate) const;
    std::optional<EnvelopeStateResult> SendBase64StringInvoice(const std::string& Ticket,
                                                               const std::string& FileType,
                                                               const std::string& InvoiceRawData,
                                                               const std::string& CorporateCode,
                                                               const std::string& MapCode,
                                                               const std::string& ReceiverPostBoxName) const;
    std::optional<EnvelopeStateResult> SendBase64StringInvoiceWithTemplateCode(
        const std::string& Ticket, const std::string& FileType, const std::string& InvoiceRawData,
        const std::string& CorporateCode, const std::string& MapCode, const std::string& ReceiverPostBoxName,
        const std::string& TemplateCode) const;
    std::optional<EnvelopeStateResult> SendXmlInvoice(const std::string& Ticket, const Bytes& InvoiceRawData,
                                                      const std::string& CorporateCode,
                                                      const std::string& MapCode,
                                                      const std::string& ReceiverPostBoxName) const;
    std::optional<EnvelopeStateResult> SendUBLInvoice(const std::string& Ticket, const Bytes& InvoiceRawData,
                                                      const std::string& CorporateCode,
                                                      const std::string& MapCode,
                                                      const std::string& ReceiverPostBoxName) const;
    std::optional<EnvelopeStateResult> UploadFromArchiveOutgoing(
        const std::string& Ticket, const std::string& InvoiceRawData, const std::string& CorporateCode,
        const std::string& ReceiverPostBoxName) const;
    std::optional<EnvelopeStateResult> UploadFromArchiveUBLOutgoing(
        const std::string& Ticket, const Bytes& InvoiceRawData, const std::string& CorporateCode,
        const std::string& ReceiverPostBoxName) const;
    std::optional<EnvelopeStateResult> UploadFromArchiveEnvelopeOutgoing(
        const std::string& Ticket, const std::string& Envelope, const std::string& CorporateCode) const;
    std::optional<EnvelopeStateResult> UploadFromArchiveIncoming(const std::string& Ticket,
                                                                 const std::string& data,
                                                                 const std::string& instanceidentifier,
                                                                 const std::string& CorporateCode) const;
    std::optional<EnvelopeStateResult> UploadFromArchiveUBLIncoming(const std::string& Ticket,
                                                                    const std::string& UBL,
                                                                    const std::string& instanceidentifier,
                                                                    const std::string& CorporateCode) const;
    std::optional<EnvelopeStateResult> UploadFromArchiveEnvelopeIncoming(
        const std::string& Ticket, const std::string& Envelope, const std::string& CorporateCode) const;
    std::vector<EnvelopeStateResult> SendCumulativeInvoiceData(const std::string& Ticket,
                                                               const File_& FileType,
                                                               const Bytes& InvoiceRawData,
                                                               const std::string& CorporateCode,
                                                               const std::string& MapCode,
                                                               const std::string& ReceiverPostBoxName) const;
    std::optional<GibStatusResult> CheckGibStatus(const std::string& Ticket, const std::string& Guid,
                                                  const std::string& GuidType) const;
    std::optional<EInvoiceCustomerListUpdateResult> GetEInvoiceSenderListUpdates(
        const std::string& Ticket, const DateTime& StartDate, const DateTime& EndDate) const;
    std::optional<EInvoiceCustomerListUpdateResult> GetEInvoiceReceiverListUpdates(
        const std::string& Ticket, const DateTime& StartDate, const DateTime& EndDate) const;
    std::optional<ResponseResult> AcceptInvoice(const std::string& Ticket, const std::string& UUID) const;
    std::optional<ResponseResult> RejectInvoice(const std::string& Ticket, const std::string& UUID,
                                                const std::string& Description) const;
    std::optional<ResponseResult> RejectInvoiceWithNotify(const std::string& Ticket, const std::string& UUID,
                                                          const std::string& Description,
                                                          const std::string& NotifyType) const;
    std::optional<InvoiceStateResult> CheckInvoiceState(const std::string& Ticket,
                                                        const std::string& UUID) const;
    std::optional<InvoicePackResult> GetInvoiceByInvoiceID(const std::string& Ticket,
                                                           const std::string& InvoiceId,
                                                           const Direction& DirectionValue) const;
    std::optional<EArchiveInvoiceStateResult> CheckEArchiveInvoiceState(
        const std::string& Ticket, const std::string& InvoiceNumber,
        const std::string& InvoiceNumberType) const;
    std::optional<EArchiveReportStateResult> CheckEArchiveReportState(const std::string& Ticket,
                                                                      const std::string& ReportNo) const;
    std::optional<InvoiceInfoResult> DeleteEArchiveInvoice(const std::string& Ticket,
                                                           const std::string& InvoiceNumber,
                                                           const std::string& InvoiceNumberType) const;
    std::optional<EArchiveReportResult> DeleteEArchiveReport(const std::string& Ticket,
                                                             const std::string& ReportNo) const;
    std::optional<InvoiceStateResult> CheckInvoiceStateWithReconciliationID(
        const std::string& Ticket, const std::string& ReconciliationId) const;
    std::optional<EnvelopeStateResult> CheckEnvelopeState(const std::string& Ticket,
                                                          const std::string& InstanceIdentifier) const;
    std::optional<InvoicePackResult> GetAvailableInvoices(const std::string& Ticket,
                                                          const std::string& CorporateCode) const;
    std::optional<InvoicePackResult> GetAvailableCompletedInvoices(const std::string& Ticket,
                                                                   const std::string& CorporateCode) const;
    std::optional<InvoicePackResult> GetAvailableInvoicesByDate(const std::string& Ticket,
                                                                const std::string& CorporateCode,
                                                                const DateTime& StartDate,
                                                                const DateTime& EndDate) const;
    std::optional<InvoicePackResult> GetAvailableInvoicesWithDate(const std::string& Ticket,
                                                                  const std::string& CorporateCode,
                                                                  const DateTime& StartDate,
                                                                  const DateTime& EndDate) const;
    std::optional<InvoicePackResult> GetIncomingInvoicesByIssueDate(const std::string& Ticket,
                                                                    const std::string& CorporateCode,
                                                                    const DateTime& StartDate,
                                                                    const DateTime& EndDate) const;
    std::optional<EArchiveReportPackResult> GetEArchiveReportList(const std::string& Ticket,
                                                                  const std::string& CorporateCode) const;
    std::optional<InvoiceInfoResult> GetInvoice(const std::string& Ticket, const std::string& UUID) const;
    std::optional<InvoiceInfoResult> GetInvoiceAllDirection(const std::string& Ticket,
                                                            const std::string& UUID) const;
    std::optional<InvoiceInfoResult> GetInvoicePDF(const std::string& Ticket, const std::string& UUID) const;
    std::optional<InvoiceInfoResult> GetInvoiceImage(const std::string& Ticket, const std::string& UUID,
                                                     const std::string& ImageFormat) const;
    std::optional<CorporateTemplateResult> GetInvoiceTemplate(const std::string& Ticket,
                                                              const std::string& TemplateCode,
                                                              const std::int32_t& InvoiceType) const;
    std::optional<InvoiceInfoResult> GetEArchiveInvoice(const std::string& Ticket, const std::string& Value,
                                                        const std::string& ValueType,
                                                        const std::string& FileType) const;
    std::optional<InvoicePackResult> GetEArchiveIncomingInvoice(const std::string& Ticket,
                                                                const std::string& Value,
                                                                const std::string& ValueType,
                                                                const std::string& FileType) const;
    std::optional<EArchiveReportResult> GetEArchiveReport(const std::string& Ticket,
                                                          const std::string& ReportNo,
                                                          const std::string& FileType) const;
    std::optional<InvoiceInfoResult> GetInvoiceXML(const std::string& Ticket, const std::string& UUID) const;
    std::optional<InvoiceInfoResult> GetInvoiceXMLWithOutFlag(const std::string& Ticket,
                                                              const std::string& UUID) const;
    std::optional<InvoiceInfoResult> GetInvoiceWithOutFlag(const std::string& Ticket,
                                                           const std::string& UUID) const;
    std::optional<EInvoiceCustomerListResult> CheckTaxIdListFromExcelFile(const std::string& Ticket,
                                                                          const Bytes& FileData,
                                                                          const std::string& FileName) const;
    std::optional<EInvoiceCustomerListResult> CheckCustomerTaxId(const std::string& Ticket,
                                                                 const std::string& TaxIdOrPersonalId) const;
    std::optional<EInvoiceCustomerListResult> CheckCustomerTaxIdbyDate(const std::string& Ticket,
                                                                       const std::string& TaxIdOrPersonalId,
                                                                       const DateTime& issueDate) const;
    std::optional<EInvoiceCustomerListResult> GetTaxIdListbyDate(const std::string& Ticket,
                                                                 const DateTime& StartDate) const;
    std::optional<EInvoiceCustomerListResult> GetEInvoiceCustomerListByDate(
        const std::string& Ticket, const std::string& StartDate) const;
    std::string GetFormsAuthenticationTicket(const std::string& CorporateCode, const std::string& LoginName,
                                             const std::string& Password) const;
    std::optional<InvoiceInfoResult> CancelInvoice(const std::string& Ticket, const std::string& UUID) const;
    std::optional<InvoiceStateResult> ReSendInvoice(const std::string& Ticket, const std::string& UUID) const;
    std::optional<InvoiceSummaryResult> GetInvoiceSummary(const std::string& Ticket) const;
    std::optional<InvoiceSummaryResult> GetInvoiceSummaryWithDate(const std::string& Ticket,
                                                                  const DateTime& StartDate,
                                                                  const DateTime& EndDate) const;
    std::optional<CustomerInfoResult> GetCustomerDifferenceXml(const std::string& Ticket,
                                                               const std::string& xmlData) const;
    std::optional<CustomerInfoResult> GetCustomerDifferenceBase64Xml(const std::string& Ticket,
                                                                     const std::string& xmlData) const;
    std::optional<ServerStatusResult> LogServerStatus(const DateTime& accessDate, const std::string& corpCode,
                                                      const std::string& message_,
                                                      const std::string& messageDescriptor) const;
    std::optional<InvoicePackResult> GetAvailableSentInvoicesByDate(const std::string& Ticket,
                                                                    const std::string& CorporateCode,
                                                                    const DateTime& StartDate,
                                                                    const DateTime& EndDate) const;
    std::optional<InvoicePackResult> GetAvailableSentInvoicesByIssueDate(const std::string& Ticket,
                                                                         const std::string& CorporateCode,
                                                                         const DateTime& StartDate,
                                                                         const DateTime& EndDate) const;
    std::optional<DBJobProcessResult> ProcessDataWithCode(const std::string& Ticket, const Bytes& fileContent,
                                                          const UUIDFileType& FileType,
                                                          const std::string& code,
                                                          const Direction& DirectionValue) const;
    std::optional<GetHashOfInvoiceResult> GetHashOfInvoice(const std::string& Ticket, const std::string& UUID,
                                                           const Direction& InvoiceDirection) const;
    std::optional<InvoicePackResult> GetEArchiveInvoicesByDate(const std::string& Ticket,
                                                               const DateTime& StartDate,
                                                               const DateTime& EndDate) const;
    std::optional<InvoicePackResult> GetEArchiveInvoicesWithDate(const std::string& Ticket,
                                                                 const DateTime& StartDate,
                                                                 const DateTime& EndDate) const;
    std::optional<InvoicePackResult> GetEArchiveInvoicesWithIssueDateAndTaxNumber(
        const std::string& Ticket, const DateTime& StartDate, const DateTime& EndDate,
        const std::string& TaxId) const;
    std::optional<InvoiceInfoResult> GetInvoiceHTML(const std::string& Ticket, const std::string& uuid,
                                                    const Direction& DirectionValue) const;
    std::optional<InvoicePackResult> GetEArchiveInvoicesByReportNo(const std::string& Ticket,
                                                                   const std::string& ReportNo) const;
    std::optional<SendEMailResult> SendInvoiceAsEmail(const std::string& Ticket, const std::string& Sender,
                                                      const std::string& Receiver, const std::string& uuid,
                                                      const Direction& DirectionValue) const;
    std::optional<InvoiceIdResult> GetNewInvoiceId(const std::string& Ticket,
                                                   const std::string& InvoicePrefix, const std::int32_t& Year,
                                                   const std::int32_t& InvoiceType,
                                                   const std::string& reconciliationid) const;

  private:
    std::shared_ptr<const platform::soap::THTTPRIO> rio_;
};

}  // namespace morvant::integrators::dtp::einvoice
