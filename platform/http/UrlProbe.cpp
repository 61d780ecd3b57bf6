#include "platform/http/UrlProbe.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace morvant::platform::http {
namespace {

constexpr long DefaultTimeoutMs = 30000;

void EnsureCurlInitialised() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t DiscardBody(char*, size_t size, size_t count, void*) {
    return size * count;
}

// The reason phrase of the final answer's status line, as an HTTP client reports an error answer.
size_t KeepStatusLine(char* data, size_t size, size_t count, void* userData) {
    const size_t length = size * count;
    std::string line(data, length);
    if (line.rfind("HTTP/", 0) == 0) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
            line.pop_back();
        }
        *static_cast<std::string*>(userData) = line;
    }
    return length;
}

// One handle per thread for every probe: its connections (and TLS sessions) stay open between the checks of a
// tick, so a check before each document costs a request, not a new connection. Each probe resets the handle
// and sets all of its options again.
struct ProbeHandle {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> Curl{nullptr, &curl_easy_cleanup};
};

ProbeHandle& KeptProbeHandle() {
    thread_local ProbeHandle handle;
    return handle;
}

}  // namespace

void CloseProbeConnections() {
    KeptProbeHandle().Curl.reset();
}

namespace {

CURL* TakeProbeHandle() {
    ProbeHandle& kept = KeptProbeHandle();
    if (!kept.Curl) {
        kept.Curl.reset(curl_easy_init());
    }
    return kept.Curl.get();
}

}  // namespace

UrlProbeResult ProbeUrl(const std::string& Url, long TimeoutMs) {
    EnsureCurlInitialised();
    UrlProbeResult result;
    CURL* c = TakeProbeHandle();
    if (c == nullptr) {
        result.Error = "curl_easy_init failed";
        return result;
    }
    std::string statusLine;
    // The kept handle must not point into this call's data once it returns.
    struct ResetAfter {
        CURL* Handle;
        ~ResetAfter() { curl_easy_reset(Handle); }
    } resetAfter{c};
    curl_easy_setopt(c, CURLOPT_URL, Url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, TimeoutMs > 0 ? TimeoutMs : DefaultTimeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, TimeoutMs > 0 ? TimeoutMs : DefaultTimeoutMs);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &DiscardBody);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &KeepStatusLine);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &statusLine);

    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) {
        result.Error = curl_easy_strerror(rc);
        return result;
    }
    result.Transferred = true;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.StatusCode);
    if (result.StatusCode >= 400) {
        result.Error = statusLine;
    }
    return result;
}

}  // namespace morvant::platform::http
