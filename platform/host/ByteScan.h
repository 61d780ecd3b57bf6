#pragma once

#include <cstdint>
#include <cstring>

// Eight bytes at a time, for scans over whole documents that stop only at a few rare bytes.
namespace morvant::platform::host {

inline std::uint64_t Word8(const char* p) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Whether one of the eight bytes at p is below limit (at most 0x80). Subtracting limit from every byte
// borrows into a byte's top bit exactly where a byte below it is the first such; a byte with its own top bit
// set is never below the limit and is masked out.
inline bool AnyByteBelow(const char* p, unsigned char limit) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t tops = 0x8080808080808080;
    const std::uint64_t word = Word8(p);
    return ((word - ones * limit) & ~word & tops) != 0;
}

// Whether one of the eight bytes at p is not ASCII.
inline bool AnyByteAboveAscii(const char* p) {
    return (Word8(p) & 0x8080808080808080) != 0;
}

}  // namespace morvant::platform::host
