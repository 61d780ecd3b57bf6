#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Log-in results (tickets, tokens, session ids) stay secrets for as long as the process runs. The modules
// that took them are made anew each tick and forget, while an integrator's fault may repeat one ticks later,
// or to another account of the same user (the e-invoice and e-archive accounts of one integrator). Only what
// is masked is shared: each account still logs in with its own results.
namespace morvant::foundation {

// The most recent results kept for each account; older ones are no longer masked.
inline constexpr std::size_t LoginSecretsPerAccount = 32;

// Account names one account; UserName the user it logs in as. Empty secrets are ignored.
void RememberLoginSecret(const std::string& Account, const std::string& UserName, const std::string& Secret);

// The remembered results of every account that logs in as one of the user names.
std::vector<std::string> RememberedLoginSecrets(const std::vector<std::string>& UserNames);

}  // namespace morvant::foundation
