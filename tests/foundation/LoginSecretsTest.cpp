#include "foundation/LoginSecrets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace morvant::foundation {
namespace {

bool Holds(const std::vector<std::string>& secrets, const std::string& secret) {
    return std::find(secrets.begin(), secrets.end(), secret) != secrets.end();
}

// An account's results are secrets of every account of its user, and of no other; each account keeps its most
// recent ones, a result taken again counting as recent.
TEST(LoginSecrets, SharedByTheAccountsOfAUserAndBoundedPerAccount) {
    RememberLoginSecret("DTP\n1\n10", "ayse.fatura", "T-first");
    RememberLoginSecret("DTP\n1\n10", "ayse.fatura", "T-kept");
    for (std::size_t i = 0; i + 2 < LoginSecretsPerAccount; ++i) {
        RememberLoginSecret("DTP\n1\n10", "ayse.fatura", "T-" + std::to_string(i));
    }
    RememberLoginSecret("DTP\n1\n10", "ayse.fatura", "T-kept");  // in use again
    RememberLoginSecret("DTP\n1\n10", "ayse.fatura", "T-last");  // one more than are kept
    RememberLoginSecret("DTP\n1\n11", "ayse.fatura", "A-archive");
    RememberLoginSecret("DTP\n1\n12", "mehmet.irsaliye", "D-despatch");
    RememberLoginSecret("DTP\n1\n12", "mehmet.irsaliye", "");

    const std::vector<std::string> ayse = RememberedLoginSecrets({"ayse.fatura"});
    EXPECT_EQ(ayse.size(), LoginSecretsPerAccount + 1);
    EXPECT_FALSE(Holds(ayse, "T-first"));
    for (const char* secret : {"T-kept", "T-last", "T-0", "A-archive"}) {
        EXPECT_TRUE(Holds(ayse, secret)) << secret;
    }
    EXPECT_FALSE(Holds(ayse, "D-despatch"));
    EXPECT_EQ(RememberedLoginSecrets({"mehmet.irsaliye", "mehmet.irsaliye"}),
              std::vector<std::string>{"D-despatch"});
    EXPECT_TRUE(RememberedLoginSecrets({"kimse"}).empty());
}

}  // namespace
}  // namespace morvant::foundation
