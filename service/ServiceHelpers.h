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
// "429 Too Many Requests", is reachable, and anything else is logged as a warning and answers false.
bool CheckURLAccess(const std::string& Url, bool Report);

// Logs LogText (warning) when given, then CheckURLAccess of Url, or of InternetCheckURL when Url is empty.
bool CheckInternetConnection(bool Report, const std::string& LogText = {}, const std::string& Url = {});

}  // namespace morvant::service
