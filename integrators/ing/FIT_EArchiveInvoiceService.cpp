/*
 * Builds the e-archive port's fixed description, its operation list and its port settings, each
 * once as a function-local static. It then hands out a port type bound to a proxy prepared for the
 * service's address.
 */
#include "integrators/ing/FIT_EArchiveInvoiceService.h"

namespace morvant::integrators::ing {

using platform::soap::BodyStyle;
using platform::soap::Operation;

// The seventeen operations, each with a bare body, so the request element is placed directly in
// the body. These are the same seventeen names the Method members of eArsivInvoicePortType use.
const std::vector<Operation>& eArsivInvoiceOperations() {
    static const std::vector<Operation> operations = {
        Operation("sendInvoice", BodyStyle::Bare),         Operation("sendEnvelope", BodyStyle::Bare),
        Operation("getStatus", BodyStyle::Bare),           Operation("getSignedInvoice", BodyStyle::Bare),
        Operation("getInvoiceDocument", BodyStyle::Bare),  Operation("cancelInvoice", BodyStyle::Bare),
        Operation("reconciliationCheck", BodyStyle::Bare), Operation("sendReport", BodyStyle::Bare),
        Operation("retriggerOperation", BodyStyle::Bare),  Operation("detailedInvoiceQuery", BodyStyle::Bare),
        Operation("generateInvID", BodyStyle::Bare),       Operation("getReportStatus", BodyStyle::Bare),
        Operation("getReportList", BodyStyle::Bare),       Operation("getReportData", BodyStyle::Bare),
        Operation("getReportDetail", BodyStyle::Bare),     Operation("approveReport", BodyStyle::Bare),
        Operation("getUserList", BodyStyle::Bare),
    };
    return operations;
}

const platform::soap::Port& eArsivInvoicePort() {
    // SOAP 1.1 under the invoice namespace, with faults readable as processingFaultType or
    // getUserListFault.
    static const platform::soap::Port port(
        kFitArchiveInvoiceNs, platform::soap::SoapVersion::Soap11, "%operationName%",
        {platform::soap::FaultOf<processingFaultType>(), platform::soap::FaultOf<getUserListFault>()});
    return port;
}

eArsivInvoicePortType GeteArsivInvoicePortType(bool UseWSDL, std::string Addr,
                                               std::shared_ptr<platform::soap::THTTPRIO> HTTPRIO) {
    // PrepareFitProxy gets the caller's address and proxy together with the default address and
    // the service and port names; the proxy it returns is wrapped in the port type.
    return eArsivInvoicePortType(PrepareFitProxy(UseWSDL, Addr, std::move(HTTPRIO), kFitArchiveDefaultAddr,
                                                 "eArsivInvoiceService", "eArsivInvoicePort"));
}

}  // namespace morvant::integrators::ing
