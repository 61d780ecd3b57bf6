#include "integrators/dtp/einvoice/EFaturaDTPWebService.h"

namespace morvant::integrators::dtp::einvoice {

using platform::soap::Part;

const platform::soap::Port& ServicePort() {
    return dtp::ServicePort(platform::soap::SoapVersion::Soap11);
}

std::optional<ApplicationResponsePackResult> IntegrationServiceSoap::GetAvailableApplicationResponses(
    const std::string& Ticket, const std::string& CorporateCode) const {
    return Invoke<ApplicationResponsePackResult>(
        *rio_, ServicePort(), "GetAvailableApplicationResponses", "GetAvailableApplicationResponsesResult",
        {Part::Param("Ticket", Ticket), Part::Param("CorporateCode", CorporateCode)});
}

std::optional<ApplicationResponseResult> IntegrationServiceSoap::SendApplicationResponse(
    const std::string& Ticket, const std::string& UUID, const std::string& CorporateCode,
    const Bytes& ApplicationResponseData) const {
    return Invoke<ApplicationResponseResult>(
        *rio_, ServicePort(), "SendApplicationResponse", "SendApplicationResponseResult",
        {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID),
         Part::Param("CorporateCode", CorporateCode),
         Part::Param("ApplicationResponseData", ApplicationResponseData)});
}

std::optional<EnvelopeStateResult> IntegrationServiceSoap::SendInvoiceData(
    const std::string& Ticket, const File_& FileType, const Bytes& InvoiceRawData,
    const std::string& CorporateCode, const std::string& MapCode,
    const std::string& ReceiverPostBoxName) const {
    return Invoke<EnvelopeStateResult>(
        *rio_, ServicePort(), "SendInvoiceData", "SendInvoiceDataResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("InvoiceRawData", InvoiceRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode), Part::Param("ReceiverPostBoxName", ReceiverPostBoxName)});
}

std::optional<EArchiveStateResult> IntegrationServiceSoap::SendEArchiveData(
    const std::string& Ticket, const File_& FileType, const Bytes& InvoiceRawData,
    const std::string& CorporateCode, const std::string& MapCode) const {
    return Invoke<EArchiveStateResult>(
        *rio_, ServicePort(), "SendEArchiveData", "SendEArchiveDataResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("InvoiceRawData", InvoiceRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode)});
}

std::optional<EArchiveStateResult> IntegrationServiceSoap::SendBase64StringEArchiveData(
    const std::string& Ticket, const std::string& FileType, const std::string& InvoiceRawData,
    const std::string& CorporateCode, const std::string& MapCode) const {
    return Invoke<EArchiveStateResult>(
        *rio_, ServicePort(), "SendBase64StringEArchiveData", "SendBase64StringEArchiveDataResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("InvoiceRawData", InvoiceRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode)});
}

std::optional<EnvelopeStateResult> IntegrationServiceSoap::ReSendInvoiceData(
    const std::string& Ticket, const std::string& UUID, const File_& FileType, const Bytes& InvoiceRawData,
    const std::string& CorporateCode, const std::string& MapCode,
    const std::string& ReceiverPostBoxName) const {
    return Invoke<EnvelopeStateResult>(
        *rio_, ServicePort(), "ReSendInvoiceData", "ReSendInvoiceDataResult",
        {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID), Part::Param("FileType", FileType),
         Part::Param("InvoiceRawData", InvoiceRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode), Part::Param("ReceiverPostBoxName", ReceiverPostBoxName)});
}

std::optional<EnvelopeStateResult> IntegrationServiceSoap::SendInvoiceDataWithTemplateCode(
    const std::string& Ticket, const File_& FileType, const Bytes& InvoiceRawData,
    const std::string& CorporateCode, const std::string& MapCode, const std::string& ReceiverPostBoxName,
    const std::string& TemplateCode) const {
    return Invoke<EnvelopeStateResult>(
        *rio_, ServicePort(), "SendInvoiceDataWithTemplateCode", "SendInvoiceDataWithTemplateCodeResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("InvoiceRawData", InvoiceRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode), Part::Param("ReceiverPostBoxName", ReceiverPostBoxName),
         Part::Param("TemplateCode", TemplateCode)});
}

std::optional<EArchiveStateResult> IntegrationServiceSoap::SendEArchiveDataWithTemplateCode(
    const std::string& Ticket, const File_& FileType, const Bytes& InvoiceRawData,
    const std::string& CorporateCode, const std::string& MapCode, const std::string& TemplateCode) const {
    return Invoke<EArchiveStateResult>(
        *rio_, ServicePort(), "SendEArchiveDataWithTemplateCode", "SendEArchiveDataWithTemplateCodeResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("InvoiceRawData", InvoiceRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode), Part::Param("TemplateCode", TemplateCode)});
}

std::optional<EArchiveStateResult> IntegrationServiceSoap::SendBase64StringEArchiveDataWithTemplateCode(
    const std::string& Ticket, const std::string& FileType, const std::string& InvoiceRawData,
    const std::string& CorporateCode, const std::string& MapCode, const std::string& TemplateCode) const {
    return Invoke<EArchiveStateResult>(
        *rio_, ServicePort(), "SendBase64StringEArchiveDataWithTemplateCode",
        "SendBase64StringEArchiveDataWithTemplateCodeResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("InvoiceRawData", InvoiceRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode), Part::Param("TemplateCode", TemplateCode)});
}

std::optional<InvoiceInfoResult> IntegrationServiceSoap::CancelEArchiveInvoice(
    const std::string& Ticket, const std::string& Value, const std::string& Type_, const Decimal& TotalAmount,
    const DateTime& CancelDate) const {
    return Invoke<InvoiceInfoResult>(
        *rio_, ServicePort(), "CancelEArchiveInvoice", "CancelEArchiveInvoiceResult",
        {Part::Param("Ticket", Ticket), Part::Param("Value", Value), Part::Param("Type", Type_),
         Part::Param("TotalAmount", TotalAmount), Part::Param("CancelDate", CancelDate)});
}

std::optional<EnvelopeStateResult> IntegrationServiceSoap::SendBase64StringInvoice(
    const std::string& Ticket, const std::string& FileType, const std::string& InvoiceRawData,
    const std::string& CorporateCode, const std::string& MapCode,
    const std::string& ReceiverPostBoxName) const {
    return Invoke<EnvelopeStateResult>(
        *rio_, ServicePort(), "SendBase64StringInvoice", "SendBase64StringInvoiceResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("InvoiceRawData", InvoiceRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode), Part::Param("ReceiverPostBoxName", ReceiverPostBoxName)});
}

std::optional<EnvelopeStateResult> IntegrationServiceSoap::SendBase64StringInvoiceWithTemplateCode(
    const std::string& Ticket, const std::string& FileType, const std::string& InvoiceRawData,
    const std::string& CorporateCode, const std::string& MapCode, const std::string& ReceiverPostBoxName,
    const std::string& TemplateCode) const {
    return Invoke<EnvelopeStateResult>(
        *rio_, ServicePort(), "SendBase64StringInvoiceWithTemplateCode",
        "SendBase64StringInvoiceWithTemplateCodeResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("InvoiceRawData", InvoiceRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode), Part::Param("ReceiverPostBoxName", ReceiverPostBoxName),
         Part::Param("TemplateCode", TemplateCode)});
}

std::optional<EnvelopeStateResult> IntegrationServiceSoap::SendXmlInvoice(
    const std::string& Ticket, const Bytes& InvoiceRawData, const std::string& CorporateCode,
    const std::string& MapCode, const std::string& ReceiverPostBoxName) const {
    return Invoke<EnvelopeStateResult>(
        *rio_, ServicePort(), "SendXmlInvoice", "SendXmlInvoiceResult",
        {Part::Param("Ticket", Ticket), Part::Param("InvoiceRawData", InvoiceRawData),
         Part::Param("CorporateCode", CorporateCode), Part::Param("MapCode", MapCode),
         Part::Param("ReceiverPostBoxName", ReceiverPostBoxName)});
}

std::optional<EnvelopeStateResult> IntegrationServiceSoap::SendUBLInvoice(
    const std::string& Ticket, const Bytes& InvoiceRawData, const std::string& CorporateCode,
    const std::string& MapCode, const std::string& ReceiverPostBoxName) const {
    return Invoke<EnvelopeStateResult>(
        *rio_, ServicePort(), "SendUBLInvoice", "SendUBLInvoiceResult",
        {Part::Param("Ticket", Ticket), Part::Param("InvoiceRawData", InvoiceRawData),
         Part::Param("CorporateCode", CorporateCode), Part::Param("MapCode", MapCode),
         Part::Param("ReceiverPostBoxName", ReceiverPostBoxName)});
}

std::optional<EnvelopeStateResult> IntegrationServiceSoap::UploadFromArchiveOutgoing(
    const std::string& Ticket, const std::string& InvoiceRawData, const std::string& CorporateCode,
    const std::string& ReceiverPostBoxName) const {
    return Invoke<EnvelopeStateResult>(
        *rio_, ServicePort(), "UploadFromArchiveOutgoing", "UploadFromArchiveOutgoingResult",
        {Part::Param("Ticket", Ticket), Part::Param("InvoiceRawData", InvoiceRawData),
         Part::Param("CorporateCode", CorporateCode),
         Part::Param("ReceiverPostBoxName", ReceiverPostBoxName)});
}

std::optional<EnvelopeStateResult> IntegrationServiceSoap::UploadFromArchiveUBLOutgoing(
    const std::string& Ticket, const Bytes& InvoiceRawData, const std::string& CorporateCode,
    const std::string& ReceiverPostBoxName) const {
    return Invoke<EnvelopeStateResult>(
        *rio_, ServicePort(), "UploadFromArchiveUBLOutgoing", "UploadFromArchiveUBLOutgoingResult",
        {Part::Param("Ticket", Ticket), Part::Param("InvoiceRawData", InvoiceRawData),
         Part::Param("CorporateCode", CorporateCode),
         Part::Param("ReceiverPostBoxName", ReceiverPostBoxName)});
}

std::optional<EnvelopeStateResult> IntegrationServiceSoap::UploadFromArchiveEnvelopeOutgoing(
    const std::string& Ticket, const std::string& Envelope, const std::string& CorporateCode) const {
    return Invoke<EnvelopeStateResult>(*rio_, ServicePort(), "UploadFromArchiveEnvelopeOutgoing",
                                       "UploadFromArchiveEnvelopeOutgoingResult",
                                       {Part::Param("Ticket", Ticket), Part::Param("Envelope", Envelope),
                                        Part::Param("CorporateCode", CorporateCode)});
}

std::optional<EnvelopeStateResult> IntegrationServiceSoap::UploadFromArchiveIncoming(
    const std::string& Ticket, const std::string& data, const std::string& instanceidentifier,
    const std::string& CorporateCode) const {
    return Invoke<EnvelopeStateResult>(
        *rio_, ServicePort(), "UploadFromArchiveIncoming", "UploadFromArchiveIncomingResult",
        {Part::Param("Ticket", Ticket), Part::Param("data", data),
         Part::Param("instanceidentifier", instanceidentifier), Part::Param("CorporateCode", CorporateCode)});
}

std::optional<EnvelopeStateResult> IntegrationServiceSoap::UploadFromArchiveUBLIncoming(
    const std::string& Ticket, const std::string& UBL, const std::string& instanceidentifier,
    const std::string& CorporateCode) const {
    return Invoke<EnvelopeStateResult>(
        *rio_, ServicePort(), "UploadFromArchiveUBLIncoming", "UploadFromArchiveUBLIncomingResult",
        {Part::Param("Ticket", Ticket), Part::Param("UBL", UBL),
         Part::Param("instanceidentifier", instanceidentifier), Part::Param("CorporateCode", CorporateCode)});
}

std::optional<EnvelopeStateResult> IntegrationServiceSoap::UploadFromArchiveEnvelopeIncoming(
    const std::string& Ticket, const std::string& Envelope, const std::string& CorporateCode) const {
    return Invoke<EnvelopeStateResult>(*rio_, ServicePort(), "UploadFromArchiveEnvelopeIncoming",
                                       "UploadFromArchiveEnvelopeIncomingResult",
                                       {Part::Param("Ticket", Ticket), Part::Param("Envelope", Envelope),
                                        Part::Param("CorporateCode", CorporateCode)});
}

std::vector<EnvelopeStateResult> IntegrationServiceSoap::SendCumulativeInvoiceData(
    const std::string& Ticket, const File_& FileType, const Bytes& InvoiceRawData,
    const std::string& CorporateCode, const std::string& MapCode,
    const std::string& ReceiverPostBoxName) const {
    return InvokeList<EnvelopeStateResult>(
        *rio_, ServicePort(), "SendCumulativeInvoiceData", "SendCumulativeInvoiceDataResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("InvoiceRawData", InvoiceRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode), Part::Param("ReceiverPostBoxName", ReceiverPostBoxName)});
}

std::optional<GibStatusResult> IntegrationServiceSoap::CheckGibStatus(const std::string& Ticket,
                                                                      const std::string& Guid,
                                                                      const std::string& GuidType) const {
    return Invoke<GibStatusResult>(
        *rio_, ServicePort(), "CheckGibStatus", "CheckGibStatusResult",
        {Part::Param("Ticket", Ticket), Part::Param("Guid", Guid), Part::Param("GuidType", GuidType)});
}

std::optional<EInvoiceCustomerListUpdateResult> IntegrationServiceSoap::GetEInvoiceSenderListUpdates(
    const std::string& Ticket, const DateTime& StartDate, const DateTime& EndDate) const {
    return Invoke<EInvoiceCustomerListUpdateResult>(
        *rio_, ServicePort(), "GetEInvoiceSenderListUpdates", "GetEInvoiceSenderListUpdatesResult",
        {Part::Param("Ticket", Ticket), Part::Param("StartDate", StartDate),
         Part::Param("EndDate", EndDate)});
}

std::optional<EInvoiceCustomerListUpdateResult> IntegrationServiceSoap::GetEInvoiceReceiverListUpdates(
    const std::string& Ticket, const DateTime& StartDate, const DateTime& EndDate) const {
    return Invoke<EInvoiceCustomerListUpdateResult>(
        *rio_, ServicePort(), "GetEInvoiceReceiverListUpdates", "GetEInvoiceReceiverListUpdatesResult",
        {Part::Param("Ticket", Ticket), Part::Param("StartDate", StartDate),
         Part::Param("EndDate", EndDate)});
}

std::optional<ResponseResult> IntegrationServiceSoap::AcceptInvoice(const std::string& Ticket,
                                                                    const std::string& UUID) const {
    return Invoke<ResponseResult>(*rio_, ServicePort(), "AcceptInvoice", "AcceptInvoiceResult",
                                  {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID)});
}

std::optional<ResponseResult> IntegrationServiceSoap::RejectInvoice(const std::string& Ticket,
                                                                    const std::string& UUID,
                                                                    const std::string& Description) const {
    return Invoke<ResponseResult>(
        *rio_, ServicePort(), "RejectInvoice", "RejectInvoiceResult",
        {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID), Part::Param("Description", Description)});
}

std::optional<ResponseResult> IntegrationServiceSoap::RejectInvoiceWithNotify(
    const std::string& Ticket, const std::string& UUID, const std::string& Description,
    const std::string& NotifyType) const {
    return Invoke<ResponseResult>(
        *rio_, ServicePort(), "RejectInvoiceWithNotify", "RejectInvoiceWithNotifyResult",
        {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID), Part::Param("Description", Description),
         Part::Param("NotifyType", NotifyType)});
}

std::optional<InvoiceStateResult> IntegrationServiceSoap::CheckInvoiceState(const std::string& Ticket,
                                                                            const std::string& UUID) const {
    return Invoke<InvoiceStateResult>(*rio_, ServicePort(), "CheckInvoiceState", "CheckInvoiceStateResult",
                                      {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID)});
}

std::optional<InvoicePackResult> IntegrationServiceSoap::GetInvoiceByInvoiceID(
    const std::string& Ticket, const std::string& InvoiceId, const Direction& DirectionValue) const {
    return Invoke<InvoicePackResult>(*rio_, ServicePort(), "GetInvoiceByInvoiceID",
                                     "GetInvoiceByInvoiceIDResult",
                                     {Part::Param("Ticket", Ticket), Part::Param("InvoiceId", InvoiceId),
                                      Part::Param("Direction", DirectionValue)});
}

std::optional<EArchiveInvoiceStateResult> IntegrationServiceSoap::CheckEArchiveInvoiceState(
    const std::string& Ticket, const std::string& InvoiceNumber, const std::string& InvoiceNumberType) const {
    return Invoke<EArchiveInvoiceStateResult>(
        *rio_, ServicePort(), "CheckEArchiveInvoiceState", "CheckEArchiveInvoiceStateResult",
        {Part::Param("Ticket", Ticket), Part::Param("InvoiceNumber", InvoiceNumber),
         Part::Param("InvoiceNumberType", InvoiceNumberType)});
}

std::optional<EArchiveReportStateResult> IntegrationServiceSoap::CheckEArchiveReportState(
    const std::string& Ticket, const std::string& ReportNo) const {
    return Invoke<EArchiveReportStateResult>(
        *rio_, ServicePort(), "CheckEArchiveReportState", "CheckEArchiveReportStateResult",
        {Part::Param("Ticket", Ticket), Part::Param("ReportNo", ReportNo)});
}

std::optional<InvoiceInfoResult> IntegrationServiceSoap::DeleteEArchiveInvoice(
    const std::string& Ticket, const std::string& InvoiceNumber, const std::string& InvoiceNumberType) const {
    return Invoke<InvoiceInfoResult>(
        *rio_, ServicePort(), "DeleteEArchiveInvoice", "DeleteEArchiveInvoiceResult",
        {Part::Param("Ticket", Ticket), Part::Param("InvoiceNumber", InvoiceNumber),
         Part::Param("InvoiceNumberType", InvoiceNumberType)});
}

std::optional<EArchiveReportResult> IntegrationServiceSoap::DeleteEArchiveReport(
    const std::string& Ticket, const std::string& ReportNo) const {
    return Invoke<EArchiveReportResult>(*rio_, ServicePort(), "DeleteEArchiveReport",
                                        "DeleteEArchiveReportResult",
                                        {Part::Param("Ticket", Ticket), Part::Param("ReportNo", ReportNo)});
}

std::optional<InvoiceStateResult> IntegrationServiceSoap::CheckInvoiceStateWithReconciliationID(
    const std::string& Ticket, const std::string& ReconciliationId) const {
    return Invoke<InvoiceStateResult>(
        *rio_, ServicePort(), "CheckInvoiceStateWithReconciliationID",
        "CheckInvoiceStateWithReconciliationIDResult",
        {Part::Param("Ticket", Ticket), Part::Param("ReconciliationId", ReconciliationId)});
}

std::optional<EnvelopeStateResult> IntegrationServiceSoap::CheckEnvelopeState(
    const std::string& Ticket, const std::string& InstanceIdentifier) const {
    return Invoke<EnvelopeStateResult>(
        *rio_, ServicePort(), "CheckEnvelopeState", "CheckEnvelopeStateResult",
        {Part::Param("Ticket", Ticket), Part::Param("InstanceIdentifier", InstanceIdentifier)});
}

std::optional<InvoicePackResult> IntegrationServiceSoap::GetAvailableInvoices(
    const std::string& Ticket, const std::string& CorporateCode) const {
    return Invoke<InvoicePackResult>(
        *rio_, ServicePort(), "GetAvailableInvoices", "GetAvailableInvoicesResult",
        {Part::Param("Ticket", Ticket), Part::Param("CorporateCode", CorporateCode)});
}

std::optional<InvoicePackResult> IntegrationServiceSoap::GetAvailableCompletedInvoices(
    const std::string& Ticket, const std::string& CorporateCode) const {
    return Invoke<InvoicePackResult>(
        *rio_, ServicePort(), "GetAvailableCompletedInvoices", "GetAvailableCompletedInvoicesResult",
        {Part::Param("Ticket", Ticket), Part::Param("CorporateCode", CorporateCode)});
}

std::optional<InvoicePackResult> IntegrationServiceSoap::GetAvailableInvoicesByDate(
    const std::string& Ticket, const std::string& CorporateCode, const DateTime& StartDate,
    const DateTime& EndDate) const {
    return Invoke<InvoicePackResult>(
        *rio_, ServicePort(), "GetAvailableInvoicesByDate", "GetAvailableInvoicesByDateResult",
        {Part::Param("Ticket", Ticket), Part::Param("CorporateCode", CorporateCode),
         Part::Param("StartDate", StartDate), Part::Param("EndDate", EndDate)});
}

std::optional<InvoicePackResult> IntegrationServiceSoap::GetAvailableInvoicesWithDate(
    const std::string& Ticket, const std::string& CorporateCode, const DateTime& StartDate,
    const DateTime& EndDate) const {
    return Invoke<InvoicePackResult>(
        *rio_, ServicePort(), "GetAvailableInvoicesWithDate", "GetAvailableInvoicesWithDateResult",
        {Part::Param("Ticket", Ticket), Part::Param("CorporateCode", CorporateCode),
         Part::Param("StartDate", StartDate), Part::Param("EndDate", EndDate)});
}

std::optional<InvoicePackResult> IntegrationServiceSoap::GetIncomingInvoicesByIssueDate(
    const std::string& Ticket, const std::string& CorporateCode, const DateTime& StartDate,
    const DateTime& EndDate) const {
    return Invoke<InvoicePackResult>(
        *rio_, ServicePort(), "GetIncomingInvoicesByIssueDate", "GetIncomingInvoicesByIssueDateResult",
        {Part::Param("Ticket", Ticket), Part::Param("CorporateCode", CorporateCode),
         Part::Param("StartDate", StartDate), Part::Param("EndDate", EndDate)});
}

std::optional<EArchiveReportPackResult> IntegrationServiceSoap::GetEArchiveReportList(
    const std::string& Ticket, const std::string& CorporateCode) const {
    return Invoke<EArchiveReportPackResult>(
        *rio_, ServicePort(), "GetEArchiveReportList", "GetEArchiveReportListResult",
        {Part::Param("Ticket", Ticket), Part::Param("CorporateCode", CorporateCode)});
}

std::optional<InvoiceInfoResult> IntegrationServiceSoap::GetInvoice(const std::string& Ticket,
                                                                    const std::string& UUID) const {
    return Invoke<InvoiceInfoResult>(*rio_, ServicePort(), "GetInvoice", "GetInvoiceResult",
                                     {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID)});
}

std::optional<InvoiceInfoResult> IntegrationServiceSoap::GetInvoiceAllDirection(
    const std::string& Ticket, const std::string& UUID) const {
    return Invoke<InvoiceInfoResult>(*rio_, ServicePort(), "GetInvoiceAllDirection",
                                     "GetInvoiceAllDirectionResult",
                                     {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID)});
}

std::optional<InvoiceInfoResult> IntegrationServiceSoap::GetInvoicePDF(const std::string& Ticket,
                                                                       const std::string& UUID) const {
    return Invoke<InvoiceInfoResult>(*rio_, ServicePort(), "GetInvoicePDF", "GetInvoicePDFResult",
                                     {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID)});
}

std::optional<InvoiceInfoResult> IntegrationServiceSoap::GetInvoiceImage(
    const std::string& Ticket, const std::string& UUID, const std::string& ImageFormat) const {
    return Invoke<InvoiceInfoResult>(
        *rio_, ServicePort(), "GetInvoiceImage", "GetInvoiceImageResult",
        {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID), Part::Param("ImageFormat", ImageFormat)});
}

std::optional<CorporateTemplateResult> IntegrationServiceSoap::GetInvoiceTemplate(
    const std::string& Ticket, const std::string& TemplateCode, const std::int32_t& InvoiceType) const {
    return Invoke<CorporateTemplateResult>(
        *rio_, ServicePort(), "GetInvoiceTemplate", "GetInvoiceTemplateResult",
        {Part::Param("Ticket", Ticket), Part::Param("TemplateCode", TemplateCode),
         Part::Param("InvoiceType", InvoiceType)});
}

std::optional<InvoiceInfoResult> IntegrationServiceSoap::GetEArchiveInvoice(
    const std::string& Ticket, const std::string& Value, const std::string& ValueType,
    const std::string& FileType) const {
    return Invoke<InvoiceInfoResult>(
        *rio_, ServicePort(), "GetEArchiveInvoice", "GetEArchiveInvoiceResult",
        {Part::Param("Ticket", Ticket), Part::Param("Value", Value), Part::Param("ValueType", ValueType),
         Part::Param("FileType", FileType)});
}

std::optional<InvoicePackResult> IntegrationServiceSoap::GetEArchiveIncomingInvoice(
    const std::string& Ticket, const std::string& Value, const std::string& ValueType,
    const std::string& FileType) const {
    return Invoke<InvoicePackResult>(
        *rio_, ServicePort(), "GetEArchiveIncomingInvoice", "GetEArchiveIncomingInvoiceResult",
        {Part::Param("Ticket", Ticket), Part::Param("Value", Value), Part::Param("ValueType", ValueType),
         Part::Param("FileType", FileType)});
}

std::optional<EArchiveReportResult> IntegrationServiceSoap::GetEArchiveReport(
    const std::string& Ticket, const std::string& ReportNo, const std::string& FileType) const {
    return Invoke<EArchiveReportResult>(*rio_, ServicePort(), "GetEArchiveReport", "GetEArchiveReportResult",
                                        {Part::Param("Ticket", Ticket), Part::Param("ReportNo", ReportNo),
                                         Part::Param("FileType", FileType)});
}

std::optional<InvoiceInfoResult> IntegrationServiceSoap::GetInvoiceXML(const std::string& Ticket,
                                                                       const std::string& UUID) const {
    return Invoke<InvoiceInfoResult>(*rio_, ServicePort(), "GetInvoiceXML", "GetInvoiceXMLResult",
                                     {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID)});
}

std::optional<InvoiceInfoResult> IntegrationServiceSoap::GetInvoiceXMLWithOutFlag(
    const std::string& Ticket, const std::string& UUID) const {
    return Invoke<InvoiceInfoResult>(*rio_, ServicePort(), "GetInvoiceXMLWithOutFlag",
                                     "GetInvoiceXMLWithOutFlagResult",
                                     {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID)});
}

std::optional<InvoiceInfoResult> IntegrationServiceSoap::GetInvoiceWithOutFlag(
    const std::string& Ticket, const std::string& UUID) const {
    return Invoke<InvoiceInfoResult>(*rio_, ServicePort(), "GetInvoiceWithOutFlag",
                                     "GetInvoiceWithOutFlagResult",
                                     {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID)});
}

std::optional<EInvoiceCustomerListResult> IntegrationServiceSoap::CheckTaxIdListFromExcelFile(
    const std::string& Ticket, const Bytes& FileData, const std::string& FileName) const {
    return Invoke<EInvoiceCustomerListResult>(
        *rio_, ServicePort(), "CheckTaxIdListFromExcelFile", "CheckTaxIdListFromExcelFileResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileData", FileData),
         Part::Param("FileName", FileName)});
}

std::optional<EInvoiceCustomerListResult> IntegrationServiceSoap::CheckCustomerTaxId(
    const std::string& Ticket, const std::string& TaxIdOrPersonalId) const {
    return Invoke<EInvoiceCustomerListResult>(
        *rio_, ServicePort(), "CheckCustomerTaxId", "CheckCustomerTaxIdResult",
        {Part::Param("Ticket", Ticket), Part::Param("TaxIdOrPersonalId", TaxIdOrPersonalId)});
}

std::optional<EInvoiceCustomerListResult> IntegrationServiceSoap::CheckCustomerTaxIdbyDate(
    const std::string& Ticket, const std::string& TaxIdOrPersonalId, const DateTime& issueDate) const {
    return Invoke<EInvoiceCustomerListResult>(
        *rio_, ServicePort(), "CheckCustomerTaxIdbyDate", "CheckCustomerTaxIdbyDateResult",
        {Part::Param("Ticket", Ticket), Part::Param("TaxIdOrPersonalId", TaxIdOrPersonalId),
         Part::Param("issueDate", issueDate)});
}

std::optional<EInvoiceCustomerListResult> IntegrationServiceSoap::GetTaxIdListbyDate(
    const std::string& Ticket, const DateTime& StartDate) const {
    return Invoke<EInvoiceCustomerListResult>(
        *rio_, ServicePort(), "GetTaxIdListbyDate", "GetTaxIdListbyDateResult",
        {Part::Param("Ticket", Ticket), Part::Param("StartDate", StartDate)});
}

std::optional<EInvoiceCustomerListResult> IntegrationServiceSoap::GetEInvoiceCustomerListByDate(
    const std::string& Ticket, const std::string& StartDate) const {
    return Invoke<EInvoiceCustomerListResult>(
        *rio_, ServicePort(), "GetEInvoiceCustomerListByDate", "GetEInvoiceCustomerListByDateResult",
        {Part::Param("Ticket", Ticket), Part::Param("StartDate", StartDate)});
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

std::optional<InvoiceInfoResult> IntegrationServiceSoap::CancelInvoice(const std::string& Ticket,
                                                                       const std::string& UUID) const {
    return Invoke<InvoiceInfoResult>(*rio_, ServicePort(), "CancelInvoice", "CancelInvoiceResult",
                                     {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID)});
}

std::optional<InvoiceStateResult> IntegrationServiceSoap::ReSendInvoice(const std::string& Ticket,
                                                                        const std::string& UUID) const {
    return Invoke<InvoiceStateResult>(*rio_, ServicePort(), "ReSendInvoice", "ReSendInvoiceResult",
                                      {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID)});
}

std::optional<InvoiceSummaryResult> IntegrationServiceSoap::GetInvoiceSummary(
    const std::string& Ticket) const {
    return Invoke<InvoiceSummaryResult>(*rio_, ServicePort(), "GetInvoiceSummary", "GetInvoiceSummaryResult",
                                        {Part::Param("Ticket", Ticket)});
}

std::optional<InvoiceSummaryResult> IntegrationServiceSoap::GetInvoiceSummaryWithDate(
    const std::string& Ticket, const DateTime& StartDate, const DateTime& EndDate) const {
    return Invoke<InvoiceSummaryResult>(*rio_, ServicePort(), "GetInvoiceSummaryWithDate",
                                        "GetInvoiceSummaryWithDateResult",
                                        {Part::Param("Ticket", Ticket), Part::Param("StartDate", StartDate),
                                         Part::Param("EndDate", EndDate)});
}

std::optional<CustomerInfoResult> IntegrationServiceSoap::GetCustomerDifferenceXml(
    const std::string& Ticket, const std::string& xmlData) const {
    return Invoke<CustomerInfoResult>(*rio_, ServicePort(), "GetCustomerDifferenceXml",
                                      "GetCustomerDifferenceXmlResult",
                                      {Part::Param("Ticket", Ticket), Part::Param("xmlData", xmlData)});
}

std::optional<CustomerInfoResult> IntegrationServiceSoap::GetCustomerDifferenceBase64Xml(
    const std::string& Ticket, const std::string& xmlData) const {
    return Invoke<CustomerInfoResult>(*rio_, ServicePort(), "GetCustomerDifferenceBase64Xml",
                                      "GetCustomerDifferenceBase64XmlResult",
                                      {Part::Param("Ticket", Ticket), Part::Param("xmlData", xmlData)});
}

std::optional<ServerStatusResult> IntegrationServiceSoap::LogServerStatus(
    const DateTime& accessDate, const std::string& corpCode, const std::string& message_,
    const std::string& messageDescriptor) const {
    return Invoke<ServerStatusResult>(
        *rio_, ServicePort(), "LogServerStatus", "LogServerStatusResult",
        {Part::Param("accessDate", accessDate), Part::Param("corpCode", corpCode),
         Part::Param("message", message_), Part::Param("messageDescriptor", messageDescriptor)});
}

std::optional<InvoicePackResult> IntegrationServiceSoap::GetAvailableSentInvoicesByDate(
    const std::string& Ticket, const std::string& CorporateCode, const DateTime& StartDate,
    const DateTime& EndDate) const {
    return Invoke<InvoicePackResult>(
        *rio_, ServicePort(), "GetAvailableSentInvoicesByDate", "GetAvailableSentInvoicesByDateResult",
        {Part::Param("Ticket", Ticket), Part::Param("CorporateCode", CorporateCode),
         Part::Param("StartDate", StartDate), Part::Param("EndDate", EndDate)});
}

std::optional<InvoicePackResult> IntegrationServiceSoap::GetAvailableSentInvoicesByIssueDate(
    const std::string& Ticket, const std::string& CorporateCode, const DateTime& StartDate,
    const DateTime& EndDate) const {
    return Invoke<InvoicePackResult>(
        *rio_, ServicePort(), "GetAvailableSentInvoicesByIssueDate",
        "GetAvailableSentInvoicesByIssueDateResult",
        {Part::Param("Ticket", Ticket), Part::Param("CorporateCode", CorporateCode),
         Part::Param("StartDate", StartDate), Part::Param("EndDate", EndDate)});
}

std::optional<DBJobProcessResult> IntegrationServiceSoap::ProcessDataWithCode(
    const std::string& Ticket, const Bytes& fileContent, const UUIDFileType& FileType,
    const std::string& code, const Direction& DirectionValue) const {
    return Invoke<DBJobProcessResult>(*rio_, ServicePort(), "ProcessDataWithCode",
                                      "ProcessDataWithCodeResult",
                                      {Part::Param("Ticket", Ticket), Part::Param("fileContent", fileContent),
                                       Part::Param("FileType", FileType), Part::Param("code", code),
                                       Part::Param("Direction", DirectionValue)});
}

std::optional<GetHashOfInvoiceResult> IntegrationServiceSoap::GetHashOfInvoice(
    const std::string& Ticket, const std::string& UUID, const Direction& InvoiceDirection) const {
    return Invoke<GetHashOfInvoiceResult>(*rio_, ServicePort(), "GetHashOfInvoice", "GetHashOfInvoiceResult",
                                          {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID),
                                           Part::Param("InvoiceDirection", InvoiceDirection)});
}

std::optional<InvoicePackResult> IntegrationServiceSoap::GetEArchiveInvoicesByDate(
    const std::string& Ticket, const DateTime& StartDate, const DateTime& EndDate) const {
    return Invoke<InvoicePackResult>(*rio_, ServicePort(), "GetEArchiveInvoicesByDate",
                                     "GetEArchiveInvoicesByDateResult",
                                     {Part::Param("Ticket", Ticket), Part::Param("StartDate", StartDate),
                                      Part::Param("EndDate", EndDate)});
}

std::optional<InvoicePackResult> IntegrationServiceSoap::GetEArchiveInvoicesWithDate(
    const std::string& Ticket, const DateTime& StartDate, const DateTime& EndDate) const {
    return Invoke<InvoicePackResult>(*rio_, ServicePort(), "GetEArchiveInvoicesWithDate",
                                     "GetEArchiveInvoicesWithDateResult",
                                     {Part::Param("Ticket", Ticket), Part::Param("StartDate", StartDate),
                                      Part::Param("EndDate", EndDate)});
}

std::optional<InvoicePackResult> IntegrationServiceSoap::GetEArchiveInvoicesWithIssueDateAndTaxNumber(
    const std::string& Ticket, const DateTime& StartDate, const DateTime& EndDate,
    const std::string& TaxId) const {
    return Invoke<InvoicePackResult>(*rio_, ServicePort(), "GetEArchiveInvoicesWithIssueDateAndTaxNumber",
                                     "GetEArchiveInvoicesWithIssueDateAndTaxNumberResult",
                                     {Part::Param("Ticket", Ticket), Part::Param("StartDate", StartDate),
                                      Part::Param("EndDate", EndDate), Part::Param("TaxId", TaxId)});
}

std::optional<InvoiceInfoResult> IntegrationServiceSoap::GetInvoiceHTML(
    const std::string& Ticket, const std::string& uuid, const Direction& DirectionValue) const {
    return Invoke<InvoiceInfoResult>(
        *rio_, ServicePort(), "GetInvoiceHTML", "GetInvoiceHTMLResult",
        {Part::Param("Ticket", Ticket), Part::Param("uuid", uuid), Part::Param("Direction", DirectionValue)});
}

std::optional<InvoicePackResult> IntegrationServiceSoap::GetEArchiveInvoicesByReportNo(
    const std::string& Ticket, const std::string& ReportNo) const {
    return Invoke<InvoicePackResult>(*rio_, ServicePort(), "GetEArchiveInvoicesByReportNo",
                                     "GetEArchiveInvoicesByReportNoResult",
                                     {Part::Param("Ticket", Ticket), Part::Param("ReportNo", ReportNo)});
}

std::optional<SendEMailResult> IntegrationServiceSoap::SendInvoiceAsEmail(
    const std::string& Ticket, const std::string& Sender, const std::string& Receiver,
    const std::string& uuid, const Direction& DirectionValue) const {
    return Invoke<SendEMailResult>(
        *rio_, ServicePort(), "SendInvoiceAsEmail", "SendInvoiceAsEmailResult",
        {Part::Param("Ticket", Ticket), Part::Param("Sender", Sender), Part::Param("Receiver", Receiver),
         Part::Param("uuid", uuid), Part::Param("Direction", DirectionValue)});
}

std::optional<InvoiceIdResult> IntegrationServiceSoap::GetNewInvoiceId(
    const std::string& Ticket, const std::string& InvoicePrefix, const std::int32_t& Year,
    const std::int32_t& InvoiceType, const std::string& reconciliationid) const {
    return Invoke<InvoiceIdResult>(
        *rio_, ServicePort(), "GetNewInvoiceId", "GetNewInvoiceIdResult",
        {Part::Param("Ticket", Ticket), Part::Param("InvoicePrefix", InvoicePrefix),
         Part::Param("Year", Year), Part::Param("InvoiceType", InvoiceType),
         Part::Param("reconciliationid", reconciliationid)});
}

}  // namespace morvant::integrators::dtp::einvoice
