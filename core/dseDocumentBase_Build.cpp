#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/DocumentBuildFields.h"
#include "core/DocumentFolders.h"
#include "core/ScalarSQL.h"
#include "core/UBLContractNames.h"
#include "core/UBLWriter.h"
#include "core/dseDocumentBase.h"
#include "core/ueDocumentProvider.h"
#include "foundation/CompanyContext.h"
#include "foundation/DateUtils.h"
#include "foundation/LogFile.h"
#include "foundation/NumberFormat.h"
#include "foundation/RoundValue.h"
#include "foundation/ServerProgramPath.h"
#include "foundation/SgkTaxNumber.h"
#include "foundation/SqlLib.h"
#include "foundation/TextUtils.h"
#include "foundation/uUtility_eBelge.h"
#include "platform/host/AtomicFile.h"
#include "platform/xml/XmlDocument.h"

// Building the UBL document of the receipt that MakeDocumentQuery opened: header, totals, discounts,
// withholding, notes, references, despatch data and bank accounts; parties and lines come from their own
// files. The XML is saved under the document's name in the kind's output folder.
namespace morvant::core {

using foundation::TDocumentType;
using namespace build;

namespace {

constexpr const char* kExportAddressSql =
    "SELECT ADDRESS1,ADDRESS2,ADDRESS3,POSTALCODE,TOWN,CITY,COUNTRY FROM VE_GLBADDRESS WHERE GLBADDRESSID =";

bool IsInvoice(TDocumentType kind) {
    return kind == TDocumentType::dteInvoice || kind == TDocumentType::dteArchiveInvoice;
}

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

std::string UuidColumn(TDocumentType kind) {
    switch (kind) {
        case TDocumentType::dteInvoice:
            return "EINVGUID";
        case TDocumentType::dteArchiveInvoice:
            return "EARCHGUID";
        case TDocumentType::dteDespatch:
            return "EDESGUID";
        default:
            return "EGROWGUID";
    }
}

std::string KindWord(TDocumentType kind) {
    switch (kind) {
        case TDocumentType::dteInvoice:
            return "eFatura";
        case TDocumentType::dteArchiveInvoice:
            return "eArsiv";
        case TDocumentType::dteDespatch:
            return "eİrsaliye";
        default:
            return {};
    }
}

int PaymentMeansCode(int code) {
    return code == 1 || code == 10 || code == 30 || code == 48 || code == 97 ? code : 4;
}

std::string RemoveBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// Text lines each ended by CR LF, UTF-8 without byte order mark; an existing file is replaced whole, or
// kept when the new one cannot be written.
void SaveXmlLines(const std::string& xml, const std::string& fileName) {
    std::filesystem::create_directories(std::filesystem::path(fileName).parent_path());
    std::vector<std::string> lines;
    foundation::SetStringsText(xml, lines);
    std::string text;
    text.reserve(xml.size() + lines.size());
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    try {
        platform::host::ReplaceFileAtomically(fileName, text);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("Dosya yazılamadı: ") + e.what());
    }
}

// Nothing that is not well-formed XML is saved or handed to an integrator.
// The stock mark goes to the lines whose action code is empty (not NULL); the lines read are exactly the
// lines the mark's update selects. Where none is empty, the update through the lines view and the re-read
// of the lines would change nothing.
bool HasUnmarkedLines(platform::db::DataSet& lines) {
    const platform::db::Field& action = lines.FieldByName("ACTIONCODE");
    bool unmarked = false;
    for (lines.First(); !unmarked && !lines.Eof(); lines.Next()) {
        unmarked = !action.IsNull() && action.AsString().empty();
    }
    lines.First();
    return unmarked;
}

void CheckWellFormed(const std::string& xml) {
    try {
        platform::xml::Document::Parse(xml);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("Oluşturulan UBL belgesi geçerli bir XML değil: ") + e.what());
    }
}

}  // namespace

// The text of the document's exemption code, as the company's code list names it; empty when not listed.
std::string TdataModuleDocument::GetMuafiyetString(const platform::db::DataSet& DS) const {
    const platform::db::Field* code = DS.FindField("EXCLUDEREASON");
    if (code == nullptr || foundation::TrimStr(code->AsString()).empty()) {
        return {};
    }
    return foundation::TrimStr(foundation::GetSqlValue(
        "SELECT DESCRIPTION FROM GLBSPECDEF WHERE " + foundation::GetCompanyFilter() +
            " AND ROOTFIELD = 'EXCLUDEREASON' AND CODE = " + foundation::QuotedText(code->AsString()),
        DBConnection()));
}

std::string TdataModuleDocument::GetIhracatKayitString(const platform::db::DataSet& /*DS*/) const {
    return {};
}

std::string TdataModuleDocument::GetLogoCOMPANYSIGN_64() {
    try {
        return foundation::EncodeBase64Lines(qryCompany.FieldByName("COMPANYSIGNLOGO").AsString());
    } catch (const std::exception& e) {
        foundation::LogToFile(std::string("GetSignLog_COMPANY :") + e.what());
        return {};
    }
}

std::string TdataModuleDocument::GetDocumentType(platform::db::DataSet& DS, platform::db::DataSet& Detail) {
    const auto withholding = [&] {
        if (Float(DS, "TAKEUPTAXSUM") > 0) {
            return true;
        }
        double sum = 0;
        for (Detail.First(); !Detail.Eof(); Detail.Next()) {
            sum += Float(Detail, "TAKEUPTAXSUMITEM");
        }
        if (!Detail.IsEmpty()) {
            Detail.Last();
        }
        return sum > 0;
    };
    const std::string transType = Text(DS, "TRANSTYPE");
    std::string result;
    if (transType == "101") {
        if (Bool(DS, "EXPORTENTRY")) {
            result = "IHRACKAYITLI";
        } else if (withholding()) {
            result = "TEVKIFAT";
        } else {
            const std::string reason = RemoveBlanks(Text(qryBaslik, "EXCLUDEREASON"));
            const bool specialBase = reason.size() == 3 && reason >= "801" && reason <= "812";
            if (Float(DS, "VATSUM") == 0 && specialBase) {
                result = "OZELMATRAH";
            } else if (Float(DS, "VATSUM") != 0) {
                result = "SATIS";
            } else {
                const double accommodation = Detail.IsEmpty() ? 0 : Float(Detail, "TAXACCOMTOTAL");
                result = accommodation > 0 ? "KONAKLAMAVERGISI" : accommodation < 0 ? "SATIS" : "ISTISNA";
            }
        }
        if (Float(DS, "TAKEUPTAXSUM") == 0 && Text(DS, "TAXNO") == foundation::SgkTaxNumber) {
            result = "SGK";
        }
    } else if (transType == "204") {
        result = withholding() ? "TEVKIFATIADE" : "IADE";
    } else if (transType == "102") {
        const int type = Int(DS, "EDOCTYPE");
        result = type == 0 ? "SEVK" : BelgeTipiName(static_cast<TBelgeTipi>(type));
    } else if (transType == "220") {
        result = "SEVK";
    }
    return result;
}

std::string TdataModuleDocument::MakeDocumentUBL(int ReceiptID_, const std::string& /*MusteriTCKVVN*/,
                                                 const std::string& /*MusteriAlias*/,
                                                 const std::string& FaturaSenaryo, bool iseDocOffLine,
                                                 const std::string& UseExistsETTN,
                                                 TDocumentType DocumentType) {
    const std::uint8_t senaryoIndex = StrToSenaryo(FaturaSenaryo);
    if (senaryoIndex == 255) {
        foundation::Log("MakeDocumentUBL.Result :  Senaryo Algılanamadı.", 2);
        return {};
    }
    const auto senaryo = static_cast<TFaturaSenaryo>(senaryoIndex);
    if (Provider() == nullptr) {
        throw std::runtime_error("MakeDocumentUBL: belge için entegratör hesabı seçilmedi.");
    }
    const platform::db::DataSet& h = qryBaslik;
    const long double r = CheckedDivisor(Float(h, "CURREXC"), "Döviz kuru (CURREXC)");

    if (IsExport(senaryo)) {
        auto address = foundation::OpenDataClass(kExportAddressSql +
                                                     foundation::QuotedText(Text(h, "DELIVERYADDRESSID")) +
                                                     " AND " + foundation::GetCompanyFilter(),
                                                 DBConnection());
        if (address->IsEmpty()) {
            throw std::runtime_error(
                "İhracat veya Yolcu Beraber Faturaların Teslimat adresi zorunludur\r\nİlgili Faturayı "
                "düzenleyiniz");
        }
        TeslimAdresi = ReadAddress(*address);
    }
    std::string ettn = UseExistsETTN;
    if (ettn.empty()) {
        ettn = Text(h, UuidColumn(DocumentType));
    }

    std::unique_ptr<TUBLDocument> model = iseDocOffLine
                                              ? std::make_unique<TUBLDocument>(ettn, this, true, DocumentType)
                                              : std::make_unique<TUBLDocument>(this, ettn, DocumentType);
    // The model lives for this call only; whatever happens, the next document starts without it.
    struct Release {
        TdataModuleDocument& module;
        ~Release() {
            module.fUBLDocument = nullptr;
            module.TeslimAdresi.reset();
        }
    } release{*this};
    fUBLDocument = model.get();
    TUBLDocument& doc = *model;
    doc.iseDocOffLine = iseDocOffLine;
    doc.DocumentLineNote = false;
    doc.ProviderName = Provider()->Provider;
    doc.ProviderCode = std::to_string(Provider()->UNIID);
    UID = doc.ETTN;

    const std::string kindWord = KindWord(fDocumentType);
    IrsaliyeSiparisReQuery(DocumentType);
    doc.isEArchive = fDocumentType == TDocumentType::dteArchiveInvoice;
    HashMD5.clear();

    qryAct.Close();
    qryAct.SetSQL("SELECT * FROM ACT WHERE COMPANYID = " + std::to_string(foundation::CurrentCompanyID) +
                  " AND ACTID = " + std::to_string(Int(h, "ACTID")));
    qryAct.Open();
    qryCompany.Close();
    qryCompany.ParamByName("CID").SetAsInteger(foundation::CurrentCompanyID);
    qryCompany.Open();

    doc.CurrExchange = r;
    doc.Tarih = Date(h, "TRANSDATE");
    doc.Vade = Date(h, "DUEDATE");
    doc.VadeGun = Int(h, "DUEDAY");
    doc.Saat = Date(h, "INSERTDATE");

    if (Has(h, "ISNETSALE")) {
        doc.InternetSatisi = Bool(h, "ISNETSALE");
        doc.OdemeSekli = PaymentMeansCode(Int(h, "PAYMENTMEANSCODE"));
        doc.OdemeNotu = Text(h, "INSTRUCTIONNOTE");
        // A missing due date is no payment date (it would read 1899-12-30).
        const platform::db::Field& due = h.FieldByName("PAYMENTDUEDATE");
        doc.OdemeTarihi = due.IsNull() ? std::string() : due.AsDateTime().ToIsoDate();
        if (doc.OdemeTarihi == "1899-12-29" || doc.OdemeTarihi == "1899-12-30") {
            doc.OdemeTarihi.clear();
        }
        doc.OdemeAracisi = doc.OdemeTarihi.empty() ? std::string() : Text(h, "PAYMENTCHANNELCODE");
    }
    if (Has(h, "SALESTYPE")) {
        const int salesType = Int(h, "SALESTYPE");
        if (salesType >= 0 && salesType <= 6) {
            doc.SatisTipi = static_cast<foundation::TSalesType>(salesType);
        }
    }
    doc.No = Text(h, "RECEIPTNO");
    doc.KamuFaturasi = false;
    if (Has(h, "STOPAJRATE") && Float(h, "STOPAJRATE") > 0) {
        doc.StopajRate = Float(h, "STOPAJRATE");
        doc.StopajTutar = Float(h, "STOPAJ");
    }
    if (Has(h, "ISGOVINVOICE") && Bool(h, "ISGOVINVOICE")) {
        doc.KamuFaturasi = true;
        doc.SirketIban = TIbans();
    }

    doc.Senaryo = senaryo;
    doc.isEIhracat = IsExport(senaryo);
    if (doc.isEIhracat) {
        doc.Tipi = TBelgeTipi::ISTISNA;
    } else {
        const std::string typeName = GetDocumentType(qryBaslik, qryDetay_);
        const std::uint8_t tipi = StrToBelgeTipi(typeName);
        if (tipi != 255) {
            doc.Tipi = static_cast<TBelgeTipi>(tipi);
        } else if (DocumentType != TDocumentType::dteGrowers) {
            // Producer receipts carry no type code; any other document would go out with a type it is not.
            throw std::runtime_error("Belge tipi belirlenemedi: TRANSTYPE = " + Text(h, "TRANSTYPE"));
        }
    }
    doc.IrsaliyeTipi = 0;
    if (DocumentType == TDocumentType::dteDespatch) {
        doc.IrsaliyeTipi = Int(h, "TRANSTYPE") == 220 ? 220 : 102;
    }
    doc.BelgeParaBirimi = GetCurrencyUniCode(Text(h, "CURRCODE"));

    doc.Alici = std::make_unique<TMuhatap>("Alıcı", &doc);
    FillParty(*doc.Alici, DocumentType);
    if (doc.KamuFaturasi) {
        doc.KamuOYK =
            std::make_unique<TMuhatap>(Int(h, "ACTID") == Int(h, "ACTID_GOV") ? "Alıcı" : "KamuOYK", &doc);
        FillParty(*doc.KamuOYK, DocumentType);
    }
    doc.Gonderici = std::make_unique<TMuhatap>("Gönderici", &doc);
    FillParty(*doc.Gonderici, DocumentType);
    if (doc.isEIhracat) {
        doc.Gumruk_Mustesarligi = std::make_unique<TMuhatap>("Gümrük", &doc);
        FillParty(*doc.Gumruk_Mustesarligi, DocumentType);
    }

    doc.Kalemler = std::make_unique<TKalemler>();
    AddDocumentLines(doc, DocumentType, r, ReceiptID_);
    TeslimAdresi.reset();
    if (doc.Kalemler->Count() == 0) {
        throw std::runtime_error("Belgenin hiç satırı yok; satırsız belge gönderilemez.");
    }
    doc.BaslikVergileriHesapla();

    if (IsInvoice(DocumentType) &&
        (doc.Tipi == TBelgeTipi::TEVKIFAT || doc.Tipi == TBelgeTipi::TEVKIFATIADE)) {
        const long double divisor =
            CheckedDivisor(Float(h, "TAKEUPDIV"), "Tevkifat oranının paydası (TAKEUPDIV)");
        const double rate = static_cast<double>(Float(h, "TAKEUPMULT") * 100 / divisor);
        const std::string reason = foundation::TrimStr(Text(h, "EXCLUDEREASON"));
        std::string name;
        if (!reason.empty()) {
            name = foundation::TrimStr(foundation::GetSqlValue(
                "SELECT DESCRIPTION FROM GLBSPECDEF WHERE " + foundation::GetCompanyFilter() +
                    " AND CODE = " + foundation::QuotedText(Text(h, "EXCLUDEREASON")),
                DBConnection()));
        }
        doc.Tevkifat = reason.empty() ? std::make_unique<TVergi>("650", "Diğerleri")
                                      : std::make_unique<TVergi>(reason, name);
        doc.Tevkifat->isWithHolding = true;
        doc.Tevkifat->TRMatrah = Float(h, "VATSUM") - Float(h, "TAKEUPTAXSUM");
        doc.Tevkifat->Matrah = Float(h, "VATSUM") / r;
        doc.Tevkifat->Tutar = Float(h, "TAKEUPTAXSUM") / r;
        doc.Tevkifat->TRTutar = Float(h, "TAKEUPTAXSUM");
        doc.Tevkifat->Oran = rate;
    }

    if (IsInvoice(DocumentType) && doc.Vergiler->ToplamVergi == 0) {
        std::string reason = foundation::TrimStr(Text(h, "DESCRIPTION2"));
        if (reason.empty()) {
            reason = "Diğerleri";
        }
        if (doc.Vergiler->Count() == 0) {
            auto tax = std::make_unique<TVergi>("0015", "KDV");
            tax->MuafiyetKodu = "350";
            tax->MuafiyetAciklama = reason;
            doc.Vergiler->Add(std::move(tax));
        }
    }

    // Totals.
    const double ts = Has(h, "TAXACCOMTOTAL")
                          ? Float(h, "VATSUM") + Float(h, "TAXACCOMTOTAL") + Float(h, "TAXPRIVATESUM")
                          : 0;
    const bool w = doc.StopajTutar > 0 || doc.Tevkifat != nullptr;
    const bool l = w && Text(h, "CURRCODE").empty();
    const long double gross = Float(h, "PRODUCTSUM") + ts - Float(h, "DISCOUNTSUM");
    const long double currTotal = Float(h, "CURRTOTAL");
    doc.KalemToplamTutar =
        (l ? gross : currTotal) + Float(h, "DISCOUNTSUM") / r + Float(h, "TAKEUPTAXSUM") / r - ts / r;
    // A producer receipt's total is what the farmer is paid, after the deductions; its lines add up to the
    // goods' value, which its lira figures already take from PRODUCTSUM.
    if (DocumentType == TDocumentType::dteGrowers) {
        doc.KalemToplamTutar = Float(h, "PRODUCTSUM") / r;
    }
    doc.VergiHaricTutar = Float(h, "BREAKTOTAL") / r;
    if (Has(h, "ROTATECURRTOTAL")) {
        doc.VergiHaricTutar += Float(h, "ROTATECURRTOTAL");
    }
    doc.VergiDahilTutar =
        DocumentType == TDocumentType::dteGrowers ? doc.KalemToplamTutar : (l ? gross : currTotal);
    doc.ToplamIndirim = Float(h, "DISCOUNTSUM") / r;
    long double payable = currTotal;
    long double tlPayable = Float(h, "TOTAL");
    if (IsInvoice(DocumentType) && (Bool(h, "EXPORTENTRY") || doc.Tipi == TBelgeTipi::IHRACKAYITLI)) {
        payable -= ts / r;
        tlPayable -= ts;
    }
    if (Bool(h, "ISFREEINVOICE")) {
        payable = 0;
        tlPayable = 0;
    }
    doc.OdenecekTutar = payable;
    doc.TLKalemToplamTutar = Float(h, "PRODUCTSUM");
    doc.TLVergiHaricTutar = Float(h, "PRODUCTSUM");
    doc.TLVergiDahilTutar =
        DocumentType == TDocumentType::dteGrowers ? Float(h, "PRODUCTSUM") : (w ? gross : Float(h, "TOTAL"));
    doc.TLToplamIndirim = Float(h, "DISCOUNTSUM");
    doc.TLOdenecekTutar = tlPayable;

    // Document discounts: the base is in the document currency already, so each amount is divided by the
    // exchange rate once.
    long double base = Float(h, "PRODUCTSUM") / r;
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
    amountDiscount(doc.IskontoTutar1, "DISCOUNTTOTAL1");
    rateDiscount(doc.Iskonto1, "DISCOUNT1");
    rateDiscount(doc.Iskonto2, "DISCOUNT2");
    amountDiscount(doc.ISkontoTutar2, "DISCOUNTTOTAL2");

    if (doc.isEIhracat) {
        if (Float(h, "TRANSPORTAMOUNT") > 0) {
            doc.Navlun = Float(h, "TRANSPORTAMOUNT");
        }
        if (Float(h, "INSURANCEAMOUNT") > 0) {
            doc.Sigorta = Float(h, "INSURANCEAMOUNT");
        }
        doc.KalemToplamTutar -= doc.Navlun + doc.Sigorta;
    }

    // References.
    if (IsInvoice(DocumentType) && !qryBagliIrsaliye.IsEmpty()) {
        doc.Irsaliyeler = std::make_unique<TIrsaliyeler>();
        for (qryBagliIrsaliye.First(); !qryBagliIrsaliye.Eof(); qryBagliIrsaliye.Next()) {
            auto irsaliye = std::make_unique<TUBLIrsaliye>();
            irsaliye->IrsaliyeNo = Text(qryBagliIrsaliye, "DOCUMENTNO");
            if (irsaliye->IrsaliyeNo.empty()) {
                irsaliye->IrsaliyeNo = Text(qryBagliIrsaliye, "RECEIPTNO");
            }
            irsaliye->Tarih = Date(qryBagliIrsaliye, "TRANSDATE");
            doc.Irsaliyeler->Add(std::move(irsaliye));
        }
        doc.Irsaliyeler->QSort("IrsaliyeNo", TSortType::stAsc);
    }
    if (!qryBagliSiparisler.IsEmpty()) {
        if (!doc.Siparisler) {
            doc.Siparisler = std::make_unique<TSiparisler>();
        }
        for (qryBagliSiparisler.First(); !qryBagliSiparisler.Eof(); qryBagliSiparisler.Next()) {
            const std::string number = Text(qryBagliSiparisler, "DOCUMENTNO");
            if (doc.Siparisler->Exists(number)) {
                continue;
            }
            auto siparis = std::make_unique<TUBLSiparis>();
            siparis->EvrakNo = number;
            siparis->Tarih = Date(qryBagliSiparisler, "TRANSDATE");
            doc.Siparisler->Add(std::move(siparis));
        }
        doc.Siparisler->QSort("EvrakNo", TSortType::stAsc);
    }

    // Notes; the extra ones go on top, each new one above the last.
    if (!Text(h, "NOTES2").empty()) {
        std::vector<std::string> not2;
        foundation::SetStringsText(Text(h, "NOTES2"), not2);
        doc.Not2 = std::move(not2);
    }
    {
        // Plain text: the writer escapes it where it becomes XML.
        foundation::SetStringsText(Text(h, "NOTES"), doc.Notlar);
    }
    const auto top = [&](std::string note) { doc.Notlar.insert(doc.Notlar.begin(), std::move(note)); };
    const double taxTotal = static_cast<double>(doc.Vergiler->ToplamVergi);
    const std::string excludeReason = Text(h, "EXCLUDEREASON");
    if (IsInvoice(DocumentType) && (doc.ProviderName == "EFB" || doc.ProviderName == "EFB_eArsiv") &&
        doc.Siparisler) {
        for (int i = 0; i < doc.Siparisler->Count(); ++i) {
            top("Sipariş No     : " + doc.Siparisler->Get(i)->EvrakNo);
            top("Sipariş Tarihi : " +
                foundation::FormatDateTime("dd/mm/yyyy", doc.Siparisler->Get(i)->Tarih));
        }
    }
    if (doc.Tipi == TBelgeTipi::IHRACKAYITLI) {
        top("İhracat Nedeni : " + GetIhracatKayitString(h));
    }
    if (DocumentType == TDocumentType::dteInvoice) {
        if (taxTotal == 0 && senaryo != TFaturaSenaryo::YOLCUBERABERFATURA && !excludeReason.empty()) {
            doc.MuafiyetKodu = excludeReason;
            doc.MuafiyetNedeni = GetMuafiyetString(h);
        } else if (taxTotal == 0) {
            top("Vergi İstisna Nedeni : 350 - Diğerleri");
        } else if (taxTotal > 0 && !excludeReason.empty()) {
            top("Vergi İstisna Nedeni : " + excludeReason + " - " + GetMuafiyetString(h));
        }
    }
    if (DocumentType == TDocumentType::dteArchiveInvoice) {
        if (taxTotal == 0 && !excludeReason.empty()) {
            doc.MuafiyetKodu = excludeReason;
        } else if (taxTotal == 0) {
            top("Vergi İstisna Nedeni : 350 - Diğerleri");
        }
    }
    // An export document states its exemption in every tax subtotal, and GİB refuses it without the
    // reason's text: the code's known text, or else the exemption its lines carry.
    if (doc.isEIhracat) {
        if (!doc.MuafiyetKodu.empty() && doc.MuafiyetNedeni.empty()) {
            doc.MuafiyetNedeni = GetMuafiyetString(h);
        }
        if (doc.MuafiyetKodu.empty() || doc.MuafiyetNedeni.empty()) {
            const TVergi* lineExemption = nullptr;
            for (int i = 0; i < doc.Kalemler->Count() && lineExemption == nullptr; ++i) {
                const TVergiler& taxes = doc.Kalemler->Get(i)->Vergiler;
                for (int t = 0; t < taxes.Count() && lineExemption == nullptr; ++t) {
                    if (!taxes.Get(t)->MuafiyetKodu.empty() &&
                        (doc.MuafiyetKodu.empty() || taxes.Get(t)->MuafiyetKodu == doc.MuafiyetKodu)) {
                        lineExemption = taxes.Get(t);
                    }
                }
            }
            if (lineExemption != nullptr) {
                doc.MuafiyetKodu = lineExemption->MuafiyetKodu;
                doc.MuafiyetNedeni = lineExemption->MuafiyetAciklama;
            }
        }
    }
    if (IsInvoice(DocumentType) && doc.Tipi == TBelgeTipi::KONAKLAMAVERGISI) {
        // The amount in the currency the note names.
        top("KONAKLAMA VERGİSİ : " + FormatAmount(static_cast<double>(doc.OdenecekTutar)) + ".-" +
            Text(h, "CURRCODE"));
    }
    if (DocumentType == TDocumentType::dteInvoice && doc.isEIhracat) {
        if (Bool(h, "EXWITHPASSENGER")) {
            top("PASAPORT NO      : " + Text(h, "PASSPORTNO"));
            top("PASAPORT TARİHİ  : " + Text(h, "PASPORTDATE"));
        }
        if (Float(h, "TRANSPORTAMOUNT") > 0) {
            top("NAVLUN  : " + foundation::FloatToFixedStr(0, Float(h, "TRANSPORTAMOUNT")) + " " +
                Text(h, "CURRCODE"));
        }
        if (Float(h, "INSURANCEAMOUNT") > 0) {
            top("SİGORTA  : " + foundation::FloatToFixedStr(0, Float(h, "INSURANCEAMOUNT")) + " " +
                Text(h, "CURRCODE"));
        }
    }

    if (DocumentType == TDocumentType::dteDespatch) {
        const platform::db::Field& despatched = h.FieldByName("ACTUALDESPATCHTIME");
        if (!despatched.IsNull()) {
            const TDateTime when = ToModelDate(despatched.AsDateTime());
            doc.Shipment.ActualDespatchDate = foundation::FormatDateTime("yyyy-mm-dd", when);
            doc.Shipment.ActualDespatchTime = foundation::FormatDateTime("hh:nn:ss", when);
        } else {
            // A despatch advice states when the goods left; without a recorded time, the document's own date
            // and time (an empty date is no valid despatch advice).
            doc.Shipment.ActualDespatchDate = foundation::FormatDateTime("yyyy-mm-dd", doc.Tarih);
            doc.Shipment.ActualDespatchTime = foundation::FormatDateTime("hh:nn:ss", doc.Saat);
        }
        if (doc.Shipment.DriverPersons.empty()) {
            TDriverPerson driver;
            driver.NationalityID = Text(h, "DEFDRVTCNO");
            driver.FirstName = Text(h, "DEFDRVNAME");
            driver.FamilyName = Text(h, "DEFDRVSURNAME");
            driver.Title = "Şoför";
            doc.Shipment.DriverPersons.push_back(driver);
        }
        auto address = foundation::OpenDataClass(kExportAddressSql +
                                                     foundation::QuotedText(Text(h, "DELIVERYADDRESSID")) +
                                                     " AND " + foundation::GetCompanyFilter(),
                                                 DBConnection());
        if (!address->IsEmpty()) {
            doc.Shipment.DeliveryAddress = ReadAddress(*address);
            doc.Shipment.DeliveryAddress->isSameAddrDeliveryAndInv =
                Text(h, "ADDRESSID") == Text(h, "DELIVERYADDRESSID");
        }
    } else {
        doc.YazileBelgeTutari = "YALNIZ ";
        if (IsInvoice(DocumentType)) {
            auto banks = foundation::OpenDataClass(
                "SELECT * FROM COMPANYBANK WHERE COMPANYID=" + std::to_string(foundation::CurrentCompanyID),
                DBConnection());
            for (banks->First(); !banks->Eof(); banks->Next()) {
                doc.Banks.push_back(TBank{Text(*banks, "BANKA_ADI"), Text(*banks, "CURRCODE"),
                                          Text(*banks, "IBAN_NO"), Text(*banks, "SUBE_ADI"),
                                          Text(*banks, "BANKCODE")});
            }
        }
    }

    const bool despatch = doc.DokumanTipi == TDocumentType::dteDespatch;
    std::string description1 = Text(h, "DESCRIPTION1");
    if (despatch) {
        const std::size_t open = description1.find('<');
        const std::size_t close = description1.find('>');
        if (open != std::string::npos && close != std::string::npos) {
            const std::string inner =
                close > open ? description1.substr(open + 1, close - open - 1) : std::string();
            doc.DescriptionToQRCodeValue = foundation::TrimStr(inner);
            description1 = foundation::TrimStr(foundation::TrimStr(description1.substr(0, open)) + " " +
                                               foundation::TrimStr(description1.substr(close + 1)));
            top(description1);
        }
    }
    if (!Text(h, "DESCRIPTION").empty()) {
        top(Text(h, "DESCRIPTION"));
    }
    if (despatch) {
        if (!description1.empty()) {
            doc.MasterDescription1 = description1;
        }
        if (!Text(h, "DESCRIPTION2").empty()) {
            doc.MasterDescription2 = Text(h, "DESCRIPTION2");
        }
    } else if (IsInvoice(doc.DokumanTipi)) {
        doc.MasterDescription1 = description1;
    }

    doc.SirketLogosuEkle(LogoCOMPANY_64());
    doc.SirketImzaResmiEkle(GetLogoCOMPANYSIGN_64());

    std::string xml;
    GenerateUBLXml(&doc, kindWord, xml);
    CheckWellFormed(xml);
    Provider()->FaturaTarih = ToDbDate(doc.Tarih);
    model.reset();

    const std::string folder = iseDocOffLine ? XmlOutOffLineDir : XmlOutDir;
    const std::string name =
        foundation::SelectDocName(UID, Provider()->UNIID, DocumentType, ReceiptID_, false);
    SaveXmlLines(xml, foundation::ServerProgramPath + folder + "/" + (name.empty() ? UID : name) + ".xml");
    if (qryDetay_.FindField("ACTIONCODE") != nullptr && HasUnmarkedLines(qryDetay_)) {
        MarkStockItems(DocumentType, ReceiptID_);
        qryDetay_.Close();
        qryDetay_.Open();
    }
    return xml;
}

}  // namespace morvant::core
