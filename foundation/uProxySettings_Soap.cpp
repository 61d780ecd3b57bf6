/*
 * Puts the proxy settings onto a SOAP client's HTTP node, adding the configured port when the
 * server text names none.
 */
#include "foundation/uProxySettings.h"
#include "platform/soap/THTTPRIO.h"

namespace morvant::foundation {
namespace {

// Whether "host:port", "[v6]:port" or "scheme://host:port/" names a port.
bool HasPort(std::string server) {
    if (const auto scheme = server.find("://"); scheme != std::string::npos) {
        server = server.substr(scheme + 3);
    }
    server = server.substr(0, server.find('/'));
    const auto bracket = server.rfind(']');
    const auto colon = server.rfind(':');
    // A colon after the last "]" is a port: "[fe80::1]" gives false, "[fe80::1]:3128" true.
    return colon != std::string::npos && (bracket == std::string::npos || colon > bracket);
}

}  // namespace

void ApplyProxySettings(platform::soap::THTTPWebNode& node, const TProxySettings& settings) {
    if (!settings.UseProxy) {
        return;
    }
    node.Proxy = settings.Server;
    if (!node.Proxy.empty() && !HasPort(node.Proxy) && settings.Port > 0) {
        node.Proxy += ':';
        node.Proxy += std::to_string(settings.Port);
    }
    node.UserName = settings.UserName;
    node.Password = settings.Password;
}

}  // namespace morvant::foundation
