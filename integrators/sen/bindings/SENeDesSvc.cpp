/*
 * Builds the despatch port description in a function-local static, so it is created once, with
 * thread-safe initialisation, and every IEDespatchServicePortType binding shares it.
 */
#include "integrators/sen/bindings/SENeDesSvc.h"

namespace morvant::integrators::sen::despatch {

using platform::soap::FaultOf;
using platform::soap::Port;
using platform::soap::SoapVersion;

const Port& IEDespatchServicePortType::Description() {
    static const Port port(EDespatchNs(), SoapVersion::Soap11, "%operationName%",
                           {FaultOf<ServiceFaultType>()});
    return port;
}

}  // namespace morvant::integrators::sen::despatch
