/*
 * Selects the shared DTP port description in its SOAP 1.1 form for the e-invoice binding.
 */
#include "integrators/dtp/einvoice/EFaturaDTPWebService.h"

namespace morvant::integrators::dtp::einvoice {

const platform::soap::Port& ServicePort() {
    return dtp::ServicePort(platform::soap::SoapVersion::Soap11);
}

}  // namespace morvant::integrators::dtp::einvoice
