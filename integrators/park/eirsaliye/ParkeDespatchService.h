#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "integrators/park/eirsaliye/ParkeDespatchTypes.h"
#include "platform/soap/Client.h"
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

// The port interface of the e-despatch service on one proxy.
class EIrsaliyeServiceSoap {
  public:
    explicit EIrsaliyeServiceSoap(std::shared_ptr<platform::soap::THTTPRIO> Rio) : rio_(std::move(Rio)) {}

    LoginRes Login(const std::string& userName, const std::string& password) const;
    SendDespatchAdviceResponse SendDespatchAdvice(const SendDespatchAdviceRequest& Request) const;
    LoadDespatchAdviceResponse LoadDespatchAdvice(const LoadDespatchAdviceRequest& Request) const;

    platform::soap::THTTPRIO& Rio() const { return *rio_; }

  private:
    std::shared_ptr<platform::soap::THTTPRIO> rio_;
};

}  // namespace morvant::integrators::park::eirsaliye
