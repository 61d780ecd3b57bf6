/*
 * Builds the tax and totals parts of the UBL tree: line and header TaxTotal elements with their
 * TaxSubtotals, line withholding totals, header allowances, the pricing exchange rate and the
 * legal monetary total. WriteTaxTotal either sums one line's taxes or groups every line's taxes by
 * code and rate for the header, and passes each to WriteTaxSubtotal. That method writes amounts,
 * percent, exemption and scheme, records percent and base pairs in Doc->Matrahlar, and for
 * withholding types adds a WithholdingTaxTotal to the line node by calling itself with Doc null.
 * Doc->MasterVats is shared state: set true while line subtotals are written so their bases are
 * not recorded, then cleared. WriteLegalMonetaryTotal finishes by writing the cash-register
 * reference.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/UBLWriter.h"
#include "foundation/TextUtils.h"

namespace morvant::core {

using foundation::TDocumentType;

namespace {

bool IsWithholdingType(TBelgeTipi tipi) {
    return tipi == TBelgeTipi::TEVKIFAT || tipi == TBelgeTipi::TEVKIFATIADE;
}

// False for a null tax, a rate with no value, or a NaN rate.
bool RateIsNumber(const TVergi* tax) {
    return tax != nullptr && tax->Oran.HasValue() && !std::isnan(tax->Oran.Value());
}

// The base and amount in Turkish lira, the scheme identifier of a subtotal.
std::string TaxSchemeId(const TVergi& tax) {
    return foundation::TrimStr(UBLNumber(2, tax.TRMatrah)) + ":" +
           foundation::TrimStr(UBLNumber(2, tax.TRTutar));
}

// The tax's scheme with its code, name and type code.
void NamedScheme(xml::Node category, const TVergi& tax) {
    // Used for withholding subtotals written with Doc null, and for any tax with a name.
    xml::Node scheme = AddUBLNode(category, NsCac, "cac:TaxScheme");
    SetCbcValue(scheme, NsCbc, "cbc:ID", TaxSchemeId(tax));
    SetCbcValue(scheme, NsCbc, "cbc:Name", tax.Adi);
    SetCbcValue(scheme, NsCbc, "cbc:TaxTypeCode", tax.Kodu);
}

}  // namespace

void TUBLWriter::WriteTaxTotal(xml::Node Node, TVergiler* Taxes, const std::string& Currency, TKalem* Line,
                               xml::Node LineNode, bool IsHeader, TUBLDocument* Doc) {
    (void)Currency;
    // Clearing first means a repeated call replaces the template's or an earlier call's content
    // instead of appending to it.
    Node.RemoveAllChildren();
    if (!IsHeader) {
        // While this is true, WriteTaxSubtotal does not add line bases to Doc->Matrahlar. This
        // path needs Line and Doc to be non-null and ignores Taxes.
        Doc->MasterVats = true;
        long double total = 0;
        for (int i = 0; i < Line->Vergiler.Count(); ++i) {
            total += Line->Vergiler.Get(i)->Tutar;
        }
        // The sum of the line's tax amounts; taxes of 18 and 2 give a TaxAmount of 20.
        Amount(Node, "cbc:TaxAmount", total);
        const bool withholding = IsWithholdingType(Doc->Tipi);
        for (int i = 0; i < Line->Vergiler.Count(); ++i) {
            // Only withholding documents pass the line and its node, which is what lets the
            // subtotal add a WithholdingTaxTotal to the line.
            WriteTaxSubtotal(Node, *Line->Vergiler.Get(i), Currency, withholding ? Line : nullptr,
                             withholding ? LineNode : xml::Node(), Doc);
        }
        Doc->MasterVats = false;
        return;
    }

    // The header amount comes from Taxes->ToplamVergi, not from the groups summed below, so Taxes
    // must be non-null here.
    Amount(Node, "cbc:TaxAmount", Taxes->ToplamVergi);
    // Only these invoice kinds keep zero or negative taxes, so that their exemption codes reach
    // the subtotals.
    const bool keepZero = (Doc->DokumanTipi == TDocumentType::dteInvoice ||
                           Doc->DokumanTipi == TDocumentType::dteArchiveInvoice) &&
                          (Doc->Tipi == TBelgeTipi::IADE || Doc->Tipi == TBelgeTipi::ISTISNA);
    std::vector<TVergi> groups;
    const int lineCount = Doc->Kalemler ? Doc->Kalemler->Count() : 0;
    for (int l = 0; l < lineCount; ++l) {
        const TKalem* kalem = Doc->Kalemler->Get(l);
        for (int t = 0; kalem != nullptr && t < kalem->Vergiler.Count(); ++t) {
            const TVergi& tax = *kalem->Vergiler.Get(t);
            const bool positive = tax.Tutar > 0;
            if (!positive && !keepZero) {
                continue;
            }
            const long double base = tax.Matrah.Value();  // every collected tax needs its base
            // Taxes group on code and rate together. Two lines with the same code at rate 20, with
            // bases 100 and 50 and amounts 20 and 10, give one group with base 150 and amount 30.
            auto group = std::find_if(groups.begin(), groups.end(), [&](const TVergi& g) {
                return g.Kodu == tax.Kodu && g.Oran == tax.Oran;
            });
            if (group == groups.end()) {
                TVergi entry(tax.Kodu, tax.Adi);
                entry.Oran = tax.Oran;
                entry.Matrah = base;
                entry.Tutar = tax.Tutar;
                entry.TRTutar = tax.TRTutar;
                entry.TRMatrah = tax.TRMatrah;
                entry.OrderId = tax.OrderId;
                entry.isWithHolding = tax.isWithHolding;
                // A new group takes exemption data only when its first tax is not positive.
                if (!positive) {
                    entry.MuafiyetKodu = tax.MuafiyetKodu;
                    entry.MuafiyetAciklama = tax.MuafiyetAciklama;
                }
                groups.push_back(std::move(entry));
                continue;
            }
            group->Matrah = group->Matrah.Value() + base;
            group->Tutar += tax.Tutar;
            group->TRTutar += tax.TRTutar;
            group->TRMatrah += tax.TRMatrah;
            // OrderId and the exemption fields follow the latest tax merged in, and a positive one
            // clears the exemption.
            group->OrderId = tax.OrderId;
            group->MuafiyetKodu = positive ? std::string() : tax.MuafiyetKodu;
            group->MuafiyetAciklama = positive ? std::string() : tax.MuafiyetAciklama;
        }
    }
    // The stable sort keeps first-seen order among groups with equal OrderId.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const TVergi& a, const TVergi& b) { return a.OrderId < b.OrderId; });
    for (TVergi& group : groups) {
        WriteTaxSubtotal(Node, group, Currency, nullptr, xml::Node(), Doc);
    }
    if (groups.empty()) {
        // With no groups, one subtotal from a default TVergi is written, so the header TaxTotal
        // always has a subtotal.
        TVergi empty;
        WriteTaxSubtotal(Node, empty, Currency, nullptr, xml::Node(), Doc);
    }
    Doc->MasterVats = false;
}

void TUBLWriter::WriteTaxSubtotal(xml::Node Node, TVergi& Tax, const std::string& Currency, TKalem* Line,
                                  xml::Node LineNode, TUBLDocument* Doc) {
    xml::Node subtotal = AddUBLNode(Node, NsCac, "cac:TaxSubtotal");
    auto rateOf = [&](const TVergi& tax) {
        double rate = tax.Oran.Value();
        // A withholding tax with a NaN rate falls back to the line's Tevkifat rate, but only when
        // that rate is a number.
        if (tax.isWithHolding && std::isnan(rate) && Line != nullptr && RateIsNumber(Line->Tevkifat.get())) {
            rate = Line->Tevkifat->Oran.Value();
        }
        return rate;
    };
    // The schema requires a tax scheme in every category; an unnamed tax gets an empty one.
    auto emptyScheme = [](xml::Node category) { AddUBLNode(category, NsCac, "cac:TaxScheme"); };

    // A null Doc marks a withholding subtotal from this method or from WriteWithholdingTotal. Only
    // withholding taxes get a base, sequence and percent here; the others get an amount and an
    // empty scheme.
    if (Doc == nullptr) {
        if (Tax.isWithHolding) {
            Amount(subtotal, "cbc:TaxableAmount", Tax.Matrah.Value());
        }
        Amount(subtotal, "cbc:TaxAmount", Tax.Tutar);
        if (Tax.isWithHolding) {
            SetCbcValue(subtotal, NsCbc, "cbc:CalculationSequenceNumeric", "1");
            if (Tax.Oran.HasValue()) {
                SetCbcValue(subtotal, NsCbc, "cbc:Percent", PercentText(Tax, rateOf(Tax)));
            }
        }
        xml::Node category = AddUBLNode(subtotal, NsCac, "cac:TaxCategory");
        if (Tax.isWithHolding) {
            NamedScheme(category, Tax);
        } else {
            emptyScheme(category);
        }
        return;
    }

    const bool exportDoc = Doc->isEIhracat;
    if (exportDoc) {
        // Export documents always use the document's KalemToplamTutar as the base and write a
        // percent of "0", whatever the tax holds.
        Amount(subtotal, "cbc:TaxableAmount", Doc->KalemToplamTutar);
    } else if (Tax.Matrah.HasValue()) {
        Amount(subtotal, "cbc:TaxableAmount", Tax.Matrah.Value());
    }
    Amount(subtotal, "cbc:TaxAmount", Tax.Tutar);
    if (Tax.isWithHolding) {
        SetCbcValue(subtotal, NsCbc, "cbc:CalculationSequenceNumeric", "1");
    }
    if (exportDoc) {
        // Together with the check above, an export subtotal has the sequence number exactly once.
        if (!Tax.isWithHolding) {
            SetCbcValue(subtotal, NsCbc, "cbc:CalculationSequenceNumeric", "1");
        }
        SetCbcValue(subtotal, NsCbc, "cbc:Percent", "0");
    } else if (Tax.Oran.HasValue()) {
        const std::string percent = PercentText(Tax, rateOf(Tax));
        SetCbcValue(subtotal, NsCbc, "cbc:Percent", percent);
        if (!Doc->MasterVats) {
            // The percent text goes in the first constructor slot, where the grouping above passes
            // the code.
            TVergi base(percent, Tax.Adi);
            base.Matrah = Tax.Matrah;
            Doc->Matrahlar.push_back(std::move(base));
        }
    }

    xml::Node category = AddUBLNode(subtotal, NsCac, "cac:TaxCategory");
    if (exportDoc) {
        // Empty exemption elements are refused; a document without an exemption writes none.
        if (!Doc->MuafiyetKodu.empty()) {
            SetCbcValue(category, NsCbc, "cbc:TaxExemptionReasonCode", Doc->MuafiyetKodu);
            SetCbcValue(category, NsCbc, "cbc:TaxExemptionReason", Doc->MuafiyetNedeni);
        }
        xml::Node scheme = AddUBLNode(category, NsCac, "cac:TaxScheme");
        SetCbcValue(scheme, NsCbc, "cbc:Name", "KDV");
        SetCbcValue(scheme, NsCbc, "cbc:TaxTypeCode", "0015");
        return;
    }
    if (!Tax.MuafiyetKodu.empty()) {
        SetCbcValue(category, NsCbc, "cbc:TaxExemptionReasonCode", Tax.MuafiyetKodu);
        SetCbcValue(category, NsCbc, "cbc:TaxExemptionReason", Tax.MuafiyetAciklama);
    }
    if (!Tax.Adi.empty()) {
        NamedScheme(category, Tax);
    } else {
        emptyScheme(category);
    }

    // Header subtotals never carry a line node, so only line subtotals of withholding documents
    // reach this point.
    if (!IsWithholdingType(Doc->Tipi) || !LineNode) {
        return;
    }
    // The line's withholding on this tax.
    const TVergi* documentWithholding = Doc->Tevkifat.get();
    TVergi withholding;
    // A numeric document-level rate applies to every line. Otherwise the line's own withholding is
    // used, with the document's name and code when a document withholding exists. With neither,
    // nothing is written.
    if (RateIsNumber(documentWithholding)) {
        withholding.Assign(documentWithholding);
    } else if (Line != nullptr && Line->Tevkifat) {
        withholding.Assign(Line->Tevkifat.get());
        if (documentWithholding != nullptr) {
            withholding.Adi = documentWithholding->Adi;
            withholding.Kodu = documentWithholding->Kodu;
        }
    } else {
        return;
    }
    xml::Node total = AddUBLNode(LineNode, NsCac, "cac:WithholdingTaxTotal");
    const double rate = withholding.Oran.Value();
    // Each amount stays in its own currency: the document's for the base and amount, lira for the TR pair.
    withholding.Tutar = rate * Tax.Tutar / 100;
    withholding.TRTutar = rate * Tax.TRTutar / 100;
    withholding.Matrah = Tax.Tutar;
    withholding.TRMatrah = Tax.TRTutar;
    Amount(total, "cbc:TaxAmount", withholding.Tutar);
    // Doc is null in this call, so the recursion stops one level down and records nothing in
    // Matrahlar.
    WriteTaxSubtotal(total, withholding, Currency, nullptr, xml::Node(), nullptr);
}

void TUBLWriter::WriteWithholdingTotal(xml::Node Node, TVergi& Tevkifat, const std::string& Currency,
                                       TKalemler* Lines) {
    Amount(Node, "cbc:TaxAmount", Tevkifat.Tutar);
    TKalem* first = nullptr;
    // The first line with a Tevkifat supplies the fallback rate when Tevkifat's own rate is NaN. A
    // null Lines leaves first null, so there is no fallback.
    for (int i = 0; Lines != nullptr && i < Lines->Count() && first == nullptr; ++i) {
        if (Lines->Get(i) != nullptr && Lines->Get(i)->Tevkifat) {
            first = Lines->Get(i);
        }
    }
    WriteTaxSubtotal(Node, Tevkifat, Currency, first, xml::Node(), nullptr);
}

void TUBLWriter::AddHeaderAllowances() {
    if (!IsInvoiceKind()) {
        return;
    }
    // The four discounts are handled in this order, each one positioned against the first
    // TaxTotal.
    for (const TDiscount* discount :
         {&FDoc->IskontoTutar1, &FDoc->Iskonto1, &FDoc->Iskonto2, &FDoc->ISkontoTutar2}) {
        // The TaxTotal is looked up again for each discount. A discount is skipped when its amount
        // is not positive, when there is no TaxTotal, or when the TaxTotal is the first child.
        xml::Node taxTotal = FRoot.FindChild("cac:TaxTotal", NsCac);
        if (discount->Amount <= 0 || !taxTotal || FRoot.IndexOf(taxTotal) <= 0) {
            continue;
        }
        xml::Node allowance = AddUBLNode(FRoot, NsCac, "cac:AllowanceCharge", 0, taxTotal);
        SetCbcValue(allowance, NsCbc, "cbc:ChargeIndicator", "false");
        SetCbcValue(allowance, NsCbc, "cbc:MultiplierFactorNumeric",
                    UBLNumber(5, discount->MultiplierFactor));
        Amount(allowance, "cbc:Amount", discount->Amount);
        Amount(allowance, "cbc:BaseAmount", discount->BaseAmount);
    }
}

void TUBLWriter::WritePricingExchangeRate() {
    xml::Node taxTotal = FRoot.FindChild("cac:TaxTotal", NsCac);
    if (!taxTotal) {
        return;
    }
    xml::Node rate = AddUBLNode(FRoot, NsCac, "cac:PricingExchangeRate", 0, taxTotal);
    SetCbcValue(rate, NsCbc, "cbc:SourceCurrencyCode", FDoc->BelgeParaBirimi);
    SetCbcValue(rate, NsCbc, "cbc:TargetCurrencyCode", "TRY");
    // The rate is written with five decimals; nothing is written when FRoot has no TaxTotal.
    SetCbcValue(rate, NsCbc, "cbc:CalculationRate", UBLNumber(5, FDoc->CurrExchange));
}

void TUBLWriter::WriteLegalMonetaryTotal() {
    xml::Node total = FRoot.FindChild("cac:LegalMonetaryTotal", NsCac);
    // Without a LegalMonetaryTotal element, the cash-register reference below is not written
    // either.
    if (!total) {
        return;
    }
    const TUBLDocument& doc = *FDoc;
    const std::string& currency = doc.BelgeParaBirimi;
    const bool withholding = IsWithholdingType(doc.Tipi);
    const bool lodging = doc.Tipi == TBelgeTipi::KONAKLAMAVERGISI;
    // Withholding documents use the tax-exclusive amount, lodging-tax documents use 0, and all
    // others use the line total.
    const long double lineExtension = withholding ? doc.VergiHaricTutar : lodging ? 0 : doc.KalemToplamTutar;
    // Withholding adds StopajTutar unless the invoice is a KamuFaturasi. For example, 1180 plus 90
    // gives 1270.
    const long double inclusive =
        withholding ? doc.VergiDahilTutar + (doc.KamuFaturasi ? 0 : doc.StopajTutar) : doc.VergiDahilTutar;
    SetAmount(total, "LineExtensionAmount", NsCbc, 2, 0, lineExtension, currency);
    SetAmount(total, "TaxExclusiveAmount", NsCbc, 2, 0, lodging ? 0 : doc.VergiHaricTutar, currency);
    SetAmount(total, "TaxInclusiveAmount", NsCbc, 2, 0, inclusive, currency);
    SetAmount(total, "AllowanceTotalAmount", NsCbc, 2, 0, doc.ToplamIndirim, currency);
    SetAmount(total, "PayableAmount", NsCbc, 2, 0, doc.OdenecekTutar, currency);
    // The cash-register billing reference is written only from here, after the totals.
    WriteCashRegisterReference();
}

}  // namespace morvant::core
