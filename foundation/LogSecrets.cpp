#include "foundation/LogSecrets.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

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
    std::vector<const TLogSecrets*> own;
    {
        std::lock_guard lock(holdersMutex);
        for (const TLogSecrets* holder : holders) {
            if (holder->thread_ == std::this_thread::get_id() && holder->secrets_) {
                own.push_back(holder);
            }
        }
    }
    // Only the holder's own thread asks it (and only that thread ends it): its secrets are the state that
    // thread works on.
    std::string text = Text;
    for (const TLogSecrets* holder : own) {
        if (const std::shared_ptr<const platform::soap::KnownSecrets> table = holder->secrets_()) {
            text = table->Masked(text);
        }
    }
    return text;
}

}  // namespace morvant::foundation
