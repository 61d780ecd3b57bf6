/*
 * Builds the port and the operation table of the e-invoice service once, on first use, as
 * function-local statics, and hands out references into them. An operation is found by a linear
 * scan over its name.
 */
#include "integrators/park/efatura/ParkEFaturaService.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace morvant::integrators::park::efatura {

using platform::soap::BodyStyle;
using platform::soap::Operation;

const platform::soap::Port& IntegrationServicePort() {
    static const platform::soap::Port port(kParkServiceNs, platform::soap::SoapVersion::Soap11,
                                           kParkServiceNs + "%operationName%");
    return port;
}

const Operation& IntegrationServiceOperation(std::string_view Name) {
    static const std::vector<Operation> operations = [] {
        std::vector<Operation> list;
        list.reserve(kOperationNames.size());
        for (std::string_view name : kOperationNames) {
            // The answer to an invoice is the one operation whose wrapper is not named after it.
            const std::string action =
                name == "SendInvoiceResponse" ? "SendInvoiceResponseMethod" : std::string(name);
            // Example: "GetInvoice" gets the action kParkServiceNs + "GetInvoice", while
            // "SendInvoiceResponse" gets kParkServiceNs + "SendInvoiceResponseMethod".
            list.emplace_back(std::string(name), BodyStyle::Bare, kParkServiceNs + action);
        }
        return list;
    }();
    for (const Operation& op : operations) {
        if (op.Name == Name) {
            return op;
        }
    }
    // An unknown name ends here rather than yielding a default operation, and so does a name that
    // differs only in letter case.
    throw std::invalid_argument("IntegrationServiceSoap has no operation " + std::string(Name));
}

}  // namespace morvant::integrators::park::efatura
