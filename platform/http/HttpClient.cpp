#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/host/CaseFold.h"
#include "platform/host/StopRequest.h"
#include "platform/host/Utf8.h"
#include "platform/http/UrlProbe.h"

namespace morvant::platform::http {
namespace {

using Clock = std::chrono::steady_clock;

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The answer limit as the setting that makes it (MaxAnswerMB) gives it: whole megabytes, or two decimals for
// a limit set in bytes.
std::string Megabytes(std::size_t bytes) {
    constexpr std::size_t MB = std::size_t{1} << 20;
    if (bytes % MB == 0) {
        return std::to_string(bytes / MB);
    }
    const std::size_t hundredths = (bytes * 100 + MB / 2) / MB;
    const std::size_t cents = hundredths % 100;
    return std::to_string(hundredths / 100) + (cents < 10 ? ",0" : ",") + std::to_string(cents);
}

std::string Trim(std::string s) {
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

struct Transfer {
    CURL* Handle = nullptr;
    const HttpOptions* Options = nullptr;
    HttpResponse Response;
    std::size_t SentBefore = 0;
    std::size_t ReceivedBefore = 0;
    Clock::time_point LastProgress = Clock::now();
    bool Connected = false;
    bool UploadDone = false;
    bool TooLarge = false;
    bool BodyStarted = false;  // a byte of the body was handed to the connection
    bool Stopped = false;      // ended on the service's stop request
    bool ProxyAsked = false;   // a proxy refused the request for want of credentials (407)
    bool RewindRefused = false;
    std::optional<Clock::time_point> StopSeen;
    std::string TimeoutReason;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t limit = transfer.Options->MaxAnswerBytes;
    if (limit != 0 && size * count > limit - std::min(limit, transfer.Response.Body.size())) {
        transfer.TooLarge = true;
        return 0;  // libcurl ends the transfer
    }
    transfer.Response.Body.append(data, size * count);
    return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::string line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        transfer.Response.Headers.clear();  // a new answer (after 100 Continue or a proxy's CONNECT)
        const auto space = line.find(' ');
        // Only a 407 that came after a byte of the body went out leaves a rewind to grant, and only one.
        transfer.ProxyAsked =
            !transfer.Options->Proxy.Server.empty() && transfer.BodyStarted && space != std::string::npos &&
            line.compare(space + 1, 3, "407") == 0 &&
            (line.size() == space + 4 || !std::isdigit(static_cast<unsigned char>(line[space + 4])));
    } else if (const auto colon = line.find(':'); colon != std::string::npos) {
        transfer.Response.Headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return size * count;
}

// libcurl has no per-phase idle limits, so the progress callback watches the pauses itself.
// It also ends the exchange when the service has been asked to stop and the exchange is still not over a
// few seconds later: a peer that answers slowly must not hold the service past its stop limit, while an
// exchange about to end is let end. libcurl calls it at least once a second.
int OnProgress(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
    auto& t = *static_cast<Transfer*>(user);
    const auto now = Clock::now();
    if (host::StopRequested()) {
        constexpr auto kStopGrace = std::chrono::seconds(5);
        if (!t.StopSeen) {
            t.StopSeen = now;
        } else if (now - *t.StopSeen > kStopGrace) {
            t.Stopped = true;
            return 1;
        }
    }
    if (static_cast<std::size_t>(sent) != t.SentBefore ||
        static_cast<std::size_t>(received) != t.ReceivedBefore) {
        t.SentBefore = static_cast<std::size_t>(sent);
        t.ReceivedBefore = static_cast<std::size_t>(received);
        t.LastProgress = now;
    }
    if (!t.Connected) {
        // The connect time-out is libcurl's own; our pauses count from the moment the request starts out.
        curl_off_t pretransfer = 0;
        curl_easy_getinfo(t.Handle, CURLINFO_PRETRANSFER_TIME_T, &pretransfer);
        if (pretransfer <= 0) {
            return 0;
        }
        t.Connected = true;
        t.LastProgress = now;
    }
    const auto idle = now - t.LastProgress;
    const bool sending = !t.UploadDone;
    const auto limit = sending ? t.Options->SendTimeout : t.Options->ReceiveTimeout;
    if (limit.count() > 0 && idle > limit) {
        t.TimeoutReason = sending ? "send time-out" : "receive time-out";
        return 1;
    }
    return 0;
}

struct ReadState {
    const std::string* Body;
    std::size_t Offset = 0;
    Transfer* Owner;
};

size_t OnRead(char* buffer, size_t size, size_t count, void* user) {
    auto& s = *static_cast<ReadState*>(user);
    const std::size_t n = std::min(size * count, s.Body->size() - s.Offset);
    std::copy_n(s.Body->data() + s.Offset, n, buffer);
    s.Offset += n;
    s.Owner->BodyStarted = s.Owner->BodyStarted || n > 0;
    if (s.Offset == s.Body->size()) {
        if (!s.Owner->UploadDone) {
            s.Owner->UploadDone = true;
            s.Owner->LastProgress = Clock::now();
        }
    } else {
        s.Owner->LastProgress = Clock::now();
    }
    return n;
}

// libcurl rewinds the body to send it once more in two cases. A proxy that answered 407 gets the request
// again with its credentials: the proxy forwarded nothing, so that repeat is allowed. A kept-alive connection
// that closed before any byte of the answer makes libcurl repeat the whole request on a new connection: for a
// POST that is no safe repeat, since the connection may have closed after the integrator took the request (a
// load balancer's idle close, a restart while it worked), and the repeat would carry the document a second
// time. Refusing the rewind is libcurl's own way to stop it (the transfer ends with CURLE_SEND_FAIL_REWIND),
// and it keeps the kept-alive connections, which a policy of a fresh connection for every request would not.
// So once a byte of the body has gone out, the only rewind is the one a proxy's 407 asked for, once.
int OnSeek(void* user, curl_off_t offset, int origin) {
    auto& s = *static_cast<ReadState*>(user);
    if (origin != SEEK_SET || offset < 0 || static_cast<std::size_t>(offset) > s.Body->size()) {
        return CURL_SEEKFUNC_CANTSEEK;
    }
    if (s.Owner->BodyStarted && !s.Owner->ProxyAsked) {
        s.Owner->RewindRefused = true;
        return CURL_SEEKFUNC_FAIL;
    }
    // The request that carries the credentials starts afresh: what goes out of it is judged on its own.
    s.Owner->ProxyAsked = false;
    s.Owner->BodyStarted = false;
    s.Offset = static_cast<std::size_t>(offset);
    s.Owner->UploadDone = s.Offset == s.Body->size();
    s.Owner->LastProgress = Clock::now();
    return CURL_SEEKFUNC_OK;
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// One easy handle per endpoint (scheme, host and port), so that the calls to an integrator within a tick go
// over one kept-alive connection (and one TLS session). Every call resets its handle and sets all of its
// options again: TLS verification, time-outs and proxy hold for each call as given. libcurl takes a kept
// connection only for the same host, port, proxy and TLS settings, and checks that it is still alive.
struct Endpoint {
    std::string Key;
    std::unique_ptr<CURL, CurlDeleter> Handle;
    std::size_t LastAnswer = 0;  // the size of the last answer, reserved for the next one
};

constexpr std::size_t kKeptEndpoints = 16;

std::vector<Endpoint>& Endpoints() {
    thread_local std::vector<Endpoint> endpoints;
    return endpoints;
}

std::string EndpointKey(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) {
        return url;
    }
    const auto path = url.find_first_of("/?#", scheme + 3);
    return host::AsciiLower(std::string_view(url).substr(0, path));
}

// The endpoint's handle, most recently used last; the least recently used one goes beyond the bound.
Endpoint& TakeEndpoint(const std::string& url) {
    std::vector<Endpoint>& endpoints = Endpoints();
    const std::string key = EndpointKey(url);
    auto found =
        std::find_if(endpoints.begin(), endpoints.end(), [&](const Endpoint& e) { return e.Key == key; });
    if (found != endpoints.end()) {
        std::rotate(found, found + 1, endpoints.end());
        return endpoints.back();
    }
    std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
    if (!handle) {
        throw TransportError("HTTP client could not be created");
    }
    if (endpoints.size() >= kKeptEndpoints) {
        endpoints.erase(endpoints.begin());
    }
    endpoints.push_back(Endpoint{key, std::move(handle), 0});
    return endpoints.back();
}

void Check(CURLcode code, const char* what) {
    if (code != CURLE_OK) {
        throw TransportError(std::string(what) + ": " + curl_easy_strerror(code));
    }
}

}  // namespace

HttpTimeouts& DefaultTimeouts() {
    static HttpTimeouts timeouts;
    return timeouts;
}

std::string HttpResponse::HeaderValue(const std::string& name) const {
    for (const auto& [key, value] : Headers) {
        if (host::EqualsIgnoringAsciiCase(key, name)) {
            return value;
        }
    }
    return {};
}

std::size_t& DefaultAnswerLimit() {
    static std::size_t limit = std::size_t{64} << 20;
    return limit;
}

bool IsClearRefusal(long status) {
    return status >= 400 && status < 500;
}

bool IsRedirect(long status) {
    return status >= 300 && status < 400;
}

std::string StatusText(long status, std::string_view location) {
    std::string text = "HTTP " + std::to_string(status);
    if (!IsRedirect(status)) {
        return text;
    }
    // The address comes from outside and goes into a status column and the log: as it came, nothing masked,
    // but bounded and without a character that could forge a line.
    constexpr std::size_t kShownCharacters = 256;
    const std::string address = host::Utf8Excerpt(Trim(std::string(location)), kShownCharacters);
    text += address.empty() ? ": sunucu isteği başka bir adrese yönlendirdi (adres bildirmedi)"
                            : ": sunucu isteği \"" + address + "\" adresine yönlendirdi";
    return text + "; yönlendirme izlenmedi (ayarlardaki servis adresi eskimiş olabilir)";
}

HttpStatusError::HttpStatusError(long status, std::string body, std::string_view location)
    : TransportError(StatusText(status, location), true), status_(status), body_(std::move(body)) {}

void CloseConnections() {
    Endpoints().clear();
    CloseProbeConnections();
}

HttpResponse Send(const HttpRequest& request, const HttpOptions& options) {
    GlobalInit();
    Endpoint& endpoint = TakeEndpoint(request.Url);
    CURL* c = endpoint.Handle.get();
    // The kept handle must not point into this call's data once it returns.
    struct ResetAfter {
        CURL* Handle;
        ~ResetAfter() { curl_easy_reset(Handle); }
    } resetAfter{c};
    Transfer transfer;
    transfer.Response.Body.reserve(std::min<std::size_t>(endpoint.LastAnswer, 4u << 20));
    transfer.Handle = c;
    transfer.Options = &options;
    transfer.UploadDone = request.Body.empty();
    ReadState upload{&request.Body, 0, &transfer};
    char errorText[CURL_ERROR_SIZE] = {};

    Check(curl_easy_setopt(c, CURLOPT_URL, request.Url.c_str()), "URL");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.CaFile.empty()) {
        curl_easy_setopt(c, CURLOPT_CAINFO, options.CaFile.c_str());
    }
    // Only the configured proxy is used, never one from the environment.
    curl_easy_setopt(c, CURLOPT_PROXY, options.Proxy.Server.c_str());
    curl_easy_setopt(c, CURLOPT_NOPROXY, "");
    if (!options.Proxy.Server.empty() && !options.Proxy.UserName.empty()) {
        curl_easy_setopt(c, CURLOPT_PROXYUSERNAME, options.Proxy.UserName.c_str());
        curl_easy_setopt(c, CURLOPT_PROXYPASSWORD, options.Proxy.Password.c_str());
        curl_easy_setopt(c, CURLOPT_PROXYAUTH, CURLAUTH_ANY);
    }
    if (!options.UserAgent.empty()) {
        curl_easy_setopt(c, CURLOPT_USERAGENT, options.UserAgent.c_str());
    }
    if (options.ConnectTimeout.count() > 0) {
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.ConnectTimeout.count()));
    }
    if (options.TotalTimeout.count() > 0) {
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(options.TotalTimeout.count()));
    }
    // A redirect is an answer like any other: a request never goes to another address by itself.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);

    if (request.Method == "POST") {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        curl_easy_setopt(c, CURLOPT_READFUNCTION, OnRead);
        curl_easy_setopt(c, CURLOPT_READDATA, &upload);
        curl_easy_setopt(c, CURLOPT_SEEKFUNCTION, OnSeek);
        curl_easy_setopt(c, CURLOPT_SEEKDATA, &upload);
    } else if (request.Method == "GET") {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
        transfer.UploadDone = true;
    } else {
        throw TransportError("unsupported HTTP method " + request.Method);
    }

    std::unique_ptr<curl_slist, SlistDeleter> headers;
    // libcurl would otherwise wait for "100 Continue" before a large body.
    headers.reset(curl_slist_append(headers.release(), "Expect:"));
    for (const auto& [name, value] : request.Headers) {
        if (name.find_first_of("\r\n:") != std::string::npos ||
            value.find_first_of("\r\n") != std::string::npos) {
            throw TransportError("invalid HTTP header " + name);
        }
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) {
        // Once a byte of the request went out, the peer may have taken it.
        long sentBytes = 0;
        curl_easy_getinfo(c, CURLINFO_REQUEST_SIZE, &sentBytes);
        const bool sent = sentBytes > 0 || transfer.BodyStarted;
        if (transfer.TooLarge) {
            throw TransportError("Yanıt, MaxAnswerMB sınırı olan " + Megabytes(options.MaxAnswerBytes) +
                                     " MB'tan büyük (" + request.Url + ")",
                                 true);
        }
        if (transfer.Stopped) {
            throw TransportError("stopped on the service's stop request (" + request.Url + ")", sent);
        }
        if (!transfer.TimeoutReason.empty()) {
            throw TransportError(transfer.TimeoutReason + " (" + request.Url + ")", sent);
        }
        if (transfer.RewindRefused) {
            throw TransportError(
                "the connection closed after the request was sent, before any answer (" + request.Url + ")",
                true);
        }
        std::string text = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
        throw TransportError(text + " (" + request.Url + ")", sent);
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &transfer.Response.Status);
    endpoint.LastAnswer = transfer.Response.Body.size();
    return std::move(transfer.Response);
}

}  // namespace morvant::platform::http
