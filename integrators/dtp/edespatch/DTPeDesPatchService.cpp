/*
 * Binds the e-despatch service to the shared DTP port, SOAP 1.1 form.
 */
#include "integrators/dtp/edespatch/DTPeDesPatchService.h"

namespace morvant::integrators::dtp::edespatch {

const platform::soap::Port& ServicePort() {
    return dtp::ServicePort(platform::soap::SoapVersion::Soap11);
}

}  // namespace morvant::integrators::dtp::edespatch
