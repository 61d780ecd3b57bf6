#include "integrators/dtp/egrowers/DTPeGrowersService.h"

namespace morvant::integrators::dtp::egrowers {

using platform::soap::Part;

const platform::soap::Port& ServicePort() {
    return dtp::ServicePort(platform::soap::SoapVersion::Soap12);
}

std::string IntegrationServiceSoap::GetFormsAuthenticationToken(const std::string& CorporateCode,
                                                                const std::string& LoginName,
                                                                const std::string& Password) const {
    return Invoke<std::string>(*rio_, ServicePort(), "GetFormsAuthenticationToken",
                               "GetFormsAuthenticationTokenResult",
                               {Part::Param("CorporateCode", CorporateCode),
                                Part::Param("LoginName", LoginName), Part::Param("Password", Password)})
        .value_or(std::string());
}

std::optional<ReceiptPackResult> IntegrationServiceSoap::SendReceiptData(const std::string& Ticket,
                                                                         const File_& FileType,
                                                                         const Bytes& ReceiptRawData,
                                                                         const std::string& CorporateCode,
                                                                         const std::string& MapCode) const {
    return Invoke<ReceiptPackResult>(
        *rio_, ServicePort(), "SendReceiptData", "SendReceiptDataResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("ReceiptRawData", ReceiptRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode)});
}

std::optional<ReceiptPackResult> IntegrationServiceSoap::SendReceiptDataWithOutComplexType(
    const std::string& Ticket, const std::string& FileType, const Bytes& ReceiptRawData,
    const std::string& CorporateCode, const std::string& MapCode) const {
    return Invoke<ReceiptPackResult>(
        *rio_, ServicePort(), "SendReceiptDataWithOutComplexType", "",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("ReceiptRawData", ReceiptRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode)});
}

std::optional<ReceiptPackResult> IntegrationServiceSoap::SendReceiptDataWithTemplateCode(
    const std::string& Ticket, const File_& FileType, const Bytes& ReceiptRawData,
    const std::string& CorporateCode, const std::string& MapCode, const std::string& TemplateCode) const {
    return Invoke<ReceiptPackResult>(
        *rio_, ServicePort(), "SendReceiptDataWithTemplateCode", "SendReceiptDataWithTemplateCodeResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("ReceiptRawData", ReceiptRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode), Part::Param("TemplateCode", TemplateCode)});
}

std::optional<ReceiptPackResult> IntegrationServiceSoap::SendReceiptDataWithTemplateCodeWithOutComplexType(
    const std::string& Ticket, const std::string& FileType, const Bytes& ReceiptRawData,
    const std::string& CorporateCode, const std::string& MapCode, const std::string& TemplateCode) const {
    return Invoke<ReceiptPackResult>(
        *rio_, ServicePort(), "SendReceiptDataWithTemplateCodeWithOutComplexType", "",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("ReceiptRawData", ReceiptRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode), Part::Param("TemplateCode", TemplateCode)});
}

std::optional<ReceiptPackResult> IntegrationServiceSoap::SendBase64StringReceiptDataWithTemplateCode(
    const std::string& Ticket, const File_& FileType, const std::string& ReceiptRawData,
    const std::string& CorporateCode, const std::string& MapCode, const std::string& TemplateCode) const {
    return Invoke<ReceiptPackResult>(
        *rio_, ServicePort(), "SendBase64StringReceiptDataWithTemplateCode",
        "SendBase64StringReceiptDataWithTemplateCodeResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("ReceiptRawData", ReceiptRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode), Part::Param("TemplateCode", TemplateCode)});
}

std::optional<ReceiptPackResult>
IntegrationServiceSoap::SendBase64StringReceiptDataWithTemplateCodeWithOutComplexType(
    const std::string& Ticket, const std::string& FileType, const std::string& ReceiptRawData,
    const std::string& CorporateCode, const std::string& MapCode, const std::string& TemplateCode) const {
    return Invoke<ReceiptPackResult>(
        *rio_, ServicePort(), "SendBase64StringReceiptDataWithTemplateCodeWithOutComplexType", "",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("ReceiptRawData", ReceiptRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode), Part::Param("TemplateCode", TemplateCode)});
}

std::optional<ReceiptPackResult> IntegrationServiceSoap::SendBase64StringDataWithOutComplexType(
    const std::string& Ticket, const std::string& FileType, const std::string& ReceiptRawData,
    const std::string& CorporateCode, const std::string& MapCode) const {
    return Invoke<ReceiptPackResult>(
        *rio_, ServicePort(), "SendBase64StringDataWithOutComplexType", "",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("ReceiptRawData", ReceiptRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode)});
}

std::optional<ReceiptPackResult> IntegrationServiceSoap::SendBase64StringData(
    const std::string& Ticket, const File_& FileType, const std::string& ReceiptRawData,
    const std::string& CorporateCode, const std::string& MapCode) const {
    return Invoke<ReceiptPackResult>(
        *rio_, ServicePort(), "SendBase64StringData", "SendBase64StringDataResult",
        {Part::Param("Ticket", Ticket), Part::Param("FileType", FileType),
         Part::Param("ReceiptRawData", ReceiptRawData), Part::Param("CorporateCode", CorporateCode),
         Part::Param("MapCode", MapCode)});
}

std::optional<ReceiptInfoResult> IntegrationServiceSoap::GetReceipt(const std::string& Ticket,
                                                                    const std::string& Value,
                                                                    const std::string& ValueType,
                                                                    const std::string& FileType) const {
    return Invoke<ReceiptInfoResult>(
        *rio_, ServicePort(), "GetReceipt", "GetReceiptResult",
        {Part::Param("Ticket", Ticket), Part::Param("Value", Value), Part::Param("ValueType", ValueType),
         Part::Param("FileType", FileType)});
}

std::optional<ReceiptInfoResult> IntegrationServiceSoap::CancelReceipt(const std::string& Ticket,
                                                                       const std::string& Value,
                                                                       const std::string& Type_,
                                                                       const Decimal& TotalAmount,
                                                                       const DateTime& CancelDate) const {
    return Invoke<ReceiptInfoResult>(
        *rio_, ServicePort(), "CancelReceipt", "CancelReceiptResult",
        {Part::Param("Ticket", Ticket), Part::Param("Value", Value), Part::Param("Type", Type_),
         Part::Param("TotalAmount", TotalAmount), Part::Param("CancelDate", CancelDate)});
}

std::optional<ReceiptInfoResult> IntegrationServiceSoap::CancelReceiptWithOutComplexType(
    const std::string& Ticket, const std::string& Value, const std::string& Type_, const Decimal& TotalAmount,
    const std::string& CancelDate) const {
    return Invoke<ReceiptInfoResult>(
        *rio_, ServicePort(), "CancelReceiptWithOutComplexType", "",
        {Part::Param("Ticket", Ticket), Part::Param("Value", Value), Part::Param("Type_", Type_),
         Part::Param("TotalAmount", TotalAmount), Part::Param("CancelDate", CancelDate)});
}

std::optional<CheckReceiptStateResult> IntegrationServiceSoap::CheckReceiptState(
    const std::string& Ticket, const std::string& UUID) const {
    return Invoke<CheckReceiptStateResult>(*rio_, ServicePort(), "CheckReceiptState",
                                           "CheckReceiptStateResult",
                                           {Part::Param("Ticket", Ticket), Part::Param("UUID", UUID)});
}

std::optional<CheckReceiptReportStateResult> IntegrationServiceSoap::CheckReceiptReportState(
    const std::string& Ticket, const std::string& ReportNo) const {
    return Invoke<CheckReceiptReportStateResult>(
        *rio_, ServicePort(), "CheckReceiptReportState", "CheckReceiptReportStateResult",
        {Part::Param("Ticket", Ticket), Part::Param("ReportNo", ReportNo)});
}

std::optional<GetEReceiptReportListResult> IntegrationServiceSoap::GetReceiptReportList(
    const std::string& Ticket, const std::string& CorporateCode) const {
    return Invoke<GetEReceiptReportListResult>(
        *rio_, ServicePort(), "GetReceiptReportList", "GetReceiptReportListResult",
        {Part::Param("Ticket", Ticket), Part::Param("CorporateCode", CorporateCode)});
}

std::optional<ReceiptReportResult> IntegrationServiceSoap::GetReceiptReport(
    const std::string& Ticket, const std::string& ReportNo, const std::string& FileType) const {
    return Invoke<ReceiptReportResult>(*rio_, ServicePort(), "GetReceiptReport", "GetReceiptReportResult",
                                       {Part::Param("Ticket", Ticket), Part::Param("ReportNo", ReportNo),
                                        Part::Param("FileType", FileType)});
}

std::optional<ReceiptPackResult> IntegrationServiceSoap::GetReceiptWithDate(const std::string& Ticket,
                                                                            const DateTime& StartDate,
                                                                            const DateTime& EndDate) const {
    return Invoke<ReceiptPackResult>(*rio_, ServicePort(), "GetReceiptWithDate", "GetReceiptWithDateResult",
                                     {Part::Param("Ticket", Ticket), Part::Param("StartDate", StartDate),
                                      Part::Param("EndDate", EndDate)});
}

std::optional<ReceiptPackResult> IntegrationServiceSoap::GetReceiptWithDateWithOutComplexType(
    const std::string& Ticket, const std::string& StartDate, const std::string& EndDate) const {
    return Invoke<ReceiptPackResult>(*rio_, ServicePort(), "GetReceiptWithDateWithOutComplexType", "",
                                     {Part::Param("Ticket", Ticket), Part::Param("StartDate", StartDate),
                                      Part::Param("EndDate", EndDate)});
}

std::optional<ReceiptPackResult> IntegrationServiceSoap::GetReceiptWithIssueDateAndTaxNumber(
    const std::string& Ticket, const DateTime& StartDate, const DateTime& EndDate,
    const std::string& TaxId) const {
    return Invoke<ReceiptPackResult>(*rio_, ServicePort(), "GetReceiptWithIssueDateAndTaxNumber",
                                     "GetReceiptWithIssueDateAndTaxNumberResult",
                                     {Part::Param("Ticket", Ticket), Part::Param("StartDate", StartDate),
                                      Part::Param("EndDate", EndDate), Part::Param("TaxId", TaxId)});
}

std::optional<ReceiptPackResult>
IntegrationServiceSoap::GetReceiptWithIssueDateAndTaxNumberWithOutComplexType(
    const std::string& Ticket, const std::string& StartDate, const std::string& EndDate,
    const std::string& TaxId) const {
    return Invoke<ReceiptPackResult>(*rio_, ServicePort(),
                                     "GetReceiptWithIssueDateAndTaxNumberWithOutComplexType", "",
                                     {Part::Param("Ticket", Ticket), Part::Param("StartDate", StartDate),
                                      Part::Param("EndDate", EndDate), Part::Param("TaxId", TaxId)});
}

std::optional<ReceiptPackResult> IntegrationServiceSoap::GetReceiptByReportNo(
    const std::string& ticket, const std::string& reportNo) const {
    return Invoke<ReceiptPackResult>(*rio_, ServicePort(), "GetReceiptByReportNo",
                                     "GetReceiptByReportNoResult",
                                     {Part::Param("ticket", ticket), Part::Param("reportNo", reportNo)});
}

}  // namespace morvant::integrators::dtp::egrowers
