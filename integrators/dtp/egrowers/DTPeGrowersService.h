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

inline constexpr const char* kNamespace = DtpNamespace;

// Declared once for every DTP service.
using dtp::InvoiceOption;
using dtp::Result;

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
MORVANT_SOAP_ENUM(File_, kNamespace, "File", "Text", "Xml", "UBL", "Excel", "Pdf", "NewExcel", "Edi",
                  "Envelope", "RenaultUserList", "RenaultStatus", "idocStatus", "ublAttachPdf")

struct ReceiptInfoResult {
    Opt<std::vector<InvoiceOption>> Options;
    Enum<Result> ServiceResult{};  // a value DTP adds later counts as no success
    Opt<std::string> ServiceResultDescription;
    Opt<std::string> UUID;
    Opt<std::string> ReceiptId;
    Opt<Bytes> ReturnValue;
    Opt<std::string> StatusDescription;
    std::int32_t StatusCode{};
    std::int32_t ErrorCode{};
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
    std::int32_t ErrorCode{};
    std::int32_t ReceiptsCount{};
    std::int32_t RecordId{};
    Opt<Bytes> UBLData;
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
class IntegrationServiceSoap {
  public:
    explicit IntegrationServiceSoap(std::shared_ptr<const platform::soap::THTTPRIO> rio)
        : rio_(std::move(rio)) {}

    // The proxy the calls go through.
    const platform::soap::THTTPRIO& HTTPRIO() const { return *rio_; }

    std::string GetFormsAuthenticationToken(const std::string& CorporateCode, const std::string& LoginName,
                                            const std::string& Password) const;
    std::optional<ReceiptPackResult> SendReceiptData(const std::string& Ticket, const File_& FileType,
                                                     const Bytes& ReceiptRawData,
                                                     const std::string& CorporateCode,
                                                     const std::string& MapCode) const;
    std::optional<ReceiptPackResult> SendReceiptDataWithOutComplexType(const std::string& Ticket,
                                                                       const std::string& FileType,
                                                                       const Bytes& ReceiptRawData,
                                                                       const std::string& CorporateCode,
                                                                       const std::string& MapCode) const;
    std::optional<ReceiptPackResult> SendReceiptDataWithTemplateCode(
        const std::string& Ticket, const File_& FileType, const Bytes& ReceiptRawData,
        const std::string& CorporateCode, const std::string& MapCode, const std::string& TemplateCode) const;
    std::optional<ReceiptPackResult> SendReceiptDataWithTemplateCodeWithOutComplexType(
        const std::string& Ticket, const std::string& FileType, const Bytes& ReceiptRawData,
        const std::string& CorporateCode, const std::string& MapCode, const std::string& TemplateCode) const;
    std::optional<ReceiptPackResult> SendBase64StringReceiptDataWithTemplateCode(
        const std::string& Ticket, const File_& FileType, const std::string& ReceiptRawData,
        const std::string& CorporateCode, const std::string& MapCode, const std::string& TemplateCode) const;
    std::optional<ReceiptPackResult> SendBase64StringReceiptDataWithTemplateCodeWithOutComplexType(
        const std::string& Ticket, const std::string& FileType, const std::string& ReceiptRawData,
        const std::string& CorporateCode, const std::string& MapCode, const std::string& TemplateCode) const;
    std::optional<ReceiptPackResult> SendBase64StringDataWithOutComplexType(const std::string& Ticket,
                                                                            const std::string& FileType,
                                                                            const std::string& ReceiptRawData,
                                                                            const std::string& CorporateCode,
                                                                            const std::string& MapCode) const;
    std::optional<ReceiptPackResult> SendBase64StringData(const std::string& Ticket, const File_& FileType,
                                                          const std::string& ReceiptRawData,
                                                          const std::string& CorporateCode,
                                                          const std::string& MapCode) const;
    std::optional<ReceiptInfoResult> GetReceipt(const std::string& Ticket, const std::string& Value,
                                                const std::string& ValueType,
                                                const std::string& FileType) const;
    std::optional<ReceiptInfoResult> CancelReceipt(const std::string& Ticket, const std::string& Value,
                                                   const std::string& Type_, const Decimal& TotalAmount,
                                                   const DateTime& CancelDate) const;
    std::optional<ReceiptInfoResult> CancelReceiptWithOutComplexType(const std::string& Ticket,
                                                                     const std::string& Value,
                                                                     const std::string& Type_,
                                                                     const Decimal& TotalAmount,
                                                                     const std::string& CancelDate) const;
    std::optional<CheckReceiptStateResult> CheckReceiptState(const std::string& Ticket,
                                                             const std::string& UUID) const;
    std::optional<CheckReceiptReportStateResult> CheckReceiptReportState(const std::string& Ticket,
                                                                         const std::string& ReportNo) const;
    std::optional<GetEReceiptReportListResult> GetReceiptReportList(const std::string& Ticket,
                                                                    const std::string& CorporateCode) const;
    std::optional<ReceiptReportResult> GetReceiptReport(const std::string& Ticket,
                                                        const std::string& ReportNo,
                                                        const std::string& FileType) const;
    std::optional<ReceiptPackResult> GetReceiptWithDate(const std::string& Ticket, const DateTime& StartDate,
                                                        const DateTime& EndDate) const;
    std::optional<ReceiptPackResult> GetReceiptWithDateWithOutComplexType(const std::string& Ticket,
                                                                          const std::string& StartDate,
                                                                          const std::string& EndDate) const;
    std::optional<ReceiptPackResult> GetReceiptWithIssueDateAndTaxNumber(const std::string& Ticket,
                                                                         const DateTime& StartDate,
                                                                         const DateTime& EndDate,
                                                                         const std::string& TaxId) const;
    std::optional<ReceiptPackResult> GetReceiptWithIssueDateAndTaxNumberWithOutComplexType(
        const std::string& Ticket, const std::string& StartDate, const std::string& EndDate,
        const std::string& TaxId) const;
    std::optional<ReceiptPackResult> GetReceiptByReportNo(const std::string& ticket,
                                                          const std::string& reportNo) const;

  private:
    std::shared_ptr<const platform::soap::THTTPRIO> rio_;
};

}  // namespace morvant::integrators::dtp::egrowers
