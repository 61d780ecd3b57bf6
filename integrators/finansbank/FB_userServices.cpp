#include "integrators/finansbank/FB_userServices.h"

namespace morvant::integrators::finansbank {

using platform::soap::Part;

const std::vector<std::string>& UserServiceOperations() {
    static const std::vector<std::string> operations = {"wsLogin", "logout"};
    return operations;
}

const platform::soap::Port& UserServicePort() {
    static const platform::soap::Port port(kFbUserNs, platform::soap::SoapVersion::Soap11, "");
    return port;
}

wsLoginResponse UserService::wsLogin(const finansbank::wsLogin& parameters) const {
    return rio_->Call<wsLoginResponse>(UserServicePort(), platform::soap::Operation("wsLogin"),
                                       {Part::Body(parameters)});
}

logoutResponse UserService::logout(const finansbank::logout& parameters) const {
    return rio_->Call<logoutResponse>(UserServicePort(), platform::soap::Operation("logout"),
                                      {Part::Body(parameters)});
}

}  // namespace morvant::integrators::finansbank
