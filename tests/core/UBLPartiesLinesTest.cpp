/*
 * Generates whole documents from fixture models and checks single parts of the parsed XML: party
 * data the writer rejects, the signatory's scheme, the special-buyer setting, despatch plates and
 * carrier, and line content by kind, provider name and document flags. The fixture clears
 * UBLErrorText before and after each test and the special-buyer numbers after it, since all three
 * are globals the writer reads or fills. Build validates every document against its kind's schema
 * before parsing, so a test also fails on invalid output when its own checks pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "UBLSchemas.h"
#include "core/UBLSpecialBuyer.h"
#include "core/UBLWriter.h"
#include "platform/xml/XmlSchema.h"
#include "tests/core/UBLFixtures.h"
#include "tests/support/ubl/UBLTestWriter.h"

// Parties, despatch shipment and document lines as the writer builds them from whole documents.
namespace morvant::core {
namespace {

using namespace fixtures;

// Exposes the signature step alone.
class SignatureWriter : public TUBLWriter {
  public:
    using TUBLWriter::AddSignature;
    using TUBLWriter::TUBLWriter;
};

class UBLPartiesLinesTest : public ::testing::Test {
  protected:
    void SetUp() override { UBLErrorText.clear(); }
    void TearDown() override {
        UBLErrorText.clear();
        SpecialBuyerTaxNumber.clear();
        SpecialBuyerCustomerNumber.clear();
    }

    // Builds the document, checks it against the schema and parses it back.
    xml::Document Build(TUBLDocument& doc, const std::string& kindWord = "eFatura") {
        // The kind's template folder must be selected before the writer is built.
        testsupport::SelectTemplateFolder(doc.DokumanTipi);
        TUBLWriter writer(&doc, kindWord);
        const std::string text = writer.Generate();
        // Schema errors become failures, but the parsed document is still returned for the checks.
        for (const auto& error : Schema(doc.DokumanTipi).Validate(text)) {
            ADD_FAILURE() << error;
        }
        return xml::Document::Parse(text);
    }

    // The texts of the elements a path selects; a path ending in "/@name" gives that attribute of each.
    static std::vector<std::string> Texts(const xml::Document& dom, const std::string& path) {
        // Only "/@" starts the attribute part, so predicates such as [@schemeID='PLAKA'] stay in
        // the element path. For "cbc:InvoicedQuantity/@unitCode" the +2 skips "/@" to give
        // unitCode; elements lacking it add nothing, so an empty expected list means no selected
        // element carries it.
        const std::size_t at = path.find("/@");
        const std::string elements = at == std::string::npos ? path : path.substr(0, at);
        std::vector<std::string> texts;
        for (const auto& node : dom.Root().SelectNodes(elements, fixtures::UblPrefixes)) {
            if (at == std::string::npos) {
                texts.push_back(node.Text());
            } else if (node.HasAttribute(path.substr(at + 2))) {
                texts.push_back(node.Attribute(path.substr(at + 2)));
            }
        }
        return texts;
    }

    static std::size_t Count(const xml::Document& dom, const std::string& path) {
        return dom.Root().SelectNodes(path, fixtures::UblPrefixes).size();
    }

    // A member, so it lasts for the whole test and every Build in it.
    testsupport::TemplateRoot root_{std::string(MORVANT_BINARY_DIR) + "/templates"};
};

using Strings = std::vector<std::string>;

TEST_F(UBLPartiesLinesTest, APartyThatCannotBeWrittenFailsTheDocumentWithItsReason) {
    struct Case {
        const char* name;
        TDocumentType kind;
        std::function<void(TUBLDocument&)> change;
        const char* reason;
    } cases[] = {
        {"receiver of 9 digits", TDocumentType::dteInvoice,
         [](TUBLDocument& doc) { doc.Alici->VKNTCKN = "123456789"; },
         "Alıcı : VKNTCKN biçimi geçersiz (10 veya 11 hane olmalı)!"},
        {"sender of 12 digits", TDocumentType::dteInvoice,
         [](TUBLDocument& doc) { doc.Gonderici->VKNTCKN = "123456789012"; },
         "Gönderici : VKNTCKN biçimi geçersiz (10 veya 11 hane olmalı)!"},
        {"sender of 9 digits", TDocumentType::dteDespatch,
         [](TUBLDocument& doc) { doc.Gonderici->VKNTCKN = "123456789"; },
         "Göndrici VKNTCKN biçimi geçersiz (10 veya 11 hane olmalı)!"},
        {"person without a family name", TDocumentType::dteInvoice,
         [](TUBLDocument& doc) {
             doc.Alici->VKNTCKN = "12345678901";
             // Blanks around a single word leave no family name after the split.
             doc.Alici->Unvan = " Ayşe ";
         },
         "Alıcı : Ünvan biçimi uygun değil!"},
        {"export without the customs administration", TDocumentType::dteInvoice,
         [](TUBLDocument& doc) {
             // An export scenario without Gumruk_Mustesarligi fails under the customer party's
             // name.
             doc.Senaryo = TFaturaSenaryo::IHRACAT;
             doc.isEIhracat = true;
         },
         "AccountingCustomerParty : Taraf bilgisi bulunamadı!"},
    };
    for (const auto& c : cases) {
        // UBLErrorText gathers reasons, so each case starts empty and the check matches the single
        // reason this case adds.
        UBLErrorText.clear();
        auto doc = NewDocument(c.kind);
        // One valid line keeps the party data as the only fault.
        AddLine(*doc, "A", 1, "C62", 10);
        c.change(*doc);
        testsupport::SelectTemplateFolder(c.kind);
        TUBLWriter writer(doc.get(), "eFatura");
        EXPECT_THROW(writer.Generate(), UBLError) << c.name;
        EXPECT_EQ(UBLErrorText, std::string("\r\neDocErrMsg - (UblContract) : ") + c.reason) << c.name;
    }
}

TEST_F(UBLPartiesLinesTest, SignatoryNumberCarriesItsSchemeByLength) {
    // 10 digits carry VKN, 11 carry TCKN and any other length an empty schemeID, while the
    // signature's own ID keeps VKN_TCKN in every case.
    const std::pair<const char*, const char*> cases[] = {
        {"1234567890", "VKN"}, {"12345678901", "TCKN"}, {"123456789012", ""}};
    for (const auto& [number, scheme] : cases) {
        auto doc = NewDocument(TDocumentType::dteInvoice);
        doc->Gonderici->VKNTCKN = number;
        testsupport::SelectTemplateFolder(TDocumentType::dteInvoice);
        SignatureWriter writer(doc.get(), "eFatura");
        // The template must be loaded first, since AddSignature is given the template's existing
        // cac:Signature element.
        writer.LoadTemplate();
        writer.AddSignature(doc->Gonderici.get(), writer.Root().FindChild("cac:Signature", NsCac), NsCac);
        const xml::Node id = writer.Root().SelectSingleNode(
            "cac:Signature/cac:SignatoryParty/cac:PartyIdentification/cbc:ID", fixtures::UblPrefixes);
        EXPECT_EQ(id.Text(), number);
        EXPECT_EQ(id.Attribute("schemeID"), scheme) << number;
        EXPECT_EQ(writer.Root()
                      .SelectSingleNode("cac:Signature/cbc:ID", fixtures::UblPrefixes)
                      .Attribute("schemeID"),
                  "VKN_TCKN");
    }
}

TEST_F(UBLPartiesLinesTest, SpecialBuyerIsASettingThatNoEmptyNumberMatches) {
    EXPECT_FALSE(IsSpecialBuyer(""));
    // Blanks around '=' are trimmed, as the first key shows.
    foundation::MemIniFile ini(
        "[UBL]\r\nSpecialBuyerTaxNumber = 9876543210\r\nSpecialBuyerCustomerNumber=C-77\r\n");
    ReadSpecialBuyerSettings(ini);
    EXPECT_EQ(SpecialBuyerTaxNumber, "9876543210");
    EXPECT_EQ(SpecialBuyerCustomerNumber, "C-77");

    // The fixture receiver's number equals the special-buyer tax number read above, so the writer
    // adds the MUSTERINO customer number and the buyer's item ID.
    auto doc = NewDocument(TDocumentType::dteInvoice);
    auto& line = AddLine(*doc, "A", 1, "C62", 10);
    line.DmoGlbProductNo = "BUYER-ITEM-1";
    line.UrunKodu = "SELLER-1";
    auto dom = Build(*doc);
    EXPECT_EQ(
        Texts(dom,
              "cac:AccountingCustomerParty/cac:Party/cac:PartyIdentification/cbc:ID[@schemeID='MUSTERINO']"),
        Strings{"C-77"});
    EXPECT_EQ(Texts(dom, "cac:InvoiceLine/cac:Item/cac:BuyersItemIdentification/cbc:ID"),
              Strings{"BUYER-ITEM-1"});
    EXPECT_EQ(Texts(dom, "cac:InvoiceLine/cac:Item/cac:SellersItemIdentification/cbc:ID"),
              Strings{"SELLER-1"});

    // An empty ini clears both numbers, and the same line then yields neither element.
    ReadSpecialBuyerSettings(foundation::MemIniFile(""));
    EXPECT_EQ(SpecialBuyerTaxNumber, "");
    auto plain = NewDocument(TDocumentType::dteInvoice);
    AddLine(*plain, "A", 1, "C62", 10).DmoGlbProductNo = "BUYER-ITEM-1";
    auto plainDom = Build(*plain);
    EXPECT_EQ(Count(plainDom, "//cbc:ID[@schemeID='MUSTERINO']"), 0u);
    EXPECT_EQ(Count(plainDom, "//cac:BuyersItemIdentification"), 0u);
}

TEST_F(UBLPartiesLinesTest, DespatchPlatesByType) {
    struct Case {
        const char* name;
        TPlateNumbers plates;
        Strings vehicles;  // licence plates, one per shipment stage
        Strings trailers;
        bool handlingUnit;
    } cases[] = {
        {"none", {}, {}, {}, false},
        {"vehicle and trailer", {{"A1", 'A'}, {"D1", 'D'}}, {"A1"}, {"D1"}, true},
        {"trailers only", {{"D1", 'D'}, {"D2", 'D'}}, {}, {"D1", "D2"}, true},
        {"two vehicles", {{"A1", 'A'}, {"A2", 'A'}}, {"A1", "A2"}, {}, true},
    };
    // Each 'A' plate gets its own shipment stage, all 'D' plates go into one handling unit, and
    // any plate at all creates that unit; none of these cases sets a carrier number, so no
    // CarrierParty is written.
    for (const auto& c : cases) {
        auto doc = NewDocument(TDocumentType::dteDespatch);
        doc->Shipment.PlateNumbers = c.plates;
        doc->Shipment.ActualDespatchDate = "2024-03-15";
        doc->Shipment.ActualDespatchTime = "10:00:00";
        // Despatch lines here need neither price nor tax.
        AddLine(*doc, "Palet", 1, "C62", 0);
        auto dom = Build(*doc, "eİrsaliye");
        EXPECT_EQ(Texts(dom,
                        "cac:Shipment/cac:ShipmentStage/cac:TransportMeans/cac:RoadTransport/"
                        "cbc:LicensePlateID[@schemeID='PLAKA']"),
                  c.vehicles)
            << c.name;
        EXPECT_EQ(Texts(dom,
                        "cac:Shipment/cac:TransportHandlingUnit/cac:TransportEquipment/"
                        "cbc:ID[@schemeID='DORSEPLAKA']"),
                  c.trailers)
            << c.name;
        EXPECT_EQ(Count(dom, "cac:Shipment/cac:TransportHandlingUnit") == 1, c.handlingUnit) << c.name;
        EXPECT_EQ(Count(dom, "cac:Shipment/cac:Delivery/cac:CarrierParty"), 0u) << c.name;
    }
}

TEST_F(UBLPartiesLinesTest, CarrierByTaxNumberWhenItHasNoIdentityNumber) {
    auto doc = NewDocument(TDocumentType::dteDespatch);
    // Only a tax number is set, so it identifies the carrier with scheme VKN.
    doc->Shipment.TAXNO = "3333333333";
    doc->Shipment.ActualDespatchDate = "2024-03-15";
    doc->Shipment.ActualDespatchTime = "10:00:00";
    AddLine(*doc, "Palet", 1, "C62", 0);
    auto dom = Build(*doc, "eİrsaliye");
    const xml::Node id = dom.Root().SelectSingleNode(
        "cac:Shipment/cac:Delivery/cac:CarrierParty/cac:PartyIdentification/cbc:ID", fixtures::UblPrefixes);
    EXPECT_EQ(id.Text(), "3333333333");
    EXPECT_EQ(id.Attribute("schemeID"), "VKN");
    // The receiver's address ID defaults as the sender's does.
    EXPECT_EQ(Texts(dom, "cac:DeliveryCustomerParty/cac:Party/cac:PostalAddress/cbc:ID"),
              Strings{"1234567890"});
    // The writer writes back into the model: the receiver's Id takes the sender's number and the
    // sender's branch name becomes Merkez.
    EXPECT_EQ(doc->Alici->Id, "1234567890");
    EXPECT_EQ(doc->Gonderici->PhysicalLocation.BranchName, "Merkez");
}

TEST_F(UBLPartiesLinesTest, LineContentByKindAccountAndDocument) {
    struct Case {
        const char* name;
        TDocumentType kind;
        std::function<void(TUBLDocument&, TKalem&)> change;
        std::map<std::string, Strings> expected;  // relative to the line element
    } cases[] = {
        {"unit code of five characters",
         TDocumentType::dteInvoice,
         [](TUBLDocument&, TKalem& line) {
             // Unit codes are cut to four characters and quantities are written with four
             // decimals.
             line.OlcuBirimi = "KGMXY";
             line.Miktar = 2.5;
         },
         {{"cbc:InvoicedQuantity/@unitCode", {"KGMX"}}, {"cbc:InvoicedQuantity", {"2.5000"}}}},
        {"discounts adding up to zero",
         TDocumentType::dteInvoice,
         [](TUBLDocument&, TKalem& line) {
             // A zero IndirimTutar writes no note but one allowance of 0.
             line.IndirimTutar = 0.0L;
             line.Iskontolar = {{0, 0, 10}};
         },
         {{"cbc:Note", {}}, {"cac:AllowanceCharge/cbc:Amount", {"0"}}}},
        {"discounts of 10 and 5.5",
         TDocumentType::dteInvoice,
         [](TUBLDocument&, TKalem& line) {
             // Without IndirimTutar the discounts appear only as a note with their sum, 10 + 5.5 =
             // 15.50, and no allowance element.
             line.Iskontolar = {{0.1, 10, 100}, {0.055, 5.5, 100}};
         },
         {{"cbc:Note", {"AllowanceTotalAmount:15.50"}}, {"cac:AllowanceCharge", {}}}},
        {"FIT e-archive",
         TDocumentType::dteArchiveInvoice,
         [](TUBLDocument& doc, TKalem& line) {
             // Under this provider name the discount-rates text is not written as the item
             // description, which the next case shows under the fixture's archive provider name.
             doc.ProviderName = line.ProviderName = "FIT_eArsiv";
             line.DigerIndOranlari = "%5";
         },
         {{"cac:Item/cbc:Description", {}}}},
        {"other account's e-archive",
         TDocumentType::dteArchiveInvoice,
         [](TUBLDocument&, TKalem& line) { line.DigerIndOranlari = "%5"; },
         {{"cac:Item/cbc:Description", {"%5"}}}},
        {"public-sector invoice without classification",
         TDocumentType::dteInvoice,
         [](TUBLDocument& doc, TKalem& line) {
             // A public-sector invoice without SinifKodu drops both the seller's item ID and the
             // classification, even with a product code.
             doc.KamuFaturasi = true;
             line.UrunKodu = "K-1";
         },
         {{"cac:Item/cac:SellersItemIdentification", {}}, {"cac:Item/cac:CommodityClassification", {}}}},
        {"producer receipt of a special buyer",
         TDocumentType::dteGrowers,
         [](TUBLDocument& doc, TKalem& line) {
             // Even for a special buyer a growers line gets no item IDs or model name, and its
             // quantity is written as CreditedQuantity.
             SpecialBuyerTaxNumber = doc.Alici->VKNTCKN;
             line.UrunKodu = "K-1";
             line.DmoGlbProductNo = "B-1";
             line.UrunAdi2 = "model";
         },
         {{"cac:Item/cac:SellersItemIdentification", {}},
          {"cac:Item/cac:BuyersItemIdentification", {}},
          {"cac:Item/cbc:ModelName", {}},
          {"cbc:CreditedQuantity", {"1"}}}},
        {"park account of a special buyer",
         TDocumentType::dteInvoice,
         [](TUBLDocument& doc, TKalem& line) {
             SpecialBuyerTaxNumber = doc.Alici->VKNTCKN;
             // With this provider name and a special buyer, description and model name are written
             // empty and the line notes, joined without a separator, become the buyer's item ID.
             doc.ProviderName = line.ProviderName = "PARK";
             line.Notlar = {"N1", "N2"};
             line.UrunKodu = "K-1";
         },
         {{"cac:Item/cbc:Description", {""}},
          {"cac:Item/cbc:ModelName", {""}},
          {"cac:Item/cac:BuyersItemIdentification/cbc:ID", {"N1N2"}},
          {"cac:Item/cac:SellersItemIdentification/cbc:ID", {"K-1"}}}},
        {"public procurement",
         TDocumentType::dteInvoice,
         [](TUBLDocument& doc, TKalem& line) {
             // DMOInvoice maps DmoProductNo to the buyer's item ID and DmoGlbProductNo to the
             // manufacturer's.
             doc.DMOInvoice = true;
             line.DmoProductNo = "DMO-1";
             line.DmoGlbProductNo = "GLB-1";
         },
         {{"cac:Item/cac:BuyersItemIdentification/cbc:ID", {"DMO-1"}},
          {"cac:Item/cac:ManufacturersItemIdentification/cbc:ID", {"GLB-1"}}}},
        {"public-procurement despatch price",
         TDocumentType::dteDespatch,
         [](TUBLDocument& doc, TKalem& line) {
             doc.DMOInvoice = true;
             // On a despatch the price is rounded to two decimals, 1.23456 to 1.23, and two
             // quantity notes show 0.0.
             line.BirimFiyat = 1.23456L;
         },
         {{"cac:Shipment/cac:GoodsItem/cac:InvoiceLine/cac:Price/cbc:PriceAmount", {"1.23"}},
          {"cac:Shipment/cac:GoodsItem/cac:InvoiceLine/cbc:Note", {"Quantity2:0.0", "Quantity3:0.0"}}}},
        {"export line with nothing to declare",
         TDocumentType::dteInvoice,
         [](TUBLDocument&, TKalem& line) { line.IHRACAT = std::make_unique<TDelivery>(); },
         {{"cac:Delivery/cac:Shipment/cac:GoodsItem/cbc:DeclaredForCarriageValueAmount", {"0"}},
          {"cac:Delivery/cac:Shipment/cac:GoodsItem/cbc:InsuranceValueAmount/@currencyID", {"TRY"}},
          {"cac:Delivery/cac:DeliveryTerms/cbc:ID/@schemeID", {}}}},
    };
    // In the last case an empty TDelivery still yields a declared value of 0 and a TRY insurance
    // currency, and no schemeID on the delivery terms ID.
    for (const auto& c : cases) {
        // Cases set the global special-buyer number, so it is reset before each one.
        SpecialBuyerTaxNumber.clear();
        auto doc = NewDocument(c.kind);
        // The line carries its own ProviderName, set to the document's here and changed together
        // with it by the cases.
        doc->ProviderName = c.kind == TDocumentType::dteArchiveInvoice ? "DTP_eArsiv" : "DTP";
        TKalem& line = AddLine(*doc, "Mal", 1, "C62", 10);
        line.ProviderName = doc->ProviderName;
        doc->Shipment.ActualDespatchDate = "2024-03-15";
        doc->Shipment.ActualDespatchTime = "10:00:00";
        // Every line gets 20% VAT so Totals has a header tax to merge.
        line.Vergiler.Add(Vat(20, 10, 2, 1));
        c.change(*doc, line);
        Totals(*doc);
        auto dom = Build(*doc, c.kind == TDocumentType::dteArchiveInvoice ? "eArsiv" : "eFatura");
        // Paths in expected are relative to this line element of the kind.
        const std::string element = c.kind == TDocumentType::dteDespatch  ? "cac:DespatchLine/"
                                    : c.kind == TDocumentType::dteGrowers ? "cac:CreditNoteLine/"
                                                                          : "cac:InvoiceLine/";
        for (const auto& [path, texts] : c.expected) {
            // A path ending in cac:AllowanceCharge checks that the element is absent; its expected
            // list is not read.
            if (path.ends_with("cac:AllowanceCharge")) {
                EXPECT_EQ(Count(dom, element + path), 0u) << c.name << ": allowances without IndirimTutar";
                continue;
            }
            EXPECT_EQ(Texts(dom, element + path), texts) << c.name << ": " << path;
        }
    }
}

}  // namespace
}  // namespace morvant::core
