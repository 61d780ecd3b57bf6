#include "core/TAdSoyad.h"

namespace morvant::core {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') {
        s.remove_suffix(1);
    }
    return s;
}

// The first count characters of a UTF-8 text.
std::string_view FirstCharacters(std::string_view s, std::size_t count) {
    std::size_t bytes = 0;
    for (std::size_t characters = 0; bytes < s.size(); ++bytes) {
        if ((static_cast<unsigned char>(s[bytes]) & 0xC0) != 0x80 && characters++ == count) {
            break;
        }
    }
    return s.substr(0, bytes);
}

}  // namespace

TAdSoyad::TAdSoyad(std::string_view ad1, std::string_view soyad1) {
    fAdSoyad = std::string(ad1) + " " + std::string(soyad1);
    fAdSoyad = std::string(Trim(fAdSoyad));
    fLastBlank = fAdSoyad.rfind(' ');
    if (fLastBlank == 0) {
        fLastBlank = std::string::npos;
    }
}

std::string TAdSoyad::Adi() const {
    return fLastBlank == std::string::npos ? fAdSoyad : fAdSoyad.substr(0, fLastBlank + 1);
}

std::string TAdSoyad::Soyadi() const {
    if (fLastBlank == std::string::npos) {
        return {};
    }
    return std::string(FirstCharacters(std::string_view(fAdSoyad).substr(fLastBlank + 1), 255));
}

}  // namespace morvant::core
