/*
 * Declares the enumerations and message structs of SEN's GİB user-list service, and the Binding
 * that calls it. The types are split between two XML namespaces, GibUserListNs and
 * GibUserAliasesNs. Several XML names exist in both, so one copy of each gets a 2 suffix on the
 * C++ side. Each request type derives, without adding fields, from its ReqType, and each response
 * type derives from a ResType; three of the responses are registered under AuthNs. Every Method
 * sends an auth token part, built by TokenIn with its service's namespace, followed by the request
 * as the body.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "integrators/sen/bindings/SenSoap.h"
#include "platform/soap/Declare.h"

// The SEN service of the GİB user list: registered e-invoice and e-despatch users and their mailbox aliases.
namespace morvant::integrators::sen::userlist {

// Shared by LastChangedUserListReqType and UserListReqType.
MORVANT_SOAP_ENUMERATION(LastChangedUserListType, GibUserListNs(), "LastChangedUserListType", List,
    ZippedJson, ZippedXml);

MORVANT_SOAP_ENUMERATION(UserListStatus, GibUserListNs(), "UserListStatus", Success, ValidationError,
    InternalError, NotFound);

// Has the same XML name as UserListStatus but lives in the aliases namespace; only
// UserAliasesResType uses it.
MORVANT_SOAP_ENUMERATION(UserListStatus2, GibUserAliasesNs(), "UserListStatus", Success, ValidationError,
    InternalError, NotFound);

MORVANT_SOAP_ENUMERATION(DocumentModelServiceType, GibUserAliasesNs(), "DocumentModelServiceType", usergb,
    edespatch);

// AliasType belongs to the aliases namespace and is used by UserAliasesReqType. AliasType2, its
// twin in the list namespace, is used by UserListReqType. GibUserType and GibUserType2 are split
// the same way.
MORVANT_SOAP_ENUMERATION(AliasType, GibUserAliasesNs(), "AliasType", All, Gb, Pk);

MORVANT_SOAP_ENUMERATION(AliasType2, GibUserListNs(), "AliasType", All, Gb, Pk);

MORVANT_SOAP_ENUMERATION(GibUserType, GibUserAliasesNs(), "GibUserType", All, EInvoice, EDespatch);

MORVANT_SOAP_ENUMERATION(GibUserType2, GibUserListNs(), "GibUserType", All, EInvoice, EDespatch);

MORVANT_SOAP_ENUMERATION(DocumentModelAliasType, GibUserAliasesNs(), "DocumentModelAliasType", Gb, Pk);

MORVANT_SOAP_ENUMERATION(DocumentModelChangeType, GibUserAliasesNs(), "DocumentModelChangeType", Add, Delete);

using AuthToken = std::string;

using AuthToken2 = std::string;

// The port's only fault class, named by FaultOf in the port description; all four fields are Opt.
MORVANT_SOAP_UNQUALIFIED_FAULT(ServiceFaultType, GibUserListNs(), "ServiceFaultType",
    (Opt<std::string>, code),
    (Opt<std::int32_t>, errorCode),
    (Opt<std::string>, msg),
    (Opt<std::string>, traceId));

// A third tuple entry overrides the XML name: the member Type_ maps to the element Type.
MORVANT_SOAP_UNQUALIFIED_STRUCT(UserAlias, GibUserAliasesNs(), "UserAlias",
    (Opt<std::string>, Alias),
    (Opt<Enum<DocumentModelAliasType>>, Type_, "Type"),
    (Opt<Enum<DocumentModelServiceType>>, ServiceType),
    (Opt<DateTime>, CreationTime));

using Array_Of_UserAlias = std::vector<UserAlias>;

MORVANT_SOAP_UNQUALIFIED_STRUCT(ChangedUserAlias, GibUserAliasesNs(), "ChangedUserAlias",
    (Opt<std::string>, Identifier),
    (Opt<std::string>, Title),
    (Opt<std::string>, Alias),
    (Opt<Enum<DocumentModelAliasType>>, Type_, "Type"),
    (Opt<Enum<DocumentModelServiceType>>, ServiceType),
    (Opt<Enum<DocumentModelChangeType>>, ChangeType),
    (Opt<DateTime>, ChangeTime));

using Array_Of_ChangedUserAlias = std::vector<ChangedUserAlias>;

// The member AliasType spells out its type with the full namespace because the member has the same
// name as the type.
MORVANT_SOAP_UNQUALIFIED_STRUCT(UserAliasesReqType, GibUserAliasesNs(), "UserAliasesReqType",
    (Opt<std::string>, Identifier),
    (Opt<GibUserType>, UserType),
    (Opt<::morvant::integrators::sen::userlist::AliasType>, AliasType));

// Adds no fields: the request element reuses the ReqType's fields under the name
// UserAliasesRequest.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(UserAliasesRequest, UserAliasesReqType, GibUserAliasesNs(),
    "UserAliasesRequest");

// Aliases is marked Unbounded, so the list maps to a repeated element.
MORVANT_SOAP_UNQUALIFIED_STRUCT(UserAliasesResType, GibUserAliasesNs(), "UserAliasesResType",
    (Opt<std::string>, Identifier),
    (Opt<std::string>, Title),
    (Opt<std::vector<UserAlias>>, Aliases, "Aliases", Unbounded),
    (Opt<Enum<UserListStatus2>>, Status),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

// Registered under AuthNs, while its base lives in the aliases namespace.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(UserAliasesResponse, UserAliasesResType, AuthNs(),
    "UserAliasesResponse");

MORVANT_SOAP_UNQUALIFIED_STRUCT(LastChangedUserListReqType, GibUserListNs(), "LastChangedUserListReqType",
    (Opt<DateTime>, StartDate),
    (Opt<LastChangedUserListType>, ListType));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(LastChangedUserListRequest, LastChangedUserListReqType,
    GibUserListNs(), "LastChangedUserListRequest");

// Carries both a ChangedAliases list and raw Data bytes, each of them Opt.
MORVANT_SOAP_UNQUALIFIED_STRUCT(LastChangedUserListResType, GibUserListNs(), "LastChangedUserListResType",
    (Opt<std::vector<ChangedUserAlias>>, ChangedAliases, "ChangedAliases", Unbounded),
    (Opt<Bytes>, Data),
    (Opt<Enum<UserListStatus>>, Status),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(LastChangedUserListResponse, LastChangedUserListResType, AuthNs(),
    "LastChangedUserListResponse");

MORVANT_SOAP_UNQUALIFIED_STRUCT(UserListReqType, GibUserListNs(), "UserListReqType",
    (Opt<GibUserType2>, UserType),
    (Opt<AliasType2>, AliasType),
    (Opt<LastChangedUserListType>, ListType));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(UserListRequest, UserListReqType, GibUserListNs(), "UserListRequest");

// Answers with Data bytes and status fields only, with no alias entries.
MORVANT_SOAP_UNQUALIFIED_STRUCT(UserListResType, GibUserListNs(), "UserListResType",
    (Opt<Bytes>, Data),
    (Opt<Enum<UserListStatus>>, Status),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(UserListResponse, UserListResType, AuthNs(), "UserListResponse");

MORVANT_SOAP_UNQUALIFIED_STRUCT(IsEInvoiceUserReqType, GibUserListNs(), "IsEInvoiceUserReqType",
    (Opt<std::string>, Identifier),
    (Opt<std::string>, Alias));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(IsEInvoiceUserRequest, IsEInvoiceUserReqType, GibUserListNs(),
    "IsEInvoiceUserRequest");

MORVANT_SOAP_UNQUALIFIED_STRUCT(IsEInvoiceUserResType, GibUserListNs(), "IsEInvoiceUserResType",
    (Opt<bool>, IsEInvoiceUser),
    (Opt<Enum<UserListStatus>>, Status),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

// Unlike the three list responses, this one and IsEDespatchUserResponse stay in the list
// namespace.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(IsEInvoiceUserResponse, IsEInvoiceUserResType, GibUserListNs(),
    "IsEInvoiceUserResponse");

MORVANT_SOAP_UNQUALIFIED_STRUCT(IsEDespatchUserReqType, GibUserListNs(), "IsEDespatchUserReqType",
    (Opt<std::string>, Identifier),
    (Opt<std::string>, Alias));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(IsEDespatchUserRequest, IsEDespatchUserReqType, GibUserListNs(),
    "IsEDespatchUserRequest");

MORVANT_SOAP_UNQUALIFIED_STRUCT(IsEDespatchUserResType, GibUserListNs(), "IsEDespatchUserResType",
    (Opt<bool>, IsEDespatchUser),
    (Opt<Enum<UserListStatus>>, Status),
    (Opt<std::string>, StatusDescription),
    (Opt<std::string>, TraceId));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(IsEDespatchUserResponse, IsEDespatchUserResType, GibUserListNs(),
    "IsEDespatchUserResponse");

// The port IGibUserListServicePortType: every call posts to the proxy's address.
class IGibUserListServicePortType : public platform::soap::Binding {
  public:
    // Description() is static and builds its port only once, so every proxy shares the same port.
    explicit IGibUserListServicePortType(std::shared_ptr<const platform::soap::THTTPRIO> rio)
        : Binding(std::move(rio), Description()) {}
    // Namespace, SOAP version, actions and fault classes of the port.
    static const platform::soap::Port& Description();

    // Parts go in argument order: first the token, placed by TokenIn in the list namespace, then
    // the request as the body.
    Method<userlist::UserListResponse(AuthToken, userlist::UserListRequest)> UserList{
        *this, "UserList", {TokenIn(GibUserListNs()), PartSpec::Body()}};
    Method<userlist::IsEInvoiceUserResponse(AuthToken, userlist::IsEInvoiceUserRequest)> IsEInvoiceUser{
        *this, "IsEInvoiceUser", {TokenIn(GibUserListNs()), PartSpec::Body()}};
    Method<userlist::IsEDespatchUserResponse(AuthToken, userlist::IsEDespatchUserRequest)> IsEDespatchUser{
        *this, "IsEDespatchUser", {TokenIn(GibUserListNs()), PartSpec::Body()}};
    // The only call whose token sits in the aliases namespace. AuthToken2 is std::string, just
    // like AuthToken.
    Method<userlist::UserAliasesResponse(AuthToken2, userlist::UserAliasesRequest)> UserAliases{
        *this, "UserAliases", {TokenIn(GibUserAliasesNs()), PartSpec::Body()}};
    Method<userlist::LastChangedUserListResponse(AuthToken, userlist::LastChangedUserListRequest)>
        LastChangedUserList{*this, "LastChangedUserList", {TokenIn(GibUserListNs()), PartSpec::Body()}};
};

}  // namespace morvant::integrators::sen::userlist
