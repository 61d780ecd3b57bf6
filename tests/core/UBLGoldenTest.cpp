/*
 * Runs each entry of kCases as one parameterized test: the entry's fill function completes a
 * fixture document, TUBLWriter generates its XML, and the text must equal the stored golden file
 * byte for byte, pass the kind's XSD and, for invoices and archive invoices, raise no schematron
 * finding. Templates are selected before the writer is built, and UBLErrorText must stay empty
 * through Generate.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>

#include "UBLSchemas.h"
#include "platform/xml/XmlSchema.h"
#include "tests/core/UBLFixtures.h"
#include "tests/support/ubl/UBLTestWriter.h"

// Whole documents built from the shipped templates, compared with the reviewed files in golden/ and
// validated against the UBL 2.1 schemas. MORVANT_UPDATE_GOLDEN=1 rewrites the files after a reviewed change.
namespace morvant::core {
namespace {

using namespace fixtures;

// name is both the golden file name and, with hyphens turned to underscores, the test name; kind
// selects templates, schema and schematron; kindWord goes to the writer unchanged.
struct GoldenCase {
    const char* name;
    TDocumentType kind;
    const char* kindWord;
    std::function<void(TUBLDocument&)> fill;
};

// Lets googletest print a failing parameter by its name instead of its bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.name;
}

const GoldenCase kCases[] = {
    {"temelfatura", TDocumentType::dteInvoice, "eFatura",
     [](TUBLDocument& doc) {
         doc.Alici->TLBakiye = "1.250,00 TL";
         // Line bases are quantity × price: 2 × 100 = 200 with 18% VAT of 36, and 1.5 × 50 = 75
         // with 8% of 6.
         auto& a = AddLine(doc, "Kalem A", 2, "C62", 100);
         a.Vergiler.Add(Vat(18, 200, 36, 1));
         a.UrunKodu = "KA-001";
         a.UrunAdi2 = "Model A";
         a.Notlar = {"Renk: mavi"};
         auto& b = AddLine(doc, "Kalem B", 1.5, "KGM", 50);
         b.Vergiler.Add(Vat(8, 75, 6, 2));
         // The two discounts, 0.1 × 100 = 10 and 0.055 × 100 = 5.5, add up to this 15.5.
         b.IndirimTutar = 15.5L;
         b.Iskontolar = {{0.1, 10, 100}, {0.055, 5.5, 100}};
         b.DigerIndOranlari = "%10 + %5,5";
         // The due date is 30 days after March 15, matching VadeGun.
         doc.Vade = Day(2024, 4, 14);
         doc.VadeGun = 30;
         doc.Notlar = {"Teslimat depodan yapılacaktır."};
         // NewDocument creates neither the order nor the despatch list, so cases that use them
         // create them.
         doc.Siparisler = std::make_unique<TSiparisler>();
         doc.Siparisler->Add(Order("S-1", Day(2024, 3, 1)));
         doc.Siparisler->Add(Order("S-2", Day(2024, 3, 5)));
         doc.Irsaliyeler = std::make_unique<TIrsaliyeler>();
         doc.Irsaliyeler->Add(Despatch("I-2", Day(2024, 3, 10)));
         doc.Irsaliyeler->Add(Despatch("I-10", Day(2024, 3, 12)));
         Totals(doc);
     }},
    {"ticarifatura", TDocumentType::dteInvoice, "eFatura",
     [](TUBLDocument& doc) {
         doc.Senaryo = TFaturaSenaryo::TICARIFATURA;
         doc.Tipi = TBelgeTipi::SGK;
         doc.BelgeParaBirimi = "USD";
         // Amounts are in USD at 32.5, so the TRY figures are set by hand: 90 × 32.5 = 2925 and 18
         // × 32.5 = 585. The line is 10 × 10 = 100; the document discount of 10 leaves a base of
         // 90, and Totals makes 90 before tax and 108 with it.
         doc.CurrExchange = 32.5;
         doc.Alici->SGK = true;
         doc.Alici->SGKDosyaNo = "SGK-778899";
         auto& line = AddLine(doc, "Danışmanlık", 10, "HUR", 10);
         auto vat = Vat(20, 90, 18, 1);
         vat->TRMatrah = 2925;
         vat->TRTutar = 585;
         line.Vergiler.Add(std::move(vat));
         doc.Iskonto2 = {0.1, 10, 100};
         Totals(doc, 10);
     }},
    {"earsiv-yazarkasa", TDocumentType::dteArchiveInvoice, "eArsiv",
     [](TUBLDocument& doc) {
         doc.Senaryo = TFaturaSenaryo::EARSIVFATURA;
         doc.ProviderName = "DTP_eArsiv";
         // Uses the test support's default view account instead of the fixture's account without a
         // stylesheet.
         doc.ProviderCode = testsupport::DefaultViewAccount;
         doc.CompanyLogo = "aGVsbG8=";
         doc.SignLogo = "c2lnbg==";
         doc.Alici->Receiver_Name = "Deniz Gıda Ltd. Şti.";
         doc.Alici->Receiver_Taxno = "9876543210";
         doc.Alici->Receiver_Address = "Cumhuriyet Bulvarı 5/3";
         doc.Alici->Receiver_Town = "Konak";
         doc.Alici->Receiver_City = "İzmir";
         doc.Alici->Receiver_Gsm = "0532 000 00 00";
         doc.Banks = {{"Örnek Bank", "TRY", "TR330006100519786457841326", "Kadıköy", "1234567"}};
         doc.YazileBelgeTutari = "Altıyüz TL";
         doc.Alici->EMail = "alici@example.com";
         doc.InternetSatisi = true;
         doc.OdemeSekli = 48;
         doc.OdemeTarihi = "2024-03-15";
         doc.OdemeNotu = "Kredi kartı ile ödendi";
         doc.OdemeAracisi = "SANAL-POS";
         doc.YazarKasaBilgisi = std::make_unique<TCashRegisterInfo>();
         *doc.YazarKasaBilgisi = {"OKC-0001",  "2024-03-15", "2024-03-15",
                                  "09:00:00",  "AVANS",      "https://okc.example/0001",
                                  "FS12345678"};
         // 500 at 20% gives 100 VAT and a total of 600.
         AddLine(doc, "Kalem", 1, "C62", 500).Vergiler.Add(Vat(20, 500, 100, 1));
         Totals(doc);
     }},
    {"kisi-fatura", TDocumentType::dteInvoice, "eFatura",
     [](TUBLDocument& doc) {
         // An 11-digit receiver number with a title of two words; a title with no family name
         // makes the writer fail.
         doc.Alici->VKNTCKN = "12345678901";
         doc.Alici->Unvan = "Ayşe Nur Yılmaz";
         AddLine(doc, "Kalem", 3, "C62", 10).Vergiler.Add(Vat(20, 30, 6, 1));
         Totals(doc);
     }},
    {"kamu", TDocumentType::dteInvoice, "eFatura",
     [](TUBLDocument& doc) {
         doc.Senaryo = TFaturaSenaryo::KAMU;
         doc.KamuFaturasi = true;
         doc.SirketIban.IBANLAR = {{"TR330006100519786457841326", "TRY"}};
         doc.KamuOYK = std::make_unique<TMuhatap>("KamuOYK", &doc);
         doc.KamuOYK->VKNTCKN = "5555555555";
         doc.KamuOYK->Unvan = "Örnek Belediyesi";
         doc.KamuOYK->Il = "Ankara";
         doc.KamuOYK->Ulke = "Türkiye";
         // Lines are 10 × 12.5 = 125 and 2 × 50 = 100; both carry equal 20% VAT, so Totals merges
         // them into one header tax of 25 + 20 = 45 whose base stays the first line's 125.
         auto& line = AddLine(doc, "Kırtasiye", 10, "C62", 12.5L);
         line.Vergiler.Add(Vat(20, 125, 25, 1));
         line.UrunKodu = "KRT-10";
         line.SinifKodu = "17.23.13";
         line.Mensei = {"TR", "Türkiye"};
         AddLine(doc, "Toner", 2, "C62", 50).Vergiler.Add(Vat(20, 100, 20, 1));
         Totals(doc);
     }},
    {"yolcuberaber", TDocumentType::dteInvoice, "eFatura",
     [](TUBLDocument& doc) {
         doc.Senaryo = TFaturaSenaryo::YOLCUBERABERFATURA;
         doc.Tipi = TBelgeTipi::ISTISNA;
         doc.isEIhracat = true;
         doc.Gumruk_Mustesarligi = std::make_unique<TMuhatap>("Gümrük", &doc);
         doc.Gumruk_Mustesarligi->VKNTCKN = "1460415308";
         doc.Gumruk_Mustesarligi->Unvan = "Gümrük ve Dış Ticaret Bölge Müdürlüğü";
         doc.Gumruk_Mustesarligi->Il = "Ankara";
         doc.Gumruk_Mustesarligi->Ulke = "Türkiye";
         TMuhatap& tourist = *doc.Alici;
         tourist.Ilce = "Mitte";
         tourist.Il = "Berlin";
         tourist.Ulke = "Almanya";
         tourist.TuristAdi = "Anna";
         tourist.TuristSoyadi = "Schmidt";
         tourist.TuristUyruk = "DE";
         tourist.PasaportNo = "C01X00T47";
         tourist.TuristAraciUnvan = "Tax Free Aracı A.Ş.";
         tourist.TuristAraciVergiNo = "4444444444";
         tourist.TuristAraciGibetiket = "urn:mail:taxfree@aracı.example";
         tourist.TuristAraciIl = "İstanbul";
         tourist.TuristAraciUlke = "Türkiye";
         // VAT is charged and refunded to the traveller later; the document carries the exemption of its
         // lines, as the build sets it.
         auto vat = Vat(20, 400, 80, 1);
         vat->MuafiyetKodu = "501";
         vat->MuafiyetAciklama =
             "Türkiye'de İkamet Etmeyenlere KDV Hesaplanarak Yapılan Satışlar(Yolcu Beraberi Eşya";
         // The document-level exemption repeats the line tax's code and text.
         doc.MuafiyetKodu = vat->MuafiyetKodu;
         doc.MuafiyetNedeni = vat->MuafiyetAciklama;
         AddLine(doc, "Deri ceket", 1, "C62", 400).Vergiler.Add(std::move(vat));
         Totals(doc);
     }},
    {"ihracat", TDocumentType::dteInvoice, "eFatura",
     [](TUBLDocument& doc) {
         doc.Senaryo = TFaturaSenaryo::IHRACAT;
         doc.Tipi = TBelgeTipi::ISTISNA;
         doc.isEIhracat = true;
         doc.BelgeParaBirimi = "EUR";
         doc.CurrExchange = 35.1234;
         doc.MuafiyetKodu = "301";
         doc.MuafiyetNedeni = "11/1-a Mal ihracatı";
         // A 0% VAT on the 100 × 10 = 1000 line, exempt under the same code the document carries;
         // FOBTutar below equals that line amount.
         auto vat = Vat(0, 1000, 0, 1);
         vat->MuafiyetKodu = "301";
         vat->MuafiyetAciklama = "11/1-a Mal ihracatı";
         doc.Gumruk_Mustesarligi = std::make_unique<TMuhatap>("Gümrük", &doc);
         doc.Gumruk_Mustesarligi->VKNTCKN = "1460415308";
         doc.Gumruk_Mustesarligi->Unvan = "Gümrük ve Dış Ticaret Bölge Müdürlüğü";
         doc.Gumruk_Mustesarligi->Il = "Ankara";
         doc.Gumruk_Mustesarligi->Ulke = "Türkiye";
         doc.Alici->Unvan = "Textil Import GmbH";
         doc.Alici->VKNTCKN = "DE123456789";
         doc.Alici->Il = "Hamburg";
         doc.Alici->Ulke = "Almanya";
         auto& line = AddLine(doc, "Tekstil", 100, "C62", 10);
         line.Vergiler.Add(std::move(vat));
         line.UrunKodu = "TKS-1";
         line.FOBTutar = 1000;
         line.IHRACAT = std::make_unique<TDelivery>();
         line.IHRACAT->IncoTerms = "FOB";
         line.IHRACAT->RequiredCustomsID = "620520000000";
         line.IHRACAT->TransportModeCode = "3";
         line.IHRACAT->PackagingID = "P1";
         line.IHRACAT->Quantity = 4;
         line.IHRACAT->PackagingTypeCode = "BX";
         line.IHRACAT->TeslimAdresi.StreetName = "Hafenstraße 1";
         line.IHRACAT->TeslimAdresi.CityName = "Hamburg";
         line.IHRACAT->TeslimAdresi.CountryName = "Almanya";
         Totals(doc);
     }},
    {"tevkifat", TDocumentType::dteInvoice, "eFatura",
     [](TUBLDocument& doc) {
         doc.Tipi = TBelgeTipi::TEVKIFAT;
         // Withholding takes 50% of the 180 VAT, i.e. 90. Assign must run before the move into
         // doc.Tevkifat, while withholding still points at the tax; the line's copy keeps its own
         // TRMatrah and OrderId.
         auto withholding = Tax("616", "KDV TEVKİFAT", 50, 180, 90);
         withholding->isWithHolding = true;
         auto& line = AddLine(doc, "Temizlik hizmeti", 1, "C62", 1000);
         line.Vergiler.Add(Vat(18, 1000, 180, 1));
         line.Tevkifat = std::make_unique<TVergi>();
         line.Tevkifat->Assign(withholding.get());
         doc.Tevkifat = std::move(withholding);
         // Totals sees only the 18% VAT in Vergiler, so its payable of 1180 is replaced by 1000 +
         // 180 − 90 = 1090.
         Totals(doc);
         doc.OdenecekTutar = 1090;
     }},
    {"irsaliye", TDocumentType::dteDespatch, "eİrsaliye",
     [](TUBLDocument& doc) {
         // Despatch lines carry no taxes and this case calls no Totals.
         doc.Notlar = {"A", "B", "C"};
         doc.Siparisler = std::make_unique<TSiparisler>();
         doc.Siparisler->Add(Order("S-1", Day(2024, 3, 1)));
         doc.Siparisler->Add(Order("S-2", Day(2024, 3, 5)));
         doc.Gonderici->TeslimEdenAlan = "Ali Veli";
         doc.Gonderici->SubeBilgisi = {"Merkez Depo",
                                       "Depo Sk. 3",
                                       "34100",
                                       "Tuzla",
                                       "İstanbul",
                                       "Türkiye",
                                       "0216 444 00 00",
                                       "",
                                       "depo@morvant.example",
                                       ""};
         TShipment& shipment = doc.Shipment;
         // 'A' plates are written as vehicles and 'D' plates as trailers.
         shipment.PlateNumbers = {{"34ABC123", 'A'}, {"34DRS45", 'D'}};
         shipment.DriverPersons = {{"Mehmet", "Kaya", "Şoför", "12345678901"}};
         shipment.TCNO = "22222222222";
         shipment.TAXNO = "3333333333";
         shipment.DeliveryFirmName = "Hızlı Nakliyat";
         shipment.Addres.Town = "Bornova";
         shipment.Addres.City = "İzmir";
         shipment.Addres.Country = "Türkiye";
         shipment.DeliveryAddress = std::make_unique<TAddress>();
         shipment.DeliveryAddress->StreetName = "Liman Yolu";
         shipment.DeliveryAddress->BuildingNumber = "7";
         shipment.DeliveryAddress->CityName = "İzmir";
         shipment.DeliveryAddress->CountryName = "Türkiye";
         shipment.ActualDespatchDate = "2024-03-15";
         shipment.ActualDespatchTime = "15:00:00";
         auto& pallet = AddLine(doc, "Palet", 4, "C62", 25);
         pallet.UrunKodu = "PLT";
         pallet.OrderId = "1";
         pallet.OutstandingQuantity = 1;
         pallet.Miktar2 = 2;
         auto& flour = AddLine(doc, "Un", 12.5, "KGM", 3);
         flour.OrderId = "2";
         flour.Notlar = {"Çuvallı"};
     }},
    {"mustahsil", TDocumentType::dteGrowers, "",
     [](TUBLDocument& doc) {
         doc.Notlar = {"Müstahsil notu"};
         doc.Alici->VKNTCKN = "10000000146";
         doc.Alici->Unvan = "Hasan Çiftçi";
         auto& wheat = AddLine(doc, "Buğday", 1000, "KGM", 8);
         // 2% on the 1000 × 8 = 8000 line gives 160.
         wheat.Vergiler.Add(Tax("0003", "GV STOPAJI", 2, 8000, 160, 1));
         wheat.UrunKodu = "BGD";
         Totals(doc);
     }},
};

// A missing file reads as an empty string, so the comparison fails with the path in its message
// instead of throwing.
std::string ReadGolden(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class UBLGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(UBLGolden, MatchesReviewedOutputAndValidates) {
    const GoldenCase& c = GetParam();
    // Templates come from the build tree, and the kind's folder is selected before the writer is
    // created.
    testsupport::TemplateRoot root(std::string(MORVANT_BINARY_DIR) + "/templates");
    testsupport::SelectTemplateFolder(c.kind);
    // UBLErrorText is global; clearing it lets the empty check after Generate see only this
    // document's errors.
    UBLErrorText.clear();
    auto doc = NewDocument(c.kind);
    c.fill(*doc);

    TUBLWriter writer(doc.get(), c.kindWord);
    const std::string xml = writer.Generate();
    EXPECT_EQ(UBLErrorText, "");

    const std::string golden = std::string(MORVANT_SOURCE_DIR) + "/tests/core/golden/" + c.name + ".xml";
    // Any value, even 0, turns on rewriting, and the file is written before it is read, so the
    // comparison then holds by construction and only the schema checks can fail.
    if (std::getenv("MORVANT_UPDATE_GOLDEN") != nullptr) {
        // The temporary stream closes at the end of the statement, so the read below sees the
        // whole new text.
        std::ofstream(golden, std::ios::binary) << xml;
    }
    EXPECT_EQ(xml, ReadGolden(golden)) << "golden file " << golden;

    // Each schema error is reported on its own and the test goes on.
    const auto errors = Schema(SchemaOf(c.kind)).Validate(xml);
    for (const auto& error : errors) {
        ADD_FAILURE() << c.name << ": " << error;
    }
    // Despatch and growers documents get the XSD check only.
    if (c.kind == TDocumentType::dteInvoice || c.kind == TDocumentType::dteArchiveInvoice) {
        for (const std::string& finding : SchematronFindings(xml, SchematronType(c.kind))) {
            ADD_FAILURE() << c.name << " schematron: " << finding;
        }
    }
}

// googletest names allow only letters, digits and underscores, so hyphens in case names become
// underscores.
INSTANTIATE_TEST_SUITE_P(Documents, UBLGolden, ::testing::ValuesIn(kCases), [](const auto& param) {
    std::string name = param.param.name;
    for (char& ch : name) {
        if (ch == '-') {
            ch = '_';
        }
    }
    return name;
});

}  // namespace
}  // namespace morvant::core
