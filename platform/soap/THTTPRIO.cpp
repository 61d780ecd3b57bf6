#include "platform/soap/THTTPRIO.h"

#include <algorithm>
#include <stdexcept>

namespace morvant::platform::soap {

// Turns the proxy's properties into a runtime client for one port: HTTP options from the web node,
// then the endpoint from URL or else from the service description, and last the hooks and files.
Client THTTPRIO::MakeClient(soap::Port port) const {
    http::HttpOptions http;
    http.Proxy = {HTTPWebNode.Proxy, HTTPWebNode.UserName, HTTPWebNode.Password};
    // Only a positive setting replaces the option's default, so 0 or a negative value keeps it.
    const auto limit = [](int ms, std::chrono::milliseconds& target) {
        if (ms > 0) {
            target = std::chrono::milliseconds(ms);
        }
    };
    limit(HTTPWebNode.ConnectTimeout, http.ConnectTimeout);
    limit(HTTPWebNode.SendTimeout, http.SendTimeout);
    limit(HTTPWebNode.ReceiveTimeout, http.ReceiveTimeout);
    limit(HTTPWebNode.TotalTimeout, http.TotalTimeout);
    // For example, with phase limits of 60000, 60000 and 120000 ms and no total set, the total is
    // raised to at least 240000 ms.
    if (HTTPWebNode.TotalTimeout <= 0) {
        // The default total never cuts a call that the phase limits of the set-up allow.
        http.TotalTimeout =
            std::max(http.TotalTimeout, http.ConnectTimeout + http.SendTimeout + http.ReceiveTimeout);
    }
    http.UserAgent = HTTPWebNode.Agent;

    std::string url = URL;
    if (url.empty()) {
        if (WSDLLocation.empty()) {
            throw std::invalid_argument("SOAP proxy without URL or WSDLLocation");
        }
        // The description is read again only when the location, service or port changes; the
        // members are mutable so that this const method can keep it.
        const std::string key = WSDLLocation + "\n" + Service + "\n" + Port;
        if (!described_ || describedKey_ != key) {
            described_ = ResolveWsdlEndpoint(WSDLLocation, http, Service, Port);
            describedKey_ = key;
        }
        url = described_->Address;
        port.Version = described_->Version;
    }
    Client client(std::move(port), std::move(url));
    client.Http = std::move(http);
    client.OnBeforeExecute = OnBeforeExecute;
    client.OnBeforePost = HTTPWebNode.OnBeforePost;
    client.OnAfterExecute = OnAfterExecute;
    client.Files = Files;
    return client;
}

}  // namespace morvant::platform::soap
