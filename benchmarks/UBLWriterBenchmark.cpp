// Building the XML of an invoice of 10, 1,000 and 10,000 lines; the reported complexity should be linear.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/DocumentFolders.h"
#include "tests/support/ubl/UBLTestWriter.h"

namespace {

using namespace morvant::core;
using morvant::foundation::TDocumentType;

// Builds an invoice of `lines` items, each 2 × 50 = 100 with one tax. Items where i % 3 == 0
// (items 1, 4, 7, …) get rate 8, tax 8 and OrderId 2; the rest get 18, 18 and 1. So 10 lines give
// 4 items at 8 and 6 at 18.
std::unique_ptr<TUBLDocument> Invoice(int lines) {
    auto doc = std::make_unique<TUBLDocument>(nullptr, "", TDocumentType::dteInvoice);
    doc->No = "MRV2024000000001";
    doc->BelgeParaBirimi = "TRY";
    doc->CurrExchange = 1;
    doc->Gonderici = std::make_unique<TMuhatap>("Gönderici", doc.get());
    doc->Gonderici->VKNTCKN = "1234567890";
    doc->Alici = std::make_unique<TMuhatap>("Alıcı", doc.get());
    doc->Alici->VKNTCKN = "9876543210";
    doc->ProviderCode = std::string(morvant::testsupport::NoViewAccount);
    doc->Kalemler = std::make_unique<TKalemler>();
    for (int i = 0; i < lines; ++i) {
        auto line = std::make_unique<TKalem>();
        line->KalemNo = i + 1;
        line->UrunAdi = "Kalem " + std::to_string(i + 1);
        line->Miktar = 2;
        line->OlcuBirimi = "C62";
        line->BirimFiyat = 50;
        line->Tutar = 100;
        auto vat = std::make_unique<TVergi>("0015", "KDV");
        vat->Oran = i % 3 == 0 ? 8.0 : 18.0;
        vat->Matrah = 100.0L;
        vat->Tutar = vat->TRTutar = i % 3 == 0 ? 8 : 18;
        vat->OrderId = i % 3 == 0 ? 2 : 1;
        line->Vergiler.Add(std::move(vat));
        doc->Kalemler->Add(std::move(line));
    }
    // Called only after every item is in Kalemler, so it sees all of them.
    doc->BaslikVergileriHesapla();
    return doc;
}

void BM_GenerateInvoice(benchmark::State& state) {
    namespace fs = std::filesystem;
    // Puts the invoice body template under a fresh temp root that `templates` holds for the whole
    // run. XMLTempDir is relative to that root.
    const fs::path root = fs::temp_directory_path() / "morvant-ubl-benchmark";
    fs::create_directories(root / "eFatura/XMLTemp");
    fs::copy_file(fs::path(MORVANT_SOURCE_DIR) / "resources/Fatura.Govde.xml",
                  root / "eFatura/XMLTemp/Fatura.Govde.xml", fs::copy_options::overwrite_existing);
    const morvant::testsupport::TemplateRoot templates(root);
    XMLTempDir = "eFatura/XMLTemp/";

    // The document is built once, outside the timed loop, so only XML generation is measured.
    const auto doc = Invoice(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Matrahlar is emptied before every build, so each iteration hands the writer the document
        // in the same state.
        doc->Matrahlar.clear();
        morvant::core::TUBLWriter writer(doc.get(), "eFatura");
        const std::string xml = writer.Generate();
        bytes = xml.size();
        benchmark::DoNotOptimize(xml.data());
    }
    // N is the line count, so the oN fit relates time to lines. `bytes` keeps the size of the last
    // XML built.
    state.SetComplexityN(state.range(0));
    state.counters["bytes"] = static_cast<double>(bytes);
    fs::remove_all(root);
}

BENCHMARK(BM_GenerateInvoice)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
