/*
 * Builds each port once, on first use, and returns the SOAP 1.2 one only when asked for it. Any
 * other version gets the SOAP 1.1 port.
 */
#include "integrators/dtp/call/DtpTypes.h"

namespace morvant::integrators::dtp {

const platform::soap::Port& ServicePort(platform::soap::SoapVersion Version) {
    // Both ports put the shared namespace in front of the operation name to form the action.
    static const platform::soap::Port soap11(DtpNamespace, platform::soap::SoapVersion::Soap11,
                                             std::string(DtpNamespace) + "%operationName%");
    static const platform::soap::Port soap12(DtpNamespace, platform::soap::SoapVersion::Soap12,
                                             std::string(DtpNamespace) + "%operationName%");
    return Version == platform::soap::SoapVersion::Soap12 ? soap12 : soap11;
}

}  // namespace morvant::integrators::dtp
