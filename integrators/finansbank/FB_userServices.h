#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/soap/Client.h"
#include "platform/soap/Method.h"
#include "platform/soap/THTTPRIO.h"

// FINANSBANK's user service: a session login and logout. Nothing calls it, as the adapter authenticates
// every request with a WS-Security user-name token instead.
namespace morvant::integrators::finansbank {

inline const std::string kFbUserNs = "http://service.user.uut.cs.com.tr/";

MORVANT_SOAP_UNQUALIFIED_STRUCT(logoutResponse2, kFbUserNs, "logoutResponse");
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(logoutResponse, logoutResponse2, kFbUserNs, "logoutResponse");

MORVANT_SOAP_UNQUALIFIED_STRUCT(wsLogin2, kFbUserNs, "wsLogin",
                                (platform::soap::Opt<std::string>, userId),
                                (platform::soap::Opt<std::string>, password),
                                (platform::soap::Opt<std::string>, lang));
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(wsLogin, wsLogin2, kFbUserNs, "wsLogin");

MORVANT_SOAP_UNQUALIFIED_STRUCT(logout2, kFbUserNs, "logout");
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(logout, logout2, kFbUserNs, "logout");

// The answer's content is not bound.
MORVANT_SOAP_UNQUALIFIED_STRUCT(wsLoginResponse2, kFbUserNs, "wsLoginResponse");
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(wsLoginResponse, wsLoginResponse2, kFbUserNs, "wsLoginResponse");

// The two operations, in slot order.
const std::vector<std::string>& UserServiceOperations();
const platform::soap::Port& UserServicePort();

class UserService : public platform::soap::Binding {
  public:
    explicit UserService(std::shared_ptr<const platform::soap::THTTPRIO> Rio)
        : Binding(std::move(Rio), UserServicePort()) {}

    platform::soap::Method<finansbank::wsLoginResponse(finansbank::wsLogin)> wsLogin{*this, "wsLogin"};
    platform::soap::Method<finansbank::logoutResponse(finansbank::logout)> logout{*this, "logout"};
};

}  // namespace morvant::integrators::finansbank
