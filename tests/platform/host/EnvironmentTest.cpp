#include "platform/host/Environment.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/host/Clock.h"
#include "platform/host/CommandLine.h"
#include "platform/host/HostIdentity.h"

namespace morvant::platform::host {
namespace {

TEST(Environment, StartsAsTheHostsOwn) {
    const auto environment = CurrentEnvironment();
    EXPECT_FALSE(environment->Clock);
    EXPECT_EQ(environment->SysLogSocketPath, "/dev/log");
    EXPECT_TRUE(environment->CommandLineParams.empty());
    EXPECT_EQ(environment->HostIdentity.ExeDir, ReadHostIdentity().ExeDir);
    EXPECT_FALSE(environment->DefaultConnection);
}

// Guards nest: each sees the one in force, changes a copy of it and gives it back when it ends.
TEST(Environment, GuardsNestAndRestore) {
    const LocalTime pinned = MakeLocalTime(2024, 2, 29, 23, 59, 59, 999);
    {
        const ScopedEnvironment outer([pinned](Environment& e) {
            e.Clock = [pinned] { return pinned; };
            e.CommandLineParams = {"-FC", "/NOSEND"};
            e.HostIdentity.ExeName = "ş\"<&>'";
        });
        {
            const ScopedEnvironment inner([](Environment& e) {
                EXPECT_EQ(CurrentEnvironment()->CommandLineParams.size(), 2u);  // reading inside a change
                e.CommandLineParams.clear();
            });
            EXPECT_EQ(Now(), pinned);
            EXPECT_TRUE(CommandLineParams().empty());
            EXPECT_EQ(ExeName(), "ş\"<&>'");
        }
        EXPECT_EQ(CommandLineParams(), (std::vector<std::string>{"-FC", "/NOSEND"}));
        EXPECT_EQ(Now(), pinned);
    }
    EXPECT_NE(Now(), pinned);
    EXPECT_TRUE(CommandLineParams().empty());
    EXPECT_EQ(ExeName(), ReadHostIdentity().ExeName);
}

// A guard that ends while a later one is still in force would bring back an environment whose owner (a
// service and its connection, a test's folder) may be gone: stopped where it happens instead, in a release
// build too.
TEST(EnvironmentDeathTest, GuardEndingOutOfOrderIsStopped) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            auto outer =
                std::make_unique<ScopedEnvironment>([](Environment& e) { e.CommandLineParams = {"a"}; });
            const ScopedEnvironment inner([](Environment& e) { e.CommandLineParams = {"b"}; });
            outer.reset();
        },
        "ScopedEnvironment: ortam koruma");
}

}  // namespace
}  // namespace morvant::platform::host
