/*
 * Keeps one login ticket per pair of account and document kind in an ordered map. Set never stores
 * an empty ticket; it erases the entry instead, so an empty Get result always means no ticket is
 * held.
 */
#include "service/AuthorizationTickets.h"

namespace morvant::service {

std::string AuthorizationTickets::Get(const std::string& Account, foundation::TDocumentType Kind) const {
    const auto found = tickets_.find({Account, Kind});
    return found == tickets_.end() ? std::string() : found->second;
}

void AuthorizationTickets::Set(const std::string& Account, foundation::TDocumentType Kind,
                               const std::string& Ticket) {
    if (Ticket.empty()) {
        Drop(Account, Kind);
        return;
    }
    tickets_[{Account, Kind}] = Ticket;
}

void AuthorizationTickets::Drop(const std::string& Account, foundation::TDocumentType Kind) {
    tickets_.erase({Account, Kind});
}

}  // namespace morvant::service
