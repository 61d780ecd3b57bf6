/*
 * Joins first and last name with one blank and trims the result. It then remembers the position of
 * the last blank, which Adi and Soyadi both split on.
 */
#include "core/TAdSoyad.h"

#include "platform/host/Utf8.h"

namespace morvant::core {

namespace {

std::string_view Trim(std::string_view s) {
    // Every byte up to and including the space character counts as blank here, so tabs and line
    // breaks are cut at both ends too.
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') {
        s.remove_suffix(1);
    }
    return s;
}

}  // namespace

TAdSoyad::TAdSoyad(std::string_view ad1, std::string_view soyad1) {
    fAdSoyad = std::string(ad1) + " " + std::string(soyad1);
    fAdSoyad = std::string(Trim(fAdSoyad));
    // Only a real space splits; e.g. "Ali Veli" + "Yılmaz" gives last blank 8, Adi "Ali Veli " and
    // Soyadi "Yılmaz", while an empty soyad1 trims to "Ali Veli" and splits it as "Ali " / "Veli".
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
    return std::string(platform::host::Utf8Prefix(std::string_view(fAdSoyad).substr(fLastBlank + 1), 255));
}

}  // namespace morvant::core
