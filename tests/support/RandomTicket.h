#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

// A ticket of the given length in the letters an integrator's tickets and tokens are made of, the same for
// the same seed: long secrets for the tests and benchmarks of the masking.
namespace morvant::tests {

inline std::string RandomTicket(std::size_t size, unsigned seed) {
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::mt19937 random(seed);
    std::string ticket;
    for (std::size_t i = 0; i < size; ++i) {
        ticket += kAlphabet[random() % kAlphabet.size()];
    }
    return ticket;
}

}  // namespace morvant::tests
