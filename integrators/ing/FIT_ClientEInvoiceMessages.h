/*
 * Declares FIT's e-invoice port messages as serializable structures: one request and one answer
 * per operation, the UBL-shaped invoice model that sendInvoiceList and getInvoiceList carry, and
 * the ProcessingFault the port registers. Each MORVANT_SOAP_STRUCT gives a C++ type, the namespace
 * kFitEInvoiceNs, its XML name and its fields. A field's optional third entry is its XML name
 * where the member name differs, as with Name_, Type_ and Message_. Attribute, TextContent and
 * Unbounded mark how a field is written. ClientEInvoiceServicesPort binds these request and answer
 * types to its Methods, and its operation table names the same array items these answers declare.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/soap/Declare.h"

// The messages of FIT's e-invoice service. Every element is written in the service's namespace, which the
// service writes with one slash after "http:". Only sendUBL's request and answer are filled and read; the
// rest follow the service's description so that the whole port can be called.
namespace morvant::integrators::ing {

using platform::soap::Bytes;
using platform::soap::Opt;

// The host is shared by the namespace below and by kFitEInvoiceDefaultAddr, so the address and the
// namespace follow any change to it together.
inline const std::string kFitHost = "fitbulut.com";
// Every struct and the fault below pass this as their namespace, and ClientEInvoiceServicesPort_
// builds the port on it too, so editing this one string moves the whole port's XML.
inline const std::string kFitEInvoiceNs = "http:/" + kFitHost + "/eInvoice/";
inline const std::string kXmlSchemaNs = "http://www.w3.org/2001/XMLSchema";

// ---- the values with attributes

MORVANT_SOAP_STRUCT(AmountType, kFitEInvoiceNs, "AmountType",
                    (std::string, currencyID, "currencyID", Attribute),
                    (platform::soap::Decimal, Text, "Text", TextContent));

// Like AmountType, the Decimal is the element's own text and the code rides as an attribute on it:
// a quantity of 5 goes out as the text 5 with unitCode beside it.
MORVANT_SOAP_STRUCT(QuantityType, kFitEInvoiceNs, "QuantityType",
                    (std::string, unitCode, "unitCode", Attribute),
                    (platform::soap::Decimal, Text, "Text", TextContent));

// Same shape as QuantityType but a type of its own; only InvoicePeriod's DurationMeasure uses it.
MORVANT_SOAP_STRUCT(MeasureType, kFitEInvoiceNs, "MeasureType",
                    (std::string, unitCode, "unitCode", Attribute),
                    (platform::soap::Decimal, Text, "Text", TextContent));

// The identifier is the element's text and is required; schemeID is an optional attribute.
// PartyIdentification, PartyIdentification2 and DocumentReferenceType carry their ID in this type.
MORVANT_SOAP_STRUCT(IDType, kFitEInvoiceNs, "IDType",
                    (Opt<std::string>, schemeID, "schemeID", Attribute),
                    (std::string, Text, "Text", TextContent));

// The binary content is the element's text; mimeCode is the only attribute that is not optional.
// Attachment holds this as one of its two optional children.
MORVANT_SOAP_STRUCT(EmbeddedDocumentBinaryObjectType, kFitEInvoiceNs, "EmbeddedDocumentBinaryObjectType",
                    (Opt<std::string>, format, "format", Attribute),
                    (std::string, mimeCode, "mimeCode", Attribute),
                    (Opt<std::string>, encodingCode, "encodingCode", Attribute),
                    (Opt<std::string>, characterSetCode, "characterSetCode", Attribute),
                    (Opt<std::string>, uri, "uri", Attribute),
                    (Opt<std::string>, filename, "filename", Attribute),
                    (Bytes, Text, "Text", TextContent));

// ---- the invoice model of sendInvoiceList and getInvoiceList

MORVANT_SOAP_STRUCT(Status, kFitEInvoiceNs, "Status",
                    (Opt<std::int32_t>, Code),
                    (Opt<std::string>, Description));

// ExtensionContent is taken as a plain optional string here, so any content it holds is read and
// written as text only.
MORVANT_SOAP_STRUCT(Extensions, kFitEInvoiceNs, "Extensions",
                    (Opt<std::string>, ExtensionContent));

// Every child is optional, so an empty InvoicePeriod is a valid value of this type.
MORVANT_SOAP_STRUCT(InvoicePeriod, kFitEInvoiceNs, "InvoicePeriod",
                    (Opt<platform::soap::Date>, StartDate),
                    (Opt<platform::soap::Date>, EndDate),
                    (Opt<MeasureType>, DurationMeasure),
                    (Opt<std::string>, Description));

// ID is required; only the issue date may be left out.
MORVANT_SOAP_STRUCT(OrderReference, kFitEInvoiceNs, "OrderReference",
                    (std::string, ID),
                    (Opt<platform::soap::Date>, IssueDate));

// Attachment's alternative to an embedded object: a reference by URI only.
MORVANT_SOAP_STRUCT(ExternalReference, kFitEInvoiceNs, "ExternalReference",
                    (std::string, URI));

// Both children are optional. Members are qualified with ing:: where a member bears its type's own
// name, so the type name still denotes the namespace-level struct.
MORVANT_SOAP_STRUCT(Attachment, kFitEInvoiceNs, "Attachment",
                    (Opt<EmbeddedDocumentBinaryObjectType>, EmbeddedDocumentBinaryObject),
                    (Opt<ing::ExternalReference>, ExternalReference));

// Used as the repeated AdditionalDocumentReference of InvoiceType; only the IDType identifier is
// required.
MORVANT_SOAP_STRUCT(DocumentReferenceType, kFitEInvoiceNs, "DocumentReferenceType",
                    (IDType, ID),
                    (Opt<platform::soap::Date>, IssueDate),
                    (Opt<std::string>, DocumentTypeCode),
                    (Opt<std::string>, DocumentType),
                    (Opt<std::string>, DocumentDescription),
                    (Opt<ing::Attachment>, Attachment));

// Every part of the address is optional, and Country is a plain string here rather than a nested
// structure.
MORVANT_SOAP_STRUCT(PostalAddressType, kFitEInvoiceNs, "PostalAddressType",
                    (Opt<std::string>, ID),
                    (Opt<std::string>, Room),
                    (Opt<std::string>, StreetName),
                    (Opt<std::string>, BuildingName),
                    (Opt<std::string>, BuildingNumber),
                    (Opt<std::string>, CitySubdivisionName),
                    (Opt<std::string>, CityName),
                    (Opt<std::string>, PostalZone),
                    (Opt<std::string>, Region),
                    (Opt<std::string>, Country));

// Name_ is written as the element Name. The same type serves PartyType's PartyTaxScheme and, as a
// required child, TaxCategory's TaxScheme.
MORVANT_SOAP_STRUCT(TaxSchemeType, kFitEInvoiceNs, "TaxSchemeType",
                    (Opt<std::string>, Name_, "Name"),
                    (Opt<std::string>, TaxTypeCode));

// The item type of Contact2, the contact of an AgentParty; it has no Channel, unlike
// OtherCommunication2.
MORVANT_SOAP_STRUCT(OtherCommunication, kFitEInvoiceNs, "OtherCommunication",
                    (Opt<std::string>, ChannelCode),
                    (Opt<std::string>, Value));

// The communication record of an agent's contact; the same XML name as OtherCommunication.
MORVANT_SOAP_STRUCT(OtherCommunication2, kFitEInvoiceNs, "OtherCommunication",
                    (Opt<std::string>, ChannelCode),
                    (Opt<std::string>, Channel),
                    (Opt<std::string>, Value));

// PartyType's contact, with Telefax and items of OtherCommunication2. Contact2 shares the XML name
// but differs in shape, so each place gets its own C++ type.
MORVANT_SOAP_STRUCT(Contact, kFitEInvoiceNs, "Contact",
                    (Opt<std::string>, Telephone),
                    (Opt<std::string>, Telefax),
                    (Opt<std::string>, ElectronicMail),
                    (Opt<std::vector<OtherCommunication2>>, OtherCommunication, "OtherCommunication",
                     Unbounded));

// AgentParty's contact: written under the same name Contact, without Telefax, with items of
// OtherCommunication that carry no Channel.
MORVANT_SOAP_STRUCT(Contact2, kFitEInvoiceNs, "Contact",
                    (Opt<std::string>, Telephone),
                    (Opt<std::string>, ElectronicMail),
                    (Opt<std::vector<ing::OtherCommunication>>, OtherCommunication, "OtherCommunication",
                     Unbounded));

// PartyType's person; the first and family names are required, the rest optional.
MORVANT_SOAP_STRUCT(Person, kFitEInvoiceNs, "Person",
                    (std::string, FirstName),
                    (std::string, FamilyName),
                    (Opt<std::string>, Title),
                    (Opt<std::string>, MiddleName),
                    (Opt<std::string>, NameSuffix));

// AgentParty's person: only the two required names, under the same XML name as Person.
MORVANT_SOAP_STRUCT(Person2, kFitEInvoiceNs, "Person",
                    (std::string, FirstName),
                    (std::string, FamilyName));

// PartyType's repeated identification; the identifier and its optional schemeID sit in IDType.
MORVANT_SOAP_STRUCT(PartyIdentification, kFitEInvoiceNs, "PartyIdentification",
                    (IDType, ID));

// Identical in shape to PartyIdentification but kept as its own type for AgentParty, in line with
// the other pairs used there.
MORVANT_SOAP_STRUCT(PartyIdentification2, kFitEInvoiceNs, "PartyIdentification",
                    (IDType, ID));

// Nested in PartyType, and built only from the second variants: PartyIdentification2, Contact2 and
// Person2.
MORVANT_SOAP_STRUCT(AgentParty, kFitEInvoiceNs, "AgentParty",
                    (Opt<std::vector<PartyIdentification2>>, PartyIdentification, "PartyIdentification",
                     Unbounded),
                    (Opt<std::string>, PartyName),
                    (Opt<PostalAddressType>, PostalAddress),
                    (Opt<Contact2>, Contact),
                    (Opt<Person2>, Person));

// Serves both AccountingSupplierParty and AccountingCustomerParty of InvoiceType; all its children
// are optional, and PartyIdentification may repeat.
MORVANT_SOAP_STRUCT(PartyType, kFitEInvoiceNs, "PartyType",
                    (Opt<std::string>, WebsiteURI),
                    (Opt<std::vector<ing::PartyIdentification>>, PartyIdentification, "PartyIdentification",
                     Unbounded),
                    (Opt<std::string>, PartyName),
                    (Opt<PostalAddressType>, PostalAddress),
                    (Opt<TaxSchemeType>, PartyTaxScheme),
                    (Opt<ing::Contact>, Contact),
                    (Opt<ing::Person>, Person),
                    (Opt<ing::AgentParty>, AgentParty));

// The account ID is required; currency and note are optional.
MORVANT_SOAP_STRUCT(PayeeFinancialAccount, kFitEInvoiceNs, "PayeeFinancialAccount",
                    (std::string, ID),
                    (Opt<std::string>, CurrencyCode),
                    (Opt<std::string>, PaymentNote));

// PaymentMeansCode is the only required child; InvoiceType may repeat this element.
MORVANT_SOAP_STRUCT(PaymentMeans, kFitEInvoiceNs, "PaymentMeans",
                    (std::string, PaymentMeansCode),
                    (Opt<platform::soap::Date>, PaymentDueDate),
                    (Opt<std::string>, PaymentChannelCode),
                    (Opt<std::string>, InstructionNote),
                    (Opt<ing::PayeeFinancialAccount>, PayeeFinancialAccount));

// All optional: a note, a penalty percent, an amount and a due date.
MORVANT_SOAP_STRUCT(PaymentTerms, kFitEInvoiceNs, "PaymentTerms",
                    (Opt<std::string>, Note),
                    (Opt<platform::soap::Decimal>, PenaltySurchargePercent),
                    (Opt<AmountType>, Amount),
                    (Opt<platform::soap::Date>, PaymentDueDate));

// ChargeIndicator and Amount are required; both reason and multiplier are optional, and so is the
// base amount.
MORVANT_SOAP_STRUCT(AllowanceChargeType, kFitEInvoiceNs, "AllowanceChargeType",
                    (bool, ChargeIndicator),
                    (Opt<std::string>, AllowanceChargeReason),
                    (Opt<platform::soap::Decimal>, MultiplierFactorNumeric),
                    (AmountType, Amount),
                    (Opt<AmountType>, BaseAmount));

// CalculationRate converts SourceCurrencyCode into TargetCurrencyCode; the three are required, the
// date optional. InvoiceType carries it as PricingExchangeRate.
MORVANT_SOAP_STRUCT(ExchangeRateType, kFitEInvoiceNs, "ExchangeRateType",
                    (std::string, SourceCurrencyCode),
                    (std::string, TargetCurrencyCode),
                    (platform::soap::Decimal, CalculationRate),
                    (Opt<platform::soap::Date>, Date));

// The exemption code and reason are optional; the tax scheme is required and reuses TaxSchemeType.
MORVANT_SOAP_STRUCT(TaxCategory, kFitEInvoiceNs, "TaxCategory",
                    (Opt<std::string>, TaxExemptionReasonCode),
                    (Opt<std::string>, TaxExemptionReason),
                    (TaxSchemeType, TaxScheme));

// The XML name here is TaxSubTotal, while TaxTotalType writes its items under the field's name
// TaxSubtotal.
MORVANT_SOAP_STRUCT(TaxSubTotal, kFitEInvoiceNs, "TaxSubTotal",
                    (Opt<AmountType>, TaxableAmount),
                    (AmountType, TaxAmount),
                    (Opt<platform::soap::Decimal>, CalculationSequenceNumeric),
                    (Opt<platform::soap::Decimal>, Percent),
                    (ing::TaxCategory, TaxCategory));

// Used both per line in InvoiceLine and repeated at invoice level; TaxAmount is required, the
// subtotals may repeat or be absent.
MORVANT_SOAP_STRUCT(TaxTotalType, kFitEInvoiceNs, "TaxTotalType",
                    (AmountType, TaxAmount),
                    (Opt<std::vector<TaxSubTotal>>, TaxSubtotal, "TaxSubtotal", Unbounded));

// Four amounts are required (line extension, tax exclusive, tax inclusive, payable); allowance,
// charge and rounding totals are optional.
MORVANT_SOAP_STRUCT(LegalMonetaryTotal, kFitEInvoiceNs, "LegalMonetaryTotal",
                    (AmountType, LineExtensionAmount),
                    (AmountType, TaxExclusiveAmount),
                    (AmountType, TaxInclusiveAmount),
                    (Opt<AmountType>, AllowanceTotalAmount),
                    (Opt<AmountType>, ChargeTotalAmount),
                    (Opt<AmountType>, PayableRoundingAmount),
                    (AmountType, PayableAmount));

// Name_ is written as the element Name and is the item's only required child.
MORVANT_SOAP_STRUCT(Item, kFitEInvoiceNs, "Item",
                    (Opt<std::string>, Description),
                    (std::string, Name_, "Name"),
                    (Opt<std::string>, BrandName),
                    (Opt<std::string>, ModelName),
                    (Opt<std::string>, BuyersItemIdentification),
                    (Opt<std::string>, SellersItemIdentification),
                    (Opt<std::string>, ManufacturersItemIdentification));

// The unit price as an AmountType with its currencyID.
MORVANT_SOAP_STRUCT(Price, kFitEInvoiceNs, "Price",
                    (AmountType, PriceAmount));

// Required: ID, InvoicedQuantity, LineExtensionAmount, Item and Price; the allowance, tax total
// and note may be left out.
MORVANT_SOAP_STRUCT(InvoiceLine, kFitEInvoiceNs, "InvoiceLine",
                    (std::string, ID),
                    (Opt<std::string>, Note),
                    (QuantityType, InvoicedQuantity),
                    (AmountType, LineExtensionAmount),
                    (Opt<AllowanceChargeType>, AllowanceCharge),
                    (Opt<TaxTotalType>, TaxTotal),
                    (ing::Item, Item),
                    (ing::Price, Price));

// Required children are ProfileID, UUID, IssueDate, InvoiceTypeCode, DocumentCurrencyCode, both
// parties and LegalMonetaryTotal. Status is optional and sits with the answer side of
// getInvoiceList.
MORVANT_SOAP_STRUCT(InvoiceType, kFitEInvoiceNs, "InvoiceType",
                    (Opt<ing::Extensions>, Extensions),
                    (Opt<std::string>, UBLVersionID),
                    (Opt<std::string>, CustomizationID),
                    (std::string, ProfileID),
                    (Opt<std::string>, ID),
                    (Opt<bool>, CopyIndicator),
                    (std::string, UUID),
                    (platform::soap::Date, IssueDate),
                    (Opt<std::string>, IssueTime),
                    (std::string, InvoiceTypeCode),
                    (Opt<std::vector<std::string>>, Note, "Note", Unbounded),
                    (std::string, DocumentCurrencyCode),
                    (Opt<std::int32_t>, LineCountNumeric),
                    (Opt<ing::InvoicePeriod>, InvoicePeriod),
                    (Opt<ing::OrderReference>, OrderReference),
                    (Opt<std::vector<DocumentReferenceType>>, AdditionalDocumentReference,
                     "AdditionalDocumentReference", Unbounded),
                    (PartyType, AccountingSupplierParty),
                    (PartyType, AccountingCustomerParty),
                    (Opt<std::vector<ing::PaymentMeans>>, PaymentMeans, "PaymentMeans", Unbounded),
                    (Opt<ing::PaymentTerms>, PaymentTerms),
                    (Opt<AllowanceChargeType>, AllowanceCharge),
                    (Opt<ExchangeRateType>, PricingExchangeRate),
                    (Opt<std::vector<TaxTotalType>>, TaxTotal, "TaxTotal", Unbounded),
                    (ing::LegalMonetaryTotal, LegalMonetaryTotal),
                    (Opt<std::vector<ing::InvoiceLine>>, InvoiceLine, "InvoiceLine", Unbounded),
                    (Opt<ing::Status>, Status));

// Same fields as InvoiceType, written as the element Invoice.
MORVANT_SOAP_DERIVED_STRUCT(Invoice, InvoiceType, kFitEInvoiceNs, "Invoice");

// The invoices of getInvoiceList, items "Invoice".
using InvoiceListType = std::vector<InvoiceType>;

// ---- the messages of the operations, with the items of their arrays

MORVANT_SOAP_STRUCT(sendUBLRequest, kFitEInvoiceNs, "sendUBLRequest",
                    (std::string, VKN_TCKN),
                    (Opt<std::string>, SenderIdentifier),
                    (Opt<std::string>, ReceiverIdentifier),
                    (std::string, DocType),
                    (Opt<std::vector<std::string>>, Parameters, "Parameters", Unbounded),
                    (Bytes, DocData));

// One item of sendUBL's answer: envelope UUID, document UUID and ID are required, CustInvID
// optional.
MORVANT_SOAP_STRUCT(SendUBLResponseType, kFitEInvoiceNs, "SendUBLResponseType",
                    (std::string, EnvUUID),
                    (std::string, UUID),
                    (std::string, ID),
                    (Opt<std::string>, CustInvID));

// The answer of sendUBL: one "Response" element per document of the package.
MORVANT_SOAP_STRUCT(sendUBLResponse, kFitEInvoiceNs, "sendUBLResponse",
                    (std::vector<SendUBLResponseType>, Response, "Response", Unbounded));

// Type_ is written as Type; the UUID list and both date bounds are optional, so a request may
// filter by either or neither.
MORVANT_SOAP_STRUCT(getUBLListRequest, kFitEInvoiceNs, "getUBLListRequest",
                    (std::string, VKN_TCKN),
                    (Opt<std::string>, Identifier),
                    (Opt<std::vector<std::string>>, UUID, "UUID", Unbounded),
                    (std::string, Type_, "Type"),
                    (std::string, DocType),
                    (Opt<platform::soap::DateTime>, FromDate),
                    (Opt<platform::soap::DateTime>, ToDate));

// Only UUID and ID are required in each listed item.
MORVANT_SOAP_STRUCT(GetUBLListResponseType, kFitEInvoiceNs, "GetUBLListResponseType",
                    (std::string, UUID),
                    (std::string, ID),
                    (Opt<std::string>, Identifier),
                    (Opt<std::string>, VKN_TCKN),
                    (Opt<std::string>, EnvUUID),
                    (Opt<std::string>, CustInvID),
                    (Opt<platform::soap::DateTime>, InsertDateTime));

// Its items are named UBLList, the item name the operation table gives getUBLList.
MORVANT_SOAP_STRUCT(getUBLListResponse, kFitEInvoiceNs, "getUBLListResponse",
                    (std::vector<GetUBLListResponseType>, UBLList, "UBLList", Unbounded));

// Like getUBLListRequest but without date bounds, and with optional Parameters.
MORVANT_SOAP_STRUCT(getUBLRequest, kFitEInvoiceNs, "getUBLRequest",
                    (std::string, VKN_TCKN),
                    (Opt<std::string>, Identifier),
                    (Opt<std::vector<std::string>>, UUID, "UUID", Unbounded),
                    (std::string, Type_, "Type"),
                    (std::string, DocType),
                    (Opt<std::vector<std::string>>, Parameters, "Parameters", Unbounded));

// Each DocData item is one document's bytes, matching the DocData item name in the operation
// table.
MORVANT_SOAP_STRUCT(getUBLResponse, kFitEInvoiceNs, "getUBLResponse",
                    (std::vector<Bytes>, DocData, "DocData", Unbounded));

// Looks up envelopes by an optional UUID list, with optional Parameters.
MORVANT_SOAP_STRUCT(getEnvelopeStatusRequest, kFitEInvoiceNs, "getEnvelopeStatusRequest",
                    (std::string, VKN_TCKN),
                    (Opt<std::string>, Identifier),
                    (Opt<std::vector<std::string>>, UUID, "UUID", Unbounded),
                    (Opt<std::vector<std::string>>, Parameters, "Parameters", Unbounded));

// Only UUID is required; ResponseCode and Description are optional.
MORVANT_SOAP_STRUCT(getEnvelopeStatusResponseType, kFitEInvoiceNs, "getEnvelopeStatusResponseType",
                    (std::string, UUID),
                    (Opt<platform::soap::Date>, IssueDate),
                    (Opt<std::string>, DocumentTypeCode),
                    (Opt<std::string>, DocumentType),
                    (Opt<std::int32_t>, ResponseCode),
                    (Opt<std::string>, Description),
                    (Opt<std::string>, CustInvID));

// Response items, the name the operation table gives getEnvelopeStatus.
MORVANT_SOAP_STRUCT(getEnvelopeStatusResponse, kFitEInvoiceNs, "getEnvelopeStatusResponse",
                    (std::vector<getEnvelopeStatusResponseType>, Response, "Response", Unbounded));

// Unlike the list requests, takes exactly one required UUID.
MORVANT_SOAP_STRUCT(getInvoiceViewRequest, kFitEInvoiceNs, "getInvoiceViewRequest",
                    (std::string, VKN_TCKN),
                    (Opt<std::string>, Identifier),
                    (std::string, UUID),
                    (std::string, Type_, "Type"),
                    (std::string, DocType));

// A single DocData, not an array, so getInvoiceView has no item name in the operation table.
MORVANT_SOAP_STRUCT(getInvoiceViewResponse, kFitEInvoiceNs, "getInvoiceViewResponse",
                    (Bytes, DocData));

// Role is optional; only the tax number is required.
MORVANT_SOAP_STRUCT(getUserListRequest, kFitEInvoiceNs, "getUserListRequest",
                    (std::string, VKN_TCKN),
                    (Opt<std::string>, Role));

// Identifier is required; Type_ is written as Type.
MORVANT_SOAP_STRUCT(UserType, kFitEInvoiceNs, "UserType",
                    (std::string, Identifier),
                    (Opt<std::string>, Alias),
                    (Opt<std::string>, Title),
                    (Opt<std::string>, Type_, "Type"),
                    (Opt<platform::soap::DateTime>, FirstCreationTime),
                    (Opt<platform::soap::DateTime>, AliasCreationTime));

// User items, matching the item name getUserList has in the operation table.
MORVANT_SOAP_STRUCT(getUserListResponse, kFitEInvoiceNs, "getUserListResponse",
                    (std::vector<UserType>, User, "User", Unbounded));

// Its items are InvoiceType written under the field's name Invoice, so the derived Invoice type is
// not needed here.
MORVANT_SOAP_STRUCT(sendInvoiceListRequest, kFitEInvoiceNs, "sendInvoiceListRequest",
                    (std::vector<InvoiceType>, Invoice, "Invoice", Unbounded));

// Only UUID is required in each result item.
MORVANT_SOAP_STRUCT(InvoiceListResponseType, kFitEInvoiceNs, "InvoiceListResponseType",
                    (std::string, UUID),
                    (Opt<std::string>, ID),
                    (Opt<std::string>, CustInvID));

// InvoiceListResponse items, matching the operation table's item name for sendInvoiceList.
MORVANT_SOAP_STRUCT(sendInvoiceListResponse, kFitEInvoiceNs, "sendInvoiceListResponse",
                    (std::vector<InvoiceListResponseType>, InvoiceListResponse, "InvoiceListResponse",
                     Unbounded));

// Tax number required; identifier and date bounds optional.
MORVANT_SOAP_STRUCT(getInvoiceListRequest, kFitEInvoiceNs, "getInvoiceListRequest",
                    (std::string, VKN_TCKN),
                    (Opt<std::string>, Identifier),
                    (Opt<platform::soap::Date>, FromDate),
                    (Opt<platform::soap::Date>, ToDate));

// The list's items are named Invoice, as InvoiceListType's comment gives; the whole list may be
// absent.
MORVANT_SOAP_STRUCT(getInvoiceListResponse, kFitEInvoiceNs, "getInvoiceListResponse",
                    (Opt<std::vector<InvoiceType>>, InvoiceList, "InvoiceList", 0, "Invoice"));

// Same fields as sendUBLRequest, for sendAR.
MORVANT_SOAP_STRUCT(sendARRequest, kFitEInvoiceNs, "sendARRequest",
                    (std::string, VKN_TCKN),
                    (Opt<std::string>, SenderIdentifier),
                    (Opt<std::string>, ReceiverIdentifier),
                    (std::string, DocType),
                    (Opt<std::vector<std::string>>, Parameters, "Parameters", Unbounded),
                    (Bytes, DocData));

// Two plain strings, not an array, so sendAR has no item name in the operation table.
MORVANT_SOAP_STRUCT(sendARResponse, kFitEInvoiceNs, "sendARResponse",
                    (std::string, EnvUUID),
                    (std::string, UUID));

// One query: tax number, UUID and Type_ (written Type) required, identifier optional.
MORVANT_SOAP_STRUCT(InvoiceStatusRequestType, kFitEInvoiceNs, "InvoiceStatusRequestType",
                    (std::string, VKN_TCKN),
                    (Opt<std::string>, Identifier),
                    (std::string, UUID),
                    (std::string, Type_, "Type"));

// The items of the request carry the name the service's port gives the operation's parameter last, which is
// the name of the answer's items.
MORVANT_SOAP_STRUCT(getInvoiceStatusRequest, kFitEInvoiceNs, "getInvoiceStatusRequest",
                    (std::vector<InvoiceStatusRequestType>, InvoiceStatusRequest, "InvoiceStatusResponse",
                     Unbounded));

// Only UUID is required; status code and description may be absent.
MORVANT_SOAP_STRUCT(InvoiceStatusResponseType, kFitEInvoiceNs, "InvoiceStatusResponseType",
                    (std::string, UUID),
                    (Opt<std::string>, ID),
                    (Opt<std::string>, EnvUUID),
                    (Opt<std::int32_t>, StatusCode),
                    (Opt<std::string>, StatusDescription));

// Both this field and the request's field use the item name InvoiceStatusResponse, the name the
// operation table keeps for getInvoiceStatus.
MORVANT_SOAP_STRUCT(getInvoiceStatusResponse, kFitEInvoiceNs, "getInvoiceStatusResponse",
                    (std::vector<InvoiceStatusResponseType>, InvoiceStatusResponse, "InvoiceStatusResponse",
                     Unbounded));

// Unlike sendUBLRequest, carries Type and an optional Identifier, and has no sender, receiver or
// Parameters.
MORVANT_SOAP_STRUCT(storeUBLRequest, kFitEInvoiceNs, "storeUBLRequest",
                    (std::string, VKN_TCKN),
                    (Opt<std::string>, Identifier),
                    (std::string, Type_, "Type"),
                    (std::string, DocType),
                    (Bytes, DocData));

// Both the returned UUID and ID are optional.
MORVANT_SOAP_STRUCT(storeUBLResponse, kFitEInvoiceNs, "storeUBLResponse",
                    (Opt<std::string>, UUID),
                    (Opt<std::string>, ID));

// The fault that ClientEInvoiceServicesPort_ registers through FaultOf; Message_ is written as the
// element Message.
MORVANT_SOAP_FAULT(ProcessingFault, kFitEInvoiceNs, "ProcessingFault",
                   (std::int32_t, Code),
                   (std::string, Message_, "Message"));

}  // namespace morvant::integrators::ing
