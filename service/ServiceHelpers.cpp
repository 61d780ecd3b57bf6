#include "service/ServiceHelpers.h"

#include "foundation/LogFile.h"
#include "platform/http/UrlProbe.h"

namespace morvant::service {

std::string InternetCheckURL = DefaultCheckURL;

bool CheckURLAccess(const std::string& Url, bool Report) {
    // The fixed addresses keep the client's default time-out; any other address gets 20 seconds.
    const bool fixedAddress = Url == DefaultCheckURL || Url == SecondCheckURL;
    const platform::http::UrlProbeResult probe = platform::http::ProbeUrl(Url, fixedAddress ? 0 : 20000);
    if (probe.Succeeded() || !Report) {
        return true;
    }
    if (probe.Transferred && probe.StatusCode == 429) {
        return true;
    }
    // The address and the reason: the default address is an outside web site a server may not be let reach.
    std::string text = "!! İnternet Bağlantısı Mevcut Değil !!\r\nDenenen adres: " + Url;
    if (Url == InternetCheckURL) {
        text += " ([Service] InternetCheckURL)";
    }
    const std::string reason =
        probe.Error.empty() && probe.Transferred ? "HTTP " + std::to_string(probe.StatusCode) : probe.Error;
    if (!reason.empty()) {
        text += ": " + reason;
    }
    foundation::Log(text, 2);
    return false;
}

bool CheckInternetConnection(bool Report, const std::string& LogText, const std::string& Url) {
    if (!LogText.empty()) {
        foundation::Log(LogText, 2);
    }
    return CheckURLAccess(Url.empty() ? InternetCheckURL : Url, Report);
}

}  // namespace morvant::service
