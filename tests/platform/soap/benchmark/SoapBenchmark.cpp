// Serialises and reads back a message of 1,000 array items; masks a request of the size an invoice is sent
// in. Reports messages per second.
#include <benchmark/benchmark.h>

#include "platform/host/HeapTuning.h"
#include "platform/soap/Client.h"
#include "platform/soap/Masking.h"

namespace bench {

using namespace morvant::platform::soap;

inline const std::string kNs = "urn:morvant:bench";

struct Item {
    std::string Code;
    std::string Name;
    Decimal Quantity;
    Decimal Amount;
    Opt<DateTime> Stamp;
    bool Active = false;
    std::int32_t Line = 0;
};
MORVANT_SOAP_TYPE(Item, kNs, "Item", MORVANT_SOAP_ELEMENT(Code, "Code"), MORVANT_SOAP_ELEMENT(Name, "Name"),
                  MORVANT_SOAP_ELEMENT(Quantity, "Quantity"), MORVANT_SOAP_ELEMENT(Amount, "Amount"),
                  MORVANT_SOAP_ELEMENT(Stamp, "Stamp"), MORVANT_SOAP_ELEMENT(Active, "Active"),
                  MORVANT_SOAP_ELEMENT(Line, "Line", Attribute | Unqualified))

struct Batch {
    std::string Id;
    std::vector<Item> Items;
};
MORVANT_SOAP_TYPE(Batch, kNs, "Batch", MORVANT_SOAP_ELEMENT(Id, "Id"),
                  MORVANT_SOAP_ELEMENT(Items, "Items", Unbounded))

Batch MakeBatch() {
    Batch batch;
    batch.Id = "B-1";
    for (int i = 0; i < 1000; ++i) {
        Item item;
        item.Code = "STK-" + std::to_string(i);
        item.Name = "Ürün & hizmet " + std::to_string(i);
        item.Quantity = Decimal{std::to_string(i) + ".5"};
        item.Amount = Decimal{"1234.56"};
        item.Stamp = DateTime{2024, 5, 6, 7, 8, 9, 0, 180};
        item.Active = i % 2 == 0;
        item.Line = i + 1;
        batch.Items.push_back(std::move(item));
    }
    return batch;
}

void SerialiseAndParse(benchmark::State& state) {
    const Batch batch = MakeBatch();
    const Port port(kNs, SoapVersion::Soap11, "%operationName%");
    const Operation op("SendBatch");
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string request = BuildRequest(port, op, {Part::Body(batch)});
        const Batch back = ReadResult<Batch>(ReadAnswer(port, op, request));
        if (back.Items.size() != batch.Items.size()) {
            state.SkipWithError("items lost");
        }
        bytes += request.size();
        benchmark::DoNotOptimize(back);
    }
    state.counters["messages/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(SerialiseAndParse)->Unit(benchmark::kMillisecond);

// A send request of ~54 kB as DTP gets it: the ticket, a few kB of fields, the rest one Base64 payload.
std::string MakeSendRequest(const std::string& ticket, std::size_t fieldBytes) {
    static constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string fields;
    for (int i = 0; fields.size() < fieldBytes; ++i) {
        fields += "<Line No=\"" + std::to_string(i) + "\"><Name>Ürün &amp; hizmet " + std::to_string(i) +
                  " (çay, şeker)</Name><Amount>1234.56</Amount></Line>\r\n";
    }
    std::string payload;
    std::uint32_t seed = 12345;
    while (payload.size() + fields.size() < 54 * 1024) {
        seed = seed * 1103515245 + 12345;
        payload += kBase64[(seed >> 16) % 64];
    }
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
           "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><soap:Body>"
           "<SendUBLInvoice xmlns=\"http://tempuri.org/\"><Ticket>" +
           ticket + "</Ticket><Fields>" + fields + "</Fields><FileName>GIB2024000000001.zip</FileName>" +
           "<Data>" + payload + "</Data></SendUBLInvoice></soap:Body></soap:Envelope>";
}

// The argument: kB of fields beside the payload. The more markup, the more of the time is libxml2's parse.
void MaskRequest(benchmark::State& state) {
    morvant::platform::host::TuneHeap();  // as the service does at start
    const std::vector<std::string> secrets = {"Kx7pq2Wd9z", "6b1f0c3e-9a2d-4e8b-b7c4-1d2e3f4a5b6c"};
    const std::string request = MakeSendRequest(secrets[1], static_cast<std::size_t>(state.range(0)) * 1024);
    for (auto _ : state) {
        const std::string masked = MaskSecrets(request, secrets);
        benchmark::DoNotOptimize(masked);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * request.size()));
}
BENCHMARK(MaskRequest)->Arg(1)->Arg(14)->Unit(benchmark::kMicrosecond);

}  // namespace bench

BENCHMARK_MAIN();
