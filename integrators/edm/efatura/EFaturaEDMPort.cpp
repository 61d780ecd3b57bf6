/*
 * Builds the e-invoice port description once, as a function-local static initialized on the first
 * call, and returns that same object to every caller.
 */
#include "integrators/edm/efatura/EFaturaEDMPort.h"

namespace morvant::integrators::edm::efatura {

const platform::soap::Port& EFaturaEDMPortDescription() {
    static const platform::soap::Port port(common::DefaultServiceNamespace,
                                           platform::soap::SoapVersion::Soap11, "%operationName%Request",
                                           {platform::soap::FaultOf<common::RequestFault>()});
    return port;
}

}  // namespace morvant::integrators::edm::efatura
