#include "platform/crypto/RandomUuid.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <set>
#include <string>

namespace morvant::platform::crypto {
namespace {

// Version 4, the RFC 4122 variant, and no repeats: an ETTN must never be handed out twice.
TEST(RandomUuid, IsAFreshVersion4UuidEachTime) {
    const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string uuid = RandomUuid();
        ASSERT_TRUE(std::regex_match(uuid, form)) << uuid;
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

// A process made by fork goes on from its parent's state: it must not hand out the UUIDs its parent will.
TEST(RandomUuid, ForkedProcessDoesNotRepeatItsParent) {
    RandomUuid();  // the parent has bytes waiting for its next UUIDs
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::string uuids;
        for (int i = 0; i < 3; ++i) {
            uuids += RandomUuid();
        }
        const ssize_t written = write(pipeEnds[1], uuids.data(), uuids.size());
        _exit(written == static_cast<ssize_t>(uuids.size()) ? 0 : 1);
    }
    close(pipeEnds[1]);
    std::string fromChild(3 * 36, '\0');
    std::size_t got = 0;
    while (got < fromChild.size()) {
        const ssize_t n = read(pipeEnds[0], fromChild.data() + got, fromChild.size() - got);
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(got, fromChild.size());
    for (int i = 0; i < 3; ++i) {
        const std::string parent = RandomUuid();
        for (int j = 0; j < 3; ++j) {
            EXPECT_NE(parent, fromChild.substr(static_cast<std::size_t>(j) * 36, 36));
        }
    }
}

}  // namespace
}  // namespace morvant::platform::crypto
