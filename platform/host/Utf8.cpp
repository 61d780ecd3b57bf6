#include "platform/host/Utf8.h"

namespace morvant::platform::host {

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::size_t Utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) {
        n += IsContinuationByte(c) ? 0 : 1;
    }
    return n;
}

std::size_t Utf8Offset(std::string_view s, std::size_t chars) {
    std::size_t i = 0;
    while (i < s.size() && chars > 0) {
        ++i;
        while (i < s.size() && IsContinuationByte(s[i])) {
            ++i;
        }
        --chars;
    }
    return i;
}

}  // namespace morvant::platform::host
