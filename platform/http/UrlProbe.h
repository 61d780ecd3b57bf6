#pragma once

#include <string>

// A single HTTP(S) GET that only asks whether an address answers: the internet reachability check.
namespace morvant::platform::http {

struct UrlProbeResult {
    bool Transferred = false;  // a final HTTP answer arrived (after redirects)
    long StatusCode = 0;       // its status code
    std::string Error;         // transport failure, or the status line of an HTTP error (400 and above)

    bool Succeeded() const { return Transferred && StatusCode < 400; }
};

// GETs Url following redirects (HTTP and HTTPS only; HTTPS needs TLS 1.2 or newer and a peer the system's
// certificate store trusts). TimeoutMs bounds the whole request; 0 takes the default of 30 seconds.
// The connection to the address is kept for the thread's next probe until CloseConnections().
UrlProbeResult ProbeUrl(const std::string& Url, long TimeoutMs = 0);

// Closes the connections the thread's probes keep (CloseConnections calls it).
void CloseProbeConnections();

}  // namespace morvant::platform::http
