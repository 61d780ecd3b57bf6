/*
 * Turns the item rows of an open document into UBL lines: for each detail row it picks a unit and
 * quantity, cascades up to six percentage discounts, fills in export delivery data and attaches
 * the taxes that fit the document's scenario. ApplyDiscount and SpreadLineDiscount do the discount
 * arithmetic for AddDocumentLines. AddDocumentLines reads the header from qryBaslik and the rows
 * from qryDetay_, so both must already be open on the same receipt. Amounts in the rows are in
 * lira; dividing by r gives the document's currency, and many taxes keep both values.
 * MarkStockItems writes the STOCK action code back to rows that have none.
 */
#include <algorithm>

#include "core/DocumentBuildFields.h"
#include "core/ScalarSQL.h"
#include "core/dseDocumentBase.h"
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

// Takes one cascaded discount off Base. A rate of 10 on a base of 1000 gives factor 0.1, amount
// 100 rounded to two decimals, BaseAmount 1000, and leaves Base at 900 for the next discount.
// Non-positive rates are stored unscaled, but the caller only passes positive ones.
void ApplyDiscount(long double& Base, TDiscount& Discount, double Rate) {
    Discount.MultiplierFactor = Rate > 0 ? Rate / 100 : Rate;
    Discount.Amount = foundation::RoundDecimals(2, static_cast<double>(Base * Discount.MultiplierFactor));
    Discount.BaseAmount = Base;
    Base -= Discount.Amount;
}

// Adds whatever DiscountTotal holds beyond the percentage discounts onto those discounts, in
// proportion to each one's amount, and then rebuilds each BaseAmount from Total. Example: Total
// 1000, with 10% then 5%, gives 100 and 45, a sum of 145. A DiscountTotal of 174 leaves 29: the
// first gets +20 (29·100/145) for 120 and the second +9 for 54. The bases become 1000 and 880.
void SpreadLineDiscount(TDiscounts& Discounts, long double Total, long double DiscountTotal) {
    long double sum = 0;
    for (const TDiscount& discount : Discounts) {
        sum += discount.Amount;
    }
    // Only what the percentages explain can be spread in their proportion; nothing to spread on a zero sum.
    if (!(DiscountTotal > sum) || sum == 0) {
        return;
    }
    // The sum is frozen before the loop changes the amounts, so every share is measured against
    // the same original total.
    const long double s0 = sum;
    const long double difference = DiscountTotal - s0;
    long double base = Total;
    for (TDiscount& discount : Discounts) {
        discount.Amount +=
            foundation::RoundDecimals(2, static_cast<double>(difference * discount.Amount / s0));
        // The bases are rebuilt in order, because each later discount applies to what the earlier,
        // now larger, ones leave.
        discount.BaseAmount = base;
        base -= discount.Amount;
    }
}

// Only rows whose ACTIONCODE is an empty string and that belong to this company and receipt are
// touched. The item table's name is the document type's view name with ITEM appended, and the
// receipt id goes in as quoted text.
void TdataModuleDocument::MarkStockItems(TDocumentType DocumentType, int ReceiptID_) {
    foundation::TdataClass update("", DBConnection());
    update.ReQuerySql("UPDATE " + std::string(foundation::DocumentViewNames[DocumentType]) +
                          "ITEM SET ACTIONCODE= 'STOCK'\r\nWHERE " + foundation::GetCompanyFilter() +
                          " AND RECEIPTID = " + foundation::QuotedText(std::to_string(ReceiptID_)) +
                          " AND ACTIONCODE = ''",
                      true);
}

// Appends one TKalem to Doc.Kalemler for each detail row, numbered from 1, and sets document-wide
// flags as it goes: DocumentLineNote, MaxDiscountColumns and DMOInvoice. The parameter r divides
// the lira amounts of the rows into the document's currency, and ReceiptID_ is used for the
// customs lookup.
void TdataModuleDocument::AddDocumentLines(TUBLDocument& Doc, TDocumentType DocumentType, long double r,
                                           int ReceiptID_) {
    const platform::db::DataSet& h = qryBaslik;
    TupQuery& d = qryDetay_;
    const bool invoice =
        DocumentType == TDocumentType::dteInvoice || DocumentType == TDocumentType::dteArchiveInvoice;
    // Rewinds the detail rows, so every call walks all lines from the first, whatever an earlier
    // reader left open.
    d.First();

    std::string exemptionCode;
    std::string exemptionText;
    // An exemption code is used only when the header's EXCLUDEREASON matches a defined reason. An
    // unknown code leaves both code and text empty, so no half-filled exemption reaches a tax.
    if (invoice) {
        const std::string description =
            foundation::GetSqlValue("SELECT DESCRIPTION FROM GLBSPECDEF WHERE " +
                                        foundation::GetCompanyFilter() + " AND ROOTFIELD = 'EXCLUDEREASON'" +
                                        " AND CODE = " + foundation::QuotedText(Text(h, "EXCLUDEREASON")),
                                    DBConnection());
        if (!description.empty()) {
            exemptionCode = Text(h, "EXCLUDEREASON");
            exemptionText = description;
        }
    }
    // Rows without an action code are stock lines; the database learns it once the document is built.
    const bool hasActionCode = Has(d, "ACTIONCODE");

    const bool exportScenario =
        Doc.Senaryo == TFaturaSenaryo::IHRACAT || Doc.Senaryo == TFaturaSenaryo::YOLCUBERABERFATURA;
    const std::string currency = Doc.BelgeParaBirimi;
    const bool lira = currency == "TL" || currency == "TRL" || currency == "TRY";
    const std::string& specialBuyer = foundation::SgkTaxNumber;
    // A buyer whose tax number equals the SGK number gets its VAT recomputed from rate and net
    // total further down, not taken from VATTOTAL.
    const bool specialBuyerVat = Doc.Alici && Doc.Alici->VKNTCKN == specialBuyer;
    const long double headerCurrTotal = Float(h, "CURRTOTAL");

    for (int i = 0; !d.Eof(); d.Next(), ++i) {
        auto kalem = std::make_unique<TKalem>();
        kalem->KalemNo = i + 1;
        kalem->OutstandingQuantity = 0;
        kalem->OrderId.clear();
        std::string name = Text(d, "STOCKNAME");
        const std::string description = Text(d, "DESCRIPTION");

        if (Has(d, "DESCRIPTION2") && !foundation::TrimStr(Text(d, "DESCRIPTION2")).empty()) {
            kalem->Notlar = {"Description2:" + Text(d, "DESCRIPTION2")};
            Doc.DocumentLineNote = true;
        }

        const std::string qtySelect = Text(d, "QTYSELECT");
        std::string unitCode;
        // Looks up the unit code for a unit id in the current company and reopens qryUnit on every
        // call. An unknown id yields an empty code.
        const auto unitOf = [&](int unitId) {
            qryUnit.Close();
            qryUnit.ParamByName("CID").SetAsInteger(foundation::CurrentCompanyID);
            qryUnit.ParamByName("UID").SetAsInteger(unitId);
            qryUnit.Open();
            return qryUnit.IsEmpty() ? std::string() : Text(qryUnit, "UNITCODE");
        };
        // Stock lines take their unit from the stock's conversion rows. The walk stops on the
        // first row when QTYSELECT is empty, or on the row whose 1-based position equals it. With
        // QTYSELECT "5" and three rows the walk runs off the end, and the last row is used.
        if (Int(d, "STOCKID") >= 1) {
            qryGetBirimCevrim.Close();
            qryGetBirimCevrim.ParamByName("COMPANYID").SetAsInteger(foundation::CurrentCompanyID);
            qryGetBirimCevrim.ParamByName("STOCKID").SetAsInteger(Int(d, "STOCKID"));
            qryGetBirimCevrim.Open();
            int position = 1;
            for (qryGetBirimCevrim.First(); !qryGetBirimCevrim.Eof(); qryGetBirimCevrim.Next(), ++position) {
                if (qtySelect.empty() || qtySelect == std::to_string(position)) {
                    break;
                }
            }
            if (qryGetBirimCevrim.Eof() && !qryGetBirimCevrim.IsEmpty()) {
                qryGetBirimCevrim.Last();
            }
            if (!qryGetBirimCevrim.IsEmpty()) {
                unitCode = unitOf(Int(qryGetBirimCevrim, "UNITID"));
            }
        } else if (Int(d, "EXPREVID") >= 1) {
            unitCode = unitOf(Int(d, "UNITID"));
            if (hasActionCode && Text(d, "ACTIONCODE") == "EXPREV") {
                name = GetScalarSQL("SELECT EXPREVNAME FROM EXPREV WHERE EXPREVID=" +
                                    std::to_string(Int(d, "EXPREVID")));
            }
        }
        // A quantity is only written when a unit was found. QTYSELECT "2" or "3" selects QUANTITY2
        // or QUANTITY3, and anything else selects QUANTITY.
        if (!unitCode.empty()) {
            kalem->OlcuBirimi = unitCode;
            kalem->Miktar = qtySelect == "2"   ? Float(d, "QUANTITY2")
                            : qtySelect == "3" ? Float(d, "QUANTITY3")
                                               : Float(d, "QUANTITY");
        }
        if (Float(d, "QUANTITY2") > 0) {
            kalem->Miktar2 = Float(d, "QUANTITY2");
        }
        if (Float(d, "QUANTITY3") > 0) {
            kalem->Miktar3 = Float(d, "QUANTITY3");
        }
        kalem->ProviderName = Provider() != nullptr ? Provider()->Provider : std::string();

        // TOTAL is in lira; dividing by r gives the line amount in the document's currency. It is
        // both the first discount base and the line's Tutar.
        const long double total = Float(d, "TOTAL") / r;
        long double base = total;
        // The six discount columns cascade in order, and a column at zero or below adds no
        // discount entry. So 10 and 5 on 1000 give 100 off 1000 and then 45 off 900.
        for (int n = 1; n <= 6; ++n) {
            const double rate = Float(d, "DISCOUNT" + std::to_string(n));
            if (rate > 0) {
                TDiscount discount;
                ApplyDiscount(base, discount, rate);
                kalem->Iskontolar.push_back(discount);
            }
        }
        // The line's discount total is stored in lira like TOTAL: both in the document currency here.
        SpreadLineDiscount(kalem->Iskontolar, total, Float(d, "DISCOUNTTOTAL") / r);
        // The document needs as many discount columns as its longest discount list.
        Doc.MaxDiscountColumns = std::max(Doc.MaxDiscountColumns, static_cast<int>(kalem->Iskontolar.size()));

        kalem->Tutar = total;
        // Only the first discount rate becomes the multiplier. The others go into DigerIndOranlari
        // as text joined by '+', so rates 5 and 3 in columns 2 and 3 give "%5+%3" once the
        // trailing '+' is removed.
        kalem->IndirimCarpan = total > 0 ? Float(d, "DISCOUNT1") / 100 : 0;
        kalem->IndirimTutar = Float(d, "DISCOUNTTOTAL") / r;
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
        kalem->DigerIndOranlari = others;

        if (exportScenario) {
            // In export scenarios the line amount is the currency total from the row rather than
            // TOTAL/r.
            const long double currTotal = Float(d, "CURRTOTAL");
            if (Float(d, "FOBTOTAL") > 0) {
                kalem->FOBTutar = currTotal - Float(d, "FOBTOTAL");
            }
            // When no FOBTOTAL reduced it, or the reduction left nothing, the FOB amount falls
            // back to the full currency total.
            if (kalem->FOBTutar == 0) {
                kalem->FOBTutar = currTotal;
            }
            kalem->Tutar = currTotal;
            // The header's insurance and freight amounts are shared out by each line's part of the
            // header currency total. A line of 250 in a header of 1000 with 40 insurance gets 10.
            // A zero header total gives every line zero.
            const long double share = headerCurrTotal != 0 ? currTotal / headerCurrTotal : 0;
            kalem->SigortaTutari = Float(h, "INSURANCEAMOUNT") * share;
            kalem->NavlunTutari = Float(h, "TRANSPORTAMOUNT") * share;
        }

        kalem->UrunKodu = Text(d, "STOCKNO");
        // The row's description replaces the stock name only when it is non-empty and different
        // from the name.
        kalem->UrunAdi = !description.empty() && description != name ? description : name;
        kalem->UrunAdi2 = kalem->UrunKodu + " - " + kalem->UrunAdi;
        kalem->BirimFiyat = lira ? Float(d, "PRICE") : Float(d, "CURRPRICE");

        if (exportScenario) {
            kalem->IHRACAT = std::make_unique<TDelivery>();
            TDelivery& delivery = *kalem->IHRACAT;
            delivery.PackagingTypeCode = Text(d, "PACKINGTYPECODE");
            delivery.PackagingID = Text(d, "PACKINGID");
            delivery.Quantity = Int(d, "PQUANTITY");
            delivery.IncoTerms = Text(h, "INCOTERMS");
            // Sends the header's TRANSPORTMODE less 8000, as text: 8003 gives "3".
            delivery.TransportModeCode = std::to_string(Int(h, "TRANSPORTMODE") - 8000);
            // Takes the customs type number of the first invoice item of this receipt with this
            // line's stock, joined through the stock's GTYPEID within its company. When nothing
            // matches, GetSqlValue's result is used as it stands.
            delivery.RequiredCustomsID = foundation::GetSqlValue(
                "SELECT TOP 1 GTYPE.GTYPENO FROM INVOICEITEM\r\nLEFT JOIN STOCK ON STOCK.STOCKID = "
                "INVOICEITEM.STOCKID\r\nLEFT JOIN GTYPE ON GTYPE.GTYPEID = STOCK.GTYPEID AND GTYPE.COMPANYID "
                "= "
                "STOCK.COMPANYID\r\nWHERE INVOICEITEM.RECEIPTID =" +
                    std::to_string(ReceiptID_) +
                    " AND INVOICEITEM.STOCKID=" + std::to_string(Int(d, "STOCKID")),
                DBConnection());
            if (TeslimAdresi) {
                delivery.TeslimAdresi.Assign(*TeslimAdresi);
            }
        }

        // Creates a tax, hands its ownership to the line's Vergiler list and returns a raw pointer
        // for filling it in. The pointer stays valid only as long as the list holds the tax.
        const auto add = [&](const std::string& code, const std::string& taxName) {
            auto tax = std::make_unique<TVergi>(code, taxName);
            TVergi* raw = tax.get();
            kalem->Vergiler.Add(std::move(tax));
            return raw;
        };
        // Export sales carry a zero-rated VAT on the net total. The header's exemption is used
        // when one was found, and the 301 export exemption otherwise.
        if (Doc.Senaryo == TFaturaSenaryo::IHRACAT) {
            TVergi* vat = add("0015", "KDV");
            vat->Matrah = Float(d, "NETTOTAL") / r;
            vat->Oran = 0.0;
            vat->MuafiyetKodu = exemptionCode;
            vat->MuafiyetAciklama = exemptionText;
            if (exemptionCode.empty() && exemptionText.empty()) {
                vat->MuafiyetKodu = "301";
                vat->MuafiyetAciklama = "11/1-a Mal ihracatı";
            }
        } else if (Doc.Senaryo == TFaturaSenaryo::YOLCUBERABERFATURA) {
            TVergi* vat = add("0015", "KDV");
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
                    TVergi* tax = add(t.code, t.name);
                    tax->Matrah = Float(d, "TOTAL");
                    tax->Tutar = Float(d, t.total);
                    tax->TRTutar = Float(d, t.total);
                    tax->Oran = Float(d, t.rate);
                }
            }
        } else {
            // For all other scenarios the OrderId values put accommodation tax first (1), special
            // consumption tax second (2) and VAT third (3).
            const double netTotal = Float(d, "NETTOTAL");
            const double privateTotal = Float(d, "TAXPRIVATETOTAL");
            if (Float(d, "TAXPRIVATE") > 0) {
                std::string code;
                std::string taxName;
                // The working table supplies the special tax's type code and name only when it is
                // open and has a row.
                if (tmpSatirOTV.Active() && !tmpSatirOTV.IsEmpty()) {
                    code = Text(tmpSatirOTV, "TYPECODE");
                    taxName = Text(tmpSatirOTV, "DESCRIPTION");
                }
                // A tax without type code and name is refused: the special consumption tax of list I unless
                // the working table names another.
                if (code.empty()) {
                    code = "0071";
                    taxName = "ÖTV 1.LİSTE";
                }
                TVergi* tax = add(code, taxName);
                tax->Tutar = privateTotal / r;
                tax->TRTutar = privateTotal;
                tax->Matrah = netTotal / r;
                tax->TRMatrah = netTotal;
                tax->Oran = Float(d, "TAXPRIVATE");
                tax->OrderId = 2;
            }
            TVergi* vat = add("0015", "KDV");
            vat->OrderId = 3;
            // The VAT base includes the special consumption tax: a net of 1000 with 200 special
            // tax gives a base of 1200.
            vat->Matrah = (privateTotal + netTotal) / r;
            vat->TRMatrah = privateTotal + netTotal;
            // For the SGK buyer the VAT is the rate times the net total alone. At 20% on a net of
            // 1000 that is 200, whatever VATTOTAL holds.
            if (specialBuyerVat) {
                vat->Tutar = Float(d, "VAT") * netTotal / r / 100;
                vat->TRTutar = Float(d, "VAT") * netTotal / 100;
            } else {
                vat->Tutar = Float(d, "VATTOTAL") / r;
                vat->TRTutar = Float(d, "VATTOTAL");
            }
            vat->Oran = Float(d, "VAT");
            // The exemption is attached only to lines with no VAT.
            if (Float(d, "VATTOTAL") == 0) {
                vat->MuafiyetKodu = exemptionCode;
                vat->MuafiyetAciklama = exemptionText;
            }
            // The stoppage rate comes from the header and carries zero amounts; only its base is
            // filled per line.
            if (Has(h, "STOPAJRATE") && Float(h, "STOPAJRATE") > 0) {
                TVergi* stoppage = add("0003", "GELİR VERGİSİ STOPAJI");
                stoppage->Oran = Float(h, "STOPAJRATE");
                // Amounts in the document's currency, their lira values beside them.
                stoppage->Matrah = Float(d, "TOTAL") / r;
                stoppage->TRMatrah = Float(d, "TOTAL");
                stoppage->Tutar = 0;
                stoppage->TRTutar = 0;
            }
            // The header's rate decides whether the accommodation tax is added, but the rate and
            // total written come from the row.
            if (Has(h, "TAXACCOMRATE") && Float(h, "TAXACCOMRATE") > 0) {
                TVergi* accommodation = add("0059", "KONAKLAMAVERGISI");
                accommodation->OrderId = 1;
                accommodation->Oran = Float(d, "TAXACCOMRATE");
                accommodation->Matrah = netTotal / r;
                accommodation->TRMatrah = netTotal;
                accommodation->Tutar = Float(d, "TAXACCOMTOTAL") / r;
                accommodation->TRTutar = Float(d, "TAXACCOMTOTAL");
            }
        }

        // A missing ACTIONCODE column leaves the action empty. An existing but empty value counts
        // as STOCK, matching what MarkStockItems later writes.
        std::string action = hasActionCode ? Text(d, "ACTIONCODE") : std::string();
        if (hasActionCode && action.empty()) {
            action = "STOCK";
        }
        // Origin data and the DMO flag apply only to stock and expense/revenue lines.
        if (Doc.KamuFaturasi && (action == "STOCK" || action == "EXPREV")) {
            kalem->Mensei = TMensei();
        }
        if (Has(h, "DMOINVOICE") && Bool(h, "DMOINVOICE") && (action == "STOCK" || action == "EXPREV")) {
            Doc.DMOInvoice = true;
        }
        // A withholding is attached only to invoices of a withholding type whose row gives both
        // parts of the ratio. The rate is multiplier·100/divisor, so 5 and 10 give 50.
        if (invoice && (Doc.Tipi == TBelgeTipi::TEVKIFAT || Doc.Tipi == TBelgeTipi::TEVKIFATIADE) &&
            Float(d, "TAKEUPMULTITEM") > 0 && Float(d, "TAKEUPDIVITEM") > 0) {
            kalem->Tevkifat = std::make_unique<TVergi>();
            TVergi& w = *kalem->Tevkifat;
            w.isWithHolding = true;
            w.TRMatrah = Float(d, "VATTOTAL") - Float(d, "TAKEUPTAXSUMITEM");
            w.Matrah = Float(d, "VATTOTAL") / r;
            w.Tutar = Float(d, "TAKEUPTAXSUMITEM") / r;
            w.TRTutar = Float(d, "TAKEUPTAXSUMITEM");
            w.Oran = Float(d, "TAKEUPMULTITEM") * 100 / Float(d, "TAKEUPDIVITEM");
        }
        // Ownership of the line passes to the document, and kalem is empty after this.
        Doc.Kalemler->Add(std::move(kalem));
    }
}

}  // namespace morvant::core
