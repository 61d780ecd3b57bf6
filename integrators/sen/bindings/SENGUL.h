#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "integrators/sen/bindings/SenSoap.h"

// The SEN service of the GİB user list: registered e-invoice and e-despatch users and their mailbox aliases.
namespace morvant::integrators::sen::userlist {

enum class LastChangedUserListType { List, ZippedJson, ZippedXml };
MORVANT_SOAP_ENUM(LastChangedUserListType, GibUserListNs(), "LastChangedUserListType", "List", "ZippedJson",
                  "ZippedXml")

enum class UserListStatus { Success, ValidationError, InternalError, NotFound };
MORVANT_SOAP_ENUM(UserListStatus, GibUserListNs(), "UserListStatus", "Success", "ValidationError",
                  "InternalError", "NotFound")

enum class UserListStatus2 { Success, ValidationError, InternalError, NotFound };
MORVANT_SOAP_ENUM(UserListStatus2, GibUserAliasesNs(), "UserListStatus", "Success", "ValidationError",
                  "InternalError", "NotFound")

enum class DocumentModelServiceType { usergb, edespatch };
MORVANT_SOAP_ENUM(DocumentModelServiceType, GibUserAliasesNs(), "DocumentModelServiceType", "usergb",
                  "edespatch")

enum class AliasType { All, Gb, Pk };
MORVANT_SOAP_ENUM(AliasType, GibUserAliasesNs(), "AliasType", "All", "Gb", "Pk")

enum class AliasType2 { All, Gb, Pk };
MORVANT_SOAP_ENUM(AliasType2, GibUserListNs(), "AliasType", "All", "Gb", "Pk")

enum class GibUserType { All, EInvoice, EDespatch };
MORVANT_SOAP_ENUM(GibUserType, GibUserAliasesNs(), "GibUserType", "All", "EInvoice", "EDespatch")

enum class GibUserType2 { All, EInvoice, EDespatch };
MORVANT_SOAP_ENUM(GibUserType2, GibUserListNs(), "GibUserType", "All", "EInvoice", "EDespatch")

enum class DocumentModelAliasType { Gb, Pk };
MORVANT_SOAP_ENUM(DocumentModelAliasType, GibUserAliasesNs(), "DocumentModelAliasType", "Gb", "Pk")

enum class DocumentModelChangeType { Add, Delete };
MORVANT_SOAP_ENUM(DocumentModelChangeType, GibUserAliasesNs(), "DocumentModelChangeType", "Add", "Delete")

using AuthToken = std::string;

using AuthToken2 = std::string;

struct ServiceFaultType : platform::soap::ERemotableException {
    Opt<std::string> code;
    Opt<std::int32_t> errorCode;
    Opt<std::string> msg;
    Opt<std::string> traceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ServiceFaultType, GibUserListNs(), "ServiceFaultType",
                              MORVANT_SOAP_ELEMENT(code, "code"),
                              MORVANT_SOAP_ELEMENT(errorCode, "errorCode"), MORVANT_SOAP_ELEMENT(msg, "msg"),
                              MORVANT_SOAP_ELEMENT(traceId, "traceId"))

struct ServiceFaultType2 {
    Opt<std::string> code;
    Opt<std::int32_t> errorCode;
    Opt<std::string> msg;
    Opt<std::string> traceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ServiceFaultType2, EInvoiceNs(), "ServiceFaultType",
                              MORVANT_SOAP_ELEMENT(code, "code"),
                              MORVANT_SOAP_ELEMENT(errorCode, "errorCode"), MORVANT_SOAP_ELEMENT(msg, "msg"),
                              MORVANT_SOAP_ELEMENT(traceId, "traceId"))

struct UserAlias {
    Opt<std::string> Alias;
    Opt<::morvant::integrators::sen::userlist::DocumentModelAliasType> Type_;
    Opt<::morvant::integrators::sen::userlist::DocumentModelServiceType> ServiceType;
    Opt<DateTime> CreationTime;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(UserAlias, GibUserAliasesNs(), "UserAlias",
                              MORVANT_SOAP_ELEMENT(Alias, "Alias"), MORVANT_SOAP_ELEMENT(Type_, "Type"),
                              MORVANT_SOAP_ELEMENT(ServiceType, "ServiceType"),
                              MORVANT_SOAP_ELEMENT(CreationTime, "CreationTime"))

using Array_Of_UserAlias = std::vector<UserAlias>;

struct ChangedUserAlias {
    Opt<std::string> Identifier;
    Opt<std::string> Title;
    Opt<std::string> Alias;
    Opt<::morvant::integrators::sen::userlist::DocumentModelAliasType> Type_;
    Opt<::morvant::integrators::sen::userlist::DocumentModelServiceType> ServiceType;
    Opt<::morvant::integrators::sen::userlist::DocumentModelChangeType> ChangeType;
    Opt<DateTime> ChangeTime;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ChangedUserAlias, GibUserAliasesNs(), "ChangedUserAlias",
                              MORVANT_SOAP_ELEMENT(Identifier, "Identifier"),
                              MORVANT_SOAP_ELEMENT(Title, "Title"), MORVANT_SOAP_ELEMENT(Alias, "Alias"),
                              MORVANT_SOAP_ELEMENT(Type_, "Type"),
                              MORVANT_SOAP_ELEMENT(ServiceType, "ServiceType"),
                              MORVANT_SOAP_ELEMENT(ChangeType, "ChangeType"),
                              MORVANT_SOAP_ELEMENT(ChangeTime, "ChangeTime"))

using Array_Of_ChangedUserAlias = std::vector<ChangedUserAlias>;

struct UserAliasesReqType {
    Opt<std::string> Identifier;
    Opt<::morvant::integrators::sen::userlist::GibUserType> UserType;
    Opt<::morvant::integrators::sen::userlist::AliasType> AliasType;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(UserAliasesReqType, GibUserAliasesNs(), "UserAliasesReqType",
                              MORVANT_SOAP_ELEMENT(Identifier, "Identifier"),
                              MORVANT_SOAP_ELEMENT(UserType, "UserType"),
                              MORVANT_SOAP_ELEMENT(AliasType, "AliasType"))

struct UserAliasesRequest : UserAliasesReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(UserAliasesRequest, UserAliasesReqType, GibUserAliasesNs(),
                                      "UserAliasesRequest")

struct UserAliasesResType {
    Opt<std::string> Identifier;
    Opt<std::string> Title;
    Opt<std::vector<::morvant::integrators::sen::userlist::UserAlias>> Aliases;
    Opt<::morvant::integrators::sen::userlist::UserListStatus2> Status;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(UserAliasesResType, GibUserAliasesNs(), "UserAliasesResType",
                              MORVANT_SOAP_ELEMENT(Identifier, "Identifier"),
                              MORVANT_SOAP_ELEMENT(Title, "Title"),
                              MORVANT_SOAP_ELEMENT(Aliases, "Aliases", Unbounded),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct UserAliasesResponse : UserAliasesResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(UserAliasesResponse, UserAliasesResType, AuthNs(),
                                      "UserAliasesResponse")

struct LastChangedUserListReqType {
    Opt<DateTime> StartDate;
    Opt<::morvant::integrators::sen::userlist::LastChangedUserListType> ListType;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(LastChangedUserListReqType, GibUserListNs(), "LastChangedUserListReqType",
                              MORVANT_SOAP_ELEMENT(StartDate, "StartDate"),
                              MORVANT_SOAP_ELEMENT(ListType, "ListType"))

struct LastChangedUserListRequest : LastChangedUserListReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(LastChangedUserListRequest, LastChangedUserListReqType, GibUserListNs(),
                                      "LastChangedUserListRequest")

struct LastChangedUserListResType {
    Opt<std::vector<::morvant::integrators::sen::userlist::ChangedUserAlias>> ChangedAliases;
    Opt<Bytes> Data;
    Opt<::morvant::integrators::sen::userlist::UserListStatus> Status;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(LastChangedUserListResType, GibUserListNs(), "LastChangedUserListResType",
                              MORVANT_SOAP_ELEMENT(ChangedAliases, "ChangedAliases", Unbounded),
                              MORVANT_SOAP_ELEMENT(Data, "Data"), MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct LastChangedUserListResponse : LastChangedUserListResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(LastChangedUserListResponse, LastChangedUserListResType, AuthNs(),
                                      "LastChangedUserListResponse")

struct UserListReqType {
    Opt<::morvant::integrators::sen::userlist::GibUserType2> UserType;
    Opt<::morvant::integrators::sen::userlist::AliasType2> AliasType;
    Opt<::morvant::integrators::sen::userlist::LastChangedUserListType> ListType;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(UserListReqType, GibUserListNs(), "UserListReqType",
                              MORVANT_SOAP_ELEMENT(UserType, "UserType"),
                              MORVANT_SOAP_ELEMENT(AliasType, "AliasType"),
                              MORVANT_SOAP_ELEMENT(ListType, "ListType"))

struct UserListRequest : UserListReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(UserListRequest, UserListReqType, GibUserListNs(), "UserListRequest")

struct UserListResType {
    Opt<Bytes> Data;
    Opt<::morvant::integrators::sen::userlist::UserListStatus> Status;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(UserListResType, GibUserListNs(), "UserListResType",
                              MORVANT_SOAP_ELEMENT(Data, "Data"), MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct UserListResponse : UserListResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(UserListResponse, UserListResType, AuthNs(), "UserListResponse")

struct IsEInvoiceUserReqType {
    Opt<std::string> Identifier;
    Opt<std::string> Alias;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(IsEInvoiceUserReqType, GibUserListNs(), "IsEInvoiceUserReqType",
                              MORVANT_SOAP_ELEMENT(Identifier, "Identifier"),
                              MORVANT_SOAP_ELEMENT(Alias, "Alias"))

struct IsEInvoiceUserRequest : IsEInvoiceUserReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(IsEInvoiceUserRequest, IsEInvoiceUserReqType, GibUserListNs(),
                                      "IsEInvoiceUserRequest")

struct IsEInvoiceUserResType {
    Opt<bool> IsEInvoiceUser;
    Opt<::morvant::integrators::sen::userlist::UserListStatus> Status;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(IsEInvoiceUserResType, GibUserListNs(), "IsEInvoiceUserResType",
                              MORVANT_SOAP_ELEMENT(IsEInvoiceUser, "IsEInvoiceUser"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct IsEInvoiceUserResponse : IsEInvoiceUserResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(IsEInvoiceUserResponse, IsEInvoiceUserResType, GibUserListNs(),
                                      "IsEInvoiceUserResponse")

struct IsEDespatchUserReqType {
    Opt<std::string> Identifier;
    Opt<std::string> Alias;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(IsEDespatchUserReqType, GibUserListNs(), "IsEDespatchUserReqType",
                              MORVANT_SOAP_ELEMENT(Identifier, "Identifier"),
                              MORVANT_SOAP_ELEMENT(Alias, "Alias"))

struct IsEDespatchUserRequest : IsEDespatchUserReqType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(IsEDespatchUserRequest, IsEDespatchUserReqType, GibUserListNs(),
                                      "IsEDespatchUserRequest")

struct IsEDespatchUserResType {
    Opt<bool> IsEDespatchUser;
    Opt<::morvant::integrators::sen::userlist::UserListStatus> Status;
    Opt<std::string> StatusDescription;
    Opt<std::string> TraceId;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(IsEDespatchUserResType, GibUserListNs(), "IsEDespatchUserResType",
                              MORVANT_SOAP_ELEMENT(IsEDespatchUser, "IsEDespatchUser"),
                              MORVANT_SOAP_ELEMENT(Status, "Status"),
                              MORVANT_SOAP_ELEMENT(StatusDescription, "StatusDescription"),
                              MORVANT_SOAP_ELEMENT(TraceId, "TraceId"))

struct IsEDespatchUserResponse : IsEDespatchUserResType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(IsEDespatchUserResponse, IsEDespatchUserResType, GibUserListNs(),
                                      "IsEDespatchUserResponse")

// The port IGibUserListServicePortType: every call posts to the proxy's address.
class IGibUserListServicePortType {
  public:
    explicit IGibUserListServicePortType(std::shared_ptr<platform::soap::THTTPRIO> rio);
    // Namespace, SOAP version, actions and fault classes of the port.
    static const platform::soap::Port& Description();
    platform::soap::THTTPRIO& RIO() const { return *rio_; }

    ::morvant::integrators::sen::userlist::UserListResponse UserList(
        const AuthToken& token, const ::morvant::integrators::sen::userlist::UserListRequest& request) const;
    ::morvant::integrators::sen::userlist::IsEInvoiceUserResponse IsEInvoiceUser(
        const AuthToken& token,
        const ::morvant::integrators::sen::userlist::IsEInvoiceUserRequest& request) const;
    ::morvant::integrators::sen::userlist::IsEDespatchUserResponse IsEDespatchUser(
        const AuthToken& token,
        const ::morvant::integrators::sen::userlist::IsEDespatchUserRequest& request) const;
    ::morvant::integrators::sen::userlist::UserAliasesResponse UserAliases(
        const AuthToken2& token,
        const ::morvant::integrators::sen::userlist::UserAliasesRequest& request) const;
    ::morvant::integrators::sen::userlist::LastChangedUserListResponse LastChangedUserList(
        const AuthToken& token,
        const ::morvant::integrators::sen::userlist::LastChangedUserListRequest& request) const;

  private:
    std::shared_ptr<platform::soap::THTTPRIO> rio_;
};

}  // namespace morvant::integrators::sen::userlist
