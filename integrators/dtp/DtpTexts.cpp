#include "integrators/dtp/DtpTexts.h"

#include <Poco/UTF8String.h>

namespace morvant::integrators::dtp {

std::string TurkishLower(std::string_view Text) {
    std::string text;
    text.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] == 'I') {
            text += "ı";
        } else if (Text.substr(i, 2) == "İ") {
            text += 'i';
            ++i;
        } else {
            text += Text[i];
        }
    }
    return Poco::UTF8::toLower(text);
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
