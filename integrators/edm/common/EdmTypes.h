/*
 * Tells the SOAP layer, through the MORVANT_SOAP_* registrations, how each shared struct maps to
 * XML: its namespace, its wire name, and each member's element name with flags such as Attribute,
 * TextContent, Unbounded or Nillable. Requests derive from REQUEST, so every request can carry the
 * same optional REQUEST_HEADER. Answers carry an optional REQUEST_RETURN, whose RETURN_CODE and
 * WARNINGS the send code copies into its EdmAnswer. Opt members may be absent on the wire and are
 * checked with Stored(), while plain members always hold a value, defaulted by {}. RequestFault
 * joins the exception base with the error record, so a fault's detail can be caught as one
 * exception.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "integrators/edm/common/EdmNamespaces.h"
#include "platform/soap/Descriptor.h"
#include "platform/soap/THTTPRIO.h"

// The message types that EDM's e-invoice and e-despatch services share: the request header and return, the
// fault detail, parties, amounts, binary content, the log-in, log-out, session and binary user-list messages.
// Every child element is unqualified; lists travel inline. A request's own element type derives from its
// content type ("LoginRequest" from LoginRequest2) and adds nothing.
namespace morvant::integrators::edm::common {

using platform::soap::Bytes;
using platform::soap::Date;
using platform::soap::DateTime;
using platform::soap::Decimal;
using platform::soap::Opt;

// The enumerators are in the same order as the names registered below, so adding or moving a code
// needs the same change in both lists.
enum class CurrencyCodeContentType {
    AED,
    AFN,
    ALL,
    AMD,
    ANG,
    AOA,
    ARS,
    AUD,
    AWG,
    AZM,
    BAM,
    BBD,
    BDT,
    BGN,
    BHD,
    BIF,
    BMD,
    BND,
    BOB,
    BRL,
    BSD,
    BTN,
    BWP,
    BYR,
    BZD,
    CAD,
    CDF,
    CHF,
    CLP,
    CNY,
    COP,
    CRC,
    CUP,
    CVE,
    CYP,
    CZK,
    DJF,
    DKK,
    DOP,
    DZD,
    EEK,
    EGP,
    ERN,
    ETB,
    EUR,
    FJD,
    FKP,
    GBP,
    GEL,
    GHC,
    GIP,
    GMD,
    GNF,
    GTQ,
    GYD,
    HKD,
    HNL,
    HRK,
    HTG,
    HUF,
    IDR,
    ILS,
    INR,
    IQD,
    IRR,
    ISK,
    JMD,
    JOD,
    JPY,
    KES,
    KGS,
    KHR,
    KMF,
    KPW,
    KRW,
    KWD,
    KYD,
    KZT,
    LAK,
    LBP,
    LKR,
    LRD,
    LSL,
    LTL,
    LVL,
    LYD,
    MAD,
    MDL,
    MGF,
    MKD,
    MMK,
    MNT,
    MOP,
    MRO,
    MTL,
    MUR,
    MVR,
    MWK,
    MXN,
    MYR,
    MZM,
    NAD,
    NGN,
    NIO,
    NOK,
    NPR,
    NZD,
    OMR,
    PAB,
    PEN,
    PGK,
    PHP,
    PKR,
    PLN,
    PYG,
    QAR,
    ROL,
    RUB,
    RWF,
    SAR,
    SBD,
    SCR,
    SDD,
    SEK,
    SGD,
    SHP,
    SIT,
    SKK,
    SLL,
    SOS,
    SRG,
    STD,
    SVC,
    SYP,
    SZL,
    THB,
    TJS,
    TMM,
    TND,
    TOP,
    TRL,
    // The C++ name carries a trailing underscore, while the registered wire name is plain TRY.
    TRY_,
    TTD,
    TWD,
    TZS,
    UAH,
    UGX,
    USD,
    USS,
    UYU,
    UZS,
    VEB,
    VND,
    VUV,
    WST,
    XAF,
    XAG,
    XAU,
    XCD,
    XDR,
    XOF,
    XPD,
    XPF,
    XPT,
    YER,
    YUM,
    ZAR,
    ZMK,
    ZWD
};
// These names are the wire spellings, one per enumerator in order. TRY appears here without the
// underscore that the enumerator has.
MORVANT_SOAP_ENUM(CurrencyCodeContentType, CurrencyCodeListNamespace, "CurrencyCodeContentType", "AED", "AFN",
                  "ALL", "AMD", "ANG", "AOA", "ARS", "AUD", "AWG", "AZM", "BAM", "BBD", "BDT", "BGN", "BHD",
                  "BIF", "BMD", "BND", "BOB", "BRL", "BSD", "BTN", "BWP", "BYR", "BZD", "CAD", "CDF", "CHF",
                  "CLP", "CNY", "COP", "CRC", "CUP", "CVE", "CYP", "CZK", "DJF", "DKK", "DOP", "DZD", "EEK",
                  "EGP", "ERN", "ETB", "EUR", "FJD", "FKP", "GBP", "GEL", "GHC", "GIP", "GMD", "GNF", "GTQ",
                  "GYD", "HKD", "HNL", "HRK", "HTG", "HUF", "IDR", "ILS", "INR", "IQD", "IRR", "ISK", "JMD",
                  "JOD", "JPY", "KES", "KGS", "KHR", "KMF", "KPW", "KRW", "KWD", "KYD", "KZT", "LAK", "LBP",
                  "LKR", "LRD", "LSL", "LTL", "LVL", "LYD", "MAD", "MDL", "MGF", "MKD", "MMK", "MNT", "MOP",
                  "MRO", "MTL", "MUR", "MVR", "MWK", "MXN", "MYR", "MZM", "NAD", "NGN", "NIO", "NOK", "NPR",
                  "NZD", "OMR", "PAB", "PEN", "PGK", "PHP", "PKR", "PLN", "PYG", "QAR", "ROL", "RUB", "RWF",
                  "SAR", "SBD", "SCR", "SDD", "SEK", "SGD", "SHP", "SIT", "SKK", "SLL", "SOS", "SRG", "STD",
                  "SVC", "SYP", "SZL", "THB", "TJS", "TMM", "TND", "TOP", "TRL", "TRY", "TTD", "TWD", "TZS",
                  "UAH", "UGX", "USD", "USS", "UYU", "UZS", "VEB", "VND", "VUV", "WST", "XAF", "XAG", "XAU",
                  "XCD", "XDR", "XOF", "XPD", "XPF", "XPT", "YER", "YUM", "ZAR", "ZMK", "ZWD")

enum class USERCONTENTTYPE { PROCESSUSER, CANCELUSER };
// These values tag each USERCONTENT entry through its TYPE attribute.
MORVANT_SOAP_ENUM(USERCONTENTTYPE, DefaultServiceNamespace, "USERCONTENTTYPE", "PROCESSUSER", "CANCELUSER")

enum class SIGNTYPE { HSM_CUSTOMER, HSM_ENTEGRATOR, HSM_CLIENT_SIGNED, TOKEN_CUSTOMER, TOKEN_ENTEGRATOR };
// These values travel as the SIGNTYPE attribute of USERCONTENT.
MORVANT_SOAP_ENUM(SIGNTYPE, DefaultServiceNamespace, "SIGNTYPE", "HSM_CUSTOMER", "HSM_ENTEGRATOR",
                  "HSM_CLIENT_SIGNED", "TOKEN_CUSTOMER", "TOKEN_ENTEGRATOR")

enum class USERTYPE { USER, ARCHIVE, EARCHIVE };
// These values travel as the USERTYPE attribute of USERCONTENT.
MORVANT_SOAP_ENUM(USERTYPE, DefaultServiceNamespace, "USERTYPE", "USER", "ARCHIVE", "EARCHIVE")

enum class TYPE_ { CSV, XML };
// This enum is registered as TYPE, and the member that holds it also carries the trailing
// underscore.
MORVANT_SOAP_ENUM(TYPE_, DefaultServiceNamespace, "TYPE", "CSV", "XML")

struct CHANGE_INFOType {
    // Creation date, position and user are plain members, so they always hold a value. The update
    // fields are optional and stay absent until filled.
    Date CDATE{};
    std::int64_t CPOSITION_ID{};
    std::int64_t CUSER_ID{};
    Opt<Date> UDATE;
    Opt<std::int64_t> UPOSITION_ID;
    Opt<std::int64_t> UUSER_ID;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(CHANGE_INFOType, EdmCommonNamespace, "CHANGE_INFOType",
                              MORVANT_SOAP_ELEMENT(CDATE, "CDATE"),
                              MORVANT_SOAP_ELEMENT(CPOSITION_ID, "CPOSITION_ID"),
                              MORVANT_SOAP_ELEMENT(CUSER_ID, "CUSER_ID"),
                              MORVANT_SOAP_ELEMENT(UDATE, "UDATE"),
                              MORVANT_SOAP_ELEMENT(UPOSITION_ID, "UPOSITION_ID"),
                              MORVANT_SOAP_ELEMENT(UUSER_ID, "UUSER_ID"))

struct ATTRIBUTESTYPE {
    // This goes out as the NAME attribute of each ATTRIBUTES element, not as a child element.
    Opt<std::string> NAME_;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ATTRIBUTESTYPE, EdmCommonNamespace, "ATTRIBUTESTYPE",
                              MORVANT_SOAP_ELEMENT(NAME_, "NAME", Attribute))

struct REQUEST_HEADERType {
    // Every header field except the ATTRIBUTES list is optional, so a header may carry as few of
    // them as a call needs.
    Opt<std::string> SESSION_ID;
    Opt<std::string> CLIENT_TXN_ID;
    Opt<std::int64_t> INTL_TXN_ID;
    Opt<std::int64_t> INTL_PARENT_TXN_ID;
    Opt<DateTime> ACTION_DATE;
    Opt<common::CHANGE_INFOType> CHANGE_INFO;
    Opt<std::string> REASON;
    Opt<std::string> APPLICATION_NAME;
    Opt<std::string> HOSTNAME;
    Opt<std::string> CHANNEL_NAME;
    Opt<std::string> SIMULATION_FLAG;
    Opt<std::string> COMPRESSED;
    // Registered as Unbounded, each vector entry becomes its own ATTRIBUTES element inline in the
    // header.
    std::vector<common::ATTRIBUTESTYPE> ATTRIBUTES;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(
    REQUEST_HEADERType, DefaultServiceNamespace, "REQUEST_HEADERType",
    MORVANT_SOAP_ELEMENT(SESSION_ID, "SESSION_ID"), MORVANT_SOAP_ELEMENT(CLIENT_TXN_ID, "CLIENT_TXN_ID"),
    MORVANT_SOAP_ELEMENT(INTL_TXN_ID, "INTL_TXN_ID"),
    MORVANT_SOAP_ELEMENT(INTL_PARENT_TXN_ID, "INTL_PARENT_TXN_ID"),
    MORVANT_SOAP_ELEMENT(ACTION_DATE, "ACTION_DATE"), MORVANT_SOAP_ELEMENT(CHANGE_INFO, "CHANGE_INFO"),
    MORVANT_SOAP_ELEMENT(REASON, "REASON"), MORVANT_SOAP_ELEMENT(APPLICATION_NAME, "APPLICATION_NAME"),
    MORVANT_SOAP_ELEMENT(HOSTNAME, "HOSTNAME"), MORVANT_SOAP_ELEMENT(CHANNEL_NAME, "CHANNEL_NAME"),
    MORVANT_SOAP_ELEMENT(SIMULATION_FLAG, "SIMULATION_FLAG"), MORVANT_SOAP_ELEMENT(COMPRESSED, "COMPRESSED"),
    MORVANT_SOAP_ELEMENT(ATTRIBUTES, "ATTRIBUTES", Unbounded))

struct REQUEST {
    // This is optional, so a request may go out without any header element.
    Opt<common::REQUEST_HEADERType> REQUEST_HEADER;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(REQUEST, DefaultServiceNamespace, "REQUEST",
                              MORVANT_SOAP_ELEMENT(REQUEST_HEADER, "REQUEST_HEADER"))

struct REQUEST_RETURNType {
    std::int64_t INTL_TXN_ID{};
    Opt<std::string> CLIENT_TXN_ID;
    // The send code copies this into EdmAnswer::ReturnCode, and only when REQUEST_RETURN was
    // stored.
    std::int32_t RETURN_CODE{};
    // This list is Unbounded like ATTRIBUTES. Each WARNINGS element becomes one string, and an
    // answer with none leaves the vector empty.
    std::vector<std::string> WARNINGS;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(REQUEST_RETURNType, DefaultServiceNamespace, "REQUEST_RETURNType",
                              MORVANT_SOAP_ELEMENT(INTL_TXN_ID, "INTL_TXN_ID"),
                              MORVANT_SOAP_ELEMENT(CLIENT_TXN_ID, "CLIENT_TXN_ID"),
                              MORVANT_SOAP_ELEMENT(RETURN_CODE, "RETURN_CODE"),
                              MORVANT_SOAP_ELEMENT(WARNINGS, "WARNINGS", Unbounded))

struct REQUEST_ERRORType {
    std::int64_t INTL_TXN_ID{};
    Opt<std::string> CLIENT_TXN_ID;
    // Only the transaction number and this code are plain members. The descriptions, stack trace
    // and element index are optional.
    std::int32_t ERROR_CODE{};
    Opt<std::string> ERROR_SHORT_DES;
    Opt<std::string> ERROR_LONG_DES;
    Opt<std::string> STACKTRACE;
    Opt<std::int32_t> ERROR_ELEMENT_INDEX;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(REQUEST_ERRORType, DefaultServiceNamespace, "REQUEST_ERRORType",
                              MORVANT_SOAP_ELEMENT(INTL_TXN_ID, "INTL_TXN_ID"),
                              MORVANT_SOAP_ELEMENT(CLIENT_TXN_ID, "CLIENT_TXN_ID"),
                              MORVANT_SOAP_ELEMENT(ERROR_CODE, "ERROR_CODE"),
                              MORVANT_SOAP_ELEMENT(ERROR_SHORT_DES, "ERROR_SHORT_DES"),
                              MORVANT_SOAP_ELEMENT(ERROR_LONG_DES, "ERROR_LONG_DES"),
                              MORVANT_SOAP_ELEMENT(STACKTRACE, "STACKTRACE"),
                              MORVANT_SOAP_ELEMENT(ERROR_ELEMENT_INDEX, "ERROR_ELEMENT_INDEX"))

struct AmountType {
    // The amount is the element's text content, not a child element.
    Decimal Text{};
    // This is an attribute qualified in the currency code list namespace, so it is written with
    // that namespace rather than unqualified like the other attributes.
    common::CurrencyCodeContentType currencyID{};
};
MORVANT_SOAP_UNQUALIFIED_TYPE(AmountType, UnqualifiedDataTypesNamespace, "AmountType",
                              MORVANT_SOAP_ELEMENT(Text, "Text", TextContent),
                              MORVANT_SOAP_ELEMENT(currencyID, "currencyID", Attribute,
                                                   InNamespace{CurrencyCodeListNamespace}))

struct base64Binary {
    // The binary content is carried as the element's text. contentType is an attribute and, unlike
    // the other attributes in this file, is qualified in the xmlmime namespace.
    Bytes Text{};
    Opt<std::string> contentType;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(base64Binary, XmlMimeNamespace, "base64Binary",
                              MORVANT_SOAP_ELEMENT(Text, "Text", TextContent),
                              MORVANT_SOAP_ELEMENT(contentType, "contentType", Attribute | Qualified))

struct SENDER {
    // Both members are attributes, so a SENDER element has no children. The send code fills them
    // from the document header's SENDER and FROM.
    Opt<std::string> vkn;
    Opt<std::string> alias;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SENDER, DefaultServiceNamespace, "SENDER",
                              MORVANT_SOAP_ELEMENT(vkn, "vkn", Attribute),
                              MORVANT_SOAP_ELEMENT(alias, "alias", Attribute))

struct SENDER2 {
    // This has the same shape and the same wire name, SENDER, as the type above, registered as a
    // separate C++ type.
    Opt<std::string> vkn;
    Opt<std::string> alias;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SENDER2, DefaultServiceNamespace, "SENDER",
                              MORVANT_SOAP_ELEMENT(vkn, "vkn", Attribute),
                              MORVANT_SOAP_ELEMENT(alias, "alias", Attribute))

struct RECEIVER {
    // The send code fills these attributes from the document header's RECEIVER and TO_.
    Opt<std::string> vkn;
    Opt<std::string> alias;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(RECEIVER, DefaultServiceNamespace, "RECEIVER",
                              MORVANT_SOAP_ELEMENT(vkn, "vkn", Attribute),
                              MORVANT_SOAP_ELEMENT(alias, "alias", Attribute))

struct RECEIVER2 {
    // This has the same shape and the same wire name, RECEIVER, as the type above, registered as a
    // separate C++ type.
    Opt<std::string> vkn;
    Opt<std::string> alias;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(RECEIVER2, DefaultServiceNamespace, "RECEIVER",
                              MORVANT_SOAP_ELEMENT(vkn, "vkn", Attribute),
                              MORVANT_SOAP_ELEMENT(alias, "alias", Attribute))

struct USERCONTENT : common::base64Binary {
    // These are four attributes added to the inherited binary content and its contentType. TYPE_
    // goes on the wire as TYPE.
    Opt<std::string> USERID;
    Opt<common::USERTYPE> USERTYPE;
    Opt<common::SIGNTYPE> SIGNTYPE;
    Opt<common::USERCONTENTTYPE> TYPE_;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(USERCONTENT, common::base64Binary, DefaultServiceNamespace,
                                      "USERCONTENT", MORVANT_SOAP_ELEMENT(USERID, "USERID", Attribute),
                                      MORVANT_SOAP_ELEMENT(USERTYPE, "USERTYPE", Attribute),
                                      MORVANT_SOAP_ELEMENT(SIGNTYPE, "SIGNTYPE", Attribute),
                                      MORVANT_SOAP_ELEMENT(TYPE_, "TYPE", Attribute))

struct LoginRequest2 : common::REQUEST {
    // Both credentials are optional elements that sit beside the header inherited from REQUEST.
    Opt<std::string> USER_NAME;
    Opt<std::string> PASSWORD;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(LoginRequest2, common::REQUEST, DefaultServiceNamespace, "LoginRequest",
                                      MORVANT_SOAP_ELEMENT(USER_NAME, "USER_NAME"),
                                      MORVANT_SOAP_ELEMENT(PASSWORD, "PASSWORD"))

struct LoginRequest : common::LoginRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(LoginRequest, common::LoginRequest2, DefaultServiceNamespace,
                                      "LoginRequest")

struct LoginResponse2 {
    // REQUEST_RETURN is optional in every response in this file, which is why the send code checks
    // Stored() before reading RETURN_CODE.
    Opt<common::REQUEST_RETURNType> REQUEST_RETURN;
    // This is optional, so a login answer may come without a session identifier.
    Opt<std::string> SESSION_ID;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(LoginResponse2, DefaultServiceNamespace, "LoginResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(SESSION_ID, "SESSION_ID"))

struct LoginResponse : common::LoginResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(LoginResponse, common::LoginResponse2, DefaultServiceNamespace,
                                      "LoginResponse")

struct LogoutRequest2 : common::REQUEST {};
// Logout adds no fields to REQUEST, so a logout request carries only the optional header.
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(LogoutRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "LogoutRequest")

struct LogoutRequest : common::LogoutRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(LogoutRequest, common::LogoutRequest2, DefaultServiceNamespace,
                                      "LogoutRequest")

struct LogoutResponse2 {
    // The logout answer carries only the optional return block.
    Opt<common::REQUEST_RETURNType> REQUEST_RETURN;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(LogoutResponse2, DefaultServiceNamespace, "LogoutResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"))

struct LogoutResponse : common::LogoutResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(LogoutResponse, common::LogoutResponse2, DefaultServiceNamespace,
                                      "LogoutResponse")

struct GetSessionInfoRequest2 : common::REQUEST {
    // The element name is SESION_ID, spelled exactly as here in both C++ and on the wire. It is a
    // separate field from the header's SESSION_ID.
    Opt<std::string> SESION_ID;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetSessionInfoRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "GetSessionInfoRequest", MORVANT_SOAP_ELEMENT(SESION_ID, "SESION_ID"))

struct GetSessionInfoRequest : common::GetSessionInfoRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetSessionInfoRequest, common::GetSessionInfoRequest2,
                                      DefaultServiceNamespace, "GetSessionInfoRequest")

struct GetSessionInfoResponse2 {
    Opt<common::REQUEST_RETURNType> REQUEST_RETURN;
    // ISVALID is a plain bool that defaults to false.
    bool ISVALID{};
    // This is the only member in the file that uses std::optional with Nillable instead of Opt, so
    // it can arrive as a nil element.
    std::optional<DateTime> EXISTFROM;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetSessionInfoResponse2, DefaultServiceNamespace, "GetSessionInfoResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(ISVALID, "ISVALID"),
                              MORVANT_SOAP_ELEMENT(EXISTFROM, "EXISTFROM", Nillable))

struct GetSessionInfoResponse : common::GetSessionInfoResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetSessionInfoResponse, common::GetSessionInfoResponse2,
                                      DefaultServiceNamespace, "GetSessionInfoResponse")

struct GetUserListBinaryRequest2 : common::REQUEST {
    // This selects CSV or XML for the list and is registered as the element TYPE.
    Opt<common::TYPE_> TYPE_;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetUserListBinaryRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "GetUserListBinaryRequest", MORVANT_SOAP_ELEMENT(TYPE_, "TYPE"))

struct GetUserListBinaryRequest : common::GetUserListBinaryRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetUserListBinaryRequest, common::GetUserListBinaryRequest2,
                                      DefaultServiceNamespace, "GetUserListBinaryRequest")

struct GetUserListBinaryResponse2 {
    // The user list arrives as one optional binary item, not as a list of entries.
    Opt<common::base64Binary> Item;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetUserListBinaryResponse2, DefaultServiceNamespace,
                              "GetUserListBinaryResponse", MORVANT_SOAP_ELEMENT(Item, "Item"))

struct GetUserListBinaryResponse : common::GetUserListBinaryResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetUserListBinaryResponse, common::GetUserListBinaryResponse2,
                                      DefaultServiceNamespace, "GetUserListBinaryResponse")

using Array_Of_ATTRIBUTESTYPE = std::vector<common::ATTRIBUTESTYPE>;
using Array_Of_string = std::vector<std::string>;
using Array_Of_token = std::vector<std::string>;
using ArrayOfBase64Binary = std::vector<common::base64Binary>;
using Array_Of_USERCONTENT = std::vector<common::USERCONTENT>;
// The detail of both services' faults; raised with the fault's text as its message.
struct RequestFault : platform::soap::ERemotableException, REQUEST_ERRORType {};
// The registration names only REQUEST_ERRORType as the base, so ERemotableException takes no part
// in the XML mapping.
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(RequestFault, common::REQUEST_ERRORType, DefaultServiceNamespace,
                                      "RequestFault")

}  // namespace morvant::integrators::edm::common
