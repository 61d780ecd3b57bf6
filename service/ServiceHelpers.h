#pragma once

#include <string>

// The internet reachability check of the send loop.
namespace morvant::service {

// The reachability check's fixed addresses: the default one (plain HTTP) and a second one (HTTPS).
inline constexpr const char* DefaultCheckURL = "http://www.google.com/";
inline constexpr const char* SecondCheckURL = "https://www.gib.gov.tr/";
// The address the reachability check asks when none is given: the default one unless SYSTEM.INI names
// another (section Service, InternetCheckURL).
extern std::string InternetCheckURL;

// One GET of Url. With Report off the answer is always true; with it on, an address that answers, also with
// "429 Too Many Requests", is reachable, and anything else is logged as a warning and answers false. The
// warning names the address tried and the reason the first time they fail in a tick; a later failure of the
// same address for the same reason in the same tick logs the warning alone.
bool CheckURLAccess(const std::string& Url, bool Report);

// A tick begins: the next failure of each address names its reason again.
void ForgetReportedCheckFailures();

// Logs LogText (warning) when given, then CheckURLAccess of Url, or of InternetCheckURL when Url is empty.
bool CheckInternetConnection(bool Report, const std::string& LogText = {}, const std::string& Url = {});

}  // namespace morvant::service
