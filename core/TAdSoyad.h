#pragma once

#include <string>
#include <string_view>

// Splits a person's full name at its last blank into first names and last name.
namespace morvant::core {

class TAdSoyad {
  public:
    TAdSoyad(std::string_view ad1, std::string_view soyad1);

    // The first names up to and including the last blank; the whole name when it has no blank.
    std::string Adi() const;
    // The text after the last blank, at most 255 characters; empty when the name has no blank.
    std::string Soyadi() const;

  private:
    std::string fAdSoyad;
    std::size_t fLastBlank;  // npos when there is none
};

}  // namespace morvant::core
