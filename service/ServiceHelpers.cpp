#include "service/ServiceHelpers.h"

#include <charconv>
#include <cmath>
#include <ctime>

#include "foundation/LogFile.h"
#include "platform/http/UrlProbe.h"

namespace morvant::service {

std::int32_t ServerTimeHourOffset = 0;
std::int32_t ServerTimeSecondOffset = 0;
std::string InternetCheckURL = DefaultCheckURL;

namespace {

// Fifteen significant digits, as a general number format writes them; never in exponent form, because the cut
// below works on the digits after the decimal point.
std::string NumberText(double value) {
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    if (text.find_first_of("eE") != std::string::npos) {
        auto [fixedEnd, fixedEc] =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 20);
        text.assign(buffer, fixedEc == std::errc() ? fixedEnd : buffer);
    }
    return text;
}

bool ParseNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

}  // namespace

double RoundValue(std::string DecimalsText, double Value) {
    double v = Value;
    std::string s = "0";
    if (std::isfinite(Value) && ParseNumber(NumberText(Value), v)) {
        s = NumberText(v);
    } else {
        v = Value;
    }
    if (DecimalsText == "-1") {
        double b = v * 100;
        const double whole = std::trunc(b);
        b = (b - whole) < 0.49999 ? whole : whole + 1;
        v = b / 100;
        s = NumberText(v);
        DecimalsText = "2";
    }
    if (DecimalsText.empty()) {
        DecimalsText = "2";
    }
    int decimals = 2;
    const auto [ptr, ec] =
        std::from_chars(DecimalsText.data(), DecimalsText.data() + DecimalsText.size(), decimals);
    if (ec != std::errc() || ptr != DecimalsText.data() + DecimalsText.size() || decimals < 0) {
        decimals = 2;
    }
    const auto point = s.find('.');
    if (point == std::string::npos) {
        return v;
    }
    double cut = v;
    return ParseNumber(s.substr(0, point + 1 + static_cast<size_t>(decimals)), cut) ? cut : v;
}

std::chrono::year_month_day GetServerDateTime() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    if (ServerTimeHourOffset > 0) {
        now += static_cast<std::time_t>(ServerTimeHourOffset) * 3600 + ServerTimeSecondOffset;
        gmtime_r(&now, &parts);
    } else {
        now += ServerTimeSecondOffset;
        localtime_r(&now, &parts);
    }
    return std::chrono::year_month_day{std::chrono::year(parts.tm_year + 1900),
                                       std::chrono::month(static_cast<unsigned>(parts.tm_mon + 1)),
                                       std::chrono::day(static_cast<unsigned>(parts.tm_mday))};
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
    foundation::Log("!! İnternet Bağlantısı Mevcut Değil !!", 2);
    return false;
}

bool CheckInternetConnection(bool Report, const std::string& LogText, const std::string& Url) {
    if (!LogText.empty()) {
        foundation::Log(LogText, 2);
    }
    return CheckURLAccess(Url.empty() ? InternetCheckURL : Url, Report);
}

}  // namespace morvant::service
