#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "integrators/park/eirsaliye/ParkeDespatchTypes.h"
#include "platform/soap/Declare.h"

// The other classes of the e-despatch service, by name, XML name and namespace: the receipt-advice
// messages, the other request classes (each with the request header of its base), the result classes, and
// Park's despatch object model. The parties of a receipt send, the marks, the GİB user, the search keys and
// the despatch object carry their elements; the other classes' elements are Park's and are not declared here.
// Every element is optional, so that one left unset is not written.
namespace morvant::integrators::park::eirsaliye {

using platform::soap::Decimal;

// The parties of a receipt send: the same XML types as those of a despatch send, tax or identity number and
// mailbox label as attributes.
MORVANT_SOAP_UNQUALIFIED_STRUCT(SENDER, kWsdlNs, "SENDER",
                                (Opt<std::string>, vkn, "vkn", Attribute),
                                (Opt<std::string>, alias, "alias", Attribute));

MORVANT_SOAP_UNQUALIFIED_STRUCT(RECEIVER2, kWsdlNs, "RECEIVER",
                                (Opt<std::string>, vkn, "vkn", Attribute),
                                (Opt<std::string>, alias, "alias", Attribute));

struct RECEIPTADVICEINFO {};
MORVANT_SOAP_UNQUALIFIED_TYPE(RECEIPTADVICEINFO, kWsdlNs, "RECEIPTADVICEINFO")

struct RECEIPTADVICEHEADER {};
MORVANT_SOAP_UNQUALIFIED_TYPE(RECEIPTADVICEHEADER, kWsdlNs, "RECEIPTADVICEHEADER")

// A mark request's documents, each item under the name of its class, and the mark they get: despatch
// advices here, receipt advices in the other class of the name.
MORVANT_SOAP_UNQUALIFIED_STRUCT(MARK, kWsdlNs, "MARK",
                                (Opt<std::string>, value, "value", Attribute),
                                (Opt<std::vector<ns::DESPATCHADVICEINFO>>, DESPATCHADVICEINFO,
                                 "DESPATCHADVICEINFO", Unbounded));

MORVANT_SOAP_UNQUALIFIED_STRUCT(MARK2, kWsdlNs, "MARK",
                                (Opt<std::string>, value, "value", Attribute),
                                (Opt<std::vector<ns::RECEIPTADVICEINFO>>, RECEIPTADVICEINFO,
                                 "RECEIPTADVICEINFO", Unbounded));

// A user of GİB's despatch registry, as the user-list operations answer it.
MORVANT_SOAP_UNQUALIFIED_STRUCT(GIBUSER, kWsdlNs, "GIBUSER",
                                (Opt<std::string>, IDENTIFIER),
                                (Opt<std::string>, ALIAS),
                                (Opt<std::string>, TITLE),
                                (Opt<std::string>, TYPE_, "TYPE"),
                                (Opt<std::string>, REGISTER_TIME),
                                (Opt<std::string>, UNIT_, "UNIT"),
                                (Opt<std::string>, ALIAS_CREATION_TIME),
                                (Opt<std::string>, ALIAS_REMOVAL_TIME),
                                (Opt<std::string>, DOCUMENTTYPE));

// The search key of a despatch-advice query.
MORVANT_SOAP_UNQUALIFIED_STRUCT(SEARCH_KEY2, kWsdlNs, "SEARCH_KEY",
                                (Opt<std::int32_t>, LIMIT),
                                (Opt<std::string>, ID),
                                (Opt<std::string>, UUID),
                                (Opt<std::string>, FROM),
                                (Opt<std::string>, TO_, "TO"),
                                (Opt<Date>, START_DATE),
                                (Opt<Date>, END_DATE),
                                (Opt<bool>, READ_INCLUDED),
                                (Opt<std::string>, DIRECTION),
                                (Opt<std::string>, SENDER),
                                (Opt<std::string>, RECEIVER));

// The search key of a receipt-advice query: the elements of a despatch query's key, then the despatch the
// receipt answers. A class of its own, not a despatch key: only the XML name is shared.
MORVANT_SOAP_UNQUALIFIED_STRUCT(SEARCH_KEY, kWsdlNs, "SEARCH_KEY",
                                (Opt<std::int32_t>, LIMIT),
                                (Opt<std::string>, ID),
                                (Opt<std::string>, UUID),
                                (Opt<std::string>, FROM),
                                (Opt<std::string>, TO_, "TO"),
                                (Opt<Date>, START_DATE),
                                (Opt<Date>, END_DATE),
                                (Opt<bool>, READ_INCLUDED),
                                (Opt<std::string>, DIRECTION),
                                (Opt<std::string>, SENDER),
                                (Opt<std::string>, RECEIVER),
                                (Opt<std::string>, DESPATCH_ID),
                                (Opt<std::string>, DESPATCH_UUID));

struct RECEIPTADVICE : RECEIPTADVICEINFO {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(RECEIPTADVICE, RECEIPTADVICEINFO, kWsdlNs, "RECEIPTADVICE")

struct UserRequest : REQUEST {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(UserRequest, REQUEST, kWsdlNs, "UserRequest")

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(SendReceiptAdviceRequest, REQUEST, kWsdlNs, "SendReceiptAdviceRequest",
                                        (Opt<ns::SENDER>, SENDER),
                                        (Opt<RECEIVER2>, RECEIVER));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetDespatchAdviceRequest, REQUEST, kWsdlNs, "GetDespatchAdviceRequest",
                                        (Opt<SEARCH_KEY2>, SEARCH_KEY));

struct GetReceiptAdviceStatusRequest : REQUEST {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetReceiptAdviceStatusRequest, REQUEST, kWsdlNs,
                                      "GetReceiptAdviceStatusRequest")

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(GetReceiptAdviceRequest, REQUEST, kWsdlNs, "GetReceiptAdviceRequest",
                                        (Opt<ns::SEARCH_KEY>, SEARCH_KEY));

struct GetDespatchAdviceStatusRequest : REQUEST {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDespatchAdviceStatusRequest, REQUEST, kWsdlNs,
                                      "GetDespatchAdviceStatusRequest")

struct LoadReceiptAdviceRequest : REQUEST {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(LoadReceiptAdviceRequest, REQUEST, kWsdlNs, "LoadReceiptAdviceRequest")

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(MarkDespatchAdviceRequest, REQUEST, kWsdlNs, "MarkDespatchAdviceRequest",
                                        (Opt<ns::MARK>, MARK));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(MarkReceiptAdviceRequest, REQUEST, kWsdlNs, "MarkReceiptAdviceRequest",
                                        (Opt<MARK2>, MARK));

struct SendReceiptAdviceResponse {};
MORVANT_SOAP_UNQUALIFIED_TYPE(SendReceiptAdviceResponse, kWsdlNs, "SendReceiptAdviceResponse")

struct GetReceiptAdviceResponse {};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetReceiptAdviceResponse, kWsdlNs, "GetReceiptAdviceResponse")

struct GetDespatchAdviceResponse {};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetDespatchAdviceResponse, kWsdlNs, "GetDespatchAdviceResponse")

struct GetReceiptAdviceStatusResponse {};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetReceiptAdviceStatusResponse, kWsdlNs, "GetReceiptAdviceStatusResponse")

struct GetDespatchAdviceStatusResponse {};
MORVANT_SOAP_UNQUALIFIED_TYPE(GetDespatchAdviceStatusResponse, kWsdlNs, "GetDespatchAdviceStatusResponse")

struct MarkReceiptAdviceResponse {};
MORVANT_SOAP_UNQUALIFIED_TYPE(MarkReceiptAdviceResponse, kWsdlNs, "MarkReceiptAdviceResponse")

struct LoadReceiptAdviceResponse {};
MORVANT_SOAP_UNQUALIFIED_TYPE(LoadReceiptAdviceResponse, kWsdlNs, "LoadReceiptAdviceResponse")

struct MarkDespatchAdviceResponse {};
MORVANT_SOAP_UNQUALIFIED_TYPE(MarkDespatchAdviceResponse, kWsdlNs, "MarkDespatchAdviceResponse")

struct InvoiceResponse {};
MORVANT_SOAP_TYPE(InvoiceResponse, kPlaceholderServiceNs, "InvoiceResponse")

struct Attachment {};
MORVANT_SOAP_TYPE(Attachment, kPlaceholderServiceNs, "Attachment")

struct EmbeddedDocumentBinaryObject {};
MORVANT_SOAP_TYPE(EmbeddedDocumentBinaryObject, kPlaceholderServiceNs, "EmbeddedDocumentBinaryObject")

// ---- Park's despatch object: a despatch advice as fields, which Park turns into UBL itself

MORVANT_SOAP_STRUCT(SoforBilgileriObj, kPlaceholderServiceNs, "SoforBilgileriObj",
                    (Opt<std::string>, Adi),
                    (Opt<std::string>, Soyadi),
                    (Opt<std::string>, TcKimlikNo));

MORVANT_SOAP_STRUCT(DorsePlakaObj, kPlaceholderServiceNs, "DorsePlakaObj",
                    (Opt<std::string>, PlakaNo));

MORVANT_SOAP_STRUCT(IrsaliyeSatirlari, kPlaceholderServiceNs, "IrsaliyeSatirlari",
                    (Opt<std::string>, UrunKodu),
                    (Opt<std::string>, UrunAdi),
                    (Opt<Decimal>, Miktar),
                    (Opt<std::string>, Birim));

MORVANT_SOAP_STRUCT(AdditionalDocumentReferenceDespatchObj, kPlaceholderServiceNs,
                    "AdditionalDocumentReferenceDespatchObj",
                    (Opt<std::string>, ID),
                    (Opt<Date>, IssueDate),
                    (Opt<std::string>, DocumentTypeCode),
                    (Opt<std::string>, DocumentType));

// A party of the despatch: the sender, the receiver or the buyer.
MORVANT_SOAP_STRUCT(FirmaBilgileri, kPlaceholderServiceNs, "FirmaBilgileri",
                    (Opt<std::string>, VknTckn),
                    (Opt<std::string>, Unvan),
                    (Opt<std::string>, VergiDairesi),
                    (Opt<std::string>, Adres),
                    (Opt<std::string>, Ilce),
                    (Opt<std::string>, Il),
                    (Opt<std::string>, Ulke),
                    (Opt<std::string>, EtiketAlias));

MORVANT_SOAP_STRUCT(PARKDespatchType, kPlaceholderServiceNs, "PARKDespatchType",
                    (Opt<std::string>, UUID),
                    (Opt<std::string>, ID),
                    (Opt<std::string>, ProfileId),
                    (Opt<std::string>, TypeCode),
                    (Opt<Date>, IssueDate),
                    (Opt<std::string>, IssueTime),
                    (Opt<Date>, ActualShipmentDate),
                    (Opt<std::string>, ActualShipmentTime),
                    (Opt<std::string>, GIBAlias),
                    (Opt<FirmaBilgileri>, GonderenFirma),
                    (Opt<FirmaBilgileri>, AliciFirma),
                    (Opt<std::string>, AracPlakaNo),
                    (Opt<std::vector<DorsePlakaObj>>, DorsePlaka, "DorsePlaka", 0, "DorsePlakaObj"),
                    (Opt<std::vector<SoforBilgileriObj>>, SoforBilgileri, "SoforBilgileri", 0,
                     "SoforBilgileriObj"),
                    (Opt<std::vector<std::string>>, Notes, "Notes", 0, "string"),
                    (Opt<std::vector<ns::IrsaliyeSatirlari>>, IrsaliyeSatirlari, "IrsaliyeSatirlari", 0,
                     "IrsaliyeSatirlari"),
                    (Opt<std::vector<AdditionalDocumentReferenceDespatchObj>>, AdditionalDocumentReferences,
                     "AdditionalDocumentReferences", 0, "AdditionalDocumentReferenceDespatchObj"),
                    (Opt<std::string>, XsltName));

}  // namespace morvant::integrators::park::eirsaliye
