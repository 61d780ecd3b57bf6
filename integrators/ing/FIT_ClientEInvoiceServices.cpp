/*
 * Builds FIT's e-invoice port: the operation table, the shared port description and the proxy
 * set-up that GetClientEInvoiceServicesPort hands to ClientEInvoiceServicesPort. Both table and
 * port are function-local statics, built on first call and shared after that.
 */
#include "integrators/ing/FIT_ClientEInvoiceServices.h"

namespace morvant::integrators::ing {

using platform::soap::BodyStyle;
using platform::soap::Operation;

namespace {

// 300000 ms, five minutes, used for each of the connect, send and receive time-outs.
constexpr int kTimeoutMs = 300000;

// Every operation uses a bare body; an empty item name marks an operation whose parameter has no
// array.
EInvoiceOperation Literal(const char* name, const char* itemName = "") {
    return {Operation(name, BodyStyle::Bare), itemName};
}

}  // namespace

const std::vector<EInvoiceOperation>& ClientEInvoiceServicesOperations() {
    // Built once on first call; the entries follow the Methods' declaration order in
    // ClientEInvoiceServicesPort.
    static const std::vector<EInvoiceOperation> operations = {
        Literal("sendUBL", "Response"),
        Literal("getUBLList", "UBLList"),
        Literal("getUBL", "DocData"),
        Literal("getEnvelopeStatus", "Response"),
        Literal("getInvoiceView"),
        Literal("getUserList", "User"),
        Literal("sendInvoiceList", "InvoiceListResponse"),
        Literal("getInvoiceList"),
        Literal("sendAR"),
        // Registered twice for the same parameter; the later name holds.
        Literal("getInvoiceStatus", "InvoiceStatusResponse"),
        Literal("storeUBL"),
    };
    return operations;
}

const platform::soap::Port& ClientEInvoiceServicesPort_() {
    // SOAP 1.1 in the service's namespace, with ProcessingFault as the only fault the port reads.
    static const platform::soap::Port port(kFitEInvoiceNs, platform::soap::SoapVersion::Soap11,
                                           "%operationName%", {platform::soap::FaultOf<ProcessingFault>()});
    return port;
}

std::shared_ptr<platform::soap::THTTPRIO> PrepareFitProxy(bool UseWSDL, const std::string& Addr,
                                                          std::shared_ptr<platform::soap::THTTPRIO> HTTPRIO,
                                                          const std::string& DefaultAddr, const char* Service,
                                                          const char* Port) {
    // A caller may pass no proxy; a new one is made and returned.
    if (!HTTPRIO) {
        HTTPRIO = std::make_shared<platform::soap::THTTPRIO>();
    }
    // WSDL mode clears URL and takes Addr as the description's location, with no fallback when
    // Addr is empty.
    if (UseWSDL) {
        HTTPRIO->URL.clear();
        HTTPRIO->WSDLLocation = Addr;
        HTTPRIO->Service = Service;
        HTTPRIO->Port = Port;
    } else {
        // URL mode: an empty Addr falls back to DefaultAddr, so GetClientEInvoiceServicesPort with
        // "" reaches kFitEInvoiceDefaultAddr.
        HTTPRIO->URL = Addr.empty() ? DefaultAddr : Addr;
    }
    HTTPRIO->HTTPWebNode.ConnectTimeout = kTimeoutMs;
    HTTPRIO->HTTPWebNode.SendTimeout = kTimeoutMs;
    HTTPRIO->HTTPWebNode.ReceiveTimeout = kTimeoutMs;
    return HTTPRIO;
}

ClientEInvoiceServicesPort GetClientEInvoiceServicesPort(bool UseWSDL, std::string Addr,
                                                         std::shared_ptr<platform::soap::THTTPRIO> HTTPRIO) {
    return ClientEInvoiceServicesPort(PrepareFitProxy(UseWSDL, Addr, std::move(HTTPRIO),
                                                      kFitEInvoiceDefaultAddr, "ClientEInvoiceServices",
                                                      "ClientEInvoiceServicesPort"));
}

}  // namespace morvant::integrators::ing
