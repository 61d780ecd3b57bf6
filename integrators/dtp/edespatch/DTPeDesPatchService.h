#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "integrators/dtp/call/DtpCall.h"
#include "integrators/dtp/call/DtpTypes.h"

// DTP's e-despatch web service: its messages, enumerations and the 39 operations of its SOAP 1.1 port.
// The adapter calls GetFormsAuthenticationTicket and SendDespatchData; the others are the rest of the
// service's contract. Its types are its own, also where the e-invoice service has one of the same name
// but other content; those alike in every respect are declared once for the DTP services.
namespace morvant::integrators::dtp::edespatch {

using platform::soap::Bytes;
using platform::soap::DateTime;
using platform::soap::Decimal;
using platform::soap::Enum;
using platform::soap::Opt;

inline constexpr const char* kNamespace = DtpNamespace;

// Declared once for every DTP service.
using dtp::GibStatusResult;
using dtp::Result;

enum class FileType { None, Text, Xml, UBL, Excel, Pdf, NewExcel, Edi, Envelope };
MORVANT_SOAP_ENUM(FileType, kNamespace, "FileType", "None", "Text", "Xml", "UBL", "Excel", "Pdf", "NewExcel",
                  "Edi", "Envelope")

enum class Direction { Incoming, Outgoing, AllDirection };
MORVANT_SOAP_ENUM(Direction, kNamespace, "Direction", "Incoming", "Outgoing", "AllDirection")

struct DespatchStateResult {
    Enum<Result> ServiceResult{};  // a value DTP adds later counts as no success
    Opt<std::string> ServiceResultDescription;
    Opt<std::string> UUID;
    Opt<std::string> DespatchId;
    Opt<std::string> StatusDescription;
    std::int32_t StatusCode{};
    std::int32_t ErrorCode{};
    Opt<std::string> ReferenceNo;
};
MORVANT_SOAP_TYPE(DespatchStateResult, kNamespace, "DespatchStateResult",
                  MORVANT_SOAP_ELEMENT(ServiceResult, "ServiceResult"),
                  MORVANT_SOAP_ELEMENT(ServiceResultDescription, "ServiceResultDescription"),
                  MORVANT_SOAP_ELEMENT(UUID, "UUID"), MORVANT_SOAP_ELEMENT(DespatchId, "DespatchId"),
                  MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                  MORVANT_SOAP_ELEMENT(StatusCode, "StatusCode"),
                  MORVANT_SOAP_ELEMENT(ErrorCode, "ErrorCode"),
                  MORVANT_SOAP_ELEMENT(ReferenceNo, "ReferenceNo"))

struct EnvelopeStateResult {
    Opt<std::vector<DespatchStateResult>> Despatches;
    Enum<Result> ServiceResult{};  // a value DTP adds later counts as no success
    Opt<std::string> ServiceResultDescription;
    Opt<std::string> InstanceIdentifier;
    Opt<std::string> Source;
    std::int32_t ErrorCode{};
};
MORVANT_SOAP_TYPE(EnvelopeStateResult, kNamespace, "EnvelopeStateResult",
                  MORVANT_SOAP_ELEMENT(Despatches, "Despatches", 0, "DespatchStateResult"),
                  MORVANT_SOAP_ELEMENT(ServiceResult, "ServiceResult"),
                  MORVANT_SOAP_ELEMENT(ServiceResultDescription, "ServiceResultDescription"),
                  MORVANT_SOAP_ELEMENT(InstanceIdentifier, "InstanceIdentifier"),
                  MORVANT_SOAP_ELEMENT(Source, "Source"), MORVANT_SOAP_ELEMENT(ErrorCode, "ErrorCode"))

struct ReceipmentStateResult {};
MORVANT_SOAP_TYPE(ReceipmentStateResult, kNamespace, "ReceipmentStateResult")

struct ReceipmentEnvelopeStateResult {
    Opt<std::vector<ReceipmentStateResult>> Receipments;
};
MORVANT_SOAP_TYPE(ReceipmentEnvelopeStateResult, kNamespace, "ReceipmentEnvelopeStateResult",
                  MORVANT_SOAP_ELEMENT(Receipments, "Receipments", 0, "ReceipmentStateResult"))

struct DespatchInfoResult {};
MORVANT_SOAP_TYPE(DespatchInfoResult, kNamespace, "DespatchInfoResult")

struct DespatchPackResult {
    Opt<std::vector<DespatchInfoResult>> Despatches;
};
MORVANT_SOAP_TYPE(DespatchPackResult, kNamespace, "DespatchPackResult",
                  MORVANT_SOAP_ELEMENT(Despatches, "Despatches", 0, "DespatchInfoResult"))

struct EDespatchCustomerResult {
    Opt<std::string> Type_;
    Opt<std::string> Name_;
};
MORVANT_SOAP_TYPE(EDespatchCustomerResult, kNamespace, "EDespatchCustomerResult",
                  MORVANT_SOAP_ELEMENT(Type_, "Type"), MORVANT_SOAP_ELEMENT(Name_, "Name"))

struct EDespatchCustomerFullListResult {};
MORVANT_SOAP_TYPE(EDespatchCustomerFullListResult, kNamespace, "EDespatchCustomerFullListResult")

struct ReceipmentInfoResult {};
MORVANT_SOAP_TYPE(ReceipmentInfoResult, kNamespace, "ReceipmentInfoResult")

struct ReceiptAdvicePackResult {
    Opt<std::vector<ReceipmentInfoResult>> Receipments;
};
MORVANT_SOAP_TYPE(ReceiptAdvicePackResult, kNamespace, "ReceiptAdvicePackResult",
                  MORVANT_SOAP_ELEMENT(Receipments, "Receipments", 0, "ReceipmentInfoResult"))

struct AcceptOrRejectDespatchResponseResult {
    Opt<std::vector<ReceipmentInfoResult>> Receipments;
};
MORVANT_SOAP_TYPE(AcceptOrRejectDespatchResponseResult, kNamespace, "AcceptOrRejectDespatchResponseResult",
                  MORVANT_SOAP_ELEMENT(Receipments, "Receipments", 0, "ReceipmentInfoResult"))

struct EDespatchCustomerListUpdateResult {
    Opt<std::vector<EDespatchCustomerResult>> DeletedList;
    Opt<std::vector<EDespatchCustomerResult>> InsertedList;
};
MORVANT_SOAP_TYPE(EDespatchCustomerListUpdateResult, kNamespace, "EDespatchCustomerListUpdateResult",
                  MORVANT_SOAP_ELEMENT(DeletedList, "DeletedList", 0, "EDespatchCustomerResult"),
                  MORVANT_SOAP_ELEMENT(InsertedList, "InsertedList", 0, "EDespatchCustomerResult"))

struct EDespatchCustomerListResult {
    Opt<std::vector<EDespatchCustomerResult>> CustomerInfoList;
};
MORVANT_SOAP_TYPE(EDespatchCustomerListResult, kNamespace, "EDespatchCustomerListResult",
                  MORVANT_SOAP_ELEMENT(CustomerInfoList, "CustomerInfoList", 0, "EDespatchCustomerResult"))

using ArrayOfReceipmentStateResult = std::vector<ReceipmentStateResult>;
using ArrayOfDespatchInfoResult = std::vector<DespatchInfoResult>;
using ArrayOfDespatchStateResult = std::vector<DespatchStateResult>;
using ArrayOfReceipmentInfoResult = std::vector<ReceipmentInfoResult>;
using ArrayOfEDespatchCustomerResult = std::vector<EDespatchCustomerResult>;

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

    std::string GetFormsAuthenticationTicket(const std::string& CorporateCode, const std::string& LoginName,
                                             const std::string& Password) const;
    std::optional<EnvelopeStateResult> SendDespatchData(const std::string& Ticket,
                                                        const FileType& FileTypeValue,
                                                        const Bytes& despatchRawData,
                                                        const std::string& CorporateCode,
                                                        const std::string& MapCode,
                                                        const std::string& ReceiverPostboxName) const;
    std::optional<EnvelopeStateResult> SendDespatchDataWithOutComplexType(
        const std::string& Ticket, const std::string& FileType, const Bytes& despatchRawData,
        const std::string& CorporateCode, const std::string& MapCode,
        const std::string& ReceiverPostboxName) const;
    std::optional<EnvelopeStateResult> SendDespatchDataWithTemplateCode(
        const std::string& Ticket, const FileType& FileTypeValue, const Bytes& despatchRawData,
        const std::string& CorporateCode, const std::string& MapCode, const std::string& receiverPostboxName,
        const std::string& templateCode) const;
    std::optional<EnvelopeStateResult> SendDespatchDataWithTemplateCodeWithOutComplexType(
        const std::string& Ticket, const std::string& FileType, const Bytes& despatchRawData,
        const std::string& CorporateCode, const std::string& MapCode, const std::string& receiverPostboxName,
        const std::string& templateCode) const;
    std::optional<EnvelopeStateResult> SendDespatchDataToVirtualUser(const std::string& Ticket,
                                                                     const FileType& FileTypeValue,
                                                                     const Bytes& despatchRawData,
                                                                     const std::string& CorporateCode,
                                                                     const std::string& MapCode) const;
    std::optional<EnvelopeStateResult> SendDespatchDataToVirtualUserWithOutComplexType(
        const std::string& Ticket, const std::string& FileType, const Bytes& despatchRawData,
        const std::string& CorporateCode, const std::string& MapCode) const;
    std::optional<EnvelopeStateResult> SendDespatchDataToVirtualUserWithTemplateCode(
        const std::string& Ticket, const FileType& FileTypeValue, const Bytes& despatchRawData,
        const std::string& CorporateCode, const std::string& MapCode, const std::string& templateCode) const;
    std::optional<EnvelopeStateResult> SendDespatchDataToVirtualUserWithTemplateCodeWithOutComplexType(
        const std::string& Ticket, const std::string& FileType, const Bytes& despatchRawData,
        const std::string& CorporateCode, const std::string& MapCode, const std::string& templateCode) const;
    std::optional<ReceipmentEnvelopeStateResult> SendReceiptAdviceData(
        const std::string& Ticket, const FileType& FileTypeValue, const Bytes& despatchRawData,
        const std::string& CorporateCode, const std::string& MapCode,
        const std::string& ReceiverPostboxName) const;
    std::optional<ReceipmentEnvelopeStateResult> SendReceiptAdviceDataWithOutComplexType(
        const std::string& Ticket, const std::string& FileType, const Bytes& despatchRawData,
        const std::string& CorporateCode, const std::string& MapCode,
        const std::string& ReceiverPostboxName) const;
    std::optional<ReceipmentEnvelopeStateResult> SendReceiptAdviceDataWithTemplateCode(
        const std::string& Ticket, const FileType& FileTypeValue, const Bytes& despatchRawData,
        const std::string& CorporateCode, const std::string& MapCode, const std::string& ReceiverPostboxName,
        const std::string& templateCode) const;
    std::optional<ReceipmentEnvelopeStateResult> SendReceiptAdviceDataWithTemplateCodeWithOutComplextType(
        const std::string& Ticket, const std::string& FileType, const Bytes& despatchRawData,
        const std::string& CorporateCode, const std::string& MapCode, const std::string& ReceiverPostboxName,
        const std::string& templateCode) const;
    std::optional<DespatchStateResult> CheckDespatchState(const std::string& Ticket, const std::string& UUID,
                                                          const Direction& direction) const;
    std::optional<DespatchStateResult> CheckDespatchStateWithOutComplexType(
        const std::string& Ticket, const std::string& UUID, const std::string& direction) const;
    std::optional<ReceipmentStateResult> CheckReceiptState(const std::string& Ticket, const std::string& UUID,
                                                           const Direction& direction) const;
    std::optional<ReceipmentStateResult> CheckReceiptStateWithOutComplexType(
        const std::string& Ticket, const std::string& UUID, const std::string& direction) const;
    std::optional<DespatchPackResult> GetAvailableDespatches(const std::string& Ticket,
                                                             const std::string& CorporateCode) const;
    std::optional<DespatchPackResult> GetAvailableDespatchesWithDate(const std::string& Ticket,
                                                                     const std::string& CorporateCode,
                                                                     const DateTime& StartDate,
                                                                     const DateTime& EndDate) const;
    std::optional<DespatchPackResult> GetAvailableDespatchesByDate(const std::string& Ticket,
                                                                   const std::string& CorporateCode,
                                                                   const DateTime& StartDate,
                                                                   const DateTime& EndDate) const;
    std::optional<DespatchPackResult> GetAvaliableSentDespatchesByDate(const std::string& Ticket,
                                                                       const std::string& CorporateCode,
                                                                       const DateTime& StartDate,
                                                                       const DateTime& EndDate) const;
    std::optional<DespatchPackResult> GetAvailableSentDespatchesByIssueDate(const std::string& Ticket,
                                                                            const std::string& CorporateCode,
                                                                            const DateTime& StartDate,
                                                                            const DateTime& EndDate) const;
    std::optional<ReceiptAdvicePackResult> GetAvailableReceipts(const std::string& Ticket,
                                                                const std::string& CorporateCode) const;
    std::optional<ReceiptAdvicePackResult> GetAvailableReceiptsWithDate(const std::string& Ticket,
                                                                        const std::string& CorporateCode,
                                                                        const DateTime& StartDate,
                                                                        const DateTime& EndDate) const;
    std::optional<ReceiptAdvicePackResult> GetAvailableReceiptsByDate(const std::string& Ticket,
                                                                      const std::string& CorporateCode,
                                                                      const DateTime& StartDate,
                                                                      const DateTime& EndDate) const;
    std::optional<DespatchPackResult> GetDespatch(const std::string& Ticket, const std::string& Value,
                                                  const std::string& ValueType, const Direction& direction,
                                                  const std::string& FileType) const;
    std::optional<DespatchPackResult> GetDespatchWithOutFlag(const std::string& Ticket,
                                                             const std::string& Value,
                                                             const std::string& ValueType,
                                                             const Direction& direction,
                                                             const std::string& FileType) const;
    std::optional<DespatchPackResult> GetDespatchWithOutComplexType(const std::string& Ticket,
                                                                    const std::string& Value,
                                                                    const std::string& ValueType,
                                                                    const std::string& direction,
                                                                    const std::string& FileType) const;
    std::optional<ReceiptAdvicePackResult> GetReceiptAdvice(const std::string& Ticket,
                                                            const std::string& Value,
                                                            const std::string& ValueType,
                                                            const Direction& direction,
                                                            const std::string& FileType) const;
    std::optional<ReceiptAdvicePackResult> GetReceiptAdviceWithOutFlag(const std::string& Ticket,
                                                                       const std::string& Value,
                                                                       const std::string& ValueType,
                                                                       const Direction& direction,
                                                                       const std::string& FileType) const;
    std::optional<ReceiptAdvicePackResult> GetReceiptAdviceWithOutComplexType(
        const std::string& Ticket, const std::string& Value, const std::string& ValueType,
        const std::string& direction, const std::string& FileType) const;
    std::optional<EDespatchCustomerListResult> CheckCustomerTaxId(const std::string& Ticket,
                                                                  const std::string& TaxIdOrPersonalId) const;
    std::optional<GibStatusResult> CheckGibStatus(const std::string& Ticket, const std::string& Guid,
                                                  const std::string& GuidType) const;
    std::optional<EDespatchCustomerFullListResult> GetEDespatchCustomerFullList(
        const std::string& Ticket) const;
    std::optional<AcceptOrRejectDespatchResponseResult> RejectDespatch(const std::string& Ticket,
                                                                       const std::string& UUID,
                                                                       const std::string& TemplateCode,
                                                                       const std::string& Description) const;
    std::optional<AcceptOrRejectDespatchResponseResult> AcceptDespatch(const std::string& Ticket,
                                                                       const std::string& UUID,
                                                                       const std::string& TemplateCode,
                                                                       const std::string& Description) const;
    std::optional<EDespatchCustomerListResult> GetEDespatchCustomerListByDate(
        const std::string& Ticket, const DateTime& StartDate) const;
    std::optional<EDespatchCustomerListUpdateResult> GetEDespatchReceiverListUpdates(
        const std::string& Ticket, const DateTime& StartDate, const DateTime& EndDate) const;
    std::optional<EDespatchCustomerListUpdateResult> GetEDespatchSenderListUpdates(
        const std::string& Ticket, const DateTime& StartDate, const DateTime& EndDate) const;

  private:
    std::shared_ptr<const platform::soap::THTTPRIO> rio_;
};

}  // namespace morvant::integrators::dtp::edespatch
