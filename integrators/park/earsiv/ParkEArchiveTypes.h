/*
 * Declares the message structures of Park's e-archive service that efPark.cpp fills and reads,
 * each followed by a descriptor macro that binds its members to wire element names and a
 * namespace. Enumerations are bound to their wire strings, listed in enumerator order. The archive
 * request nests INVOICE_PROPERTIES, which nests the archive and PDF property records and carries
 * the base64 document. The answer record is the one SendEArchiveData inspects for a return code,
 * an error or an invoice number. The login result serves the e-archive and despatch logins in
 * GetNewSessionID.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "integrators/park/efatura/ParkEFaturaTypes.h"
#include "integrators/park/efatura/ParkNamespaces.h"
#include "platform/soap/Descriptor.h"

// The message types of Park's e-archive service that the adapter fills and reads: the extended archive
// request with its invoice properties, its answer, and the login result. The common schema types and the
// answer record are the e-invoice service's own.
namespace morvant::integrators::park::earsiv {

namespace ns = ::morvant::integrators::park::earsiv;
using efatura::ATTRIBUTESTYPE;
using efatura::base64Binary;
using efatura::CHANGE_INFOType;
using efatura::DataModelObject;
using efatura::DataObject;
using efatura::kArchiveNs;
using efatura::kEntityNs;
using efatura::kParkServiceNs;
using efatura::REQUEST_RETURNType;
using platform::soap::Bytes;
using platform::soap::Date;
using platform::soap::DateTime;
using platform::soap::Opt;

// The wire strings differ from the enumerators: KEBIR_DEFTERI is written and read as "KEBIR
// DEFTERI", with a space. A new enumerator needs its string at the same position in the macro's
// list.
enum class DOC_TYPE { KEBIR_DEFTERI, YEVMIYE_DEFTERI, KEBIR_BERATI, YEVMIYE_BERATI };
MORVANT_SOAP_ENUM(DOC_TYPE, kArchiveNs, "DOC_TYPE", "KEBIR DEFTERI", "YEVMIYE DEFTERI", "KEBIR BERATI",
                  "YEVMIYE BERATI")

enum class FLAG_VALUE { Y, N };
// The yes/no switch of the property records; SendEArchiveData sets EARSIV_FLAG and, when the
// customer has an address, EARSIV_EMAIL_FLAG to Y.
MORVANT_SOAP_ENUM(FLAG_VALUE, kArchiveNs, "FLAG_VALUE", "Y", "N")

enum class SIGN_STATUS { SIGNED, SIGN_BY_CLIENTCER_TIFICATE, SIGN_BY_ENTEGRATOR_CERTIFICATE, NOSIGN };
// Bound in the entity namespace, like REQUEST_HEADERType that carries it, not in the archive
// namespace of the enums around it. The enumerator names match the wire strings exactly, spelling
// included.
MORVANT_SOAP_ENUM(SIGN_STATUS, kEntityNs, "SIGN_STATUS", "SIGNED", "SIGN_BY_CLIENTCER_TIFICATE",
                  "SIGN_BY_ENTEGRATOR_CERTIFICATE", "NOSIGN")

enum class SUB_STATUS_VALUE { NEW, DRAFT };
// SendEArchiveData always sends NEW.
MORVANT_SOAP_ENUM(SUB_STATUS_VALUE, kArchiveNs, "SUB_STATUS_VALUE", "NEW", "DRAFT")

enum class EARSIV_TYPE_VALUE { INTERNET, NORMAL };
// INTERNET is only the member default in EARSIV_PROPERTIES; SendEArchiveData overrides it with
// NORMAL.
MORVANT_SOAP_ENUM(EARSIV_TYPE_VALUE, kArchiveNs, "EARSIV_TYPE_VALUE", "INTERNET", "NORMAL")

// The request header of this service carries the signing state as well.
struct REQUEST_HEADERType {
    // Set by SendEArchiveData to the session that LogInStep returned.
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
    // A string flag rather than FLAG_VALUE; SendEArchiveData sends "N" with the base64 content it
    // builds.
    Opt<std::string> COMPRESSED;
    // Qualified with ns:: because inside the struct the member name SIGN_STATUS hides the enum
    // type of the same name.
    Opt<ns::SIGN_STATUS> SIGN_STATUS;
    // Unbounded: a repeated element, one per vector entry.
    Opt<std::vector<ATTRIBUTESTYPE>> ATTRIBUTES;
};
// The UNQUALIFIED form, unlike the service-namespace classes further down, which use qualified
// elements.
MORVANT_SOAP_UNQUALIFIED_TYPE(
    REQUEST_HEADERType, kEntityNs, "REQUEST_HEADERType", MORVANT_SOAP_ELEMENT(SESSION_ID, "SESSION_ID"),
    MORVANT_SOAP_ELEMENT(CLIENT_TXN_ID, "CLIENT_TXN_ID"), MORVANT_SOAP_ELEMENT(INTL_TXN_ID, "INTL_TXN_ID"),
    MORVANT_SOAP_ELEMENT(INTL_PARENT_TXN_ID, "INTL_PARENT_TXN_ID"),
    MORVANT_SOAP_ELEMENT(ACTION_DATE, "ACTION_DATE"), MORVANT_SOAP_ELEMENT(CHANGE_INFO, "CHANGE_INFO"),
    MORVANT_SOAP_ELEMENT(REASON, "REASON"), MORVANT_SOAP_ELEMENT(APPLICATION_NAME, "APPLICATION_NAME"),
    MORVANT_SOAP_ELEMENT(HOSTNAME, "HOSTNAME"), MORVANT_SOAP_ELEMENT(CHANNEL_NAME, "CHANNEL_NAME"),
    MORVANT_SOAP_ELEMENT(SIMULATION_FLAG, "SIMULATION_FLAG"), MORVANT_SOAP_ELEMENT(COMPRESSED, "COMPRESSED"),
    MORVANT_SOAP_ELEMENT(SIGN_STATUS, "SIGN_STATUS"),
    MORVANT_SOAP_ELEMENT(ATTRIBUTES, "ATTRIBUTES", Unbounded))

struct REQUEST_ERRORType {
    // INTL_TXN_ID and ERROR_CODE are the only plain members here, so a default-constructed error
    // holds 0 for both.
    std::int64_t INTL_TXN_ID = 0;
    Opt<std::string> TXN_ID;
    std::int32_t ERROR_CODE = 0;
    // SendEArchiveData returns this text inside its error result and scans it for session wording
    // to drop a cached ticket.
    Opt<std::string> ERROR_SHORT_DES;
    Opt<std::string> ERROR_LONG_DES;
    Opt<std::string> STACKTRACE;
    Opt<std::int32_t> ERROR_ELEMENT_INDEX;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(REQUEST_ERRORType, kEntityNs, "REQUEST_ERRORType",
                              MORVANT_SOAP_ELEMENT(INTL_TXN_ID, "INTL_TXN_ID"),
                              MORVANT_SOAP_ELEMENT(TXN_ID, "TXN_ID"),
                              MORVANT_SOAP_ELEMENT(ERROR_CODE, "ERROR_CODE"),
                              MORVANT_SOAP_ELEMENT(ERROR_SHORT_DES, "ERROR_SHORT_DES"),
                              MORVANT_SOAP_ELEMENT(ERROR_LONG_DES, "ERROR_LONG_DES"),
                              MORVANT_SOAP_ELEMENT(STACKTRACE, "STACKTRACE"),
                              MORVANT_SOAP_ELEMENT(ERROR_ELEMENT_INDEX, "ERROR_ELEMENT_INDEX"))

struct EARSIV_PROPERTIES {
    // Plain member with a default, so EARSIV_TYPE is part of every EARSIV_PROPERTIES the adapter
    // writes.
    EARSIV_TYPE_VALUE EARSIV_TYPE = EARSIV_TYPE_VALUE::INTERNET;
    Opt<FLAG_VALUE> EARSIV_EMAIL_FLAG;
    // SendEArchiveData fills exactly one address, and only when the customer's EMAIL column is
    // non-empty.
    Opt<std::vector<std::string>> EARSIV_EMAIL;
    Opt<SUB_STATUS_VALUE> SUB_STATUS;
    // An Opt integer, while the answer's INVOICE_ID is a string.
    Opt<std::int32_t> ARCH_INVOICE_ID;
    Opt<std::string> SERI;
    Opt<FLAG_VALUE> EARCHIVE_TEST_FLAG;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(EARSIV_PROPERTIES, kArchiveNs, "EARSIV_PROPERTIES",
                              MORVANT_SOAP_ELEMENT(EARSIV_TYPE, "EARSIV_TYPE"),
                              MORVANT_SOAP_ELEMENT(EARSIV_EMAIL_FLAG, "EARSIV_EMAIL_FLAG"),
                              MORVANT_SOAP_ELEMENT(EARSIV_EMAIL, "EARSIV_EMAIL", Unbounded),
                              MORVANT_SOAP_ELEMENT(SUB_STATUS, "SUB_STATUS"),
                              MORVANT_SOAP_ELEMENT(ARCH_INVOICE_ID, "ARCH_INVOICE_ID"),
                              MORVANT_SOAP_ELEMENT(SERI, "SERI"),
                              MORVANT_SOAP_ELEMENT(EARCHIVE_TEST_FLAG, "EARCHIVE_TEST_FLAG"))

struct PDF_PROPERTIES {
    Opt<FLAG_VALUE> EARSIV_PDF_FLAG;
    Opt<FLAG_VALUE> PDF_SIGNATURE_FLAG;
    Opt<std::string> PDF_NAME;
    Opt<std::string> EARCHIVE_PDF_XSLT_FILENAME;
    Opt<base64Binary> PDF_CONTENT;
    Opt<std::string> EARCHIVE_PDF_VISUALSIGN_FILE;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(PDF_PROPERTIES, kArchiveNs, "PDF_PROPERTIES",
                              MORVANT_SOAP_ELEMENT(EARSIV_PDF_FLAG, "EARSIV_PDF_FLAG"),
                              MORVANT_SOAP_ELEMENT(PDF_SIGNATURE_FLAG, "PDF_SIGNATURE_FLAG"),
                              MORVANT_SOAP_ELEMENT(PDF_NAME, "PDF_NAME"),
                              MORVANT_SOAP_ELEMENT(EARCHIVE_PDF_XSLT_FILENAME, "EARCHIVE_PDF_XSLT_FILENAME"),
                              MORVANT_SOAP_ELEMENT(PDF_CONTENT, "PDF_CONTENT"),
                              MORVANT_SOAP_ELEMENT(EARCHIVE_PDF_VISUALSIGN_FILE,
                                                   "EARCHIVE_PDF_VISUALSIGN_FILE"))

struct INVOICE_PROPERTIES {
    // Plain member defaulting to Y; SendEArchiveData sets Y explicitly as well.
    FLAG_VALUE EARSIV_FLAG = FLAG_VALUE::Y;
    Opt<ns::EARSIV_PROPERTIES> EARSIV_PROPERTIES;
    Opt<ns::PDF_PROPERTIES> PDF_PROPERTIES;
    Opt<std::string> ARCHIVE_NOTE;
    // The generated UBL bytes, wrapped by Content64 in efPark.cpp.
    Opt<base64Binary> INVOICE_CONTENT;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(INVOICE_PROPERTIES, kArchiveNs, "INVOICE_PROPERTIES",
                              MORVANT_SOAP_ELEMENT(EARSIV_FLAG, "EARSIV_FLAG"),
                              MORVANT_SOAP_ELEMENT(EARSIV_PROPERTIES, "EARSIV_PROPERTIES"),
                              MORVANT_SOAP_ELEMENT(PDF_PROPERTIES, "PDF_PROPERTIES"),
                              MORVANT_SOAP_ELEMENT(ARCHIVE_NOTE, "ARCHIVE_NOTE"),
                              MORVANT_SOAP_ELEMENT(INVOICE_CONTENT, "INVOICE_CONTENT"))

struct ArchiveInvoiceExtendedRequest {
    Opt<REQUEST_HEADERType> REQUEST_HEADER;
    // SendEArchiveData pushes one INVOICE_PROPERTIES per request.
    Opt<std::vector<INVOICE_PROPERTIES>> ArchiveInvoiceExtendedContent;
};
// The extra arguments name INVOICE_PROPERTIES as the item element of the content list.
MORVANT_SOAP_UNQUALIFIED_TYPE(ArchiveInvoiceExtendedRequest, kArchiveNs, "ArchiveInvoiceExtendedRequest",
                              MORVANT_SOAP_ELEMENT(REQUEST_HEADER, "REQUEST_HEADER"),
                              MORVANT_SOAP_ELEMENT(ArchiveInvoiceExtendedContent,
                                                   "ArchiveInvoiceExtendedContent", 0, "INVOICE_PROPERTIES"))

struct ArchiveInvoiceExtendedResponse {
    // SendEArchiveData counts a stored REQUEST_RETURN with RETURN_CODE 0 as acceptance. With
    // neither REQUEST_RETURN nor ERROR_TYPE stored, it marks the answer unclear.
    Opt<REQUEST_RETURNType> REQUEST_RETURN;
    Opt<REQUEST_ERRORType> ERROR_TYPE;
    // On acceptance this, trimmed, becomes the invoice's DOCUMENTNO; an empty value leaves the
    // invoice open for an operator.
    Opt<std::string> INVOICE_ID;
};
MORVANT_SOAP_UNQUALIFIED_TYPE(ArchiveInvoiceExtendedResponse, kArchiveNs, "ArchiveInvoiceExtendedResponse",
                              MORVANT_SOAP_ELEMENT(REQUEST_RETURN, "REQUEST_RETURN"),
                              MORVANT_SOAP_ELEMENT(ERROR_TYPE, "ERROR_TYPE"),
                              MORVANT_SOAP_ELEMENT(INVOICE_ID, "INVOICE_ID"))

// Park's own classes (service namespace, qualified elements); their bases are the e-invoice service's.
// The customer record of this service: 30 elements.
struct Customer : DataModelObject {
    std::int32_t CustomerId = 0;
    bool Deleted = false;
    DateTime CreateDate;
    // The Nillable elements use std::optional rather than Opt: UpdateDate, UpdateUser and
    // RegistryDate.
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
};
// A derived type: the DataModelObject base's elements come first, then these in the service
// namespace.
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
    MORVANT_SOAP_ELEMENT(RegistryDate, "RegistryDate", Nillable))

struct CustomerExtended : Customer {
    // The one element CustomerExtended adds to Customer.
    Opt<std::string> FullName;
};
MORVANT_SOAP_DERIVED_TYPE(CustomerExtended, Customer, kParkServiceNs, "CustomerExtended",
                          MORVANT_SOAP_ELEMENT(FullName, "FullName"))

struct LoginRes {
    // GetNewSessionID takes SessionId only when this is true; a false value with a non-empty
    // Message_ is logged by LogLoginRefusal.
    bool IsSuccessLogin = false;
    Opt<std::string> SessionId;
    // Trailing underscore in the member only; the wire name is "Message".
    Opt<std::string> Message_;
    // Items are written and read under the element name CustomerExtended.
    Opt<std::vector<CustomerExtended>> CustomerList;
};
// The plain, qualified MORVANT_SOAP_TYPE form, not the derived one, since LoginRes has no base.
MORVANT_SOAP_TYPE(LoginRes, kParkServiceNs, "LoginRes",
                  MORVANT_SOAP_ELEMENT(IsSuccessLogin, "IsSuccessLogin"),
                  MORVANT_SOAP_ELEMENT(SessionId, "SessionId"), MORVANT_SOAP_ELEMENT(Message_, "Message"),
                  MORVANT_SOAP_ELEMENT(CustomerList, "CustomerList", 0, "CustomerExtended"))

}  // namespace morvant::integrators::park::earsiv
