#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/soap/KnownSecrets.h"
#include "platform/soap/Masking.h"
#include "tests/support/RandomTicket.h"

// Masking of known secrets an integrator chose long, over texts made of near misses of them: the time to
// build the table of the secrets, and to mask a text with it, a log line's way and a saved file's way.
namespace bench {

using morvant::platform::soap::KnownSecrets;
using morvant::tests::RandomTicket;

// 1 MiB of the secret cut short by one character, over and over.
std::string NearMisses(const std::string& secret) {
    std::string text;
    const std::string miss = secret.substr(0, secret.size() - 1) + "?";
    while (text.size() < (std::size_t{1} << 20)) {
        text += miss;
    }
    return text;
}

std::vector<std::string> Secrets(const benchmark::State& state) {
    std::vector<std::string> secrets;
    for (long i = 0; i < state.range(1); ++i) {
        secrets.push_back(
            RandomTicket(static_cast<std::size_t>(state.range(0)) * 1024, static_cast<unsigned>(i)));
    }
    return secrets;
}

void Build(benchmark::State& state) {
    const std::vector<std::string> secrets = Secrets(state);
    for (auto _ : state) {
        const KnownSecrets table(secrets);
        benchmark::DoNotOptimize(&table);
    }
}

void MaskText(benchmark::State& state) {
    const std::vector<std::string> secrets = Secrets(state);
    const KnownSecrets table(secrets);
    const std::string text = NearMisses(secrets.front()) + secrets.front();
    for (auto _ : state) {
        const std::string masked = table.Masked(text);
        benchmark::DoNotOptimize(masked.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

void MaskFile(benchmark::State& state) {
    const std::vector<std::string> secrets = Secrets(state);
    const KnownSecrets table(secrets);
    const std::string text = "<e><m>" + NearMisses(secrets.front()) + secrets.front() + "</m></e>";
    for (auto _ : state) {
        const std::string masked = MaskKnownSecrets(text, table);
        benchmark::DoNotOptimize(masked.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

// {secret size in KiB, secrets}: one 64 KiB secret; a log-in result at the cap for each of 32 kept.
void Shapes(benchmark::internal::Benchmark* b) {
    b->Args({64, 1})->Args({16, 32})->Unit(benchmark::kMillisecond);
}

BENCHMARK(Build)->Name("table-build")->Apply(Shapes);
BENCHMARK(MaskText)->Name("mask-1MiB-text")->Apply(Shapes);
BENCHMARK(MaskFile)->Name("mask-1MiB-file")->Apply(Shapes);

}  // namespace bench

BENCHMARK_MAIN();
