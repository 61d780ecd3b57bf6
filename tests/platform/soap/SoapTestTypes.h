#pragma once

#include <optional>

#include "platform/soap/Client.h"

// Message types of a made-up service that use every element form the runtime supports, some in the compact
// form and some as a struct with a table beside it.
namespace morvant::platform::soap::testtypes {

// The SOAP 1.1 envelope the runtime writes around a request's body.
inline const std::string kEnvelope11 =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
    "<SOAP-ENV:Body>";
inline const std::string kEnvelopeEnd = "</SOAP-ENV:Body></SOAP-ENV:Envelope>";

inline const std::string kNs = "urn:morvant:test";
inline const std::string kOtherNs = "urn:morvant:other";
inline const std::string kCodeNs = "urn:morvant:codes";
inline const std::string kMimeNs = "http://www.w3.org/2005/05/xmlmime";

MORVANT_SOAP_ENUMERATION(Color, kNs, "Color", (Red, "red"), (Green, "green"), (Blue, "BLUE"));

// A value with an attribute and text content, as UBL amounts travel.
struct Amount {
    std::string currencyID;
    Decimal Value;
};
MORVANT_SOAP_TYPE(Amount, kNs, "Amount",
                  MORVANT_SOAP_ELEMENT(currencyID, "currencyID", Attribute, InNamespace{kCodeNs}),
                  MORVANT_SOAP_ELEMENT(Value, "Value", TextContent))

MORVANT_SOAP_STRUCT(Line, kOtherNs, "Line",
                    (std::string, Code),
                    (Opt<Amount>, Price));

// Bytes as the element's own text, with a qualified attribute; a derived type adds plain attributes.
struct base64Binary {
    Bytes Text;
    Opt<std::string> contentType;
};
MORVANT_SOAP_TYPE(base64Binary, kMimeNs, "base64Binary", MORVANT_SOAP_ELEMENT(Text, "Text", TextContent),
                  MORVANT_SOAP_ELEMENT(contentType, "contentType", Attribute | Qualified))

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(USERCONTENT, base64Binary, kNs, "USERCONTENT",
                                        (Opt<std::string>, USERID, "USERID", Attribute),
                                        (Opt<std::string>, TYPE_, "TYPE", Attribute));

// Elements without a namespace unless marked.
MORVANT_SOAP_UNQUALIFIED_STRUCT(Party, kOtherNs, "Party",
                                (std::string, vkn, "vkn", Attribute),
                                (std::string, Name, "NAME"),
                                (std::string, Alias, "Alias", Qualified));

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

MORVANT_SOAP_STRUCT(LoginRequest, kNs, "LoginRequest",
                    (std::string, userName, "USER_NAME"),
                    (Opt<std::string>, password, "PASSWORD"));

MORVANT_SOAP_STRUCT(LoginResponse, kNs, "LoginResponse",
                    (Opt<std::string>, SESSION_ID));

// The fault class of the service.
MORVANT_SOAP_FAULT(ServiceFault, kNs, "ServiceFaultType",
                   (Opt<std::string>, code),
                   (Opt<std::int32_t>, errorCode));

}  // namespace morvant::platform::soap::testtypes
