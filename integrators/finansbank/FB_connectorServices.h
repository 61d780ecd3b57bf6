#pragma once

#include <memory>
#include <string>
#include <vector>

#include "integrators/finansbank/FB_earsivMessages.h"
#include "platform/soap/Client.h"
#include "platform/soap/Method.h"
#include "platform/soap/THTTPRIO.h"

// FINANSBANK's connector service (e-invoices) and e-archive service. The adapter writes the two requests it
// sends itself; of these declarations it relies on the ports, the two request elements and the fault class.
namespace morvant::integrators::finansbank {

// The 47 operations of the connector port and the 7 of the e-archive port, in slot order.
const std::vector<std::string>& ConnectorServiceOperations();
const std::vector<std::string>& EarsivWebServiceOperations();
const platform::soap::Port& ConnectorServicePort();
const platform::soap::Port& EarsivWebServicePort();

// A port on the module's proxy: the two operations the adapter calls, each posting what the proxy's
// before-execute hook puts in place of the request.
class ConnectorService : public platform::soap::Binding {
  public:
    explicit ConnectorService(std::shared_ptr<const platform::soap::THTTPRIO> Rio)
        : Binding(std::move(Rio), ConnectorServicePort()) {}

    platform::soap::Method<void(finansbank::belgeGonderExt)> belgeGonderExt{*this, "belgeGonderExt"};
};

class EarsivWebService : public platform::soap::Binding {
  public:
    explicit EarsivWebService(std::shared_ptr<const platform::soap::THTTPRIO> Rio)
        : Binding(std::move(Rio), EarsivWebServicePort()) {}

    platform::soap::Method<void(finansbank::faturaOlustur)> faturaOlustur{*this, "faturaOlustur"};
};

}  // namespace morvant::integrators::finansbank
