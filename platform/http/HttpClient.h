#pragma once

#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A small blocking HTTP(S) client: one request, one answer. TLS peers are always verified against the
// system's certificate store (or the given CA file).
namespace morvant::platform::http {

using Header = std::pair<std::string, std::string>;
using HeaderList = std::vector<Header>;

struct ProxyConfig {
    std::string Server;  // "host:port" or "http://host:port"; empty means a direct connection
    std::string UserName;
    std::string Password;
};

// Connect: until the connection stands; send: longest pause while the request goes out; receive: longest
// pause while waiting for or reading the answer; total: the whole exchange. Zero means no limit.
struct HttpTimeouts {
    std::chrono::milliseconds Connect{30'000};
    std::chrono::milliseconds Send{120'000};
    std::chrono::milliseconds Receive{120'000};
    std::chrono::milliseconds Total{600'000};
};

// The limits of every request whose options name none of their own, so that no stalled peer can hold the
// caller for ever. Tests may shorten them.
HttpTimeouts& DefaultTimeouts();

// The most bytes an answer may have, far above any real integrator's answer, so that a peer streaming without
// end cannot exhaust the memory. The service sets it from its settings; 0 means no limit.
std::size_t& DefaultAnswerLimit();

struct HttpOptions {
    ProxyConfig Proxy;
    // As HttpTimeouts; zero means no limit.
    std::chrono::milliseconds ConnectTimeout = DefaultTimeouts().Connect;
    std::chrono::milliseconds SendTimeout = DefaultTimeouts().Send;
    std::chrono::milliseconds ReceiveTimeout = DefaultTimeouts().Receive;
    std::chrono::milliseconds TotalTimeout = DefaultTimeouts().Total;
    std::string UserAgent;
    std::string CaFile;  // extra trust anchors (PEM); empty: the system's store
    // Bytes of the answer body beyond which the call fails; 0 means no limit.
    std::size_t MaxAnswerBytes = DefaultAnswerLimit();
};

struct HttpRequest {
    std::string Method = "POST";
    std::string Url;
    HeaderList Headers;
    std::string Body;
};

struct HttpResponse {
    long Status = 0;
    HeaderList Headers;  // names as received
    std::string Body;

    // The first header of that name, compared without regard to letter case; empty when absent.
    std::string HeaderValue(const std::string& name) const;
};

// The request never reached an answer: resolution, connection, TLS, time-out, proxy refusal, an answer too
// large to take.
class TransportError : public std::runtime_error {
  public:
    explicit TransportError(const std::string& message, bool requestSent = false)
        : std::runtime_error(message), requestSent_(requestSent) {}
    // Whether the request, or a part of it, left for the peer: the peer may then have acted on it though no
    // answer came. False when it failed before (no connection, TLS refused, a bad header).
    bool RequestSent() const { return requestSent_; }

  private:
    bool requestSent_;
};

// Whether an answer's status, when it is no success, turns the request away: a client error (4xx) says the
// request was refused before it was carried out. A redirect (never followed), a server error or any other
// status says nothing of what became of it: the peer may have carried it out.
bool IsClearRefusal(long status);

bool IsRedirect(long status);

// The text of an answer that is no success: "HTTP <status>"; for a redirect also the address it points to
// (its Location, as it came, bounded and without control characters) and that it was not followed.
std::string StatusText(long status, std::string_view location = {});

// An HTTP answer that is no success and carries nothing the caller could read.
class HttpStatusError : public TransportError {
  public:
    HttpStatusError(long status, std::string body, std::string_view location = {});
    long Status() const { return status_; }
    const std::string& Body() const { return body_; }

  private:
    long status_;
    std::string body_;
};

// Sends the request and returns whatever status the server answered; throws TransportError when no answer
// came. The connection to the endpoint stays open for the next request of this thread to the same endpoint.
HttpResponse Send(const HttpRequest& request, const HttpOptions& options);

// Closes the connections this thread keeps open (at the end of a tick).
void CloseConnections();

}  // namespace morvant::platform::http
