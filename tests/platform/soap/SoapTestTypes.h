#pragma once

#include <optional>

#include "platform/soap/Client.h"

// Message types of a made-up service that use every element form the runtime supports.
namespace morvant::platform::soap::testtypes {

inline const std::string kNs = "urn:morvant:test";
inline const std::string kOtherNs = "urn:morvant:other";
inline const std::string kCodeNs = "urn:morvant:codes";
inline const std::string kMimeNs = "http://www.w3.org/2005/05/xmlmime";

enum class Color { Red, Green, Blue };
MORVANT_SOAP_ENUM(Color, kNs, "Color", "red", "green", "BLUE")

// A value with an attribute and text content, as UBL amounts travel.
struct Amount {
    std::string currencyID;
    Decimal Value;
};
MORVANT_SOAP_TYPE(Amount, kNs, "Amount",
                  MORVANT_SOAP_ELEMENT(currencyID, "currencyID", Attribute, InNamespace{kCodeNs}),
                  MORVANT_SOAP_ELEMENT(Value, "Value", TextContent))

struct Line {
    std::string Code;
    Opt<Amount> Price;
};
MORVANT_SOAP_TYPE(Line, kOtherNs, "Line", MORVANT_SOAP_ELEMENT(Code, "Code"),
                  MORVANT_SOAP_ELEMENT(Price, "Price"))

// Bytes as the element's own text, with a qualified attribute; a derived type adds plain attributes.
struct base64Binary {
    Bytes Text;
    Opt<std::string> contentType;
};
MORVANT_SOAP_TYPE(base64Binary, kMimeNs, "base64Binary", MORVANT_SOAP_ELEMENT(Text, "Text", TextContent),
                  MORVANT_SOAP_ELEMENT(contentType, "contentType", Attribute | Qualified))

struct USERCONTENT : base64Binary {
    Opt<std::string> USERID;
    Opt<std::string> TYPE_;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(USERCONTENT, base64Binary, kNs, "USERCONTENT",
                                      MORVANT_SOAP_ELEMENT(USERID, "USERID", Attribute),
                                      MORVANT_SOAP_ELEMENT(TYPE_, "TYPE", Attribute))

// Elements without a namespace unless marked.
struct Party {
    std::string vkn;
    std::string Name;
    std::string Alias;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(Party, kOtherNs, "Party", MORVANT_SOAP_ELEMENT(vkn, "vkn", Attribute),
                              MORVANT_SOAP_ELEMENT(Name, "NAME"),
                              MORVANT_SOAP_ELEMENT(Alias, "Alias", Qualified))

struct Header {
    std::string Id;
    std::string version;
};
MORVANT_SOAP_TYPE(Header, kNs, "Header", MORVANT_SOAP_ELEMENT(version, "version", Attribute | Unqualified),
                  MORVANT_SOAP_ELEMENT(Id, "Id"))

struct Order : Header {
    Opt<std::string> Note;
    Opt<std::string> Empty;
    bool Flag = false;
    std::int32_t Count = 0;
    Opt<std::int64_t> Big;
    Opt<Color> Shade;
    Opt<Date> Day;
    Opt<DateTime> Stamp;
    Decimal Total;
    Opt<Bytes> Data;
    std::vector<Line> Lines;
    Opt<std::vector<std::string>> Tags;
    std::string TO_;
    Opt<std::string> Plain;
    std::optional<DateTime> Updated;
    Opt<USERCONTENT> Content;
    Opt<Party> Sender;
};
MORVANT_SOAP_DERIVED_TYPE(Order, Header, kNs, "OrderRequest", MORVANT_SOAP_ELEMENT(Note, "Note"),
                          MORVANT_SOAP_ELEMENT(Empty, "Empty"), MORVANT_SOAP_ELEMENT(Flag, "Flag"),
                          MORVANT_SOAP_ELEMENT(Count, "Count"), MORVANT_SOAP_ELEMENT(Big, "Big"),
                          MORVANT_SOAP_ELEMENT(Shade, "Shade"), MORVANT_SOAP_ELEMENT(Day, "Day"),
                          MORVANT_SOAP_ELEMENT(Stamp, "Stamp"), MORVANT_SOAP_ELEMENT(Total, "Total"),
                          MORVANT_SOAP_ELEMENT(Data, "Data"), MORVANT_SOAP_ELEMENT(Lines, "Lines", Unbounded),
                          MORVANT_SOAP_ELEMENT(Tags, "Tags", 0, "Tag"), MORVANT_SOAP_ELEMENT(TO_, "TO"),
                          MORVANT_SOAP_ELEMENT(Plain, "Plain", Unqualified),
                          MORVANT_SOAP_ELEMENT(Updated, "Updated", Nillable),
                          MORVANT_SOAP_ELEMENT(Content, "Content"), MORVANT_SOAP_ELEMENT(Sender, "Sender"))

struct LoginRequest {
    std::string userName;
    Opt<std::string> password;
};
MORVANT_SOAP_TYPE(LoginRequest, kNs, "LoginRequest", MORVANT_SOAP_ELEMENT(userName, "USER_NAME"),
                  MORVANT_SOAP_ELEMENT(password, "PASSWORD"))

struct LoginResponse {
    Opt<std::string> SESSION_ID;
};
MORVANT_SOAP_TYPE(LoginResponse, kNs, "LoginResponse", MORVANT_SOAP_ELEMENT(SESSION_ID, "SESSION_ID"))

// The fault class of the service.
struct ServiceFault : RemoteException {
    Opt<std::string> code;
    Opt<std::int32_t> errorCode;
};
MORVANT_SOAP_TYPE(ServiceFault, kNs, "ServiceFaultType", MORVANT_SOAP_ELEMENT(code, "code"),
                  MORVANT_SOAP_ELEMENT(errorCode, "errorCode"))

}  // namespace morvant::platform::soap::testtypes
