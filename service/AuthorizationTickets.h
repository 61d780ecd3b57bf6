#pragma once

#include <map>
#include <string>
#include <tuple>

#include "foundation/uUtility_eBelge.h"

// Login results of the integrators (tickets, tokens, session ids), kept for the life of the process. Each
// belongs to one integrator account and one document kind: an account never sees another account's ticket.
namespace morvant::service {

class AuthorizationTickets {
  public:
    // Account identifies the integrator account (for example its code, company and user name, as the adapter
    // forms it). Empty when no ticket is held.
    std::string Get(const std::string& Account, foundation::TDocumentType Kind) const;
    void Set(const std::string& Account, foundation::TDocumentType Kind, const std::string& Ticket);
    // Drops a ticket the integrator refused, so that the next send logs in again.
    void Drop(const std::string& Account, foundation::TDocumentType Kind);

  private:
    std::map<std::tuple<std::string, foundation::TDocumentType>, std::string> tickets_;
};

}  // namespace morvant::service
