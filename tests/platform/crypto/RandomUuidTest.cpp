#include "platform/crypto/RandomUuid.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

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

}  // namespace
}  // namespace morvant::platform::crypto
