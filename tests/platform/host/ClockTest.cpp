#include "platform/host/Clock.h"

#include <gtest/gtest.h>

namespace morvant::platform::host {
namespace {

TEST(Clock, CanBePinnedAndRestored) {
    const LocalTime pinned = MakeLocalTime(2024, 3, 5, 14, 8, 9);
    SetClock([pinned] { return pinned; });
    EXPECT_EQ(Now(), pinned);
    SetClock(nullptr);
    EXPECT_GT(Now(), MakeLocalTime(2020, 1, 1));
}

}  // namespace
}  // namespace morvant::platform::host
