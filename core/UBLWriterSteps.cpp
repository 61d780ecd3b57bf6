#include "core/UBLWriter.h"

// The signature, party, shipment, line and view-stylesheet steps. Until their writers fill them, the
// template's elements pass through as they are.
namespace morvant::core {

void TUBLWriter::AddSignature(TMuhatap* /*Party*/, xml::Node /*Signature*/,
                              std::string_view /*NamespaceURI*/) {}

void TUBLWriter::AddParty(xml::Node /*Container*/, TMuhatap* /*Party*/, const std::string& /*Prefix*/,
                          foundation::TDocumentType /*Kind*/) {}

void TUBLWriter::AddSpecialBuyerParty(xml::Node /*Container*/, TMuhatap* /*Party*/) {}

void TUBLWriter::WriteDespatchShipment(xml::Node /*Shipment*/) {}

void TUBLWriter::AddDocumentLinesXml(TKalem* /*Kalem*/) {}

void TUBLWriter::FillXsltView() {}

}  // namespace morvant::core
