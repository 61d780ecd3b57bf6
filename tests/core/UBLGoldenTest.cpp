#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>

#include "platform/xml/XmlSchema.h"
#include "tests/core/UBLFixtures.h"
#include "tests/support/ubl/UBLTestWriter.h"

// Whole documents built from the shipped templates, compared with the reviewed files in golden/ and
// validated against the UBL 2.1 schemas. MORVANT_UPDATE_GOLDEN=1 rewrites the files after a reviewed change.
namespace morvant::core {
namespace {

using namespace fixtures;

const platform::xml::SchemaValidator& Schema(const std::string& document) {
    static std::map<std::string, std::unique_ptr<platform::xml::SchemaValidator>> cache;
    auto& validator = cache[document];
    if (!validator) {
        validator = std::make_unique<platform::xml::SchemaValidator>(std::string(MORVANT_UBL_XSD_DIR) +
                                                                     "/maindoc/UBL-" + document + "-2.1.xsd");
    }
    return *validator;
}

std::string SchemaOf(TDocumentType kind) {
    return kind == TDocumentType::dteDespatch  ? "DespatchAdvice"
           : kind == TDocumentType::dteGrowers ? "CreditNote"
                                               : "Invoice";
}

struct GoldenCase {
    const char* name;
    TDocumentType kind;
    const char* kindWord;
    std::function<void(TUBLDocument&)> fill;
};

const GoldenCase kCases[] = {
    {"temelfatura", TDocumentType::dteInvoice, "eFatura",
     [](TUBLDocument& doc) {
         doc.Alici->TLBakiye = "1.250,00 TL";
         AddLine(doc, "Kalem A", 2, "C62", 100).Vergiler.Add(Vat(18, 200, 36, 1));
         AddLine(doc, "Kalem B", 1.5, "KGM", 50).Vergiler.Add(Vat(8, 75, 6, 2));
         doc.Vade = Day(2024, 4, 14);
         doc.VadeGun = 30;
         doc.Notlar = {"Teslimat depodan yapılacaktır."};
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
         AddLine(doc, "Kalem", 1, "C62", 500).Vergiler.Add(Vat(20, 500, 100, 1));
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
         auto vat = Vat(0, 1000, 0, 1);
         vat->MuafiyetKodu = "301";
         vat->MuafiyetAciklama = "11/1-a Mal ihracatı";
         AddLine(doc, "Tekstil", 100, "C62", 10).Vergiler.Add(std::move(vat));
         Totals(doc);
     }},
    {"tevkifat", TDocumentType::dteInvoice, "eFatura",
     [](TUBLDocument& doc) {
         doc.Tipi = TBelgeTipi::TEVKIFAT;
         auto withholding = Tax("616", "KDV TEVKİFAT", 50, 180, 90);
         withholding->isWithHolding = true;
         auto& line = AddLine(doc, "Temizlik hizmeti", 1, "C62", 1000);
         line.Vergiler.Add(Vat(18, 1000, 180, 1));
         line.Tevkifat = std::make_unique<TVergi>();
         line.Tevkifat->Assign(withholding.get());
         doc.Tevkifat = std::move(withholding);
         Totals(doc);
         doc.OdenecekTutar = 1090;
     }},
    {"irsaliye", TDocumentType::dteDespatch, "eİrsaliye",
     [](TUBLDocument& doc) {
         doc.Notlar = {"A", "B", "C"};
         doc.Siparisler = std::make_unique<TSiparisler>();
         doc.Siparisler->Add(Order("S-1", Day(2024, 3, 1)));
         doc.Siparisler->Add(Order("S-2", Day(2024, 3, 5)));
         AddLine(doc, "Palet", 4, "C62", 0);
     }},
    {"mustahsil", TDocumentType::dteGrowers, "",
     [](TUBLDocument& doc) {
         doc.Notlar = {"Müstahsil notu"};
         AddLine(doc, "Buğday", 1000, "KGM", 8).Vergiler.Add(Tax("0003", "GV STOPAJI", 2, 8000, 160, 1));
         Totals(doc);
     }},
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class UBLGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(UBLGolden, MatchesReviewedOutputAndValidates) {
    const GoldenCase& c = GetParam();
    testsupport::TemplateRoot root(std::string(MORVANT_BINARY_DIR) + "/templates");
    testsupport::SelectTemplateFolder(c.kind);
    UBLErrorText.clear();
    auto doc = NewDocument(c.kind);
    c.fill(*doc);

    testsupport::TUBLTestWriter writer(doc.get(), c.kindWord);
    const std::string xml = writer.Generate();
    EXPECT_EQ(UBLErrorText, "");

    const std::string golden = std::string(MORVANT_SOURCE_DIR) + "/tests/core/golden/" + c.name + ".xml";
    if (std::getenv("MORVANT_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(golden, std::ios::binary) << xml;
    }
    EXPECT_EQ(xml, ReadFile(golden)) << "golden file " << golden;

    const auto errors = Schema(SchemaOf(c.kind)).Validate(xml);
    for (const auto& error : errors) {
        ADD_FAILURE() << c.name << ": " << error;
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, UBLGolden, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        if (ch == '-') {
            ch = '_';
        }
    }
    return name;
});

}  // namespace
}  // namespace morvant::core
