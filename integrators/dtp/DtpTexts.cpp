#include "integrators/dtp/DtpTexts.h"

#include "platform/host/CaseFold.h"

namespace morvant::integrators::dtp {

std::string TurkishLower(std::string_view Text) {
    return platform::host::TurkishLower(Text);
}

bool ContainsTurkish(std::string_view Text, std::string_view Phrase) {
    return TurkishLower(Text).find(Phrase) != std::string::npos;
}

bool IsTicketRefusal(std::string_view Text) {
    const std::string lower = TurkishLower(Text);
    // An English word in capitals folds with a dotless i under the Turkish rules.
    for (const char* word : {"ticket", "tıcket", "oturum"}) {
        if (lower.find(word) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace morvant::integrators::dtp
