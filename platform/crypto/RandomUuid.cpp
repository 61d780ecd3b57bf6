#include "platform/crypto/RandomUuid.h"

#include <openssl/rand.h>
#include <pthread.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <stdexcept>

namespace morvant::platform::crypto {

namespace {

constexpr std::size_t kUuidBytes = 16;

// A call to the generator costs far more than the bytes it makes, so each thread takes the bytes of 64 UUIDs
// at a time. A process made by fork starts with a copy of its parent's unused bytes; they are thrown away
// there, so that parent and child never hand out the same UUID.
std::atomic<unsigned> forkGeneration{0};

void CountFork() {
    forkGeneration.fetch_add(1, std::memory_order_relaxed);
}

struct RandomPool {
    std::array<unsigned char, 64 * kUuidBytes> Bytes{};
    std::size_t Used = Bytes.size();
    unsigned Generation = 0;

    const unsigned char* Take() {
        static std::once_flag watchForks;
        std::call_once(watchForks, [] { pthread_atfork(nullptr, nullptr, CountFork); });
        const unsigned generation = forkGeneration.load(std::memory_order_relaxed);
        if (Used == Bytes.size() || Generation != generation) {
            if (RAND_bytes(Bytes.data(), static_cast<int>(Bytes.size())) != 1) {
                throw std::runtime_error("Rastgele sayı üretilemedi.");
            }
            Used = 0;
            Generation = generation;
        }
        const unsigned char* taken = Bytes.data() + Used;
        Used += kUuidBytes;
        return taken;
    }
};

}  // namespace

std::string RandomUuid() {
    thread_local RandomPool pool;
    std::array<unsigned char, kUuidBytes> bytes{};
    const unsigned char* taken = pool.Take();
    std::copy(taken, taken + kUuidBytes, bytes.begin());
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace morvant::platform::crypto
