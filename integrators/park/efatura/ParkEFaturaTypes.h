/*
 * Declares the e-invoice service's message types as plain structs and registers each with the SOAP
 * descriptor macros, which give its XML type name, its namespace, and whether each member is
 * written as an element, an attribute or text. A send starts from a REQUEST_HEADERType and INVOICE
 * items in a SendInvoiceRequest or LoadInvoiceRequest. That request goes inside the SendInvoice or
 * LoadInvoice wrapper that forms the body, and the answer comes back as a REQUEST_RETURNType
 * inside the matching response wrapper. A login goes from Login to LoginResponse and its LoginRes.
 * The structs share no state, and each is declared and registered before any struct that holds it
 * or derives from it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "integrators/park/efatura/ParkNamespaces.h"
#include "platform/soap/Descriptor.h"

// The message types of Park's e-invoice service that the adapter fills and reads, with everything they hold:
// the request header, the parties, the invoice with its header and content, the answer record and the login
// result. Schema classes (wsdl, entity, common) write their elements without a namespace; Park's own classes
// and the operation wrappers write them in the Park service namespace.
namespace morvant::integrators::park::efatura {

namespace ns = ::morvant::integrators::park::efatura;
using platform::soap::Bytes;
using platform::soap::Date;
using platform::soap::DateTime;
using platform::soap::Decimal;
using platform::soap::Opt;

enum class FLAG_VALUE { Y, N };
// The strings are listed in the enumerators' order, Y then N; a new enumerator needs its string
// added at the same position.
MORVANT_SOAP_ENUM(FLAG_VALUE, kCommonNs, "FLAG_VALUE", "Y", "N")

// The user enumerations of the service description, which the e-despatch service names alike.
enum class USERCONTENTTYPE { PROCESSUSER, CANCELUSER };
// Registered in the wsdl schema namespace, while FLAG_VALUE sits in the common one.
MORVANT_SOAP_ENUM(USERCONTENTTYPE, kWsdlNs, "USERCONTENTTYPE", "PROCESSUSER", "CANCELUSER")

enum class USERTYPE {
    USER,
    ARCHIVE,
    EARCHIVE,
    EARCHIVE_ARCHIVE,
    EDESPATCH,
    EDESPATCH_ARCHIVE,
    SERBEST_MESLEK,
    MUSTAHSIL,
    CHANGECUSTOMER,
    ZREPORT
};
// Ten strings, one per enumerator and in the same order; they are separate literals, so renaming
// an enumerator does not change what is written.
MORVANT_SOAP_ENUM(USERTYPE, kWsdlNs, "USERTYPE", "USER", "ARCHIVE", "EARCHIVE", "EARCHIVE_ARCHIVE",
                  "EDESPATCH", "EDESPATCH_ARCHIVE", "SERBEST_MESLEK", "MUSTAHSIL", "CHANGECUSTOMER",
                  "ZREPORT")

enum class SIGNTYPE { HSM_CUSTOMER, HSM_ENTEGRATOR, HSM_CLIENT_SIGNED, TOKEN_CUSTOMER, TOKEN_ENTEGRATOR };
// As with the other enumerations, the listed strings, not the C++ names, are what reach the XML.
MORVANT_SOAP_ENUM(SIGNTYPE, kWsdlNs, "SIGNTYPE", "HSM_CUSTOMER", "HSM_ENTEGRATOR", "HSM_CLIENT_SIGNED",
                  "TOKEN_CUSTOMER", "TOKEN_ENTEGRATOR")

// The bytes of a document as the element's own text.
struct base64Binary {
    // Flagged TextContent, so the bytes are the element's own text rather than a child element.
    Bytes Value;
    // An attribute that also carries the Qualified flag, the only attribute in this file that
    // does.
    Opt<std::string> contentType;
};
MORVANT_SOAP_TYPE(base64Binary, kXmlMimeNs, "base64Binary", MORVANT_SOAP_ELEMENT(Value, "Value", TextContent),
                  MORVANT_SOAP_ELEMENT(contentType, "contentType", Attribute | Qualified))

struct ATTRIBUTESTYPE {
    // The C++ name ends in an underscore; the XML attribute is NAME, as the descriptor below
    // spells out.
    Opt<std::string> NAME_;
};
MORVANT_SOAP_TYPE(ATTRIBUTESTYPE, kCommonNs, "ATTRIBUTESTYPE", MORVANT_SOAP_ELEMENT(NAME_, "NAME", Attribute))

struct CHANGE_INFOType {
    // CDATE and the two C ids are plain members, so they are always written, the ids as 0 when not
    // set; the U members are Opt and are left out when unset.
    Date CDATE;
    std::int64_t CPOSITION_ID = 0;
    std::int64_t CUSER_ID = 0;
    Opt<Date> UDATE;
    Opt<std::int64_t> UPOSITION_ID;
    Opt<std::int64_t> UUSER_ID;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(CHANGE_INFOType, kCommonNs, "CHANGE_INFOType",
                              MORVANT_SOAP_ELEMENT(CDATE, "CDATE"),
                              MORVANT_SOAP_ELEMENT(CPOSITION_ID, "CPOSITION_ID"),
                              MORVANT_SOAP_ELEMENT(CUSER_ID, "CUSER_ID"),
                              MORVANT_SOAP_ELEMENT(UDATE, "UDATE"),
                              MORVANT_SOAP_ELEMENT(UPOSITION_ID, "UPOSITION_ID"),
                              MORVANT_SOAP_ELEMENT(UUSER_ID, "UUSER_ID"))

struct AmountType {
    // The amount is the element's text; the currency and the code-list version are attributes.
    Decimal Value;
    Opt<std::string> currencyID;
    Opt<std::string> currencyCodeListVersionID;
};
MORVANT_SOAP_TYPE(AmountType, kCommonNs, "AmountType", MORVANT_SOAP_ELEMENT(Value, "Value", TextContent),
                  MORVANT_SOAP_ELEMENT(currencyID, "currencyID", Attribute),
                  MORVANT_SOAP_ELEMENT(currencyCodeListVersionID, "currencyCodeListVersionID", Attribute))

struct REQUEST_HEADERType {
    // Every header member is Opt, so a header can carry only what a call needs, such as
    // SESSION_ID, and leave the rest unwritten.
    Opt<std::string> SESSION_ID;
    Opt<std::string> CLIENT_TXN_ID;
    Opt<std::int64_t> INTL_TXN_ID;
    Opt<std::int64_t> INTL_PARENT_TXN_ID;
    Opt<DateTime> ACTION_DATE;
    Opt<CHANGE_INFOType> CHANGE_INFO;
    Opt<std::string> REASON;
    Opt<std::string> APPLICATION_NAME;
    Opt<std::string> HOSTNAME;
    Opt<std::string> CHANNEL_NAME;
    Opt<std::string> SIMULATION_FLAG;
    Opt<std::string> COMPRESSED;
    // Unbounded lets ATTRIBUTES repeat, one element per item.
    Opt<std::vector<ATTRIBUTESTYPE>> ATTRIBUTES;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(
    REQUEST_HEADERType, kEntityNs, "REQUEST_HEADERType", MORVANT_SOAP_ELEMENT(SESSION_ID, "SESSION_ID"),
    MORVANT_SOAP_ELEMENT(CLIENT_TXN_ID, "CLIENT_TXN_ID"), MORVANT_SOAP_ELEMENT(INTL_TXN_ID, "INTL_TXN_ID"),
    MORVANT_SOAP_ELEMENT(INTL_PARENT_TXN_ID, "INTL_PARENT_TXN_ID"),
    MORVANT_SOAP_ELEMENT(ACTION_DATE, "ACTION_DATE"), MORVANT_SOAP_ELEMENT(CHANGE_INFO, "CHANGE_INFO"),
    MORVANT_SOAP_ELEMENT(REASON, "REASON"), MORVANT_SOAP_ELEMENT(APPLICATION_NAME, "APPLICATION_NAME"),
    MORVANT_SOAP_ELEMENT(HOSTNAME, "HOSTNAME"), MORVANT_SOAP_ELEMENT(CHANNEL_NAME, "CHANNEL_NAME"),
    MORVANT_SOAP_ELEMENT(SIMULATION_FLAG, "SIMULATION_FLAG"), MORVANT_SOAP_ELEMENT(COMPRESSED, "COMPRESSED"),
    MORVANT_SOAP_ELEMENT(ATTRIBUTES, "ATTRIBUTES", Unbounded))

// The base of every request class: the header comes first.
struct REQUEST {
    // Opt, so a request with no header writes only its own elements.
    Opt<REQUEST_HEADERType> REQUEST_HEADER;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(REQUEST, kEntityNs, "REQUEST",
                              MORVANT_SOAP_ELEMENT(REQUEST_HEADER, "REQUEST_HEADER"))

struct REQUEST_RETURNType {
    // INTL_TXN_ID and RETURN_CODE are plain, not Opt, so they are always present on the struct and
    // hold 0 until filled.
    std::int64_t INTL_TXN_ID = 0;
    Opt<std::string> CLIENT_TXN_ID;
    std::int32_t RETURN_CODE = 0;
    // Repeated WARNINGS elements, one string each.
    Opt<std::vector<std::string>> WARNINGS;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(REQUEST_RETURNType, kEntityNs, "REQUEST_RETURNType",
                              MORVANT_SOAP_ELEMENT(INTL_TXN_ID, "INTL_TXN_ID"),
                              MORVANT_SOAP_ELEMENT(CLIENT_TXN_ID, "CLIENT_TXN_ID"),
                              MORVANT_SOAP_ELEMENT(RETURN_CODE, "RETURN_CODE"),
                              MORVANT_SOAP_ELEMENT(WARNINGS, "WARNINGS", Unbounded))

// Parties of a send: attributes only.
struct SENDER {
    Opt<std::string> vkn;
    Opt<std::string> alias;
};
MORVANT_SOAP_TYPE(SENDER, kWsdlNs, "SENDER", MORVANT_SOAP_ELEMENT(vkn, "vkn", Attribute),
                  MORVANT_SOAP_ELEMENT(alias, "alias", Attribute))

struct RECEIVER {
    // Same shape as SENDER but a type of its own, registered under the XML name RECEIVER.
    Opt<std::string> vkn;
    Opt<std::string> alias;
};
MORVANT_SOAP_TYPE(RECEIVER, kWsdlNs, "RECEIVER", MORVANT_SOAP_ELEMENT(vkn, "vkn", Attribute),
                  MORVANT_SOAP_ELEMENT(alias, "alias", Attribute))

// The invoice header of a draft (XML type "HEADER").
struct HEADER2 {
    // SENDER and RECEIVER here are plain strings, unlike the party structs of the same names that
    // a send request holds.
    Opt<std::string> SENDER;
    Opt<std::string> RECEIVER;
    Opt<std::string> SUPPLIER;
    Opt<std::string> CUSTOMER;
    Opt<Date> ISSUE_DATE;
    Opt<AmountType> PAYABLE_AMOUNT;
    Opt<std::string> FROM;
    // The member is TO_ but the element is TO.
    Opt<std::string> TO_;
    Opt<std::string> PROFILEID;
    Opt<std::string> INVOICE_TYPE_CODE;
    Opt<std::string> STATUS;
    Opt<std::string> STATUS_DESCRIPTION;
    // The one numeric status member; the other status and response members are strings.
    Opt<std::int32_t> GIB_STATUS_CODE;
    Opt<std::string> GIB_STATUS_DESCRIPTION;
    Opt<std::string> DIRECTION;
    Opt<std::string> RESPONSE_CODE;
    Opt<std::string> RESPONSE_DESCRIPTION;
    Opt<std::string> FILENAME;
    Opt<std::string> HASH;
    // CDATE here is a DateTime, while ISSUE_DATE and the CDATE of CHANGE_INFOType are Dates.
    Opt<DateTime> CDATE;
    Opt<std::string> ENVELOPE_IDENTIFIER;
    Opt<std::string> GTB_REFNO;
    Opt<std::string> GTB_GCB_TESCILNO;
    Opt<std::string> GTB_FIILI_IHRACAT_TARIHI;
    Opt<std::string> STATUS_CODE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(
    HEADER2, kWsdlNs, "HEADER", MORVANT_SOAP_ELEMENT(SENDER, "SENDER"),
    MORVANT_SOAP_ELEMENT(RECEIVER, "RECEIVER"), MORVANT_SOAP_ELEMENT(SUPPLIER, "SUPPLIER"),
    MORVANT_SOAP_ELEMENT(CUSTOMER, "CUSTOMER"), MORVANT_SOAP_ELEMENT(ISSUE_DATE, "ISSUE_DATE"),
    MORVANT_SOAP_ELEMENT(PAYABLE_AMOUNT, "PAYABLE_AMOUNT"), MORVANT_SOAP_ELEMENT(FROM, "FROM"),
    MORVANT_SOAP_ELEMENT(TO_, "TO"), MORVANT_SOAP_ELEMENT(PROFILEID, "PROFILEID"),
    MORVANT_SOAP_ELEMENT(INVOICE_TYPE_CODE, "INVOICE_TYPE_CODE"), MORVANT_SOAP_ELEMENT(STATUS, "STATUS"),
    MORVANT_SOAP_ELEMENT(STATUS_DESCRIPTION, "STATUS_DESCRIPTION"),
    MORVANT_SOAP_ELEMENT(GIB_STATUS_CODE, "GIB_STATUS_CODE"),
    MORVANT_SOAP_ELEMENT(GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION"),
    MORVANT_SOAP_ELEMENT(DIRECTION, "DIRECTION"), MORVANT_SOAP_ELEMENT(RESPONSE_CODE, "RESPONSE_CODE"),
    MORVANT_SOAP_ELEMENT(RESPONSE_DESCRIPTION, "RESPONSE_DESCRIPTION"),
    MORVANT_SOAP_ELEMENT(FILENAME, "FILENAME"), MORVANT_SOAP_ELEMENT(HASH, "HASH"),
    MORVANT_SOAP_ELEMENT(CDATE, "CDATE"), MORVANT_SOAP_ELEMENT(ENVELOPE_IDENTIFIER, "ENVELOPE_IDENTIFIER"),
    MORVANT_SOAP_ELEMENT(GTB_REFNO, "GTB_REFNO"), MORVANT_SOAP_ELEMENT(GTB_GCB_TESCILNO, "GTB_GCB_TESCILNO"),
    MORVANT_SOAP_ELEMENT(GTB_FIILI_IHRACAT_TARIHI, "GTB_FIILI_IHRACAT_TARIHI"),
    MORVANT_SOAP_ELEMENT(STATUS_CODE, "STATUS_CODE"))

struct INVOICE {
    // ID, UUID and LIST_ID are attributes of the INVOICE element; the header and the content are
    // child elements.
    Opt<std::string> ID;
    Opt<std::string> UUID;
    Opt<std::int32_t> LIST_ID;
    // Written as an element named HEADER whose XML type is HEADER, the registered name of HEADER2.
    Opt<ns::HEADER2> HEADER;
    // CONTENT carries the invoice document's bytes through base64Binary.
    Opt<base64Binary> CONTENT;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(INVOICE, kWsdlNs, "INVOICE", MORVANT_SOAP_ELEMENT(ID, "ID", Attribute),
                              MORVANT_SOAP_ELEMENT(UUID, "UUID", Attribute),
                              MORVANT_SOAP_ELEMENT(LIST_ID, "LIST_ID", Attribute),
                              MORVANT_SOAP_ELEMENT(HEADER, "HEADER"),
                              MORVANT_SOAP_ELEMENT(CONTENT, "CONTENT"))

struct SendInvoiceRequest : REQUEST {
    // Types are qualified with ns:: because each member takes its type's name; once a member
    // SENDER is declared, an unqualified SENDER in the class would name the member, which C++ does
    // not allow for a name already used there.
    Opt<ns::SENDER> SENDER;
    Opt<ns::RECEIVER> RECEIVER;
    Opt<FLAG_VALUE> DISABLE_DATE_CONTROL;
    // Several invoices go in one request, each as its own INVOICE element.
    Opt<std::vector<ns::INVOICE>> INVOICE;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendInvoiceRequest, REQUEST, kWsdlNs, "SendInvoiceRequest",
                                      MORVANT_SOAP_ELEMENT(SENDER, "SENDER"),
                                      MORVANT_SOAP_ELEMENT(RECEIVER, "RECEIVER"),
                                      MORVANT_SOAP_ELEMENT(DISABLE_DATE_CONTROL, "DISABLE_DATE_CONTROL"),
                                      MORVANT_SOAP_ELEMENT(INVOICE, "INVOICE", Unbounded))

struct LoadInvoiceRequest : REQUEST {
    Opt<std::vector<ns::INVOICE>> INVOICE;
    // Listed after the invoices, whereas the send request lists its DISABLE_DATE_CONTROL flag
    // before them.
    Opt<FLAG_VALUE> VALIDATION_FLAG;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(LoadInvoiceRequest, REQUEST, kWsdlNs, "LoadInvoiceRequest",
                                      MORVANT_SOAP_ELEMENT(INVOICE, "INVOICE", Unbounded),
                                      MORVANT_SOAP_ELEMENT(VALIDATION_FLAG, "VALIDATION_FLAG"))

// The result classes of the two sends (wsdl schema namespace, named like the wrappers).
struct SendInvoiceResponse2 {
    // The suffix keeps the C++ name apart from the Park-namespace wrapper below; in the XML this
    // type is SendInvoiceResponse in the wsdl namespace.
    Opt<REQUEST_RETURNType> REQUEST_RETURN;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendInvoiceResponse2, kWsdlNs, "SendInvoiceResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"))

struct LoadInvoiceResponse2 {
    // Likewise registered as LoadInvoiceResponse, the same local name as the Park-namespace
    // wrapper below, told apart by namespace.
    Opt<REQUEST_RETURNType> REQUEST_RETURN;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(LoadInvoiceResponse2, kWsdlNs, "LoadInvoiceResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"))

// Park's own classes (Park service namespace, qualified elements).
struct DataObject {};
// No members: DataObject and DataModelObject only give Customer its chain of XML base types in the
// Park service namespace.
MORVANT_SOAP_TYPE(DataObject, kParkServiceNs, "DataObject")

struct DataModelObject : DataObject {};
MORVANT_SOAP_DERIVED_TYPE(DataModelObject, DataObject, kParkServiceNs, "DataModelObject")

struct Customer : DataModelObject {
    // Plain members (ints, bools, CreateDate) are always written, as 0, false or a default
    // DateTime when unset; the Opt strings are left out when unset.
    std::int32_t CustomerId = 0;
    bool Deleted = false;
    DateTime CreateDate;
    // UpdateDate, UpdateUser and RegistryDate use std::optional and are registered Nillable,
    // unlike the Opt members around them.
    std::optional<DateTime> UpdateDate;
    std::int32_t CreateUser = 0;
    std::optional<std::int32_t> UpdateUser;
    Opt<std::string> Taxoridno;
    Opt<std::string> TaxOffice;
    Opt<std::string> CustomerName;
    Opt<std::string> PostboxAlias;
    Opt<std::string> SenderAlias;
    bool IsIndividualCompany = false;
    bool IsBatch = false;
    Opt<std::string> BatchId;
    Opt<std::string> BatchDescription;
    std::int32_t Phonedesc = 0;
    Opt<std::string> PhoneNr;
    Opt<std::string> FaxNr;
    Opt<std::string> EmailAddr;
    Opt<std::string> BuildingNr;
    Opt<std::string> StreetName;
    Opt<std::string> AddressStreet2;
    std::int32_t District = 0;
    std::int32_t City = 0;
    std::int32_t Country = 0;
    Opt<std::string> PostalCode;
    Opt<std::string> WebSiteUrl;
    Opt<std::string> NaceCode;
    bool IsNameChanged = false;
    std::optional<DateTime> RegistryDate;
    std::int32_t Invoice = 0;
    std::int32_t Earchive = 0;
    Opt<std::string> DefterUserName;
    Opt<std::string> DefterPassword;
    std::int32_t SmsFlag = 0;
};
MORVANT_SOAP_DERIVED_TYPE(
    Customer, DataModelObject, kParkServiceNs, "Customer", MORVANT_SOAP_ELEMENT(CustomerId, "CustomerId"),
    MORVANT_SOAP_ELEMENT(Deleted, "Deleted"), MORVANT_SOAP_ELEMENT(CreateDate, "CreateDate"),
    MORVANT_SOAP_ELEMENT(UpdateDate, "UpdateDate", Nillable), MORVANT_SOAP_ELEMENT(CreateUser, "CreateUser"),
    MORVANT_SOAP_ELEMENT(UpdateUser, "UpdateUser", Nillable), MORVANT_SOAP_ELEMENT(Taxoridno, "Taxoridno"),
    MORVANT_SOAP_ELEMENT(TaxOffice, "TaxOffice"), MORVANT_SOAP_ELEMENT(CustomerName, "CustomerName"),
    MORVANT_SOAP_ELEMENT(PostboxAlias, "PostboxAlias"), MORVANT_SOAP_ELEMENT(SenderAlias, "SenderAlias"),
    MORVANT_SOAP_ELEMENT(IsIndividualCompany, "IsIndividualCompany"),
    MORVANT_SOAP_ELEMENT(IsBatch, "IsBatch"), MORVANT_SOAP_ELEMENT(BatchId, "BatchId"),
    MORVANT_SOAP_ELEMENT(BatchDescription, "BatchDescription"), MORVANT_SOAP_ELEMENT(Phonedesc, "Phonedesc"),
    MORVANT_SOAP_ELEMENT(PhoneNr, "PhoneNr"), MORVANT_SOAP_ELEMENT(FaxNr, "FaxNr"),
    MORVANT_SOAP_ELEMENT(EmailAddr, "EmailAddr"), MORVANT_SOAP_ELEMENT(BuildingNr, "BuildingNr"),
    MORVANT_SOAP_ELEMENT(StreetName, "StreetName"), MORVANT_SOAP_ELEMENT(AddressStreet2, "AddressStreet2"),
    MORVANT_SOAP_ELEMENT(District, "District"), MORVANT_SOAP_ELEMENT(City, "City"),
    MORVANT_SOAP_ELEMENT(Country, "Country"), MORVANT_SOAP_ELEMENT(PostalCode, "PostalCode"),
    MORVANT_SOAP_ELEMENT(WebSiteUrl, "WebSiteUrl"), MORVANT_SOAP_ELEMENT(NaceCode, "NaceCode"),
    MORVANT_SOAP_ELEMENT(IsNameChanged, "IsNameChanged"),
    MORVANT_SOAP_ELEMENT(RegistryDate, "RegistryDate", Nillable), MORVANT_SOAP_ELEMENT(Invoice, "Invoice"),
    MORVANT_SOAP_ELEMENT(Earchive, "Earchive"), MORVANT_SOAP_ELEMENT(DefterUserName, "DefterUserName"),
    MORVANT_SOAP_ELEMENT(DefterPassword, "DefterPassword"), MORVANT_SOAP_ELEMENT(SmsFlag, "SmsFlag"))

struct CustomerExtended : Customer {
    // Adds FullName after Customer's members; LoginRes holds its customers as this derived type.
    Opt<std::string> FullName;
};
MORVANT_SOAP_DERIVED_TYPE(CustomerExtended, Customer, kParkServiceNs, "CustomerExtended",
                          MORVANT_SOAP_ELEMENT(FullName, "FullName"))

// The login result.
struct LoginRes {
    // A plain bool, false unless the answer sets it.
    bool IsSuccessLogin = false;
    Opt<std::string> SessionId;
    // Member Message_, element Message.
    Opt<std::string> Message_;
    // The login's customers, as CustomerExtended items.
    Opt<std::vector<CustomerExtended>> CustomerList;
};
MORVANT_SOAP_TYPE(LoginRes, kParkServiceNs, "LoginRes",
                  MORVANT_SOAP_ELEMENT(IsSuccessLogin, "IsSuccessLogin"),
                  MORVANT_SOAP_ELEMENT(SessionId, "SessionId"), MORVANT_SOAP_ELEMENT(Message_, "Message"),
                  MORVANT_SOAP_ELEMENT(CustomerList, "CustomerList", 0, "CustomerExtended"))

// ---- literal wrappers of the called operations (each is the body element itself)
struct Login {
    // userName and password are the wrapper's direct children, in the Park service namespace.
    Opt<std::string> userName;
    Opt<std::string> password;
};
MORVANT_SOAP_TYPE(Login, kParkServiceNs, "Login", MORVANT_SOAP_ELEMENT(userName, "userName"),
                  MORVANT_SOAP_ELEMENT(password, "password"))

struct LoginResponse {
    // LoginResult holds the LoginRes; this wrapper, like the request, is in the Park service
    // namespace.
    Opt<LoginRes> LoginResult;
};
MORVANT_SOAP_TYPE(LoginResponse, kParkServiceNs, "LoginResponse",
                  MORVANT_SOAP_ELEMENT(LoginResult, "LoginResult"))

struct SendInvoice {
    // A wsdl-namespace request class inside a Park-namespace wrapper; the member needs ns::
    // because it takes its type's name.
    Opt<ns::SendInvoiceRequest> SendInvoiceRequest;
};
MORVANT_SOAP_TYPE(SendInvoice, kParkServiceNs, "SendInvoice",
                  MORVANT_SOAP_ELEMENT(SendInvoiceRequest, "SendInvoiceRequest"))

struct SendInvoiceResponse {
    // A send's REQUEST_RETURN is read through SendInvoiceResult and its SendInvoiceResponse2.
    Opt<SendInvoiceResponse2> SendInvoiceResult;
};
MORVANT_SOAP_TYPE(SendInvoiceResponse, kParkServiceNs, "SendInvoiceResponse",
                  MORVANT_SOAP_ELEMENT(SendInvoiceResult, "SendInvoiceResult"))

struct LoadInvoice {
    // Same pattern as SendInvoice, for a load.
    Opt<ns::LoadInvoiceRequest> LoadInvoiceRequest;
};
MORVANT_SOAP_TYPE(LoadInvoice, kParkServiceNs, "LoadInvoice",
                  MORVANT_SOAP_ELEMENT(LoadInvoiceRequest, "LoadInvoiceRequest"))

struct LoadInvoiceResponse {
    // A load's REQUEST_RETURN is read through LoadInvoiceResult.
    Opt<LoadInvoiceResponse2> LoadInvoiceResult;
};
MORVANT_SOAP_TYPE(LoadInvoiceResponse, kParkServiceNs, "LoadInvoiceResponse",
                  MORVANT_SOAP_ELEMENT(LoadInvoiceResult, "LoadInvoiceResult"))

}  // namespace morvant::integrators::park::efatura
