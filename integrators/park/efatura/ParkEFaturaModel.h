/*
 * Pairs each plain struct and enumeration of Park's e-invoice service with a registration macro
 * from ParkEFaturaTypes.h, which gives its XML type name, its namespace and the element name of
 * each member. Records kept in the service's database are registered as derived from
 * DataModelObject. The invoice types stand alone and nest: PARKInvoiceType holds parties, taxes,
 * lines, references, a period and payment, and each InvoiceLine holds its own taxes, delivery data
 * and allowances. A member that is not listed in its struct's registration has no element name, so
 * every new member needs a matching entry there.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "integrators/park/efatura/ParkEFaturaTypes.h"

// Park's own data model (stored queries and their parameters, cities and districts, users, style sheets,
// serials, stock and current-account records, invoice status) and its invoice object model (the invoice
// with parties, lines, taxes, references and payment), with the enumerations of the e-invoice service. The
// adapter sends UBL-TR content and uses none of them; they are here so that every operation of the port can
// be called. Park's classes write their elements in the service namespace; texts, byte arrays, objects and
// lists are optional, numbers, Booleans, enumerations, decimals, date-times and GUIDs always travel.
namespace morvant::integrators::park::efatura {

// The GUID text type of the .NET WSDL types namespace.
using guid = std::string;

// ISSUE and CREATE keep the upper-case spelling of the service's value names, which the
// registration below repeats as text.
enum class DATE_TYPE { ISSUE, CREATE };
// DATE_TYPE is registered in the WSDL types namespace (kWsdlNs), as TYPE_ is; every other type in
// this header uses kParkServiceNs. The value names follow the enumerators in order, so a new value
// must take the same position in both lists.
MORVANT_SOAP_ENUM(DATE_TYPE, kWsdlNs, "DATE_TYPE", "ISSUE", "CREATE")

enum class TYPE_ { CSV, XML };
// The identifier carries a trailing underscore but the registered type name is plain "TYPE". Names
// on the wire come from these strings, not from the C++ identifiers, which is also how
// InvoiceTax::Name_ becomes the element "Name".
MORVANT_SOAP_ENUM(TYPE_, kWsdlNs, "TYPE", "CSV", "XML")

enum class BillingReferenceTypes {
    InvoiceDocumentReference,
    SelfBilledInvoiceDocumentReference,
    CreditNoteDocumentReference,
    SelfBilledCreditNoteDocumentReference,
    DebitNoteDocumentReference,
    ReminderDocumentReference
};
// The six strings follow the enumerators in order. Renaming an enumerator leaves the message
// unchanged, while editing a string changes what the service receives.
MORVANT_SOAP_ENUM(BillingReferenceTypes, kParkServiceNs, "BillingReferenceTypes", "InvoiceDocumentReference",
                  "SelfBilledInvoiceDocumentReference", "CreditNoteDocumentReference",
                  "SelfBilledCreditNoteDocumentReference", "DebitNoteDocumentReference",
                  "ReminderDocumentReference")

enum class SerialTypes {
    // All is the first enumerator, so a value-initialized SerialTypes holds All.
    All,
    EFatura,
    Earsiv,
    EArsivInternet,
    EArsivNormal,
    ESmm,
    EirsaliyeGonderim,
    EirsaliyeYanit,
    Muhtahsil
};
// There is one string per enumerator, in the same order. Earsiv and EArsivInternet differ only in
// their capitals, and each string must match the service's spelling letter for letter.
MORVANT_SOAP_ENUM(SerialTypes, kParkServiceNs, "SerialTypes", "All", "EFatura", "Earsiv", "EArsivInternet",
                  "EArsivNormal", "ESmm", "EirsaliyeGonderim", "EirsaliyeYanit", "Muhtahsil")

struct QueryParameter : DataModelObject {
    // This record opens with the block that the stored-query, city, district, user, style and
    // serial records share: an integer id, a Boolean Deleted flag, a creation date and user that
    // always travel, and an update date and user that may be empty.
    std::int32_t QueryParameterId = 0;
    bool Deleted = false;
    DateTime CreateDate;
    // Unlike the Opt members, this is std::optional and is marked Nillable in the registration, so
    // an unset update date can go as a nil element instead of a date.
    std::optional<DateTime> UpdateDate;
    std::int32_t CreateUser = 0;
    std::optional<std::int32_t> UpdateUser;
    // GuId uses the guid alias, which is plain text. Because GUIDs always travel, it is written
    // whether or not the caller has set it.
    guid GuId;
    std::int32_t Customer = 0;
    Opt<std::string> ParameterName;
    Opt<std::string> ParameterValue;
    bool IsEditable = false;
    bool IsSystem = false;
};
// The registration lists the elements in member order and names DataModelObject as the base type.
// UpdateDate and UpdateUser are the only elements here marked Nillable.
MORVANT_SOAP_DERIVED_TYPE(
    QueryParameter, DataModelObject, kParkServiceNs, "QueryParameter",
    MORVANT_SOAP_ELEMENT(QueryParameterId, "QueryParameterId"), MORVANT_SOAP_ELEMENT(Deleted, "Deleted"),
    MORVANT_SOAP_ELEMENT(CreateDate, "CreateDate"), MORVANT_SOAP_ELEMENT(UpdateDate, "UpdateDate", Nillable),
    MORVANT_SOAP_ELEMENT(CreateUser, "CreateUser"), MORVANT_SOAP_ELEMENT(UpdateUser, "UpdateUser", Nillable),
    MORVANT_SOAP_ELEMENT(GuId, "GuId"), MORVANT_SOAP_ELEMENT(Customer, "Customer"),
    MORVANT_SOAP_ELEMENT(ParameterName, "ParameterName"),
    MORVANT_SOAP_ELEMENT(ParameterValue, "ParameterValue"), MORVANT_SOAP_ELEMENT(IsEditable, "IsEditable"),
    MORVANT_SOAP_ELEMENT(IsSystem, "IsSystem"))

struct Query : DataModelObject {
    // Apart from the bookkeeping block and Customer, every member of Query is optional text. An
    // otherwise empty Query therefore still carries QueryId, Deleted, CreateDate, CreateUser and
    // Customer.
    std::int32_t QueryId = 0;
    bool Deleted = false;
    DateTime CreateDate;
    std::optional<DateTime> UpdateDate;
    std::int32_t CreateUser = 0;
    std::optional<std::int32_t> UpdateUser;
    std::int32_t Customer = 0;
    // Each text below maps to an element of the same name. Nothing in this header reads or fills
    // them; their content is whatever the service stores under that name.
    Opt<std::string> ConnectionString;
    Opt<std::string> InvoiceHeaders;
    Opt<std::string> InvoiceDetails;
    Opt<std::string> CustomerPartyDetails;
    Opt<std::string> InvoiceTaxes;
    Opt<std::string> InvoiceLines;
    Opt<std::string> InvoiceLineTaxes;
    Opt<std::string> InvoiceNotes;
    Opt<std::string> InvoiceWithholdingTaxes;
    Opt<std::string> InvoiceLineWithholdingTaxes;
    Opt<std::string> BillingReferences;
    Opt<std::string> UpdateQuery;
    Opt<std::string> InsideCurrentCheck;
    Opt<std::string> InsideCurrentAdd;
    Opt<std::string> InsideStockList;
    Opt<std::string> InsideInvoiceAdd;
    Opt<std::string> InsideInvoiceUpdate;
    Opt<std::string> InsideInvoiceLineAdd;
    Opt<std::string> EdefterDetails;
    Opt<std::string> ErrorQuery;
    Opt<std::string> InsideHizmetList;
    Opt<std::string> InsideList1;
    Opt<std::string> InsideList2;
    Opt<std::string> InsideList3;
    Opt<std::string> InsideIrsaliyeList;
    Opt<std::string> InsideSiparisList;
    Opt<std::string> InsideExecInvoice1;
    Opt<std::string> InsideExecLine1;
    Opt<std::string> ErpType;
    Opt<std::string> DespatchList;
    Opt<std::string> DespatchDetails;
    Opt<std::string> DespatchLine;
    Opt<std::string> DespatchReceiver;
    Opt<std::string> DespatchNote;
    Opt<std::string> DespatchDocument;
    Opt<std::string> DespatchUpdate;
    Opt<std::string> CreditList;
    Opt<std::string> CreditDetails;
    Opt<std::string> CreditTax;
    Opt<std::string> CreditLine;
    Opt<std::string> CreditReceiver;
    Opt<std::string> CreditDocument;
    Opt<std::string> CreditNote;
    Opt<std::string> CreditUpdate;
};
// The element names repeat the member names one for one and in member order, so a member added to
// Query needs an entry at the same place here.
MORVANT_SOAP_DERIVED_TYPE(
    Query, DataModelObject, kParkServiceNs, "Query", MORVANT_SOAP_ELEMENT(QueryId, "QueryId"),
    MORVANT_SOAP_ELEMENT(Deleted, "Deleted"), MORVANT_SOAP_ELEMENT(CreateDate, "CreateDate"),
    MORVANT_SOAP_ELEMENT(UpdateDate, "UpdateDate", Nillable), MORVANT_SOAP_ELEMENT(CreateUser, "CreateUser"),
    MORVANT_SOAP_ELEMENT(UpdateUser, "UpdateUser", Nillable), MORVANT_SOAP_ELEMENT(Customer, "Customer"),
    MORVANT_SOAP_ELEMENT(ConnectionString, "ConnectionString"),
    MORVANT_SOAP_ELEMENT(InvoiceHeaders, "InvoiceHeaders"),
    MORVANT_SOAP_ELEMENT(InvoiceDetails, "InvoiceDetails"),
    MORVANT_SOAP_ELEMENT(CustomerPartyDetails, "CustomerPartyDetails"),
    MORVANT_SOAP_ELEMENT(InvoiceTaxes, "InvoiceTaxes"), MORVANT_SOAP_ELEMENT(InvoiceLines, "InvoiceLines"),
    MORVANT_SOAP_ELEMENT(InvoiceLineTaxes, "InvoiceLineTaxes"),
    MORVANT_SOAP_ELEMENT(InvoiceNotes, "InvoiceNotes"),
    MORVANT_SOAP_ELEMENT(InvoiceWithholdingTaxes, "InvoiceWithholdingTaxes"),
    MORVANT_SOAP_ELEMENT(InvoiceLineWithholdingTaxes, "InvoiceLineWithholdingTaxes"),
    MORVANT_SOAP_ELEMENT(BillingReferences, "BillingReferences"),
    MORVANT_SOAP_ELEMENT(UpdateQuery, "UpdateQuery"),
    MORVANT_SOAP_ELEMENT(InsideCurrentCheck, "InsideCurrentCheck"),
    MORVANT_SOAP_ELEMENT(InsideCurrentAdd, "InsideCurrentAdd"),
    MORVANT_SOAP_ELEMENT(InsideStockList, "InsideStockList"),
    MORVANT_SOAP_ELEMENT(InsideInvoiceAdd, "InsideInvoiceAdd"),
    MORVANT_SOAP_ELEMENT(InsideInvoiceUpdate, "InsideInvoiceUpdate"),
    MORVANT_SOAP_ELEMENT(InsideInvoiceLineAdd, "InsideInvoiceLineAdd"),
    MORVANT_SOAP_ELEMENT(EdefterDetails, "EdefterDetails"), MORVANT_SOAP_ELEMENT(ErrorQuery, "ErrorQuery"),
    MORVANT_SOAP_ELEMENT(InsideHizmetList, "InsideHizmetList"),
    MORVANT_SOAP_ELEMENT(InsideList1, "InsideList1"), MORVANT_SOAP_ELEMENT(InsideList2, "InsideList2"),
    MORVANT_SOAP_ELEMENT(InsideList3, "InsideList3"),
    MORVANT_SOAP_ELEMENT(InsideIrsaliyeList, "InsideIrsaliyeList"),
    MORVANT_SOAP_ELEMENT(InsideSiparisList, "InsideSiparisList"),
    MORVANT_SOAP_ELEMENT(InsideExecInvoice1, "InsideExecInvoice1"),
    MORVANT_SOAP_ELEMENT(InsideExecLine1, "InsideExecLine1"), MORVANT_SOAP_ELEMENT(ErpType, "ErpType"),
    MORVANT_SOAP_ELEMENT(DespatchList, "DespatchList"),
    MORVANT_SOAP_ELEMENT(DespatchDetails, "DespatchDetails"),
    MORVANT_SOAP_ELEMENT(DespatchLine, "DespatchLine"),
    MORVANT_SOAP_ELEMENT(DespatchReceiver, "DespatchReceiver"),
    MORVANT_SOAP_ELEMENT(DespatchNote, "DespatchNote"),
    MORVANT_SOAP_ELEMENT(DespatchDocument, "DespatchDocument"),
    MORVANT_SOAP_ELEMENT(DespatchUpdate, "DespatchUpdate"), MORVANT_SOAP_ELEMENT(CreditList, "CreditList"),
    MORVANT_SOAP_ELEMENT(CreditDetails, "CreditDetails"), MORVANT_SOAP_ELEMENT(CreditTax, "CreditTax"),
    MORVANT_SOAP_ELEMENT(CreditLine, "CreditLine"), MORVANT_SOAP_ELEMENT(CreditReceiver, "CreditReceiver"),
    MORVANT_SOAP_ELEMENT(CreditDocument, "CreditDocument"), MORVANT_SOAP_ELEMENT(CreditNote, "CreditNote"),
    MORVANT_SOAP_ELEMENT(CreditUpdate, "CreditUpdate"))

struct City : DataModelObject {
    // CountryId is a plain integer key; no country type is declared in this header.
    std::int32_t CityId = 0;
    bool Deleted = false;
    DateTime CreateDate;
    std::optional<DateTime> UpdateDate;
    std::int32_t CreateUser = 0;
    std::optional<std::int32_t> UpdateUser;
    std::int32_t CountryId = 0;
    Opt<std::string> CityName;
    // PlateNo and PhoneCode are held as optional text, not numbers, so they can be left out,
    // unlike CountryId.
    Opt<std::string> PlateNo;
    Opt<std::string> PhoneCode;
};
MORVANT_SOAP_DERIVED_TYPE(
    City, DataModelObject, kParkServiceNs, "City", MORVANT_SOAP_ELEMENT(CityId, "CityId"),
    MORVANT_SOAP_ELEMENT(Deleted, "Deleted"), MORVANT_SOAP_ELEMENT(CreateDate, "CreateDate"),
    MORVANT_SOAP_ELEMENT(UpdateDate, "UpdateDate", Nillable), MORVANT_SOAP_ELEMENT(CreateUser, "CreateUser"),
    MORVANT_SOAP_ELEMENT(UpdateUser, "UpdateUser", Nillable), MORVANT_SOAP_ELEMENT(CountryId, "CountryId"),
    MORVANT_SOAP_ELEMENT(CityName, "CityName"), MORVANT_SOAP_ELEMENT(PlateNo, "PlateNo"),
    MORVANT_SOAP_ELEMENT(PhoneCode, "PhoneCode"))

struct District : DataModelObject {
    std::int32_t DistrictId = 0;
    bool Deleted = false;
    DateTime CreateDate;
    std::optional<DateTime> UpdateDate;
    std::int32_t CreateUser = 0;
    std::optional<std::int32_t> UpdateUser;
    // City is an integer, so only a key travels here. Inside District this member hides the struct
    // name City, so a City object added to District would have to be named with its namespace.
    std::int32_t City = 0;
    Opt<std::string> DistrictName;
};
MORVANT_SOAP_DERIVED_TYPE(
    District, DataModelObject, kParkServiceNs, "District", MORVANT_SOAP_ELEMENT(DistrictId, "DistrictId"),
    MORVANT_SOAP_ELEMENT(Deleted, "Deleted"), MORVANT_SOAP_ELEMENT(CreateDate, "CreateDate"),
    MORVANT_SOAP_ELEMENT(UpdateDate, "UpdateDate", Nillable), MORVANT_SOAP_ELEMENT(CreateUser, "CreateUser"),
    MORVANT_SOAP_ELEMENT(UpdateUser, "UpdateUser", Nillable), MORVANT_SOAP_ELEMENT(City, "City"),
    MORVANT_SOAP_ELEMENT(DistrictName, "DistrictName"))

struct User : DataModelObject {
    std::int32_t UserId = 0;
    bool Deleted = false;
    DateTime CreateDate;
    std::optional<DateTime> UpdateDate;
    std::int32_t CreateUser = 0;
    std::optional<std::int32_t> UpdateUser;
    Opt<std::string> UserName;
    Opt<std::string> Password;
    Opt<std::string> FullName;
    Opt<std::string> EmailAddr;
    // Active always travels, so a default-built User sends false.
    bool Active = false;
};
MORVANT_SOAP_DERIVED_TYPE(
    User, DataModelObject, kParkServiceNs, "User", MORVANT_SOAP_ELEMENT(UserId, "UserId"),
    MORVANT_SOAP_ELEMENT(Deleted, "Deleted"), MORVANT_SOAP_ELEMENT(CreateDate, "CreateDate"),
    MORVANT_SOAP_ELEMENT(UpdateDate, "UpdateDate", Nillable), MORVANT_SOAP_ELEMENT(CreateUser, "CreateUser"),
    MORVANT_SOAP_ELEMENT(UpdateUser, "UpdateUser", Nillable), MORVANT_SOAP_ELEMENT(UserName, "UserName"),
    MORVANT_SOAP_ELEMENT(Password, "Password"), MORVANT_SOAP_ELEMENT(FullName, "FullName"),
    MORVANT_SOAP_ELEMENT(EmailAddr, "EmailAddr"), MORVANT_SOAP_ELEMENT(Active, "Active"))

struct Stylefiles : DataModelObject {
    // File names and file contents come in pairs per document kind, as optional text and optional
    // bytes. The content element for the e-SMM kind is named ESmmFileContent while the other
    // contents end in plain Content, and each name must stay as the service spells it.
    std::int32_t StylefilesId = 0;
    bool Deleted = false;
    DateTime CreateDate;
    std::optional<DateTime> UpdateDate;
    std::int32_t CreateUser = 0;
    std::optional<std::int32_t> UpdateUser;
    std::int32_t Customer = 0;
    Opt<std::string> StyleFilesName;
    Opt<std::string> EarchiveFileName;
    Opt<std::string> ESmmFileName;
    Opt<std::string> IrsaliyeFileName;
    Opt<std::string> MustahsilFileName;
    Opt<std::string> EinvoiceFileName;
    // Opt<Bytes> makes each content optional on its own, so a file name can travel without its
    // content and the other way round.
    Opt<Bytes> EarchiveContent;
    Opt<Bytes> EinvoiceContent;
    Opt<Bytes> ESmmFileContent;
    Opt<Bytes> IrsaliyeContent;
    Opt<Bytes> MustahsilContent;
    bool Active = false;
};
MORVANT_SOAP_DERIVED_TYPE(
    Stylefiles, DataModelObject, kParkServiceNs, "Stylefiles",
    MORVANT_SOAP_ELEMENT(StylefilesId, "StylefilesId"), MORVANT_SOAP_ELEMENT(Deleted, "Deleted"),
    MORVANT_SOAP_ELEMENT(CreateDate, "CreateDate"), MORVANT_SOAP_ELEMENT(UpdateDate, "UpdateDate", Nillable),
    MORVANT_SOAP_ELEMENT(CreateUser, "CreateUser"), MORVANT_SOAP_ELEMENT(UpdateUser, "UpdateUser", Nillable),
    MORVANT_SOAP_ELEMENT(Customer, "Customer"), MORVANT_SOAP_ELEMENT(StyleFilesName, "StyleFilesName"),
    MORVANT_SOAP_ELEMENT(EarchiveFileName, "EarchiveFileName"),
    MORVANT_SOAP_ELEMENT(ESmmFileName, "ESmmFileName"),
    MORVANT_SOAP_ELEMENT(IrsaliyeFileName, "IrsaliyeFileName"),
    MORVANT_SOAP_ELEMENT(MustahsilFileName, "MustahsilFileName"),
    MORVANT_SOAP_ELEMENT(EinvoiceFileName, "EinvoiceFileName"),
    MORVANT_SOAP_ELEMENT(EarchiveContent, "EarchiveContent"),
    MORVANT_SOAP_ELEMENT(EinvoiceContent, "EinvoiceContent"),
    MORVANT_SOAP_ELEMENT(ESmmFileContent, "ESmmFileContent"),
    MORVANT_SOAP_ELEMENT(IrsaliyeContent, "IrsaliyeContent"),
    MORVANT_SOAP_ELEMENT(MustahsilContent, "MustahsilContent"), MORVANT_SOAP_ELEMENT(Active, "Active"))

struct Serial : DataModelObject {
    std::int32_t SerialId = 0;
    bool Deleted = false;
    DateTime CreateDate;
    std::optional<DateTime> UpdateDate;
    std::int32_t CreateUser = 0;
    std::optional<std::int32_t> UpdateUser;
    bool Active = false;
    // SerialType travels as a plain integer, not as one of the SerialTypes value names.
    std::int32_t SerialType = 0;
    std::int32_t Customer = 0;
    Opt<std::string> Prefix;
    // Year and LastNr always travel, so a default Serial sends 0 for both.
    std::int32_t Year = 0;
    std::int32_t LastNr = 0;
};
MORVANT_SOAP_DERIVED_TYPE(
    Serial, DataModelObject, kParkServiceNs, "Serial", MORVANT_SOAP_ELEMENT(SerialId, "SerialId"),
    MORVANT_SOAP_ELEMENT(Deleted, "Deleted"), MORVANT_SOAP_ELEMENT(CreateDate, "CreateDate"),
    MORVANT_SOAP_ELEMENT(UpdateDate, "UpdateDate", Nillable), MORVANT_SOAP_ELEMENT(CreateUser, "CreateUser"),
    MORVANT_SOAP_ELEMENT(UpdateUser, "UpdateUser", Nillable), MORVANT_SOAP_ELEMENT(Active, "Active"),
    MORVANT_SOAP_ELEMENT(SerialType, "SerialType"), MORVANT_SOAP_ELEMENT(Customer, "Customer"),
    MORVANT_SOAP_ELEMENT(Prefix, "Prefix"), MORVANT_SOAP_ELEMENT(Year, "Year"),
    MORVANT_SOAP_ELEMENT(LastNr, "LastNr"))

struct SendInvoiceRef : DataModelObject {
    // Unlike the records above, this one has no update stamps and no creation user. Only ErpRef
    // and GibRef may be left out; the id, Deleted, both date-times and Customer are always sent.
    std::int32_t SendInvoiceId = 0;
    bool Deleted = false;
    Opt<std::string> ErpRef;
    Opt<std::string> GibRef;
    // CreateDt and InvoiceCreateDt are separate date-times and both travel even when only one is
    // known.
    DateTime CreateDt;
    DateTime InvoiceCreateDt;
    std::int32_t Customer = 0;
};
MORVANT_SOAP_DERIVED_TYPE(SendInvoiceRef, DataModelObject, kParkServiceNs, "SendInvoiceRef",
                          MORVANT_SOAP_ELEMENT(SendInvoiceId, "SendInvoiceId"),
                          MORVANT_SOAP_ELEMENT(Deleted, "Deleted"), MORVANT_SOAP_ELEMENT(ErpRef, "ErpRef"),
                          MORVANT_SOAP_ELEMENT(GibRef, "GibRef"), MORVANT_SOAP_ELEMENT(CreateDt, "CreateDt"),
                          MORVANT_SOAP_ELEMENT(InvoiceCreateDt, "InvoiceCreateDt"),
                          MORVANT_SOAP_ELEMENT(Customer, "Customer"))

struct Manuelinvoice : DataModelObject {
    // Deleted is an integer here, as it is in inside and Manuelcurrent, whereas the other records
    // use a Boolean; it therefore travels as a number.
    std::int32_t ManuelinvoiceId = 0;
    std::int32_t Deleted = 0;
    Opt<std::string> Urunadi;
    Opt<std::string> Urunaciklamasi;
    Opt<std::string> Birim;
    // Miktar, Birimfiyat and Kdvtutari are Decimal and always travel, so a default record sends
    // zero amounts rather than leaving the elements out.
    Decimal Miktar;
    Decimal Birimfiyat;
    // Kdvorani is an integer, so a value such as 18 goes as 18 and cannot carry a fraction.
    std::int32_t Kdvorani = 0;
    Decimal Kdvtutari;
    std::int32_t Customer = 0;
    // Inside Manuelinvoice this member hides the struct name Manuelcurrent, so a Manuelcurrent
    // object added here would need its namespace-qualified name.
    std::int32_t Manuelcurrent = 0;
};
MORVANT_SOAP_DERIVED_TYPE(Manuelinvoice, DataModelObject, kParkServiceNs, "Manuelinvoice",
                          MORVANT_SOAP_ELEMENT(ManuelinvoiceId, "ManuelinvoiceId"),
                          MORVANT_SOAP_ELEMENT(Deleted, "Deleted"), MORVANT_SOAP_ELEMENT(Urunadi, "Urunadi"),
                          MORVANT_SOAP_ELEMENT(Urunaciklamasi, "Urunaciklamasi"),
                          MORVANT_SOAP_ELEMENT(Birim, "Birim"), MORVANT_SOAP_ELEMENT(Miktar, "Miktar"),
                          MORVANT_SOAP_ELEMENT(Birimfiyat, "Birimfiyat"),
                          MORVANT_SOAP_ELEMENT(Kdvorani, "Kdvorani"),
                          MORVANT_SOAP_ELEMENT(Kdvtutari, "Kdvtutari"),
                          MORVANT_SOAP_ELEMENT(Customer, "Customer"),
                          MORVANT_SOAP_ELEMENT(Manuelcurrent, "Manuelcurrent"))

struct inside : DataModelObject {
    // The registered type name is the lower-case "inside", as is insideId, and the registration
    // strings must keep that case. Only insideId, Deleted and Customer always travel; every stock
    // field is optional text.
    std::int32_t insideId = 0;
    std::int32_t Deleted = 0;
    Opt<std::string> Itemnm;
    Opt<std::string> TaxId;
    Opt<std::string> StockCd;
    Opt<std::string> StockName;
    std::int32_t Customer = 0;
    // StockGuid is declared as Opt<std::string>, not as the guid alias, so unlike
    // QueryParameter::GuId it can be left out.
    Opt<std::string> StockGuid;
    Opt<std::string> StockType;
    Opt<std::string> StockId;
};
MORVANT_SOAP_DERIVED_TYPE(inside, DataModelObject, kParkServiceNs, "inside",
                          MORVANT_SOAP_ELEMENT(insideId, "insideId"),
                          MORVANT_SOAP_ELEMENT(Deleted, "Deleted"), MORVANT_SOAP_ELEMENT(Itemnm, "Itemnm"),
                          MORVANT_SOAP_ELEMENT(TaxId, "TaxId"), MORVANT_SOAP_ELEMENT(StockCd, "StockCd"),
                          MORVANT_SOAP_ELEMENT(StockName, "StockName"),
                          MORVANT_SOAP_ELEMENT(Customer, "Customer"),
                          MORVANT_SOAP_ELEMENT(StockGuid, "StockGuid"),
                          MORVANT_SOAP_ELEMENT(StockType, "StockType"),
                          MORVANT_SOAP_ELEMENT(StockId, "StockId"))

struct Manuelcurrent : DataModelObject {
    // This is the only record here with a 64-bit id. It has no creation or update stamps, and
    // Deleted comes last in both the struct and its registration.
    std::int64_t ManuelcurrentId = 0;
    Opt<std::string> CompanyName;
    Opt<std::string> TaxId;
    Opt<std::string> Taxoffice;
    Opt<std::string> Email;
    Opt<std::string> Address;
    // City is text here, while District::City is an integer key.
    Opt<std::string> City;
    // Subdevision keeps the service's spelling, which differs from CitySubDivisionName in
    // PartyDetails; the registration string must not be corrected on its own.
    Opt<std::string> Subdevision;
    Opt<std::string> Tel;
    Opt<std::string> Fax;
    Opt<std::string> Firstnm;
    Opt<std::string> Familynm;
    std::int32_t Customer = 0;
    std::int32_t Deleted = 0;
};
MORVANT_SOAP_DERIVED_TYPE(Manuelcurrent, DataModelObject, kParkServiceNs, "Manuelcurrent",
                          MORVANT_SOAP_ELEMENT(ManuelcurrentId, "ManuelcurrentId"),
                          MORVANT_SOAP_ELEMENT(CompanyName, "CompanyName"),
                          MORVANT_SOAP_ELEMENT(TaxId, "TaxId"), MORVANT_SOAP_ELEMENT(Taxoffice, "Taxoffice"),
                          MORVANT_SOAP_ELEMENT(Email, "Email"), MORVANT_SOAP_ELEMENT(Address, "Address"),
                          MORVANT_SOAP_ELEMENT(City, "City"),
                          MORVANT_SOAP_ELEMENT(Subdevision, "Subdevision"), MORVANT_SOAP_ELEMENT(Tel, "Tel"),
                          MORVANT_SOAP_ELEMENT(Fax, "Fax"), MORVANT_SOAP_ELEMENT(Firstnm, "Firstnm"),
                          MORVANT_SOAP_ELEMENT(Familynm, "Familynm"),
                          MORVANT_SOAP_ELEMENT(Customer, "Customer"),
                          MORVANT_SOAP_ELEMENT(Deleted, "Deleted"))

struct ParkInvoiceStatusRes {
    // Registered with MORVANT_SOAP_TYPE rather than as derived from DataModelObject. Status always
    // arrives as an integer, while StatusDesc, GibCode and GibDesc may each be absent, so a reader
    // has to test each Opt before use.
    std::int32_t Status = 0;
    Opt<std::string> StatusDesc;
    Opt<std::string> GibCode;
    Opt<std::string> GibDesc;
};
MORVANT_SOAP_TYPE(ParkInvoiceStatusRes, kParkServiceNs, "ParkInvoiceStatusRes",
                  MORVANT_SOAP_ELEMENT(Status, "Status"), MORVANT_SOAP_ELEMENT(StatusDesc, "StatusDesc"),
                  MORVANT_SOAP_ELEMENT(GibCode, "GibCode"), MORVANT_SOAP_ELEMENT(GibDesc, "GibDesc"))

// Classes whose elements only Park's service description gives and that nothing here fills or reads: they
// are named here so that their holders can be declared, and travel without content.
struct Attachment {};
MORVANT_SOAP_TYPE(Attachment, kParkServiceNs, "Attachment")

struct DespatchDocumentModel {};
MORVANT_SOAP_TYPE(DespatchDocumentModel, kParkServiceNs, "DespatchDocumentModel")

struct EmbeddedDocumentBinaryObject {};
MORVANT_SOAP_TYPE(EmbeddedDocumentBinaryObject, kParkServiceNs, "EmbeddedDocumentBinaryObject")

struct InvoiceResponse {};
MORVANT_SOAP_TYPE(InvoiceResponse, kParkServiceNs, "InvoiceResponse")

struct PartyDetails {
    // Every member is optional text, so any subset can be filled, and an unset member is left out.
    // The invoice holds two of these, one for the customer and one for the supplier.
    Opt<std::string> TaxOrIdNo;
    Opt<std::string> GibAlias;
    Opt<std::string> PartyName;
    Opt<std::string> TaxSchemeName;
    Opt<std::string> WebSiteURI;
    Opt<std::string> Telephone;
    Opt<std::string> Telefax;
    Opt<std::string> ElectronicMail;
    Opt<std::string> Country;
    Opt<std::string> CityName;
    Opt<std::string> CitySubDivisionName;
    Opt<std::string> PostalZone;
    Opt<std::string> ID;
    Opt<std::string> Room;
    Opt<std::string> StreetName;
    Opt<std::string> BuildingName;
    Opt<std::string> BuildingNumber;
    Opt<std::string> FirstName;
    Opt<std::string> FamilyName;
    Opt<std::string> MersisNo;
    Opt<std::string> TicaretSicilNo;
};
// ID, Room, BuildingName and BuildingNumber are ordinary optional text elements here, registered
// in member order like the rest.
MORVANT_SOAP_TYPE(PartyDetails, kParkServiceNs, "PartyDetails", MORVANT_SOAP_ELEMENT(TaxOrIdNo, "TaxOrIdNo"),
                  MORVANT_SOAP_ELEMENT(GibAlias, "GibAlias"), MORVANT_SOAP_ELEMENT(PartyName, "PartyName"),
                  MORVANT_SOAP_ELEMENT(TaxSchemeName, "TaxSchemeName"),
                  MORVANT_SOAP_ELEMENT(WebSiteURI, "WebSiteURI"),
                  MORVANT_SOAP_ELEMENT(Telephone, "Telephone"), MORVANT_SOAP_ELEMENT(Telefax, "Telefax"),
                  MORVANT_SOAP_ELEMENT(ElectronicMail, "ElectronicMail"),
                  MORVANT_SOAP_ELEMENT(Country, "Country"), MORVANT_SOAP_ELEMENT(CityName, "CityName"),
                  MORVANT_SOAP_ELEMENT(CitySubDivisionName, "CitySubDivisionName"),
                  MORVANT_SOAP_ELEMENT(PostalZone, "PostalZone"), MORVANT_SOAP_ELEMENT(ID, "ID"),
                  MORVANT_SOAP_ELEMENT(Room, "Room"), MORVANT_SOAP_ELEMENT(StreetName, "StreetName"),
                  MORVANT_SOAP_ELEMENT(BuildingName, "BuildingName"),
                  MORVANT_SOAP_ELEMENT(BuildingNumber, "BuildingNumber"),
                  MORVANT_SOAP_ELEMENT(FirstName, "FirstName"),
                  MORVANT_SOAP_ELEMENT(FamilyName, "FamilyName"), MORVANT_SOAP_ELEMENT(MersisNo, "MersisNo"),
                  MORVANT_SOAP_ELEMENT(TicaretSicilNo, "TicaretSicilNo"))

struct InvoiceTax {
    // CalculationSequenceNumeric is a Decimal, not an integer. Like the four amounts it always
    // travels; only the type code, the name and the exemption reason code can be left out.
    Decimal CalculationSequenceNumeric;
    Opt<std::string> TaxTypeCode;
    Opt<std::string> Name_;
    Decimal TaxableAmount;
    Decimal TaxPercent;
    Decimal TaxAmount;
    Decimal SubTaxAmount;
    Opt<std::string> TaxExemptionReasonCode;
};
// The member Name_ is registered under the element name "Name".
MORVANT_SOAP_TYPE(InvoiceTax, kParkServiceNs, "InvoiceTax",
                  MORVANT_SOAP_ELEMENT(CalculationSequenceNumeric, "CalculationSequenceNumeric"),
                  MORVANT_SOAP_ELEMENT(TaxTypeCode, "TaxTypeCode"), MORVANT_SOAP_ELEMENT(Name_, "Name"),
                  MORVANT_SOAP_ELEMENT(TaxableAmount, "TaxableAmount"),
                  MORVANT_SOAP_ELEMENT(TaxPercent, "TaxPercent"),
                  MORVANT_SOAP_ELEMENT(TaxAmount, "TaxAmount"),
                  MORVANT_SOAP_ELEMENT(SubTaxAmount, "SubTaxAmount"),
                  MORVANT_SOAP_ELEMENT(TaxExemptionReasonCode, "TaxExemptionReasonCode"))

struct WithholdingTax {
    // All four Decimals always travel, so even an unused withholding entry sends zero amounts.
    Decimal TaxAmount;
    Decimal TaxableAmount;
    Decimal SubTaxAmount;
    // The rate is named Percent here but TaxPercent in InvoiceTax; each string must match its own
    // class in the service.
    Decimal Percent;
    Opt<std::string> TaxTypeCode;
};
MORVANT_SOAP_TYPE(WithholdingTax, kParkServiceNs, "WithholdingTax",
                  MORVANT_SOAP_ELEMENT(TaxAmount, "TaxAmount"),
                  MORVANT_SOAP_ELEMENT(TaxableAmount, "TaxableAmount"),
                  MORVANT_SOAP_ELEMENT(SubTaxAmount, "SubTaxAmount"),
                  MORVANT_SOAP_ELEMENT(Percent, "Percent"), MORVANT_SOAP_ELEMENT(TaxTypeCode, "TaxTypeCode"))

struct AllowanceModel {
    // All three amounts are Decimal and always travel. The Obj suffix belongs to the element names
    // and must stay in the registration.
    Decimal AllowanceMultiplierAmountObj;
    Decimal AllowanceBaseAmountObj;
    Decimal AllowanceAmountObj;
};
MORVANT_SOAP_TYPE(AllowanceModel, kParkServiceNs, "AllowanceModel",
                  MORVANT_SOAP_ELEMENT(AllowanceMultiplierAmountObj, "AllowanceMultiplierAmountObj"),
                  MORVANT_SOAP_ELEMENT(AllowanceBaseAmountObj, "AllowanceBaseAmountObj"),
                  MORVANT_SOAP_ELEMENT(AllowanceAmountObj, "AllowanceAmountObj"))

struct DeliveryType {
    // Streetname and SubDevision are spelled as the service spells them, unlike StreetName in
    // PartyDetails, and the registration strings must keep those spellings.
    Opt<std::string> Streetname;
    Opt<std::string> BuildingName;
    Opt<std::string> BuildingNumber;
    Opt<std::string> SubDevision;
    Opt<std::string> CityName;
    Opt<std::string> PostalZone;
    Opt<std::string> Country;
    Opt<std::string> DeliveryTerms;
    Opt<std::string> GtipNo;
    Opt<std::string> TransportModeCode;
    Opt<std::string> PackageNumber;
    // PackageQuantity, both weights, NavlunBedeli and SigortaBedeli are Decimal and always travel,
    // so a delivery without weights still sends them. Their unit codes are optional text and are
    // left out when unset.
    Decimal PackageQuantity;
    Opt<std::string> PackageTypeCode;
    Decimal GrossWeightMeasure;
    Decimal NetWeightMeasure;
    Opt<std::string> GrossWeightMeasureUnitCode;
    Opt<std::string> NetWeightMeasureUnitCode;
    Decimal NavlunBedeli;
    Decimal SigortaBedeli;
};
MORVANT_SOAP_TYPE(
    DeliveryType, kParkServiceNs, "DeliveryType", MORVANT_SOAP_ELEMENT(Streetname, "Streetname"),
    MORVANT_SOAP_ELEMENT(BuildingName, "BuildingName"),
    MORVANT_SOAP_ELEMENT(BuildingNumber, "BuildingNumber"), MORVANT_SOAP_ELEMENT(SubDevision, "SubDevision"),
    MORVANT_SOAP_ELEMENT(CityName, "CityName"), MORVANT_SOAP_ELEMENT(PostalZone, "PostalZone"),
    MORVANT_SOAP_ELEMENT(Country, "Country"), MORVANT_SOAP_ELEMENT(DeliveryTerms, "DeliveryTerms"),
    MORVANT_SOAP_ELEMENT(GtipNo, "GtipNo"), MORVANT_SOAP_ELEMENT(TransportModeCode, "TransportModeCode"),
    MORVANT_SOAP_ELEMENT(PackageNumber, "PackageNumber"),
    MORVANT_SOAP_ELEMENT(PackageQuantity, "PackageQuantity"),
    MORVANT_SOAP_ELEMENT(PackageTypeCode, "PackageTypeCode"),
    MORVANT_SOAP_ELEMENT(GrossWeightMeasure, "GrossWeightMeasure"),
    MORVANT_SOAP_ELEMENT(NetWeightMeasure, "NetWeightMeasure"),
    MORVANT_SOAP_ELEMENT(GrossWeightMeasureUnitCode, "GrossWeightMeasureUnitCode"),
    MORVANT_SOAP_ELEMENT(NetWeightMeasureUnitCode, "NetWeightMeasureUnitCode"),
    MORVANT_SOAP_ELEMENT(NavlunBedeli, "NavlunBedeli"), MORVANT_SOAP_ELEMENT(SigortaBedeli, "SigortaBedeli"))

struct InvoiceLine {
    // InvLineDBRef is a Decimal while the line ID and PARKInvoiceType::InvoiceDBRef are integers,
    // so the two references take different XML forms.
    Decimal InvLineDBRef;
    std::int32_t ID = 0;
    Opt<std::string> SellersItemID;
    Opt<std::string> BuyersItemID;
    Opt<std::string> ManufacturersItemID;
    Opt<std::string> ItemName;
    Opt<std::string> BrandName;
    Opt<std::string> ModelName;
    Opt<std::string> ItemDescription;
    Decimal InvoicedQuantity;
    Opt<std::string> UnitCode;
    Decimal PriceAmount;
    Decimal LineExtensionAmount;
    Opt<std::string> Currency;
    // ChargeIndicator and the three allowance amounts that follow always travel, with false and
    // zero by default, even on a line that has no allowance.
    bool ChargeIndicator = false;
    Opt<std::string> AllowanceChargeReason;
    Decimal AllowanceBaseAmount;
    Decimal MultiplierFactorNumeric;
    Decimal AllowanceAmount;
    // Wrapping a vector in Opt lets a list be absent as a whole, which is a different state from a
    // present vector that has no items.
    Opt<std::vector<std::string>> Notes;
    Opt<std::vector<ns::InvoiceTax>> LineTaxes;
    Opt<std::vector<ns::WithholdingTax>> WithholdingTaxes;
    // DeliveryTypeObj is one optional object, not a list, so its registration entry needs no item
    // name.
    Opt<ns::DeliveryType> DeliveryTypeObj;
    Opt<std::vector<ns::AllowanceModel>> AllowanceList;
};
// Each list entry takes two more arguments, the last naming the element of each item. Notes uses
// "string", and LineTaxes, WithholdingTaxes and AllowanceList use the class names of their items.
MORVANT_SOAP_TYPE(
    InvoiceLine, kParkServiceNs, "InvoiceLine", MORVANT_SOAP_ELEMENT(InvLineDBRef, "InvLineDBRef"),
    MORVANT_SOAP_ELEMENT(ID, "ID"), MORVANT_SOAP_ELEMENT(SellersItemID, "SellersItemID"),
    MORVANT_SOAP_ELEMENT(BuyersItemID, "BuyersItemID"),
    MORVANT_SOAP_ELEMENT(ManufacturersItemID, "ManufacturersItemID"),
    MORVANT_SOAP_ELEMENT(ItemName, "ItemName"), MORVANT_SOAP_ELEMENT(BrandName, "BrandName"),
    MORVANT_SOAP_ELEMENT(ModelName, "ModelName"), MORVANT_SOAP_ELEMENT(ItemDescription, "ItemDescription"),
    MORVANT_SOAP_ELEMENT(InvoicedQuantity, "InvoicedQuantity"), MORVANT_SOAP_ELEMENT(UnitCode, "UnitCode"),
    MORVANT_SOAP_ELEMENT(PriceAmount, "PriceAmount"),
    MORVANT_SOAP_ELEMENT(LineExtensionAmount, "LineExtensionAmount"),
    MORVANT_SOAP_ELEMENT(Currency, "Currency"), MORVANT_SOAP_ELEMENT(ChargeIndicator, "ChargeIndicator"),
    MORVANT_SOAP_ELEMENT(AllowanceChargeReason, "AllowanceChargeReason"),
    MORVANT_SOAP_ELEMENT(AllowanceBaseAmount, "AllowanceBaseAmount"),
    MORVANT_SOAP_ELEMENT(MultiplierFactorNumeric, "MultiplierFactorNumeric"),
    MORVANT_SOAP_ELEMENT(AllowanceAmount, "AllowanceAmount"),
    MORVANT_SOAP_ELEMENT(Notes, "Notes", 0, "string"),
    MORVANT_SOAP_ELEMENT(LineTaxes, "LineTaxes", 0, "InvoiceTax"),
    MORVANT_SOAP_ELEMENT(WithholdingTaxes, "WithholdingTaxes", 0, "WithholdingTax"),
    MORVANT_SOAP_ELEMENT(DeliveryTypeObj, "DeliveryTypeObj"),
    MORVANT_SOAP_ELEMENT(AllowanceList, "AllowanceList", 0, "AllowanceModel"))

struct PaymentMeansObj {
    // All six texts are optional, while PaymentDate is not.
    Opt<std::string> PaymentMeansCode;
    Opt<std::string> PaymentChannelCode;
    Opt<std::string> InstructionNote;
    Opt<std::string> PaymentNo;
    Opt<std::string> PaymentCurrencyCode;
    Opt<std::string> PaymentNote;
    // PaymentDate always travels, so whenever PaymentMeans is filled in, this date should be set
    // as well.
    DateTime PaymentDate;
};
MORVANT_SOAP_TYPE(PaymentMeansObj, kParkServiceNs, "PaymentMeansObj",
                  MORVANT_SOAP_ELEMENT(PaymentMeansCode, "PaymentMeansCode"),
                  MORVANT_SOAP_ELEMENT(PaymentChannelCode, "PaymentChannelCode"),
                  MORVANT_SOAP_ELEMENT(InstructionNote, "InstructionNote"),
                  MORVANT_SOAP_ELEMENT(PaymentNo, "PaymentNo"),
                  MORVANT_SOAP_ELEMENT(PaymentCurrencyCode, "PaymentCurrencyCode"),
                  MORVANT_SOAP_ELEMENT(PaymentNote, "PaymentNote"),
                  MORVANT_SOAP_ELEMENT(PaymentDate, "PaymentDate"))

struct BillingReference {
    // Value-initialization with {} gives 0, the first enumerator, so a default BillingReference
    // refers to InvoiceDocumentReference.
    ns::BillingReferenceTypes ReferenceType{};
    Opt<std::string> ID;
    DateTime IssueDate;
    Opt<std::string> DocumentTypeCode;
    Opt<std::string> DocumentType;
};
// ReferenceType travels as a value name from the BillingReferenceTypes registration, and IssueDate
// always travels; the ID and both document-type texts are optional.
MORVANT_SOAP_TYPE(BillingReference, kParkServiceNs, "BillingReference",
                  MORVANT_SOAP_ELEMENT(ReferenceType, "ReferenceType"), MORVANT_SOAP_ELEMENT(ID, "ID"),
                  MORVANT_SOAP_ELEMENT(IssueDate, "IssueDate"),
                  MORVANT_SOAP_ELEMENT(DocumentTypeCode, "DocumentTypeCode"),
                  MORVANT_SOAP_ELEMENT(DocumentType, "DocumentType"))

struct AdditionalDocumentReference : BillingReference {
    // The member shares its name with the Attachment class, which has no elements. Setting it can
    // therefore add only the element itself, and leaving it unset omits it.
    Opt<ns::Attachment> Attachment;
};
// Only Attachment is listed here; ReferenceType, ID, IssueDate and the document-type texts come
// from the BillingReference registration named as the base.
MORVANT_SOAP_DERIVED_TYPE(AdditionalDocumentReference, BillingReference, kParkServiceNs,
                          "AdditionalDocumentReference", MORVANT_SOAP_ELEMENT(Attachment, "Attachment"))

struct Period {
    // Dates and times are separate DateTime members, and all four always travel even when only a
    // date matters.
    DateTime StartDate;
    DateTime StartTime;
    DateTime EndDate;
    DateTime EndTime;
};
MORVANT_SOAP_TYPE(Period, kParkServiceNs, "Period", MORVANT_SOAP_ELEMENT(StartDate, "StartDate"),
                  MORVANT_SOAP_ELEMENT(StartTime, "StartTime"), MORVANT_SOAP_ELEMENT(EndDate, "EndDate"),
                  MORVANT_SOAP_ELEMENT(EndTime, "EndTime"))

struct PARKInvoiceType {
    // CustomerRef and InvoiceDBRef are integers and always travel, while GIBAlias, UUID, TypeCode,
    // ProfileId and ID are optional text.
    std::int32_t CustomerRef = 0;
    Decimal PricingExchangeRate;
    std::int32_t InvoiceDBRef = 0;
    Opt<std::string> GIBAlias;
    // IsEArchive, SendToCustomer, CopyIndicator and AllowanceChargeIndicator always travel and
    // default to false, so each one has to be set on purpose.
    bool IsEArchive = false;
    bool SendToCustomer = false;
    Opt<std::string> UUID;
    Opt<std::string> TypeCode;
    Opt<std::string> ProfileId;
    Opt<std::string> ID;
    bool CopyIndicator = false;
    // The issue date and issue time are separate DateTime members, and both are always sent.
    DateTime IssueDate;
    DateTime IssueTime;
    Opt<std::string> CurrencyCode;
    bool AllowanceChargeIndicator = false;
    // Every amount is filled by the caller and always travels. Nothing in this header derives the
    // totals from the lines or checks that they agree.
    Decimal AllowanceChargeAmount;
    Decimal LineExtensionAmount;
    Decimal AllowanceTotalAmount;
    Decimal ChargeAmount;
    Decimal TaxExclusiveAmount;
    Decimal TaxInclusiveAmount;
    Decimal PayableAmount;
    // Both parties are optional objects of the same PartyDetails class.
    Opt<ns::PartyDetails> CustomerParty;
    Opt<ns::PartyDetails> SupplierParty;
    Opt<std::vector<ns::InvoiceTax>> InvoiceTaxes;
    // InvoiceLines is a list of whole InvoiceLine objects, each carrying its own nested lists, so
    // a single invoice can nest lists two levels deep.
    Opt<std::vector<ns::InvoiceLine>> InvoiceLines;
    Opt<std::vector<std::string>> Notes;
    Opt<std::vector<ns::WithholdingTax>> WithholdingTaxes;
    Opt<std::vector<ns::BillingReference>> BillingReferences;
    Opt<std::vector<ns::AdditionalDocumentReference>> AdditionalDocumentReferences;
    Opt<ns::Period> InvoicePeriod;
    // DespatchDocument holds DespatchDocumentModel items, a class with no elements, so each item
    // can add only an empty element.
    Opt<std::vector<ns::DespatchDocumentModel>> DespatchDocument;
    // XsltName is optional text that names a style sheet; no link to the Stylefiles record is made
    // here.
    Opt<std::string> XsltName;
    Opt<ns::PaymentMeansObj> PaymentMeans;
    // Both totals are Decimal and always travel, so an invoice with no insurance or customs value
    // still sends zeros.
    Decimal InsuranceTotalAmount;
    Decimal DeclaredCustomsTotalAmount;
};
// The elements follow member order. Each list gives its item element name, which is the class name
// of its items except for Notes, whose items are plain strings.
MORVANT_SOAP_TYPE(PARKInvoiceType, kParkServiceNs, "PARKInvoiceType",
                  MORVANT_SOAP_ELEMENT(CustomerRef, "CustomerRef"),
                  MORVANT_SOAP_ELEMENT(PricingExchangeRate, "PricingExchangeRate"),
                  MORVANT_SOAP_ELEMENT(InvoiceDBRef, "InvoiceDBRef"),
                  MORVANT_SOAP_ELEMENT(GIBAlias, "GIBAlias"), MORVANT_SOAP_ELEMENT(IsEArchive, "IsEArchive"),
                  MORVANT_SOAP_ELEMENT(SendToCustomer, "SendToCustomer"), MORVANT_SOAP_ELEMENT(UUID, "UUID"),
                  MORVANT_SOAP_ELEMENT(TypeCode, "TypeCode"), MORVANT_SOAP_ELEMENT(ProfileId, "ProfileId"),
                  MORVANT_SOAP_ELEMENT(ID, "ID"), MORVANT_SOAP_ELEMENT(CopyIndicator, "CopyIndicator"),
                  MORVANT_SOAP_ELEMENT(IssueDate, "IssueDate"), MORVANT_SOAP_ELEMENT(IssueTime, "IssueTime"),
                  MORVANT_SOAP_ELEMENT(CurrencyCode, "CurrencyCode"),
                  MORVANT_SOAP_ELEMENT(AllowanceChargeIndicator, "AllowanceChargeIndicator"),
                  MORVANT_SOAP_ELEMENT(AllowanceChargeAmount, "AllowanceChargeAmount"),
                  MORVANT_SOAP_ELEMENT(LineExtensionAmount, "LineExtensionAmount"),
                  MORVANT_SOAP_ELEMENT(AllowanceTotalAmount, "AllowanceTotalAmount"),
                  MORVANT_SOAP_ELEMENT(ChargeAmount, "ChargeAmount"),
                  MORVANT_SOAP_ELEMENT(TaxExclusiveAmount, "TaxExclusiveAmount"),
                  MORVANT_SOAP_ELEMENT(TaxInclusiveAmount, "TaxInclusiveAmount"),
                  MORVANT_SOAP_ELEMENT(PayableAmount, "PayableAmount"),
                  MORVANT_SOAP_ELEMENT(CustomerParty, "CustomerParty"),
                  MORVANT_SOAP_ELEMENT(SupplierParty, "SupplierParty"),
                  MORVANT_SOAP_ELEMENT(InvoiceTaxes, "InvoiceTaxes", 0, "InvoiceTax"),
                  MORVANT_SOAP_ELEMENT(InvoiceLines, "InvoiceLines", 0, "InvoiceLine"),
                  MORVANT_SOAP_ELEMENT(Notes, "Notes", 0, "string"),
                  MORVANT_SOAP_ELEMENT(WithholdingTaxes, "WithholdingTaxes", 0, "WithholdingTax"),
                  MORVANT_SOAP_ELEMENT(BillingReferences, "BillingReferences", 0, "BillingReference"),
                  MORVANT_SOAP_ELEMENT(AdditionalDocumentReferences, "AdditionalDocumentReferences", 0,
                                       "AdditionalDocumentReference"),
                  MORVANT_SOAP_ELEMENT(InvoicePeriod, "InvoicePeriod"),
                  MORVANT_SOAP_ELEMENT(DespatchDocument, "DespatchDocument", 0, "DespatchDocumentModel"),
                  MORVANT_SOAP_ELEMENT(XsltName, "XsltName"),
                  MORVANT_SOAP_ELEMENT(PaymentMeans, "PaymentMeans"),
                  MORVANT_SOAP_ELEMENT(InsuranceTotalAmount, "InsuranceTotalAmount"),
                  MORVANT_SOAP_ELEMENT(DeclaredCustomsTotalAmount, "DeclaredCustomsTotalAmount"))

}  // namespace morvant::integrators::park::efatura
