#include "platform/host/Clock.h"

#include <gtest/gtest.h>

namespace morvant::platform::host {
namespace {

TEST(Clock, CanBePinnedAndRestored) {
    const DateTime pinned = MakeDateTime(2024, 3, 5, 14, 8, 9);
    SetClock([pinned] { return pinned; });
    EXPECT_EQ(Now(), pinned);
    SetClock(nullptr);
    EXPECT_GT(Now(), MakeDateTime(2020, 1, 1));
}

}  // namespace
}  // namespace morvant::platform::host
