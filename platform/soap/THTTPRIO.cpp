#include "platform/soap/THTTPRIO.h"

#include <stdexcept>

namespace morvant::platform::soap {
Client THTTPRIO::MakeClient(soap::Port port) const {
    http::HttpOptions http;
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
    return client;
}

}  // namespace morvant::platform::soap
