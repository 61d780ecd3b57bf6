/*
 * Builds the e-archive operation table once, looks operations up by name, and supplies the one
 * SOAP 1.1 port and each operation's request part. EArchiveServiceSoap's method members are built
 * from these.
 */
#include "integrators/park/earsiv/ParkEArchiveService.h"

#include <stdexcept>

namespace morvant::integrators::park::earsiv {

using platform::soap::BodyStyle;
using platform::soap::Operation;

namespace {

// For operations with plain parameters: no request part name and no namespace. For example,
// Plain("Logout", true) gives the result element "LogoutResult" with the result required, and
// Logout is the only entry that sets it.
ArchiveOperation Plain(const char* name, bool resultRequired = false) {
    return {Operation(name, BodyStyle::Wrapped, {}, std::string(name) + "Result"), {}, {}, resultRequired};
}

// For operations taking one request class: the part is named param in kArchiveNs, and the result
// is never required.
ArchiveOperation WithRequest(const char* name, const char* param) {
    return {Operation(name, BodyStyle::Wrapped, {}, std::string(name) + "Result"), param, kArchiveNs, false};
}

}  // namespace

const std::vector<ArchiveOperation>& EArchiveOperations() {
    // A function-local static, built on the first call and shared after; its order is the slot
    // order the header states.
    static const std::vector<ArchiveOperation> operations = {
        Plain("Login"),
        Plain("LoginWithTaxOrIdNo"),
        Plain("Logout", true),
        WithRequest("ArchiveGenericDocument", "ArchiveGenericDocumentRequest"),
        WithRequest("ArchiveGetInvoiceInfo", "ArchiveGetInvoiceInfoRequest"),
        WithRequest("CancelEArchiveInvoice", "CancelEArchiveInvoiceRequest"),
        WithRequest("CancelEDefter", "CancelEDefterRequest"),
        WithRequest("CopyToArchive", "ArchiveInvoiceCopyRequest"),
        WithRequest("EArchiveInvoiceCount", "EArchiveInvoiceCountRequest"),
        WithRequest("GenericRead", "GenericReadRequest"),
        WithRequest("GetEArchiveInvoice", "GetEArchiveInvoiceRequest"),
        WithRequest("GetEArchiveInvoiceList", "GetEArchiveInvoiceListRequest"),
        WithRequest("GetEArchiveInvoiceStatus", "GetEArchiveInvoiceStatusRequest"),
        WithRequest("GetEArchiveReport", "GetEArchiveReportRequest"),
        WithRequest("GetEmailEarchiveInvoice", "GetEmailEarchiveInvoiceRequest"),
        WithRequest("GetGenericArchiveByPeriod", "GetGenericArchiveByPeriodRequest"),
        WithRequest("GetGenericArchiveStatus", "GetGenericArchiveStatusRequest"),
        WithRequest("MarkEArchiveInvoice", "MarkEArchiveInvoiceRequest"),
        WithRequest("ReadEArchiveReport", "ReadEArchiveReportRequest"),
        WithRequest("ReadFromArchive", "ArchiveInvoiceReadRequest"),
        WithRequest("WriteToArchive", "ArchiveInvoiceWriteRequest"),
        WithRequest("WriteToArchiveExtended", "ArchiveInvoiceExtendedRequest"),
    };
    return operations;
}

const ArchiveOperation& EArchiveOperation(std::string_view Name) {
    for (const ArchiveOperation& op : EArchiveOperations()) {
        // Linear search over the table; the names in it are unique, so the first match is the only
        // one.
        if (op.Op.Name == Name) {
            return op;
        }
    }
    // Reached only for a name the table lacks. EArchiveServiceSoap looks up each member's
    // operation in its initializers, so a wrong name there throws while the binding is being
    // constructed.
    throw std::invalid_argument("EArchiveServiceSoap has no operation " + std::string(Name));
}

const platform::soap::Port& EArchiveServicePort() {
    static const platform::soap::Port port(kParkServiceNs, platform::soap::SoapVersion::Soap11,
                                           kParkServiceNs + "%operationName%");
    return port;
}

platform::soap::PartSpec RequestPart(const ArchiveOperation& Operation) {
    return platform::soap::PartSpec(Operation.RequestParam, Operation.ParamNamespace);
}

}  // namespace morvant::integrators::park::earsiv
