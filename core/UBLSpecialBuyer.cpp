/*
 * Holds the special buyer's two settings as shared strings, filled from the settings file and
 * compared with a buyer's tax number.
 */
#include "core/UBLSpecialBuyer.h"

#include "foundation/TextUtils.h"

namespace morvant::core {

std::string SpecialBuyerTaxNumber;
std::string SpecialBuyerCustomerNumber;

// The comparison is exact, so spaces around TaxNumber prevent a match; the setting itself is
// trimmed when read.
bool IsSpecialBuyer(const std::string& TaxNumber) {
    return !SpecialBuyerTaxNumber.empty() && TaxNumber == SpecialBuyerTaxNumber;
}

void ReadSpecialBuyerSettings(const foundation::MemIniFile& Ini) {
    SpecialBuyerTaxNumber = foundation::TrimStr(Ini.ReadString("UBL", "SpecialBuyerTaxNumber", ""));
    SpecialBuyerCustomerNumber = foundation::TrimStr(Ini.ReadString("UBL", "SpecialBuyerCustomerNumber", ""));
}

}  // namespace morvant::core
