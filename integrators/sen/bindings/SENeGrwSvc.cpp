/*
 * Builds the producer-receipt port description once, on the first call, and hands every
 * IEProducersReceipt binding that same instance, with ServiceFaultType as its fault class.
 */
#include "integrators/sen/bindings/SENeGrwSvc.h"

namespace morvant::integrators::sen::growers {

using platform::soap::FaultOf;
using platform::soap::Port;
using platform::soap::SoapVersion;

const Port& IEProducersReceipt::Description() {
    static const Port port(EProducersReceiptNs(), SoapVersion::Soap11, "%operationName%",
                           {FaultOf<ServiceFaultType>()});
    return port;
}

}  // namespace morvant::integrators::sen::growers
