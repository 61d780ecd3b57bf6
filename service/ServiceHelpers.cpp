#include "service/ServiceHelpers.h"

#include <mutex>
#include <set>

#include "foundation/LogFile.h"
#include "platform/http/UrlProbe.h"

namespace morvant::service {

std::string InternetCheckURL = DefaultCheckURL;

namespace {

std::mutex reportedCheckFailuresMutex;
std::set<std::string> reportedCheckFailures;

}  // namespace

void ForgetReportedCheckFailures() {
    std::lock_guard lock(reportedCheckFailuresMutex);
    reportedCheckFailures.clear();
}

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
    // The address and the reason, once a tick: the default address is an outside web site a server may not be
    // let reach, and every batch of the tick checks again.
    std::string detail = "Denenen adres: " + Url;
    if (Url == InternetCheckURL) {
        detail += " ([Service] InternetCheckURL)";
    }
    const std::string reason =
        probe.Error.empty() && probe.Transferred ? "HTTP " + std::to_string(probe.StatusCode) : probe.Error;
    if (!reason.empty()) {
        detail += ": " + reason;
    }
    std::string text = "!! İnternet Bağlantısı Mevcut Değil !!";
    {
        std::lock_guard lock(reportedCheckFailuresMutex);
        if (reportedCheckFailures.insert(detail).second) {
            text += "\r\n" + detail;
        }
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
