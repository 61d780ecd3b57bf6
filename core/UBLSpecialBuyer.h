#pragma once

#include <string>

#include "foundation/MemIniFile.h"

// One buyer who is identified by the supplier's customer number at that buyer and whose invoice lines carry
// that buyer's own item numbers. Both values are settings; empty (the default) means there is no such buyer.
namespace morvant::core {

extern std::string SpecialBuyerTaxNumber;       // the buyer's ten-digit tax number
extern std::string SpecialBuyerCustomerNumber;  // the supplier's customer number at that buyer

// True when TaxNumber is the special buyer's (never for an empty setting).
bool IsSpecialBuyer(const std::string& TaxNumber);

// Reads both values from the section "UBL" of the settings file; a missing key keeps the default.
void ReadSpecialBuyerSettings(const foundation::MemIniFile& Ini);

}  // namespace morvant::core
