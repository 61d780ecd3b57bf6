#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "integrators/park/earsiv/ParkEArchiveMessages.h"
#include "integrators/park/earsiv/ParkEArchiveTypes.h"
#include "platform/soap/Client.h"
#include "platform/soap/Method.h"
#include "platform/soap/THTTPRIO.h"

// Park's e-archive service: document style without literal use over SOAP 1.1. A call is one element named
// after the operation holding its parameters; the answer's result element is the operation's name followed
// by "Result". The request parameter is named after its message class (see the table).
namespace morvant::integrators::park::earsiv {

// One operation with what its method and parameter information say: its request parameter's element name
// (empty for the plain-parameter operations) and the namespace of the request parameter and return element
// (empty: the service namespace).
struct ArchiveOperation {
    platform::soap::Operation Op;
    std::string RequestParam;
    std::string ParamNamespace;
    bool ResultRequired = false;
};

// The 22 operations in slot order.
const std::vector<ArchiveOperation>& EArchiveOperations();
const ArchiveOperation& EArchiveOperation(std::string_view Name);
const platform::soap::Port& EArchiveServicePort();

// The request part of an operation that takes one: its element name and namespace as the table has them.
platform::soap::PartSpec RequestPart(const ArchiveOperation& Operation);

using platform::soap::Method;

// The port interface of the e-archive service on one proxy, its operations in slot order. The adapter calls
// Login and WriteToArchiveExtended; the others are declared as the service describes them.
class EArchiveServiceSoap : public platform::soap::Binding {
  public:
    explicit EArchiveServiceSoap(std::shared_ptr<const platform::soap::THTTPRIO> Rio)
        : Binding(std::move(Rio), EArchiveServicePort()) {}

    // The login result; an answer without one reads as an unsuccessful login.
    Method<LoginRes(std::string, std::string)> Login{
        *this, EArchiveOperation("Login").Op, {"userName", "password"}};
    Method<LoginRes(std::string, std::string, std::string, std::string)> LoginWithTaxOrIdNo{
        *this, EArchiveOperation("LoginWithTaxOrIdNo").Op, {"userName", "password", "taxOrIdNo", "batchId"}};
    Method<std::int64_t(std::string)> Logout{*this, EArchiveOperation("Logout").Op, {"sessionId"}};
    Method<ArchiveGenericDocumentResponse(ArchiveGenericDocumentRequest)> ArchiveGenericDocument{
        *this,
        EArchiveOperation("ArchiveGenericDocument").Op,
        {RequestPart(EArchiveOperation("ArchiveGenericDocument"))}};
    Method<ArchiveGetInvoiceInfoResponse(ArchiveGetInvoiceInfoRequest)> ArchiveGetInvoiceInfo{
        *this,
        EArchiveOperation("ArchiveGetInvoiceInfo").Op,
        {RequestPart(EArchiveOperation("ArchiveGetInvoiceInfo"))}};
    Method<CancelEArchiveInvoiceResponse(CancelEArchiveInvoiceRequest)> CancelEArchiveInvoice{
        *this,
        EArchiveOperation("CancelEArchiveInvoice").Op,
        {RequestPart(EArchiveOperation("CancelEArchiveInvoice"))}};
    Method<CancelEDefterResponse(CancelEDefterRequest)> CancelEDefter{
        *this, EArchiveOperation("CancelEDefter").Op, {RequestPart(EArchiveOperation("CancelEDefter"))}};
    Method<ArchiveInvoiceCopyResponse(ArchiveInvoiceCopyRequest)> CopyToArchive{
        *this, EArchiveOperation("CopyToArchive").Op, {RequestPart(EArchiveOperation("CopyToArchive"))}};
    Method<EArchiveInvoiceCountResponse(EArchiveInvoiceCountRequest)> EArchiveInvoiceCount{
        *this,
        EArchiveOperation("EArchiveInvoiceCount").Op,
        {RequestPart(EArchiveOperation("EArchiveInvoiceCount"))}};
    Method<GenericReadResponse(GenericReadRequest)> GenericRead{
        *this, EArchiveOperation("GenericRead").Op, {RequestPart(EArchiveOperation("GenericRead"))}};
    Method<GetEArchiveInvoiceResponse(GetEArchiveInvoiceRequest)> GetEArchiveInvoice{
        *this,
        EArchiveOperation("GetEArchiveInvoice").Op,
        {RequestPart(EArchiveOperation("GetEArchiveInvoice"))}};
    Method<GetEArchiveInvoiceListResponse(GetEArchiveInvoiceListRequest)> GetEArchiveInvoiceList{
        *this,
        EArchiveOperation("GetEArchiveInvoiceList").Op,
        {RequestPart(EArchiveOperation("GetEArchiveInvoiceList"))}};
    Method<GetEArchiveInvoiceStatusResponse(GetEArchiveInvoiceStatusRequest)> GetEArchiveInvoiceStatus{
        *this,
        EArchiveOperation("GetEArchiveInvoiceStatus").Op,
        {RequestPart(EArchiveOperation("GetEArchiveInvoiceStatus"))}};
    Method<GetEArchiveReportResponse(GetEArchiveReportRequest)> GetEArchiveReport{
        *this,
        EArchiveOperation("GetEArchiveReport").Op,
        {RequestPart(EArchiveOperation("GetEArchiveReport"))}};
    Method<GetEmailEarchiveInvoiceResponse(GetEmailEarchiveInvoiceRequest)> GetEmailEarchiveInvoice{
        *this,
        EArchiveOperation("GetEmailEarchiveInvoice").Op,
        {RequestPart(EArchiveOperation("GetEmailEarchiveInvoice"))}};
    Method<GetGenericArchiveByPeriodResponse(GetGenericArchiveByPeriodRequest)> GetGenericArchiveByPeriod{
        *this,
        EArchiveOperation("GetGenericArchiveByPeriod").Op,
        {RequestPart(EArchiveOperation("GetGenericArchiveByPeriod"))}};
    Method<GetGenericArchiveStatusResponse(GetGenericArchiveStatusRequest)> GetGenericArchiveStatus{
        *this,
        EArchiveOperation("GetGenericArchiveStatus").Op,
        {RequestPart(EArchiveOperation("GetGenericArchiveStatus"))}};
    Method<MarkEArchiveInvoiceResponse(MarkEArchiveInvoiceRequest)> MarkEArchiveInvoice{
        *this,
        EArchiveOperation("MarkEArchiveInvoice").Op,
        {RequestPart(EArchiveOperation("MarkEArchiveInvoice"))}};
    Method<ReadEArchiveReportResponse(ReadEArchiveReportRequest)> ReadEArchiveReport{
        *this,
        EArchiveOperation("ReadEArchiveReport").Op,
        {RequestPart(EArchiveOperation("ReadEArchiveReport"))}};
    Method<ArchiveInvoiceReadResponse(ArchiveInvoiceReadRequest)> ReadFromArchive{
        *this, EArchiveOperation("ReadFromArchive").Op, {RequestPart(EArchiveOperation("ReadFromArchive"))}};
    Method<ArchiveInvoiceWriteResponse(ArchiveInvoiceWriteRequest)> WriteToArchive{
        *this, EArchiveOperation("WriteToArchive").Op, {RequestPart(EArchiveOperation("WriteToArchive"))}};
    Method<ArchiveInvoiceExtendedResponse(ArchiveInvoiceExtendedRequest)> WriteToArchiveExtended{
        *this,
        EArchiveOperation("WriteToArchiveExtended").Op,
        {RequestPart(EArchiveOperation("WriteToArchiveExtended"))}};
};

}  // namespace morvant::integrators::park::earsiv
