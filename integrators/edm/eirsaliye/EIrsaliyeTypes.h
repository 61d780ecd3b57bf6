/*
 * Describes the request and answer elements the e-despatch port exchanges, and the records nested
 * in them, as plain structs with registration macros. Each struct is followed by a macro that
 * gives its namespace and XML name, and for each field its element name and flags such as
 * Attribute, Unbounded or Nillable. The string in the macro, not the C++ field name, is what
 * appears in XML. Requests come in pairs: an XRequest2 derived from common::REQUEST holds the
 * fields, and an empty XRequest derived from it under the same XML name is the type
 * EIrsaliyeEDMPort uses. Most answers follow the same pattern, with a plain struct in place of the
 * REQUEST base.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "integrators/edm/common/EdmTypes.h"

// The message types of EDM's e-despatch service (EIrsaliyeEDMPort). HEADER, HEADER2, MARK, MARK2, GIBUSER and
// the messages holding them are this service's own; the e-invoice service has types of the same XML names
// with other content.
namespace morvant::integrators::edm::eirsaliye {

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

// The enumerators take the values 0, 1 and 2 in order, and the macro maps them to "XML", "PDF" and
// "ALL" in that same order, so reordering only one of the two lists changes which string is used.
// A value-initialized field of this type holds XML.
enum class DESPATCH_CONTENT_TYPE { XML, PDF, ALL };
MORVANT_SOAP_ENUM(DESPATCH_CONTENT_TYPE, DefaultServiceNamespace, "DESPATCH_CONTENT_TYPE", "XML", "PDF",
                  "ALL")

struct HEADER {
    // Despatch header carried inside DESPATCH. Every field except EARCHIVE is wrapped in Opt.
    Opt<std::string> SENDER;
    Opt<std::string> RECEIVER;
    Opt<std::string> SUPPLIER;
    Opt<std::string> CUSTOMER;
    Opt<Date> ISSUE_DATE;
    // DESPATCH_AMOUNT uses common::AmountType, not the Decimal brought in above.
    Opt<common::AmountType> DESPATCH_AMOUNT;
    Opt<std::string> FROM;
    // TO_ is written as the element "TO"; the trailing underscore exists only on the C++ side, as
    // with TYPE_ and UNIT_ in GIBUSER.
    Opt<std::string> TO_;
    Opt<std::string> PROFILEID;
    Opt<std::string> STATUS;
    Opt<std::string> STATUS_DESCRIPTION;
    // GIB_STATUS_CODE is the only numeric status field here; STATUS and RESPONSE_CODE are strings.
    Opt<std::int32_t> GIB_STATUS_CODE;
    Opt<std::string> GIB_STATUS_DESCRIPTION;
    Opt<std::string> RESPONSE_CODE;
    Opt<std::string> RESPONSE_DESCRIPTION;
    Opt<std::string> FILENAME;
    Opt<std::string> HASH;
    Opt<DateTime> CDATE;
    Opt<std::string> ENVELOPE_IDENTIFIER;
    Opt<std::string> DESPATCHSERIAL_REQUESTED;
    Opt<std::string> DESPATCH_TYPE;
    Opt<std::string> DESPATCH_SEND_TYPE;
    Opt<std::string> ERP_REFERENCE;
    Opt<std::string> DIRECTION;
    // EARCHIVE is a plain bool with no unset state, so a default-built HEADER holds false.
    bool EARCHIVE{};
};
// HEADER2 is registered under the same XML name "HEADER" with fewer fields. Which layout applies
// depends on the containing type: DESPATCH uses HEADER, DESPATCHRESPONSE uses HEADER2.
MORVANT_SOAP_UNQUALIFIED_TYPE(
    HEADER, DefaultServiceNamespace, "HEADER", MORVANT_SOAP_ELEMENT(SENDER, "SENDER"),
    MORVANT_SOAP_ELEMENT(RECEIVER, "RECEIVER"), MORVANT_SOAP_ELEMENT(SUPPLIER, "SUPPLIER"),
    MORVANT_SOAP_ELEMENT(CUSTOMER, "CUSTOMER"), MORVANT_SOAP_ELEMENT(ISSUE_DATE, "ISSUE_DATE"),
    MORVANT_SOAP_ELEMENT(DESPATCH_AMOUNT, "DESPATCH_AMOUNT"), MORVANT_SOAP_ELEMENT(FROM, "FROM"),
    MORVANT_SOAP_ELEMENT(TO_, "TO"), MORVANT_SOAP_ELEMENT(PROFILEID, "PROFILEID"),
    MORVANT_SOAP_ELEMENT(STATUS, "STATUS"), MORVANT_SOAP_ELEMENT(STATUS_DESCRIPTION, "STATUS_DESCRIPTION"),
    MORVANT_SOAP_ELEMENT(GIB_STATUS_CODE, "GIB_STATUS_CODE"),
    MORVANT_SOAP_ELEMENT(GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION"),
    MORVANT_SOAP_ELEMENT(RESPONSE_CODE, "RESPONSE_CODE"),
    MORVANT_SOAP_ELEMENT(RESPONSE_DESCRIPTION, "RESPONSE_DESCRIPTION"),
    MORVANT_SOAP_ELEMENT(FILENAME, "FILENAME"), MORVANT_SOAP_ELEMENT(HASH, "HASH"),
    MORVANT_SOAP_ELEMENT(CDATE, "CDATE"), MORVANT_SOAP_ELEMENT(ENVELOPE_IDENTIFIER, "ENVELOPE_IDENTIFIER"),
    MORVANT_SOAP_ELEMENT(DESPATCHSERIAL_REQUESTED, "DESPATCHSERIAL_REQUESTED"),
    MORVANT_SOAP_ELEMENT(DESPATCH_TYPE, "DESPATCH_TYPE"),
    MORVANT_SOAP_ELEMENT(DESPATCH_SEND_TYPE, "DESPATCH_SEND_TYPE"),
    MORVANT_SOAP_ELEMENT(ERP_REFERENCE, "ERP_REFERENCE"), MORVANT_SOAP_ELEMENT(DIRECTION, "DIRECTION"),
    MORVANT_SOAP_ELEMENT(EARCHIVE, "EARCHIVE"))

struct DESPATCH {
    // TRXID is a plain int64 with no unset state and is 0 unless set. The macro makes TRXID, UUID
    // and ID XML attributes of DESPATCH, while HEADER and CONTENT are child elements.
    std::int64_t TRXID{};
    Opt<std::string> UUID;
    Opt<std::string> ID;
    // The type is written as eirsaliye::HEADER because a member named HEADER would otherwise
    // change what HEADER means inside the struct. The same qualification is used wherever a member
    // has the name of its type, as with the many DESPATCH lists below.
    Opt<eirsaliye::HEADER> HEADER;
    Opt<common::base64Binary> CONTENT;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(DESPATCH, DefaultServiceNamespace, "DESPATCH",
                              MORVANT_SOAP_ELEMENT(TRXID, "TRXID", Attribute),
                              MORVANT_SOAP_ELEMENT(UUID, "UUID", Attribute),
                              MORVANT_SOAP_ELEMENT(ID, "ID", Attribute),
                              MORVANT_SOAP_ELEMENT(HEADER, "HEADER"),
                              MORVANT_SOAP_ELEMENT(CONTENT, "CONTENT"))

struct HEADER2 {
    // HEADER2 keeps 13 of HEADER's 25 fields. It drops the amount, profile, status, response,
    // file, hash, serial, type and send-type entries and EARCHIVE, and it serves as the header of
    // DESPATCHRESPONSE.
    Opt<std::string> SENDER;
    Opt<std::string> RECEIVER;
    Opt<std::string> SUPPLIER;
    Opt<std::string> CUSTOMER;
    Opt<Date> ISSUE_DATE;
    Opt<std::string> FROM;
    Opt<std::string> TO_;
    Opt<std::int32_t> GIB_STATUS_CODE;
    Opt<std::string> GIB_STATUS_DESCRIPTION;
    Opt<DateTime> CDATE;
    Opt<std::string> ENVELOPE_IDENTIFIER;
    Opt<std::string> ERP_REFERENCE;
    Opt<std::string> DIRECTION;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(
    HEADER2, DefaultServiceNamespace, "HEADER", MORVANT_SOAP_ELEMENT(SENDER, "SENDER"),
    MORVANT_SOAP_ELEMENT(RECEIVER, "RECEIVER"), MORVANT_SOAP_ELEMENT(SUPPLIER, "SUPPLIER"),
    MORVANT_SOAP_ELEMENT(CUSTOMER, "CUSTOMER"), MORVANT_SOAP_ELEMENT(ISSUE_DATE, "ISSUE_DATE"),
    MORVANT_SOAP_ELEMENT(FROM, "FROM"), MORVANT_SOAP_ELEMENT(TO_, "TO"),
    MORVANT_SOAP_ELEMENT(GIB_STATUS_CODE, "GIB_STATUS_CODE"),
    MORVANT_SOAP_ELEMENT(GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION"),
    MORVANT_SOAP_ELEMENT(CDATE, "CDATE"), MORVANT_SOAP_ELEMENT(ENVELOPE_IDENTIFIER, "ENVELOPE_IDENTIFIER"),
    MORVANT_SOAP_ELEMENT(ERP_REFERENCE, "ERP_REFERENCE"), MORVANT_SOAP_ELEMENT(DIRECTION, "DIRECTION"))

struct DESPATCHRESPONSE {
    // Same layout as DESPATCH, with TRXID, UUID and ID as attributes plus HEADER and CONTENT, but
    // its HEADER is HEADER2. It is the item type of MARK and GetDespatchResponseResponse.
    std::int64_t TRXID{};
    Opt<std::string> UUID;
    Opt<std::string> ID;
    Opt<eirsaliye::HEADER2> HEADER;
    Opt<common::base64Binary> CONTENT;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(DESPATCHRESPONSE, DefaultServiceNamespace, "DESPATCHRESPONSE",
                              MORVANT_SOAP_ELEMENT(TRXID, "TRXID", Attribute),
                              MORVANT_SOAP_ELEMENT(UUID, "UUID", Attribute),
                              MORVANT_SOAP_ELEMENT(ID, "ID", Attribute),
                              MORVANT_SOAP_ELEMENT(HEADER, "HEADER"),
                              MORVANT_SOAP_ELEMENT(CONTENT, "CONTENT"))

struct DESPATCH_STATUS : eirsaliye::DESPATCH {
    // C++ inheritance gives DESPATCH_STATUS all of DESPATCH's members, and the macro names
    // DESPATCH as its base. It adds nine status fields; names such as STATUS and CDATE also exist
    // inside the inherited HEADER, and the two copies are separate members.
    Opt<std::string> STATUS;
    Opt<std::string> STATUS_DESCRIPTION;
    Opt<std::int32_t> GIB_STATUS_CODE;
    Opt<std::string> GIB_STATUS_DESCRIPTION;
    Opt<std::string> RESPONSE_CODE;
    Opt<std::string> RESPONSE_DESCRIPTION;
    Opt<DateTime> CDATE;
    Opt<std::string> ENVELOPE_IDENTIFIER;
    Opt<std::string> DIRECTION;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(DESPATCH_STATUS, eirsaliye::DESPATCH, DefaultServiceNamespace,
                                      "DESPATCH_STATUS", MORVANT_SOAP_ELEMENT(STATUS, "STATUS"),
                                      MORVANT_SOAP_ELEMENT(STATUS_DESCRIPTION, "STATUS_DESCRIPTION"),
                                      MORVANT_SOAP_ELEMENT(GIB_STATUS_CODE, "GIB_STATUS_CODE"),
                                      MORVANT_SOAP_ELEMENT(GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION"),
                                      MORVANT_SOAP_ELEMENT(RESPONSE_CODE, "RESPONSE_CODE"),
                                      MORVANT_SOAP_ELEMENT(RESPONSE_DESCRIPTION, "RESPONSE_DESCRIPTION"),
                                      MORVANT_SOAP_ELEMENT(CDATE, "CDATE"),
                                      MORVANT_SOAP_ELEMENT(ENVELOPE_IDENTIFIER, "ENVELOPE_IDENTIFIER"),
                                      MORVANT_SOAP_ELEMENT(DIRECTION, "DIRECTION"))

struct DESPATCH_SEARCH_KEY {
    // Search filter for GetDespatch. Every field, including LIMIT and the two bool switches, is
    // wrapped in Opt.
    Opt<std::int32_t> LIMIT;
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
    // CR_START_DATE and CR_END_DATE are DateTime, while START_DATE and END_DATE above are Date.
    Opt<DateTime> CR_START_DATE;
    Opt<DateTime> CR_END_DATE;
    Opt<std::string> CONNECTORSTATUSDESCRIPTION;
    Opt<bool> ISARCHIVED;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(
    DESPATCH_SEARCH_KEY, DefaultServiceNamespace, "DESPATCH_SEARCH_KEY", MORVANT_SOAP_ELEMENT(LIMIT, "LIMIT"),
    MORVANT_SOAP_ELEMENT(ID, "ID"), MORVANT_SOAP_ELEMENT(UUID, "UUID"), MORVANT_SOAP_ELEMENT(FROM, "FROM"),
    MORVANT_SOAP_ELEMENT(TO_, "TO"), MORVANT_SOAP_ELEMENT(START_DATE, "START_DATE"),
    MORVANT_SOAP_ELEMENT(END_DATE, "END_DATE"), MORVANT_SOAP_ELEMENT(READ_INCLUDED, "READ_INCLUDED"),
    MORVANT_SOAP_ELEMENT(DIRECTION, "DIRECTION"), MORVANT_SOAP_ELEMENT(SENDER, "SENDER"),
    MORVANT_SOAP_ELEMENT(RECEIVER, "RECEIVER"), MORVANT_SOAP_ELEMENT(CR_START_DATE, "CR_START_DATE"),
    MORVANT_SOAP_ELEMENT(CR_END_DATE, "CR_END_DATE"),
    MORVANT_SOAP_ELEMENT(CONNECTORSTATUSDESCRIPTION, "CONNECTORSTATUSDESCRIPTION"),
    MORVANT_SOAP_ELEMENT(ISARCHIVED, "ISARCHIVED"))

struct DESPATCHRESPONSE_SEARCH_KEY {
    // Shares its first 13 fields with DESPATCH_SEARCH_KEY. In place of CONNECTORSTATUSDESCRIPTION
    // it has ENVELOPESTATUS, and it adds DESPATCH_ID and DESPATCH_UUID next to its own ID and
    // UUID. GetDespatchResponseRequest2 carries it.
    Opt<std::int32_t> LIMIT;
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
    Opt<DateTime> CR_START_DATE;
    Opt<DateTime> CR_END_DATE;
    Opt<std::string> ENVELOPESTATUS;
    Opt<bool> ISARCHIVED;
    Opt<std::string> DESPATCH_ID;
    Opt<std::string> DESPATCH_UUID;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(
    DESPATCHRESPONSE_SEARCH_KEY, DefaultServiceNamespace, "DESPATCHRESPONSE_SEARCH_KEY",
    MORVANT_SOAP_ELEMENT(LIMIT, "LIMIT"), MORVANT_SOAP_ELEMENT(ID, "ID"), MORVANT_SOAP_ELEMENT(UUID, "UUID"),
    MORVANT_SOAP_ELEMENT(FROM, "FROM"), MORVANT_SOAP_ELEMENT(TO_, "TO"),
    MORVANT_SOAP_ELEMENT(START_DATE, "START_DATE"), MORVANT_SOAP_ELEMENT(END_DATE, "END_DATE"),
    MORVANT_SOAP_ELEMENT(READ_INCLUDED, "READ_INCLUDED"), MORVANT_SOAP_ELEMENT(DIRECTION, "DIRECTION"),
    MORVANT_SOAP_ELEMENT(SENDER, "SENDER"), MORVANT_SOAP_ELEMENT(RECEIVER, "RECEIVER"),
    MORVANT_SOAP_ELEMENT(CR_START_DATE, "CR_START_DATE"), MORVANT_SOAP_ELEMENT(CR_END_DATE, "CR_END_DATE"),
    MORVANT_SOAP_ELEMENT(ENVELOPESTATUS, "ENVELOPESTATUS"), MORVANT_SOAP_ELEMENT(ISARCHIVED, "ISARCHIVED"),
    MORVANT_SOAP_ELEMENT(DESPATCH_ID, "DESPATCH_ID"), MORVANT_SOAP_ELEMENT(DESPATCH_UUID, "DESPATCH_UUID"))

struct DESPATCHSERIAL_SEARCH_KEY {
    // YEAR is a plain int32 with no unset state, so a key built without setting it holds 0; the
    // two strings are wrapped in Opt.
    Opt<std::string> DESPATCHSERIALCODE;
    Opt<std::string> DESPATCHSENDTYPE;
    std::int32_t YEAR{};
};
MORVANT_SOAP_UNQUALIFIED_TYPE(DESPATCHSERIAL_SEARCH_KEY, DefaultServiceNamespace, "DESPATCHSERIAL_SEARCH_KEY",
                              MORVANT_SOAP_ELEMENT(DESPATCHSERIALCODE, "DESPATCHSERIALCODE"),
                              MORVANT_SOAP_ELEMENT(DESPATCHSENDTYPE, "DESPATCHSENDTYPE"),
                              MORVANT_SOAP_ELEMENT(YEAR, "YEAR"))

struct DESPATCHSERIALLIST {
    // Item type of GetDespatchSerialResponse's Items. YEAR is again a plain int32 and 0 by
    // default.
    Opt<std::string> DESPATCHSERIALCODE;
    std::int32_t YEAR{};
    Opt<std::string> SOURCESYSTEMNAME;
    Opt<std::string> COMPANYNAME;
    // COMPANYID, LASTDESPATCHDATEUSED and LASTSERIALUSED use std::optional rather than Opt and are
    // the only fields here marked Nillable; an empty std::optional holds no value.
    std::optional<std::int32_t> COMPANYID;
    std::optional<DateTime> LASTDESPATCHDATEUSED;
    std::optional<std::int32_t> LASTSERIALUSED;
    Opt<std::string> DESPATCHSENDTYPE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(DESPATCHSERIALLIST, DefaultServiceNamespace, "DESPATCHSERIALLIST",
                              MORVANT_SOAP_ELEMENT(DESPATCHSERIALCODE, "DESPATCHSERIALCODE"),
                              MORVANT_SOAP_ELEMENT(YEAR, "YEAR"),
                              MORVANT_SOAP_ELEMENT(SOURCESYSTEMNAME, "SOURCESYSTEMNAME"),
                              MORVANT_SOAP_ELEMENT(COMPANYNAME, "COMPANYNAME"),
                              MORVANT_SOAP_ELEMENT(COMPANYID, "COMPANYID", Nillable),
                              MORVANT_SOAP_ELEMENT(LASTDESPATCHDATEUSED, "LASTDESPATCHDATEUSED", Nillable),
                              MORVANT_SOAP_ELEMENT(LASTSERIALUSED, "LASTSERIALUSED", Nillable),
                              MORVANT_SOAP_ELEMENT(DESPATCHSENDTYPE, "DESPATCHSENDTYPE"))

struct MARK {
    // Marking body for MarkDespatchResponse. value is an XML attribute, and each DESPATCHRESPONSE
    // entry is a repeated child element.
    Opt<std::string> value;
    std::vector<eirsaliye::DESPATCHRESPONSE> DESPATCHRESPONSE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(MARK, DefaultServiceNamespace, "MARK",
                              MORVANT_SOAP_ELEMENT(value, "value", Attribute),
                              MORVANT_SOAP_ELEMENT(DESPATCHRESPONSE, "DESPATCHRESPONSE", Unbounded))

struct MARK2 {
    // MARK2 has MARK's value attribute but repeats DESPATCH entries instead, and MarkDespatch
    // sends it. Both are registered as XML "MARK", so the request type that contains one decides
    // which layout is used.
    Opt<std::string> value;
    std::vector<eirsaliye::DESPATCH> DESPATCH;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(MARK2, DefaultServiceNamespace, "MARK",
                              MORVANT_SOAP_ELEMENT(value, "value", Attribute),
                              MORVANT_SOAP_ELEMENT(DESPATCH, "DESPATCH", Unbounded))

struct ARCHIVE {
    // Same shape as MARK2, a value attribute plus repeated DESPATCH elements, but under the XML
    // name "ARCHIVE"; ArchiveDespatchRequest2 carries one.
    Opt<std::string> value;
    std::vector<eirsaliye::DESPATCH> DESPATCH;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ARCHIVE, DefaultServiceNamespace, "ARCHIVE",
                              MORVANT_SOAP_ELEMENT(value, "value", Attribute),
                              MORVANT_SOAP_ELEMENT(DESPATCH, "DESPATCH", Unbounded))

struct DESPATCHUBLRESPONSE {
    // UUID is an attribute and CONTENT a child element. SendDespatchResponseRequest2 carries a
    // list of these.
    Opt<std::string> UUID;
    Opt<common::base64Binary> CONTENT;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(DESPATCHUBLRESPONSE, DefaultServiceNamespace, "DESPATCHUBLRESPONSE",
                              MORVANT_SOAP_ELEMENT(UUID, "UUID", Attribute),
                              MORVANT_SOAP_ELEMENT(CONTENT, "CONTENT"))

struct DESPATCHRESPONSELINE {
    // Line number and IDs are strings. The five quantity fields are plain doubles that default to
    // 0.0 and have no unset state; as doubles rather than the Decimal type, a value such as 0.1 is
    // held only approximately.
    Opt<std::string> LINENUMBER;
    Opt<std::string> ORDERLINEID;
    Opt<std::string> DESPATCHLINEID;
    Opt<std::string> PRODUCTDESC;
    double QUANTITY{};
    Opt<std::string> MEASUREUNITCODE;
    double ACCEPTEDQUANTITY{};
    double REJECTEDQUANTITY{};
    Opt<std::string> REJECTREASON;
    double OVERSUPPLYQUANTITY{};
    double SHORTQUANTITY{};
};
MORVANT_SOAP_UNQUALIFIED_TYPE(DESPATCHRESPONSELINE, DefaultServiceNamespace, "DESPATCHRESPONSELINE",
                              MORVANT_SOAP_ELEMENT(LINENUMBER, "LINENUMBER"),
                              MORVANT_SOAP_ELEMENT(ORDERLINEID, "ORDERLINEID"),
                              MORVANT_SOAP_ELEMENT(DESPATCHLINEID, "DESPATCHLINEID"),
                              MORVANT_SOAP_ELEMENT(PRODUCTDESC, "PRODUCTDESC"),
                              MORVANT_SOAP_ELEMENT(QUANTITY, "QUANTITY"),
                              MORVANT_SOAP_ELEMENT(MEASUREUNITCODE, "MEASUREUNITCODE"),
                              MORVANT_SOAP_ELEMENT(ACCEPTEDQUANTITY, "ACCEPTEDQUANTITY"),
                              MORVANT_SOAP_ELEMENT(REJECTEDQUANTITY, "REJECTEDQUANTITY"),
                              MORVANT_SOAP_ELEMENT(REJECTREASON, "REJECTREASON"),
                              MORVANT_SOAP_ELEMENT(OVERSUPPLYQUANTITY, "OVERSUPPLYQUANTITY"),
                              MORVANT_SOAP_ELEMENT(SHORTQUANTITY, "SHORTQUANTITY"))

struct DESPATCHLINERESPONSE {
    // Unlike in DESPATCHUBLRESPONSE, UUID is a child element here, not an attribute. STATUS and
    // the repeated RESPONSELINES make up the per-despatch entry that
    // SendDespatchResponseWithServerSign sends.
    Opt<std::string> UUID;
    Opt<std::string> STATUS;
    std::vector<eirsaliye::DESPATCHRESPONSELINE> RESPONSELINES;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(DESPATCHLINERESPONSE, DefaultServiceNamespace, "DESPATCHLINERESPONSE",
                              MORVANT_SOAP_ELEMENT(UUID, "UUID"), MORVANT_SOAP_ELEMENT(STATUS, "STATUS"),
                              MORVANT_SOAP_ELEMENT(RESPONSELINES, "RESPONSELINES", Unbounded))

struct GIBUSER {
    // Every field is a string, including REGISTER_TIME, ALIAS_CREATION_TIME and
    // ALIAS_REMOVAL_TIME, so no date conversion happens in this type. TYPE_ and UNIT_ appear as
    // "TYPE" and "UNIT".
    Opt<std::string> IDENTIFIER;
    Opt<std::string> ALIAS;
    Opt<std::string> TITLE;
    Opt<std::string> TYPE_;
    Opt<std::string> REGISTER_TIME;
    Opt<std::string> UNIT_;
    Opt<std::string> ALIAS_CREATION_TIME;
    Opt<std::string> ALIAS_REMOVAL_TIME;
    Opt<std::string> DOCUMENTTYPE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GIBUSER, DefaultServiceNamespace, "GIBUSER",
                              MORVANT_SOAP_ELEMENT(IDENTIFIER, "IDENTIFIER"),
                              MORVANT_SOAP_ELEMENT(ALIAS, "ALIAS"), MORVANT_SOAP_ELEMENT(TITLE, "TITLE"),
                              MORVANT_SOAP_ELEMENT(TYPE_, "TYPE"),
                              MORVANT_SOAP_ELEMENT(REGISTER_TIME, "REGISTER_TIME"),
                              MORVANT_SOAP_ELEMENT(UNIT_, "UNIT"),
                              MORVANT_SOAP_ELEMENT(ALIAS_CREATION_TIME, "ALIAS_CREATION_TIME"),
                              MORVANT_SOAP_ELEMENT(ALIAS_REMOVAL_TIME, "ALIAS_REMOVAL_TIME"),
                              MORVANT_SOAP_ELEMENT(DOCUMENTTYPE, "DOCUMENTTYPE"))

struct LoadDespatchRequest2 : common::REQUEST {
    // DESPATCH is a repeated element. SENDER is common::SENDER2 and RECEIVER is common::RECEIVER,
    // the reverse of SendDespatchRequest2, which takes common::SENDER and common::RECEIVER2.
    std::vector<eirsaliye::DESPATCH> DESPATCH;
    Opt<common::SENDER2> SENDER;
    Opt<common::RECEIVER> RECEIVER;
    // GENERATEDESPATCHIDONLOAD is a plain bool that is false unless set.
    bool GENERATEDESPATCHIDONLOAD{};
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(
    LoadDespatchRequest2, common::REQUEST, DefaultServiceNamespace, "LoadDespatchRequest",
    MORVANT_SOAP_ELEMENT(DESPATCH, "DESPATCH", Unbounded), MORVANT_SOAP_ELEMENT(SENDER, "SENDER"),
    MORVANT_SOAP_ELEMENT(RECEIVER, "RECEIVER"),
    MORVANT_SOAP_ELEMENT(GENERATEDESPATCHIDONLOAD, "GENERATEDESPATCHIDONLOAD"))

struct LoadDespatchRequest : eirsaliye::LoadDespatchRequest2 {};
// Registers the empty subclass under the same XML name as LoadDespatchRequest2. It adds no fields,
// so all its content comes from LoadDespatchRequest2 and common::REQUEST. Every later
// XRequest/XRequest2 and XResponse/XResponse2 pair works the same way.
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(LoadDespatchRequest, eirsaliye::LoadDespatchRequest2,
                                      DefaultServiceNamespace, "LoadDespatchRequest")

struct LoadDespatchResponse2 {
    // REQUEST_RETURN is common::REQUEST_RETURNType; nine answers here carry it. DESPATCH repeats
    // the despatches listed in the answer.
    Opt<common::REQUEST_RETURNType> REQUEST_RETURN;
    std::vector<eirsaliye::DESPATCH> DESPATCH;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(LoadDespatchResponse2, DefaultServiceNamespace, "LoadDespatchResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(DESPATCH, "DESPATCH", Unbounded))

struct LoadDespatchResponse : eirsaliye::LoadDespatchResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(LoadDespatchResponse, eirsaliye::LoadDespatchResponse2,
                                      DefaultServiceNamespace, "LoadDespatchResponse")

struct SendDespatchRequest2 : common::REQUEST {
    // Sender and receiver types are swapped relative to LoadDespatchRequest2, and there is no
    // ID-generation flag; the DESPATCH list is the same.
    Opt<common::SENDER> SENDER;
    Opt<common::RECEIVER2> RECEIVER;
    std::vector<eirsaliye::DESPATCH> DESPATCH;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendDespatchRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "SendDespatchRequest", MORVANT_SOAP_ELEMENT(SENDER, "SENDER"),
                                      MORVANT_SOAP_ELEMENT(RECEIVER, "RECEIVER"),
                                      MORVANT_SOAP_ELEMENT(DESPATCH, "DESPATCH", Unbounded))

struct SendDespatchRequest : eirsaliye::SendDespatchRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendDespatchRequest, eirsaliye::SendDespatchRequest2,
                                      DefaultServiceNamespace, "SendDespatchRequest")

struct SendDespatchResponse2 {
    Opt<common::REQUEST_RETURNType> REQUEST_RETURN;
    std::vector<eirsaliye::DESPATCH> DESPATCH;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendDespatchResponse2, DefaultServiceNamespace, "SendDespatchResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(DESPATCH, "DESPATCH", Unbounded))

struct SendDespatchResponse : eirsaliye::SendDespatchResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendDespatchResponse, eirsaliye::SendDespatchResponse2,
                                      DefaultServiceNamespace, "SendDespatchResponse")

struct GetDespatchRequest2 : common::REQUEST {
    // HEADER_ONLY is carried as a string, not a bool.
    Opt<eirsaliye::DESPATCH_SEARCH_KEY> DESPATCH_SEARCH_KEY;
    Opt<std::string> HEADER_ONLY;
    // A plain enum with no unset state: {} value-initializes it to 0, the first enumerator, so a
    // request built without setting it holds XML.
    eirsaliye::DESPATCH_CONTENT_TYPE DESPATCH_CONTENT_TYPE{};
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDespatchRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "GetDespatchRequest",
                                      MORVANT_SOAP_ELEMENT(DESPATCH_SEARCH_KEY, "DESPATCH_SEARCH_KEY"),
                                      MORVANT_SOAP_ELEMENT(HEADER_ONLY, "HEADER_ONLY"),
                                      MORVANT_SOAP_ELEMENT(DESPATCH_CONTENT_TYPE, "DESPATCH_CONTENT_TYPE"))

struct GetDespatchRequest : eirsaliye::GetDespatchRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDespatchRequest, eirsaliye::GetDespatchRequest2,
                                      DefaultServiceNamespace, "GetDespatchRequest")

struct GetDespatchResponse {
    // Has no 2 companion and no REQUEST_RETURN; its only content is the repeated DESPATCH list.
    std::vector<eirsaliye::DESPATCH> DESPATCH;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetDespatchResponse, DefaultServiceNamespace, "GetDespatchResponse",
                              MORVANT_SOAP_ELEMENT(DESPATCH, "DESPATCH", Unbounded))

struct MarkDespatchRequest2 : common::REQUEST {
    // Carries MARK2, the DESPATCH-based layout, even though its element is named MARK.
    Opt<eirsaliye::MARK2> MARK;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(MarkDespatchRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "MarkDespatchRequest", MORVANT_SOAP_ELEMENT(MARK, "MARK"))

struct MarkDespatchRequest : eirsaliye::MarkDespatchRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(MarkDespatchRequest, eirsaliye::MarkDespatchRequest2,
                                      DefaultServiceNamespace, "MarkDespatchRequest")

struct MarkDespatchResponse2 {
    Opt<common::REQUEST_RETURNType> REQUEST_RETURN;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(MarkDespatchResponse2, DefaultServiceNamespace, "MarkDespatchResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"))

struct MarkDespatchResponse : eirsaliye::MarkDespatchResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(MarkDespatchResponse, eirsaliye::MarkDespatchResponse2,
                                      DefaultServiceNamespace, "MarkDespatchResponse")

struct GetUserListRequest2 : common::REQUEST {
    // The time filters are DateTime here, while GIBUSER reports its times as strings. UNIT_
    // appears as "UNIT".
    Opt<DateTime> REGISTER_TIME_START;
    Opt<DateTime> REMOVED_TIME_START;
    Opt<bool> REMOVED_ONLY;
    Opt<std::string> DOCUMENTTYPE;
    Opt<std::string> UNIT_;
    Opt<DateTime> REGISTER_TIME_END;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetUserListRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "GetUserListRequest",
                                      MORVANT_SOAP_ELEMENT(REGISTER_TIME_START, "REGISTER_TIME_START"),
                                      MORVANT_SOAP_ELEMENT(REMOVED_TIME_START, "REMOVED_TIME_START"),
                                      MORVANT_SOAP_ELEMENT(REMOVED_ONLY, "REMOVED_ONLY"),
                                      MORVANT_SOAP_ELEMENT(DOCUMENTTYPE, "DOCUMENTTYPE"),
                                      MORVANT_SOAP_ELEMENT(UNIT_, "UNIT"),
                                      MORVANT_SOAP_ELEMENT(REGISTER_TIME_END, "REGISTER_TIME_END"))

struct GetUserListRequest : eirsaliye::GetUserListRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetUserListRequest, eirsaliye::GetUserListRequest2,
                                      DefaultServiceNamespace, "GetUserListRequest")

struct GetUserListResponse2 {
    // Items wraps a whole vector of GIBUSER in Opt and is registered with the extra arguments 0
    // and "Items", unlike the bare Unbounded vectors elsewhere. GetUserListResponseX names the
    // same vector type.
    Opt<std::vector<eirsaliye::GIBUSER>> Items;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetUserListResponse2, DefaultServiceNamespace, "GetUserListResponse",
                              MORVANT_SOAP_ELEMENT(Items, "Items", 0, "Items"))

struct GetUserListResponse : eirsaliye::GetUserListResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetUserListResponse, eirsaliye::GetUserListResponse2,
                                      DefaultServiceNamespace, "GetUserListResponse")

struct CheckUserRequest2 : common::REQUEST {
    // USER carries a single GIBUSER as the query. The answer, CheckUserResponse, has no 2
    // companion and returns GIBUSER entries as a bare repeated element without REQUEST_RETURN.
    Opt<eirsaliye::GIBUSER> USER;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(CheckUserRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "CheckUserRequest", MORVANT_SOAP_ELEMENT(USER, "USER"))

struct CheckUserRequest : eirsaliye::CheckUserRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(CheckUserRequest, eirsaliye::CheckUserRequest2, DefaultServiceNamespace,
                                      "CheckUserRequest")

struct CheckUserResponse {
    std::vector<eirsaliye::GIBUSER> GIBUSER;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(CheckUserResponse, DefaultServiceNamespace, "CheckUserResponse",
                              MORVANT_SOAP_ELEMENT(GIBUSER, "GIBUSER", Unbounded))

struct GetDespatchStatusRequest2 : common::REQUEST {
    // Takes a single DESPATCH, not a list. The answer likewise holds one DESPATCH_STATUS, which
    // repeats TRXID, UUID and ID through inheritance.
    Opt<eirsaliye::DESPATCH> DESPATCH;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDespatchStatusRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "GetDespatchStatusRequest", MORVANT_SOAP_ELEMENT(DESPATCH, "DESPATCH"))

struct GetDespatchStatusRequest : eirsaliye::GetDespatchStatusRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDespatchStatusRequest, eirsaliye::GetDespatchStatusRequest2,
                                      DefaultServiceNamespace, "GetDespatchStatusRequest")

struct GetDespatchStatusResponse2 {
    Opt<eirsaliye::DESPATCH_STATUS> DESPATCH_STATUS;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetDespatchStatusResponse2, DefaultServiceNamespace,
                              "GetDespatchStatusResponse",
                              MORVANT_SOAP_ELEMENT(DESPATCH_STATUS, "DESPATCH_STATUS"))

struct GetDespatchStatusResponse : eirsaliye::GetDespatchStatusResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDespatchStatusResponse, eirsaliye::GetDespatchStatusResponse2,
                                      DefaultServiceNamespace, "GetDespatchStatusResponse")

struct PrepareDespatchResponseRequest2 : common::REQUEST {
    // STATUS is one string for the whole request, while DESPATCH and DESCRIPTION are separate
    // repeated lists; nothing in the types ties the nth description to the nth despatch.
    Opt<std::string> STATUS;
    std::vector<eirsaliye::DESPATCH> DESPATCH;
    std::vector<std::string> DESCRIPTION;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(PrepareDespatchResponseRequest2, common::REQUEST,
                                      DefaultServiceNamespace, "PrepareDespatchResponseRequest",
                                      MORVANT_SOAP_ELEMENT(STATUS, "STATUS"),
                                      MORVANT_SOAP_ELEMENT(DESPATCH, "DESPATCH", Unbounded),
                                      MORVANT_SOAP_ELEMENT(DESCRIPTION, "DESCRIPTION", Unbounded))

struct PrepareDespatchResponseRequest : eirsaliye::PrepareDespatchResponseRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(PrepareDespatchResponseRequest,
                                      eirsaliye::PrepareDespatchResponseRequest2, DefaultServiceNamespace,
                                      "PrepareDespatchResponseRequest")

struct PrepareDespatchResponseResponse {
    // The answer is only a repeated list of base64Binary elements, named after their type, with no
    // REQUEST_RETURN and no UUID or other key on each item.
    std::vector<common::base64Binary> base64Binary;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(PrepareDespatchResponseResponse, DefaultServiceNamespace,
                              "PrepareDespatchResponseResponse",
                              MORVANT_SOAP_ELEMENT(base64Binary, "base64Binary", Unbounded))

struct SendDespatchResponseRequest2 : common::REQUEST {
    // Each DESPATCHUBLRESPONSE pairs a UUID attribute with CONTENT, and the list is written as
    // repeated elements of that name.
    std::vector<eirsaliye::DESPATCHUBLRESPONSE> DESPATCHUBLRESPONSE;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendDespatchResponseRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "SendDespatchResponseRequest",
                                      MORVANT_SOAP_ELEMENT(DESPATCHUBLRESPONSE, "DESPATCHUBLRESPONSE",
                                                           Unbounded))

struct SendDespatchResponseRequest : eirsaliye::SendDespatchResponseRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendDespatchResponseRequest, eirsaliye::SendDespatchResponseRequest2,
                                      DefaultServiceNamespace, "SendDespatchResponseRequest")

struct SendDespatchResponseResponse2 {
    Opt<common::REQUEST_RETURNType> REQUEST_RETURN;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendDespatchResponseResponse2, DefaultServiceNamespace,
                              "SendDespatchResponseResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"))

struct SendDespatchResponseResponse : eirsaliye::SendDespatchResponseResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendDespatchResponseResponse, eirsaliye::SendDespatchResponseResponse2,
                                      DefaultServiceNamespace, "SendDespatchResponseResponse")

struct SendDespatchResponseWithServerSignRequest2 : common::REQUEST {
    // Sends per-line quantities in DESPATCHLINERESPONSE entries instead of finished content, which
    // sets this request apart from SendDespatchResponseRequest2.
    std::vector<eirsaliye::DESPATCHLINERESPONSE> DESPATCHLINERESPONSE;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendDespatchResponseWithServerSignRequest2, common::REQUEST,
                                      DefaultServiceNamespace, "SendDespatchResponseWithServerSignRequest",
                                      MORVANT_SOAP_ELEMENT(DESPATCHLINERESPONSE, "DESPATCHLINERESPONSE",
                                                           Unbounded))

struct SendDespatchResponseWithServerSignRequest : eirsaliye::SendDespatchResponseWithServerSignRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendDespatchResponseWithServerSignRequest,
                                      eirsaliye::SendDespatchResponseWithServerSignRequest2,
                                      DefaultServiceNamespace, "SendDespatchResponseWithServerSignRequest")

struct SendDespatchResponseWithServerSignResponse2 {
    Opt<common::REQUEST_RETURNType> REQUEST_RETURN;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendDespatchResponseWithServerSignResponse2, DefaultServiceNamespace,
                              "SendDespatchResponseWithServerSignResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"))

struct SendDespatchResponseWithServerSignResponse : eirsaliye::SendDespatchResponseWithServerSignResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendDespatchResponseWithServerSignResponse,
                                      eirsaliye::SendDespatchResponseWithServerSignResponse2,
                                      DefaultServiceNamespace, "SendDespatchResponseWithServerSignResponse")

struct CancelDespatchRequest2 : common::REQUEST {
    // Holds nothing beyond common::REQUEST except the repeated DESPATCH list.
    std::vector<eirsaliye::DESPATCH> DESPATCH;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(CancelDespatchRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "CancelDespatchRequest",
                                      MORVANT_SOAP_ELEMENT(DESPATCH, "DESPATCH", Unbounded))

struct CancelDespatchRequest : eirsaliye::CancelDespatchRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(CancelDespatchRequest, eirsaliye::CancelDespatchRequest2,
                                      DefaultServiceNamespace, "CancelDespatchRequest")

struct CancelDespatchResponse2 {
    Opt<common::REQUEST_RETURNType> REQUEST_RETURN;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(CancelDespatchResponse2, DefaultServiceNamespace, "CancelDespatchResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"))

struct CancelDespatchResponse : eirsaliye::CancelDespatchResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(CancelDespatchResponse, eirsaliye::CancelDespatchResponse2,
                                      DefaultServiceNamespace, "CancelDespatchResponse")

struct EmailDespatchRequest2 : common::REQUEST {
    std::vector<eirsaliye::DESPATCH> DESPATCH;
    // EMAILS is a single string, not a list, while DESPATCH repeats. DESPATCH_CONTENT_TYPE holds
    // XML unless set, as in GetDespatchRequest2.
    Opt<std::string> EMAILS;
    eirsaliye::DESPATCH_CONTENT_TYPE DESPATCH_CONTENT_TYPE{};
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(EmailDespatchRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "EmailDespatchRequest",
                                      MORVANT_SOAP_ELEMENT(DESPATCH, "DESPATCH", Unbounded),
                                      MORVANT_SOAP_ELEMENT(EMAILS, "EMAILS"),
                                      MORVANT_SOAP_ELEMENT(DESPATCH_CONTENT_TYPE, "DESPATCH_CONTENT_TYPE"))

struct EmailDespatchRequest : eirsaliye::EmailDespatchRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(EmailDespatchRequest, eirsaliye::EmailDespatchRequest2,
                                      DefaultServiceNamespace, "EmailDespatchRequest")

struct EmailDespatchResponse2 {
    Opt<common::REQUEST_RETURNType> REQUEST_RETURN;
    // REMARK is an extra string next to REQUEST_RETURN and appears only in this answer.
    Opt<std::string> REMARK;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(EmailDespatchResponse2, DefaultServiceNamespace, "EmailDespatchResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(REMARK, "REMARK"))

struct EmailDespatchResponse : eirsaliye::EmailDespatchResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(EmailDespatchResponse, eirsaliye::EmailDespatchResponse2,
                                      DefaultServiceNamespace, "EmailDespatchResponse")

struct ArchiveDespatchRequest2 : common::REQUEST {
    // Wraps the DESPATCH list in ARCHIVE with its value attribute, instead of listing despatches
    // directly as CancelDespatchRequest2 does.
    Opt<eirsaliye::ARCHIVE> ARCHIVE;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(ArchiveDespatchRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "ArchiveDespatchRequest", MORVANT_SOAP_ELEMENT(ARCHIVE, "ARCHIVE"))

struct ArchiveDespatchRequest : eirsaliye::ArchiveDespatchRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(ArchiveDespatchRequest, eirsaliye::ArchiveDespatchRequest2,
                                      DefaultServiceNamespace, "ArchiveDespatchRequest")

struct ArchiveDespatchResponse2 {
    Opt<common::REQUEST_RETURNType> REQUEST_RETURN;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ArchiveDespatchResponse2, DefaultServiceNamespace, "ArchiveDespatchResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"))

struct ArchiveDespatchResponse : eirsaliye::ArchiveDespatchResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(ArchiveDespatchResponse, eirsaliye::ArchiveDespatchResponse2,
                                      DefaultServiceNamespace, "ArchiveDespatchResponse")

struct CheckCounterRequest2 : common::REQUEST {};
// Adds no fields, so the request carries only what common::REQUEST holds.
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(CheckCounterRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "CheckCounterRequest")

struct CheckCounterRequest : eirsaliye::CheckCounterRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(CheckCounterRequest, eirsaliye::CheckCounterRequest2,
                                      DefaultServiceNamespace, "CheckCounterRequest")

struct CheckCounterResponse2 {
    // COUNTER_LEFT is a plain int32 with no unset state and is 0 in a default-built answer.
    std::int32_t COUNTER_LEFT{};
};
MORVANT_SOAP_UNQUALIFIED_TYPE(CheckCounterResponse2, DefaultServiceNamespace, "CheckCounterResponse",
                              MORVANT_SOAP_ELEMENT(COUNTER_LEFT, "COUNTER_LEFT"))

struct CheckCounterResponse : eirsaliye::CheckCounterResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(CheckCounterResponse, eirsaliye::CheckCounterResponse2,
                                      DefaultServiceNamespace, "CheckCounterResponse")

struct GetDespatchResponseRequest2 : common::REQUEST {
    // Mirrors GetDespatchRequest2 with DESPATCHRESPONSE_SEARCH_KEY. The content switch reuses the
    // DESPATCH_CONTENT_TYPE enum under the element name DESPATCHRESPONSE_CONTENT_TYPE and likewise
    // holds XML unless set.
    Opt<eirsaliye::DESPATCHRESPONSE_SEARCH_KEY> DESPATCHRESPONSE_SEARCH_KEY;
    Opt<std::string> HEADER_ONLY;
    eirsaliye::DESPATCH_CONTENT_TYPE DESPATCHRESPONSE_CONTENT_TYPE{};
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(
    GetDespatchResponseRequest2, common::REQUEST, DefaultServiceNamespace, "GetDespatchResponseRequest",
    MORVANT_SOAP_ELEMENT(DESPATCHRESPONSE_SEARCH_KEY, "DESPATCHRESPONSE_SEARCH_KEY"),
    MORVANT_SOAP_ELEMENT(HEADER_ONLY, "HEADER_ONLY"),
    MORVANT_SOAP_ELEMENT(DESPATCHRESPONSE_CONTENT_TYPE, "DESPATCHRESPONSE_CONTENT_TYPE"))

struct GetDespatchResponseRequest : eirsaliye::GetDespatchResponseRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDespatchResponseRequest, eirsaliye::GetDespatchResponseRequest2,
                                      DefaultServiceNamespace, "GetDespatchResponseRequest")

struct GetDespatchResponseResponse {
    // Repeats DESPATCHRESPONSE, whose HEADER is HEADER2; like GetDespatchResponse, it has no 2
    // companion and no REQUEST_RETURN.
    std::vector<eirsaliye::DESPATCHRESPONSE> DESPATCHRESPONSE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetDespatchResponseResponse, DefaultServiceNamespace,
                              "GetDespatchResponseResponse",
                              MORVANT_SOAP_ELEMENT(DESPATCHRESPONSE, "DESPATCHRESPONSE", Unbounded))

struct MarkDespatchResponseRequest2 : common::REQUEST {
    // Carries MARK, whose entries are DESPATCHRESPONSE items, unlike MarkDespatchRequest2's
    // DESPATCH-based MARK2.
    Opt<eirsaliye::MARK> MARK;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(MarkDespatchResponseRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "MarkDespatchResponseRequest", MORVANT_SOAP_ELEMENT(MARK, "MARK"))

struct MarkDespatchResponseRequest : eirsaliye::MarkDespatchResponseRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(MarkDespatchResponseRequest, eirsaliye::MarkDespatchResponseRequest2,
                                      DefaultServiceNamespace, "MarkDespatchResponseRequest")

struct MarkDespatchResponseResponse2 {
    Opt<common::REQUEST_RETURNType> REQUEST_RETURN;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(MarkDespatchResponseResponse2, DefaultServiceNamespace,
                              "MarkDespatchResponseResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"))

struct MarkDespatchResponseResponse : eirsaliye::MarkDespatchResponseResponse2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(MarkDespatchResponseResponse, eirsaliye::MarkDespatchResponseResponse2,
                                      DefaultServiceNamespace, "MarkDespatchResponseResponse")

struct GetDespatchSerialRequest2 : common::REQUEST {
    // The key's YEAR is a plain int32, so it holds 0 unless the caller sets it.
    Opt<eirsaliye::DESPATCHSERIAL_SEARCH_KEY> DESPATCHSERIAL_SEARCH_KEY;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDespatchSerialRequest2, common::REQUEST, DefaultServiceNamespace,
                                      "GetDespatchSerialRequest",
                                      MORVANT_SOAP_ELEMENT(DESPATCHSERIAL_SEARCH_KEY,
                                                           "DESPATCHSERIAL_SEARCH_KEY"))

struct GetDespatchSerialRequest : eirsaliye::GetDespatchSerialRequest2 {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDespatchSerialRequest, eirsaliye::GetDespatchSerialRequest2,
                                      DefaultServiceNamespace, "GetDespatchSerialRequest")

struct GetDespatchSerialResponse2 {
    // Items wraps the DESPATCHSERIALLIST vector in Opt with the same extra arguments as
    // GetUserListResponse2. GetDespatchSerialResponseX names the inner vector type.
    Opt<std::vector<eirsaliye::DESPATCHSERIALLIST>> Items;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetDespatchSerialResponse2, DefaultServiceNamespace,
                              "GetDespatchSerialResponse", MORVANT_SOAP_ELEMENT(Items, "Items", 0, "Items"))

struct GetDespatchSerialResponse : eirsaliye::GetDespatchSerialResponse2 {};
// The aliases that follow are only other names for vector types used above; for example,
// ArrayOfDESPATCH is the same type as the DESPATCH lists in the requests.
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDespatchSerialResponse, eirsaliye::GetDespatchSerialResponse2,
                                      DefaultServiceNamespace, "GetDespatchSerialResponse")

using ArrayOfDESPATCH = std::vector<eirsaliye::DESPATCH>;
using ArrayOfDESPATCHRESPONSE = std::vector<eirsaliye::DESPATCHRESPONSE>;
using ArrayOfGIBUSER = std::vector<eirsaliye::GIBUSER>;
using GetUserListResponseX = std::vector<eirsaliye::GIBUSER>;
using GetDespatchSerialResponseX = std::vector<eirsaliye::DESPATCHSERIALLIST>;
using Array_Of_DESPATCHUBLRESPONSE = std::vector<eirsaliye::DESPATCHUBLRESPONSE>;
using Array_Of_DESPATCHLINERESPONSE = std::vector<eirsaliye::DESPATCHLINERESPONSE>;
using Array_Of_DESPATCHRESPONSELINE = std::vector<eirsaliye::DESPATCHRESPONSELINE>;
}  // namespace morvant::integrators::edm::eirsaliye
