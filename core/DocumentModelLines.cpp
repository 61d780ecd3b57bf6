#include <algorithm>
#include <optional>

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
    auto tax = std::make_unique<TVergi>(Code, Name);
    TVergi* added = tax.get();
    Line.Vergiler.Add(std::move(tax));
    return added;
}

}  // namespace

void ApplyDiscount(long double& Base, TDiscount& Discount, double Rate) {
    Discount.MultiplierFactor = Rate > 0 ? Rate / 100 : Rate;
    Discount.Amount = foundation::RoundDecimals(2, static_cast<double>(Base * Discount.MultiplierFactor));
    Discount.BaseAmount = Base;
    Base -= Discount.Amount;
}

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
        discount.Amount +=
            foundation::RoundDecimals(2, static_cast<double>(difference * discount.Amount / s0));
        discount.BaseAmount = base;
        base -= discount.Amount;
    }
}

void TDocumentModelBuilder::AddDocumentLines(TUBLDocument& Doc, long double r, int ReceiptID) {
    TLineContext C;
    C.r = r;
    C.ReceiptID = ReceiptID;
    const platform::db::DataSet& h = q_.Header();
    foundation::TupQuery& d = q_.Items();
    C.Invoice = kind_ == TDocumentType::dteInvoice || kind_ == TDocumentType::dteArchiveInvoice;
    d.First();

    if (C.Invoice) {
        const std::string description =
            foundation::GetSqlValue("SELECT DESCRIPTION FROM GLBSPECDEF WHERE " +
                                        foundation::GetCompanyFilter() + " AND ROOTFIELD = 'EXCLUDEREASON'" +
                                        " AND CODE = " + foundation::QuotedText(Text(h, "EXCLUDEREASON")),
                                    Connection());
        if (!description.empty()) {
            C.ExemptionCode = Text(h, "EXCLUDEREASON");
            C.ExemptionText = description;
        }
    }
    // Rows without an action code are stock lines; the database learns it once the document is built.
    C.HasActionCode = Has(d, "ACTIONCODE");

    C.ExportScenario =
        Doc.Senaryo == TFaturaSenaryo::IHRACAT || Doc.Senaryo == TFaturaSenaryo::YOLCUBERABERFATURA;
    const std::string currency = Doc.BelgeParaBirimi;
    C.Lira = currency == "TL" || currency == "TRL" || currency == "TRY";
    const std::string& specialBuyer = foundation::SgkTaxNumber;
    C.SpecialBuyerVat = Doc.Alici && Doc.Alici->VKNTCKN == specialBuyer;
    C.HeaderCurrTotal = Float(h, "CURRTOTAL");

    for (int i = 0; !d.Eof(); d.Next(), ++i) {
        AddLine(Doc, C, i);
    }
}

void TDocumentModelBuilder::AddLine(TUBLDocument& Doc, const TLineContext& C, int Index) {
    foundation::TupQuery& d = q_.Items();
    auto kalem = std::make_unique<TKalem>();
    kalem->KalemNo = Index + 1;
    kalem->OutstandingQuantity = 0;
    kalem->OrderId.clear();
    std::string name = Text(d, "STOCKNAME");
    const std::string description = Text(d, "DESCRIPTION");

    if (Has(d, "DESCRIPTION2") && !foundation::TrimStr(Text(d, "DESCRIPTION2")).empty()) {
        kalem->Notlar = {"Description2:" + Text(d, "DESCRIPTION2")};
        Doc.DocumentLineNote = true;
    }

    AddLineUnits(*kalem, C, name);
    if (Float(d, "QUANTITY2") > 0) {
        kalem->Miktar2 = Float(d, "QUANTITY2");
    }
    if (Float(d, "QUANTITY3") > 0) {
        kalem->Miktar3 = Float(d, "QUANTITY3");
    }
    kalem->ProviderName = provider_.Provider;

    AddLineDiscounts(Doc, *kalem, C);
    if (C.ExportScenario) {
        AddLineExportAmounts(*kalem, C);
    }
    kalem->UrunKodu = Text(d, "STOCKNO");
    kalem->UrunAdi = !description.empty() && description != name ? description : name;
    kalem->UrunAdi2 = kalem->UrunKodu + " - " + kalem->UrunAdi;
    kalem->BirimFiyat = C.Lira ? Float(d, "PRICE") : Float(d, "CURRPRICE");

    if (C.ExportScenario) {
        AddLineExport(*kalem, C);
    }
    AddLineTaxes(Doc, *kalem, C);
    AddLineAction(Doc, *kalem, C);
    Doc.Kalemler->Add(std::move(kalem));
}

// The line's unit and the quantity in it; an expense or revenue line takes the name of its definition.
void TDocumentModelBuilder::AddLineUnits(TKalem& Line, const TLineContext& C, std::string& Name) {
    foundation::TupQuery& d = q_.Items();
    const std::string qtySelect = Text(d, "QTYSELECT");
    std::string unitCode;
    if (Int(d, "STOCKID") >= 1) {
        if (const std::optional<int> unitId = q_.SelectedUnitID(Int(d, "STOCKID"), qtySelect)) {
            unitCode = q_.UnitCode(*unitId);
        }
    } else if (Int(d, "EXPREVID") >= 1) {
        unitCode = q_.UnitCode(Int(d, "UNITID"));
        if (C.HasActionCode && Text(d, "ACTIONCODE") == "EXPREV") {
            Name = GetScalarSQL("SELECT EXPREVNAME FROM EXPREV WHERE EXPREVID=" +
                                std::to_string(Int(d, "EXPREVID")));
        }
    }
    if (!unitCode.empty()) {
        Line.OlcuBirimi = unitCode;
        Line.Miktar = qtySelect == "2"   ? Float(d, "QUANTITY2")
                      : qtySelect == "3" ? Float(d, "QUANTITY3")
                                         : Float(d, "QUANTITY");
    }
}

void TDocumentModelBuilder::AddLineDiscounts(TUBLDocument& Doc, TKalem& Line, const TLineContext& C) {
    foundation::TupQuery& d = q_.Items();
    const long double r = C.r;
    const long double total = Float(d, "TOTAL") / r;
    long double base = total;
    for (int n = 1; n <= 6; ++n) {
        const double rate = Float(d, "DISCOUNT" + std::to_string(n));
        if (rate > 0) {
            TDiscount discount;
            ApplyDiscount(base, discount, rate);
            Line.Iskontolar.push_back(discount);
        }
    }
    // The line's discount total is stored in lira like TOTAL: both in the document currency here.
    SpreadLineDiscount(Line.Iskontolar, total, Float(d, "DISCOUNTTOTAL") / r);
    Doc.MaxDiscountColumns = std::max(Doc.MaxDiscountColumns, static_cast<int>(Line.Iskontolar.size()));

    Line.Tutar = total;
    Line.IndirimCarpan = total > 0 ? Float(d, "DISCOUNT1") / 100 : 0;
    Line.IndirimTutar = Float(d, "DISCOUNTTOTAL") / r;
    std::string others;
    for (int n = 2; n <= 6; ++n) {
        const double rate = Float(d, "DISCOUNT" + std::to_string(n));
        if (rate > 0) {
            others += "%" + foundation::FloatToFixedStr(0, rate) + "+";
        }
    }
    if (!others.empty()) {
        others.pop_back();
    }
    Line.DigerIndOranlari = others;
}

// An export line's amounts in the document's currency, its share of the freight and insurance.
void TDocumentModelBuilder::AddLineExportAmounts(TKalem& Line, const TLineContext& C) {
    const platform::db::DataSet& h = q_.Header();
    foundation::TupQuery& d = q_.Items();
    const long double currTotal = Float(d, "CURRTOTAL");
    if (Float(d, "FOBTOTAL") > 0) {
        Line.FOBTutar = currTotal - Float(d, "FOBTOTAL");
    }
    if (Line.FOBTutar == 0) {
        Line.FOBTutar = currTotal;
    }
    Line.Tutar = currTotal;
    const long double share = C.HeaderCurrTotal != 0 ? currTotal / C.HeaderCurrTotal : 0;
    Line.SigortaTutari = Float(h, "INSURANCEAMOUNT") * share;
    Line.NavlunTutari = Float(h, "TRANSPORTAMOUNT") * share;
}

// An export line's delivery: packaging, terms, transport mode, customs code and delivery address.
void TDocumentModelBuilder::AddLineExport(TKalem& Line, const TLineContext& C) {
    const platform::db::DataSet& h = q_.Header();
    foundation::TupQuery& d = q_.Items();
    Line.IHRACAT = std::make_unique<TDelivery>();
    TDelivery& delivery = *Line.IHRACAT;
    delivery.PackagingTypeCode = Text(d, "PACKINGTYPECODE");
    delivery.PackagingID = Text(d, "PACKINGID");
    delivery.Quantity = Int(d, "PQUANTITY");
    delivery.IncoTerms = Text(h, "INCOTERMS");
    delivery.TransportModeCode = std::to_string(Int(h, "TRANSPORTMODE") - 8000);
    delivery.RequiredCustomsID = foundation::GetSqlValue(
        "SELECT TOP 1 GTYPE.GTYPENO FROM INVOICEITEM\r\nLEFT JOIN STOCK ON STOCK.STOCKID = "
        "INVOICEITEM.STOCKID\r\nLEFT JOIN GTYPE ON GTYPE.GTYPEID = STOCK.GTYPEID AND GTYPE.COMPANYID "
        "= "
        "STOCK.COMPANYID\r\nWHERE INVOICEITEM.RECEIPTID =" +
            std::to_string(C.ReceiptID) + " AND INVOICEITEM.STOCKID=" + std::to_string(Int(d, "STOCKID")),
        Connection());
    if (teslimAdresi_) {
        delivery.TeslimAdresi.Assign(*teslimAdresi_);
    }
}

void TDocumentModelBuilder::AddLineTaxes(TUBLDocument& Doc, TKalem& Line, const TLineContext& C) {
    foundation::TupQuery& d = q_.Items();
    const long double r = C.r;
    if (Doc.Senaryo == TFaturaSenaryo::IHRACAT) {
        TVergi* vat = AddTax(Line, "0015", "KDV");
        vat->Matrah = Float(d, "NETTOTAL") / r;
        vat->Oran = 0.0;
        vat->MuafiyetKodu = C.ExemptionCode;
        vat->MuafiyetAciklama = C.ExemptionText;
        if (C.ExemptionCode.empty() && C.ExemptionText.empty()) {
            vat->MuafiyetKodu = "301";
            vat->MuafiyetAciklama = "11/1-a Mal ihracatı";
        }
    } else if (Doc.Senaryo == TFaturaSenaryo::YOLCUBERABERFATURA) {
        TVergi* vat = AddTax(Line, "0015", "KDV");
        vat->Matrah = Float(d, "NETTOTAL") / r;
        vat->Tutar = Float(d, "VATTOTAL") / r;
        vat->TRTutar = Float(d, "VATTOTAL");
        vat->Oran = Float(d, "VAT");
        vat->MuafiyetKodu = "501";
        vat->MuafiyetAciklama =
            "Türkiye'de İkamet Etmeyenlere KDV Hesaplanarak Yapılan Satışlar(Yolcu Beraberi Eşya";
    } else if (Doc.Senaryo == TFaturaSenaryo::EARSIVBELGE) {
        const struct {
            const char* code;
            const char* name;
            const char* rate;
            const char* total;
        } producerTaxes[] = {{"0003", "G. V. Stopaj", "STOPPAGERATE", "STOPPAGETOTAL"},
                             {"SGK_PRIM", "SGK Prim Kesintisi", "INSURANCERATE", "INSURANCETOTAL"},
                             {"9040", "Mera Fonu", "PASTUREFUNDRATE", "PASTUREFUNDTOTAL"},
                             {"8001", "Borsa Tescil Ücreti", "BORSARATE", "BORSATOTAL"}};
        for (const auto& t : producerTaxes) {
            if (Float(d, t.rate) > 0) {
                TVergi* tax = AddTax(Line, t.code, t.name);
                tax->Matrah = Float(d, "TOTAL");
                tax->Tutar = Float(d, t.total);
                tax->TRTutar = Float(d, t.total);
                tax->Oran = Float(d, t.rate);
            }
        }
    } else {
        AddLineVat(Line, C);
    }
}

// The special consumption tax, VAT, stoppage and accommodation tax of a line of any other document.
void TDocumentModelBuilder::AddLineVat(TKalem& Line, const TLineContext& C) {
    const platform::db::DataSet& h = q_.Header();
    foundation::TupQuery& d = q_.Items();
    const long double r = C.r;
    const double netTotal = Float(d, "NETTOTAL");
    const double privateTotal = Float(d, "TAXPRIVATETOTAL");
    if (Float(d, "TAXPRIVATE") > 0) {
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
        tax->Oran = Float(d, "TAXPRIVATE");
        tax->OrderId = 2;
    }
    TVergi* vat = AddTax(Line, "0015", "KDV");
    vat->OrderId = 3;
    vat->Matrah = (privateTotal + netTotal) / r;
    vat->TRMatrah = privateTotal + netTotal;
    if (C.SpecialBuyerVat) {
        vat->Tutar = Float(d, "VAT") * netTotal / r / 100;
        vat->TRTutar = Float(d, "VAT") * netTotal / 100;
    } else {
        vat->Tutar = Float(d, "VATTOTAL") / r;
        vat->TRTutar = Float(d, "VATTOTAL");
    }
    vat->Oran = Float(d, "VAT");
    if (Float(d, "VATTOTAL") == 0) {
        vat->MuafiyetKodu = C.ExemptionCode;
        vat->MuafiyetAciklama = C.ExemptionText;
    }
    if (Has(h, "STOPAJRATE") && Float(h, "STOPAJRATE") > 0) {
        TVergi* stoppage = AddTax(Line, "0003", "GELİR VERGİSİ STOPAJI");
        stoppage->Oran = Float(h, "STOPAJRATE");
        // Amounts in the document's currency, their lira values beside them.
        stoppage->Matrah = Float(d, "TOTAL") / r;
        stoppage->TRMatrah = Float(d, "TOTAL");
        stoppage->Tutar = 0;
        stoppage->TRTutar = 0;
    }
    if (Has(h, "TAXACCOMRATE") && Float(h, "TAXACCOMRATE") > 0) {
        TVergi* accommodation = AddTax(Line, "0059", "KONAKLAMAVERGISI");
        accommodation->OrderId = 1;
        accommodation->Oran = Float(d, "TAXACCOMRATE");
        accommodation->Matrah = netTotal / r;
        accommodation->TRMatrah = netTotal;
        accommodation->Tutar = Float(d, "TAXACCOMTOTAL") / r;
        accommodation->TRTutar = Float(d, "TAXACCOMTOTAL");
    }
}

// The line's action code (rows without one are stock lines), its origin, and its withholding.
void TDocumentModelBuilder::AddLineAction(TUBLDocument& Doc, TKalem& Line, const TLineContext& C) {
    const platform::db::DataSet& h = q_.Header();
    foundation::TupQuery& d = q_.Items();
    const long double r = C.r;
    std::string action = C.HasActionCode ? Text(d, "ACTIONCODE") : std::string();
    if (C.HasActionCode && action.empty()) {
        action = "STOCK";
    }
    if (Doc.KamuFaturasi && (action == "STOCK" || action == "EXPREV")) {
        Line.Mensei = TMensei();
    }
    if (Has(h, "DMOINVOICE") && Bool(h, "DMOINVOICE") && (action == "STOCK" || action == "EXPREV")) {
        Doc.DMOInvoice = true;
    }
    if (C.Invoice && (Doc.Tipi == TBelgeTipi::TEVKIFAT || Doc.Tipi == TBelgeTipi::TEVKIFATIADE) &&
        Float(d, "TAKEUPMULTITEM") > 0 && Float(d, "TAKEUPDIVITEM") > 0) {
        Line.Tevkifat = std::make_unique<TVergi>();
        TVergi& w = *Line.Tevkifat;
        w.isWithHolding = true;
        w.TRMatrah = Float(d, "VATTOTAL") - Float(d, "TAKEUPTAXSUMITEM");
        w.Matrah = Float(d, "VATTOTAL") / r;
        w.Tutar = Float(d, "TAKEUPTAXSUMITEM") / r;
        w.TRTutar = Float(d, "TAKEUPTAXSUMITEM");
        w.Oran = Float(d, "TAKEUPMULTITEM") * 100 / Float(d, "TAKEUPDIVITEM");
    }
}

}  // namespace morvant::core
