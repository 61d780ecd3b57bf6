/*
 * Defines the descriptions of the SEN Login port and the SEN e-invoice port, each built once on
 * first call and then shared.
 */
#include "integrators/sen/bindings/SENeInvSvc.h"

namespace morvant::integrators::sen::einvoice {

using platform::soap::FaultOf;
using platform::soap::Port;
using platform::soap::SoapVersion;

namespace auth {

const Port& IAuthServicePortType::Description() {
    // Inside namespace auth, ServiceFaultType names auth's fault rather than the e-invoice one.
    static const Port port(AuthNs(), SoapVersion::Soap11, "Login", {FaultOf<ServiceFaultType>()});
    return port;
}

}  // namespace auth

const Port& IEInvoiceServicePortType::Description() {
    static const Port port(EInvoiceNs(), SoapVersion::Soap11, "%operationName%",
                           {FaultOf<ServiceFaultType>()});
    return port;
}

}  // namespace morvant::integrators::sen::einvoice
