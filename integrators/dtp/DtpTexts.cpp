#include "integrators/dtp/DtpTexts.h"

#include "platform/host/BoundedText.h"
#include "platform/host/CaseFold.h"

namespace morvant::integrators::dtp {

namespace {

// What is matched of a text: the adapter bounds DTP's texts where they arrive, and a message that reaches
// here otherwise (a transport error's) is read no further either.
std::string LowerForMatching(std::string_view Text) {
    return TurkishLower(Text.substr(0, platform::host::MaxStoredTextBytes));
}

}  // namespace

std::string TurkishLower(std::string_view Text) {
    return platform::host::TurkishLower(Text);
}

bool ContainsTurkish(std::string_view Text, std::string_view Phrase) {
    return LowerForMatching(Text).find(Phrase) != std::string::npos;
}

bool IsTicketRefusal(std::string_view Text) {
    const std::string lower = LowerForMatching(Text);
    // An English word in capitals folds with a dotless i under the Turkish rules.
    for (const char* word : {"ticket", "tıcket", "oturum"}) {
        if (lower.find(word) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace morvant::integrators::dtp
