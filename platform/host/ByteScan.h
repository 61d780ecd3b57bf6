#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Eight bytes at a time, for scans over whole documents that stop only at a few rare bytes.
namespace morvant::platform::host {

inline std::uint64_t Word8(const char* p) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// The top bit of each byte of word that is below limit (at most 0x80), or 0 when there is none. Subtracting
// limit from every byte borrows into a byte's top bit where it is below the limit; a borrow can also mark
// a byte after such a byte, never one before it, so the lowest mark is exact. A byte with its own top bit
// set is never below the limit and is masked out.
inline std::uint64_t BytesBelow(std::uint64_t word, unsigned char limit) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t tops = 0x8080808080808080;
    return (word - ones * limit) & ~word & tops;
}

// The index of the first byte that marks of BytesBelow, or of several joined, stand for (the word read from
// memory on this little-endian machine).
inline std::size_t FirstMarked(std::uint64_t marks) {
    static_assert(std::endian::native == std::endian::little);
    return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
}

// Whether one of the eight bytes at p is below limit (at most 0x80).
inline bool AnyByteBelow(const char* p, unsigned char limit) {
    return BytesBelow(Word8(p), limit) != 0;
}

// The top bit of each byte of word that is value, marked as BytesBelow marks: where word ^ value has a zero
// byte.
inline std::uint64_t BytesEqual(std::uint64_t word, unsigned char value) {
    return BytesBelow(word ^ (0x0101010101010101 * value), 1);
}

// Whether one of the eight bytes at p is not ASCII.
inline bool AnyByteAboveAscii(const char* p) {
    return (Word8(p) & 0x8080808080808080) != 0;
}

}  // namespace morvant::platform::host
