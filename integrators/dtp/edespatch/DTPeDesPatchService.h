/*
 * Maps DTP's e-despatch messages onto C++ structs and gives one callable member per operation. The
 * MORVANT_SOAP_TYPE and MORVANT_SOAP_ENUM declarations pair each member or enumerator with its
 * element or text name in the DTP namespace. IntegrationServiceSoap holds the HTTP transport and
 * the port. Each Method member is built from the binding, the operation's wire name, and the
 * element names of its arguments in argument order. A call sends those arguments as one wrapped
 * request and reads the answer from the element with "Result" added to the operation name. A
 * result type that maps no elements is only ever empty or present.
 */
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

// Every type and enumeration below is declared in this namespace, the same one the shared DTP
// types use, so one element can stand for either.
inline constexpr const char* kNamespace = DtpNamespace;

// Declared once for every DTP service.
using dtp::GibStatusResult;
using dtp::Result;

// The text names are listed in the same order as the enumerators. A value goes on the wire as its
// text, for example FileType::UBL as "UBL".
enum class FileType { None, Text, Xml, UBL, Excel, Pdf, NewExcel, Edi, Envelope };
MORVANT_SOAP_ENUM(FileType, kNamespace, "FileType", "None", "Text", "Xml", "UBL", "Excel", "Pdf", "NewExcel",
                  "Edi", "Envelope")

enum class Direction { Incoming, Outgoing, AllDirection };
// Sent as the direction argument of the state and fetch operations; AllDirection is a third choice
// alongside the two single directions.
MORVANT_SOAP_ENUM(Direction, kNamespace, "Direction", "Incoming", "Outgoing", "AllDirection")

struct DespatchStateResult {
    Enum<Result> ServiceResult{};  // a value DTP adds later counts as no success
    Opt<std::string> ServiceResultDescription;
    Opt<std::string> UUID;
    Opt<std::string> DespatchId;
    Opt<std::string> StatusDescription;
    // Nothing reads them: an unreadable one does not cost the answer.
    Opt<std::int32_t> StatusCode;
    Opt<std::int32_t> ErrorCode;
    Opt<std::string> ReferenceNo;
};
// Each element name equals the member's name, so a member renamed here needs its element name kept
// as it stands.
MORVANT_SOAP_TYPE(DespatchStateResult, kNamespace, "DespatchStateResult",
                  MORVANT_SOAP_ELEMENT(ServiceResult, "ServiceResult"),
                  MORVANT_SOAP_ELEMENT(ServiceResultDescription, "ServiceResultDescription"),
                  MORVANT_SOAP_ELEMENT(UUID, "UUID"), MORVANT_SOAP_ELEMENT(DespatchId, "DespatchId"),
                  MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                  MORVANT_SOAP_ELEMENT(StatusCode, "StatusCode"),
                  MORVANT_SOAP_ELEMENT(ErrorCode, "ErrorCode"),
                  MORVANT_SOAP_ELEMENT(ReferenceNo, "ReferenceNo"))

struct EnvelopeStateResult {
    // Given as an optional list whose item element name is DespatchStateResult, so one envelope
    // answer can carry the state of several despatches.
    Opt<std::vector<DespatchStateResult>> Despatches;
    Enum<Result> ServiceResult{};  // a value DTP adds later counts as no success
    Opt<std::string> ServiceResultDescription;
    Opt<std::string> InstanceIdentifier;
    Opt<std::string> Source;
    Opt<std::int32_t> ErrorCode;  // nothing reads it: an unreadable one does not cost the answer
};
// ServiceResult and ServiceResultDescription repeat at envelope level, apart from those of each
// despatch inside it.
MORVANT_SOAP_TYPE(EnvelopeStateResult, kNamespace, "EnvelopeStateResult",
                  MORVANT_SOAP_ELEMENT(Despatches, "Despatches", 0, "DespatchStateResult"),
                  MORVANT_SOAP_ELEMENT(ServiceResult, "ServiceResult"),
                  MORVANT_SOAP_ELEMENT(ServiceResultDescription, "ServiceResultDescription"),
                  MORVANT_SOAP_ELEMENT(InstanceIdentifier, "InstanceIdentifier"),
                  MORVANT_SOAP_ELEMENT(Source, "Source"), MORVANT_SOAP_ELEMENT(ErrorCode, "ErrorCode"))

struct ReceipmentStateResult {};
// No elements are mapped, so nothing inside such an answer is read; CheckReceiptState's result
// only tells whether the element came back.
MORVANT_SOAP_TYPE(ReceipmentStateResult, kNamespace, "ReceipmentStateResult")

struct ReceipmentEnvelopeStateResult {
    // Its items map no elements, so the list only tells how many receipt states arrived.
    Opt<std::vector<ReceipmentStateResult>> Receipments;
};
MORVANT_SOAP_TYPE(ReceipmentEnvelopeStateResult, kNamespace, "ReceipmentEnvelopeStateResult",
                  MORVANT_SOAP_ELEMENT(Receipments, "Receipments", 0, "ReceipmentStateResult"))

struct DespatchInfoResult {};
// Maps no elements; a fetched despatch carries nothing readable through this type.
MORVANT_SOAP_TYPE(DespatchInfoResult, kNamespace, "DespatchInfoResult")

struct DespatchPackResult {
    // Items are read from DespatchInfoResult elements; like the items themselves, only their
    // number is usable.
    Opt<std::vector<DespatchInfoResult>> Despatches;
};
MORVANT_SOAP_TYPE(DespatchPackResult, kNamespace, "DespatchPackResult",
                  MORVANT_SOAP_ELEMENT(Despatches, "Despatches", 0, "DespatchInfoResult"))

struct EDespatchCustomerResult {
    // The trailing underscores only keep the member names apart; the wire names are plain "Type"
    // and "Name", as the mapping below gives.
    Opt<std::string> Type_;
    Opt<std::string> Name_;
};
MORVANT_SOAP_TYPE(EDespatchCustomerResult, kNamespace, "EDespatchCustomerResult",
                  MORVANT_SOAP_ELEMENT(Type_, "Type"), MORVANT_SOAP_ELEMENT(Name_, "Name"))

struct EDespatchCustomerFullListResult {};
// Maps no elements, so GetEDespatchCustomerFullList can only report whether a result came back.
MORVANT_SOAP_TYPE(EDespatchCustomerFullListResult, kNamespace, "EDespatchCustomerFullListResult")

struct ReceipmentInfoResult {};
MORVANT_SOAP_TYPE(ReceipmentInfoResult, kNamespace, "ReceipmentInfoResult")

struct ReceiptAdvicePackResult {
    // Same item type as the accept/reject answer below, so both read their receipts through one
    // empty type.
    Opt<std::vector<ReceipmentInfoResult>> Receipments;
};
MORVANT_SOAP_TYPE(ReceiptAdvicePackResult, kNamespace, "ReceiptAdvicePackResult",
                  MORVANT_SOAP_ELEMENT(Receipments, "Receipments", 0, "ReceipmentInfoResult"))

struct AcceptOrRejectDespatchResponseResult {
    // Declared apart from ReceiptAdvicePackResult though its content is the same, because the
    // answer element has another type name.
    Opt<std::vector<ReceipmentInfoResult>> Receipments;
};
MORVANT_SOAP_TYPE(AcceptOrRejectDespatchResponseResult, kNamespace, "AcceptOrRejectDespatchResponseResult",
                  MORVANT_SOAP_ELEMENT(Receipments, "Receipments", 0, "ReceipmentInfoResult"))

struct EDespatchCustomerListUpdateResult {
    // The two lists arrive separately, so a receiver list update is the pair of what left and what
    // joined between the two dates.
    Opt<std::vector<EDespatchCustomerResult>> DeletedList;
    Opt<std::vector<EDespatchCustomerResult>> InsertedList;
};
MORVANT_SOAP_TYPE(EDespatchCustomerListUpdateResult, kNamespace, "EDespatchCustomerListUpdateResult",
                  MORVANT_SOAP_ELEMENT(DeletedList, "DeletedList", 0, "EDespatchCustomerResult"),
                  MORVANT_SOAP_ELEMENT(InsertedList, "InsertedList", 0, "EDespatchCustomerResult"))

struct EDespatchCustomerListResult {
    // Filled by CheckCustomerTaxId and GetEDespatchCustomerListByDate; each entry has only a type
    // and a name.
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
class IntegrationServiceSoap : public platform::soap::Binding {
  public:
    // The transport is shared and read-only here; the binding holds it for the life of the client
    // and adds "Result" to each operation name to find its answer.
    explicit IntegrationServiceSoap(std::shared_ptr<const platform::soap::THTTPRIO> rio)
        : Binding(std::move(rio), ServicePort(), platform::soap::BodyStyle::Wrapped, "Result") {}

    // TdmDTP::GetNewTicket calls this with the corporate code, user name and password. An answer
    // without the result element comes back as an empty text, which the adapter then treats as a
    // failed login.
    Method<std::string(std::string, std::string, std::string)> GetFormsAuthenticationTicket{
        *this, "GetFormsAuthenticationTicket", {"CorporateCode", "LoginName", "Password"}};
    // The only send operation the adapter uses. FileType goes as the enumeration's text and the
    // document as the Bytes argument under the element name despatchRawData.
    Method<std::optional<EnvelopeStateResult>(std::string, FileType, Bytes, std::string, std::string,
                                              std::string)>
        SendDespatchData{
            *this,
            "SendDespatchData",
            {"Ticket", "FileType", "despatchRawData", "CorporateCode", "MapCode", "ReceiverPostboxName"}};
    // Same six elements as SendDespatchData, but FileType is passed as free text rather than
    // through the enumeration.
    Method<std::optional<EnvelopeStateResult>(std::string, std::string, Bytes, std::string, std::string,
                                              std::string)>
        SendDespatchDataWithOutComplexType{
            *this,
            "SendDespatchDataWithOutComplexType",
            {"Ticket", "FileType", "despatchRawData", "CorporateCode", "MapCode", "ReceiverPostboxName"}};
    // The receiver element here is spelled receiverPostboxName, with a small r, unlike
    // SendDespatchData's. Element names are matched by case, so each list is kept as written.
    Method<std::optional<EnvelopeStateResult>(std::string, FileType, Bytes, std::string, std::string,
                                              std::string, std::string)>
        SendDespatchDataWithTemplateCode{*this,
                                         "SendDespatchDataWithTemplateCode",
                                         {"Ticket", "FileType", "despatchRawData", "CorporateCode", "MapCode",
                                          "receiverPostboxName", "templateCode"}};
    // The free-text FileType form of SendDespatchDataWithTemplateCode, with the same seven element
    // names.
    Method<std::optional<EnvelopeStateResult>(std::string, std::string, Bytes, std::string, std::string,
                                              std::string, std::string)>
        SendDespatchDataWithTemplateCodeWithOutComplexType{
            *this,
            "SendDespatchDataWithTemplateCodeWithOutComplexType",
            {"Ticket", "FileType", "despatchRawData", "CorporateCode", "MapCode", "receiverPostboxName",
             "templateCode"}};
    // Sends to a virtual user, so there is no receiver postbox element among its five.
    Method<std::optional<EnvelopeStateResult>(std::string, FileType, Bytes, std::string, std::string)>
        SendDespatchDataToVirtualUser{*this,
                                      "SendDespatchDataToVirtualUser",
                                      {"Ticket", "FileType", "despatchRawData", "CorporateCode", "MapCode"}};
    // The free-text FileType form of SendDespatchDataToVirtualUser.
    Method<std::optional<EnvelopeStateResult>(std::string, std::string, Bytes, std::string, std::string)>
        SendDespatchDataToVirtualUserWithOutComplexType{
            *this,
            "SendDespatchDataToVirtualUserWithOutComplexType",
            {"Ticket", "FileType", "despatchRawData", "CorporateCode", "MapCode"}};
    // Adds templateCode as a sixth element to the virtual-user send.
    Method<std::optional<EnvelopeStateResult>(std::string, FileType, Bytes, std::string, std::string,
                                              std::string)>
        SendDespatchDataToVirtualUserWithTemplateCode{
            *this,
            "SendDespatchDataToVirtualUserWithTemplateCode",
            {"Ticket", "FileType", "despatchRawData", "CorporateCode", "MapCode", "templateCode"}};
    // The free-text FileType form of the template-code virtual-user send.
    Method<std::optional<EnvelopeStateResult>(std::string, std::string, Bytes, std::string, std::string,
                                              std::string)>
        SendDespatchDataToVirtualUserWithTemplateCodeWithOutComplexType{
            *this,
            "SendDespatchDataToVirtualUserWithTemplateCodeWithOutComplexType",
            {"Ticket", "FileType", "despatchRawData", "CorporateCode", "MapCode", "templateCode"}};
    // Sends receipt advice, yet its payload element is still named despatchRawData; the answer is
    // a receipt envelope, not a despatch one.
    Method<std::optional<ReceipmentEnvelopeStateResult>(std::string, FileType, Bytes, std::string,
                                                        std::string, std::string)>
        SendReceiptAdviceData{
            *this,
            "SendReceiptAdviceData",
            {"Ticket", "FileType", "despatchRawData", "CorporateCode", "MapCode", "ReceiverPostboxName"}};
    // The free-text FileType form of SendReceiptAdviceData.
    Method<std::optional<ReceipmentEnvelopeStateResult>(std::string, std::string, Bytes, std::string,
                                                        std::string, std::string)>
        SendReceiptAdviceDataWithOutComplexType{
            *this,
            "SendReceiptAdviceDataWithOutComplexType",
            {"Ticket", "FileType", "despatchRawData", "CorporateCode", "MapCode", "ReceiverPostboxName"}};
    // Unlike the despatch template-code send, this keeps ReceiverPostboxName with a capital R.
    Method<std::optional<ReceipmentEnvelopeStateResult>(std::string, FileType, Bytes, std::string,
                                                        std::string, std::string, std::string)>
        SendReceiptAdviceDataWithTemplateCode{*this,
                                              "SendReceiptAdviceDataWithTemplateCode",
                                              {"Ticket", "FileType", "despatchRawData", "CorporateCode",
                                               "MapCode", "ReceiverPostboxName", "templateCode"}};
    // The operation name is sent exactly as given here, both in the action and as the wrapper
    // element.
    Method<std::optional<ReceipmentEnvelopeStateResult>(std::string, std::string, Bytes, std::string,
                                                        std::string, std::string, std::string)>
        SendReceiptAdviceDataWithTemplateCodeWithOutComplextType{
            *this,
            "SendReceiptAdviceDataWithTemplateCodeWithOutComplextType",
            {"Ticket", "FileType", "despatchRawData", "CorporateCode", "MapCode", "ReceiverPostboxName",
             "templateCode"}};
    // Looks a despatch up by UUID in the given direction and answers with a single state, not an
    // envelope.
    Method<std::optional<DespatchStateResult>(std::string, std::string, Direction)> CheckDespatchState{
        *this, "CheckDespatchState", {"Ticket", "UUID", "direction"}};
    // Direction passed as free text rather than the enumeration.
    Method<std::optional<DespatchStateResult>(std::string, std::string, std::string)>
        CheckDespatchStateWithOutComplexType{
            *this, "CheckDespatchStateWithOutComplexType", {"Ticket", "UUID", "direction"}};
    // Answers with ReceipmentStateResult, whose content is not mapped, so only the presence of an
    // answer is readable.
    Method<std::optional<ReceipmentStateResult>(std::string, std::string, Direction)> CheckReceiptState{
        *this, "CheckReceiptState", {"Ticket", "UUID", "direction"}};
    // Direction passed as free text rather than the enumeration.
    Method<std::optional<ReceipmentStateResult>(std::string, std::string, std::string)>
        CheckReceiptStateWithOutComplexType{
            *this, "CheckReceiptStateWithOutComplexType", {"Ticket", "UUID", "direction"}};
    // No date bounds; each answer item maps nothing readable.
    Method<std::optional<DespatchPackResult>(std::string, std::string)> GetAvailableDespatches{
        *this, "GetAvailableDespatches", {"Ticket", "CorporateCode"}};
    // The next three operations share this exact signature and element names and differ only in
    // their operation names.
    Method<std::optional<DespatchPackResult>(std::string, std::string, DateTime, DateTime)>
        GetAvailableDespatchesWithDate{
            *this, "GetAvailableDespatchesWithDate", {"Ticket", "CorporateCode", "StartDate", "EndDate"}};
    Method<std::optional<DespatchPackResult>(std::string, std::string, DateTime, DateTime)>
        GetAvailableDespatchesByDate{
            *this, "GetAvailableDespatchesByDate", {"Ticket", "CorporateCode", "StartDate", "EndDate"}};
    // The wire name is used exactly as it stands.
    Method<std::optional<DespatchPackResult>(std::string, std::string, DateTime, DateTime)>
        GetAvaliableSentDespatchesByDate{
            *this, "GetAvaliableSentDespatchesByDate", {"Ticket", "CorporateCode", "StartDate", "EndDate"}};
    // Same arguments as the date-range fetches above, under a name of its own.
    Method<std::optional<DespatchPackResult>(std::string, std::string, DateTime, DateTime)>
        GetAvailableSentDespatchesByIssueDate{*this,
                                              "GetAvailableSentDespatchesByIssueDate",
                                              {"Ticket", "CorporateCode", "StartDate", "EndDate"}};
    // The receipt counterpart of GetAvailableDespatches.
    Method<std::optional<ReceiptAdvicePackResult>(std::string, std::string)> GetAvailableReceipts{
        *this, "GetAvailableReceipts", {"Ticket", "CorporateCode"}};
    // Same signature and elements as GetAvailableReceiptsByDate below; only the operation name
    // differs.
    Method<std::optional<ReceiptAdvicePackResult>(std::string, std::string, DateTime, DateTime)>
        GetAvailableReceiptsWithDate{
            *this, "GetAvailableReceiptsWithDate", {"Ticket", "CorporateCode", "StartDate", "EndDate"}};
    Method<std::optional<ReceiptAdvicePackResult>(std::string, std::string, DateTime, DateTime)>
        GetAvailableReceiptsByDate{
            *this, "GetAvailableReceiptsByDate", {"Ticket", "CorporateCode", "StartDate", "EndDate"}};
    // Only direction goes through an enumeration here; FileType is free text even in this form.
    Method<std::optional<DespatchPackResult>(std::string, std::string, std::string, Direction, std::string)>
        GetDespatch{*this, "GetDespatch", {"Ticket", "Value", "ValueType", "direction", "FileType"}};
    // Same arguments as GetDespatch under another operation name.
    Method<std::optional<DespatchPackResult>(std::string, std::string, std::string, Direction, std::string)>
        GetDespatchWithOutFlag{
            *this, "GetDespatchWithOutFlag", {"Ticket", "Value", "ValueType", "direction", "FileType"}};
    // Direction as free text as well, so all five arguments are text.
    Method<std::optional<DespatchPackResult>(std::string, std::string, std::string, std::string, std::string)>
        GetDespatchWithOutComplexType{*this,
                                      "GetDespatchWithOutComplexType",
                                      {"Ticket", "Value", "ValueType", "direction", "FileType"}};
    // The receipt-advice counterpart of GetDespatch, with the same five element names.
    Method<std::optional<ReceiptAdvicePackResult>(std::string, std::string, std::string, Direction,
                                                  std::string)>
        GetReceiptAdvice{
            *this, "GetReceiptAdvice", {"Ticket", "Value", "ValueType", "direction", "FileType"}};
    Method<std::optional<ReceiptAdvicePackResult>(std::string, std::string, std::string, Direction,
                                                  std::string)>
        GetReceiptAdviceWithOutFlag{
            *this, "GetReceiptAdviceWithOutFlag", {"Ticket", "Value", "ValueType", "direction", "FileType"}};
    // All five arguments as text.
    Method<std::optional<ReceiptAdvicePackResult>(std::string, std::string, std::string, std::string,
                                                  std::string)>
        GetReceiptAdviceWithOutComplexType{*this,
                                           "GetReceiptAdviceWithOutComplexType",
                                           {"Ticket", "Value", "ValueType", "direction", "FileType"}};
    // Answers with a customer list, so one tax or personal id can match several entries.
    Method<std::optional<EDespatchCustomerListResult>(std::string, std::string)> CheckCustomerTaxId{
        *this, "CheckCustomerTaxId", {"Ticket", "TaxIdOrPersonalId"}};
    // Answers with the type shared by the DTP services, which maps no elements.
    Method<std::optional<GibStatusResult>(std::string, std::string, std::string)> CheckGibStatus{
        *this, "CheckGibStatus", {"Ticket", "Guid", "GuidType"}};
    Method<std::optional<EDespatchCustomerFullListResult>(std::string)> GetEDespatchCustomerFullList{
        *this, "GetEDespatchCustomerFullList", {"Ticket"}};
    // Rejection and acceptance take the same four elements and answer with the same receipt list.
    Method<std::optional<AcceptOrRejectDespatchResponseResult>(std::string, std::string, std::string,
                                                               std::string)>
        RejectDespatch{*this, "RejectDespatch", {"Ticket", "UUID", "TemplateCode", "Description"}};
    Method<std::optional<AcceptOrRejectDespatchResponseResult>(std::string, std::string, std::string,
                                                               std::string)>
        AcceptDespatch{*this, "AcceptDespatch", {"Ticket", "UUID", "TemplateCode", "Description"}};
    // Takes only a start date, unlike the update operations below.
    Method<std::optional<EDespatchCustomerListResult>(std::string, DateTime)> GetEDespatchCustomerListByDate{
        *this, "GetEDespatchCustomerListByDate", {"Ticket", "StartDate"}};
    // Receiver and sender updates share one signature and one answer type.
    Method<std::optional<EDespatchCustomerListUpdateResult>(std::string, DateTime, DateTime)>
        GetEDespatchReceiverListUpdates{
            *this, "GetEDespatchReceiverListUpdates", {"Ticket", "StartDate", "EndDate"}};
    Method<std::optional<EDespatchCustomerListUpdateResult>(std::string, DateTime, DateTime)>
        GetEDespatchSenderListUpdates{
            *this, "GetEDespatchSenderListUpdates", {"Ticket", "StartDate", "EndDate"}};
};

}  // namespace morvant::integrators::dtp::edespatch
