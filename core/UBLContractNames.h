#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/UBLContractTypes.h"

// Conversions between the model's enumerations and their names, and Turkish country names to ISO codes.
namespace morvant::core {

std::string SenaryoName(TFaturaSenaryo n);
std::string BelgeTipiName(TBelgeTipi n);
// The enumerator of that exact name as a byte; 255 for a name that is none.
std::uint8_t StrToSenaryo(std::string_view name);
std::uint8_t StrToBelgeTipi(std::string_view name);

// Lower-cases A to Z, then Ç Ö Ü Ğ İ Ş to ç ö ü ğ i ş.
std::string TurkishLowerCase(std::string_view s);

// Sets code to the ISO 3166-1 alpha-2 code of a Turkish country name (compared in Turkish lower case);
// leaves it as it is when the name is not known.
void GetCountryCode(std::string_view name, std::string& code);

}  // namespace morvant::core
