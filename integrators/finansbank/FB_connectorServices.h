#pragma once

#include <memory>
#include <string>
#include <vector>

#include "integrators/finansbank/FB_earsivMessages.h"
#include "platform/soap/Client.h"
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
class ConnectorService {
  public:
    explicit ConnectorService(std::shared_ptr<platform::soap::THTTPRIO> Rio) : rio_(std::move(Rio)) {}
    void belgeGonderExt(const finansbank::belgeGonderExt& parameters) const;

  private:
    std::shared_ptr<platform::soap::THTTPRIO> rio_;
};

class EarsivWebService {
  public:
    explicit EarsivWebService(std::shared_ptr<platform::soap::THTTPRIO> Rio) : rio_(std::move(Rio)) {}
    void faturaOlustur(const finansbank::faturaOlustur& parameters) const;

  private:
    std::shared_ptr<platform::soap::THTTPRIO> rio_;
};

}  // namespace morvant::integrators::finansbank
