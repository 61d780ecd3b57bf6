/*
 * Builds the model's lines from the item rows of the open document. AddDocumentLines gathers what
 * all lines share into one TLineContext: column handles, the exchange rate, the header's
 * exemption, scenario and currency flags, and the header's foreign-currency total. It then walks
 * the item rows from the first to the end and calls AddLine for each. AddLine fills a new TKalem
 * in a fixed order (units, discounts, export amounts, product fields, export delivery, taxes,
 * action) and appends it to Doc.Kalemler. Export lines also read teslimAdresi_ when it is set.
 */
#include <algorithm>
#include <iterator>
#include <optional>
#include <type_traits>

#include "core/DocumentBuildFields.h"
#include "core/DocumentModelBuilder.h"
#include "core/ScalarSQL.h"
#include "core/dseDocumentBaseLines.h"
#include "core/ueDocumentProvider.h"
#include "foundation/CompanyContext.h"
#include "foundation/NumberFormat.h"
#include "foundation/SgkTaxNumber.h"
#include "foundation/SqlLib.h"
#include "foundation/TextUtils.h"
#include "foundation/uUtility_eBelge.h"

// The lines of a document being built: units and quantities, line discounts, prices, export delivery data
// and the taxes of each line.
namespace morvant::core {

using foundation::TDocumentType;
using namespace build;

namespace {

// A new tax of the line, for the caller to fill in.
TVergi* AddTax(TKalem& Line, const std::string& Code, const std::string& Name) {
    // The raw pointer is taken before the move, because the list then owns the tax; the heap
    // object does not move, so the pointer stays usable while the line holds it.
    auto tax = std::make_unique<TVergi>(Code, Name);
    TVergi* added = tax.get();
    Line.Vergiler.Add(std::move(tax));
    return added;
}

}  // namespace

// A positive rate is a percentage turned into a factor; other rates are stored as given. Discounts
// cascade on the shrinking base: base 200 at 10 gives factor 0.1, amount 20.00, BaseAmount 200,
// and leaves base 180 for the next discount.
void ApplyDiscount(long double& Base, TDiscount& Discount, double Rate) {
    Discount.MultiplierFactor = Rate > 0 ? Rate / 100 : Rate;
    Discount.Amount = foundation::RoundDecimals(2, static_cast<double>(Base * Discount.MultiplierFactor));
    Discount.BaseAmount = Base;
    Base -= Discount.Amount;
}

// Tops up the percentage amounts so that they add up to the stored line discount. For example,
// amounts 20 and 9 (sum 29) with DiscountTotal 31 leave a difference of 2. That gives shares of
// 1.38 and 0.62, so the amounts become 21.38 and 9.62. Rounding each share can leave the total a
// cent off.
void SpreadLineDiscount(TDiscounts& Discounts, long double Total, long double DiscountTotal) {
    long double sum = 0;
    for (const TDiscount& discount : Discounts) {
        sum += discount.Amount;
    }
    // Only what the percentages explain can be spread in their proportion; nothing to spread on a zero sum.
    if (!(DiscountTotal > sum) || sum == 0) {
        return;
    }
    const long double s0 = sum;
    const long double difference = DiscountTotal - s0;
    long double base = Total;
    for (TDiscount& discount : Discounts) {
        // Each share is measured against the amounts before spreading, held in s0, since the loop
        // changes discount.Amount.
        discount.Amount +=
            foundation::RoundDecimals(2, static_cast<double>(difference * discount.Amount / s0));
        // Enlarged amounts shrink every later base, so the BaseAmount chain is rebuilt from Total:
        // 200, then 178.62 in the example above.
        discount.BaseAmount = base;
        base -= discount.Amount;
    }
}

// Binds every column by name once, item columns from d and header columns from h. Only
// Description2, ActionCode and the stoppage, accommodation and DMO header columns are checked with
// Exists() before use. ProducerRate and ProducerTotal must keep the same order as the producer tax
// table in AddLineTaxes.
TDocumentModelBuilder::TLineColumns::TLineColumns(const platform::db::DataSet& d,
                                                  const platform::db::DataSet& h)
    : StockName(d, "STOCKNAME"),
      Description(d, "DESCRIPTION"),
      Description2(d, "DESCRIPTION2"),
      StockNo(d, "STOCKNO"),
      QtySelect(d, "QTYSELECT"),
      StockId(d, "STOCKID"),
      ExprevId(d, "EXPREVID"),
      UnitId(d, "UNITID"),
      ActionCode(d, "ACTIONCODE"),
      Quantity(d, "QUANTITY"),
      Quantity2(d, "QUANTITY2"),
      Quantity3(d, "QUANTITY3"),
      Price(d, "PRICE"),
      CurrPrice(d, "CURRPRICE"),
      Total(d, "TOTAL"),
      NetTotal(d, "NETTOTAL"),
      CurrTotal(d, "CURRTOTAL"),
      DiscountTotal(d, "DISCOUNTTOTAL"),
      FobTotal(d, "FOBTOTAL"),
      PackingTypeCode(d, "PACKINGTYPECODE"),
      PackingId(d, "PACKINGID"),
      PQuantity(d, "PQUANTITY"),
      Vat(d, "VAT"),
      VatTotal(d, "VATTOTAL"),
      TaxPrivate(d, "TAXPRIVATE"),
      TaxPrivateTotal(d, "TAXPRIVATETOTAL"),
      TaxAccomRate(d, "TAXACCOMRATE"),
      TaxAccomTotal(d, "TAXACCOMTOTAL"),
      TakeUpMultItem(d, "TAKEUPMULTITEM"),
      TakeUpDivItem(d, "TAKEUPDIVITEM"),
      TakeUpTaxSumItem(d, "TAKEUPTAXSUMITEM"),
      Discount{{d, "DISCOUNT1"}, {d, "DISCOUNT2"}, {d, "DISCOUNT3"},
               {d, "DISCOUNT4"}, {d, "DISCOUNT5"}, {d, "DISCOUNT6"}},
      ProducerRate{{d, "STOPPAGERATE"}, {d, "INSURANCERATE"}, {d, "PASTUREFUNDRATE"}, {d, "BORSARATE"}},
      ProducerTotal{{d, "STOPPAGETOTAL"}, {d, "INSURANCETOTAL"}, {d, "PASTUREFUNDTOTAL"}, {d, "BORSATOTAL"}},
      HeaderInsuranceAmount(h, "INSURANCEAMOUNT"),
      HeaderTransportAmount(h, "TRANSPORTAMOUNT"),
      HeaderIncoTerms(h, "INCOTERMS"),
      HeaderTransportMode(h, "TRANSPORTMODE"),
      HeaderStopajRate(h, "STOPAJRATE"),
      HeaderTaxAccomRate(h, "TAXACCOMRATE"),
      HeaderDmoInvoice(h, "DMOINVOICE") {}

void TDocumentModelBuilder::AddDocumentLines(TUBLDocument& Doc, long double r, int ReceiptID) {
    const platform::db::DataSet& h = q_.Header();
    foundation::TupQuery& d = q_.Items();
    TLineContext C(d, h);
    C.r = r;
    C.ReceiptID = ReceiptID;
    // Only e-invoices and e-archive invoices take the header's exemption and line withholding.
    C.Invoice = kind_ == TDocumentType::dteInvoice || kind_ == TDocumentType::dteArchiveInvoice;
    // Rewinds the item rows so the loop covers every row, whatever position they were left at.
    d.First();

    // Code and text are set together, and only when the company list names the code; otherwise
    // both stay empty, which the export VAT takes as the cue for its default exemption.
    if (C.Invoice) {
        const std::string code = Text(h, "EXCLUDEREASON");
        const std::string& description = ExemptionDescription(code);
        if (!description.empty()) {
            C.ExemptionCode = code;
            C.ExemptionText = description;
        }
    }
    // Rows without an action code are stock lines; the database learns it once the document is built.
    C.HasActionCode = C.Col.ActionCode.Exists();

    // Export and passenger scenarios get per-line export amounts and delivery data.
    C.ExportScenario =
        Doc.Senaryo == TFaturaSenaryo::IHRACAT || Doc.Senaryo == TFaturaSenaryo::YOLCUBERABERFATURA;
    const std::string currency = Doc.BelgeParaBirimi;
    // Decides whether the unit price comes from PRICE or from CURRPRICE.
    C.Lira = currency == "TL" || currency == "TRL" || currency == "TRY";
    const std::string& specialBuyer = foundation::SgkTaxNumber;
    // False when there is no receiver. When true, the line VAT amount is computed from rate and
    // net total instead of the stored VAT total.
    C.SpecialBuyerVat = Doc.Alici && Doc.Alici->VKNTCKN == specialBuyer;
    // Denominator of each export line's share of the header's freight and insurance.
    C.HeaderCurrTotal = Float(h, "CURRTOTAL");

    // i counts rows from 0; AddLine numbers lines from 1.
    for (int i = 0; !d.Eof(); d.Next(), ++i) {
        AddLine(Doc, C, i);
    }
}

void TDocumentModelBuilder::AddLine(TUBLDocument& Doc, const TLineContext& C, int Index) {
    const TLineColumns& col = C.Col;
    auto kalem = std::make_unique<TKalem>();
    kalem->KalemNo = Index + 1;
    kalem->OutstandingQuantity = 0;
    kalem->OrderId.clear();
    std::string name = Text(col.StockName);
    const std::string description = Text(col.Description);

    // A note is added only when the column exists and its text is not blank; the document flag
    // records that at least one line has a note.
    if (col.Description2.Exists()) {
        if (std::string description2 = Text(col.Description2); !foundation::TrimStr(description2).empty()) {
            kalem->Notlar = {"Description2:" + description2};
            Doc.DocumentLineNote = true;
        }
    }

    // Must run before UrunAdi is set, because an expense or revenue line may have its name
    // replaced here.
    AddLineUnits(*kalem, C, name);
    // Secondary quantities are kept only when positive.
    if (const double quantity2 = Float(col.Quantity2); quantity2 > 0) {
        kalem->Miktar2 = quantity2;
    }
    if (const double quantity3 = Float(col.Quantity3); quantity3 > 0) {
        kalem->Miktar3 = quantity3;
    }
    kalem->ProviderName = provider_.Provider;

    // Sets Tutar to TOTAL/r; for export scenarios AddLineExportAmounts then overwrites it, so this
    // order matters.
    AddLineDiscounts(Doc, *kalem, C);
    if (C.ExportScenario) {
        AddLineExportAmounts(*kalem, C);
    }
    kalem->UrunKodu = Text(col.StockNo);
    // The description wins when present and different from the stock name: name "Vida" and
    // description "Vida M6" give "Vida M6", and with stock number STK1 UrunAdi2 becomes "STK1 -
    // Vida M6".
    kalem->UrunAdi = !description.empty() && description != name ? description : name;
    kalem->UrunAdi2 = kalem->UrunKodu + " - " + kalem->UrunAdi;
    kalem->BirimFiyat = C.Lira ? Float(col.Price) : Float(col.CurrPrice);

    if (C.ExportScenario) {
        AddLineExport(*kalem, C);
    }
    AddLineTaxes(Doc, *kalem, C);
    AddLineAction(Doc, *kalem, C);
    Doc.Kalemler->Add(std::move(kalem));
}

// The line's unit and the quantity in it; an expense or revenue line takes the name of its definition.
void TDocumentModelBuilder::AddLineUnits(TKalem& Line, const TLineContext& C, std::string& Name) {
    const TLineColumns& col = C.Col;
    const std::string qtySelect = Text(col.QtySelect);
    std::string unitCode;
    // A stock line takes the unit its QTYSELECT selects for the stock, or none if no unit is
    // found. An expense or revenue line takes the unit of UNITID. Any other row gets no unit.
    if (Int(col.StockId) >= 1) {
        if (const std::optional<int> unitId = q_.SelectedUnitID(Int(col.StockId), qtySelect)) {
            unitCode = q_.UnitCode(*unitId);
        }
    } else if (Int(col.ExprevId) >= 1) {
        unitCode = q_.UnitCode(Int(col.UnitId));
        // The name is replaced only when the action code column exists and reads "EXPREV".
        if (C.HasActionCode && Text(col.ActionCode) == "EXPREV") {
            Name = GetScalarSQL("SELECT EXPREVNAME FROM EXPREV WHERE EXPREVID=" +
                                std::to_string(Int(col.ExprevId)));
        }
    }
    // Without a unit code neither unit nor quantity is set. QTYSELECT "2" reads QUANTITY2, "3"
    // reads QUANTITY3, and anything else reads QUANTITY.
    if (!unitCode.empty()) {
        Line.OlcuBirimi = std::move(unitCode);
        Line.Miktar = qtySelect == "2"   ? Float(col.Quantity2)
                      : qtySelect == "3" ? Float(col.Quantity3)
                                         : Float(col.Quantity);
    }
}

void TDocumentModelBuilder::AddLineDiscounts(TUBLDocument& Doc, TKalem& Line, const TLineContext& C) {
    const TLineColumns& col = C.Col;
    const long double r = C.r;
    // Divides by r, so r must not be zero: TOTAL 3000 at r 30 gives 100.
    const long double total = Float(col.Total) / r;
    long double base = total;
    double rates[std::extent_v<decltype(TLineColumns::Discount)>];
    for (std::size_t n = 0; n < std::size(rates); ++n) {
        rates[n] = Float(col.Discount[n]);
        // Only positive rates make discounts, so their positions are not kept: DISCOUNT1 zero and
        // DISCOUNT2 at 5 give a single discount.
        if (rates[n] > 0) {
            TDiscount discount;
            ApplyDiscount(base, discount, rates[n]);
            Line.Iskontolar.push_back(discount);
        }
    }
    // The line's discount total is stored in lira like TOTAL: both in the document currency here.
    const long double discountTotal = Float(col.DiscountTotal) / r;
    SpreadLineDiscount(Line.Iskontolar, total, discountTotal);
    // Keeps the largest number of discounts that any line has.
    Doc.MaxDiscountColumns = std::max(Doc.MaxDiscountColumns, static_cast<int>(Line.Iskontolar.size()));

    Line.Tutar = total;
    // Taken from DISCOUNT1 alone, even when it is zero: 10 gives 0.1. It is 0 when the line total
    // is not positive.
    Line.IndirimCarpan = total > 0 ? rates[0] / 100 : 0;
    Line.IndirimTutar = discountTotal;
    // Rates two to six as whole-number percentages: DISCOUNT2 at 5 and DISCOUNT4 at 3 give "%5+%3"
    // once the trailing '+' is removed.
    std::string others;
    for (std::size_t n = 1; n < std::size(rates); ++n) {
        const double rate = rates[n];
        if (rate > 0) {
            others += '%';
            others += foundation::FloatToFixedStr(0, rate);
            others += '+';
        }
    }
    if (!others.empty()) {
        others.pop_back();
    }
    Line.DigerIndOranlari = others;
}

// An export line's amounts in the document's currency, its share of the freight and insurance.
void TDocumentModelBuilder::AddLineExportAmounts(TKalem& Line, const TLineContext& C) {
    const TLineColumns& col = C.Col;
    const long double currTotal = Float(col.CurrTotal);
    // FOBTOTAL is taken off the currency total. A FOBTutar that is still zero afterwards, for
    // example when the two are equal, falls back to CURRTOTAL.
    if (Float(col.FobTotal) > 0) {
        Line.FOBTutar = currTotal - Float(col.FobTotal);
    }
    if (Line.FOBTutar == 0) {
        Line.FOBTutar = currTotal;
    }
    // Replaces the Tutar that AddLineDiscounts set with the currency total, with no division by r.
    Line.Tutar = currTotal;
    // A line of 250 in a header total of 1000 gets share 0.25, so insurance of 40 gives 10 and
    // freight of 100 gives 25. A zero header total gives share 0.
    const long double share = C.HeaderCurrTotal != 0 ? currTotal / C.HeaderCurrTotal : 0;
    Line.SigortaTutari = Float(col.HeaderInsuranceAmount) * share;
    Line.NavlunTutari = Float(col.HeaderTransportAmount) * share;
}

// An export line's delivery: packaging, terms, transport mode, customs code and delivery address.
void TDocumentModelBuilder::AddLineExport(TKalem& Line, const TLineContext& C) {
    const TLineColumns& col = C.Col;
    // Each export line owns a new delivery record.
    Line.IHRACAT = std::make_unique<TDelivery>();
    TDelivery& delivery = *Line.IHRACAT;
    delivery.PackagingTypeCode = Text(col.PackingTypeCode);
    delivery.PackagingID = Text(col.PackingId);
    delivery.Quantity = Int(col.PQuantity);
    delivery.IncoTerms = Text(col.HeaderIncoTerms);
    // The stored header mode minus 8000, as text.
    delivery.TransportModeCode = std::to_string(Int(col.HeaderTransportMode) - 8000);
    // Takes the first customs type number found for this stock among the receipt's item rows,
    // joining STOCK and GTYPE within the same company.
    delivery.RequiredCustomsID = foundation::GetSqlValue(
        "SELECT TOP 1 GTYPE.GTYPENO FROM INVOICEITEM\r\nLEFT JOIN STOCK ON STOCK.STOCKID = "
        "INVOICEITEM.STOCKID\r\nLEFT JOIN GTYPE ON GTYPE.GTYPEID = STOCK.GTYPEID AND GTYPE.COMPANYID "
        "= "
        "STOCK.COMPANYID\r\nWHERE INVOICEITEM.RECEIPTID =" +
            std::to_string(C.ReceiptID) + " AND INVOICEITEM.STOCKID=" + std::to_string(Int(col.StockId)),
        Connection());
    // The shared address is copied into each line; without one the line's address is left as it
    // is.
    if (teslimAdresi_) {
        delivery.TeslimAdresi.Assign(*teslimAdresi_);
    }
}

void TDocumentModelBuilder::AddLineTaxes(TUBLDocument& Doc, TKalem& Line, const TLineContext& C) {
    const TLineColumns& col = C.Col;
    const long double r = C.r;
    // Export VAT has rate 0 and a base, but no amount is set. The header's exemption is used when
    // present, otherwise code 301.
    if (Doc.Senaryo == TFaturaSenaryo::IHRACAT) {
        TVergi* vat = AddTax(Line, "0015", "KDV");
        vat->Matrah = Float(col.NetTotal) / r;
        vat->Oran = 0.0;
        vat->MuafiyetKodu = C.ExemptionCode;
        vat->MuafiyetAciklama = C.ExemptionText;
        if (C.ExemptionCode.empty() && C.ExemptionText.empty()) {
            vat->MuafiyetKodu = "301";
            vat->MuafiyetAciklama = "11/1-a Mal ihracatı";
        }
    } else if (Doc.Senaryo == TFaturaSenaryo::YOLCUBERABERFATURA) {
        TVergi* vat = AddTax(Line, "0015", "KDV");
        vat->Matrah = Float(col.NetTotal) / r;
        vat->Tutar = Float(col.VatTotal) / r;
        vat->TRTutar = Float(col.VatTotal);
        vat->Oran = Float(col.Vat);
        vat->MuafiyetKodu = "501";
        vat->MuafiyetAciklama =
            "Türkiye'de İkamet Etmeyenlere KDV Hesaplanarak Yapılan Satışlar(Yolcu Beraberi Eşya";
    } else if (Doc.Senaryo == TFaturaSenaryo::EARSIVBELGE) {
        // In the order of the producer columns of the line columns.
        const struct {
            const char* code;
            const char* name;
        } producerTaxes[] = {{"0003", "G. V. Stopaj"},
                             {"SGK_PRIM", "SGK Prim Kesintisi"},
                             {"9040", "Mera Fonu"},
                             {"8001", "Borsa Tescil Ücreti"}};
        // Producer deductions use lira values as stored, without division by r, and a tax is added
        // only for a positive rate.
        for (int n = 0; n < 4; ++n) {
            if (Float(col.ProducerRate[n]) > 0) {
                TVergi* tax = AddTax(Line, producerTaxes[n].code, producerTaxes[n].name);
                tax->Matrah = Float(col.Total);
                tax->Tutar = Float(col.ProducerTotal[n]);
                tax->TRTutar = Float(col.ProducerTotal[n]);
                tax->Oran = Float(col.ProducerRate[n]);
            }
        }
    } else {
        // Any other scenario gets special consumption tax, VAT, stoppage and accommodation tax.
        AddLineVat(Line, C);
    }
}

// The special consumption tax, VAT, stoppage and accommodation tax of a line of any other document.
void TDocumentModelBuilder::AddLineVat(TKalem& Line, const TLineContext& C) {
    const TLineColumns& col = C.Col;
    const long double r = C.r;
    const double netTotal = Float(col.NetTotal);
    const double privateTotal = Float(col.TaxPrivateTotal);
    // Special consumption tax is added only for a positive TAXPRIVATE rate. Its code and name come
    // from the working table when that table is open and has rows.
    if (Float(col.TaxPrivate) > 0) {
        std::string code;
        std::string taxName;
        if (q_.LineSpecialTax().Active() && !q_.LineSpecialTax().IsEmpty()) {
            code = Text(q_.LineSpecialTax(), "TYPECODE");
            taxName = Text(q_.LineSpecialTax(), "DESCRIPTION");
        }
        // A tax without type code and name is refused: the special consumption tax of list I unless
        // the working table names another.
        if (code.empty()) {
            code = "0071";
            taxName = "ÖTV 1.LİSTE";
        }
        TVergi* tax = AddTax(Line, code, taxName);
        tax->Tutar = privateTotal / r;
        tax->TRTutar = privateTotal;
        tax->Matrah = netTotal / r;
        tax->TRMatrah = netTotal;
        tax->Oran = Float(col.TaxPrivate);
        // OrderId numbers are 1 for accommodation, 2 for special consumption tax and 3 for VAT.
        tax->OrderId = 2;
    }
    // VAT is always added, and its base includes the special tax: net 1000 plus special tax 200 at
    // r 1 gives a base of 1200.
    TVergi* vat = AddTax(Line, "0015", "KDV");
    vat->OrderId = 3;
    vat->Matrah = (privateTotal + netTotal) / r;
    vat->TRMatrah = privateTotal + netTotal;
    double rate = 0;
    double vatTotal = 0;
    // Here the amount is rate × net total / 100, not counting the special tax: rate 20 on net 1000
    // at r 1 gives 200. The stored VATTOTAL still decides the exemption below.
    if (C.SpecialBuyerVat) {
        rate = Float(col.Vat);
        vat->Tutar = rate * netTotal / r / 100;
        vat->TRTutar = rate * netTotal / 100;
        vatTotal = Float(col.VatTotal);
    } else {
        vatTotal = Float(col.VatTotal);
        vat->Tutar = vatTotal / r;
        vat->TRTutar = vatTotal;
        rate = Float(col.Vat);
    }
    vat->Oran = rate;
    // The header's exemption is attached only when the stored VAT total is zero.
    if (vatTotal == 0) {
        vat->MuafiyetKodu = C.ExemptionCode;
        vat->MuafiyetAciklama = C.ExemptionText;
    }
    if (col.HeaderStopajRate.Exists() && Float(col.HeaderStopajRate) > 0) {
        TVergi* stoppage = AddTax(Line, "0003", "GELİR VERGİSİ STOPAJI");
        stoppage->Oran = Float(col.HeaderStopajRate);
        // Amounts in the document's currency, their lira values beside them.
        stoppage->Matrah = Float(col.Total) / r;
        stoppage->TRMatrah = Float(col.Total);
        stoppage->Tutar = 0;
        stoppage->TRTutar = 0;
    }
    // The header rate only switches the tax on; the rate recorded is the line's own TAXACCOMRATE.
    if (col.HeaderTaxAccomRate.Exists() && Float(col.HeaderTaxAccomRate) > 0) {
        TVergi* accommodation = AddTax(Line, "0059", "KONAKLAMAVERGISI");
        accommodation->OrderId = 1;
        accommodation->Oran = Float(col.TaxAccomRate);
        accommodation->Matrah = netTotal / r;
        accommodation->TRMatrah = netTotal;
        accommodation->Tutar = Float(col.TaxAccomTotal) / r;
        accommodation->TRTutar = Float(col.TaxAccomTotal);
    }
}

// The line's action code (rows without one are stock lines), its origin, and its withholding.
void TDocumentModelBuilder::AddLineAction(TUBLDocument& Doc, TKalem& Line, const TLineContext& C) {
    const TLineColumns& col = C.Col;
    const long double r = C.r;
    // With no action code column the action stays empty, so none of the action-based cases below
    // apply.
    std::string action = C.HasActionCode ? Text(col.ActionCode) : std::string();
    if (C.HasActionCode && action.empty()) {
        action = "STOCK";
    }
    // Only stock and expense or revenue lines of a public invoice get an origin.
    if (Doc.KamuFaturasi && (action == "STOCK" || action == "EXPREV")) {
        Line.Mensei = TMensei();
    }
    // One qualifying line with the header flag set is enough to mark the whole document.
    if (col.HeaderDmoInvoice.Exists() && Bool(col.HeaderDmoInvoice) &&
        (action == "STOCK" || action == "EXPREV")) {
        Doc.DMOInvoice = true;
    }
    // Withholding needs an invoice of a withholding type and positive multiplier and divider.
    // Multiplier 7 and divider 10 give rate 70; with TAKEUPTAXSUMITEM 140 the amount is 140/r.
    if (C.Invoice && (Doc.Tipi == TBelgeTipi::TEVKIFAT || Doc.Tipi == TBelgeTipi::TEVKIFATIADE) &&
        Float(col.TakeUpMultItem) > 0 && Float(col.TakeUpDivItem) > 0) {
        Line.Tevkifat = std::make_unique<TVergi>();
        TVergi& w = *Line.Tevkifat;
        w.isWithHolding = true;
        w.TRMatrah = Float(col.VatTotal) - Float(col.TakeUpTaxSumItem);
        w.Matrah = Float(col.VatTotal) / r;
        w.Tutar = Float(col.TakeUpTaxSumItem) / r;
        w.TRTutar = Float(col.TakeUpTaxSumItem);
        w.Oran = Float(col.TakeUpMultItem) * 100 / Float(col.TakeUpDivItem);
    }
}

}  // namespace morvant::core
