#include "integrators/sen/bindings/SENGUL.h"

namespace morvant::integrators::sen::userlist {

using platform::soap::BodyStyle;
using platform::soap::FaultOf;
using platform::soap::Operation;
using platform::soap::Part;
using platform::soap::Port;
using platform::soap::SoapVersion;

IGibUserListServicePortType::IGibUserListServicePortType(std::shared_ptr<platform::soap::THTTPRIO> rio)
    : rio_(std::move(rio)) {}

const Port& IGibUserListServicePortType::Description() {
    static const Port port(GibUserListNs(), SoapVersion::Soap11, "%operationName%",
                           {FaultOf<ServiceFaultType>()});
    return port;
}

::morvant::integrators::sen::userlist::UserListResponse IGibUserListServicePortType::UserList(
    const AuthToken& token, const ::morvant::integrators::sen::userlist::UserListRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::userlist::UserListResponse>(
        *rio_, Description(), Operation("UserList", BodyStyle::Bare, {}), GibUserListNs(), token, request);
}

::morvant::integrators::sen::userlist::IsEInvoiceUserResponse IGibUserListServicePortType::IsEInvoiceUser(
    const AuthToken& token,
    const ::morvant::integrators::sen::userlist::IsEInvoiceUserRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::userlist::IsEInvoiceUserResponse>(
        *rio_, Description(), Operation("IsEInvoiceUser", BodyStyle::Bare, {}), GibUserListNs(), token,
        request);
}

::morvant::integrators::sen::userlist::IsEDespatchUserResponse IGibUserListServicePortType::IsEDespatchUser(
    const AuthToken& token,
    const ::morvant::integrators::sen::userlist::IsEDespatchUserRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::userlist::IsEDespatchUserResponse>(
        *rio_, Description(), Operation("IsEDespatchUser", BodyStyle::Bare, {}), GibUserListNs(), token,
        request);
}

::morvant::integrators::sen::userlist::UserAliasesResponse IGibUserListServicePortType::UserAliases(
    const AuthToken2& token, const ::morvant::integrators::sen::userlist::UserAliasesRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::userlist::UserAliasesResponse>(
        *rio_, Description(), Operation("UserAliases", BodyStyle::Bare, {}), GibUserAliasesNs(), token,
        request);
}

::morvant::integrators::sen::userlist::LastChangedUserListResponse
IGibUserListServicePortType::LastChangedUserList(
    const AuthToken& token,
    const ::morvant::integrators::sen::userlist::LastChangedUserListRequest& request) const {
    return CallWithToken<::morvant::integrators::sen::userlist::LastChangedUserListResponse>(
        *rio_, Description(), Operation("LastChangedUserList", BodyStyle::Bare, {}), GibUserListNs(), token,
        request);
}

}  // namespace morvant::integrators::sen::userlist
