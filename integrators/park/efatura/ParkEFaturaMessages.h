/*
 * Declares the data classes of the e-invoice SOAP messages as plain structs, each followed by a
 * macro that registers its XML name, its namespace and its elements; the derived variant names a
 * base class whose own elements are not listed again. A call is built from a service-namespace
 * wrapper that holds the arguments, with a sessionId or token where the operation takes one, and
 * often nests one of the schema classes, such as a request or a search key. Its answer is either
 * an empty class or a wrapper whose single Result member holds a value, a list or a further schema
 * class. Where one XML name is registered in both namespaces, the schema-side C++ name ends in 2
 * and the service-side class holds it, so such replies are read two levels down. Members whose
 * wire name differs from the C++ name, such as TO_ and TYPE_, are mapped by the string in the
 * registration.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "integrators/park/efatura/ParkEFaturaModel.h"
#include "integrators/park/efatura/ParkEFaturaTypes.h"

// The other messages of the e-invoice service: the search keys, statuses and request classes of the wsdl
// schema namespace, the result classes, and the literal wrappers of the operations whose elements are known.
// Wrappers write their elements in the service namespace; the schema classes write theirs unqualified and
// every one of them is optional.
namespace morvant::integrators::park::efatura {

// The search element of an envelope search; its content is Park's.
struct ELEMENT {};
// The registration has no element list and the class has no members. Filling
// ENVELOPE_SEARCH_KEY::ELEMENT therefore gives an element of this name with no children, and
// nothing Park puts inside one can be kept in this class.
MORVANT_SOAP_UNQUALIFIED_TYPE(ELEMENT, kWsdlNs, "ELEMENT")

struct USERCONTENT : base64Binary {
    // The base64 payload comes from base64Binary. The five members here are registered with the
    // Attribute flag, so they go on the USERCONTENT element beside that payload rather than as
    // child elements.
    Opt<std::string> USERID;
    Opt<ns::USERTYPE> USERTYPE;
    Opt<ns::SIGNTYPE> SIGNTYPE;
    // TYPE_ is not the wire name: the registration maps it to the attribute TYPE. Renaming the
    // member leaves the XML unchanged, but editing the string changes what is written and read.
    Opt<ns::USERCONTENTTYPE> TYPE_;
    Opt<std::string> ALIAS_TYPE;
};
// Because base64Binary is named as the base, only the five added attributes are listed, in the
// same order as the members above.
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(USERCONTENT, base64Binary, kWsdlNs, "USERCONTENT",
                                      MORVANT_SOAP_ELEMENT(USERID, "USERID", Attribute),
                                      MORVANT_SOAP_ELEMENT(USERTYPE, "USERTYPE", Attribute),
                                      MORVANT_SOAP_ELEMENT(SIGNTYPE, "SIGNTYPE", Attribute),
                                      MORVANT_SOAP_ELEMENT(TYPE_, "TYPE", Attribute),
                                      MORVANT_SOAP_ELEMENT(ALIAS_TYPE, "ALIAS_TYPE", Attribute))

struct INVOICE_STATUS : INVOICE {
    // Extends INVOICE with the status of an answer. GIB_STATUS_CODE is the one numeric member and
    // CDATE the one date and time; the other members are held as text, codes included.
    Opt<std::string> STATUS;
    Opt<std::string> STATUS_DESCRIPTION;
    Opt<std::int32_t> GIB_STATUS_CODE;
    Opt<std::string> GIB_STATUS_DESCRIPTION;
    Opt<std::string> RESPONSE_CODE;
    Opt<std::string> RESPONSE_DESCRIPTION;
    Opt<DateTime> CDATE;
    Opt<std::string> ENVELOPE_IDENTIFIER;
    Opt<std::string> GTB_REFNO;
    Opt<std::string> GTB_GCB_TESCILNO;
    Opt<std::string> GTB_FIILI_IHRACAT_TARIHI;
    Opt<std::string> STATUS_CODE;
};
// Only the twelve members added here are listed. INVOICE is named as the base, so its own elements
// are not repeated in this registration.
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(
    INVOICE_STATUS, INVOICE, kWsdlNs, "INVOICE_STATUS", MORVANT_SOAP_ELEMENT(STATUS, "STATUS"),
    MORVANT_SOAP_ELEMENT(STATUS_DESCRIPTION, "STATUS_DESCRIPTION"),
    MORVANT_SOAP_ELEMENT(GIB_STATUS_CODE, "GIB_STATUS_CODE"),
    MORVANT_SOAP_ELEMENT(GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION"),
    MORVANT_SOAP_ELEMENT(RESPONSE_CODE, "RESPONSE_CODE"),
    MORVANT_SOAP_ELEMENT(RESPONSE_DESCRIPTION, "RESPONSE_DESCRIPTION"), MORVANT_SOAP_ELEMENT(CDATE, "CDATE"),
    MORVANT_SOAP_ELEMENT(ENVELOPE_IDENTIFIER, "ENVELOPE_IDENTIFIER"),
    MORVANT_SOAP_ELEMENT(GTB_REFNO, "GTB_REFNO"), MORVANT_SOAP_ELEMENT(GTB_GCB_TESCILNO, "GTB_GCB_TESCILNO"),
    MORVANT_SOAP_ELEMENT(GTB_FIILI_IHRACAT_TARIHI, "GTB_FIILI_IHRACAT_TARIHI"),
    MORVANT_SOAP_ELEMENT(STATUS_CODE, "STATUS_CODE"))

struct HEADER {
    // Several members share names with INVOICE_STATUS, but HEADER has no base class, so each is
    // declared and registered here in its own right.
    Opt<std::string> SENDER;
    Opt<std::string> RECEIVER;
    Opt<std::string> FROM;
    // Read and written as TO; like TYPE_ further down, the trailing underscore exists only on the
    // C++ side.
    Opt<std::string> TO_;
    // DATE is a Date, while INVOICE_STATUS::CDATE is a DateTime; a value that needs a time of day
    // needs the latter type.
    Opt<Date> DATE;
    Opt<std::string> STATUS;
    Opt<std::string> STATUS_DESCRIPTION;
    Opt<std::int32_t> GIB_STATUS_CODE;
    Opt<std::string> GIB_STATUS_DESCRIPTION;
    Opt<std::string> TYPE_;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(HEADER, kWsdlNs, "HEADER", MORVANT_SOAP_ELEMENT(SENDER, "SENDER"),
                              MORVANT_SOAP_ELEMENT(RECEIVER, "RECEIVER"), MORVANT_SOAP_ELEMENT(FROM, "FROM"),
                              MORVANT_SOAP_ELEMENT(TO_, "TO"), MORVANT_SOAP_ELEMENT(DATE, "DATE"),
                              MORVANT_SOAP_ELEMENT(STATUS, "STATUS"),
                              MORVANT_SOAP_ELEMENT(STATUS_DESCRIPTION, "STATUS_DESCRIPTION"),
                              MORVANT_SOAP_ELEMENT(GIB_STATUS_CODE, "GIB_STATUS_CODE"),
                              MORVANT_SOAP_ELEMENT(GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION"),
                              MORVANT_SOAP_ELEMENT(TYPE_, "TYPE"))

struct ENVELOPE_SEARCH_KEY {
    // LIMIT is the only number and READ_INCLUDED the only flag. START_DATE and END_DATE are Date
    // values, not DateTime.
    Opt<std::int32_t> LIMIT;
    Opt<std::string> IDENTIFIER;
    Opt<std::string> FROM;
    Opt<std::string> TO_;
    Opt<Date> START_DATE;
    Opt<Date> END_DATE;
    Opt<bool> READ_INCLUDED;
    Opt<std::string> DIRECTION;
    Opt<std::string> SENDER;
    Opt<std::string> RECEIVER;
    Opt<std::string> TYPE_;
    // Holds the member-less ELEMENT class, so the only thing this member can express is whether
    // the element is present or absent.
    Opt<ns::ELEMENT> ELEMENT;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(
    ENVELOPE_SEARCH_KEY, kWsdlNs, "ENVELOPE_SEARCH_KEY", MORVANT_SOAP_ELEMENT(LIMIT, "LIMIT"),
    MORVANT_SOAP_ELEMENT(IDENTIFIER, "IDENTIFIER"), MORVANT_SOAP_ELEMENT(FROM, "FROM"),
    MORVANT_SOAP_ELEMENT(TO_, "TO"), MORVANT_SOAP_ELEMENT(START_DATE, "START_DATE"),
    MORVANT_SOAP_ELEMENT(END_DATE, "END_DATE"), MORVANT_SOAP_ELEMENT(READ_INCLUDED, "READ_INCLUDED"),
    MORVANT_SOAP_ELEMENT(DIRECTION, "DIRECTION"), MORVANT_SOAP_ELEMENT(SENDER, "SENDER"),
    MORVANT_SOAP_ELEMENT(RECEIVER, "RECEIVER"), MORVANT_SOAP_ELEMENT(TYPE_, "TYPE"),
    MORVANT_SOAP_ELEMENT(ELEMENT, "ELEMENT"))

struct INVOICE_SEARCH_KEY {
    // Held by GetInvoiceWithTypeRequest. Unlike INVOICE_SEARCH_KEY2, it has EXTERNAL_ID, TYPE and
    // PAYABLE_AMOUNT and has no DATE_TYPE.
    Opt<std::int32_t> LIMIT;
    Opt<std::string> ID;
    Opt<std::string> UUID;
    Opt<std::string> EXTERNAL_ID;
    Opt<std::string> TYPE_;
    Opt<std::string> FROM;
    Opt<std::string> TO_;
    Opt<Date> START_DATE;
    Opt<Date> END_DATE;
    Opt<bool> READ_INCLUDED;
    Opt<std::string> DIRECTION;
    Opt<std::string> SENDER;
    Opt<std::string> RECEIVER;
    // PAYABLE_AMOUNT takes a schema AmountType rather than a plain number, so an amount filter is
    // built as that class.
    Opt<ns::AmountType> PAYABLE_AMOUNT;
    Opt<std::string> DRAFT_FLAG;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(
    INVOICE_SEARCH_KEY, kWsdlNs, "INVOICE_SEARCH_KEY", MORVANT_SOAP_ELEMENT(LIMIT, "LIMIT"),
    MORVANT_SOAP_ELEMENT(ID, "ID"), MORVANT_SOAP_ELEMENT(UUID, "UUID"),
    MORVANT_SOAP_ELEMENT(EXTERNAL_ID, "EXTERNAL_ID"), MORVANT_SOAP_ELEMENT(TYPE_, "TYPE"),
    MORVANT_SOAP_ELEMENT(FROM, "FROM"), MORVANT_SOAP_ELEMENT(TO_, "TO"),
    MORVANT_SOAP_ELEMENT(START_DATE, "START_DATE"), MORVANT_SOAP_ELEMENT(END_DATE, "END_DATE"),
    MORVANT_SOAP_ELEMENT(READ_INCLUDED, "READ_INCLUDED"), MORVANT_SOAP_ELEMENT(DIRECTION, "DIRECTION"),
    MORVANT_SOAP_ELEMENT(SENDER, "SENDER"), MORVANT_SOAP_ELEMENT(RECEIVER, "RECEIVER"),
    MORVANT_SOAP_ELEMENT(PAYABLE_AMOUNT, "PAYABLE_AMOUNT"), MORVANT_SOAP_ELEMENT(DRAFT_FLAG, "DRAFT_FLAG"))

struct INVOICE_SEARCH_KEY2 {
    // This class has the same XML name, INVOICE_SEARCH_KEY, as the class above but a different set
    // of members. GetInvoiceRequest holds it, so a search sent through GetInvoice can filter by
    // DATE_TYPE but not by EXTERNAL_ID, TYPE or PAYABLE_AMOUNT.
    Opt<std::int32_t> LIMIT;
    Opt<std::string> ID;
    Opt<std::string> UUID;
    Opt<std::string> FROM;
    Opt<std::string> TO_;
    Opt<ns::DATE_TYPE> DATE_TYPE;
    Opt<Date> START_DATE;
    Opt<Date> END_DATE;
    Opt<bool> READ_INCLUDED;
    Opt<std::string> DIRECTION;
    Opt<std::string> SENDER;
    Opt<std::string> RECEIVER;
    Opt<std::string> DRAFT_FLAG;
};
// The 2 exists only in the C++ name. The registered name matches INVOICE_SEARCH_KEY, so both
// request classes write an element of that name, each with its own members.
MORVANT_SOAP_UNQUALIFIED_TYPE(
    INVOICE_SEARCH_KEY2, kWsdlNs, "INVOICE_SEARCH_KEY", MORVANT_SOAP_ELEMENT(LIMIT, "LIMIT"),
    MORVANT_SOAP_ELEMENT(ID, "ID"), MORVANT_SOAP_ELEMENT(UUID, "UUID"), MORVANT_SOAP_ELEMENT(FROM, "FROM"),
    MORVANT_SOAP_ELEMENT(TO_, "TO"), MORVANT_SOAP_ELEMENT(DATE_TYPE, "DATE_TYPE"),
    MORVANT_SOAP_ELEMENT(START_DATE, "START_DATE"), MORVANT_SOAP_ELEMENT(END_DATE, "END_DATE"),
    MORVANT_SOAP_ELEMENT(READ_INCLUDED, "READ_INCLUDED"), MORVANT_SOAP_ELEMENT(DIRECTION, "DIRECTION"),
    MORVANT_SOAP_ELEMENT(SENDER, "SENDER"), MORVANT_SOAP_ELEMENT(RECEIVER, "RECEIVER"),
    MORVANT_SOAP_ELEMENT(DRAFT_FLAG, "DRAFT_FLAG"))

struct GetInvoiceStatusRequest : REQUEST {
    // The member has the same name as its type, so the type is spelled with a qualifier. Once the
    // member is declared, the unqualified name inside the struct would mean the member.
    Opt<ns::INVOICE> INVOICE;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceStatusRequest, REQUEST, kWsdlNs, "GetInvoiceStatusRequest",
                                      MORVANT_SOAP_ELEMENT(INVOICE, "INVOICE"))

struct GetInvoiceWithTypeRequest : REQUEST {
    Opt<ns::INVOICE_SEARCH_KEY> INVOICE_SEARCH_KEY;
    // HEADER_ONLY is held as text, not as bool, so its value is written as a string.
    Opt<std::string> HEADER_ONLY;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceWithTypeRequest, REQUEST, kWsdlNs,
                                      "GetInvoiceWithTypeRequest",
                                      MORVANT_SOAP_ELEMENT(INVOICE_SEARCH_KEY, "INVOICE_SEARCH_KEY"),
                                      MORVANT_SOAP_ELEMENT(HEADER_ONLY, "HEADER_ONLY"))

struct GetInvoiceRequest : REQUEST {
    // The element name is the same as in GetInvoiceWithTypeRequest, but here it is typed as
    // INVOICE_SEARCH_KEY2.
    Opt<ns::INVOICE_SEARCH_KEY2> INVOICE_SEARCH_KEY;
    Opt<std::string> HEADER_ONLY;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetInvoiceRequest, REQUEST, kWsdlNs, "GetInvoiceRequest",
                                      MORVANT_SOAP_ELEMENT(INVOICE_SEARCH_KEY, "INVOICE_SEARCH_KEY"),
                                      MORVANT_SOAP_ELEMENT(HEADER_ONLY, "HEADER_ONLY"))

struct GetUserListRequest : REQUEST {
    // REGISTER_TIME_START is a DateTime, unlike the Date bounds of the search keys; DOCUMENT_TYPE
    // is free text.
    Opt<DateTime> REGISTER_TIME_START;
    Opt<std::string> DOCUMENT_TYPE;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetUserListRequest, REQUEST, kWsdlNs, "GetUserListRequest",
                                      MORVANT_SOAP_ELEMENT(REGISTER_TIME_START, "REGISTER_TIME_START"),
                                      MORVANT_SOAP_ELEMENT(DOCUMENT_TYPE, "DOCUMENT_TYPE"))

struct SendInvoiceResponseRequest : REQUEST {
    // Registered with the Unbounded flag, as are the lists of the two request classes below. The
    // element may therefore repeat, once per vector entry, at the same level.
    Opt<std::vector<ns::base64Binary>> APPRESPONSE;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendInvoiceResponseRequest, REQUEST, kWsdlNs,
                                      "SendInvoiceResponseRequest",
                                      MORVANT_SOAP_ELEMENT(APPRESPONSE, "APPRESPONSE", Unbounded))

struct PrepareInvoiceResponseRequest : REQUEST {
    // These are the same three members as SendInvoiceResponseWithServerSignRequest. The two
    // classes differ only in their registered names and in their answers: a list of base64Binary
    // here, a REQUEST_RETURN there.
    Opt<std::string> STATUS;
    Opt<std::vector<ns::INVOICE>> INVOICE;
    Opt<std::vector<std::string>> DESCRIPTION;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(PrepareInvoiceResponseRequest, REQUEST, kWsdlNs,
                                      "PrepareInvoiceResponseRequest", MORVANT_SOAP_ELEMENT(STATUS, "STATUS"),
                                      MORVANT_SOAP_ELEMENT(INVOICE, "INVOICE", Unbounded),
                                      MORVANT_SOAP_ELEMENT(DESCRIPTION, "DESCRIPTION", Unbounded))

struct SendInvoiceResponseWithServerSignRequest : REQUEST {
    Opt<std::string> STATUS;
    Opt<std::vector<ns::INVOICE>> INVOICE;
    Opt<std::vector<std::string>> DESCRIPTION;
};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendInvoiceResponseWithServerSignRequest, REQUEST, kWsdlNs,
                                      "SendInvoiceResponseWithServerSignRequest",
                                      MORVANT_SOAP_ELEMENT(STATUS, "STATUS"),
                                      MORVANT_SOAP_ELEMENT(INVOICE, "INVOICE", Unbounded),
                                      MORVANT_SOAP_ELEMENT(DESCRIPTION, "DESCRIPTION", Unbounded))

struct SendInvoiceResponseResponse {
    // This answer class belongs to the schema namespace. SendInvoiceResponseMethodResponse, in the
    // service namespace, holds it as its Result.
    Opt<ns::REQUEST_RETURNType> REQUEST_RETURN;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendInvoiceResponseResponse, kWsdlNs, "SendInvoiceResponseResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"))

struct MarkEnvelopeResponse2 {
    // Registered as MarkEnvelopeResponse in the schema namespace. The C++ name ends in 2 because
    // MarkEnvelopeResponse is the service-namespace wrapper further down, which holds this class
    // as MarkEnvelopeResult.
    Opt<ns::REQUEST_RETURNType> REQUEST_RETURN;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(MarkEnvelopeResponse2, kWsdlNs, "MarkEnvelopeResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"))

struct MarkInvoiceResponse2 {
    // Same pairing as above: the schema-side MarkInvoiceResponse, held by the service-side
    // MarkInvoiceResponse as MarkInvoiceResult.
    Opt<ns::REQUEST_RETURNType> REQUEST_RETURN;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(MarkInvoiceResponse2, kWsdlNs, "MarkInvoiceResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"))

struct SendInvoiceResponseWithServerSignResponse2 {
    // Schema-side half of SendInvoiceResponseWithServerSignResponse; its REQUEST_RETURN is reached
    // through SendInvoiceResponseWithServerSignResult.
    Opt<ns::REQUEST_RETURNType> REQUEST_RETURN;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendInvoiceResponseWithServerSignResponse2, kWsdlNs,
                              "SendInvoiceResponseWithServerSignResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"))

struct GetUserListBinaryResponse2 {
    // CONTENT is a single base64Binary, not a list; it is reached through
    // GetUserListBinaryResponse::GetUserListBinaryResult.
    Opt<ns::base64Binary> CONTENT;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetUserListBinaryResponse2, kWsdlNs, "GetUserListBinaryResponse",
                              MORVANT_SOAP_ELEMENT(CONTENT, "CONTENT"))

struct GetInvoiceStatusResponse2 {
    // Schema-side half of GetInvoiceStatusResponse. Its one member is an INVOICE_STATUS, which
    // carries the INVOICE fields together with the status fields.
    Opt<ns::INVOICE_STATUS> INVOICE_STATUS;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetInvoiceStatusResponse2, kWsdlNs, "GetInvoiceStatusResponse",
                              MORVANT_SOAP_ELEMENT(INVOICE_STATUS, "INVOICE_STATUS"))

struct LoginWithTaxOrIdNo {
    // All four arguments are text elements. The answer wraps a LoginRes as
    // LoginWithTaxOrIdNoResult.
    Opt<std::string> userName;
    Opt<std::string> password;
    Opt<std::string> taxOrIdNo;
    Opt<std::string> batchId;
};
// From here to the end, every class is registered with MORVANT_SOAP_TYPE and kParkServiceNs; every
// class above uses the unqualified macro and kWsdlNs.
MORVANT_SOAP_TYPE(LoginWithTaxOrIdNo, kParkServiceNs, "LoginWithTaxOrIdNo",
                  MORVANT_SOAP_ELEMENT(userName, "userName"), MORVANT_SOAP_ELEMENT(password, "password"),
                  MORVANT_SOAP_ELEMENT(taxOrIdNo, "taxOrIdNo"), MORVANT_SOAP_ELEMENT(batchId, "batchId"))

struct LoginWithTaxOrIdNoResponse {
    Opt<ns::LoginRes> LoginWithTaxOrIdNoResult;
};
MORVANT_SOAP_TYPE(LoginWithTaxOrIdNoResponse, kParkServiceNs, "LoginWithTaxOrIdNoResponse",
                  MORVANT_SOAP_ELEMENT(LoginWithTaxOrIdNoResult, "LoginWithTaxOrIdNoResult"))

struct Logout {
    // The session to end travels as sessionId, the same element name used by most of the
    // operations that follow.
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(Logout, kParkServiceNs, "Logout", MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct LogoutResponse {
    // LogoutResult is a plain int64, not Opt, so it has no absent state and holds 0 until an
    // answer fills it.
    std::int64_t LogoutResult = 0;
};
MORVANT_SOAP_TYPE(LogoutResponse, kParkServiceNs, "LogoutResponse",
                  MORVANT_SOAP_ELEMENT(LogoutResult, "LogoutResult"))

struct GetInvQueries {
    // Only the session is sent; the answer holds a single Query, not a list.
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(GetInvQueries, kParkServiceNs, "GetInvQueries",
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct GetInvQueriesResponse {
    Opt<ns::Query> GetInvQueriesResult;
};
MORVANT_SOAP_TYPE(GetInvQueriesResponse, kParkServiceNs, "GetInvQueriesResponse",
                  MORVANT_SOAP_ELEMENT(GetInvQueriesResult, "GetInvQueriesResult"))

struct InvQueriesIns {
    Opt<std::string> sessionId;
    // Takes one Query beside the session. InvQueriesInsResponse below is registered with no
    // elements, so it holds nothing to read back.
    Opt<ns::Query> query;
};
MORVANT_SOAP_TYPE(InvQueriesIns, kParkServiceNs, "InvQueriesIns",
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"), MORVANT_SOAP_ELEMENT(query, "query"))

struct InvQueriesInsResponse {};
MORVANT_SOAP_TYPE(InvQueriesInsResponse, kParkServiceNs, "InvQueriesInsResponse")

struct GetInvQueryParams {
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(GetInvQueryParams, kParkServiceNs, "GetInvQueryParams",
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct GetInvQueryParamsResponse {
    // The list is registered with flags 0 and the item name QueryParameter, unlike the Unbounded
    // lists of the schema classes. Every list result below follows this pattern, each with its own
    // item name.
    Opt<std::vector<ns::QueryParameter>> GetInvQueryParamsResult;
};
MORVANT_SOAP_TYPE(GetInvQueryParamsResponse, kParkServiceNs, "GetInvQueryParamsResponse",
                  MORVANT_SOAP_ELEMENT(GetInvQueryParamsResult, "GetInvQueryParamsResult", 0,
                                       "QueryParameter"))

struct InvQueryInsParams {
    Opt<std::string> sessionId;
    // Inserts one QueryParameter per call; its answer is an empty class, like the one for
    // InvQueriesIns.
    Opt<ns::QueryParameter> param;
};
MORVANT_SOAP_TYPE(InvQueryInsParams, kParkServiceNs, "InvQueryInsParams",
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"), MORVANT_SOAP_ELEMENT(param, "param"))

struct InvQueryInsParamsResponse {};
MORVANT_SOAP_TYPE(InvQueryInsParamsResponse, kParkServiceNs, "InvQueryInsParamsResponse")

struct SendPARKInvoiceObject {
    // The invoice object comes first and the session second. SendParkInvoiceObjectNew,
    // SendPARKInvoiceObjectConnector and PARKInvoiceObjectToUblText use the same order.
    Opt<ns::PARKInvoiceType> invoiceObj;
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(SendPARKInvoiceObject, kParkServiceNs, "SendPARKInvoiceObject",
                  MORVANT_SOAP_ELEMENT(invoiceObj, "invoiceObj"),
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct SendPARKInvoiceObjectResponse {
    Opt<ns::REQUEST_RETURNType> SendPARKInvoiceObjectResult;
};
MORVANT_SOAP_TYPE(SendPARKInvoiceObjectResponse, kParkServiceNs, "SendPARKInvoiceObjectResponse",
                  MORVANT_SOAP_ELEMENT(SendPARKInvoiceObjectResult, "SendPARKInvoiceObjectResult"))

struct SendParkInvoiceObjectNew {
    Opt<ns::PARKInvoiceType> invoiceObj;
    Opt<std::string> sessionId;
};
// The wire name writes Park in mixed case, unlike SendPARKInvoiceObject above. XML names are
// case-sensitive, so each string has to stay exactly as written.
MORVANT_SOAP_TYPE(SendParkInvoiceObjectNew, kParkServiceNs, "SendParkInvoiceObjectNew",
                  MORVANT_SOAP_ELEMENT(invoiceObj, "invoiceObj"),
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct SendParkInvoiceObjectNewResponse {
    Opt<ns::REQUEST_RETURNType> SendParkInvoiceObjectNewResult;
};
MORVANT_SOAP_TYPE(SendParkInvoiceObjectNewResponse, kParkServiceNs, "SendParkInvoiceObjectNewResponse",
                  MORVANT_SOAP_ELEMENT(SendParkInvoiceObjectNewResult, "SendParkInvoiceObjectNewResult"))

struct SendPARKInvoiceObjectConnector {
    // Adds xsltStyleName, onEk and erpRef to the invoice object and session. Its answer is an
    // InvoiceResponse, not the REQUEST_RETURNType of the two plainer send operations.
    Opt<ns::PARKInvoiceType> invoiceObj;
    Opt<std::string> sessionId;
    Opt<std::string> xsltStyleName;
    Opt<std::string> onEk;
    Opt<std::string> erpRef;
};
MORVANT_SOAP_TYPE(SendPARKInvoiceObjectConnector, kParkServiceNs, "SendPARKInvoiceObjectConnector",
                  MORVANT_SOAP_ELEMENT(invoiceObj, "invoiceObj"),
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"),
                  MORVANT_SOAP_ELEMENT(xsltStyleName, "xsltStyleName"), MORVANT_SOAP_ELEMENT(onEk, "onEk"),
                  MORVANT_SOAP_ELEMENT(erpRef, "erpRef"))

struct SendPARKInvoiceObjectConnectorResponse {
    Opt<ns::InvoiceResponse> SendPARKInvoiceObjectConnectorResult;
};
MORVANT_SOAP_TYPE(SendPARKInvoiceObjectConnectorResponse, kParkServiceNs,
                  "SendPARKInvoiceObjectConnectorResponse",
                  MORVANT_SOAP_ELEMENT(SendPARKInvoiceObjectConnectorResult,
                                       "SendPARKInvoiceObjectConnectorResult"))

struct IncomingInvoiceReadModel {
    // Takes InvoiceRef, Uuid and the session, and answers a whole PARKInvoiceType.
    // OutGoingInvoiceReadModel below has the same three members and the same result type.
    Opt<std::string> InvoiceRef;
    Opt<std::string> Uuid;
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(IncomingInvoiceReadModel, kParkServiceNs, "IncomingInvoiceReadModel",
                  MORVANT_SOAP_ELEMENT(InvoiceRef, "InvoiceRef"), MORVANT_SOAP_ELEMENT(Uuid, "Uuid"),
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct IncomingInvoiceReadModelResponse {
    Opt<ns::PARKInvoiceType> IncomingInvoiceReadModelResult;
};
MORVANT_SOAP_TYPE(IncomingInvoiceReadModelResponse, kParkServiceNs, "IncomingInvoiceReadModelResponse",
                  MORVANT_SOAP_ELEMENT(IncomingInvoiceReadModelResult, "IncomingInvoiceReadModelResult"))

struct OutGoingInvoiceReadModel {
    Opt<std::string> InvoiceRef;
    Opt<std::string> Uuid;
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(OutGoingInvoiceReadModel, kParkServiceNs, "OutGoingInvoiceReadModel",
                  MORVANT_SOAP_ELEMENT(InvoiceRef, "InvoiceRef"), MORVANT_SOAP_ELEMENT(Uuid, "Uuid"),
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct OutGoingInvoiceReadModelResponse {
    Opt<ns::PARKInvoiceType> OutGoingInvoiceReadModelResult;
};
MORVANT_SOAP_TYPE(OutGoingInvoiceReadModelResponse, kParkServiceNs, "OutGoingInvoiceReadModelResponse",
                  MORVANT_SOAP_ELEMENT(OutGoingInvoiceReadModelResult, "OutGoingInvoiceReadModelResult"))

struct CancelDraftInvoice {
    // The draft is named by uuid alone; the answer class is empty.
    Opt<std::string> uuid;
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(CancelDraftInvoice, kParkServiceNs, "CancelDraftInvoice",
                  MORVANT_SOAP_ELEMENT(uuid, "uuid"), MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct CancelDraftInvoiceResponse {};
MORVANT_SOAP_TYPE(CancelDraftInvoiceResponse, kParkServiceNs, "CancelDraftInvoiceResponse")

struct PARKInvoiceObjectToUblText {
    // Sends an invoice object and gets back Bytes rather than a schema class.
    Opt<ns::PARKInvoiceType> invoiceObj;
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(PARKInvoiceObjectToUblText, kParkServiceNs, "PARKInvoiceObjectToUblText",
                  MORVANT_SOAP_ELEMENT(invoiceObj, "invoiceObj"),
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct PARKInvoiceObjectToUblTextResponse {
    Opt<Bytes> PARKInvoiceObjectToUblTextResult;
};
MORVANT_SOAP_TYPE(PARKInvoiceObjectToUblTextResponse, kParkServiceNs, "PARKInvoiceObjectToUblTextResponse",
                  MORVANT_SOAP_ELEMENT(PARKInvoiceObjectToUblTextResult, "PARKInvoiceObjectToUblTextResult"))

struct GibUserListTxt {
    // Only the session is sent; the result is raw Bytes, like the UBL text above.
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(GibUserListTxt, kParkServiceNs, "GibUserListTxt",
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct GibUserListTxtResponse {
    Opt<Bytes> GibUserListTxtResult;
};
MORVANT_SOAP_TYPE(GibUserListTxtResponse, kParkServiceNs, "GibUserListTxtResponse",
                  MORVANT_SOAP_ELEMENT(GibUserListTxtResult, "GibUserListTxtResult"))

struct ERPRefSendInvoiceAll {
    // startDate, endDate and isDateFlag are not Opt, so they have no absent state. An unset flag
    // holds 0 and the dates hold default-constructed DateTime values.
    DateTime startDate;
    DateTime endDate;
    std::int32_t isDateFlag = 0;
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(ERPRefSendInvoiceAll, kParkServiceNs, "ERPRefSendInvoiceAll",
                  MORVANT_SOAP_ELEMENT(startDate, "startDate"), MORVANT_SOAP_ELEMENT(endDate, "endDate"),
                  MORVANT_SOAP_ELEMENT(isDateFlag, "isDateFlag"),
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct ERPRefSendInvoiceAllResponse {
    // A list of SendInvoiceRef, registered with that item name.
    Opt<std::vector<ns::SendInvoiceRef>> ERPRefSendInvoiceAllResult;
};
MORVANT_SOAP_TYPE(ERPRefSendInvoiceAllResponse, kParkServiceNs, "ERPRefSendInvoiceAllResponse",
                  MORVANT_SOAP_ELEMENT(ERPRefSendInvoiceAllResult, "ERPRefSendInvoiceAllResult", 0,
                                       "SendInvoiceRef"))

struct SendInvoiceRefAdd {
    // SendInvoiceRefAdd takes a whole SendInvoiceRef. SendInvoiceRefDelete and
    // SendInvoiceUpdateGibNo below name their entry by the erpRef text instead, and all three
    // answer with empty classes.
    Opt<ns::SendInvoiceRef> sendInvoice;
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(SendInvoiceRefAdd, kParkServiceNs, "SendInvoiceRefAdd",
                  MORVANT_SOAP_ELEMENT(sendInvoice, "sendInvoice"),
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct SendInvoiceRefAddResponse {};
MORVANT_SOAP_TYPE(SendInvoiceRefAddResponse, kParkServiceNs, "SendInvoiceRefAddResponse")

struct SendInvoiceRefDelete {
    Opt<std::string> erpRef;
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(SendInvoiceRefDelete, kParkServiceNs, "SendInvoiceRefDelete",
                  MORVANT_SOAP_ELEMENT(erpRef, "erpRef"), MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct SendInvoiceRefDeleteResponse {};
MORVANT_SOAP_TYPE(SendInvoiceRefDeleteResponse, kParkServiceNs, "SendInvoiceRefDeleteResponse")

struct SendInvoiceUpdateGibNo {
    Opt<std::string> erpRef;
    // gibNo is the new value; erpRef selects the entry it applies to.
    Opt<std::string> gibNo;
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(SendInvoiceUpdateGibNo, kParkServiceNs, "SendInvoiceUpdateGibNo",
                  MORVANT_SOAP_ELEMENT(erpRef, "erpRef"), MORVANT_SOAP_ELEMENT(gibNo, "gibNo"),
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct SendInvoiceUpdateGibNoResponse {};
MORVANT_SOAP_TYPE(SendInvoiceUpdateGibNoResponse, kParkServiceNs, "SendInvoiceUpdateGibNoResponse")

struct InvoiceReadParkObj {
    // Carries only a GetInvoiceWithTypeRequest, the same request class GetInvoiceWithType sends.
    // The answer is one PARKInvoiceType instead of a list of INVOICE.
    Opt<ns::GetInvoiceWithTypeRequest> GetInvoiceWithTypeRequest;
};
MORVANT_SOAP_TYPE(InvoiceReadParkObj, kParkServiceNs, "InvoiceReadParkObj",
                  MORVANT_SOAP_ELEMENT(GetInvoiceWithTypeRequest, "GetInvoiceWithTypeRequest"))

struct InvoiceReadParkObjResponse {
    Opt<ns::PARKInvoiceType> InvoiceReadParkObjResult;
};
MORVANT_SOAP_TYPE(InvoiceReadParkObjResponse, kParkServiceNs, "InvoiceReadParkObjResponse",
                  MORVANT_SOAP_ELEMENT(InvoiceReadParkObjResult, "InvoiceReadParkObjResult"))

struct InvoiceParkStatus {
    // Holds the same GetInvoiceStatusRequest as GetInvoiceStatus below, plus a sessionId element.
    // It answers ParkInvoiceStatusRes rather than GetInvoiceStatusResponse2.
    Opt<ns::GetInvoiceStatusRequest> GetInvoiceStatusRequest;
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(InvoiceParkStatus, kParkServiceNs, "InvoiceParkStatus",
                  MORVANT_SOAP_ELEMENT(GetInvoiceStatusRequest, "GetInvoiceStatusRequest"),
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct InvoiceParkStatusResponse {
    Opt<ns::ParkInvoiceStatusRes> InvoiceParkStatusResult;
};
MORVANT_SOAP_TYPE(InvoiceParkStatusResponse, kParkServiceNs, "InvoiceParkStatusResponse",
                  MORVANT_SOAP_ELEMENT(InvoiceParkStatusResult, "InvoiceParkStatusResult"))

struct CreateManuelCurrent {
    Opt<ns::Manuelcurrent> Current;
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(CreateManuelCurrent, kParkServiceNs, "CreateManuelCurrent",
                  MORVANT_SOAP_ELEMENT(Current, "Current"), MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct CreateManuelCurrentResponse {
    // A plain int64, as in CreateManuelStockResponse; it holds 0 until an answer fills it.
    std::int64_t CreateManuelCurrentResult = 0;
};
MORVANT_SOAP_TYPE(CreateManuelCurrentResponse, kParkServiceNs, "CreateManuelCurrentResponse",
                  MORVANT_SOAP_ELEMENT(CreateManuelCurrentResult, "CreateManuelCurrentResult"))

struct GetManuelCurrentAll {
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(GetManuelCurrentAll, kParkServiceNs, "GetManuelCurrentAll",
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct GetManuelCurrentAllResponse {
    Opt<std::vector<ns::Manuelcurrent>> GetManuelCurrentAllResult;
};
MORVANT_SOAP_TYPE(GetManuelCurrentAllResponse, kParkServiceNs, "GetManuelCurrentAllResponse",
                  MORVANT_SOAP_ELEMENT(GetManuelCurrentAllResult, "GetManuelCurrentAllResult", 0,
                                       "Manuelcurrent"))

struct GetContainsCurrentCustomerName {
    Opt<std::string> sessionId;
    // Searches by customer name, and GetContainsCurrentTaxId below by tax id; both answer lists of
    // Manuelcurrent.
    Opt<std::string> customerName;
};
MORVANT_SOAP_TYPE(GetContainsCurrentCustomerName, kParkServiceNs, "GetContainsCurrentCustomerName",
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"),
                  MORVANT_SOAP_ELEMENT(customerName, "customerName"))

struct GetContainsCurrentCustomerNameResponse {
    Opt<std::vector<ns::Manuelcurrent>> GetContainsCurrentCustomerNameResult;
};
MORVANT_SOAP_TYPE(GetContainsCurrentCustomerNameResponse, kParkServiceNs,
                  "GetContainsCurrentCustomerNameResponse",
                  MORVANT_SOAP_ELEMENT(GetContainsCurrentCustomerNameResult,
                                       "GetContainsCurrentCustomerNameResult", 0, "Manuelcurrent"))

struct GetContainsCurrentTaxId {
    Opt<std::string> sessionId;
    Opt<std::string> taxId;
};
MORVANT_SOAP_TYPE(GetContainsCurrentTaxId, kParkServiceNs, "GetContainsCurrentTaxId",
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"), MORVANT_SOAP_ELEMENT(taxId, "taxId"))

struct GetContainsCurrentTaxIdResponse {
    Opt<std::vector<ns::Manuelcurrent>> GetContainsCurrentTaxIdResult;
};
MORVANT_SOAP_TYPE(GetContainsCurrentTaxIdResponse, kParkServiceNs, "GetContainsCurrentTaxIdResponse",
                  MORVANT_SOAP_ELEMENT(GetContainsCurrentTaxIdResult, "GetContainsCurrentTaxIdResult", 0,
                                       "Manuelcurrent"))

struct CreateManuelStock {
    // The stock is carried as a Manuelinvoice, the same type GetManuelStockAll lists.
    Opt<ns::Manuelinvoice> Stock;
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(CreateManuelStock, kParkServiceNs, "CreateManuelStock",
                  MORVANT_SOAP_ELEMENT(Stock, "Stock"), MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct CreateManuelStockResponse {
    std::int64_t CreateManuelStockResult = 0;
};
MORVANT_SOAP_TYPE(CreateManuelStockResponse, kParkServiceNs, "CreateManuelStockResponse",
                  MORVANT_SOAP_ELEMENT(CreateManuelStockResult, "CreateManuelStockResult"))

struct GetManuelStockAll {
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(GetManuelStockAll, kParkServiceNs, "GetManuelStockAll",
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct GetManuelStockAllResponse {
    Opt<std::vector<ns::Manuelinvoice>> GetManuelStockAllResult;
};
MORVANT_SOAP_TYPE(GetManuelStockAllResponse, kParkServiceNs, "GetManuelStockAllResponse",
                  MORVANT_SOAP_ELEMENT(GetManuelStockAllResult, "GetManuelStockAllResult", 0,
                                       "Manuelinvoice"))

struct CreateInsideStock {
    // The inside stock item is sent as an inside object. GetInsideStockInvoice below looks one up
    // by ItemName and TaxId and answers a single inside, not a list.
    Opt<ns::inside> InsideStock;
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(CreateInsideStock, kParkServiceNs, "CreateInsideStock",
                  MORVANT_SOAP_ELEMENT(InsideStock, "InsideStock"),
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct CreateInsideStockResponse {};
MORVANT_SOAP_TYPE(CreateInsideStockResponse, kParkServiceNs, "CreateInsideStockResponse")

struct GetInsideStockInvoice {
    Opt<std::string> ItemName;
    Opt<std::string> TaxId;
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(GetInsideStockInvoice, kParkServiceNs, "GetInsideStockInvoice",
                  MORVANT_SOAP_ELEMENT(ItemName, "ItemName"), MORVANT_SOAP_ELEMENT(TaxId, "TaxId"),
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct GetInsideStockInvoiceResponse {
    Opt<ns::inside> GetInsideStockInvoiceResult;
};
MORVANT_SOAP_TYPE(GetInsideStockInvoiceResponse, kParkServiceNs, "GetInsideStockInvoiceResponse",
                  MORVANT_SOAP_ELEMENT(GetInsideStockInvoiceResult, "GetInsideStockInvoiceResult"))

struct GetSerialList {
    // serialType is a plain SerialTypes, value-initialised by the empty braces, so it is never
    // absent. A request that never sets it still sends the value-initialised value.
    ns::SerialTypes serialType{};
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(GetSerialList, kParkServiceNs, "GetSerialList",
                  MORVANT_SOAP_ELEMENT(serialType, "serialType"),
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct GetSerialListResponse {
    Opt<std::vector<ns::Serial>> GetSerialListResult;
};
MORVANT_SOAP_TYPE(GetSerialListResponse, kParkServiceNs, "GetSerialListResponse",
                  MORVANT_SOAP_ELEMENT(GetSerialListResult, "GetSerialListResult", 0, "Serial"))

struct CreateSerial {
    Opt<ns::Serial> serialObj;
    // assignedUser is a required int32 that goes as 0 unless set.
    std::int32_t assignedUser = 0;
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(CreateSerial, kParkServiceNs, "CreateSerial", MORVANT_SOAP_ELEMENT(serialObj, "serialObj"),
                  MORVANT_SOAP_ELEMENT(assignedUser, "assignedUser"),
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct CreateSerialResponse {
    Opt<ns::Serial> CreateSerialResult;
};
MORVANT_SOAP_TYPE(CreateSerialResponse, kParkServiceNs, "CreateSerialResponse",
                  MORVANT_SOAP_ELEMENT(CreateSerialResult, "CreateSerialResult"))

struct GetSerial {
    Opt<std::string> prefix;
    // Year and serialTypes are never absent, while prefix may be left out.
    std::int32_t Year = 0;
    ns::SerialTypes serialTypes{};
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(GetSerial, kParkServiceNs, "GetSerial", MORVANT_SOAP_ELEMENT(prefix, "prefix"),
                  MORVANT_SOAP_ELEMENT(Year, "Year"), MORVANT_SOAP_ELEMENT(serialTypes, "serialTypes"),
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct UpdateSerial {
    // The members put year last, after sessionId, and the registration lists them in that order.
    // The enum member is called sType here, serialType in GetSerialList and serialTypes in
    // GetSerial and UpdateSerialWithNewInId, and each registration uses its own spelling.
    ns::SerialTypes sType{};
    Opt<std::string> prefix;
    Opt<std::string> sessionId;
    std::int32_t year = 0;
};
MORVANT_SOAP_TYPE(UpdateSerial, kParkServiceNs, "UpdateSerial", MORVANT_SOAP_ELEMENT(sType, "sType"),
                  MORVANT_SOAP_ELEMENT(prefix, "prefix"), MORVANT_SOAP_ELEMENT(sessionId, "sessionId"),
                  MORVANT_SOAP_ELEMENT(year, "year"))

struct UpdateSerialResponse {};
MORVANT_SOAP_TYPE(UpdateSerialResponse, kParkServiceNs, "UpdateSerialResponse")

struct UpdateSerialWithNewInId {
    Opt<std::string> newSerialId;
    ns::SerialTypes serialTypes{};
    Opt<std::string> sessionId;
};
MORVANT_SOAP_TYPE(UpdateSerialWithNewInId, kParkServiceNs, "UpdateSerialWithNewInId",
                  MORVANT_SOAP_ELEMENT(newSerialId, "newSerialId"),
                  MORVANT_SOAP_ELEMENT(serialTypes, "serialTypes"),
                  MORVANT_SOAP_ELEMENT(sessionId, "sessionId"))

struct DownloadXslt {
    // The XSLT operations take a token instead of a sessionId. DownloadXslt spells its id
    // xsltFilesId, the ones below spell it XsltFilesID, and each wire name follows its own
    // spelling.
    std::int32_t xsltFilesId = 0;
    Opt<std::string> token;
};
MORVANT_SOAP_TYPE(DownloadXslt, kParkServiceNs, "DownloadXslt",
                  MORVANT_SOAP_ELEMENT(xsltFilesId, "xsltFilesId"), MORVANT_SOAP_ELEMENT(token, "token"))

struct DeleteXSLTFiles {
    std::int32_t XsltFilesID = 0;
    Opt<std::string> token;
};
MORVANT_SOAP_TYPE(DeleteXSLTFiles, kParkServiceNs, "DeleteXSLTFiles",
                  MORVANT_SOAP_ELEMENT(XsltFilesID, "XsltFilesID"), MORVANT_SOAP_ELEMENT(token, "token"))

struct DeleteXSLTFilesResponse {};
MORVANT_SOAP_TYPE(DeleteXSLTFilesResponse, kParkServiceNs, "DeleteXSLTFilesResponse")

struct GetXSLTFiles {
    std::int32_t XsltFilesID = 0;
    Opt<std::string> token;
};
MORVANT_SOAP_TYPE(GetXSLTFiles, kParkServiceNs, "GetXSLTFiles",
                  MORVANT_SOAP_ELEMENT(XsltFilesID, "XsltFilesID"), MORVANT_SOAP_ELEMENT(token, "token"))

struct SetDefaultXslt {
    std::int32_t XsltFilesID = 0;
    Opt<std::string> token;
};
MORVANT_SOAP_TYPE(SetDefaultXslt, kParkServiceNs, "SetDefaultXslt",
                  MORVANT_SOAP_ELEMENT(XsltFilesID, "XsltFilesID"), MORVANT_SOAP_ELEMENT(token, "token"))

struct SetDefaultXsltResponse {};
MORVANT_SOAP_TYPE(SetDefaultXsltResponse, kParkServiceNs, "SetDefaultXsltResponse")

struct UploadXSLTFilesResponse {};
// Like the other empty answers, these two classes register no elements, so there is nothing to
// read from the reply.
MORVANT_SOAP_TYPE(UploadXSLTFilesResponse, kParkServiceNs, "UploadXSLTFilesResponse")

struct UpdateXSLTFilesResponse {};
MORVANT_SOAP_TYPE(UpdateXSLTFilesResponse, kParkServiceNs, "UpdateXSLTFilesResponse")

struct ListXSLTFilesResponse {
    // Each entry is a Stylefiles item.
    Opt<std::vector<ns::Stylefiles>> ListXSLTFilesResult;
};
MORVANT_SOAP_TYPE(ListXSLTFilesResponse, kParkServiceNs, "ListXSLTFilesResponse",
                  MORVANT_SOAP_ELEMENT(ListXSLTFilesResult, "ListXSLTFilesResult", 0, "Stylefiles"))

struct GetUsersByCustomerResponse {
    Opt<std::vector<ns::User>> GetUsersByCustomerResult;
};
MORVANT_SOAP_TYPE(GetUsersByCustomerResponse, kParkServiceNs, "GetUsersByCustomerResponse",
                  MORVANT_SOAP_ELEMENT(GetUsersByCustomerResult, "GetUsersByCustomerResult", 0, "User"))

struct GetCitiesResponse {
    // The city and district lookups below answer plain lists. The two district operations share
    // District as their item type and item name.
    Opt<std::vector<ns::City>> GetCitiesResult;
};
MORVANT_SOAP_TYPE(GetCitiesResponse, kParkServiceNs, "GetCitiesResponse",
                  MORVANT_SOAP_ELEMENT(GetCitiesResult, "GetCitiesResult", 0, "City"))

struct GetDistrictsResponse {
    Opt<std::vector<ns::District>> GetDistrictsResult;
};
MORVANT_SOAP_TYPE(GetDistrictsResponse, kParkServiceNs, "GetDistrictsResponse",
                  MORVANT_SOAP_ELEMENT(GetDistrictsResult, "GetDistrictsResult", 0, "District"))

struct GetDistrictsWithPlateNumberResponse {
    Opt<std::vector<ns::District>> GetDistrictsWithPlateNumberResult;
};
MORVANT_SOAP_TYPE(GetDistrictsWithPlateNumberResponse, kParkServiceNs, "GetDistrictsWithPlateNumberResponse",
                  MORVANT_SOAP_ELEMENT(GetDistrictsWithPlateNumberResult, "GetDistrictsWithPlateNumberResult",
                                       0, "District"))

struct MarkEnvelopeResponse {
    // Holds the schema-side MarkEnvelopeResponse2, so the outcome sits two levels down: first
    // MarkEnvelopeResult, then REQUEST_RETURN.
    Opt<ns::MarkEnvelopeResponse2> MarkEnvelopeResult;
};
MORVANT_SOAP_TYPE(MarkEnvelopeResponse, kParkServiceNs, "MarkEnvelopeResponse",
                  MORVANT_SOAP_ELEMENT(MarkEnvelopeResult, "MarkEnvelopeResult"))

struct MarkInvoiceResponse {
    // Same nesting as above: MarkInvoiceResult, then REQUEST_RETURN.
    Opt<ns::MarkInvoiceResponse2> MarkInvoiceResult;
};
MORVANT_SOAP_TYPE(MarkInvoiceResponse, kParkServiceNs, "MarkInvoiceResponse",
                  MORVANT_SOAP_ELEMENT(MarkInvoiceResult, "MarkInvoiceResult"))

struct SendInvoiceResponseMethod {
    Opt<ns::SendInvoiceResponseRequest> SendInvoiceResponseRequest;
};
MORVANT_SOAP_TYPE(SendInvoiceResponseMethod, kParkServiceNs, "SendInvoiceResponseMethod",
                  MORVANT_SOAP_ELEMENT(SendInvoiceResponseRequest, "SendInvoiceResponseRequest"))

struct SendInvoiceResponseMethodResponse {
    // The Result nests SendInvoiceResponseResponse, so the outcome is read at
    // SendInvoiceResponseMethodResult, then REQUEST_RETURN.
    Opt<ns::SendInvoiceResponseResponse> SendInvoiceResponseMethodResult;
};
MORVANT_SOAP_TYPE(SendInvoiceResponseMethodResponse, kParkServiceNs, "SendInvoiceResponseMethodResponse",
                  MORVANT_SOAP_ELEMENT(SendInvoiceResponseMethodResult, "SendInvoiceResponseMethodResult"))

struct GetInvoice {
    // Wraps GetInvoiceRequest, whose search key is the INVOICE_SEARCH_KEY2 variant.
    Opt<ns::GetInvoiceRequest> GetInvoiceRequest;
};
MORVANT_SOAP_TYPE(GetInvoice, kParkServiceNs, "GetInvoice",
                  MORVANT_SOAP_ELEMENT(GetInvoiceRequest, "GetInvoiceRequest"))

struct GetInvoiceResponse {
    Opt<std::vector<ns::INVOICE>> GetInvoiceResult;
};
MORVANT_SOAP_TYPE(GetInvoiceResponse, kParkServiceNs, "GetInvoiceResponse",
                  MORVANT_SOAP_ELEMENT(GetInvoiceResult, "GetInvoiceResult", 0, "INVOICE"))

struct GetInvoiceWaitApplicationResponse {
    // This answer and GetInvoiceStatusAllResponse below are both lists of INVOICE, registered with
    // the item name INVOICE.
    Opt<std::vector<ns::INVOICE>> GetInvoiceWaitApplicationResult;
};
MORVANT_SOAP_TYPE(GetInvoiceWaitApplicationResponse, kParkServiceNs, "GetInvoiceWaitApplicationResponse",
                  MORVANT_SOAP_ELEMENT(GetInvoiceWaitApplicationResult, "GetInvoiceWaitApplicationResult", 0,
                                       "INVOICE"))

struct GetInvoiceStatusAllResponse {
    Opt<std::vector<ns::INVOICE>> GetInvoiceStatusAllResult;
};
MORVANT_SOAP_TYPE(GetInvoiceStatusAllResponse, kParkServiceNs, "GetInvoiceStatusAllResponse",
                  MORVANT_SOAP_ELEMENT(GetInvoiceStatusAllResult, "GetInvoiceStatusAllResult", 0, "INVOICE"))

struct GetInvoiceStatus {
    Opt<ns::GetInvoiceStatusRequest> GetInvoiceStatusRequest;
};
MORVANT_SOAP_TYPE(GetInvoiceStatus, kParkServiceNs, "GetInvoiceStatus",
                  MORVANT_SOAP_ELEMENT(GetInvoiceStatusRequest, "GetInvoiceStatusRequest"))

struct GetInvoiceStatusResponse {
    // The status is read at GetInvoiceStatusResult, then INVOICE_STATUS, which holds the INVOICE
    // fields together with the status fields.
    Opt<ns::GetInvoiceStatusResponse2> GetInvoiceStatusResult;
};
MORVANT_SOAP_TYPE(GetInvoiceStatusResponse, kParkServiceNs, "GetInvoiceStatusResponse",
                  MORVANT_SOAP_ELEMENT(GetInvoiceStatusResult, "GetInvoiceStatusResult"))

struct GetInvoiceWithType {
    // Wraps GetInvoiceWithTypeRequest, whose search key is the original INVOICE_SEARCH_KEY; the
    // answer is a list of INVOICE.
    Opt<ns::GetInvoiceWithTypeRequest> GetInvoiceWithTypeRequest;
};
MORVANT_SOAP_TYPE(GetInvoiceWithType, kParkServiceNs, "GetInvoiceWithType",
                  MORVANT_SOAP_ELEMENT(GetInvoiceWithTypeRequest, "GetInvoiceWithTypeRequest"))

struct GetInvoiceWithTypeResponse {
    Opt<std::vector<ns::INVOICE>> GetInvoiceWithTypeResult;
};
MORVANT_SOAP_TYPE(GetInvoiceWithTypeResponse, kParkServiceNs, "GetInvoiceWithTypeResponse",
                  MORVANT_SOAP_ELEMENT(GetInvoiceWithTypeResult, "GetInvoiceWithTypeResult", 0, "INVOICE"))

struct PrepareInvoiceResponse {
    Opt<ns::PrepareInvoiceResponseRequest> PrepareInvoiceResponseRequest;
};
MORVANT_SOAP_TYPE(PrepareInvoiceResponse, kParkServiceNs, "PrepareInvoiceResponse",
                  MORVANT_SOAP_ELEMENT(PrepareInvoiceResponseRequest, "PrepareInvoiceResponseRequest"))

struct PrepareInvoiceResponseResponse {
    // Each prepared response comes back as one base64Binary item, registered with the item name
    // base64Binary.
    Opt<std::vector<ns::base64Binary>> PrepareInvoiceResponseResult;
};
MORVANT_SOAP_TYPE(PrepareInvoiceResponseResponse, kParkServiceNs, "PrepareInvoiceResponseResponse",
                  MORVANT_SOAP_ELEMENT(PrepareInvoiceResponseResult, "PrepareInvoiceResponseResult", 0,
                                       "base64Binary"))

struct SendInvoiceResponseWithServerSign {
    Opt<ns::SendInvoiceResponseWithServerSignRequest> SendInvoiceResponseWithServerSignRequest;
};
MORVANT_SOAP_TYPE(SendInvoiceResponseWithServerSign, kParkServiceNs, "SendInvoiceResponseWithServerSign",
                  MORVANT_SOAP_ELEMENT(SendInvoiceResponseWithServerSignRequest,
                                       "SendInvoiceResponseWithServerSignRequest"))

struct SendInvoiceResponseWithServerSignResponse {
    // Nests the schema-side class, so the outcome is read at
    // SendInvoiceResponseWithServerSignResult, then REQUEST_RETURN.
    Opt<ns::SendInvoiceResponseWithServerSignResponse2> SendInvoiceResponseWithServerSignResult;
};
MORVANT_SOAP_TYPE(SendInvoiceResponseWithServerSignResponse, kParkServiceNs,
                  "SendInvoiceResponseWithServerSignResponse",
                  MORVANT_SOAP_ELEMENT(SendInvoiceResponseWithServerSignResult,
                                       "SendInvoiceResponseWithServerSignResult"))

struct GetUserList {
    Opt<ns::GetUserListRequest> GetUserListRequest;
};
MORVANT_SOAP_TYPE(GetUserList, kParkServiceNs, "GetUserList",
                  MORVANT_SOAP_ELEMENT(GetUserListRequest, "GetUserListRequest"))

struct GetUserListBinaryResponse {
    // Nests GetUserListBinaryResponse2, so the single base64 payload is at
    // GetUserListBinaryResult, then CONTENT.
    Opt<ns::GetUserListBinaryResponse2> GetUserListBinaryResult;
};
MORVANT_SOAP_TYPE(GetUserListBinaryResponse, kParkServiceNs, "GetUserListBinaryResponse",
                  MORVANT_SOAP_ELEMENT(GetUserListBinaryResult, "GetUserListBinaryResult"))

struct GetUblHtml {
    // Takes a token with the UBL and XSLT contents as text. The answer below returns the rendered
    // result as one string.
    Opt<std::string> token;
    Opt<std::string> ublContent;
    Opt<std::string> xsltContent;
};
MORVANT_SOAP_TYPE(GetUblHtml, kParkServiceNs, "GetUblHtml", MORVANT_SOAP_ELEMENT(token, "token"),
                  MORVANT_SOAP_ELEMENT(ublContent, "ublContent"),
                  MORVANT_SOAP_ELEMENT(xsltContent, "xsltContent"))

struct GetUblHtmlResponse {
    Opt<std::string> GetUblHtmlResult;
};
MORVANT_SOAP_TYPE(GetUblHtmlResponse, kParkServiceNs, "GetUblHtmlResponse",
                  MORVANT_SOAP_ELEMENT(GetUblHtmlResult, "GetUblHtmlResult"))

}  // namespace morvant::integrators::park::efatura
