/*
 * Builds the user service's operation-name list and its SOAP 1.1 port once, on first use, and
 * returns both by reference.
 */
#include "integrators/finansbank/FB_userServices.h"

namespace morvant::integrators::finansbank {

const std::vector<std::string>& UserServiceOperations() {
    static const std::vector<std::string> operations = {"wsLogin", "logout"};
    return operations;
}

const platform::soap::Port& UserServicePort() {
    static const platform::soap::Port port(kFbUserNs, platform::soap::SoapVersion::Soap11, "");
    return port;
}

}  // namespace morvant::integrators::finansbank
