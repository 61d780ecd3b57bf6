/*
 * Builds SOAP clients from the HTTP settings of an HTTP node, and copies proxy settings into such
 * a node. MakeClient turns the node's proxy, credentials, timeouts, agent and post hook into HTTP
 * options. It takes the endpoint from URL or, when URL is empty, from the WSDL document, and keeps
 * the resolved endpoint until location, service or port change. ApplyProxySettings fills the proxy
 * fields that MakeClient later reads.
 */
#include "integrators/soap/THTTPRIO.h"

#include <stdexcept>

namespace morvant::integrators::soap {
namespace {

// Whether "host:port", "[v6]:port" or "scheme://host:port/" names a port.
bool HasPort(std::string server) {
    if (const auto scheme = server.find("://"); scheme != std::string::npos) {
        server = server.substr(scheme + 3);
    }
    server = server.substr(0, server.find('/'));
    // A colon inside IPv6 brackets is no port. "[::1]" has its last colon before the bracket and
    // gives false; "[::1]:3128" gives true.
    const auto bracket = server.rfind(']');
    const auto colon = server.rfind(':');
    return colon != std::string::npos && (bracket == std::string::npos || colon > bracket);
}

}  // namespace

// The timeouts on the node are milliseconds.
platform::soap::Client THTTPRIO::MakeClient(platform::soap::Port port) const {
    platform::http::HttpOptions http;
    http.Proxy = {HTTPWebNode.Proxy, HTTPWebNode.UserName, HTTPWebNode.Password};
    http.ConnectTimeout = std::chrono::milliseconds(HTTPWebNode.ConnectTimeout);
    http.SendTimeout = std::chrono::milliseconds(HTTPWebNode.SendTimeout);
    http.ReceiveTimeout = std::chrono::milliseconds(HTTPWebNode.ReceiveTimeout);
    http.UserAgent = HTTPWebNode.Agent;

    std::string url = URL;
    if (url.empty()) {
        if (WSDLLocation.empty()) {
            throw std::invalid_argument("SOAP proxy without URL or WSDLLocation");
        }
        // The three parts are joined with newlines so that a different service or port forces a
        // new WSDL resolve even at the same location.
        const std::string key = WSDLLocation + "\n" + Service + "\n" + Port;
        if (!described_ || describedKey_ != key) {
            described_ = platform::soap::ResolveWsdlEndpoint(WSDLLocation, http, Service, Port);
            describedKey_ = key;
        }
        url = described_->Address;
        // The SOAP version the WSDL names replaces the one on the given port; with an explicit
        // URL, the port keeps its own.
        port.Version = described_->Version;
    }
    platform::soap::Client client(std::move(port), std::move(url));
    client.Http = std::move(http);
    client.OnBeforeExecute = OnBeforeExecute;
    client.OnBeforePost = HTTPWebNode.OnBeforePost;
    client.OnAfterExecute = OnAfterExecute;
    return client;
}

// Does nothing when UseProxy is off, so the node keeps whatever proxy it already had.
void ApplyProxySettings(THTTPWebNode& node, const foundation::TProxySettings& settings) {
    if (!settings.UseProxy) {
        return;
    }
    node.Proxy = settings.Server;
    // The port is appended only to a server without one: "proxy.local" with port 3128 becomes
    // "proxy.local:3128". An empty server gets no port, but the credentials are still copied.
    if (!node.Proxy.empty() && !HasPort(node.Proxy) && settings.Port > 0) {
        node.Proxy += ":" + std::to_string(settings.Port);
    }
    node.UserName = settings.UserName;
    node.Password = settings.Password;
}

}  // namespace morvant::integrators::soap
