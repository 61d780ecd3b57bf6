/*
 * Points the syslog socket at a socket in a temporary folder and fixes the clock through
 * ScopedEnvironment. It then checks availability, how the identifier is cleaned, the exact line
 * the catcher receives, and that writing resumes after the receiver goes away and comes back.
 */
#include "platform/service/SysLog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/host/Environment.h"
#include "tests/platform/service/TempDir.h"
#include "tests/support/SysLogCatcher.h"

namespace morvant::platform::service {
namespace {

TEST(SysLog, EntriesCarrySeverityTagAndEventIdAndSurviveARestartOfTheDaemon) {
    testing::TempDir dir;
    const std::string path = (dir.Path() / "log.sock").string();
    const host::ScopedEnvironment environment([&path](host::Environment& e) {
        e.SysLogSocketPath = path;
        e.Clock = [] { return host::MakeLocalTime(2024, 11, 25, 7, 5, 3); };
    });
    // With no socket yet, the service reports unavailable and opening a connection throws.
    EXPECT_FALSE(SysLogAvailable());
    EXPECT_THROW(SysLogConnection("x"), std::system_error);
    {
        auto catcher = std::make_unique<tests::SysLogCatcher>(path);
        EXPECT_TRUE(SysLogAvailable());
        SysLogConnection log("my service: [a]");
        // The space, colon and brackets each become an underscore.
        EXPECT_EQ(log.Identifier(), "my_service___a_");
        ASSERT_TRUE(log.Write(SysLogSeverity::Warning, 3, "uyarı"));
        // The priority 28 is 3 × 8 + 4, that is, the daemon facility with warning severity. It is
        // followed by the fixed time, the cleaned identifier, the process id and the event id in
        // brackets.
        EXPECT_EQ(catcher->Receive(),
                  "<28>Nov 25 07:05:03 my_service___a_[" + std::to_string(getpid()) + "]: [3] uyarı");

        catcher.reset();  // the daemon goes away ...
        // Write reports false while nothing listens, and the next Write after the restart
        // reconnects.
        EXPECT_FALSE(log.Write(SysLogSeverity::Error, 4, "kayıp"));
        catcher = std::make_unique<tests::SysLogCatcher>(path);  // ... and comes back
        ASSERT_TRUE(log.Write(SysLogSeverity::Error, 4, "geri"));
        const auto entry = catcher->Receive();
        ASSERT_TRUE(entry);
        // Error severity is 3, so the priority is 3 × 8 + 3 = 27.
        EXPECT_EQ(entry->substr(0, 4), "<27>");
    }
}

}  // namespace
}  // namespace morvant::platform::service
