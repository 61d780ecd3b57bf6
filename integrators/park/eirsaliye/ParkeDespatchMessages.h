#pragma once

#include <string>
#include <vector>

#include "integrators/park/eirsaliye/ParkeDespatchTypes.h"

// The other classes of the e-despatch service, by name, XML name and namespace: the receipt-advice
// messages, the other request classes (each with the request header of its base), the result classes, and
// Park's despatch object model. Their elements are Park's and are not declared here.
namespace morvant::integrators::park::eirsaliye {

struct SENDER {};
MORVANT_SOAP_UNQUALIFIED_TYPE(SENDER, kWsdlNs, "SENDER")

struct RECEIVER2 {};
MORVANT_SOAP_UNQUALIFIED_TYPE(RECEIVER2, kWsdlNs, "RECEIVER")

struct RECEIPTADVICEINFO {};
MORVANT_SOAP_UNQUALIFIED_TYPE(RECEIPTADVICEINFO, kWsdlNs, "RECEIPTADVICEINFO")

struct RECEIPTADVICEHEADER {};
MORVANT_SOAP_UNQUALIFIED_TYPE(RECEIPTADVICEHEADER, kWsdlNs, "RECEIPTADVICEHEADER")

struct MARK {};
MORVANT_SOAP_UNQUALIFIED_TYPE(MARK, kWsdlNs, "MARK")

struct MARK2 {};
MORVANT_SOAP_UNQUALIFIED_TYPE(MARK2, kWsdlNs, "MARK")

struct GIBUSER {};
MORVANT_SOAP_UNQUALIFIED_TYPE(GIBUSER, kWsdlNs, "GIBUSER")

struct SEARCH_KEY {};
MORVANT_SOAP_UNQUALIFIED_TYPE(SEARCH_KEY, kWsdlNs, "SEARCH_KEY")

struct SEARCH_KEY2 {};
MORVANT_SOAP_UNQUALIFIED_TYPE(SEARCH_KEY2, kWsdlNs, "SEARCH_KEY")

struct RECEIPTADVICE : RECEIPTADVICEINFO {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(RECEIPTADVICE, RECEIPTADVICEINFO, kWsdlNs, "RECEIPTADVICE")

struct UserRequest : REQUEST {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(UserRequest, REQUEST, kWsdlNs, "UserRequest")

struct SendReceiptAdviceRequest : REQUEST {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(SendReceiptAdviceRequest, REQUEST, kWsdlNs, "SendReceiptAdviceRequest")

struct GetDespatchAdviceRequest : REQUEST {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDespatchAdviceRequest, REQUEST, kWsdlNs, "GetDespatchAdviceRequest")

struct GetReceiptAdviceStatusRequest : REQUEST {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetReceiptAdviceStatusRequest, REQUEST, kWsdlNs,
                                      "GetReceiptAdviceStatusRequest")

struct GetReceiptAdviceRequest : REQUEST {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetReceiptAdviceRequest, REQUEST, kWsdlNs, "GetReceiptAdviceRequest")

struct GetDespatchAdviceStatusRequest : REQUEST {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(GetDespatchAdviceStatusRequest, REQUEST, kWsdlNs,
                                      "GetDespatchAdviceStatusRequest")

struct LoadReceiptAdviceRequest : REQUEST {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(LoadReceiptAdviceRequest, REQUEST, kWsdlNs, "LoadReceiptAdviceRequest")

struct MarkDespatchAdviceRequest : REQUEST {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(MarkDespatchAdviceRequest, REQUEST, kWsdlNs,
                                      "MarkDespatchAdviceRequest")

struct MarkReceiptAdviceRequest : REQUEST {};
MORVANT_SOAP_UNQUALIFIED_DERIVED_TYPE(MarkReceiptAdviceRequest, REQUEST, kWsdlNs, "MarkReceiptAdviceRequest")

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

struct SoforBilgileriObj {};
MORVANT_SOAP_TYPE(SoforBilgileriObj, kPlaceholderServiceNs, "SoforBilgileriObj")

struct DorsePlakaObj {};
MORVANT_SOAP_TYPE(DorsePlakaObj, kPlaceholderServiceNs, "DorsePlakaObj")

struct IrsaliyeSatirlari {};
MORVANT_SOAP_TYPE(IrsaliyeSatirlari, kPlaceholderServiceNs, "IrsaliyeSatirlari")

struct AdditionalDocumentReferenceDespatchObj {};
MORVANT_SOAP_TYPE(AdditionalDocumentReferenceDespatchObj, kPlaceholderServiceNs,
                  "AdditionalDocumentReferenceDespatchObj")

struct PARKDespatchType {};
MORVANT_SOAP_TYPE(PARKDespatchType, kPlaceholderServiceNs, "PARKDespatchType")

struct FirmaBilgileri {};
MORVANT_SOAP_TYPE(FirmaBilgileri, kPlaceholderServiceNs, "FirmaBilgileri")

}  // namespace morvant::integrators::park::eirsaliye
