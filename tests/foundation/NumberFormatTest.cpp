/*
 * Checks FloatToFixedStr and FloatToDotStr against one table of decimal count, value and both
 * expected strings. The fixed form uses a decimal comma and sometimes switches to exponent
 * notation, while the dot form writes plain digits in every case.
 */
#include "foundation/NumberFormat.h"

#include <gtest/gtest.h>

namespace morvant::foundation {
namespace {

struct NumberCase {
    int Decimals;
    double Value;
    const char* Fixed;  // FloatToFixedStr, Turkish decimal comma
    const char* Dot;    // FloatToDotStr
};

// A decimal count of 0 means as many digits as the value needs, not none: 1234.5 stays 1234,5. A
// nonzero count pads the result, so 3.0 becomes 3,0000, yet a zero is still written as plain 0.
// With 0 decimals, very small or very large values take exponent form in the fixed column only,
// and 1e-300 reads 0 in the dot column.
const NumberCase kNumberCases[] = {
    {2, 2045.5, "2045,50", "2045.50"},
    {0, 0.000001, "1E-6", "0.000001"},
    {0, 0.0, "0", "0"},
    {2, 0.0, "0", "0"},
    {4, -0.0, "0", "0"},
    {0, 0.00001, "0,00001", "0.00001"},
    {0, 1234.5, "1234,5", "1234.5"},
    {0, 0.1 + 0.2, "0,3", "0.3"},
    {0, 1e20, "1E20", "100000000000000000000"},
    {0, -2.5e-7, "-2,5E-7", "-0.00000025"},
    {2, 0.125, "0,13", "0.13"},  // an exact half goes away from zero
    {2, -0.125, "-0,13", "-0.13"},
    {2, 1.005, "1,00", "1.00"},  // 1.005 is stored just below the half
    {2, 0.004, "0,00", "0.00"},
    {2, -0.004, "0,00", "0.00"},  // no "-0,00"
    {2, 9.999, "10,00", "10.00"},
    {5, 12.3456789, "12,34568", "12.34568"},
    {4, 3.0, "3,0000", "3.0000"},
    {2, 1234567.891, "1234567,89", "1234567.89"},
    {1, 0.05, "0,1", "0.1"},
    {0, -0.5, "-0,5", "-0.5"},
    {0, 999999999999999.875, "1E15", "999999999999999.875"},  // exponent form: sixteen decimals instead
    {2, 999999999999999.875, "999999999999999,88", "999999999999999.88"},
    {0, 1e-300, "1E-300", "0"},
    {2, 1e21, "1000000000000000000000,00", "1000000000000000000000.00"},
    {16, 12345.678901234567, "12345,6789012345671000", "12345.6789012345671000"},  // 18 digits, then zeros
    {20, 0.05, "0,05000000000000000280", "0.05000000000000000280"},
};

TEST(NumberFormat, FixedAndDotFormsUnderTheTurkishSetting) {
    for (const auto& c : kNumberCases) {
        SCOPED_TRACE(testing::Message() << c.Decimals << " decimals of " << c.Value);
        EXPECT_EQ(FloatToFixedStr(c.Decimals, c.Value), c.Fixed);
        EXPECT_EQ(FloatToDotStr(c.Decimals, c.Value), c.Dot);
    }
}

}  // namespace
}  // namespace morvant::foundation
