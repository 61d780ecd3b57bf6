#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/UBLContractTaxes.h"
#include "core/UBLContractTypes.h"
#include "foundation/uNullableTypes.h"
#include "foundation/uUtility_eBelge.h"

// The in-memory form of one outgoing UBL-TR document: lines, parties, references and the document itself.
namespace morvant::core {

class TUBLDocument;

// One document line.
class TKalem {
  public:
    int KalemNo = 0;
    std::vector<std::string> Notlar;
    double Miktar = 0, Miktar2 = 0, Miktar3 = 0;
    std::string OlcuBirimi, OlcuBirimi2, OlcuBirimi3;  // UN/ECE recommendation 20 unit codes
    double IndirimCarpan = 0;
    foundation::Nullable<long double> IndirimTutar;  // when present the line's discounts are written
    std::string DigerIndOranlari;
    long double Tutar = 0;  // line extension amount
    long double FOBTutar = 0, SigortaTutari = 0, NavlunTutari = 0;
    std::string UrunKodu, UrunAdi, UrunAdi2;
    long double BirimFiyat = 0;
    TVergiler Vergiler;
    std::unique_ptr<TVergi> Tevkifat;    // withholding of the line
    std::unique_ptr<TDelivery> IHRACAT;  // export delivery data
    std::string ProviderName;
    std::string SinifKodu;
    std::string DmoProductNo, DmoGlbProductNo;
    TMensei Mensei;
    TDiscounts Iskontolar;
    double OutstandingQuantity = 0;
    std::string OrderId;
};

class TKalemler {
  public:
    int Add(std::unique_ptr<TKalem> kalem);
    TKalem* Get(int index) const { return FItems.at(static_cast<std::size_t>(index)).get(); }
    int Count() const { return static_cast<int>(FItems.size()); }

  private:
    std::vector<std::unique_ptr<TKalem>> FItems;
};

class TSiparisler {
  public:
    int Add(std::unique_ptr<TUBLSiparis> siparis);
    TUBLSiparis* Get(int index) const { return FItems.at(static_cast<std::size_t>(index)).get(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    // True when an order's number equals orderNo without its surrounding blanks.
    bool Exists(const std::string& orderNo) const;
    // Sorts by date when `what` reads as a number, otherwise by number text (see TSortType).
    void QSort(const std::string& what, TSortType sortType);

  private:
    std::vector<std::unique_ptr<TUBLSiparis>> FItems;
};

class TIrsaliyeler {
  public:
    int Add(std::unique_ptr<TUBLIrsaliye> irsaliye);
    TUBLIrsaliye* Get(int index) const { return FItems.at(static_cast<std::size_t>(index)).get(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    void QSort(const std::string& what, TSortType sortType);

  private:
    std::vector<std::unique_ptr<TUBLIrsaliye>> FItems;
};

// A party: sender ("Gönderici"), receiver ("Alıcı"), public-sector buyer ("KamuOYK") or customs ("Gümrük").
class TMuhatap {
  public:
    TMuhatap(std::string byName, TUBLDocument* aOwner) : Name(std::move(byName)), Owner(aOwner) {}

    std::string Name;     // the party's role name
    TUBLDocument* Owner;  // the document the party belongs to

    std::string WebURI;
    std::string VKNTCKN;  // tax number (10 digits) or identity number (11 digits)
    std::string Unvan;
    std::string Ilce, Il, Ulke, UlkeKodu;
    std::string VergiDairesi;
    std::string BinaNo, StreetName, PostalZone;
    std::string Telephone, Fax, EMail;
    std::string TicSicNo, MerSisNo;
    std::string TuristAdi, TuristSoyadi, TuristUyruk, PasaportNo, PasaportTarihi, TuristUlke;
    std::string TuristAraciUnvan, TuristAraciIlce, TuristAraciIl, TuristAraciUlke, TuristAraciGibetiket,
        TuristAraciVergiNo;
    std::string SGKDosyaNo;
    std::string Receiver_Name, Receiver_GibEtiket, Receiver_Taxno, Receiver_Taxoffice, Receiver_Email,
        Receiver_Phone, Receiver_Gsm, Receiver_Address, Receiver_Postcode, Receiver_Town, Receiver_City,
        Receiver_Region, Receiver_State, Receiver_Country;
    std::string Delivery_Name, Delivery_Phone, Delivery_Gsm, Delivery_TCNO, Delivery_Email, Delivery_Address1,
        Delivery_Address2, Delivery_Postcode, Delivery_Town, Delivery_City, Delivery_Region, Delivery_State,
        Delivery_Country;
    std::string Id;  // despatch advices: the party's address ID
    std::string MusteriKodu;
    std::string TeslimEdenAlan;  // despatch advices: who hands over the goods
    bool TeslimatAdresiniKullan = false;
    bool SGK = false;
    std::string TLBakiye;  // the party's balance, formatted
    TSubeBilgisi SubeBilgisi;
    TPhysicalLocation PhysicalLocation;
};

// Whoever builds the document (an adapter module); the writer asks it for its class name.
class TDocumentOwner {
  public:
    virtual ~TDocumentOwner() = default;
    virtual std::string ClassName() const = 0;
};

class TUBLDocument {
  public:
    // For documents that are sent: the ETTN is the given one when it is a GUID, otherwise a new one.
    TUBLDocument(TDocumentOwner* aOwner, const std::string& UseExistsETTN,
                 foundation::TDocumentType DocumentType);
    // For documents built offline: a new ETTN when ManuelETTN or when the given one is empty.
    TUBLDocument(const std::string& aETTN, TDocumentOwner* aOwner, bool ManuelETTN,
                 foundation::TDocumentType DocumentType);

    TDocumentOwner* Owner() const { return fOwner; }

    // Totals the taxes of every line into Vergiler, merging equal taxes (code, rate and exemption).
    void BaslikVergileriHesapla();
    void SirketLogosuEkle(const std::string& logoStr) { CompanyLogo = logoStr; }
    void SirketImzaResmiEkle(const std::string& imzaStr) { SignLogo = imzaStr; }

    std::string No;
    std::string ETTN;
    TDate Tarih = UnsetModelDate;
    TDate Vade = UnsetModelDate;
    int VadeGun = 0;
    TTime Saat = UnsetModelDate;
    foundation::TDocumentType DokumanTipi = foundation::TDocumentType::dteInvoice;
    TFaturaSenaryo Senaryo = TFaturaSenaryo::TEMELFATURA;
    TBelgeTipi Tipi = TBelgeTipi::SATIS;
    int IrsaliyeTipi = 0;  // transaction type of the source receipt; 220 marks a return
    std::string BelgeParaBirimi;
    std::string CompanyLogo, SignLogo;
    std::unique_ptr<TMuhatap> Gonderici, Gumruk_Mustesarligi, Alici, KamuOYK;
    std::unique_ptr<TKalemler> Kalemler;
    std::unique_ptr<TVergiler> Vergiler;
    std::unique_ptr<TVergi> Tevkifat;
    long double KalemToplamTutar = 0, TLKalemToplamTutar = 0;
    long double VergiDahilTutar = 0, TLVergiDahilTutar = 0;
    long double VergiHaricTutar = 0, TLVergiHaricTutar = 0;
    long double ToplamIndirim = 0, TLToplamIndirim = 0;
    long double OdenecekTutar = 0, TLOdenecekTutar = 0;
    long double Navlun = 0, Sigorta = 0;
    std::vector<std::string> Notlar;
    std::optional<std::vector<std::string>> Not2;
    std::string YazileBelgeTutari;
    bool isEArchive = false;
    bool isEIhracat = false;
    bool iseDocOffLine = false;
    bool InternetSatisi = false;
    int OdemeSekli = 0;
    std::string OdemeNotu, OdemeAracisi, OdemeTarihi;
    std::unique_ptr<TSiparisler> Siparisler;
    std::unique_ptr<TIrsaliyeler> Irsaliyeler;
    std::string ProviderName;
    std::string ProviderCode;
    long double CurrExchange = 0;
    bool DocumentLineNote = false;
    TIbans SirketIban;
    bool KamuFaturasi = false;
    std::unique_ptr<TCashRegisterInfo> YazarKasaBilgisi;
    long double StopajRate = 0, StopajTutar = 0;
    TShipment Shipment;
    std::string DescriptionToQRCodeValue;
    std::string MasterDescription1, MasterDescription2;
    TBanks Banks;
    std::string XSLTFile;
    std::string MuafiyetKodu, MuafiyetNedeni;
    bool DMOInvoice = false;
    TDiscount IskontoTutar1, Iskonto1, Iskonto2, ISkontoTutar2;
    int MaxDiscountColumns = 0;
    foundation::TSalesType SatisTipi = foundation::TSalesType::SalesInv;

    // Written by the tax writer: true while one line's subtotals are written, and the document-level
    // subtotals (percent text in Kodu, tax name in Adi, base in Matrah) for the tax-base notes.
    bool MasterVats = false;
    std::vector<TVergi> Matrahlar;

  private:
    TDocumentOwner* fOwner = nullptr;
};

}  // namespace morvant::core
