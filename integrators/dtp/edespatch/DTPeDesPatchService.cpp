#include "integrators/dtp/edespatch/DTPeDesPatchService.h"

namespace morvant::integrators::dtp::edespatch {

using platform::soap::Part;

const platform::soap::Port& ServicePort() {
    return dtp::ServicePort(platform::soap::SoapVersion::Soap11);
}

std::string IntegrationServiceSoap::GetFormsAuthenticationTicket(const std::string& CorporateCode,
                                                                 const std::string& LoginName,
                                                                 const std::string& Password) const {
    return Invoke<std::string>(*rio_, ServicePort(), "GetFormsAuthenticationTicket",
                               "GetFormsAuthenticationTicketResult",
                               {Part::Param("CorporateCode", CorporateCode),
                                Part::Param("LoginName", LoginName), Part::Param("Password", Password)})
        .value_or(std::string());
}

std::optional<EnvelopeStateResult> IntegrationServiceSoap::SendDespatchData(
    const std::string& Ticket, const FileType& FileTypeValue, const Bytes& despatchRawData,
    const std::string& CorporateCode, const std::string& MapCode,
    const std::string& ReceiverPostboxName) const {
    return Invoke<EnvelopeStateResult>(
        *rio_, ServicePort(), "SendDespatchData", "SendDespatchDataResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileTypeValue),
         Part::Param("despatchRawData", despatchRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode), Part::Param("ReceiverPostboxName", ReceiverPostboxName)});
}

std::optional<EnvelopeStateResult> IntegrationServiceSoap::SendDespatchDataWithOutComplexType(
    const std::string& Ticket, const std::string& FileType, const Bytes& despatchRawData,
    const std::string& CorporateCode, const std::string& MapCode,
    const std::string& ReceiverPostboxName) const {
    return Invoke<EnvelopeStateResult>(
        *rio_, ServicePort(), "SendDespatchDataWithOutComplexType",
        "SendDespatchDataWithOutComplexTypeResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("despatchRawData", despatchRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode), Part::Param("ReceiverPostboxName", ReceiverPostboxName)});
}

std::optional<EnvelopeStateResult> IntegrationServiceSoap::SendDespatchDataWithTemplateCode(
    const std::string& Ticket, const FileType& FileTypeValue, const Bytes& despatchRawData,
    const std::string& CorporateCode, const std::string& MapCode, const std::string& receiverPostboxName,
    const std::string& templateCode) const {
    return Invoke<EnvelopeStateResult>(
        *rio_, ServicePort(), "SendDespatchDataWithTemplateCode", "SendDespatchDataWithTemplateCodeResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileTypeValue),
         Part::Param("despatchRawData", despatchRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode), Part::Param("receiverPostboxName", receiverPostboxName),
         Part::Param("templateCode", templateCode)});
}

std::optional<EnvelopeStateResult> IntegrationServiceSoap::SendDespatchDataWithTemplateCodeWithOutComplexType(
    const std::string& Ticket, const std::string& FileType, const Bytes& despatchRawData,
    const std::string& CorporateCode, const std::string& MapCode, const std::string& receiverPostboxName,
    const std::string& templateCode) const {
    return Invoke<EnvelopeStateResult>(
        *rio_, ServicePort(), "SendDespatchDataWithTemplateCodeWithOutComplexType",
        "SendDespatchDataWithTemplateCodeWithOutComplexTypeResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("despatchRawData", despatchRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode), Part::Param("receiverPostboxName", receiverPostboxName),
         Part::Param("templateCode", templateCode)});
}

std::optional<EnvelopeStateResult> IntegrationServiceSoap::SendDespatchDataToVirtualUser(
    const std::string& Ticket, const FileType& FileTypeValue, const Bytes& despatchRawData,
    const std::string& CorporateCode, const std::string& MapCode) const {
    return Invoke<EnvelopeStateResult>(
        *rio_, ServicePort(), "SendDespatchDataToVirtualUser", "SendDespatchDataToVirtualUserResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileTypeValue),
         Part::Param("despatchRawData", despatchRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode)});
}

std::optional<EnvelopeStateResult> IntegrationServiceSoap::SendDespatchDataToVirtualUserWithOutComplexType(
    const std::string& Ticket, const std::string& FileType, const Bytes& despatchRawData,
    const std::string& CorporateCode, const std::string& MapCode) const {
    return Invoke<EnvelopeStateResult>(
        *rio_, ServicePort(), "SendDespatchDataToVirtualUserWithOutComplexType",
        "SendDespatchDataToVirtualUserWithOutComplexTypeResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("despatchRawData", despatchRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode)});
}

std::optional<EnvelopeStateResult> IntegrationServiceSoap::SendDespatchDataToVirtualUserWithTemplateCode(
    const std::string& Ticket, const FileType& FileTypeValue, const Bytes& despatchRawData,
    const std::string& CorporateCode, const std::string& MapCode, const std::string& templateCode) const {
    return Invoke<EnvelopeStateResult>(
        *rio_, ServicePort(), "SendDespatchDataToVirtualUserWithTemplateCode",
        "SendDespatchDataToVirtualUserWithTemplateCodeResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileTypeValue),
         Part::Param("despatchRawData", despatchRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode), Part::Param("templateCode", templateCode)});
}

std::optional<EnvelopeStateResult>
IntegrationServiceSoap::SendDespatchDataToVirtualUserWithTemplateCodeWithOutComplexType(
    const std::string& Ticket, const std::string& FileType, const Bytes& despatchRawData,
    const std::string& CorporateCode, const std::string& MapCode, const std::string& templateCode) const {
    return Invoke<EnvelopeStateResult>(
        *rio_, ServicePort(), "SendDespatchDataToVirtualUserWithTemplateCodeWithOutComplexType",
        "SendDespatchDataToVirtualUserWithTemplateCodeWithOutComplexTypeResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("despatchRawData", despatchRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode), Part::Param("templateCode", templateCode)});
}

std::optional<ReceipmentEnvelopeStateResult> IntegrationServiceSoap::SendReceiptAdviceData(
    const std::string& Ticket, const FileType& FileTypeValue, const Bytes& despatchRawData,
    const std::string& CorporateCode, const std::string& MapCode,
    const std::string& ReceiverPostboxName) const {
    return Invoke<ReceipmentEnvelopeStateResult>(
        *rio_, ServicePort(), "SendReceiptAdviceData", "SendReceiptAdviceDataResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileTypeValue),
         Part::Param("despatchRawData", despatchRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode), Part::Param("ReceiverPostboxName", ReceiverPostboxName)});
}

std::optional<ReceipmentEnvelopeStateResult> IntegrationServiceSoap::SendReceiptAdviceDataWithOutComplexType(
    const std::string& Ticket, const std::string& FileType, const Bytes& despatchRawData,
    const std::string& CorporateCode, const std::string& MapCode,
    const std::string& ReceiverPostboxName) const {
    return Invoke<ReceipmentEnvelopeStateResult>(
        *rio_, ServicePort(), "SendReceiptAdviceDataWithOutComplexType",
        "SendReceiptAdviceDataWithOutComplexTypeResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("despatchRawData", despatchRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode), Part::Param("ReceiverPostboxName", ReceiverPostboxName)});
}

std::optional<ReceipmentEnvelopeStateResult> IntegrationServiceSoap::SendReceiptAdviceDataWithTemplateCode(
    const std::string& Ticket, const FileType& FileTypeValue, const Bytes& despatchRawData,
    const std::string& CorporateCode, const std::string& MapCode, const std::string& ReceiverPostboxName,
    const std::string& templateCode) const {
    return Invoke<ReceipmentEnvelopeStateResult>(
        *rio_, ServicePort(), "SendReceiptAdviceDataWithTemplateCode",
        "SendReceiptAdviceDataWithTemplateCodeResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileTypeValue),
         Part::Param("despatchRawData", despatchRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode), Part::Param("ReceiverPostboxName", ReceiverPostboxName),
         Part::Param("templateCode", templateCode)});
}

std::optional<ReceipmentEnvelopeStateResult>
IntegrationServiceSoap::SendReceiptAdviceDataWithTemplateCodeWithOutComplextType(
    const std::string& Ticket, const std::string& FileType, const Bytes& despatchRawData,
    const std::string& CorporateCode, const std::string& MapCode, const std::string& ReceiverPostboxName,
    const std::string& templateCode) const {
    return Invoke<ReceipmentEnvelopeStateResult>(
        *rio_, ServicePort(), "SendReceiptAdviceDataWithTemplateCodeWithOutComplextType",
        "SendReceiptAdviceDataWithTemplateCodeWithOutComplextTypeResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("despatchRawData", despatchRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode), Part::Param("ReceiverPostboxName", ReceiverPostboxName),
         Part::Param("templateCode", templateCode)});
}

std::optional<DespatchStateResult> IntegrationServiceSoap::CheckDespatchState(
    const std::string& Ticket, const std::string& UUID, const Direction& direction) const {
    return Invoke<DespatchStateResult>(
        *rio_, ServicePort(), "CheckDespatchState", "CheckDespatchStateResult",
        {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID), Part::Param("direction", direction)});
}

std::optional<DespatchStateResult> IntegrationServiceSoap::CheckDespatchStateWithOutComplexType(
    const std::string& Ticket, const std::string& UUID, const std::string& direction) const {
    return Invoke<DespatchStateResult>(
        *rio_, ServicePort(), "CheckDespatchStateWithOutComplexType",
        "CheckDespatchStateWithOutComplexTypeResult",
        {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID), Part::Param("direction", direction)});
}

std::optional<ReceipmentStateResult> IntegrationServiceSoap::CheckReceiptState(
    const std::string& Ticket, const std::string& UUID, const Direction& direction) const {
    return Invoke<ReceipmentStateResult>(
        *rio_, ServicePort(), "CheckReceiptState", "CheckReceiptStateResult",
        {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID), Part::Param("direction", direction)});
}

std::optional<ReceipmentStateResult> IntegrationServiceSoap::CheckReceiptStateWithOutComplexType(
    const std::string& Ticket, const std::string& UUID, const std::string& direction) const {
    return Invoke<ReceipmentStateResult>(
        *rio_, ServicePort(), "CheckReceiptStateWithOutComplexType",
        "CheckReceiptStateWithOutComplexTypeResult",
        {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID), Part::Param("direction", direction)});
}

std::optional<DespatchPackResult> IntegrationServiceSoap::GetAvailableDespatches(
    const std::string& Ticket, const std::string& CorporateCode) const {
    return Invoke<DespatchPackResult>(
        *rio_, ServicePort(), "GetAvailableDespatches", "GetAvailableDespatchesResult",
        {Part::Param("Ticket", Ticket), Part::Param("CorporateCode", CorporateCode)});
}

std::optional<DespatchPackResult> IntegrationServiceSoap::GetAvailableDespatchesWithDate(
    const std::string& Ticket, const std::string& CorporateCode, const DateTime& StartDate,
    const DateTime& EndDate) const {
    return Invoke<DespatchPackResult>(
        *rio_, ServicePort(), "GetAvailableDespatchesWithDate", "GetAvailableDespatchesWithDateResult",
        {Part::Param("Ticket", Ticket), Part::Param("CorporateCode", CorporateCode),
         Part::Param("StartDate", StartDate), Part::Param("EndDate", EndDate)});
}

std::optional<DespatchPackResult> IntegrationServiceSoap::GetAvailableDespatchesByDate(
    const std::string& Ticket, const std::string& CorporateCode, const DateTime& StartDate,
    const DateTime& EndDate) const {
    return Invoke<DespatchPackResult>(
        *rio_, ServicePort(), "GetAvailableDespatchesByDate", "GetAvailableDespatchesByDateResult",
        {Part::Param("Ticket", Ticket), Part::Param("CorporateCode", CorporateCode),
         Part::Param("StartDate", StartDate), Part::Param("EndDate", EndDate)});
}

std::optional<DespatchPackResult> IntegrationServiceSoap::GetAvaliableSentDespatchesByDate(
    const std::string& Ticket, const std::string& CorporateCode, const DateTime& StartDate,
    const DateTime& EndDate) const {
    return Invoke<DespatchPackResult>(
        *rio_, ServicePort(), "GetAvaliableSentDespatchesByDate", "GetAvaliableSentDespatchesByDateResult",
        {Part::Param("Ticket", Ticket), Part::Param("CorporateCode", CorporateCode),
         Part::Param("StartDate", StartDate), Part::Param("EndDate", EndDate)});
}

std::optional<DespatchPackResult> IntegrationServiceSoap::GetAvailableSentDespatchesByIssueDate(
    const std::string& Ticket, const std::string& CorporateCode, const DateTime& StartDate,
    const DateTime& EndDate) const {
    return Invoke<DespatchPackResult>(
        *rio_, ServicePort(), "GetAvailableSentDespatchesByIssueDate",
        "GetAvailableSentDespatchesByIssueDateResult",
        {Part::Param("Ticket", Ticket), Part::Param("CorporateCode", CorporateCode),
         Part::Param("StartDate", StartDate), Part::Param("EndDate", EndDate)});
}

std::optional<ReceiptAdvicePackResult> IntegrationServiceSoap::GetAvailableReceipts(
    const std::string& Ticket, const std::string& CorporateCode) const {
    return Invoke<ReceiptAdvicePackResult>(
        *rio_, ServicePort(), "GetAvailableReceipts", "GetAvailableReceiptsResult",
        {Part::Param("Ticket", Ticket), Part::Param("CorporateCode", CorporateCode)});
}

std::optional<ReceiptAdvicePackResult> IntegrationServiceSoap::GetAvailableReceiptsWithDate(
    const std::string& Ticket, const std::string& CorporateCode, const DateTime& StartDate,
    const DateTime& EndDate) const {
    return Invoke<ReceiptAdvicePackResult>(
        *rio_, ServicePort(), "GetAvailableReceiptsWithDate", "GetAvailableReceiptsWithDateResult",
        {Part::Param("Ticket", Ticket), Part::Param("CorporateCode", CorporateCode),
         Part::Param("StartDate", StartDate), Part::Param("EndDate", EndDate)});
}

std::optional<ReceiptAdvicePackResult> IntegrationServiceSoap::GetAvailableReceiptsByDate(
    const std::string& Ticket, const std::string& CorporateCode, const DateTime& StartDate,
    const DateTime& EndDate) const {
    return Invoke<ReceiptAdvicePackResult>(
        *rio_, ServicePort(), "GetAvailableReceiptsByDate", "GetAvailableReceiptsByDateResult",
        {Part::Param("Ticket", Ticket), Part::Param("CorporateCode", CorporateCode),
         Part::Param("StartDate", StartDate), Part::Param("EndDate", EndDate)});
}

std::optional<DespatchPackResult> IntegrationServiceSoap::GetDespatch(const std::string& Ticket,
                                                                      const std::string& Value,
                                                                      const std::string& ValueType,
                                                                      const Direction& direction,
                                                                      const std::string& FileType) const {
    return Invoke<DespatchPackResult>(
        *rio_, ServicePort(), "GetDespatch", "GetDespatchResult",
        {Part::Param("Ticket", Ticket), Part::Param("Value", Value), Part::Param("ValueType", ValueType),
         Part::Param("direction", direction), Part::Param("FileType", FileType)});
}

std::optional<DespatchPackResult> IntegrationServiceSoap::GetDespatchWithOutFlag(
    const std::string& Ticket, const std::string& Value, const std::string& ValueType,
    const Direction& direction, const std::string& FileType) const {
    return Invoke<DespatchPackResult>(
        *rio_, ServicePort(), "GetDespatchWithOutFlag", "GetDespatchWithOutFlagResult",
        {Part::Param("Ticket", Ticket), Part::Param("Value", Value), Part::Param("ValueType", ValueType),
         Part::Param("direction", direction), Part::Param("FileType", FileType)});
}

std::optional<DespatchPackResult> IntegrationServiceSoap::GetDespatchWithOutComplexType(
    const std::string& Ticket, const std::string& Value, const std::string& ValueType,
    const std::string& direction, const std::string& FileType) const {
    return Invoke<DespatchPackResult>(
        *rio_, ServicePort(), "GetDespatchWithOutComplexType", "GetDespatchWithOutComplexTypeResult",
        {Part::Param("Ticket", Ticket), Part::Param("Value", Value), Part::Param("ValueType", ValueType),
         Part::Param("direction", direction), Part::Param("FileType", FileType)});
}

std::optional<ReceiptAdvicePackResult> IntegrationServiceSoap::GetReceiptAdvice(
    const std::string& Ticket, const std::string& Value, const std::string& ValueType,
    const Direction& direction, const std::string& FileType) const {
    return Invoke<ReceiptAdvicePackResult>(
        *rio_, ServicePort(), "GetReceiptAdvice", "GetReceiptAdviceResult",
        {Part::Param("Ticket", Ticket), Part::Param("Value", Value), Part::Param("ValueType", ValueType),
         Part::Param("direction", direction), Part::Param("FileType", FileType)});
}

std::optional<ReceiptAdvicePackResult> IntegrationServiceSoap::GetReceiptAdviceWithOutFlag(
    const std::string& Ticket, const std::string& Value, const std::string& ValueType,
    const Direction& direction, const std::string& FileType) const {
    return Invoke<ReceiptAdvicePackResult>(
        *rio_, ServicePort(), "GetReceiptAdviceWithOutFlag", "GetReceiptAdviceWithOutFlagResult",
        {Part::Param("Ticket", Ticket), Part::Param("Value", Value), Part::Param("ValueType", ValueType),
         Part::Param("direction", direction), Part::Param("FileType", FileType)});
}

std::optional<ReceiptAdvicePackResult> IntegrationServiceSoap::GetReceiptAdviceWithOutComplexType(
    const std::string& Ticket, const std::string& Value, const std::string& ValueType,
    const std::string& direction, const std::string& FileType) const {
    return Invoke<ReceiptAdvicePackResult>(
        *rio_, ServicePort(), "GetReceiptAdviceWithOutComplexType",
        "GetReceiptAdviceWithOutComplexTypeResult",
        {Part::Param("Ticket", Ticket), Part::Param("Value", Value), Part::Param("ValueType", ValueType),
         Part::Param("direction", direction), Part::Param("FileType", FileType)});
}

std::optional<EDespatchCustomerListResult> IntegrationServiceSoap::CheckCustomerTaxId(
    const std::string& Ticket, const std::string& TaxIdOrPersonalId) const {
    return Invoke<EDespatchCustomerListResult>(
        *rio_, ServicePort(), "CheckCustomerTaxId", "CheckCustomerTaxIdResult",
        {Part::Param("Ticket", Ticket), Part::Param("TaxIdOrPersonalId", TaxIdOrPersonalId)});
}

std::optional<GibStatusResult> IntegrationServiceSoap::CheckGibStatus(const std::string& Ticket,
                                                                      const std::string& Guid,
                                                                      const std::string& GuidType) const {
    return Invoke<GibStatusResult>(
        *rio_, ServicePort(), "CheckGibStatus", "CheckGibStatusResult",
        {Part::Param("Ticket", Ticket), Part::Param("Guid", Guid), Part::Param("GuidType", GuidType)});
}

std::optional<EDespatchCustomerFullListResult> IntegrationServiceSoap::GetEDespatchCustomerFullList(
    const std::string& Ticket) const {
    return Invoke<EDespatchCustomerFullListResult>(*rio_, ServicePort(), "GetEDespatchCustomerFullList",
                                                   "GetEDespatchCustomerFullListResult",
                                                   {Part::Param("Ticket", Ticket)});
}

std::optional<AcceptOrRejectDespatchResponseResult> IntegrationServiceSoap::RejectDespatch(
    const std::string& Ticket, const std::string& UUID, const std::string& TemplateCode,
    const std::string& Description) const {
    return Invoke<AcceptOrRejectDespatchResponseResult>(
        *rio_, ServicePort(), "RejectDespatch", "RejectDespatchResult",
        {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID), Part::Param("TemplateCode", TemplateCode),
         Part::Param("Description", Description)});
}

std::optional<AcceptOrRejectDespatchResponseResult> IntegrationServiceSoap::AcceptDespatch(
    const std::string& Ticket, const std::string& UUID, const std::string& TemplateCode,
    const std::string& Description) const {
    return Invoke<AcceptOrRejectDespatchResponseResult>(
        *rio_, ServicePort(), "AcceptDespatch", "AcceptDespatchResult",
        {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID), Part::Param("TemplateCode", TemplateCode),
         Part::Param("Description", Description)});
}

std::optional<EDespatchCustomerListResult> IntegrationServiceSoap::GetEDespatchCustomerListByDate(
    const std::string& Ticket, const DateTime& StartDate) const {
    return Invoke<EDespatchCustomerListResult>(
        *rio_, ServicePort(), "GetEDespatchCustomerListByDate", "GetEDespatchCustomerListByDateResult",
        {Part::Param("Ticket", Ticket), Part::Param("StartDate", StartDate)});
}

std::optional<EDespatchCustomerListUpdateResult> IntegrationServiceSoap::GetEDespatchReceiverListUpdates(
    const std::string& Ticket, const DateTime& StartDate, const DateTime& EndDate) const {
    return Invoke<EDespatchCustomerListUpdateResult>(
        *rio_, ServicePort(), "GetEDespatchReceiverListUpdates", "GetEDespatchReceiverListUpdatesResult",
        {Part::Param("Ticket", Ticket), Part::Param("StartDate", StartDate),
         Part::Param("EndDate", EndDate)});
}

std::optional<EDespatchCustomerListUpdateResult> IntegrationServiceSoap::GetEDespatchSenderListUpdates(
    const std::string& Ticket, const DateTime& StartDate, const DateTime& EndDate) const {
    return Invoke<EDespatchCustomerListUpdateResult>(
        *rio_, ServicePort(), "GetEDespatchSenderListUpdates", "GetEDespatchSenderListUpdatesResult",
        {Part::Param("Ticket", Ticket), Part::Param("StartDate", StartDate),
         Part::Param("EndDate", EndDate)});
}

}  // namespace morvant::integrators::dtp::edespatch
