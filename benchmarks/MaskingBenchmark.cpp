// The masking of a saved request or answer against answers built to be slow: each shape at sizes from 64 kB
// up to the answer cap (64 MB), doubling, so that the time per byte shows whether the masking stays linear.
// Beside the time, the peak of the heap (this program's and libxml2's) while one answer is masked, per byte
// of it.
//   comments       "x" then "<!--" repeated: comments that never end
//   instructions   "x" then "<?a " repeated: processing instructions that never end
//   cdata          "x" then "<![CDATA[" repeated: sections that never end
//   attributes     "<a" then " b=\"<\"" repeated: a tag that never ends, with '<' in each value
//   ampersands     "x" then "&" repeated: references that never end
//   many-attributes one tag of distinct attributes a0="" a1="" ...: libxml2 checks each against the others
//   declarations   a root declaring namespaces p0, p1 ... and children named by the first: libxml2 looks
//                  each prefix up through the list of declarations
//   one-character  a password of one character over a run of that character
//   envelope       an ordinary answer: an envelope with a ticket and a payload of that size, for comparison
//   elements       an ordinary answer of small elements <a b="1"/> only, the most markup per byte
// Usage: bench_masking [--benchmark_filter=comments/...]
#include <benchmark/benchmark.h>
#include <libxml/xmlmemory.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "platform/host/HeapTuning.h"
#include "platform/soap/Masking.h"

// The replacements below pair malloc with free on purpose; GCC sees a new paired with free.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {

// ---- the heap's peak: every allocation of this program and of libxml2 counted by its usable size

std::atomic<std::int64_t> inUse{0};
std::atomic<std::int64_t> peak{0};

void Count(void* p) {
    if (p == nullptr) {
        return;
    }
    const std::int64_t now = inUse += static_cast<std::int64_t>(malloc_usable_size(p));
    std::int64_t seen = peak.load();
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
}

void Uncount(void* p) {
    if (p != nullptr) {
        inUse -= static_cast<std::int64_t>(malloc_usable_size(p));
    }
}

void* CountedMalloc(std::size_t size) {
    void* p = std::malloc(size);
    Count(p);
    return p;
}

void CountedFree(void* p) {
    Uncount(p);
    std::free(p);
}

void* CountedRealloc(void* p, std::size_t size) {
    Uncount(p);
    void* q = std::realloc(p, size);
    Count(q != nullptr ? q : p);
    return q;
}

char* CountedStrdup(const char* text) {
    const std::size_t size = std::char_traits<char>::length(text) + 1;
    auto* copy = static_cast<char*>(CountedMalloc(size));
    if (copy != nullptr) {
        std::char_traits<char>::copy(copy, text, size);
    }
    return copy;
}

const bool libxml2Counted = [] {
    return xmlMemSetup(CountedFree, CountedMalloc, CountedRealloc, CountedStrdup) == 0;
}();

}  // namespace

void* operator new(std::size_t size) {
    if (void* p = CountedMalloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    CountedFree(p);
}

void operator delete(void* p, std::size_t) noexcept {
    CountedFree(p);
}

namespace bench {

using morvant::platform::soap::MaskSecrets;

const std::vector<std::string> kSecrets = {"gizli-Parola", "şifreĞ"};

std::string Repeated(std::string_view head, std::string_view unit, std::size_t size) {
    std::string bytes(head);
    bytes.reserve(size + unit.size());
    while (bytes.size() < size) {
        bytes += unit;
    }
    return bytes;
}

std::string Envelope(std::size_t size) {
    const std::string head =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
        "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><GetResponse "
        "xmlns=\"http://tempuri.org/\"><Ticket>gizli-Parola</Ticket><Data>";
    const std::string tail = "</Data></GetResponse></soap:Body></soap:Envelope>";
    return Repeated(head, "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo=", size) + tail;
}

void Measure(benchmark::State& state, const std::string& bytes, const std::vector<std::string>& secrets) {
    static const bool tuned = morvant::platform::host::TuneHeap();  // as the service does at start
    (void)tuned;
    peak = inUse.load();
    const std::int64_t before = peak.load();
    for (auto _ : state) {
        const std::string masked = MaskSecrets(bytes, secrets);
        benchmark::DoNotOptimize(masked.data());
    }
    const auto size = static_cast<double>(bytes.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
    state.counters["peak_MB"] = static_cast<double>(peak.load() - before) / 1e6;
    state.counters["peak_per_byte"] = static_cast<double>(peak.load() - before) / size;
    state.counters["libxml2_counted"] = libxml2Counted ? 1 : 0;
}

std::size_t Size(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0)) * 1024;
}

void Comments(benchmark::State& state) {
    Measure(state, Repeated("x", "<!--", Size(state)), kSecrets);
}

void Instructions(benchmark::State& state) {
    Measure(state, Repeated("x", "<?a ", Size(state)), kSecrets);
}

void CData(benchmark::State& state) {
    Measure(state, Repeated("x", "<![CDATA[", Size(state)), kSecrets);
}

void Attributes(benchmark::State& state) {
    Measure(state, Repeated("<a", " b=\"<\"", Size(state)), kSecrets);
}

void Ampersands(benchmark::State& state) {
    Measure(state, Repeated("x", "&", Size(state)), kSecrets);
}

std::string Numbered(std::string_view head, std::string_view before, std::string_view after,
                     std::string_view tail, std::size_t size) {
    std::string bytes(head);
    for (std::size_t i = 0; bytes.size() < size; ++i) {
        bytes.append(before).append(std::to_string(i)).append(after);
    }
    return bytes.append(tail);
}

void ManyAttributes(benchmark::State& state) {
    Measure(state, Numbered("<a", " a", "=\"\"", "/>", Size(state)), kSecrets);
}

void Declarations(benchmark::State& state) {
    const std::size_t size = Size(state);
    std::string bytes = Numbered("<r", " xmlns:p", "=\"u\"", ">", size / 2);
    bytes = Repeated(bytes, "<p0:a/>", size) + "</r>";
    Measure(state, bytes, kSecrets);
}

void OneCharacter(benchmark::State& state) {
    Measure(state, std::string(Size(state), 'a'), {"a"});
}

void OrdinaryEnvelope(benchmark::State& state) {
    Measure(state, Envelope(Size(state)), kSecrets);
}

void Elements(benchmark::State& state) {
    Measure(state, Repeated("<r>", "<a b=\"1\"/>", Size(state)) + "</r>", kSecrets);
}

// kB: 64 kB to 64 MB, doubling.
void Sizes(benchmark::internal::Benchmark* b) {
    b->RangeMultiplier(2)->Range(64, 64 * 1024)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
}

BENCHMARK(Comments)->Name("comments")->Apply(Sizes);
BENCHMARK(Instructions)->Name("instructions")->Apply(Sizes);
BENCHMARK(CData)->Name("cdata")->Apply(Sizes);
BENCHMARK(Attributes)->Name("attributes")->Apply(Sizes);
BENCHMARK(Ampersands)->Name("ampersands")->Apply(Sizes);
BENCHMARK(ManyAttributes)->Name("many-attributes")->Apply(Sizes);
BENCHMARK(Declarations)->Name("declarations")->Apply(Sizes);
BENCHMARK(OneCharacter)->Name("one-character")->Apply(Sizes);
BENCHMARK(OrdinaryEnvelope)->Name("envelope")->Apply(Sizes);
BENCHMARK(Elements)->Name("elements")->Apply(Sizes);

}  // namespace bench

BENCHMARK_MAIN();
