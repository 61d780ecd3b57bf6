#pragma once

#include "core/UBLContractTypes.h"

// The discount arithmetic of document lines.
namespace morvant::core {

// Fills Discount with Rate percent of Base (rounded to two decimals) and lowers Base by it.
void ApplyDiscount(long double& Base, TDiscount& Discount, double Rate);

// When DiscountTotal exceeds what the line's percentage discounts explain, spreads the rest over them in
// proportion to their amounts and recomputes their bases from Total. Nothing happens without discounts.
void SpreadLineDiscount(TDiscounts& Discounts, long double Total, long double DiscountTotal);

}  // namespace morvant::core
