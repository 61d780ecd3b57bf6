#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "integrators/park/eirsaliye/ParkeDespatchTypes.h"
#include "platform/soap/Client.h"
#include "platform/soap/Method.h"
#include "platform/soap/THTTPRIO.h"

// Park's e-despatch service: document style without literal use over SOAP 1.1, under the placeholder
// namespace; the request parameters and results of the despatch and receipt operations lie in the wsdl
// schema namespace.
namespace morvant::integrators::park::eirsaliye {

// One operation with its parameter names, the namespace of its request parameter and result element
// (empty: the service namespace), and the item name of an enclosed array result.
struct DespatchOperation {
    platform::soap::Operation Op;
    std::vector<std::string> Params;
    std::string ParamNamespace;
    std::string ResultNamespace;
    std::string ResultItemName;
    bool ResultRequired = false;
};

// The 21 operations in slot order.
const std::vector<DespatchOperation>& EIrsaliyeOperations();
const DespatchOperation& EIrsaliyeOperation(std::string_view Name);
const platform::soap::Port& EIrsaliyeServicePort();

// The request part of an operation that takes its request message: the table's parameter and namespace.
platform::soap::PartSpec RequestPart(const DespatchOperation& Operation);

// The port interface of the e-despatch service on one proxy.
class EIrsaliyeServiceSoap : public platform::soap::Binding {
  public:
    explicit EIrsaliyeServiceSoap(std::shared_ptr<const platform::soap::THTTPRIO> Rio)
        : Binding(std::move(Rio), EIrsaliyeServicePort()) {}

    platform::soap::Method<LoginRes(std::string, std::string)> Login{
        *this, EIrsaliyeOperation("Login").Op, {"userName", "password"}};
    platform::soap::Method<SendDespatchAdviceResponse(SendDespatchAdviceRequest)> SendDespatchAdvice{
        *this,
        EIrsaliyeOperation("SendDespatchAdvice").Op,
        {RequestPart(EIrsaliyeOperation("SendDespatchAdvice"))}};
    platform::soap::Method<LoadDespatchAdviceResponse(LoadDespatchAdviceRequest)> LoadDespatchAdvice{
        *this,
        EIrsaliyeOperation("LoadDespatchAdvice").Op,
        {RequestPart(EIrsaliyeOperation("LoadDespatchAdvice"))}};
};

}  // namespace morvant::integrators::park::eirsaliye
