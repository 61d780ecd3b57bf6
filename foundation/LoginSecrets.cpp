/*
 * Keeps log-in results in memory for the life of the process, grouped by user name and then by
 * account, so that they can later be masked in log lines. RememberLoginSecret adds or refreshes
 * one result and drops the oldest once an account holds more than LoginSecretsPerAccount.
 * RememberedLoginSecrets gathers the results of every account under the given user names. Both
 * calls take the same mutex on a function-local static, so they may run from any thread.
 */
#include "foundation/LoginSecrets.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

namespace morvant::foundation {
namespace {

struct Remembered {
    std::mutex Lock;
    // By user name, then by account: the account's results, oldest first.
    std::map<std::string, std::map<std::string, std::deque<std::string>>> Secrets;
};

Remembered& Memory() {
    static Remembered memory;
    return memory;
}

}  // namespace

void RememberLoginSecret(const std::string& Account, const std::string& UserName, const std::string& Secret) {
    if (Secret.empty()) {
        return;
    }
    Remembered& memory = Memory();
    std::lock_guard lock(memory.Lock);
    // operator[] makes the user and account entries on first use, so a new account starts with an
    // empty queue.
    std::deque<std::string>& secrets = memory.Secrets[UserName][Account];
    const auto known = std::find(secrets.begin(), secrets.end(), Secret);
    if (known != secrets.end()) {
        // Still in use: the last to be forgotten.
        std::rotate(known, known + 1, secrets.end());
        return;
    }
    secrets.push_back(Secret);
    // With the limit of 32, adding a 33rd result drops the one at the front.
    if (secrets.size() > LoginSecretsPerAccount) {
        secrets.pop_front();
    }
}

std::vector<std::string> RememberedLoginSecrets(const std::vector<std::string>& UserNames) {
    std::vector<std::string> result;
    Remembered& memory = Memory();
    std::lock_guard lock(memory.Lock);
    for (std::size_t i = 0; i < UserNames.size(); ++i) {
        // A user name already seen earlier in the list is skipped, so its results are not gathered
        // twice.
        if (std::find(UserNames.begin(), UserNames.begin() + static_cast<std::ptrdiff_t>(i), UserNames[i]) !=
            UserNames.begin() + static_cast<std::ptrdiff_t>(i)) {
            continue;
        }
        const auto user = memory.Secrets.find(UserNames[i]);
        if (user == memory.Secrets.end()) {
            continue;
        }
        // Accounts come in map order; a result remembered for two accounts of one user appears
        // twice.
        for (const auto& [account, secrets] : user->second) {
            result.insert(result.end(), secrets.begin(), secrets.end());
        }
    }
    return result;
}

}  // namespace morvant::foundation
