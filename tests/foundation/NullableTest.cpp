/*
 * Checks the Nullable wrapper: a default-constructed value is absent, and converting it throws
 * NullableError with a fixed message, while assignment or Create makes it present. Equality holds
 * only when both sides are absent or both hold equal values, so an absent value never equals a
 * present zero, in either order.
 */
#include "foundation/uNullableTypes.h"

#include <gtest/gtest.h>

namespace morvant::foundation {
namespace {

TEST(Nullable, AbsentUntilAssigned) {
    Nullable<double> amount;
    EXPECT_FALSE(amount.HasValue());
    try {
        static_cast<void>(static_cast<double>(amount));
        FAIL() << "reading an absent value must throw";
    } catch (const NullableError& error) {
        EXPECT_STREQ(error.what(), "Invalid operation, Nullable type has no value");
    }
    amount = 12.5;
    EXPECT_TRUE(amount.HasValue());
    EXPECT_EQ(amount.Value(), 12.5);
    const Nullable<long double> rate = Nullable<long double>::Create(18.0L);
    EXPECT_EQ(static_cast<long double>(rate), 18.0L);
}

TEST(Nullable, Equality) {
    EXPECT_TRUE(Nullable<double>() == Nullable<double>());
    EXPECT_FALSE(Nullable<double>() == Nullable<double>(0.0));
    EXPECT_FALSE(Nullable<double>(0.0) == Nullable<double>());
    EXPECT_TRUE(Nullable<double>(1.5) == Nullable<double>(1.5));
    EXPECT_FALSE(Nullable<double>(1.5) == Nullable<double>(1.25));
}

}  // namespace
}  // namespace morvant::foundation
