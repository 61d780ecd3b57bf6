/*
 * Selects the shared DTP port description in its SOAP 1.2 form for the producer-receipt binding.
 */
#include "integrators/dtp/egrowers/DTPeGrowersService.h"

namespace morvant::integrators::dtp::egrowers {

const platform::soap::Port& ServicePort() {
    return dtp::ServicePort(platform::soap::SoapVersion::Soap12);
}

}  // namespace morvant::integrators::dtp::egrowers
