#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Base64 worked out six bits at a time, as the standard describes it: slow and plain, the yardstick for the
// encoder the program uses.
namespace morvant::tests {

inline std::string ReferenceBase64(std::string_view bytes) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const char ch : bytes) {
        bits = (bits << 8) | static_cast<unsigned char>(ch);
        pending += 8;
        while (pending >= 6) {
            pending -= 6;
            text += alphabet[(bits >> pending) & 63];
        }
    }
    if (pending > 0) {
        text += alphabet[(bits << (6 - pending)) & 63];
    }
    while (text.size() % 4 != 0) {
        text += '=';
    }
    return text;
}

}  // namespace morvant::tests
