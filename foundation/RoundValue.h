#pragma once

#include <string>

namespace morvant::foundation {

// Cuts Value to DecimalsText decimals (empty: 2); "-1" rounds to two decimals with the threshold 0.49999.
double RoundValue(std::string DecimalsText, double Value);

}  // namespace morvant::foundation
