/*
 * Checks that a ScopedEnvironment's clock overrides Now() only while the guard lives.
 */
#include "platform/host/Clock.h"

#include <gtest/gtest.h>

#include "platform/host/Environment.h"

namespace morvant::platform::host {
namespace {

TEST(Clock, CanBePinnedAndRestored) {
    const LocalTime pinned = MakeLocalTime(2024, 3, 5, 14, 8, 9);
    {
        const ScopedEnvironment environment(
            [pinned](Environment& e) { e.Clock = [pinned] { return pinned; }; });
        EXPECT_EQ(Now(), pinned);
    }
    // After the guard ends, Now() reads the host clock again.
    EXPECT_GT(Now(), MakeLocalTime(2020, 1, 1));
}

}  // namespace
}  // namespace morvant::platform::host
