/*
 * Fills a TUBLDocument from the open header and item rows of q_ in a fixed order, raising a
 * runtime_error with a Turkish text wherever the data cannot make a valid document. Later steps
 * lean on earlier ones: header taxes summed from the lines feed the exempt VAT and the exemption
 * notes, and the totals precede the discounts that take freight and insurance out of them. The
 * delivery address kept by ReadExportAddress lives only until the lines are built, and exemption_
 * caches the last exemption description looked up.
 */
#include "core/DocumentModelBuilder.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "core/DocumentBuildFields.h"
#include "core/ScalarSQL.h"
#include "core/UBLContractNames.h"
#include "core/ueDocumentProvider.h"
#include "foundation/CompanyContext.h"
#include "foundation/DateUtils.h"
#include "foundation/NumberFormat.h"
#include "foundation/RoundValue.h"
#include "foundation/SgkTaxNumber.h"
#include "foundation/SqlLib.h"
#include "foundation/TextUtils.h"
#include "platform/host/Utf8.h"

// The header of the model: dates, payment, type, parties, withholding, totals, discounts, references,
// notes, despatch data, bank accounts and descriptions. Parties and lines have their own files.
namespace morvant::core {

using foundation::TDocumentType;
using namespace build;

namespace {

// The query ends at the equals sign: callers append the quoted DELIVERYADDRESSID and the company
// filter.
constexpr const char* kExportAddressSql =
    "SELECT ADDRESS1,ADDRESS2,ADDRESS3,POSTALCODE,TOWN,CITY,COUNTRY FROM VE_GLBADDRESS WHERE GLBADDRESSID =";

bool IsInvoice(TDocumentType kind) {
    return kind == TDocumentType::dteInvoice || kind == TDocumentType::dteArchiveInvoice;
}

// The passenger-carried scenario counts as export too: it fixes the type to ISTISNA and adds the
// customs party.
bool IsExport(TFaturaSenaryo senaryo) {
    return senaryo == TFaturaSenaryo::IHRACAT || senaryo == TFaturaSenaryo::YOLCUBERABERFATURA;
}

std::unique_ptr<TAddress> ReadAddress(const platform::db::DataSet& row) {
    auto address = std::make_unique<TAddress>();
    address->BuildingName = Text(row, "ADDRESS1");
    address->BuildingNumber = Text(row, "ADDRESS2");
    address->StreetName = Text(row, "ADDRESS3");
    address->CitySubdivisionName = Text(row, "TOWN");
    address->CityName = Text(row, "CITY");
    address->PostalZone = Text(row, "POSTALCODE");
    address->CountryName = Text(row, "COUNTRY");
    return address;
}

// Keeps 1, 10, 30, 48 and 97 as they are; any other code, 0 included, becomes 4.
int PaymentMeansCode(int code) {
    return code == 1 || code == 10 || code == 30 || code == 48 || code == 97 ? code : 4;
}

// Only spaces go, so "8 05" compares as "805"; tabs stay.
std::string RemoveBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// The date of a despatch advice or order the document refers to; a reference is written with its date.
TDateTime ReferenceDate(const platform::db::DataSet& row, const std::string& number, const char* what) {
    // A null TRANSDATE fails the whole build; the message quotes at most 40 characters of the
    // reference number.
    const std::optional<TDateTime> date = Date(row, "TRANSDATE");
    if (!date) {
        throw std::runtime_error("Belgeye bağlı '" + platform::host::Utf8Excerpt(number, 40) + "' numaralı " +
                                 what + " tarihi (TRANSDATE) boş; tarihi girilmeden belge gönderilemez.");
    }
    return *date;
}

// The extra notes go on top, each new one above the last.
void Top(TUBLDocument& doc, std::string note) {
    // Inserting at the front reverses the call order: of two Top calls the second ends up first.
    doc.Notlar.insert(doc.Notlar.begin(), std::move(note));
}

}  // namespace

TDocumentModelBuilder::TDocumentModelBuilder(TDocumentQueries& Queries, const tEProvider& Provider,
                                             TDocumentType Kind, TDocumentType MethodClass,
                                             TManualReceiver& Receiver)
    : q_(Queries), provider_(Provider), kind_(Kind), methodClass_(MethodClass), receiver_(Receiver) {}

// Only export scenarios read the address; one missing from VE_GLBADDRESS for this company stops
// the build.
void TDocumentModelBuilder::ReadExportAddress(TFaturaSenaryo Senaryo) {
    if (!IsExport(Senaryo)) {
        return;
    }
    const platform::db::DataSet& h = q_.Header();
    auto address =
        foundation::OpenDataClass(kExportAddressSql + foundation::QuotedText(Text(h, "DELIVERYADDRESSID")) +
                                      " AND " + foundation::GetCompanyFilter(),
                                  Connection());
    if (address->IsEmpty()) {
        throw std::runtime_error(
            "İhracat veya Yolcu Beraber Faturaların Teslimat adresi zorunludur\r\nİlgili Faturayı "
            "düzenleyiniz");
    }
    teslimAdresi_ = ReadAddress(*address);
}

// Opens the account of the header's ACTID and the company before any step runs; r is the exchange
// rate the lira amounts are divided by.
void TDocumentModelBuilder::Build(TUBLDocument& Doc, TFaturaSenaryo Senaryo, long double r, int ReceiptID) {
    const platform::db::DataSet& h = q_.Header();
    q_.OpenAct(Int(h, "ACTID"));
    q_.OpenCompany();

    Doc.CurrExchange = r;
    ReadHeaderFields(Doc);
    Doc.Senaryo = Senaryo;
    // Set before AddParties, which adds the customs party from it, and before ComputeDiscounts and
    // AddExemption, which read it.
    Doc.isEIhracat = IsExport(Senaryo);
    ReadDocumentType(Doc, Senaryo);
    AddParties(Doc);

    Doc.Kalemler = std::make_unique<TKalemler>();
    AddDocumentLines(Doc, r, ReceiptID);
    // Dropped once the lines are built, so a later document starts without it unless
    // ReadExportAddress sets it again.
    teslimAdresi_.reset();
    if (Doc.Kalemler->Count() == 0) {
        throw std::runtime_error("Belgenin hiç satırı yok; satırsız belge gönderilemez.");
    }
    // Sums the header taxes from the lines; AddExemptVat and AddNotes read Vergiler->ToplamVergi
    // only after this.
    Doc.BaslikVergileriHesapla();

    AddWithholding(Doc, r);
    AddExemptVat(Doc);
    // Before ComputeDiscounts, which subtracts freight and insurance from the KalemToplamTutar set
    // here; AddExportNotes later quotes OdenecekTutar.
    ComputeTotals(Doc, r);
    ComputeDiscounts(Doc, r);
    AddReferences(Doc);
    AddNotes(Doc, Senaryo);
    AddExemption(Doc);
    AddExportNotes(Doc);
    // A despatch advice gets its shipment data; every other kind gets the amount-in-words prefix,
    // and only invoices list bank accounts.
    if (kind_ == TDocumentType::dteDespatch) {
        AddDespatchData(Doc);
    } else {
        Doc.YazileBelgeTutari = "YALNIZ ";
        if (IsInvoice(kind_)) {
            AddBanks(Doc);
        }
    }
    AddDescriptions(Doc);

    Doc.SirketLogosuEkle(q_.CompanyLogoBase64());
    Doc.SirketImzaResmiEkle(q_.CompanySignBase64());
}

void TDocumentModelBuilder::ReadHeaderFields(TUBLDocument& Doc) {
    const platform::db::DataSet& h = q_.Header();
    const std::optional<TDateTime> issued = Date(h, "TRANSDATE");
    if (!issued) {
        throw std::runtime_error("Belgenin tarihi (TRANSDATE) boş; tarihsiz belge gönderilemez.");
    }
    Doc.Tarih = *issued;
    // Without a due date or an entry time the model keeps its own: no due date, midnight.
    if (const std::optional<TDateTime> due = Date(h, "DUEDATE")) {
        Doc.Vade = *due;
    }
    Doc.VadeGun = Int(h, "DUEDAY");
    if (const std::optional<TDateTime> entered = Date(h, "INSERTDATE")) {
        Doc.Saat = *entered;
    }

    // The payment columns come as a group: only a view with ISNETSALE is read for the payment
    // means, note, due date and channel.
    if (Has(h, "ISNETSALE")) {
        Doc.InternetSatisi = Bool(h, "ISNETSALE");
        Doc.OdemeSekli = PaymentMeansCode(Int(h, "PAYMENTMEANSCODE"));
        Doc.OdemeNotu = Text(h, "INSTRUCTIONNOTE");
        // A missing due date is no payment date (it would read 1899-12-30).
        const platform::db::Field& due = h.FieldByName("PAYMENTDUEDATE");
        Doc.OdemeTarihi = due.IsNull() ? std::string() : due.AsDateTime().ToIsoDate();
        // A non-null date may still be a zero date; either rendering is cleared too.
        if (Doc.OdemeTarihi == "1899-12-29" || Doc.OdemeTarihi == "1899-12-30") {
            Doc.OdemeTarihi.clear();
        }
        Doc.OdemeAracisi = Doc.OdemeTarihi.empty() ? std::string() : Text(h, "PAYMENTCHANNELCODE");
    }
    if (Has(h, "SALESTYPE")) {
        const int salesType = Int(h, "SALESTYPE");
        // Values outside 0 to 6 leave the model's sales type as it was.
        if (salesType >= 0 && salesType <= 6) {
            Doc.SatisTipi = static_cast<foundation::TSalesType>(salesType);
        }
    }
    Doc.No = Text(h, "RECEIPTNO");
    // False unless the header has ISGOVINVOICE set; a government invoice also drops the company
    // IBANs.
    Doc.KamuFaturasi = false;
    // Stopaj is taken only from a positive rate; otherwise rate and amount keep the model's
    // values.
    if (Has(h, "STOPAJRATE") && Float(h, "STOPAJRATE") > 0) {
        Doc.StopajRate = Float(h, "STOPAJRATE");
        Doc.StopajTutar = Float(h, "STOPAJ");
    }
    if (Has(h, "ISGOVINVOICE") && Bool(h, "ISGOVINVOICE")) {
        Doc.KamuFaturasi = true;
        Doc.SirketIban = TIbans();
    }
}

void TDocumentModelBuilder::ReadDocumentType(TUBLDocument& Doc, TFaturaSenaryo Senaryo) {
    const platform::db::DataSet& h = q_.Header();
    if (IsExport(Senaryo)) {
        Doc.Tipi = TBelgeTipi::ISTISNA;
    } else {
        // StrToBelgeTipi maps the derived name, with 255 meaning no match.
        const std::string typeName = GetDocumentType(q_.Header(), q_.Items());
        const std::uint8_t tipi = StrToBelgeTipi(typeName);
        if (tipi != 255) {
            Doc.Tipi = static_cast<TBelgeTipi>(tipi);
        } else if (kind_ != TDocumentType::dteGrowers) {
            // Producer receipts carry no type code; any other document would go out with a type it is not.
            throw std::runtime_error("Belge tipi belirlenemedi: TRANSTYPE = " + Text(h, "TRANSTYPE"));
        }
    }
    Doc.IrsaliyeTipi = 0;
    if (kind_ == TDocumentType::dteDespatch) {
        // TRANSTYPE 220 keeps 220 as the despatch type; any other value gives 102.
        Doc.IrsaliyeTipi = Int(h, "TRANSTYPE") == 220 ? 220 : 102;
    }
    const std::string currency = Text(h, "CURRCODE");
    // A currency code with no known counterpart comes back empty and stops the build.
    Doc.BelgeParaBirimi = GetCurrencyUniCode(currency);
    if (Doc.BelgeParaBirimi.empty()) {
        throw std::runtime_error(UnknownCurrencyText(currency));
    }
}

void TDocumentModelBuilder::AddParties(TUBLDocument& Doc) {
    const platform::db::DataSet& h = q_.Header();
    Doc.Alici = std::make_unique<TMuhatap>("Alıcı", &Doc);
    FillParty(*Doc.Alici);
    if (Doc.KamuFaturasi) {
        // When the government account is the buyer's own, that party is filled in the buyer role.
        Doc.KamuOYK =
            std::make_unique<TMuhatap>(Int(h, "ACTID") == Int(h, "ACTID_GOV") ? "Alıcı" : "KamuOYK", &Doc);
        FillParty(*Doc.KamuOYK);
    }
    Doc.Gonderici = std::make_unique<TMuhatap>("Gönderici", &Doc);
    FillParty(*Doc.Gonderici);
    if (Doc.isEIhracat) {
        Doc.Gumruk_Mustesarligi = std::make_unique<TMuhatap>("Gümrük", &Doc);
        FillParty(*Doc.Gumruk_Mustesarligi);
    }
}

std::string TDocumentModelBuilder::GetMuafiyetString(const platform::db::DataSet& DS) const {
    // A view without EXCLUDEREASON gives an empty reason instead of a field-not-found error.
    const platform::db::Field* code = DS.FindField("EXCLUDEREASON");
    if (code == nullptr) {
        return {};
    }
    return foundation::TrimStr(ExemptionDescription(code->AsString()));
}

const std::string& TDocumentModelBuilder::ExemptionDescription(const std::string& Code) const {
    static const std::string none;
    // A blank code names no exemption: there is nothing to look up.
    if (foundation::TrimStr(Code).empty()) {
        return none;
    }
    // One code and its description are cached: repeated calls with the same code query GLBSPECDEF
    // once, another code replaces the pair. The returned reference stays valid only until a call
    // with a different code.
    if (!exemption_ || exemption_->first != Code) {
        exemption_.emplace(
            Code, foundation::GetSqlValue(
                      "SELECT DESCRIPTION FROM GLBSPECDEF WHERE " + foundation::GetCompanyFilter() +
                          " AND ROOTFIELD = 'EXCLUDEREASON' AND CODE = " + foundation::QuotedText(Code),
                      Connection()));
    }
    return exemption_->second;
}

std::string TDocumentModelBuilder::GetIhracatKayitString(const platform::db::DataSet& /*DS*/) const {
    return {};
}

std::string TDocumentModelBuilder::GetDocumentType(platform::db::DataSet& DS, platform::db::DataSet& Detail) {
    // Withholding means a positive header TAKEUPTAXSUM, or else a positive sum of TAKEUPTAXSUMITEM
    // over all item rows; the loop leaves the item cursor on the last row. Evaluated only on the
    // branches that call it.
    const auto withholding = [&] {
        if (Float(DS, "TAKEUPTAXSUM") > 0) {
            return true;
        }
        const TColumn item(Detail, "TAKEUPTAXSUMITEM");
        double sum = 0;
        for (Detail.First(); !Detail.Eof(); Detail.Next()) {
            sum += Float(item);
        }
        if (!Detail.IsEmpty()) {
            Detail.Last();
        }
        return sum > 0;
    };
    const std::string transType = Text(DS, "TRANSTYPE");
    std::string result;
    // A sale is tested in turn: export-registered, withholding, then by VAT: none with a
    // special-base reason gives OZELMATRAH, any VAT gives SATIS, and otherwise the sign of the
    // accommodation tax chooses KONAKLAMAVERGISI, SATIS or ISTISNA.
    if (transType == "101") {
        if (Bool(DS, "EXPORTENTRY")) {
            result = "IHRACKAYITLI";
        } else if (withholding()) {
            result = "TEVKIFAT";
        } else {
            const std::string reason = RemoveBlanks(Text(q_.Header(), "EXCLUDEREASON"));
            // Compared as text of exactly three characters, so "805" is in range while "80" and
            // "8120" are not.
            const bool specialBase = reason.size() == 3 && reason >= "801" && reason <= "812";
            if (Float(DS, "VATSUM") == 0 && specialBase) {
                result = "OZELMATRAH";
            } else if (Float(DS, "VATSUM") != 0) {
                result = "SATIS";
            } else {
                // Reads the row the item cursor rests on, which after withholding() is the last
                // one; no items counts as zero, giving ISTISNA.
                const double accommodation = Detail.IsEmpty() ? 0 : Float(Detail, "TAXACCOMTOTAL");
                result = accommodation > 0 ? "KONAKLAMAVERGISI" : accommodation < 0 ? "SATIS" : "ISTISNA";
            }
        }
        // Overrides every sale type above, export-registered included, when the header withholds
        // nothing and its TAXNO is the SGK one.
        if (Float(DS, "TAKEUPTAXSUM") == 0 && Text(DS, "TAXNO") == foundation::SgkTaxNumber) {
            result = "SGK";
        }
    } else if (transType == "204") {
        result = withholding() ? "TEVKIFATIADE" : "IADE";
    } else if (transType == "102") {
        const int type = Int(DS, "EDOCTYPE");
        // EDOCTYPE 0 is a plain shipment; any other value is taken as a TBelgeTipi and named. An
        // unlisted TRANSTYPE gives an empty name.
        result = type == 0 ? "SEVK" : BelgeTipiName(static_cast<TBelgeTipi>(type));
    } else if (transType == "220") {
        result = "SEVK";
    }
    return result;
}

void TDocumentModelBuilder::AddWithholding(TUBLDocument& Doc, long double r) {
    const platform::db::DataSet& h = q_.Header();
    // Only invoices of type TEVKIFAT or TEVKIFATIADE carry a withholding tax.
    if (!IsInvoice(kind_) || (Doc.Tipi != TBelgeTipi::TEVKIFAT && Doc.Tipi != TBelgeTipi::TEVKIFATIADE)) {
        return;
    }
    const long double divisor =
        CheckedDivisor(Float(h, "TAKEUPDIV"), "Tevkifat oranının paydası (TAKEUPDIV)");
    // The rate as a percentage: TAKEUPMULT 9 over TAKEUPDIV 10 gives 90.
    const double rate = static_cast<double>(Float(h, "TAKEUPMULT") * 100 / divisor);
    const std::string reason = foundation::TrimStr(Text(h, "EXCLUDEREASON"));
    std::string name;
    if (!reason.empty()) {
        // A blank reason skips the name query and the tax goes out as 650, "Diğerleri"; the query
        // itself uses the untrimmed EXCLUDEREASON.
        name = foundation::TrimStr(foundation::GetSqlValue(
            "SELECT DESCRIPTION FROM GLBSPECDEF WHERE " + foundation::GetCompanyFilter() +
                " AND CODE = " + foundation::QuotedText(Text(h, "EXCLUDEREASON")),
            Connection()));
    }
    Doc.Tevkifat = reason.empty() ? std::make_unique<TVergi>("650", "Diğerleri")
                                  : std::make_unique<TVergi>(reason, name);
    Doc.Tevkifat->isWithHolding = true;
    // TRMatrah and TRTutar stay in lira, Matrah and Tutar are divided by r: VATSUM 200,
    // TAKEUPTAXSUM 180 and r 1 give base 200, amount 180 and TRMatrah 20.
    Doc.Tevkifat->TRMatrah = Float(h, "VATSUM") - Float(h, "TAKEUPTAXSUM");
    Doc.Tevkifat->Matrah = Float(h, "VATSUM") / r;
    Doc.Tevkifat->Tutar = Float(h, "TAKEUPTAXSUM") / r;
    Doc.Tevkifat->TRTutar = Float(h, "TAKEUPTAXSUM");
    Doc.Tevkifat->Oran = rate;
}

// An invoice without any tax states a zero VAT with its exemption.
void TDocumentModelBuilder::AddExemptVat(TUBLDocument& Doc) {
    // Only invoices whose header taxes sum to zero; the zero VAT with code 350 is added only when
    // there is no tax entry at all, so zero-sum entries stay as they are.
    if (!IsInvoice(kind_) || Doc.Vergiler->ToplamVergi != 0) {
        return;
    }
    std::string reason = foundation::TrimStr(Text(q_.Header(), "DESCRIPTION2"));
    if (reason.empty()) {
        reason = "Diğerleri";
    }
    if (Doc.Vergiler->Count() == 0) {
        auto tax = std::make_unique<TVergi>("0015", "KDV");
        tax->MuafiyetKodu = "350";
        tax->MuafiyetAciklama = reason;
        Doc.Vergiler->Add(std::move(tax));
    }
}

void TDocumentModelBuilder::ComputeTotals(TUBLDocument& Doc, long double r) {
    const platform::db::DataSet& h = q_.Header();
    // ts is the header's VAT, accommodation and special tax, zero on a view without TAXACCOMTOTAL.
    const double ts = Has(h, "TAXACCOMTOTAL")
                          ? Float(h, "VATSUM") + Float(h, "TAXACCOMTOTAL") + Float(h, "TAXPRIVATESUM")
                          : 0;
    const bool w = Doc.StopajTutar > 0 || Doc.Tevkifat != nullptr;
    // l marks a lira document (empty CURRCODE) with stopaj or withholding, whose totals come from
    // the lira gross instead of CURRTOTAL.
    const bool l = w && Text(h, "CURRCODE").empty();
    const long double gross = Float(h, "PRODUCTSUM") + ts - Float(h, "DISCOUNTSUM");
    const long double currTotal = Float(h, "CURRTOTAL");
    // The taxes leave the line total and discount and withheld tax return to it: with r 1,
    // CURRTOTAL 1180, DISCOUNTSUM 0, TAKEUPTAXSUM 0 and ts 180 it is 1000.
    Doc.KalemToplamTutar =
        (l ? gross : currTotal) + Float(h, "DISCOUNTSUM") / r + Float(h, "TAKEUPTAXSUM") / r - ts / r;
    // A producer receipt's total is what the farmer is paid, after the deductions; its lines add up to the
    // goods' value, which its lira figures already take from PRODUCTSUM.
    if (kind_ == TDocumentType::dteGrowers) {
        Doc.KalemToplamTutar = Float(h, "PRODUCTSUM") / r;
    }
    Doc.VergiHaricTutar = Float(h, "BREAKTOTAL") / r;
    if (Has(h, "ROTATECURRTOTAL")) {
        // Added as stored, not divided by r.
        Doc.VergiHaricTutar += Float(h, "ROTATECURRTOTAL");
    }
    Doc.VergiDahilTutar = kind_ == TDocumentType::dteGrowers ? Doc.KalemToplamTutar : (l ? gross : currTotal);
    Doc.ToplamIndirim = Float(h, "DISCOUNTSUM") / r;
    long double payable = currTotal;
    long double tlPayable = Float(h, "TOTAL");
    // The taxes leave both payable amounts of an export-registered invoice.
    if (IsInvoice(kind_) && (Bool(h, "EXPORTENTRY") || Doc.Tipi == TBelgeTipi::IHRACKAYITLI)) {
        payable -= ts / r;
        tlPayable -= ts;
    }
    // A free invoice is payable at zero in both currencies, whatever its totals.
    if (Bool(h, "ISFREEINVOICE")) {
        payable = 0;
        tlPayable = 0;
    }
    Doc.OdenecekTutar = payable;
    Doc.TLKalemToplamTutar = Float(h, "PRODUCTSUM");
    Doc.TLVergiHaricTutar = Float(h, "PRODUCTSUM");
    // PRODUCTSUM for a producer receipt, the lira gross under stopaj or withholding, TOTAL
    // otherwise.
    Doc.TLVergiDahilTutar =
        kind_ == TDocumentType::dteGrowers ? Float(h, "PRODUCTSUM") : (w ? gross : Float(h, "TOTAL"));
    Doc.TLToplamIndirim = Float(h, "DISCOUNTSUM");
    Doc.TLOdenecekTutar = tlPayable;
}

// Document discounts: the base is in the document currency already, so each amount is divided by the
// exchange rate once. An export document's freight and insurance leave the line total.
void TDocumentModelBuilder::ComputeDiscounts(TUBLDocument& Doc, long double r) {
    const platform::db::DataSet& h = q_.Header();
    long double base = Float(h, "PRODUCTSUM") / r;
    // Discounts chain: each one's base is what the previous ones left, in the order amount 1, rate
    // 1, rate 2, amount 2. With PRODUCTSUM 1000, r 1, DISCOUNTTOTAL1 100 and DISCOUNT1 10, the
    // first takes 100 of 1000, the second the rounded 10 percent of 900.
    const auto amountDiscount = [&](TDiscount& discount, const char* column) {
        discount.MultiplierFactor = 0;
        discount.Amount = Float(h, column) / r;
        discount.BaseAmount = base;
        base -= discount.Amount;
    };
    const auto rateDiscount = [&](TDiscount& discount, const char* column) {
        const double rate = Float(h, column);
        discount.MultiplierFactor = rate / 100;
        discount.Amount = foundation::RoundValue("-1", static_cast<double>(rate * base / 100));
        discount.BaseAmount = base;
        base -= discount.Amount;
    };
    amountDiscount(Doc.IskontoTutar1, "DISCOUNTTOTAL1");
    rateDiscount(Doc.Iskonto1, "DISCOUNT1");
    rateDiscount(Doc.Iskonto2, "DISCOUNT2");
    amountDiscount(Doc.ISkontoTutar2, "DISCOUNTTOTAL2");

    if (Doc.isEIhracat) {
        // Freight and insurance are taken only when positive; otherwise the model's values stay
        // and are still subtracted below.
        if (Float(h, "TRANSPORTAMOUNT") > 0) {
            Doc.Navlun = Float(h, "TRANSPORTAMOUNT");
        }
        if (Float(h, "INSURANCEAMOUNT") > 0) {
            Doc.Sigorta = Float(h, "INSURANCEAMOUNT");
        }
        Doc.KalemToplamTutar -= Doc.Navlun + Doc.Sigorta;
    }
}

void TDocumentModelBuilder::AddReferences(TUBLDocument& Doc) {
    foundation::TupQuery& despatches = q_.LinkedDespatches();
    foundation::TupQuery& orders = q_.LinkedOrders();
    // Despatch references go only on invoices; one without DOCUMENTNO is referred to by its
    // RECEIPTNO, and the list is sorted by number.
    if (IsInvoice(kind_) && !despatches.IsEmpty()) {
        Doc.Irsaliyeler = std::make_unique<TIrsaliyeler>();
        for (despatches.First(); !despatches.Eof(); despatches.Next()) {
            auto irsaliye = std::make_unique<TUBLIrsaliye>();
            irsaliye->IrsaliyeNo = Text(despatches, "DOCUMENTNO");
            if (irsaliye->IrsaliyeNo.empty()) {
                irsaliye->IrsaliyeNo = Text(despatches, "RECEIPTNO");
            }
            irsaliye->Tarih = ReferenceDate(despatches, irsaliye->IrsaliyeNo, "irsaliyenin");
            Doc.Irsaliyeler->Add(std::move(irsaliye));
        }
        Doc.Irsaliyeler->QSort("IrsaliyeNo", TSortType::stAsc);
    }
    if (!orders.IsEmpty()) {
        // Orders apply to every kind: a list already on the model is kept and extended, an order
        // number already in it is skipped, and the whole list is sorted.
        if (!Doc.Siparisler) {
            Doc.Siparisler = std::make_unique<TSiparisler>();
        }
        for (orders.First(); !orders.Eof(); orders.Next()) {
            const std::string number = Text(orders, "DOCUMENTNO");
            if (Doc.Siparisler->Exists(number)) {
                continue;
            }
            auto siparis = std::make_unique<TUBLSiparis>();
            siparis->EvrakNo = number;
            siparis->Tarih = ReferenceDate(orders, number, "siparişin");
            Doc.Siparisler->Add(std::move(siparis));
        }
        Doc.Siparisler->QSort("EvrakNo", TSortType::stAsc);
    }
}

void TDocumentModelBuilder::AddNotes(TUBLDocument& Doc, TFaturaSenaryo Senaryo) {
    const platform::db::DataSet& h = q_.Header();
    // Not2 is set only from a non-empty NOTES2; every later Top note lands above the NOTES lines.
    if (!Text(h, "NOTES2").empty()) {
        std::vector<std::string> not2;
        foundation::SetStringsText(Text(h, "NOTES2"), not2);
        Doc.Not2 = std::move(not2);
    }
    // Plain text: the writer escapes it where it becomes XML.
    foundation::SetStringsText(Text(h, "NOTES"), Doc.Notlar);

    const double taxTotal = static_cast<double>(Doc.Vergiler->ToplamVergi);
    const std::string excludeReason = Text(h, "EXCLUDEREASON");
    // Only the EFB providers list the orders as notes; each order's date line ends up above its
    // number line.
    if (IsInvoice(kind_) && (Doc.ProviderName == "EFB" || Doc.ProviderName == "EFB_eArsiv") &&
        Doc.Siparisler) {
        for (int i = 0; i < Doc.Siparisler->Count(); ++i) {
            Top(Doc, "Sipariş No     : " + Doc.Siparisler->Get(i)->EvrakNo);
            Top(Doc, "Sipariş Tarihi : " +
                         foundation::FormatDateTime("dd/mm/yyyy", Doc.Siparisler->Get(i)->Tarih));
        }
    }
    if (Doc.Tipi == TBelgeTipi::IHRACKAYITLI) {
        Top(Doc, "İhracat Nedeni : " + GetIhracatKayitString(h));
    }
    // On an e-invoice, zero tax with a reason fills the exemption fields (not on the
    // passenger-carried scenario), zero tax without one adds the fixed 350 note, and positive tax
    // with a reason becomes a note; a negative total adds nothing.
    if (kind_ == TDocumentType::dteInvoice) {
        if (taxTotal == 0 && Senaryo != TFaturaSenaryo::YOLCUBERABERFATURA && !excludeReason.empty()) {
            Doc.MuafiyetKodu = excludeReason;
            Doc.MuafiyetNedeni = GetMuafiyetString(h);
        } else if (taxTotal == 0) {
            Top(Doc, "Vergi İstisna Nedeni : 350 - Diğerleri");
        } else if (taxTotal > 0 && !excludeReason.empty()) {
            Top(Doc, "Vergi İstisna Nedeni : " + excludeReason + " - " + GetMuafiyetString(h));
        }
    }
    // An e-archive invoice with zero tax and a reason takes only the code, not its text; without a
    // reason it gets the fixed 350 note.
    if (kind_ == TDocumentType::dteArchiveInvoice) {
        if (taxTotal == 0 && !excludeReason.empty()) {
            Doc.MuafiyetKodu = excludeReason;
        } else if (taxTotal == 0) {
            Top(Doc, "Vergi İstisna Nedeni : 350 - Diğerleri");
        }
    }
}

// An export document states its exemption in every tax subtotal, and GİB refuses it without the reason's
// text: the code's known text, or else the exemption its lines carry.
void TDocumentModelBuilder::AddExemption(TUBLDocument& Doc) {
    if (!Doc.isEIhracat) {
        return;
    }
    // The text is looked up from the header's code first; the line taxes are searched only when
    // code or text is still missing.
    if (!Doc.MuafiyetKodu.empty() && Doc.MuafiyetNedeni.empty()) {
        Doc.MuafiyetNedeni = GetMuafiyetString(q_.Header());
    }
    if (!Doc.MuafiyetKodu.empty() && !Doc.MuafiyetNedeni.empty()) {
        return;
    }
    const TVergi* lineExemption = nullptr;
    for (int i = 0; i < Doc.Kalemler->Count() && lineExemption == nullptr; ++i) {
        const TVergiler& taxes = Doc.Kalemler->Get(i)->Vergiler;
        for (int t = 0; t < taxes.Count() && lineExemption == nullptr; ++t) {
            // The first line tax with an exemption code, matching the document's code when it has
            // one, supplies both code and text; with none found both stay as they were.
            if (!taxes.Get(t)->MuafiyetKodu.empty() &&
                (Doc.MuafiyetKodu.empty() || taxes.Get(t)->MuafiyetKodu == Doc.MuafiyetKodu)) {
                lineExemption = taxes.Get(t);
            }
        }
    }
    if (lineExemption != nullptr) {
        Doc.MuafiyetKodu = lineExemption->MuafiyetKodu;
        Doc.MuafiyetNedeni = lineExemption->MuafiyetAciklama;
    }
}

void TDocumentModelBuilder::AddExportNotes(TUBLDocument& Doc) {
    const platform::db::DataSet& h = q_.Header();
    // 1234.5 gives "KONAKLAMA VERGİSİ : 1.234,50.-" followed by CURRCODE.
    if (IsInvoice(kind_) && Doc.Tipi == TBelgeTipi::KONAKLAMAVERGISI) {
        // The amount in the currency the note names.
        Top(Doc, "KONAKLAMA VERGİSİ : " + FormatAmount(static_cast<double>(Doc.OdenecekTutar)) + ".-" +
                     Text(h, "CURRCODE"));
    }
    if (kind_ == TDocumentType::dteInvoice && Doc.isEIhracat) {
        // The date line ends above the number line, since Top puts each new note first.
        if (Bool(h, "EXWITHPASSENGER")) {
            Top(Doc, "PASAPORT NO      : " + Text(h, "PASSPORTNO"));
            Top(Doc, "PASAPORT TARİHİ  : " + Text(h, "PASPORTDATE"));
        }
        if (Float(h, "TRANSPORTAMOUNT") > 0) {
            Top(Doc, "NAVLUN  : " + foundation::FloatToFixedStr(0, Float(h, "TRANSPORTAMOUNT")) + " " +
                         Text(h, "CURRCODE"));
        }
        if (Float(h, "INSURANCEAMOUNT") > 0) {
            Top(Doc, "SİGORTA  : " + foundation::FloatToFixedStr(0, Float(h, "INSURANCEAMOUNT")) + " " +
                         Text(h, "CURRCODE"));
        }
    }
}

void TDocumentModelBuilder::AddDespatchData(TUBLDocument& Doc) {
    const platform::db::DataSet& h = q_.Header();
    const platform::db::Field& despatched = h.FieldByName("ACTUALDESPATCHTIME");
    if (!despatched.IsNull()) {
        const TDateTime when = despatched.AsDateTime();
        Doc.Shipment.ActualDespatchDate = foundation::FormatDateTime("yyyy-mm-dd", when);
        Doc.Shipment.ActualDespatchTime = foundation::FormatDateTime("hh:nn:ss", when);
    } else {
        // A despatch advice states when the goods left; without a recorded time, the document's own date
        // and time (an empty date is no valid despatch advice).
        Doc.Shipment.ActualDespatchDate = foundation::FormatDateTime("yyyy-mm-dd", Doc.Tarih);
        Doc.Shipment.ActualDespatchTime = foundation::FormatDateTime("hh:nn:ss", Doc.Saat);
    }
    // A default driver from the DEFDRV columns is added only when the shipment has none yet.
    if (Doc.Shipment.DriverPersons.empty()) {
        TDriverPerson driver;
        driver.NationalityID = Text(h, "DEFDRVTCNO");
        driver.FirstName = Text(h, "DEFDRVNAME");
        driver.FamilyName = Text(h, "DEFDRVSURNAME");
        driver.Title = "Şoför";
        Doc.Shipment.DriverPersons.push_back(driver);
    }
    auto address =
        foundation::OpenDataClass(kExportAddressSql + foundation::QuotedText(Text(h, "DELIVERYADDRESSID")) +
                                      " AND " + foundation::GetCompanyFilter(),
                                  Connection());
    // Unlike on an export invoice, a missing delivery address is no error here: the shipment
    // carries none. The same-address flag compares the two address ids as text.
    if (!address->IsEmpty()) {
        Doc.Shipment.DeliveryAddress = ReadAddress(*address);
        Doc.Shipment.DeliveryAddress->isSameAddrDeliveryAndInv =
            Text(h, "ADDRESSID") == Text(h, "DELIVERYADDRESSID");
    }
}

void TDocumentModelBuilder::AddBanks(TUBLDocument& Doc) {
    auto banks = foundation::OpenDataClass(
        "SELECT * FROM COMPANYBANK WHERE COMPANYID=" + std::to_string(foundation::CurrentCompanyID),
        Connection());
    // Every bank row of the current company is appended; Doc.Banks is not cleared first.
    for (banks->First(); !banks->Eof(); banks->Next()) {
        Doc.Banks.push_back(TBank{Text(*banks, "BANKA_ADI"), Text(*banks, "CURRCODE"),
                                  Text(*banks, "IBAN_NO"), Text(*banks, "SUBE_ADI"),
                                  Text(*banks, "BANKCODE")});
    }
}

// The descriptions: a despatch advice takes its QR code value from between "<" and ">" of the first one.
void TDocumentModelBuilder::AddDescriptions(TUBLDocument& Doc) {
    const platform::db::DataSet& h = q_.Header();
    const bool despatch = Doc.DokumanTipi == TDocumentType::dteDespatch;
    std::string description1 = Text(h, "DESCRIPTION1");
    if (despatch) {
        const std::size_t open = description1.find('<');
        const std::size_t close = description1.find('>');
        // "Sevk <AB1> notu" gives the QR value "AB1" and the description "Sevk notu", put on top
        // of the notes; with ">" before "<" the QR value is blank.
        if (open != std::string::npos && close != std::string::npos) {
            const std::string inner =
                close > open ? description1.substr(open + 1, close - open - 1) : std::string();
            Doc.DescriptionToQRCodeValue = foundation::TrimStr(inner);
            description1 = foundation::TrimStr(foundation::TrimStr(description1.substr(0, open)) + " " +
                                               foundation::TrimStr(description1.substr(close + 1)));
            Top(Doc, description1);
        }
    }
    if (!Text(h, "DESCRIPTION").empty()) {
        Top(Doc, Text(h, "DESCRIPTION"));
    }
    // A despatch takes DESCRIPTION1 only when something is left of it; an invoice always takes it,
    // even blank, and a producer receipt takes neither.
    if (despatch) {
        if (!description1.empty()) {
            Doc.MasterDescription1 = description1;
        }
        if (!Text(h, "DESCRIPTION2").empty()) {
            Doc.MasterDescription2 = Text(h, "DESCRIPTION2");
        }
    } else if (IsInvoice(Doc.DokumanTipi)) {
        Doc.MasterDescription1 = description1;
    }
}

}  // namespace morvant::core
