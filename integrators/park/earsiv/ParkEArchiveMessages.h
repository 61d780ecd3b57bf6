/*
 * Declares the C++ classes for the e-archive service's message elements and registers each one
 * with MORVANT_SOAP_UNQUALIFIED_TYPE under kArchiveNs. Each registration gives the C++ type, then
 * the element name, then one MORVANT_SOAP_ELEMENT per member that pairs a field with its child
 * element name. Request classes hold an optional REQUEST_HEADER and are the arguments that the
 * EArchiveServiceSoap methods take. Their element names agree with the request parameter names in
 * the operation table, so the part written for an operation matches its class. Result classes hold
 * the optional REQUEST_RETURN and ERROR_TYPE records that those methods return.
 */
#pragma once

#include <string>
#include <vector>

#include "integrators/park/earsiv/ParkEArchiveTypes.h"

// The other messages of the e-archive service. Every request class begins with its request header and every
// result class carries the answer record and the error record; the other elements of these classes, and the
// content of the invoice, report and document classes, are Park's and are not declared here. Arrays travel
// as lists of their item class, so they need no declaration of their own.
namespace morvant::integrators::park::earsiv {

// No fields and no element entries: a value of this class, or of any of the empty classes below,
// keeps nothing of its element's content. Code that needs that content has to add both a field and
// a MORVANT_SOAP_ELEMENT entry for it.
struct EARCHIVEINV {};
MORVANT_SOAP_UNQUALIFIED_TYPE(EARCHIVEINV, kArchiveNs, "EARCHIVEINV")

struct EARCHIVE_INVOICE {};
// EARCHIVE_INVOICE and EARCHIVEINV are distinct elements in the same namespace; the underscore is
// part of the registered name.
MORVANT_SOAP_UNQUALIFIED_TYPE(EARCHIVE_INVOICE, kArchiveNs, "EARCHIVE_INVOICE")

struct INVOICE {};
// INVOICE is registered once under its own name, apart from EARCHIVEINV and EARCHIVE_INVOICE, so
// renaming one of these strings changes only that class's element.
MORVANT_SOAP_UNQUALIFIED_TYPE(INVOICE, kArchiveNs, "INVOICE")

struct HEADER {};
// HEADER, HEADER2 and HEADER3 are three C++ classes registered under one namespace and one element
// name, "HEADER".
MORVANT_SOAP_UNQUALIFIED_TYPE(HEADER, kArchiveNs, "HEADER")

struct HEADER2 {};
// Same element name as HEADER: the numbered suffix exists only on the C++ side, and editing this
// string moves HEADER2 alone to another element name, leaving HEADER and HEADER3 as they are.
MORVANT_SOAP_UNQUALIFIED_TYPE(HEADER2, kArchiveNs, "HEADER")

struct HEADER3 {};
MORVANT_SOAP_UNQUALIFIED_TYPE(HEADER3, kArchiveNs, "HEADER")

struct MARK {};
MORVANT_SOAP_UNQUALIFIED_TYPE(MARK, kArchiveNs, "MARK")

struct CancelEArsivInvoiceContent {};
// The element name keeps the "EArsiv" spelling of the class, unlike the request class
// CancelEArchiveInvoiceRequest; the registered string is the element name used, so it stays as
// written.
MORVANT_SOAP_UNQUALIFIED_TYPE(CancelEArsivInvoiceContent, kArchiveNs, "CancelEArsivInvoiceContent")

struct CancelEDefterContent {};
MORVANT_SOAP_UNQUALIFIED_TYPE(CancelEDefterContent, kArchiveNs, "CancelEDefterContent")

struct GENERIC_CONTENT {};
// GENERIC_CONTENT, like the other empty classes, registers a name only; none of its child elements
// are mapped to a field.
MORVANT_SOAP_UNQUALIFIED_TYPE(GENERIC_CONTENT, kArchiveNs, "GENERIC_CONTENT")

struct DOCUMENT {};
MORVANT_SOAP_UNQUALIFIED_TYPE(DOCUMENT, kArchiveNs, "DOCUMENT")

struct REPORT {};
MORVANT_SOAP_UNQUALIFIED_TYPE(REPORT, kArchiveNs, "REPORT")

struct REPORT_INVOICE {};
// REPORT_INVOICE is registered separately from REPORT and INVOICE; the three names do not share a
// class.
MORVANT_SOAP_UNQUALIFIED_TYPE(REPORT_INVOICE, kArchiveNs, "REPORT_INVOICE")

struct Elements {};
MORVANT_SOAP_UNQUALIFIED_TYPE(Elements, kArchiveNs, "Elements")

struct ArchiveGenericDocumentRequest {
    // Optional, so a default-constructed request starts without a header. For every request class
    // but ArchiveInvoiceWriteRequest this is the only member, and so the only content the request
    // can carry.
    Opt<ns::REQUEST_HEADERType> REQUEST_HEADER;
};
// The field and the child element share the name REQUEST_HEADER; the same pairing repeats in each
// request registration below.
MORVANT_SOAP_UNQUALIFIED_TYPE(ArchiveGenericDocumentRequest, kArchiveNs, "ArchiveGenericDocumentRequest",
                              MORVANT_SOAP_ELEMENT(REQUEST_HEADER, "REQUEST_HEADER"))

struct ArchiveGetInvoiceInfoRequest {
    Opt<ns::REQUEST_HEADERType> REQUEST_HEADER;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ArchiveGetInvoiceInfoRequest, kArchiveNs, "ArchiveGetInvoiceInfoRequest",
                              MORVANT_SOAP_ELEMENT(REQUEST_HEADER, "REQUEST_HEADER"))

struct CancelEArchiveInvoiceRequest {
    Opt<ns::REQUEST_HEADERType> REQUEST_HEADER;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(CancelEArchiveInvoiceRequest, kArchiveNs, "CancelEArchiveInvoiceRequest",
                              MORVANT_SOAP_ELEMENT(REQUEST_HEADER, "REQUEST_HEADER"))

struct CancelEDefterRequest {
    Opt<ns::REQUEST_HEADERType> REQUEST_HEADER;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(CancelEDefterRequest, kArchiveNs, "CancelEDefterRequest",
                              MORVANT_SOAP_ELEMENT(REQUEST_HEADER, "REQUEST_HEADER"))

struct ArchiveInvoiceCopyRequest {
    Opt<ns::REQUEST_HEADERType> REQUEST_HEADER;
};
// Registered as "ArchiveInvoiceCopyRequest", the name the operation table gives CopyToArchive as
// its request parameter, although the operation and class names differ.
MORVANT_SOAP_UNQUALIFIED_TYPE(ArchiveInvoiceCopyRequest, kArchiveNs, "ArchiveInvoiceCopyRequest",
                              MORVANT_SOAP_ELEMENT(REQUEST_HEADER, "REQUEST_HEADER"))

struct EArchiveInvoiceCountRequest {
    Opt<ns::REQUEST_HEADERType> REQUEST_HEADER;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(EArchiveInvoiceCountRequest, kArchiveNs, "EArchiveInvoiceCountRequest",
                              MORVANT_SOAP_ELEMENT(REQUEST_HEADER, "REQUEST_HEADER"))

struct GenericReadRequest {
    Opt<ns::REQUEST_HEADERType> REQUEST_HEADER;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GenericReadRequest, kArchiveNs, "GenericReadRequest",
                              MORVANT_SOAP_ELEMENT(REQUEST_HEADER, "REQUEST_HEADER"))

struct GetEArchiveInvoiceRequest {
    Opt<ns::REQUEST_HEADERType> REQUEST_HEADER;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetEArchiveInvoiceRequest, kArchiveNs, "GetEArchiveInvoiceRequest",
                              MORVANT_SOAP_ELEMENT(REQUEST_HEADER, "REQUEST_HEADER"))

struct GetEArchiveInvoiceListRequest {
    Opt<ns::REQUEST_HEADERType> REQUEST_HEADER;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetEArchiveInvoiceListRequest, kArchiveNs, "GetEArchiveInvoiceListRequest",
                              MORVANT_SOAP_ELEMENT(REQUEST_HEADER, "REQUEST_HEADER"))

struct GetEArchiveInvoiceStatusRequest {
    Opt<ns::REQUEST_HEADERType> REQUEST_HEADER;
};
// This class and the other Get, Mark and Read requests differ from one another only in their C++
// type and registered name, since each holds just the header.
MORVANT_SOAP_UNQUALIFIED_TYPE(GetEArchiveInvoiceStatusRequest, kArchiveNs, "GetEArchiveInvoiceStatusRequest",
                              MORVANT_SOAP_ELEMENT(REQUEST_HEADER, "REQUEST_HEADER"))

struct GetEArchiveReportRequest {
    Opt<ns::REQUEST_HEADERType> REQUEST_HEADER;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetEArchiveReportRequest, kArchiveNs, "GetEArchiveReportRequest",
                              MORVANT_SOAP_ELEMENT(REQUEST_HEADER, "REQUEST_HEADER"))

struct GetEmailEarchiveInvoiceRequest {
    Opt<ns::REQUEST_HEADERType> REQUEST_HEADER;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetEmailEarchiveInvoiceRequest, kArchiveNs, "GetEmailEarchiveInvoiceRequest",
                              MORVANT_SOAP_ELEMENT(REQUEST_HEADER, "REQUEST_HEADER"))

struct GetGenericArchiveByPeriodRequest {
    Opt<ns::REQUEST_HEADERType> REQUEST_HEADER;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetGenericArchiveByPeriodRequest, kArchiveNs,
                              "GetGenericArchiveByPeriodRequest",
                              MORVANT_SOAP_ELEMENT(REQUEST_HEADER, "REQUEST_HEADER"))

struct GetGenericArchiveStatusRequest {
    Opt<ns::REQUEST_HEADERType> REQUEST_HEADER;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetGenericArchiveStatusRequest, kArchiveNs, "GetGenericArchiveStatusRequest",
                              MORVANT_SOAP_ELEMENT(REQUEST_HEADER, "REQUEST_HEADER"))

struct MarkEArchiveInvoiceRequest {
    Opt<ns::REQUEST_HEADERType> REQUEST_HEADER;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(MarkEArchiveInvoiceRequest, kArchiveNs, "MarkEArchiveInvoiceRequest",
                              MORVANT_SOAP_ELEMENT(REQUEST_HEADER, "REQUEST_HEADER"))

struct ReadEArchiveReportRequest {
    Opt<ns::REQUEST_HEADERType> REQUEST_HEADER;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ReadEArchiveReportRequest, kArchiveNs, "ReadEArchiveReportRequest",
                              MORVANT_SOAP_ELEMENT(REQUEST_HEADER, "REQUEST_HEADER"))

struct ArchiveInvoiceReadRequest {
    Opt<ns::REQUEST_HEADERType> REQUEST_HEADER;
};
// Used as the request part of ReadFromArchive: the table names this element for that operation, so
// the class and operation names need not match; only this string and the table's entry must agree.
MORVANT_SOAP_UNQUALIFIED_TYPE(ArchiveInvoiceReadRequest, kArchiveNs, "ArchiveInvoiceReadRequest",
                              MORVANT_SOAP_ELEMENT(REQUEST_HEADER, "REQUEST_HEADER"))

struct ArchiveInvoiceWriteRequest {
    // The one request class with content beyond the header.
    Opt<ns::REQUEST_HEADERType> REQUEST_HEADER;
    // An empty Opt and an Opt holding an empty vector are distinct states; each item of the list
    // is one ns::Elements.
    Opt<std::vector<ns::Elements>> ArchiveInvoiceWriteContent;
};
// The list element is named ArchiveInvoiceWriteContent, and each of its items is named "Elements",
// as the two strings in this entry give.
MORVANT_SOAP_UNQUALIFIED_TYPE(ArchiveInvoiceWriteRequest, kArchiveNs, "ArchiveInvoiceWriteRequest",
                              MORVANT_SOAP_ELEMENT(REQUEST_HEADER, "REQUEST_HEADER"),
                              MORVANT_SOAP_ELEMENT(ArchiveInvoiceWriteContent, "ArchiveInvoiceWriteContent",
                                                   0, "Elements"))

struct ArchiveGenericDocumentResponse {
    // Optional: when the answer lacks this element the field stays empty, so readers test it
    // before dereferencing.
    Opt<ns::REQUEST_RETURNType> REQUEST_RETURN;
    // Holds the service's error record, typed ns::REQUEST_ERRORType and read from the child
    // element of the same name. A result may carry it alongside REQUEST_RETURN, since the two are
    // optional and independent.
    Opt<ns::REQUEST_ERRORType> ERROR_TYPE;
};
// Each result registration maps the same two children in the same order, REQUEST_RETURN then
// ERROR_TYPE.
MORVANT_SOAP_UNQUALIFIED_TYPE(ArchiveGenericDocumentResponse, kArchiveNs, "ArchiveGenericDocumentResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(ERROR_TYPE, "ERROR_TYPE"))

struct ArchiveGetInvoiceInfoResponse {
    Opt<ns::REQUEST_RETURNType> REQUEST_RETURN;
    Opt<ns::REQUEST_ERRORType> ERROR_TYPE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ArchiveGetInvoiceInfoResponse, kArchiveNs, "ArchiveGetInvoiceInfoResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(ERROR_TYPE, "ERROR_TYPE"))

struct CancelEArchiveInvoiceResponse {
    Opt<ns::REQUEST_RETURNType> REQUEST_RETURN;
    Opt<ns::REQUEST_ERRORType> ERROR_TYPE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(CancelEArchiveInvoiceResponse, kArchiveNs, "CancelEArchiveInvoiceResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(ERROR_TYPE, "ERROR_TYPE"))

struct CancelEDefterResponse {
    Opt<ns::REQUEST_RETURNType> REQUEST_RETURN;
    Opt<ns::REQUEST_ERRORType> ERROR_TYPE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(CancelEDefterResponse, kArchiveNs, "CancelEDefterResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(ERROR_TYPE, "ERROR_TYPE"))

struct ArchiveInvoiceCopyResponse {
    Opt<ns::REQUEST_RETURNType> REQUEST_RETURN;
    Opt<ns::REQUEST_ERRORType> ERROR_TYPE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ArchiveInvoiceCopyResponse, kArchiveNs, "ArchiveInvoiceCopyResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(ERROR_TYPE, "ERROR_TYPE"))

struct GenericReadResponse {
    Opt<ns::REQUEST_RETURNType> REQUEST_RETURN;
    Opt<ns::REQUEST_ERRORType> ERROR_TYPE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GenericReadResponse, kArchiveNs, "GenericReadResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(ERROR_TYPE, "ERROR_TYPE"))

struct GetEArchiveInvoiceResponse {
    Opt<ns::REQUEST_RETURNType> REQUEST_RETURN;
    Opt<ns::REQUEST_ERRORType> ERROR_TYPE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetEArchiveInvoiceResponse, kArchiveNs, "GetEArchiveInvoiceResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(ERROR_TYPE, "ERROR_TYPE"))

struct GetEArchiveInvoiceListResponse {
    Opt<ns::REQUEST_RETURNType> REQUEST_RETURN;
    Opt<ns::REQUEST_ERRORType> ERROR_TYPE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetEArchiveInvoiceListResponse, kArchiveNs, "GetEArchiveInvoiceListResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(ERROR_TYPE, "ERROR_TYPE"))

struct GetEArchiveInvoiceStatusResponse {
    Opt<ns::REQUEST_RETURNType> REQUEST_RETURN;
    Opt<ns::REQUEST_ERRORType> ERROR_TYPE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetEArchiveInvoiceStatusResponse, kArchiveNs,
                              "GetEArchiveInvoiceStatusResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(ERROR_TYPE, "ERROR_TYPE"))

struct GetEArchiveReportResponse {
    Opt<ns::REQUEST_RETURNType> REQUEST_RETURN;
    Opt<ns::REQUEST_ERRORType> ERROR_TYPE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetEArchiveReportResponse, kArchiveNs, "GetEArchiveReportResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(ERROR_TYPE, "ERROR_TYPE"))

struct GetEmailEarchiveInvoiceResponse {
    Opt<ns::REQUEST_RETURNType> REQUEST_RETURN;
    Opt<ns::REQUEST_ERRORType> ERROR_TYPE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetEmailEarchiveInvoiceResponse, kArchiveNs, "GetEmailEarchiveInvoiceResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(ERROR_TYPE, "ERROR_TYPE"))

struct GetGenericArchiveByPeriodResponse {
    Opt<ns::REQUEST_RETURNType> REQUEST_RETURN;
    Opt<ns::REQUEST_ERRORType> ERROR_TYPE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetGenericArchiveByPeriodResponse, kArchiveNs,
                              "GetGenericArchiveByPeriodResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(ERROR_TYPE, "ERROR_TYPE"))

struct GetGenericArchiveStatusResponse {
    Opt<ns::REQUEST_RETURNType> REQUEST_RETURN;
    Opt<ns::REQUEST_ERRORType> ERROR_TYPE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetGenericArchiveStatusResponse, kArchiveNs, "GetGenericArchiveStatusResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(ERROR_TYPE, "ERROR_TYPE"))

struct MarkEArchiveInvoiceResponse {
    Opt<ns::REQUEST_RETURNType> REQUEST_RETURN;
    Opt<ns::REQUEST_ERRORType> ERROR_TYPE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(MarkEArchiveInvoiceResponse, kArchiveNs, "MarkEArchiveInvoiceResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(ERROR_TYPE, "ERROR_TYPE"))

struct ReadEArchiveReportResponse {
    Opt<ns::REQUEST_RETURNType> REQUEST_RETURN;
    Opt<ns::REQUEST_ERRORType> ERROR_TYPE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ReadEArchiveReportResponse, kArchiveNs, "ReadEArchiveReportResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(ERROR_TYPE, "ERROR_TYPE"))

struct ArchiveInvoiceReadResponse {
    // ReadFromArchive's result, named after the read request class rather than after the
    // operation.
    Opt<ns::REQUEST_RETURNType> REQUEST_RETURN;
    Opt<ns::REQUEST_ERRORType> ERROR_TYPE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ArchiveInvoiceReadResponse, kArchiveNs, "ArchiveInvoiceReadResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(ERROR_TYPE, "ERROR_TYPE"))

struct ArchiveInvoiceWriteResponse {
    Opt<ns::REQUEST_RETURNType> REQUEST_RETURN;
    Opt<ns::REQUEST_ERRORType> ERROR_TYPE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ArchiveInvoiceWriteResponse, kArchiveNs, "ArchiveInvoiceWriteResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(ERROR_TYPE, "ERROR_TYPE"))

struct EArchiveInvoiceCountResponse {
    // Unlike every other result class here, this one maps only the error record: it has no
    // REQUEST_RETURN field, so nothing besides ERROR_TYPE is read from the count answer into it.
    Opt<ns::REQUEST_ERRORType> ERROR_TYPE;
};
// One element entry, ERROR_TYPE; adding REQUEST_RETURN needs both a field and an entry here, as in
// the classes above.
MORVANT_SOAP_UNQUALIFIED_TYPE(EArchiveInvoiceCountResponse, kArchiveNs, "EArchiveInvoiceCountResponse",
                              MORVANT_SOAP_ELEMENT(ERROR_TYPE, "ERROR_TYPE"))

}  // namespace morvant::integrators::park::earsiv
