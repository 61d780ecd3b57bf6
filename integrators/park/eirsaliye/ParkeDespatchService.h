/*
 * Describes Park's e-despatch SOAP service to the soap layer and exposes it as one callable member
 * per operation. EIrsaliyeOperations holds the operation table, EIrsaliyeOperation finds an entry
 * in it by name, and EIrsaliyeServicePort gives the port that EIrsaliyeServiceSoap hands to its
 * Binding base. Each Method member takes its Operation from that table when a proxy is built, so
 * every name a member asks for must be in the table. Operations that take a whole request message
 * get the single part that RequestPart builds, and the rest name their plain arguments inline.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "integrators/park/eirsaliye/ParkeDespatchMessages.h"
#include "platform/soap/Client.h"
#include "platform/soap/Method.h"
#include "platform/soap/THTTPRIO.h"

// Park's e-despatch service: document style without literal use over SOAP 1.1, under the placeholder
// namespace; the request parameters and results of the despatch and receipt operations lie in the wsdl
// schema namespace.
namespace morvant::integrators::park::eirsaliye {

using platform::soap::Bytes;
using platform::soap::Method;

// One operation with its parameter names, the namespace of its request parameter and result element
// (empty: the service namespace), and the item name of an enclosed array result.
struct DespatchOperation {
    // The soap layer's description of the call, which the matching Method member of
    // EIrsaliyeServiceSoap receives.
    platform::soap::Operation Op;
    std::vector<std::string> Params;
    std::string ParamNamespace;
    std::string ResultNamespace;
    std::string ResultItemName;
    bool ResultRequired = false;
};

// The 21 operations in slot order.
const std::vector<DespatchOperation>& EIrsaliyeOperations();
// Looks up an entry by its operation name. The proxy class calls it once for each member, and once
// more for each RequestPart, every time a proxy is built.
const DespatchOperation& EIrsaliyeOperation(std::string_view Name);
const platform::soap::Port& EIrsaliyeServicePort();

// The request part of an operation that takes its request message: the table's parameter and namespace.
platform::soap::PartSpec RequestPart(const DespatchOperation& Operation);

// The port interface of the e-despatch service on one proxy, its operations in slot order.
class EIrsaliyeServiceSoap : public platform::soap::Binding {
  public:
    // The Binding base is built before any Method member, because C++ builds bases first and then
    // members in declaration order. Each member can therefore register with *this, and the port is
    // already set when it does.
    explicit EIrsaliyeServiceSoap(std::shared_ptr<const platform::soap::THTTPRIO> Rio)
        : Binding(std::move(Rio), EIrsaliyeServicePort()) {}

    // Plain-argument operations list one parameter name for each argument, in the order of the
    // signature: here userName, then password.
    Method<LoginRes(std::string, std::string)> Login{
        *this, EIrsaliyeOperation("Login").Op, {"userName", "password"}};
    Method<std::int64_t(std::string)> Logout{*this, EIrsaliyeOperation("Logout").Op, {"sessionId"}};
    // A message operation sends its single request object as the part that RequestPart builds from
    // the table's parameter and parameter namespace.
    Method<GetDespatchAdviceResponse(GetDespatchAdviceRequest)> GetDespatchAdvice{
        *this,
        EIrsaliyeOperation("GetDespatchAdvice").Op,
        {RequestPart(EIrsaliyeOperation("GetDespatchAdvice"))}};
    Method<GetReceiptAdviceResponse(GetReceiptAdviceRequest)> GetReceiptAdvice{
        *this,
        EIrsaliyeOperation("GetReceiptAdvice").Op,
        {RequestPart(EIrsaliyeOperation("GetReceiptAdvice"))}};
    Method<GetReceiptAdviceStatusResponse(GetReceiptAdviceStatusRequest)> GetReceiptAdviceStatus{
        *this,
        EIrsaliyeOperation("GetReceiptAdviceStatus").Op,
        {RequestPart(EIrsaliyeOperation("GetReceiptAdviceStatus"))}};
    Method<GetDespatchAdviceStatusResponse(GetDespatchAdviceStatusRequest)> GetDespatchAdviceStatus{
        *this,
        EIrsaliyeOperation("GetDespatchAdviceStatus").Op,
        {RequestPart(EIrsaliyeOperation("GetDespatchAdviceStatus"))}};
    Method<SendDespatchAdviceResponse(SendDespatchAdviceRequest)> SendDespatchAdvice{
        *this,
        EIrsaliyeOperation("SendDespatchAdvice").Op,
        {RequestPart(EIrsaliyeOperation("SendDespatchAdvice"))}};
    // Takes the same request as SendDespatchAdvice but answers with InvoiceResponse instead of
    // SendDespatchAdviceResponse. SendReceiptAdviceGetResponse pairs with SendReceiptAdvice in the
    // same way.
    Method<InvoiceResponse(SendDespatchAdviceRequest)> SendDespatchAdviceGetResponse{
        *this,
        EIrsaliyeOperation("SendDespatchAdviceGetResponse").Op,
        {RequestPart(EIrsaliyeOperation("SendDespatchAdviceGetResponse"))}};
    Method<LoadDespatchAdviceResponse(LoadDespatchAdviceRequest)> LoadDespatchAdvice{
        *this,
        EIrsaliyeOperation("LoadDespatchAdvice").Op,
        {RequestPart(EIrsaliyeOperation("LoadDespatchAdvice"))}};
    Method<SendReceiptAdviceResponse(SendReceiptAdviceRequest)> SendReceiptAdvice{
        *this,
        EIrsaliyeOperation("SendReceiptAdvice").Op,
        {RequestPart(EIrsaliyeOperation("SendReceiptAdvice"))}};
    Method<InvoiceResponse(SendReceiptAdviceRequest)> SendReceiptAdviceGetResponse{
        *this,
        EIrsaliyeOperation("SendReceiptAdviceGetResponse").Op,
        {RequestPart(EIrsaliyeOperation("SendReceiptAdviceGetResponse"))}};
    Method<LoadReceiptAdviceResponse(LoadReceiptAdviceRequest)> LoadReceiptAdvice{
        *this,
        EIrsaliyeOperation("LoadReceiptAdvice").Op,
        {RequestPart(EIrsaliyeOperation("LoadReceiptAdvice"))}};
    Method<MarkDespatchAdviceResponse(MarkDespatchAdviceRequest)> MarkDespatchAdvice{
        *this,
        EIrsaliyeOperation("MarkDespatchAdvice").Op,
        {RequestPart(EIrsaliyeOperation("MarkDespatchAdvice"))}};
    Method<MarkReceiptAdviceResponse(MarkReceiptAdviceRequest)> MarkReceiptAdvice{
        *this,
        EIrsaliyeOperation("MarkReceiptAdvice").Op,
        {RequestPart(EIrsaliyeOperation("MarkReceiptAdvice"))}};
    // Returns an array result as a vector of GIBUSER. The table's ResultItemName gives the item
    // element name for such a result.
    Method<std::vector<GIBUSER>(std::string, std::string)> DespatchCheckUser{
        *this, EIrsaliyeOperation("DespatchCheckUser").Op, {"vknTckn", "sessionId"}};
    Method<std::vector<GIBUSER>(std::string)> DespatchUserList{
        *this, EIrsaliyeOperation("DespatchUserList").Op, {"sessionId"}};
    // This result and those of the two PDF calls are declared as Bytes rather than as a message
    // type.
    Method<Bytes(PARKDespatchType, std::string)> ParkDespatchModelUblText{
        *this, EIrsaliyeOperation("ParkDespatchModelUblText").Op, {"despatch", "sessionId"}};
    Method<std::string(std::string, std::string)> IrsaliyeQRCodeCreate{
        *this, EIrsaliyeOperation("IrsaliyeQRCodeCreate").Op, {"uuid", "sessionId"}};
    // Takes four arguments, matched in order to irsaliyeObj, IrsaliyeOnEk, ErpRef and sessionId.
    Method<InvoiceResponse(PARKDespatchType, std::string, std::string, std::string)> ParkObjectSendIrsaliye{
        *this,
        EIrsaliyeOperation("ParkObjectSendIrsaliye").Op,
        {"irsaliyeObj", "IrsaliyeOnEk", "ErpRef", "sessionId"}};
    Method<Bytes(std::string, std::string, std::string)> GetDespatchPdf{
        *this, EIrsaliyeOperation("GetDespatchPdf").Op, {"uuid", "inOut", "sessionId"}};
    Method<Bytes(std::string, std::string)> GetPreviewDespatchPdf{
        *this, EIrsaliyeOperation("GetPreviewDespatchPdf").Op, {"xmlContent", "sessionId"}};
};

}  // namespace morvant::integrators::park::eirsaliye
