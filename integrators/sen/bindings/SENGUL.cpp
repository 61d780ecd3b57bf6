/*
 * Builds the user-list port description once, in a function-local static on first call, with SOAP
 * 1.1 and ServiceFaultType as its fault class.
 */
#include "integrators/sen/bindings/SENGUL.h"

namespace morvant::integrators::sen::userlist {

using platform::soap::FaultOf;
using platform::soap::Port;
using platform::soap::SoapVersion;

const Port& IGibUserListServicePortType::Description() {
    static const Port port(GibUserListNs(), SoapVersion::Soap11, "%operationName%",
                           {FaultOf<ServiceFaultType>()});
    return port;
}

}  // namespace morvant::integrators::sen::userlist
