/*
 * Builds the e-archive port description in a function-local static, so it is created once, with
 * thread-safe initialisation, and every IEArchiveInvoice binding shares it.
 */
#include "integrators/sen/bindings/SENeArchInvSvc.h"

namespace morvant::integrators::sen::earchive {

using platform::soap::FaultOf;
using platform::soap::Port;
using platform::soap::SoapVersion;

const Port& IEArchiveInvoice::Description() {
    static const Port port(EArchiveNs(), SoapVersion::Soap11, "%operationName%",
                           {FaultOf<ServiceFaultType>()});
    return port;
}

}  // namespace morvant::integrators::sen::earchive
