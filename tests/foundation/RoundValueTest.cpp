/*
 * Table test of RoundValue, which takes the number of decimals as text. "-1" rounds to two places
 * with halves going upward: 2.345 gives 2.35, but -2.345 gives -2.34. Other counts cut toward
 * zero, and empty or unreadable text ("", "x") acts as 2.
 */
#include "foundation/RoundValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvant::foundation {
namespace {

TEST(RoundValue, Table) {
    struct Case {
        std::string decimals;
        double value;
        double expected;
    };
    const std::vector<Case> cases = {
        {"-1", 2.345, 2.35},  {"-1", 2.34499, 2.34}, {"2", 2.349, 2.34},    {"", 2.349, 2.34},
        {"0", 7.99, 7.0},     {"3", 1.23456, 1.234}, {"2", 5.0, 5.0},       {"-1", -2.345, -2.34},
        {"2", -2.349, -2.34}, {"-1", 0.125, 0.13},   {"2", 1e-7, 0.0},      {"4", 1.5e-5, 0.0000},
        {"2", 1e20, 1e20},    {"x", 3.14159, 3.14},  {"2", 0.1 + 0.2, 0.3}, {"-1", 1.005, 1.01},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(RoundValue(c.decimals, c.value), c.expected) << c.decimals << " " << c.value;
    }
}

}  // namespace
}  // namespace morvant::foundation
