// Answers built to be slow to read (tests/support/HostileXml.h names the shapes) at 64 KiB, 1 MiB, 16 MiB and
// 32 MiB, through the client's read of an answer and through the masking of its saved file. Linear reading
// keeps the time per byte about the same at every size; libxml2's quadratic shapes would multiply it by 16 at
// each step of 16. From 16 MiB on the buffers are mapped afresh for each answer (the heap keeps blocks below
// that), so the pages cost once more there; 16 to 32 MiB shows the doubling.
// Usage: bench_hostile_xml [--benchmark_filter=read/comment-dashes/...]
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/host/HeapTuning.h"
#include "platform/soap/Client.h"
#include "platform/soap/Masking.h"
#include "tests/support/HostileXml.h"

namespace bench {

using namespace morvant;

const platform::soap::Port kPort{"urn:morvant:test", platform::soap::SoapVersion::Soap11, ""};
const platform::soap::Operation kLogin{"Login"};

std::string CharsetOf(const tests::HostileXml& shape) {
    return platform::soap::CharsetOf(shape.ContentType);
}

void Read(benchmark::State& state, const tests::HostileXml& shape) {
    static const bool tuned = platform::host::TuneHeap();  // as the service does at start
    (void)tuned;
    const std::string bytes = shape.Make(static_cast<std::size_t>(state.range(0)) * 1024);
    const std::string charset = CharsetOf(shape);
    for (auto _ : state) {
        try {
            const platform::soap::Answer answer = platform::soap::ReadAnswer(kPort, kLogin, bytes, charset);
            benchmark::DoNotOptimize(answer.Result);
        } catch (const platform::soap::MessageError& e) {
            benchmark::DoNotOptimize(e.what());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void Mask(benchmark::State& state, const tests::HostileXml& shape) {
    static const bool tuned = platform::host::TuneHeap();
    (void)tuned;
    const std::string bytes = shape.Make(static_cast<std::size_t>(state.range(0)) * 1024);
    const std::string charset = CharsetOf(shape);
    const std::vector<std::string> secrets{std::string(tests::kHostileSecret)};
    for (auto _ : state) {
        const std::string masked = platform::soap::MaskSecrets(bytes, secrets, charset);
        benchmark::DoNotOptimize(masked.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

const bool registered = [] {
    for (const tests::HostileXml& shape : tests::HostileXmlShapes()) {
        for (const auto& [kind, run] : {std::pair{"read/", &Read}, std::pair{"mask/", &Mask}}) {
            benchmark::RegisterBenchmark((kind + shape.Name).c_str(), run, shape)
                ->Arg(64)
                ->Arg(1024)
                ->Arg(16 * 1024)
                ->Arg(32 * 1024)
                ->Unit(benchmark::kMillisecond)
                ->MeasureProcessCPUTime();
        }
    }
    return true;
}();

}  // namespace bench

BENCHMARK_MAIN();
