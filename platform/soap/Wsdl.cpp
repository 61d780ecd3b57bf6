/*
 * Reads a WSDL 1.1 service description to find the address a client should post to.
 * FindWsdlEndpoint parses the text with ParseXml, requires a definitions root in the WSDL
 * namespace, walks to the named service and then to its named port with Named, and returns the
 * location of the port's first SOAP address together with its SOAP version. ResolveWsdlEndpoint
 * fetches the description with an HTTP GET and hands the body to FindWsdlEndpoint.
 */
#include "platform/soap/Wsdl.h"

namespace morvant::platform::soap {
namespace {

constexpr std::string_view kWsdlNamespace = "http://schemas.xmlsoap.org/wsdl/";
constexpr std::string_view kSoap11Binding = "http://schemas.xmlsoap.org/wsdl/soap/";
constexpr std::string_view kSoap12Binding = "http://schemas.xmlsoap.org/wsdl/soap12/";

// Looks only at direct child elements in the WSDL namespace with this local name, and compares
// their name attribute exactly. Returns the first match, or null; value is reused across the
// children.
const xmlNode* Named(const xmlNode* parent, std::string_view localName, const std::string& name) {
    std::string value;
    for (const xmlNode* n = FirstElement(parent); n != nullptr; n = NextElement(n)) {
        if (LocalName(n) == localName && NamespaceOf(n) == kWsdlNamespace && AttributeOf(n, "name", value) &&
            value == name) {
            return n;
        }
    }
    return nullptr;
}

}  // namespace

WsdlEndpoint FindWsdlEndpoint(std::string_view wsdl, const std::string& serviceName,
                              const std::string& portName) {
    const xml::Document doc = ParseXml(wsdl);
    const xmlNode* definitions = doc.Root().Raw();
    if (LocalName(definitions) != "definitions" || NamespaceOf(definitions) != kWsdlNamespace) {
        throw MessageError("not a service description");
    }
    const xmlNode* service = Named(definitions, "service", serviceName);
    // A missing service and a missing port give the same error, which names both the service and
    // the port.
    const xmlNode* port = service != nullptr ? Named(service, "port", portName) : nullptr;
    if (port == nullptr) {
        throw MessageError("the service description has no port " + serviceName + "/" + portName);
    }
    // Skips address elements in any other namespace and those without a location. The first
    // matching element wins, so a port that lists SOAP 1.1 before 1.2 yields 1.1.
    for (const xmlNode* n = FirstElement(port); n != nullptr; n = NextElement(n)) {
        std::string location;
        if (LocalName(n) == "address" && AttributeOf(n, "location", location)) {
            if (NamespaceOf(n) == kSoap12Binding) {
                return {location, SoapVersion::Soap12};
            }
            if (NamespaceOf(n) == kSoap11Binding) {
                return {location, SoapVersion::Soap11};
            }
        }
    }
    throw MessageError("port " + portName + " of the service description has no SOAP address");
}

WsdlEndpoint ResolveWsdlEndpoint(const std::string& location, const http::HttpOptions& options,
                                 const std::string& serviceName, const std::string& portName) {
    http::HttpRequest get;
    get.Method = "GET";
    get.Url = location;
    // Reading the description posts nothing: whatever its request meets, no call of the service has left.
    http::HttpResponse answer;
    // Every failure of this fetch is thrown as a TransportError built with false, whether it is a
    // transport error here or a bad status below.
    try {
        answer = http::Send(get, options);
    } catch (const http::TransportError& e) {
        throw http::TransportError(e.what(), false);
    }
    // Only a 2xx status counts. A 3xx that gets this far is reported through StatusText together
    // with its Location header.
    if (answer.Status < 200 || answer.Status >= 300) {
        throw http::TransportError(http::StatusText(answer.Status, answer.HeaderValue("Location")), false);
    }
    return FindWsdlEndpoint(answer.Body, serviceName, portName);
}

}  // namespace morvant::platform::soap
