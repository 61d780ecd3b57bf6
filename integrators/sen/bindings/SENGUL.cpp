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
    return rio_->Call<::morvant::integrators::sen::userlist::UserListResponse>(
        Description(), Operation("UserList", BodyStyle::Bare, {}),
        {Part::Param("AuthToken", token, GibUserListNs()), Part::Body(request)});
}

::morvant::integrators::sen::userlist::IsEInvoiceUserResponse IGibUserListServicePortType::IsEInvoiceUser(
    const AuthToken& token,
    const ::morvant::integrators::sen::userlist::IsEInvoiceUserRequest& request) const {
    return rio_->Call<::morvant::integrators::sen::userlist::IsEInvoiceUserResponse>(
        Description(), Operation("IsEInvoiceUser", BodyStyle::Bare, {}),
        {Part::Param("AuthToken", token, GibUserListNs()), Part::Body(request)});
}

::morvant::integrators::sen::userlist::IsEDespatchUserResponse IGibUserListServicePortType::IsEDespatchUser(
    const AuthToken& token,
    const ::morvant::integrators::sen::userlist::IsEDespatchUserRequest& request) const {
    return rio_->Call<::morvant::integrators::sen::userlist::IsEDespatchUserResponse>(
        Description(), Operation("IsEDespatchUser", BodyStyle::Bare, {}),
        {Part::Param("AuthToken", token, GibUserListNs()), Part::Body(request)});
}

::morvant::integrators::sen::userlist::UserAliasesResponse IGibUserListServicePortType::UserAliases(
    const AuthToken2& token, const ::morvant::integrators::sen::userlist::UserAliasesRequest& request) const {
    return rio_->Call<::morvant::integrators::sen::userlist::UserAliasesResponse>(
        Description(), Operation("UserAliases", BodyStyle::Bare, {}),
        {Part::Param("AuthToken", token, GibUserAliasesNs()), Part::Body(request)});
}

::morvant::integrators::sen::userlist::LastChangedUserListResponse
IGibUserListServicePortType::LastChangedUserList(
    const AuthToken& token,
    const ::morvant::integrators::sen::userlist::LastChangedUserListRequest& request) const {
    return rio_->Call<::morvant::integrators::sen::userlist::LastChangedUserListResponse>(
        Description(), Operation("LastChangedUserList", BodyStyle::Bare, {}),
        {Part::Param("AuthToken", token, GibUserListNs()), Part::Body(request)});
}

}  // namespace morvant::integrators::sen::userlist
