/*
 * Helpers that build in-memory documents for the writer's tests: NewDocument makes a TRY document
 * of a given kind with a sender, a receiver and an empty line list, AddLine and the tax helpers
 * add content, and Totals derives the header amounts from the lines. Totals has to run after the
 * last line is added, since it reads every line and the merged header taxes.
 */
#pragma once

#include <memory>
#include <string>

#include "core/UBLContract.h"
#include "platform/db/DateTime.h"

// Small document models for the writer's tests.
namespace morvant::core::fixtures {

using foundation::TDocumentType;

// Times default to midnight, so Day(2024, 3, 15) is the start of that day.
inline TDateTime Day(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return TDateTime::FromParts(year, month, day, hour, minute, second);
}

// An owner whose ClassName returns the name it was given.
class NamedOwner : public TDocumentOwner {
  public:
    explicit NamedOwner(std::string name) : name_(std::move(name)) {}
    std::string ClassName() const override { return name_; }

  private:
    std::string name_;
};

// Sets each TRY amount equal to the document-currency amount, which fits TRY documents; a
// foreign-currency test overwrites TRMatrah and TRTutar itself. OrderId defaults to -1.
inline std::unique_ptr<TVergi> Tax(std::string code, std::string name, double rate, long double base,
                                   long double amount, int orderId = -1) {
    auto tax = std::make_unique<TVergi>(std::move(code), std::move(name));
    tax->Oran = rate;
    tax->Matrah = base;
    tax->TRMatrah = base;
    tax->Tutar = amount;
    tax->TRTutar = amount;
    tax->OrderId = orderId;
    return tax;
}

inline std::unique_ptr<TVergi> Vat(double rate, long double base, long double amount, int orderId = -1) {
    return Tax("0015", "KDV", rate, base, amount, orderId);
}

// Needs doc.Kalemler, which NewDocument creates. KalemNo follows insertion order and Tutar is
// price × quantity, e.g. 1.5 × 50 = 75. The returned reference points at the line now owned by the
// list.
inline TKalem& AddLine(TUBLDocument& doc, const std::string& name, double quantity, const std::string& unit,
                       long double price) {
    auto line = std::make_unique<TKalem>();
    line->KalemNo = doc.Kalemler->Count() + 1;
    line->UrunAdi = name;
    line->Miktar = quantity;
    line->OlcuBirimi = unit;
    line->BirimFiyat = price;
    line->Tutar = price * quantity;
    TKalem& result = *line;
    doc.Kalemler->Add(std::move(line));
    return result;
}

// A TRY document of the kind dated 2024-03-15 14:30:05, with sender, receiver and an empty line list.
inline std::unique_ptr<TUBLDocument> NewDocument(TDocumentType kind, TDocumentOwner* owner = nullptr) {
    // The fixed ETTN is a GUID, so the constructor keeps it and the generated output does not
    // change from run to run.
    auto doc = std::make_unique<TUBLDocument>(owner, "5C1A7E2B-0D3F-4A6B-9C8D-1E2F3A4B5C6D", kind);
    doc->No = "MRV2024000000001";
    doc->Tarih = Day(2024, 3, 15);
    doc->Saat = Day(2024, 3, 15, 14, 30, 5);
    doc->Vade = doc->Tarih;
    doc->BelgeParaBirimi = "TRY";
    doc->CurrExchange = 1;
    doc->ProviderName = "DTP";
    doc->ProviderCode = "1";  // an account whose stylesheet does not exist: no embedded view
    // Despatches get TEMELIRSALIYE, growers documents EARSIVBELGE, and every other kind
    // TEMELFATURA.
    doc->Senaryo = kind == TDocumentType::dteDespatch  ? TFaturaSenaryo::TEMELIRSALIYE
                   : kind == TDocumentType::dteGrowers ? TFaturaSenaryo::EARSIVBELGE
                                                       : TFaturaSenaryo::TEMELFATURA;
    doc->Tipi = kind == TDocumentType::dteDespatch ? TBelgeTipi::SEVK : TBelgeTipi::SATIS;
    // Each party is constructed with a pointer to its document.
    doc->Gonderici = std::make_unique<TMuhatap>("Gönderici", doc.get());
    TMuhatap& sender = *doc->Gonderici;
    sender.VKNTCKN = "1234567890";
    sender.Unvan = "Morvant Tekstil A.Ş.";
    sender.WebURI = "https://morvant.example";
    sender.StreetName = "Atatürk Caddesi";
    sender.BinaNo = "12";
    sender.Ilce = "Kadıköy";
    sender.Il = "İstanbul";
    sender.PostalZone = "34710";
    sender.Ulke = "Türkiye";
    sender.UlkeKodu = "TR";
    sender.VergiDairesi = "Kadıköy";
    sender.Telephone = "0216 555 00 00";
    sender.EMail = "fatura@morvant.example";
    sender.MerSisNo = "0123456789000015";
    sender.TicSicNo = "123456";
    doc->Alici = std::make_unique<TMuhatap>("Alıcı", doc.get());
    TMuhatap& receiver = *doc->Alici;
    receiver.VKNTCKN = "9876543210";
    receiver.Unvan = "Deniz Gıda Ltd. Şti.";
    receiver.StreetName = "Cumhuriyet Bulvarı";
    receiver.BinaNo = "5/3";
    receiver.Ilce = "Konak";
    receiver.Il = "İzmir";
    receiver.Ulke = "Türkiye";
    receiver.VergiDairesi = "Konak";
    doc->Kalemler = std::make_unique<TKalemler>();
    return doc;
}

// Sums the lines into the document totals the way the filling code does.
inline void Totals(TUBLDocument& doc, long double discount = 0) {
    // Header taxes are merged first because VergiDahilTutar below adds their total.
    doc.BaslikVergileriHesapla();
    long double lines = 0;
    for (int i = 0; i < doc.Kalemler->Count(); ++i) {
        lines += doc.Kalemler->Get(i)->Tutar;
    }
    doc.KalemToplamTutar = doc.TLKalemToplamTutar = lines;
    doc.ToplamIndirim = discount;
    doc.VergiHaricTutar = lines - discount;
    doc.VergiDahilTutar = doc.VergiHaricTutar + doc.Vergiler->ToplamVergi;
    doc.OdenecekTutar = doc.VergiDahilTutar;
}

inline std::unique_ptr<TUBLSiparis> Order(const std::string& no, TDateTime date) {
    auto order = std::make_unique<TUBLSiparis>();
    order->EvrakNo = no;
    order->Tarih = date;
    return order;
}

inline std::unique_ptr<TUBLIrsaliye> Despatch(const std::string& no, TDateTime date) {
    auto despatch = std::make_unique<TUBLIrsaliye>();
    despatch->IrsaliyeNo = no;
    despatch->Tarih = date;
    return despatch;
}

}  // namespace morvant::core::fixtures
