/*
 * Declares one C++ struct per XML type or message of the e-invoice port and registers each with
 * the MORVANT_SOAP_* macros, which give its namespace, its XML name, any base type, and each
 * member's element or attribute name. Many messages come in pairs: a struct ending in 2 holds the
 * content, and an empty subclass of it is registered under the same XML name and is the type that
 * EFaturaEDMPort's Method uses. Requests derive from common::REQUEST, and many answers carry
 * common::REQUEST_RETURNType. Each record comes before the structs that hold it, from the small
 * gonderi types up through HEADER and INVOICE to the messages.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "integrators/edm/common/EdmTypes.h"

// The message types of EDM's e-invoice service (EFaturaEDMPort). HEADER, HEADER2, MARK, MARK2, GIBUSER and
// the messages holding them are this service's own; the e-despatch service has types of the same XML names
// with other content.
namespace morvant::integrators::edm::efatura {

using common::CurrencyCodeListNamespace;
using common::DefaultServiceNamespace;
using common::EdmCommonNamespace;
using common::GibAppResponseNamespace;
using platform::soap::Bytes;
using platform::soap::Date;
using platform::soap::DateTime;
using platform::soap::Decimal;
using platform::soap::Opt;

// The messages both services share.
using common::GetSessionInfoRequest;
using common::GetSessionInfoRequest2;
using common::GetSessionInfoResponse;
using common::GetSessionInfoResponse2;
using common::GetUserListBinaryRequest;
using common::GetUserListBinaryRequest2;
using common::GetUserListBinaryResponse;
using common::GetUserListBinaryResponse2;
using common::LoginRequest;
using common::LoginRequest2;
using common::LoginResponse;
using common::LoginResponse2;
using common::LogoutRequest;
using common::LogoutRequest2;
using common::LogoutResponse;
using common::LogoutResponse2;

// Picks which form of an invoice's content is asked for; plain members of this type below start as
// XML, the first enumerator, because {} value-initializes them to zero.
enum class INVOICE_CONTENT_TYPE { XML, PDF, ALL };
// The XML strings follow the enumerators in declaration order, so XML pairs with "XML", PDF with
// "PDF" and ALL with "ALL"; keep both lists in the same order when adding a value.
MORVANT_SOAP_ENUM(INVOICE_CONTENT_TYPE, DefaultServiceNamespace, "INVOICE_CONTENT_TYPE", "XML", "PDF", "ALL")

struct tuzelKisi {
    Opt<std::string> vkn;
    Opt<std::string> unvan;
};
// Registered as "tuzelKisi" in DefaultServiceNamespace with children vkn and unvan; gercekKisi
// below has the same shape with tckn and adiSoyadi.
MORVANT_SOAP_UNQUALIFIED_TYPE(tuzelKisi, DefaultServiceNamespace, "tuzelKisi",
                              MORVANT_SOAP_ELEMENT(vkn, "vkn"), MORVANT_SOAP_ELEMENT(unvan, "unvan"))

struct gercekKisi {
    Opt<std::string> tckn;
    Opt<std::string> adiSoyadi;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(gercekKisi, DefaultServiceNamespace, "gercekKisi",
                              MORVANT_SOAP_ELEMENT(tckn, "tckn"),
                              MORVANT_SOAP_ELEMENT(adiSoyadi, "adiSoyadi"))

struct gonderiTasiyan {
    // The type is spelled efatura::tuzelKisi because this member reuses the type's name: once the
    // member is declared, the bare name inside the class means the member, and a name whose
    // meaning changes within a class after use is ill-formed. The same qualification recurs
    // wherever a member shares its type's name, as in HEADER, INVOICE, ENVELOPE and MARK.
    Opt<efatura::tuzelKisi> tuzelKisi;
    Opt<efatura::gercekKisi> gercekKisi;
};
// Holds one Opt of each party record; nothing in these types makes the two exclusive, so a reader
// of a gonderiTasiyan should check both.
MORVANT_SOAP_UNQUALIFIED_TYPE(gonderiTasiyan, DefaultServiceNamespace, "gonderiTasiyan",
                              MORVANT_SOAP_ELEMENT(tuzelKisi, "tuzelKisi"),
                              MORVANT_SOAP_ELEMENT(gercekKisi, "gercekKisi"))

struct gonderiBilgileri {
    // A plain Date value-initialized by {}, not an Opt, so unlike the other members of these
    // records it holds a value from construction even when never set.
    Date gonderimTarihi{};
    Opt<efatura::gonderiTasiyan> gonderiTasiyan;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(gonderiBilgileri, DefaultServiceNamespace, "gonderiBilgileri",
                              MORVANT_SOAP_ELEMENT(gonderimTarihi, "gonderimTarihi"),
                              MORVANT_SOAP_ELEMENT(gonderiTasiyan, "gonderiTasiyan"))

struct INTERNETSALESDETAILS {
    Opt<std::string> webAdresi;
    Opt<std::string> odemeSekli;
    Opt<std::string> odemeAracisiAdi;
    Opt<Date> odemeTarihi;
    Opt<efatura::gonderiBilgileri> gonderiBilgileri;
};
// Reached only through HEADER::INTERNETSALESDETAILS; the INTERNETSALES flag there is a separate
// plain bool, so these types do not tie the flag to the presence of these details.
MORVANT_SOAP_UNQUALIFIED_TYPE(INTERNETSALESDETAILS, DefaultServiceNamespace, "INTERNETSALESDETAILS",
                              MORVANT_SOAP_ELEMENT(webAdresi, "webAdresi"),
                              MORVANT_SOAP_ELEMENT(odemeSekli, "odemeSekli"),
                              MORVANT_SOAP_ELEMENT(odemeAracisiAdi, "odemeAracisiAdi"),
                              MORVANT_SOAP_ELEMENT(odemeTarihi, "odemeTarihi"),
                              MORVANT_SOAP_ELEMENT(gonderiBilgileri, "gonderiBilgileri"))

struct HEADER {
    Opt<std::string> SENDER;
    Opt<std::string> RECEIVER;
    Opt<std::string> SUPPLIER;
    Opt<std::string> CUSTOMER;
    // A Date with no time of day, whereas CDATE below is a DateTime; the two go through different
    // platform types.
    Opt<Date> ISSUE_DATE;
    Opt<common::AmountType> PAYABLE_AMOUNT;
    Opt<std::string> FROM;
    // The member is TO_, but the macro maps it to the element "TO". TYPE_ and UNIT_ elsewhere in
    // this file work the same way, so code uses the underscored member while the wire name stays
    // without the underscore.
    Opt<std::string> TO_;
    Opt<std::string> PROFILEID;
    Opt<std::string> STATUS;
    Opt<std::string> STATUS_DESCRIPTION;
    // The only numeric status in HEADER is this 32-bit integer; STATUS and RESPONSE_CODE are
    // strings, so comparisons against them differ in kind.
    Opt<std::int32_t> GIB_STATUS_CODE;
    Opt<std::string> GIB_STATUS_DESCRIPTION;
    Opt<std::string> RESPONSE_CODE;
    Opt<std::string> RESPONSE_DESCRIPTION;
    Opt<std::string> FILENAME;
    Opt<std::string> HASH;
    Opt<DateTime> CDATE;
    Opt<std::string> ENVELOPE_IDENTIFIER;
    // INTERNETSALES and EARCHIVE are plain bools rather than Opt; {} starts them as false, so a
    // HEADER built without setting them holds false for both.
    bool INTERNETSALES{};
    bool EARCHIVE{};
    Opt<efatura::INTERNETSALESDETAILS> INTERNETSALESDETAILS;
    Opt<std::string> INVOICESERIAL_REQUESTED;
    // The three EXPORT_GTB members end HEADER; the last is a Date, while the other two are
    // strings.
    Opt<std::string> EXPORT_GTB_REFNO;
    Opt<std::string> EXPORT_GTB_GCB_TESCILNO;
    Opt<Date> EXPORT_GTB_FIILI_IHRACAT_TARIHI;
};
// The macro lists HEADER's members in declaration order, each under its own name except TO_, which
// is written as "TO"; a member added to the struct belongs in this list too.
MORVANT_SOAP_UNQUALIFIED_TYPE(
    HEADER, DefaultServiceNamespace, "HEADER", MORVANT_SOAP_ELEMENT(SENDER, "SENDER"),
    MORVANT_SOAP_ELEMENT(RECEIVER, "RECEIVER"), MORVANT_SOAP_ELEMENT(SUPPLIER, "SUPPLIER"),
    MORVANT_SOAP_ELEMENT(CUSTOMER, "CUSTOMER"), MORVANT_SOAP_ELEMENT(ISSUE_DATE, "ISSUE_DATE"),
    MORVANT_SOAP_ELEMENT(PAYABLE_AMOUNT, "PAYABLE_AMOUNT"), MORVANT_SOAP_ELEMENT(FROM, "FROM"),
    MORVANT_SOAP_ELEMENT(TO_, "TO"), MORVANT_SOAP_ELEMENT(PROFILEID, "PROFILEID"),
    MORVANT_SOAP_ELEMENT(STATUS, "STATUS"), MORVANT_SOAP_ELEMENT(STATUS_DESCRIPTION, "STATUS_DESCRIPTION"),
    MORVANT_SOAP_ELEMENT(GIB_STATUS_CODE, "GIB_STATUS_CODE"),
    MORVANT_SOAP_ELEMENT(GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION"),
    MORVANT_SOAP_ELEMENT(RESPONSE_CODE, "RESPONSE_CODE"),
    MORVANT_SOAP_ELEMENT(RESPONSE_DESCRIPTION, "RESPONSE_DESCRIPTION"),
    MORVANT_SOAP_ELEMENT(FILENAME, "FILENAME"), MORVANT_SOAP_ELEMENT(HASH, "HASH"),
    MORVANT_SOAP_ELEMENT(CDATE, "CDATE"), MORVANT_SOAP_ELEMENT(ENVELOPE_IDENTIFIER, "ENVELOPE_IDENTIFIER"),
    MORVANT_SOAP_ELEMENT(INTERNETSALES, "INTERNETSALES"), MORVANT_SOAP_ELEMENT(EARCHIVE, "EARCHIVE"),
    MORVANT_SOAP_ELEMENT(INTERNETSALESDETAILS, "INTERNETSALESDETAILS"),
    MORVANT_SOAP_ELEMENT(INVOICESERIAL_REQUESTED, "INVOICESERIAL_REQUESTED"),
    MORVANT_SOAP_ELEMENT(EXPORT_GTB_REFNO, "EXPORT_GTB_REFNO"),
    MORVANT_SOAP_ELEMENT(EXPORT_GTB_GCB_TESCILNO, "EXPORT_GTB_GCB_TESCILNO"),
    MORVANT_SOAP_ELEMENT(EXPORT_GTB_FIILI_IHRACAT_TARIHI, "EXPORT_GTB_FIILI_IHRACAT_TARIHI"))

struct INVOICE {
    // A plain 64-bit integer, not Opt, so every INVOICE has a TRXID, which is 0 when never set.
    std::int64_t TRXID{};
    Opt<std::string> UUID;
    Opt<std::string> ID;
    Opt<efatura::HEADER> HEADER;
    Opt<common::base64Binary> CONTENT;
};
// TRXID, UUID and ID are written as attributes of the INVOICE element, and HEADER and CONTENT as
// child elements. This one type is the invoice record in many messages below, inside MARK, and the
// base of INVOICE_STATUS.
MORVANT_SOAP_UNQUALIFIED_TYPE(INVOICE, DefaultServiceNamespace, "INVOICE",
                              MORVANT_SOAP_ELEMENT(TRXID, "TRXID", Attribute),
                              MORVANT_SOAP_ELEMENT(UUID, "UUID", Attribute),
                              MORVANT_SOAP_ELEMENT(ID, "ID", Attribute),
                              MORVANT_SOAP_ELEMENT(HEADER, "HEADER"),
                              MORVANT_SOAP_ELEMENT(CONTENT, "CONTENT"))

struct INVOICE_STATUS : efatura::INVOICE {
    // These status members sit directly on INVOICE_STATUS and are separate from the same-named
    // members of the inherited HEADER, so one answer can fill either set or both.
    Opt<std::string> STATUS;
    Opt<std::string> STATUS_DESCRIPTION;
    Opt<std::int32_t> GIB_STATUS_CODE;
    Opt<std::string> GIB_STATUS_DESCRIPTION;
    Opt<std::string> RESPONSE_CODE;
    Opt<std::string> RESPONSE_DESCRIPTION;
    Opt<DateTime> CDATE;
    Opt<std::string> ENVELOPE_IDENTIFIER;
};
// Registered with efatura::INVOICE as its base, so the inherited attributes, HEADER and CONTENT
// come from INVOICE's mapping, and only the members listed here are added.
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(INVOICE_STATUS, efatura::INVOICE, DefaultServiceNamespace,
                                      "INVOICE_STATUS", MORVANT_SOAP_ELEMENT(STATUS, "STATUS"),
                                      MORVANT_SOAP_ELEMENT(STATUS_DESCRIPTION, "STATUS_DESCRIPTION"),
                                      MORVANT_SOAP_ELEMENT(GIB_STATUS_CODE, "GIB_STATUS_CODE"),
                                      MORVANT_SOAP_ELEMENT(GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION"),
                                      MORVANT_SOAP_ELEMENT(RESPONSE_CODE, "RESPONSE_CODE"),
                                      MORVANT_SOAP_ELEMENT(RESPONSE_DESCRIPTION, "RESPONSE_DESCRIPTION"),
                                      MORVANT_SOAP_ELEMENT(CDATE, "CDATE"),
                                      MORVANT_SOAP_ELEMENT(ENVELOPE_IDENTIFIER, "ENVELOPE_IDENTIFIER"))

struct HEADER2 {
    Opt<std::string> SENDER;
    Opt<std::string> RECEIVER;
    Opt<std::string> FROM;
    Opt<std::string> TO_;
    // HEADER2 keeps a single DATE in place of ISSUE_DATE and adds TYPE_ (element "TYPE"); it has
    // none of HEADER's party, amount or file members.
    Opt<Date> DATE;
    Opt<std::string> STATUS;
    Opt<std::string> STATUS_DESCRIPTION;
    Opt<std::int32_t> GIB_STATUS_CODE;
    Opt<std::string> GIB_STATUS_DESCRIPTION;
    Opt<std::string> TYPE_;
};
// Registered under the XML name "HEADER", like HEADER; the holder decides which C++ type is used:
// ENVELOPE::HEADER is HEADER2, and INVOICE::HEADER is HEADER.
MORVANT_SOAP_UNQUALIFIED_TYPE(HEADER2, DefaultServiceNamespace, "HEADER",
                              MORVANT_SOAP_ELEMENT(SENDER, "SENDER"),
                              MORVANT_SOAP_ELEMENT(RECEIVER, "RECEIVER"), MORVANT_SOAP_ELEMENT(FROM, "FROM"),
                              MORVANT_SOAP_ELEMENT(TO_, "TO"), MORVANT_SOAP_ELEMENT(DATE, "DATE"),
                              MORVANT_SOAP_ELEMENT(STATUS, "STATUS"),
                              MORVANT_SOAP_ELEMENT(STATUS_DESCRIPTION, "STATUS_DESCRIPTION"),
                              MORVANT_SOAP_ELEMENT(GIB_STATUS_CODE, "GIB_STATUS_CODE"),
                              MORVANT_SOAP_ELEMENT(GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION"),
                              MORVANT_SOAP_ELEMENT(TYPE_, "TYPE"))

struct ENVELOPE {
    Opt<std::string> INSTANCEIDENTIFIER;
    Opt<efatura::HEADER2> HEADER;
    Opt<common::base64Binary> CONTENT;
};
// INSTANCEIDENTIFIER is an attribute of ENVELOPE, and HEADER and CONTENT are its children; this
// full record is what GetEnvelopeResponse and GetEnvelopeStatusResponse list.
MORVANT_SOAP_UNQUALIFIED_TYPE(ENVELOPE, DefaultServiceNamespace, "ENVELOPE",
                              MORVANT_SOAP_ELEMENT(INSTANCEIDENTIFIER, "INSTANCEIDENTIFIER", Attribute),
                              MORVANT_SOAP_ELEMENT(HEADER, "HEADER"),
                              MORVANT_SOAP_ELEMENT(CONTENT, "CONTENT"))

struct ENVELOPE2 {
    Opt<std::string> INSTANCEIDENTIFIER;
};
// ENVELOPE2 and ENVELOPE3 both register as "ENVELOPE" with only the INSTANCEIDENTIFIER attribute.
// ENVELOPE2 is the item of GetEnvelopeStatusRequest2, and ENVELOPE3 is the item of MARK2. Because
// they are distinct C++ types, one cannot be passed where the other is expected; copy the
// identifier across instead.
MORVANT_SOAP_UNQUALIFIED_TYPE(ENVELOPE2, DefaultServiceNamespace, "ENVELOPE",
                              MORVANT_SOAP_ELEMENT(INSTANCEIDENTIFIER, "INSTANCEIDENTIFIER", Attribute))

struct ENVELOPE3 {
    Opt<std::string> INSTANCEIDENTIFIER;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ENVELOPE3, DefaultServiceNamespace, "ENVELOPE",
                              MORVANT_SOAP_ELEMENT(INSTANCEIDENTIFIER, "INSTANCEIDENTIFIER", Attribute))

struct ELEMENT {
    Opt<std::string> TYPE_;
    Opt<std::string> UUID;
};
// Registers TYPE_ as "TYPE"; an ELEMENT appears only as ENVELOPE_SEARCH_KEY::ELEMENT.
MORVANT_SOAP_UNQUALIFIED_TYPE(ELEMENT, DefaultServiceNamespace, "ELEMENT",
                              MORVANT_SOAP_ELEMENT(TYPE_, "TYPE"), MORVANT_SOAP_ELEMENT(UUID, "UUID"))

struct ENVELOPE_SEARCH_KEY {
    // LIMIT is a 32-bit Opt. Both search keys share LIMIT, FROM/TO, START_DATE/END_DATE,
    // READ_INCLUDED, DIRECTION, SENDER and RECEIVER, while IDENTIFIER, TYPE_ and ELEMENT belong
    // only to this envelope key.
    Opt<std::int32_t> LIMIT;
    Opt<std::string> IDENTIFIER;
    Opt<std::string> FROM;
    Opt<std::string> TO_;
    Opt<Date> START_DATE;
    Opt<Date> END_DATE;
    // An Opt<bool>, unlike HEADER's plain bools, so a search can leave it unset rather than
    // holding false.
    Opt<bool> READ_INCLUDED;
    Opt<std::string> DIRECTION;
    Opt<std::string> SENDER;
    Opt<std::string> RECEIVER;
    Opt<std::string> TYPE_;
    // ELEMENT nests one TYPE/UUID pair; the key holds at most one of them, not a list.
    Opt<efatura::ELEMENT> ELEMENT;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(
    ENVELOPE_SEARCH_KEY, DefaultServiceNamespace, "ENVELOPE_SEARCH_KEY", MORVANT_SOAP_ELEMENT(LIMIT, "LIMIT"),
    MORVANT_SOAP_ELEMENT(IDENTIFIER, "IDENTIFIER"), MORVANT_SOAP_ELEMENT(FROM, "FROM"),
    MORVANT_SOAP_ELEMENT(TO_, "TO"), MORVANT_SOAP_ELEMENT(START_DATE, "START_DATE"),
    MORVANT_SOAP_ELEMENT(END_DATE, "END_DATE"), MORVANT_SOAP_ELEMENT(READ_INCLUDED, "READ_INCLUDED"),
    MORVANT_SOAP_ELEMENT(DIRECTION, "DIRECTION"), MORVANT_SOAP_ELEMENT(SENDER, "SENDER"),
    MORVANT_SOAP_ELEMENT(RECEIVER, "RECEIVER"), MORVANT_SOAP_ELEMENT(TYPE_, "TYPE"),
    MORVANT_SOAP_ELEMENT(ELEMENT, "ELEMENT"))

struct INVOICE_SEARCH_KEY {
    Opt<std::int32_t> LIMIT;
    // The invoice key searches by ID and UUID, where the envelope key has IDENTIFIER.
    Opt<std::string> ID;
    Opt<std::string> UUID;
    Opt<std::string> FROM;
    Opt<std::string> TO_;
    Opt<Date> START_DATE;
    Opt<Date> END_DATE;
    Opt<bool> READ_INCLUDED;
    Opt<std::string> DIRECTION;
    Opt<std::string> SENDER;
    Opt<std::string> RECEIVER;
    // CR_START_DATE and CR_END_DATE are DateTime, unlike START_DATE and END_DATE above, which are
    // Date, so they carry a time of day.
    Opt<DateTime> CR_START_DATE;
    Opt<DateTime> CR_END_DATE;
    Opt<std::string> CONNECTORSTATUSDESCRIPTION;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(
    INVOICE_SEARCH_KEY, DefaultServiceNamespace, "INVOICE_SEARCH_KEY", MORVANT_SOAP_ELEMENT(LIMIT, "LIMIT"),
    MORVANT_SOAP_ELEMENT(ID, "ID"), MORVANT_SOAP_ELEMENT(UUID, "UUID"), MORVANT_SOAP_ELEMENT(FROM, "FROM"),
    MORVANT_SOAP_ELEMENT(TO_, "TO"), MORVANT_SOAP_ELEMENT(START_DATE, "START_DATE"),
    MORVANT_SOAP_ELEMENT(END_DATE, "END_DATE"), MORVANT_SOAP_ELEMENT(READ_INCLUDED, "READ_INCLUDED"),
    MORVANT_SOAP_ELEMENT(DIRECTION, "DIRECTION"), MORVANT_SOAP_ELEMENT(SENDER, "SENDER"),
    MORVANT_SOAP_ELEMENT(RECEIVER, "RECEIVER"), MORVANT_SOAP_ELEMENT(CR_START_DATE, "CR_START_DATE"),
    MORVANT_SOAP_ELEMENT(CR_END_DATE, "CR_END_DATE"),
    MORVANT_SOAP_ELEMENT(CONNECTORSTATUSDESCRIPTION, "CONNECTORSTATUSDESCRIPTION"))

struct MARK {
    Opt<std::string> value;
    std::vector<efatura::INVOICE> INVOICE;
};
// value is an attribute of the MARK element, and each INVOICE is a repeated child; an empty vector
// gives a MARK with no INVOICE children.
MORVANT_SOAP_UNQUALIFIED_TYPE(MARK, DefaultServiceNamespace, "MARK",
                              MORVANT_SOAP_ELEMENT(value, "value", Attribute),
                              MORVANT_SOAP_ELEMENT(INVOICE, "INVOICE", Unbounded))

struct MARK2 {
    Opt<std::string> value;
    std::vector<efatura::ENVELOPE3> ENVELOPE;
};
// MARK2 also registers as "MARK" but repeats ENVELOPE3 children instead of INVOICE;
// MarkEnvelopeRequest2 holds it, while MarkInvoiceRequest2 holds MARK.
MORVANT_SOAP_UNQUALIFIED_TYPE(MARK2, DefaultServiceNamespace, "MARK",
                              MORVANT_SOAP_ELEMENT(value, "value", Attribute),
                              MORVANT_SOAP_ELEMENT(ENVELOPE, "ENVELOPE", Unbounded))

struct GIBUSER {
    // Every GIBUSER member is an Opt string, including REGISTER_TIME and ALIAS_CREATION_TIME,
    // which are kept as text rather than DateTime; GetUserListRequest2's REGISTER_TIME_START, by
    // contrast, is a DateTime.
    Opt<std::string> IDENTIFIER;
    Opt<std::string> ALIAS;
    Opt<std::string> TITLE;
    Opt<std::string> TYPE_;
    Opt<std::string> REGISTER_TIME;
    Opt<std::string> UNIT_;
    Opt<std::string> ALIAS_CREATION_TIME;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GIBUSER, DefaultServiceNamespace, "GIBUSER",
                              MORVANT_SOAP_ELEMENT(IDENTIFIER, "IDENTIFIER"),
                              MORVANT_SOAP_ELEMENT(ALIAS, "ALIAS"), MORVANT_SOAP_ELEMENT(TITLE, "TITLE"),
                              MORVANT_SOAP_ELEMENT(TYPE_, "TYPE"),
                              MORVANT_SOAP_ELEMENT(REGISTER_TIME, "REGISTER_TIME"),
                              MORVANT_SOAP_ELEMENT(UNIT_, "UNIT"),
                              MORVANT_SOAP_ELEMENT(ALIAS_CREATION_TIME, "ALIAS_CREATION_TIME"))

struct LoadInvoiceRequest2 : common::REQUEST {
    std::vector<efatura::INVOICE> INVOICE;
    // Load uses common::SENDER2 and RECEIVER2, whereas SendInvoiceRequest2 uses common::SENDER and
    // RECEIVER; these are different types.
    Opt<common::SENDER2> SENDER;
    Opt<common::RECEIVER2> RECEIVER;
    bool GENERATEINVOICEIDONLOAD{};
};
// Registered with common::REQUEST as its base; INVOICE repeats once per invoice, and
// GENERATEINVOICEIDONLOAD is a plain bool that starts as false.
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(
    LoadInvoiceRequest2, common::REQUEST, DefaultServiceNamespace, "LoadInvoiceRequest",
    MORVANT_SOAP_ELEMENT(INVOICE, "INVOICE", Unbounded), MORVANT_SOAP_ELEMENT(SENDER, "SENDER"),
    MORVANT_SOAP_ELEMENT(RECEIVER, "RECEIVER"),
    MORVANT_SOAP_ELEMENT(GENERATEINVOICEIDONLOAD, "GENERATEINVOICEIDONLOAD"))

struct LoadInvoiceRequest : efatura::LoadInvoiceRequest2 {};
// Adds no members and registers under the same XML name as LoadInvoiceRequest2, so it has exactly
// that content; it is the type the port's LoadInvoice Method takes. The other empty subclasses
// below follow the same pattern.
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(LoadInvoiceRequest, efatura::LoadInvoiceRequest2,
                                      DefaultServiceNamespace, "LoadInvoiceRequest")

struct LoadInvoiceResponse2 {
    Opt<common::REQUEST_RETURNType> REQUEST_RETURN;
    std::vector<efatura::INVOICE> INVOICE;
};
// REQUEST_RETURN comes with the repeated INVOICE list, so the answer can return invoice records
// alongside the request result.
MORVANT_SOAP_UNQUALIFIED_TYPE(LoadInvoiceResponse2, DefaultServiceNamespace, "LoadInvoiceResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(INVOICE, "INVOICE", Unbounded))

struct LoadInvoiceResponse : efatura::LoadInvoiceResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(LoadInvoiceResponse, efatura::LoadInvoiceResponse2,
                                      DefaultServiceNamespace, "LoadInvoiceResponse")

struct SendInvoiceRequest2 : common::REQUEST {
    Opt<common::SENDER> SENDER;
    Opt<common::RECEIVER> RECEIVER;
    std::vector<efatura::INVOICE> INVOICE;
};
// Here SENDER and RECEIVER come before INVOICE, while LoadInvoiceRequest2 lists INVOICE first;
// each macro keeps its own element order.
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendInvoiceRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "SendInvoiceRequest", MORVANT_SOAP_ELEMENT(SENDER, "SENDER"),
                                      MORVANT_SOAP_ELEMENT(RECEIVER, "RECEIVER"),
                                      MORVANT_SOAP_ELEMENT(INVOICE, "INVOICE", Unbounded))

struct SendInvoiceRequest : efatura::SendInvoiceRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendInvoiceRequest, efatura::SendInvoiceRequest2,
                                      DefaultServiceNamespace, "SendInvoiceRequest")

struct SendInvoiceResponse2 {
    Opt<common::REQUEST_RETURNType> REQUEST_RETURN;
    std::vector<efatura::INVOICE> INVOICE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendInvoiceResponse2, DefaultServiceNamespace, "SendInvoiceResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(INVOICE, "INVOICE", Unbounded))

struct SendInvoiceResponse : efatura::SendInvoiceResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendInvoiceResponse, efatura::SendInvoiceResponse2,
                                      DefaultServiceNamespace, "SendInvoiceResponse")

struct GetInvoiceRequest2 : common::REQUEST {
    Opt<efatura::INVOICE_SEARCH_KEY> INVOICE_SEARCH_KEY;
    // HEADER_ONLY is an Opt string, not a bool; the same holds in GetEnvelopeRequest2.
    Opt<std::string> HEADER_ONLY;
    // Not Opt: it starts as XML through {}, so a request that never sets it holds XML.
    efatura::INVOICE_CONTENT_TYPE INVOICE_CONTENT_TYPE{};
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "GetInvoiceRequest",
                                      MORVANT_SOAP_ELEMENT(INVOICE_SEARCH_KEY, "INVOICE_SEARCH_KEY"),
                                      MORVANT_SOAP_ELEMENT(HEADER_ONLY, "HEADER_ONLY"),
                                      MORVANT_SOAP_ELEMENT(INVOICE_CONTENT_TYPE, "INVOICE_CONTENT_TYPE"))

struct GetInvoiceRequest : efatura::GetInvoiceRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceRequest, efatura::GetInvoiceRequest2, DefaultServiceNamespace,
                                      "GetInvoiceRequest")

struct GetInvoiceResponse {
    std::vector<efatura::INVOICE> INVOICE;
};
// Has no 2-suffixed base: the port's GetInvoice Method uses this struct directly, and the answer
// holds only the INVOICE list, with no REQUEST_RETURN.
MORVANT_SOAP_UNQUALIFIED_TYPE(GetInvoiceResponse, DefaultServiceNamespace, "GetInvoiceResponse",
                              MORVANT_SOAP_ELEMENT(INVOICE, "INVOICE", Unbounded))

struct MarkInvoiceRequest2 : common::REQUEST {
    // Holds one MARK record, a value attribute plus an INVOICE list; compare MarkEnvelopeRequest2,
    // which holds MARK2.
    Opt<efatura::MARK> MARK;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(MarkInvoiceRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "MarkInvoiceRequest", MORVANT_SOAP_ELEMENT(MARK, "MARK"))

struct MarkInvoiceRequest : efatura::MarkInvoiceRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(MarkInvoiceRequest, efatura::MarkInvoiceRequest2,
                                      DefaultServiceNamespace, "MarkInvoiceRequest")

struct MarkInvoiceResponse2 {
    // Only REQUEST_RETURN, as in the answers to the mark, cancel and reply-sending operations.
    Opt<common::REQUEST_RETURNType> REQUEST_RETURN;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(MarkInvoiceResponse2, DefaultServiceNamespace, "MarkInvoiceResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"))

struct MarkInvoiceResponse : efatura::MarkInvoiceResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(MarkInvoiceResponse, efatura::MarkInvoiceResponse2,
                                      DefaultServiceNamespace, "MarkInvoiceResponse")

struct GetUserListRequest2 : common::REQUEST {
    // REGISTER_TIME_START is the only member this request adds to common::REQUEST.
    Opt<DateTime> REGISTER_TIME_START;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetUserListRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "GetUserListRequest",
                                      MORVANT_SOAP_ELEMENT(REGISTER_TIME_START, "REGISTER_TIME_START"))

struct GetUserListRequest : efatura::GetUserListRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetUserListRequest, efatura::GetUserListRequest2,
                                      DefaultServiceNamespace, "GetUserListRequest")

struct GetUserListResponse2 {
    // The only list in this file that is wrapped in Opt and registered with extra arguments (0,
    // "Items") rather than as a plain Unbounded vector; GetUserListResponseX below names the same
    // vector type.
    Opt<std::vector<efatura::GIBUSER>> Items;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetUserListResponse2, DefaultServiceNamespace, "GetUserListResponse",
                              MORVANT_SOAP_ELEMENT(Items, "Items", 0, "Items"))

struct GetUserListResponse : efatura::GetUserListResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetUserListResponse, efatura::GetUserListResponse2,
                                      DefaultServiceNamespace, "GetUserListResponse")

struct CheckUserRequest2 : common::REQUEST {
    // Holds one GIBUSER as USER; CheckUserResponse answers with a repeated GIBUSER list.
    Opt<efatura::GIBUSER> USER;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(CheckUserRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "CheckUserRequest", MORVANT_SOAP_ELEMENT(USER, "USER"))

struct CheckUserRequest : efatura::CheckUserRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(CheckUserRequest, efatura::CheckUserRequest2, DefaultServiceNamespace,
                                      "CheckUserRequest")

struct CheckUserResponse {
    std::vector<efatura::GIBUSER> GIBUSER;
};
// Has no 2-suffixed base, like GetInvoiceResponse, and is used directly by the CheckUser Method.
MORVANT_SOAP_UNQUALIFIED_TYPE(CheckUserResponse, DefaultServiceNamespace, "CheckUserResponse",
                              MORVANT_SOAP_ELEMENT(GIBUSER, "GIBUSER", Unbounded))

struct GetInvoiceStatusRequest2 : common::REQUEST {
    // Takes a single INVOICE, not a list, and the answer holds a single INVOICE_STATUS.
    Opt<efatura::INVOICE> INVOICE;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceStatusRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "GetInvoiceStatusRequest", MORVANT_SOAP_ELEMENT(INVOICE, "INVOICE"))

struct GetInvoiceStatusRequest : efatura::GetInvoiceStatusRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceStatusRequest, efatura::GetInvoiceStatusRequest2,
                                      DefaultServiceNamespace, "GetInvoiceStatusRequest")

struct GetInvoiceStatusResponse2 {
    // INVOICE_STATUS here is the derived record, so the answer carries both the invoice attributes
    // and the direct status members.
    Opt<efatura::INVOICE_STATUS> INVOICE_STATUS;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetInvoiceStatusResponse2, DefaultServiceNamespace, "GetInvoiceStatusResponse",
                              MORVANT_SOAP_ELEMENT(INVOICE_STATUS, "INVOICE_STATUS"))

struct GetInvoiceStatusResponse : efatura::GetInvoiceStatusResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceStatusResponse, efatura::GetInvoiceStatusResponse2,
                                      DefaultServiceNamespace, "GetInvoiceStatusResponse")

struct PrepareInvoiceResponseRequest2 : common::REQUEST {
    // STATUS is a single Opt string, while INVOICE and DESCRIPTION are independent repeated lists;
    // nothing here pairs a DESCRIPTION with an INVOICE by position.
    Opt<std::string> STATUS;
    std::vector<efatura::INVOICE> INVOICE;
    std::vector<std::string> DESCRIPTION;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(PrepareInvoiceResponseRequest2, common::REQUEST,
                                      DefaultServiceNamespace, "PrepareInvoiceResponseRequest",
                                      MORVANT_SOAP_ELEMENT(STATUS, "STATUS"),
                                      MORVANT_SOAP_ELEMENT(INVOICE, "INVOICE", Unbounded),
                                      MORVANT_SOAP_ELEMENT(DESCRIPTION, "DESCRIPTION", Unbounded))

struct PrepareInvoiceResponseRequest : efatura::PrepareInvoiceResponseRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(PrepareInvoiceResponseRequest, efatura::PrepareInvoiceResponseRequest2,
                                      DefaultServiceNamespace, "PrepareInvoiceResponseRequest")

struct PrepareInvoiceResponseResponse {
    // Each item is a common::base64Binary, the same type as the items of
    // SendInvoiceResponseRequest2::APPRESPONSE, so these results fit that list without conversion.
    std::vector<common::base64Binary> base64Binary;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(PrepareInvoiceResponseResponse, DefaultServiceNamespace,
                              "PrepareInvoiceResponseResponse",
                              MORVANT_SOAP_ELEMENT(base64Binary, "base64Binary", Unbounded))

struct SendInvoiceResponseRequest2 : common::REQUEST {
    // APPRESPONSE repeats once per item and holds common::base64Binary values rather than INVOICE
    // records.
    std::vector<common::base64Binary> APPRESPONSE;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendInvoiceResponseRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "SendInvoiceResponseRequest",
                                      MORVANT_SOAP_ELEMENT(APPRESPONSE, "APPRESPONSE", Unbounded))

struct SendInvoiceResponseRequest : efatura::SendInvoiceResponseRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendInvoiceResponseRequest, efatura::SendInvoiceResponseRequest2,
                                      DefaultServiceNamespace, "SendInvoiceResponseRequest")

struct SendInvoiceResponseResponse2 {
    Opt<common::REQUEST_RETURNType> REQUEST_RETURN;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendInvoiceResponseResponse2, DefaultServiceNamespace,
                              "SendInvoiceResponseResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"))

struct SendInvoiceResponseResponse : efatura::SendInvoiceResponseResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendInvoiceResponseResponse, efatura::SendInvoiceResponseResponse2,
                                      DefaultServiceNamespace, "SendInvoiceResponseResponse")

struct SendInvoiceResponseWithServerSignRequest2 : common::REQUEST {
    Opt<std::string> STATUS;
    std::vector<efatura::INVOICE> INVOICE;
    std::vector<std::string> DESCRIPTION;
};
// Has the same members, types and element order as PrepareInvoiceResponseRequest2 but a different
// XML name, and is a separate C++ type; its answer is a REQUEST_RETURN rather than base64Binary
// items.
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendInvoiceResponseWithServerSignRequest2, common::REQUEST,
                                      DefaultServiceNamespace, "SendInvoiceResponseWithServerSignRequest",
                                      MORVANT_SOAP_ELEMENT(STATUS, "STATUS"),
                                      MORVANT_SOAP_ELEMENT(INVOICE, "INVOICE", Unbounded),
                                      MORVANT_SOAP_ELEMENT(DESCRIPTION, "DESCRIPTION", Unbounded))

struct SendInvoiceResponseWithServerSignRequest : efatura::SendInvoiceResponseWithServerSignRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendInvoiceResponseWithServerSignRequest,
                                      efatura::SendInvoiceResponseWithServerSignRequest2,
                                      DefaultServiceNamespace, "SendInvoiceResponseWithServerSignRequest")

struct SendInvoiceResponseWithServerSignResponse2 {
    Opt<common::REQUEST_RETURNType> REQUEST_RETURN;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendInvoiceResponseWithServerSignResponse2, DefaultServiceNamespace,
                              "SendInvoiceResponseWithServerSignResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"))

struct SendInvoiceResponseWithServerSignResponse : efatura::SendInvoiceResponseWithServerSignResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendInvoiceResponseWithServerSignResponse,
                                      efatura::SendInvoiceResponseWithServerSignResponse2,
                                      DefaultServiceNamespace, "SendInvoiceResponseWithServerSignResponse")

struct GetEnvelopeRequest2 : common::REQUEST {
    // The envelope search counterpart of GetInvoiceRequest2, without an INVOICE_CONTENT_TYPE.
    Opt<efatura::ENVELOPE_SEARCH_KEY> ENVELOPE_SEARCH_KEY;
    Opt<std::string> HEADER_ONLY;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetEnvelopeRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "GetEnvelopeRequest",
                                      MORVANT_SOAP_ELEMENT(ENVELOPE_SEARCH_KEY, "ENVELOPE_SEARCH_KEY"),
                                      MORVANT_SOAP_ELEMENT(HEADER_ONLY, "HEADER_ONLY"))

struct GetEnvelopeRequest : efatura::GetEnvelopeRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetEnvelopeRequest, efatura::GetEnvelopeRequest2,
                                      DefaultServiceNamespace, "GetEnvelopeRequest")

struct GetEnvelopeResponse {
    // Used directly by the GetEnvelope Method; each item is a full ENVELOPE with HEADER2 and
    // CONTENT.
    std::vector<efatura::ENVELOPE> ENVELOPE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetEnvelopeResponse, DefaultServiceNamespace, "GetEnvelopeResponse",
                              MORVANT_SOAP_ELEMENT(ENVELOPE, "ENVELOPE", Unbounded))

struct MarkEnvelopeRequest2 : common::REQUEST {
    // MARK here is MARK2, whose children are ENVELOPE3 records, though the member and the element
    // are both named MARK.
    Opt<efatura::MARK2> MARK;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(MarkEnvelopeRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "MarkEnvelopeRequest", MORVANT_SOAP_ELEMENT(MARK, "MARK"))

struct MarkEnvelopeRequest : efatura::MarkEnvelopeRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(MarkEnvelopeRequest, efatura::MarkEnvelopeRequest2,
                                      DefaultServiceNamespace, "MarkEnvelopeRequest")

struct MarkEnvelopeResponse2 {
    Opt<common::REQUEST_RETURNType> REQUEST_RETURN;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(MarkEnvelopeResponse2, DefaultServiceNamespace, "MarkEnvelopeResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"))

struct MarkEnvelopeResponse : efatura::MarkEnvelopeResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(MarkEnvelopeResponse, efatura::MarkEnvelopeResponse2,
                                      DefaultServiceNamespace, "MarkEnvelopeResponse")

struct GetEnvelopeStatusRequest2 : common::REQUEST {
    // Lists ENVELOPE2 items, each only an INSTANCEIDENTIFIER attribute; the answer lists full
    // ENVELOPE records.
    std::vector<efatura::ENVELOPE2> ENVELOPE;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetEnvelopeStatusRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "GetEnvelopeStatusRequest",
                                      MORVANT_SOAP_ELEMENT(ENVELOPE, "ENVELOPE", Unbounded))

struct GetEnvelopeStatusRequest : efatura::GetEnvelopeStatusRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetEnvelopeStatusRequest, efatura::GetEnvelopeStatusRequest2,
                                      DefaultServiceNamespace, "GetEnvelopeStatusRequest")

struct GetEnvelopeStatusResponse {
    // Same shape as GetEnvelopeResponse under its own XML name.
    std::vector<efatura::ENVELOPE> ENVELOPE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetEnvelopeStatusResponse, DefaultServiceNamespace, "GetEnvelopeStatusResponse",
                              MORVANT_SOAP_ELEMENT(ENVELOPE, "ENVELOPE", Unbounded))

struct getAppRespRequestType {
    Opt<std::string> instanceIdentifier;
};
// The getAppResp types are registered in GibAppResponseNamespace, not DefaultServiceNamespace, use
// lower-case member names, and do not derive from common::REQUEST.
MORVANT_SOAP_UNQUALIFIED_TYPE(getAppRespRequestType, GibAppResponseNamespace, "getAppRespRequestType",
                              MORVANT_SOAP_ELEMENT(instanceIdentifier, "instanceIdentifier"))

struct getAppRespRequest : efatura::getAppRespRequestType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(getAppRespRequest, efatura::getAppRespRequestType,
                                      GibAppResponseNamespace, "getAppRespRequest")

struct getAppRespResponseType {
    // applicationResponse is an Opt string, not a common::base64Binary like the reply items above.
    Opt<std::string> applicationResponse;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(getAppRespResponseType, GibAppResponseNamespace, "getAppRespResponseType",
                              MORVANT_SOAP_ELEMENT(applicationResponse, "applicationResponse"))

struct getAppRespResponse : efatura::getAppRespResponseType {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(getAppRespResponse, efatura::getAppRespResponseType,
                                      GibAppResponseNamespace, "getAppRespResponse")

struct CancelInvoiceRequest2 : common::REQUEST {
    // A repeated INVOICE list; the answer carries only REQUEST_RETURN.
    std::vector<efatura::INVOICE> INVOICE;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(CancelInvoiceRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "CancelInvoiceRequest",
                                      MORVANT_SOAP_ELEMENT(INVOICE, "INVOICE", Unbounded))

struct CancelInvoiceRequest : efatura::CancelInvoiceRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(CancelInvoiceRequest, efatura::CancelInvoiceRequest2,
                                      DefaultServiceNamespace, "CancelInvoiceRequest")

struct CancelInvoiceResponse2 {
    Opt<common::REQUEST_RETURNType> REQUEST_RETURN;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(CancelInvoiceResponse2, DefaultServiceNamespace, "CancelInvoiceResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"))

struct CancelInvoiceResponse : efatura::CancelInvoiceResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(CancelInvoiceResponse, efatura::CancelInvoiceResponse2,
                                      DefaultServiceNamespace, "CancelInvoiceResponse")

struct EmailInvoiceRequest2 : common::REQUEST {
    std::vector<efatura::INVOICE> INVOICE;
    // EMAILS is one Opt string, not a repeated list, even though INVOICE repeats.
    Opt<std::string> EMAILS;
    // Not Opt: it starts as XML through {}, as in GetInvoiceRequest2.
    efatura::INVOICE_CONTENT_TYPE INVOICE_CONTENT_TYPE{};
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(EmailInvoiceRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "EmailInvoiceRequest",
                                      MORVANT_SOAP_ELEMENT(INVOICE, "INVOICE", Unbounded),
                                      MORVANT_SOAP_ELEMENT(EMAILS, "EMAILS"),
                                      MORVANT_SOAP_ELEMENT(INVOICE_CONTENT_TYPE, "INVOICE_CONTENT_TYPE"))

struct EmailInvoiceRequest : efatura::EmailInvoiceRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(EmailInvoiceRequest, efatura::EmailInvoiceRequest2,
                                      DefaultServiceNamespace, "EmailInvoiceRequest")

struct EmailInvoiceResponse2 {
    Opt<common::REQUEST_RETURNType> REQUEST_RETURN;
    // REMARK is an Opt string returned next to REQUEST_RETURN.
    Opt<std::string> REMARK;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(EmailInvoiceResponse2, DefaultServiceNamespace, "EmailInvoiceResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(REMARK, "REMARK"))

struct EmailInvoiceResponse : efatura::EmailInvoiceResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(EmailInvoiceResponse, efatura::EmailInvoiceResponse2,
                                      DefaultServiceNamespace, "EmailInvoiceResponse")

struct UserRequest : common::REQUEST {
    // Holds a repeated list of common::USERCONTENT on top of common::REQUEST.
    std::vector<common::USERCONTENT> USERCONTENT;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(UserRequest, common::REQUEST, DefaultServiceNamespace, "UserRequest",
                                      MORVANT_SOAP_ELEMENT(USERCONTENT, "USERCONTENT", Unbounded))

struct GetInvoiceStatusAllRequest : common::REQUEST {
    // Identifies invoices by repeated UUID strings rather than by the INVOICE record that
    // GetInvoiceStatusRequest2 takes.
    std::vector<std::string> UUID;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceStatusAllRequest, common::REQUEST, DefaultServiceNamespace,
                                      "GetInvoiceStatusAllRequest",
                                      MORVANT_SOAP_ELEMENT(UUID, "UUID", Unbounded))

using ArrayOfINVOICE = std::vector<efatura::INVOICE>;
using ArrayOfENVELOPE = std::vector<efatura::ENVELOPE>;
using Array_Of_ENVELOPE = std::vector<efatura::ENVELOPE2>;
using Array_Of_ENVELOPE2 = std::vector<efatura::ENVELOPE3>;
using ArrayOfGIBUSER = std::vector<efatura::GIBUSER>;
using GetUserListResponseX = std::vector<efatura::GIBUSER>;
}  // namespace morvant::integrators::edm::efatura
