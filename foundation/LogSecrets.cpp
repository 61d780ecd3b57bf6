#include "foundation/LogSecrets.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "platform/soap/KnownSecrets.h"

namespace morvant::foundation {

namespace {

std::mutex holdersMutex;
std::vector<const TLogSecrets*> holders;

}  // namespace

TLogSecrets::TLogSecrets(Source Secrets) : secrets_(std::move(Secrets)), thread_(std::this_thread::get_id()) {
    std::lock_guard lock(holdersMutex);
    holders.push_back(this);
}

TLogSecrets::~TLogSecrets() {
    std::lock_guard lock(holdersMutex);
    holders.erase(std::remove(holders.begin(), holders.end(), this), holders.end());
}

std::string WithoutLogSecrets(const std::string& Text) {
    std::vector<std::string> secrets;
    {
        // Only the holder's own thread asks it: its secrets are the state that thread works on.
        std::lock_guard lock(holdersMutex);
        for (const TLogSecrets* holder : holders) {
            if (holder->thread_ == std::this_thread::get_id() && holder->secrets_) {
                for (std::string& secret : holder->secrets_()) {
                    secrets.push_back(std::move(secret));
                }
            }
        }
    }
    return platform::soap::KnownSecrets(secrets).Masked(Text);
}

}  // namespace morvant::foundation
