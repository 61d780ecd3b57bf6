/*
 * Maps each message type to XML by pairing a plain struct with a MORVANT_SOAP_* registration. The
 * registration names the type's XML namespace and type name and lists every field with its element
 * name and flags. Registrations come in UNQUALIFIED and plain forms. The DERIVED forms name a base
 * whose registration supplies the inherited fields, so a derived entry lists only the fields it
 * adds. Opt fields may be absent; fields outside Opt and std::optional always hold a value,
 * starting at their zero or false default. Shared pieces such as REQUEST, REQUEST_RETURNType and
 * the namespaces come from the e-invoice types through the using declarations, and each type is
 * declared before any type that holds it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "integrators/park/efatura/ParkEFaturaTypes.h"
#include "integrators/park/efatura/ParkNamespaces.h"
#include "platform/soap/Descriptor.h"

// The message types of Park's e-despatch service that the adapter fills and reads: the send and draft
// requests with their despatch advice, header and parties, their answers and the login result. Park's own
// classes lie in the placeholder service namespace of this service.
namespace morvant::integrators::park::eirsaliye {

namespace ns = ::morvant::integrators::park::eirsaliye;
using efatura::ATTRIBUTESTYPE;
using efatura::base64Binary;
using efatura::CHANGE_INFOType;
using efatura::kCommonNs;
using efatura::kEntityNs;
using efatura::kPlaceholderServiceNs;
using efatura::kWsdlNs;
using efatura::REQUEST;
using efatura::REQUEST_HEADERType;
using efatura::REQUEST_RETURNType;
using efatura::SIGNTYPE;
using efatura::USERCONTENTTYPE;
using efatura::USERTYPE;
using platform::soap::Date;
using platform::soap::DateTime;
using platform::soap::Opt;

// Registered in the common namespace, while PRINTED_FLAG below lives in the wsdl namespace. The
// macro lists the XML values in the same order as the enumerators, so the two lists must change
// together.
enum class CONTENT_TYPE { XML, PDF, HTML };
MORVANT_SOAP_ENUM(CONTENT_TYPE, kCommonNs, "CONTENT_TYPE", "XML", "PDF", "HTML")

enum class PRINTED_FLAG { Y, N };
MORVANT_SOAP_ENUM(PRINTED_FLAG, kWsdlNs, "PRINTED_FLAG", "Y", "N")

struct REQUEST_ERRORType {
    // Park's error block, in the entity namespace. INTL_TXN_ID and ERROR_CODE are plain integers
    // that read 0 when unset; the other fields are Opt.
    std::int64_t INTL_TXN_ID = 0;
    Opt<std::string> CLIENT_TXN_ID;
    std::int32_t ERROR_CODE = 0;
    Opt<std::string> ERROR_SHORT_DES;
    Opt<std::string> ERROR_LONG_DES;
    Opt<std::string> STACKTRACE;
    Opt<std::int32_t> ERROR_ELEMENT_INDEX;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(REQUEST_ERRORType, kEntityNs, "REQUEST_ERRORType",
                              MORVANT_SOAP_ELEMENT(INTL_TXN_ID, "INTL_TXN_ID"),
                              MORVANT_SOAP_ELEMENT(CLIENT_TXN_ID, "CLIENT_TXN_ID"),
                              MORVANT_SOAP_ELEMENT(ERROR_CODE, "ERROR_CODE"),
                              MORVANT_SOAP_ELEMENT(ERROR_SHORT_DES, "ERROR_SHORT_DES"),
                              MORVANT_SOAP_ELEMENT(ERROR_LONG_DES, "ERROR_LONG_DES"),
                              MORVANT_SOAP_ELEMENT(STACKTRACE, "STACKTRACE"),
                              MORVANT_SOAP_ELEMENT(ERROR_ELEMENT_INDEX, "ERROR_ELEMENT_INDEX"))

// A party inside a despatch header: attributes only.
struct PARTINFO {
    // This header party uses uppercase attribute names and also has IDENTIFIER, unlike the
    // request's SENDER2 and RECEIVER, which carry only lowercase vkn and alias.
    Opt<std::string> VKN;
    Opt<std::string> IDENTIFIER;
    Opt<std::string> ALIAS;
};
// The Attribute flag writes each field as an XML attribute of the PARTINFO element instead of as a
// child element.
MORVANT_SOAP_TYPE(PARTINFO, kCommonNs, "PARTINFO", MORVANT_SOAP_ELEMENT(VKN, "VKN", Attribute),
                  MORVANT_SOAP_ELEMENT(IDENTIFIER, "IDENTIFIER", Attribute),
                  MORVANT_SOAP_ELEMENT(ALIAS, "ALIAS", Attribute))

// The parties of a despatch send (XML types "SENDER" and "RECEIVER"); a receipt send has classes of its own
// under the same XML names.
struct SENDER2 {
    // The C++ name SENDER2 maps to the XML type SENDER. As in RECEIVER below, both fields are
    // attributes.
    Opt<std::string> vkn;
    Opt<std::string> alias;
};
MORVANT_SOAP_TYPE(SENDER2, kWsdlNs, "SENDER", MORVANT_SOAP_ELEMENT(vkn, "vkn", Attribute),
                  MORVANT_SOAP_ELEMENT(alias, "alias", Attribute))

struct RECEIVER {
    Opt<std::string> vkn;
    Opt<std::string> alias;
};
MORVANT_SOAP_TYPE(RECEIVER, kWsdlNs, "RECEIVER", MORVANT_SOAP_ELEMENT(vkn, "vkn", Attribute),
                  MORVANT_SOAP_ELEMENT(alias, "alias", Attribute))

struct DESPATCHADVICEHEADER {
    Opt<std::string> ID;
    Opt<std::string> UUID;
    Opt<std::string> PROFILEID;
    // Dates and times are held apart: ISSUE_DATE is a Date and ISSUE_TIME is a string, and the
    // actual shipment date and time are split the same way.
    Opt<Date> ISSUE_DATE;
    Opt<std::string> ISSUE_TIME;
    Opt<Date> ACTUAL_SHIPMENT_DATE;
    Opt<std::string> ACTUAL_SHIPMENT_TIME;
    Opt<std::string> TYPE_CODE;
    Opt<std::string> DIRECTION;
    Opt<PARTINFO> SENDER;
    Opt<PARTINFO> RECEIVER;
    Opt<std::string> STATUS;
    Opt<std::string> STATUS_CODE;
    Opt<std::string> STATUS_DESCRIPTION;
    // GIB_STATUS_CODE is the header's only numeric field; the other status and response codes are
    // strings.
    Opt<std::int32_t> GIB_STATUS_CODE;
    Opt<std::string> GIB_STATUS_DESCRIPTION;
    Opt<std::string> RESPONSE_CODE;
    Opt<std::string> RESPONSE_DESCRIPTION;
    Opt<std::string> FILENAME;
    Opt<std::string> HASH;
    Opt<DateTime> CDATE;
    Opt<std::string> ENVELOPE_IDENTIFIER;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(
    DESPATCHADVICEHEADER, kWsdlNs, "DESPATCHADVICEHEADER", MORVANT_SOAP_ELEMENT(ID, "ID"),
    MORVANT_SOAP_ELEMENT(UUID, "UUID"), MORVANT_SOAP_ELEMENT(PROFILEID, "PROFILEID"),
    MORVANT_SOAP_ELEMENT(ISSUE_DATE, "ISSUE_DATE"), MORVANT_SOAP_ELEMENT(ISSUE_TIME, "ISSUE_TIME"),
    MORVANT_SOAP_ELEMENT(ACTUAL_SHIPMENT_DATE, "ACTUAL_SHIPMENT_DATE"),
    MORVANT_SOAP_ELEMENT(ACTUAL_SHIPMENT_TIME, "ACTUAL_SHIPMENT_TIME"),
    MORVANT_SOAP_ELEMENT(TYPE_CODE, "TYPE_CODE"), MORVANT_SOAP_ELEMENT(DIRECTION, "DIRECTION"),
    MORVANT_SOAP_ELEMENT(SENDER, "SENDER"), MORVANT_SOAP_ELEMENT(RECEIVER, "RECEIVER"),
    MORVANT_SOAP_ELEMENT(STATUS, "STATUS"), MORVANT_SOAP_ELEMENT(STATUS_CODE, "STATUS_CODE"),
    MORVANT_SOAP_ELEMENT(STATUS_DESCRIPTION, "STATUS_DESCRIPTION"),
    MORVANT_SOAP_ELEMENT(GIB_STATUS_CODE, "GIB_STATUS_CODE"),
    MORVANT_SOAP_ELEMENT(GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION"),
    MORVANT_SOAP_ELEMENT(RESPONSE_CODE, "RESPONSE_CODE"),
    MORVANT_SOAP_ELEMENT(RESPONSE_DESCRIPTION, "RESPONSE_DESCRIPTION"),
    MORVANT_SOAP_ELEMENT(FILENAME, "FILENAME"), MORVANT_SOAP_ELEMENT(HASH, "HASH"),
    MORVANT_SOAP_ELEMENT(CDATE, "CDATE"), MORVANT_SOAP_ELEMENT(ENVELOPE_IDENTIFIER, "ENVELOPE_IDENTIFIER"))

struct DESPATCHADVICEINFO {
    // ID, UUID and DIRECTION are attributes of the info element, while the header is a child
    // element.
    Opt<std::string> ID;
    Opt<std::string> UUID;
    Opt<std::string> DIRECTION;
    // Written as ns:: because the member has the same name as its type. An unqualified use inside
    // the class would refer to a name whose meaning the member declaration then changes, which C++
    // does not allow.
    Opt<ns::DESPATCHADVICEHEADER> DESPATCHADVICEHEADER;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(DESPATCHADVICEINFO, kWsdlNs, "DESPATCHADVICEINFO",
                              MORVANT_SOAP_ELEMENT(ID, "ID", Attribute),
                              MORVANT_SOAP_ELEMENT(UUID, "UUID", Attribute),
                              MORVANT_SOAP_ELEMENT(DIRECTION, "DIRECTION", Attribute),
                              MORVANT_SOAP_ELEMENT(DESPATCHADVICEHEADER, "DESPATCHADVICEHEADER"))

struct DESPATCHADVICE : DESPATCHADVICEINFO {
    // Adds the document content to the info fields. The derived registration lists only CONTENT
    // and takes ID, UUID, DIRECTION and the header from DESPATCHADVICEINFO's registration.
    Opt<base64Binary> CONTENT;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(DESPATCHADVICE, DESPATCHADVICEINFO, kWsdlNs, "DESPATCHADVICE",
                                      MORVANT_SOAP_ELEMENT(CONTENT, "CONTENT"))

struct SendDespatchAdviceRequest : REQUEST {
    // SENDER and RECEIVER sit on the request next to the REQUEST fields inherited from the
    // e-invoice types.
    Opt<SENDER2> SENDER;
    Opt<ns::RECEIVER> RECEIVER;
    // Not Opt, so unlike the other fields added here it always holds a value: false unless the
    // caller sets it.
    bool ID_ASSIGN_FLAG = false;
    Opt<std::string> ID_ASSIGN_PREFIX;
    Opt<std::string> XSLT_NAME;
    // Marked Unbounded, so the vector maps to a repeated DESPATCHADVICE element, one for each
    // document. The ns:: qualification again avoids the clash with the member name.
    Opt<std::vector<ns::DESPATCHADVICE>> DESPATCHADVICE;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendDespatchAdviceRequest, REQUEST, kWsdlNs,
                                      "SendDespatchAdviceRequest", MORVANT_SOAP_ELEMENT(SENDER, "SENDER"),
                                      MORVANT_SOAP_ELEMENT(RECEIVER, "RECEIVER"),
                                      MORVANT_SOAP_ELEMENT(ID_ASSIGN_FLAG, "ID_ASSIGN_FLAG"),
                                      MORVANT_SOAP_ELEMENT(ID_ASSIGN_PREFIX, "ID_ASSIGN_PREFIX"),
                                      MORVANT_SOAP_ELEMENT(XSLT_NAME, "XSLT_NAME"),
                                      MORVANT_SOAP_ELEMENT(DESPATCHADVICE, "DESPATCHADVICE", Unbounded))

struct LoadDespatchAdviceRequest : REQUEST {
    Opt<std::vector<ns::DESPATCHADVICE>> DESPATCHADVICE;
    // Opt, so the flag can stay unset instead of holding Y or N.
    Opt<ns::PRINTED_FLAG> PRINTED_FLAG;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(LoadDespatchAdviceRequest, REQUEST, kWsdlNs,
                                      "LoadDespatchAdviceRequest",
                                      MORVANT_SOAP_ELEMENT(DESPATCHADVICE, "DESPATCHADVICE", Unbounded),
                                      MORVANT_SOAP_ELEMENT(PRINTED_FLAG, "PRINTED_FLAG"))

struct SendDespatchAdviceResponse {
    // Every field is Opt, so a caller should check that DESPATCH_ID, REQUEST_RETURN or ERROR_TYPE
    // is present before reading it.
    Opt<std::string> DESPATCH_ID;
    Opt<REQUEST_RETURNType> REQUEST_RETURN;
    Opt<REQUEST_ERRORType> ERROR_TYPE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendDespatchAdviceResponse, kWsdlNs, "SendDespatchAdviceResponse",
                              MORVANT_SOAP_ELEMENT(DESPATCH_ID, "DESPATCH_ID"),
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(ERROR_TYPE, "ERROR_TYPE"))

struct LoadDespatchAdviceResponse {
    Opt<REQUEST_RETURNType> REQUEST_RETURN;
    Opt<REQUEST_ERRORType> ERROR_TYPE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(LoadDespatchAdviceResponse, kWsdlNs, "LoadDespatchAdviceResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(ERROR_TYPE, "ERROR_TYPE"))

// Park's own classes (placeholder service namespace, qualified elements).
struct DataObject {};
// Empty root of Park's class chain DataObject, DataModelObject, Customer, CustomerExtended. Each
// level's registration names the level before it as its base.
MORVANT_SOAP_TYPE(DataObject, kPlaceholderServiceNs, "DataObject")

struct DataModelObject : DataObject {};
MORVANT_SOAP_DERIVED_TYPE(DataModelObject, DataObject, kPlaceholderServiceNs, "DataModelObject")

struct Customer : DataModelObject {
    // Counters, flags and CreateDate are plain values that always hold a value. UpdateDate,
    // UpdateUser and RegistryDate use std::optional with the Nillable flag so they can be empty,
    // and the text fields are Opt.
    std::int32_t CustomerId = 0;
    bool Deleted = false;
    DateTime CreateDate;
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
    // District, City and Country are held as integers, not names.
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
    Customer, DataModelObject, kPlaceholderServiceNs, "Customer",
    MORVANT_SOAP_ELEMENT(CustomerId, "CustomerId"), MORVANT_SOAP_ELEMENT(Deleted, "Deleted"),
    MORVANT_SOAP_ELEMENT(CreateDate, "CreateDate"), MORVANT_SOAP_ELEMENT(UpdateDate, "UpdateDate", Nillable),
    MORVANT_SOAP_ELEMENT(CreateUser, "CreateUser"), MORVANT_SOAP_ELEMENT(UpdateUser, "UpdateUser", Nillable),
    MORVANT_SOAP_ELEMENT(Taxoridno, "Taxoridno"), MORVANT_SOAP_ELEMENT(TaxOffice, "TaxOffice"),
    MORVANT_SOAP_ELEMENT(CustomerName, "CustomerName"), MORVANT_SOAP_ELEMENT(PostboxAlias, "PostboxAlias"),
    MORVANT_SOAP_ELEMENT(SenderAlias, "SenderAlias"),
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
    // Adds FullName to Customer; the login answer's customer list holds this type.
    Opt<std::string> FullName;
};
MORVANT_SOAP_DERIVED_TYPE(CustomerExtended, Customer, kPlaceholderServiceNs, "CustomerExtended",
                          MORVANT_SOAP_ELEMENT(FullName, "FullName"))

struct LoginRes {
    // IsSuccessLogin is a plain bool that defaults to false; the other fields of the login answer
    // are Opt.
    bool IsSuccessLogin = false;
    Opt<std::string> SessionId;
    // The trailing underscore exists only on the C++ side; the registration maps this field to the
    // element Message.
    Opt<std::string> Message_;
    // Registered with the item name CustomerExtended, so CustomerList holds one CustomerExtended
    // element for each entry.
    Opt<std::vector<CustomerExtended>> CustomerList;
};
MORVANT_SOAP_TYPE(LoginRes, kPlaceholderServiceNs, "LoginRes",
                  MORVANT_SOAP_ELEMENT(IsSuccessLogin, "IsSuccessLogin"),
                  MORVANT_SOAP_ELEMENT(SessionId, "SessionId"), MORVANT_SOAP_ELEMENT(Message_, "Message"),
                  MORVANT_SOAP_ELEMENT(CustomerList, "CustomerList", 0, "CustomerExtended"))

}  // namespace morvant::integrators::park::eirsaliye
