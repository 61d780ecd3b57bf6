/*
 * Builds the e-despatch binding's port description once, as a function-local static: service
 * namespace, SOAP 1.1, the per-operation action pattern and the RequestFault mapping.
 */
#include "integrators/edm/eirsaliye/EIrsaliyeEDMPort.h"

namespace morvant::integrators::edm::eirsaliye {

const platform::soap::Port& EIrsaliyeEDMPortDescription() {
    static const platform::soap::Port port(common::DefaultServiceNamespace,
                                           platform::soap::SoapVersion::Soap11, "%operationName%Request",
                                           {platform::soap::FaultOf<common::RequestFault>()});
    return port;
}

}  // namespace morvant::integrators::edm::eirsaliye
