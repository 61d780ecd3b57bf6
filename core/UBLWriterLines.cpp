/*
 * Builds one document line element under the root for each TKalem. The caller passes the line, and
 * the element name, quantity tag, decimals and currency all come from the document's kind and
 * fields. Despatch lines leave early through WriteDespatchLineBody. Other kinds add, in this
 * order, the line amount, an optional export delivery, allowances, the tax total, the item and the
 * price. Elements are appended in the order they are created, so the order of the Cac and Cbc
 * calls is the element order the schema expects. ItemIdentifications collects the item numbers
 * from several rules and writes them once, in schema order.
 */
#include <cctype>
#include <optional>

#include "core/UBLSpecialBuyer.h"
#include "core/UBLWriter.h"
#include "foundation/TextUtils.h"
#include "platform/host/CaseFold.h"
#include "platform/host/Utf8.h"

// The document lines: invoice, e-archive, despatch and producer-receipt lines.
namespace morvant::core {

using foundation::TDocumentType;

namespace {

xml::Node CbcWithAttribute(xml::Node parent, std::string_view tag, const std::string& value,
                           const std::string& attribute, const std::string& attributeValue) {
    // The attribute goes through SetCbcValue, which sets it only when value is not empty, so an
    // empty amount or quantity is written as a bare element.
    const TAttribute attr(attribute, attributeValue);
    return SetCbcValue(parent, NsCbc, tag, value, xml::Node(), "", &attr);
}

// Item identifications in the order the schema gives them; the buyer's number appears once.
class ItemIdentifications {
  public:
    // The first buyer's number is kept and later calls are ignored, so the earlier rules in
    // AddDocumentLinesXml take precedence.
    void Buyers(const std::string& id) {
        if (!buyers_) {
            buyers_ = id;
        }
    }
    // Sellers and Manufacturers keep whichever value was set last.
    void Sellers(const std::string& id) { sellers_ = id; }
    void Manufacturers(const std::string& id) { manufacturers_ = id; }
    // The order is fixed, buyers then sellers then manufacturers, whatever order the setters were
    // called in; an identification never set is not written.
    void Write(xml::Node item) const {
        if (buyers_) {
            Cbc(Cac(item, "cac:BuyersItemIdentification"), "cbc:ID", *buyers_);
        }
        if (sellers_) {
            Cbc(Cac(item, "cac:SellersItemIdentification"), "cbc:ID", *sellers_);
        }
        if (manufacturers_) {
            Cbc(Cac(item, "cac:ManufacturersItemIdentification"), "cbc:ID", *manufacturers_);
        }
    }

  private:
    std::optional<std::string> buyers_, sellers_, manufacturers_;
};

// A despatch line: quantities, order line, item, and the invoice line it will become.
void WriteDespatchLineBody(xml::Node node, const TKalem& line, const std::string& unitCode,
                           int quantityDecimals, int priceDecimals, const std::string& currency) {
    auto amount = [&](xml::Node parent, std::string_view tag, long double value, int decimals = 2) {
        return CbcWithAttribute(parent, tag, UBLNumber(decimals, value), "currencyID", currency);
    };
    auto quantity = [&](xml::Node parent, std::string_view tag, double value, int decimals) {
        return CbcWithAttribute(parent, tag, UBLNumber(decimals, value), "unitCode", unitCode);
    };
    // Despatch lines use quantityDecimals, which is 0 for countable units and 4 for others, for
    // both the outstanding and the line quantity, but 4 for the invoiced quantity further down.
    quantity(node, "cbc:OutstandingQuantity", line.OutstandingQuantity, quantityDecimals);
    Cbc(Cac(node, "cac:OrderLineReference"), "cbc:LineID", line.OrderId);
    xml::Node item = Cac(node, "cac:Item");
    Cbc(item, "cbc:Name", line.UrunAdi);
    Cbc(Cac(item, "cac:SellersItemIdentification"), "cbc:ID", line.UrunKodu);

    xml::Node shipment = Cac(node, "cac:Shipment");
    // The shipment ID is written with empty text.
    Cbc(shipment, "cbc:ID", "");
    xml::Node goods = Cac(shipment, "cac:GoodsItem");
    Cbc(goods, "cbc:HazardousRiskIndicator", "false");
    Cbc(goods, "cbc:CustomsImportClassifiedIndicator", "false");
    xml::Node invoiceLine = Cac(goods, "cac:InvoiceLine");
    Cbc(invoiceLine, "cbc:ID", std::to_string(line.KalemNo));
    auto furtherQuantity = [&](const char* label, double value) {
        // A second or third quantity of 0 or less is written as the literal "0.0"; a positive one
        // is formatted, so Miktar2 of 3.5 gives "Quantity2:" followed by
        // UBLNumber(quantityDecimals, 3.5).
        Cbc(invoiceLine, "cbc:Note",
            std::string(label) + ":" + (value > 0 ? UBLNumber(quantityDecimals, value) : "0.0"));
    };
    furtherQuantity("Quantity2", line.Miktar2);
    furtherQuantity("Quantity3", line.Miktar3);
    for (const std::string& note : line.Notlar) {
        Cbc(invoiceLine, "cbc:Note", note);
    }
    quantity(invoiceLine, "cbc:InvoicedQuantity", line.Miktar, 4);
    amount(invoiceLine, "cbc:LineExtensionAmount", line.Tutar);
    Cbc(Cac(invoiceLine, "cac:Item"), "cbc:Name", line.UrunAdi);
    amount(Cac(invoiceLine, "cac:Price"), "cbc:PriceAmount", line.BirimFiyat, priceDecimals);
}

// The delivery of an export line: address, terms, goods values, transport and package.
void WriteExportDelivery(xml::Node node, const TKalem& line, const std::string& currency) {
    auto amount = [&](xml::Node parent, std::string_view tag, long double value) {
        return CbcWithAttribute(parent, tag, UBLNumber(2, value), "currencyID", currency);
    };
    // Dereferences IHRACAT without checking it, so the caller has to call this only for lines that
    // have export data.
    const TDelivery& export_ = *line.IHRACAT;
    xml::Node delivery = Cac(node, "cac:Delivery");
    xml::Node address = Cac(delivery, "cac:DeliveryAddress");
    Cbc(address, "cbc:StreetName", export_.TeslimAdresi.StreetName);
    Cbc(address, "cbc:BuildingName", export_.TeslimAdresi.BuildingName);
    Cbc(address, "cbc:BuildingNumber", export_.TeslimAdresi.BuildingNumber);
    Cbc(address, "cbc:CitySubdivisionName", export_.TeslimAdresi.CitySubdivisionName);
    Cbc(address, "cbc:CityName", export_.TeslimAdresi.CityName);
    Cbc(address, "cbc:PostalZone", export_.TeslimAdresi.PostalZone);
    Cbc(Cac(address, "cac:Country"), "cbc:Name", export_.TeslimAdresi.CountryName);
    // The delivery terms ID carries schemeID INCOTERMS, but only when IncoTerms is not empty.
    CbcWithAttribute(Cac(delivery, "cac:DeliveryTerms"), "cbc:ID", export_.IncoTerms, "schemeID",
                     "INCOTERMS");
    xml::Node shipment = Cac(delivery, "cac:Shipment");
    Cbc(shipment, "cbc:ID", "1");
    xml::Node goods = Cac(shipment, "cac:GoodsItem");
    amount(goods, "cbc:DeclaredForCarriageValueAmount", line.NavlunTutari);
    amount(goods, "cbc:FreeOnBoardValueAmount", line.FOBTutar);
    amount(goods, "cbc:InsuranceValueAmount", line.SigortaTutari);
    Cbc(goods, "cbc:RequiredCustomsID", export_.RequiredCustomsID);
    Cbc(Cac(shipment, "cac:ShipmentStage"), "cbc:TransportModeCode", export_.TransportModeCode);
    xml::Node package = Cac(Cac(shipment, "cac:TransportHandlingUnit"), "cac:ActualPackage");
    Cbc(package, "cbc:ID", export_.PackagingID);
    // The package count is written with std::to_string, not UBLNumber, so it is never given
    // decimals.
    Cbc(package, "cbc:Quantity", std::to_string(export_.Quantity));
    Cbc(package, "cbc:PackagingTypeCode", export_.PackagingTypeCode);
}

}  // namespace

bool IsCountableUnit(const std::string& UnitCode) {
    // The match is a linear, exact and case-sensitive comparison with each code in
    // CountableUnitCodes.
    for (std::string_view code : CountableUnitCodes) {
        if (UnitCode == code) {
            return true;
        }
    }
    return false;
}

void TUBLWriter::AddDocumentLinesXml(TKalem* Kalem) {
    TUBLDocument& doc = *FDoc;
    const TKalem& line = *Kalem;
    const TDocumentType kind = doc.DokumanTipi;
    const auto& stems = foundation::DocumentLineElements[kind];
    const std::string& currency = doc.BelgeParaBirimi;

    // Countable units take whole-number quantities; every other unit gets 4 decimals.
    const int quantityDecimals = IsCountableUnit(line.OlcuBirimi) ? 0 : 4;
    // Every quantity's unitCode attribute uses what Utf8Prefix gives for the unit and 4, not the
    // full unit text.
    const std::string unitCode(platform::host::Utf8Prefix(line.OlcuBirimi, 4));
    long double discountTotal = 0;
    // Every discount's amount is summed; the total only matters for the note below, which is
    // written only when the sum is above zero.
    for (const TDiscount& discount : line.Iskontolar) {
        discountTotal += discount.Amount;
    }
    auto amount = [&](xml::Node parent, std::string_view tag, long double value, int decimals = 2) {
        return CbcWithAttribute(parent, tag, UBLNumber(decimals, value), "currencyID", currency);
    };
    auto quantity = [&](xml::Node parent, std::string_view tag, double value, int decimals) {
        return CbcWithAttribute(parent, tag, UBLNumber(decimals, value), "unitCode", unitCode);
    };

    // The element name is built from the kind's stem, so a stem "Invoice" gives cac:InvoiceLine
    // and the quantity tag below becomes cbc:InvoicedQuantity.
    xml::Node node = Cac(FRoot, "cac:" + std::string(stems.LineElement) + "Line");
    Cbc(node, "cbc:ID", std::to_string(line.KalemNo));
    std::string lineNotes;
    for (const std::string& note : line.Notlar) {
        Cbc(node, "cbc:Note", note);
        // The notes are joined without a separator, and that joined text can become the buyer's
        // item identification for park providers.
        lineNotes += note;
    }
    if (discountTotal > 0) {
        Cbc(node, "cbc:Note", "AllowanceTotalAmount:" + UBLNumber(2, discountTotal));
    }
    const std::string quantityTag = "cbc:" + std::string(stems.QuantityElement) + "Quantity";
    quantity(node, quantityTag, line.Miktar, quantityDecimals);

    if (kind == TDocumentType::dteDespatch) {
        // Despatch prices take 2 decimals on DMO documents and 5 otherwise; the return skips every
        // invoice-only element below.
        WriteDespatchLineBody(node, line, unitCode, quantityDecimals, doc.DMOInvoice ? 2 : 5, currency);
        return;
    }

    const bool invoiceKind = IsInvoiceKind();
    const bool growers = kind == TDocumentType::dteGrowers;
    amount(node, "cbc:LineExtensionAmount", line.Tutar);

    if (line.IHRACAT) {
        WriteExportDelivery(node, line, currency);
    }

    // Allowances are written only for invoice kinds whose line has an IndirimTutar; then each
    // discount gets its own AllowanceCharge with ChargeIndicator false and a 5-decimal multiplier.
    if (invoiceKind && line.IndirimTutar.HasValue()) {
        for (const TDiscount& discount : line.Iskontolar) {
            xml::Node charge = Cac(node, "cac:AllowanceCharge");
            Cbc(charge, "cbc:ChargeIndicator", "false");
            Cbc(charge, "cbc:MultiplierFactorNumeric", UBLNumber(5, discount.MultiplierFactor));
            amount(charge, "cbc:Amount", discount.Amount);
            amount(charge, "cbc:BaseAmount", discount.BaseAmount);
        }
    }

    if (line.Vergiler.Count() > 0) {
        // The tax total is written only when the line has taxes, and the line node is passed so
        // WriteTaxTotal can place its output relative to it.
        WriteTaxTotal(Cac(node, "cac:TaxTotal"), &Kalem->Vergiler, currency, Kalem, node, false, FDoc);
    }

    // Matches "park" anywhere in the provider name after Turkish lower-casing.
    const bool park = TurkishLowerCase(line.ProviderName).find("park") != std::string::npos;
    const bool specialBuyer = doc.Alici && IsSpecialBuyer(doc.Alici->VKNTCKN);
    xml::Node item = Cac(node, "cac:Item");
    ItemIdentifications identifications;
    bool origin = false;
    if (park) {
        // Park providers write the description whenever the line is not an export line, even when
        // DigerIndOranlari is empty.
        if (!line.IHRACAT) {
            Cbc(item, "cbc:Description", line.DigerIndOranlari);
        }
        Cbc(item, "cbc:Name", line.UrunAdi);
        Cbc(item, "cbc:ModelName", line.UrunAdi2);
        if (specialBuyer) {
            identifications.Buyers(lineNotes);
        }
    } else {
        const std::string upper = platform::host::AsciiUpper(line.ProviderName);
        // Other providers write a description only on non-growers, non-export lines whose provider
        // is not exactly "EFB" and has no "FIT" in upper case, and only when there is text to
        // write.
        if (!growers && !line.IHRACAT && line.ProviderName != "EFB" &&
            upper.find("FIT") == std::string::npos && !line.DigerIndOranlari.empty()) {
            Cbc(item, "cbc:Description", line.DigerIndOranlari);
        }
        Cbc(item, "cbc:Name", line.UrunAdi);
        if (invoiceKind) {
            Cbc(item, "cbc:ModelName", line.UrunAdi2);
            // Origin and classification are only written for non-park invoice kinds on public
            // invoices.
            origin = doc.KamuFaturasi;
        }
    }
    // Buyer-number precedence: the joined notes for a park provider with a special buyer, then the
    // DMO product number, then the global product number for a non-DMO invoice to a special buyer;
    // Buyers keeps the first of these that applies.
    if (doc.DMOInvoice && !line.DmoProductNo.empty()) {
        identifications.Buyers(line.DmoProductNo);
    }
    if (!park && !doc.DMOInvoice && invoiceKind && specialBuyer) {
        identifications.Buyers(line.DmoGlbProductNo);
    }
    // The seller's product code is left out on public invoices.
    if ((invoiceKind || park) && !doc.KamuFaturasi && !line.UrunKodu.empty()) {
        identifications.Sellers(line.UrunKodu);
    }
    if (doc.DMOInvoice && !line.DmoGlbProductNo.empty()) {
        identifications.Manufacturers(line.DmoGlbProductNo);
    }
    // The schema puts the item identifications before the origin and the classification.
    identifications.Write(item);
    if (origin) {
        if (!line.Mensei.UlkeKod.empty()) {
            xml::Node country = Cac(item, "cac:OriginCountry");
            Cbc(country, "cbc:IdentificationCode", line.Mensei.UlkeKod);
            Cbc(country, "cbc:Name", line.Mensei.UlkeAd);
        }
        if (!line.SinifKodu.empty()) {
            xml::Node classification = Cac(item, "cac:CommodityClassification");
            xml::Node code = Cbc(classification, "cbc:ItemClassificationCode", line.SinifKodu);
            // The classification code always carries listName CPA and listVersionID Rev.2.1.
            code.SetAttribute("listName", "CPA");
            code.SetAttribute("listVersionID", "Rev.2.1");
        }
    }

    // The unit price is always written with 5 decimals on non-despatch lines.
    amount(Cac(node, "cac:Price"), "cbc:PriceAmount", line.BirimFiyat, 5);
}

}  // namespace morvant::core
