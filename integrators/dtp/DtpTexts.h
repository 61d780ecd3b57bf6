#pragma once

#include <string>
#include <string_view>

// DTP's answers are Turkish texts; the adapter recognises some of them whatever their letter case.
namespace morvant::integrators::dtp {

// Text in lower case by the Turkish rules ("I" is "ı", "İ" is "i"), whatever the process locale.
std::string TurkishLower(std::string_view Text);
// Whether Text, in Turkish lower case, contains Phrase (given in lower case).
bool ContainsTurkish(std::string_view Text, std::string_view Phrase);
// Whether DTP's text says that the ticket it was given is not (or no longer) valid.
bool IsTicketRefusal(std::string_view Text);

}  // namespace morvant::integrators::dtp
