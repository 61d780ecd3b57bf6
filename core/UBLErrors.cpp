/*
 * Keeps the reasons of failed UBL builds as prefixed lines in one shared string, which raising
 * appends to and taking empties. Entries pile up over several raises until they are taken.
 */
#include "core/UBLErrors.h"

namespace morvant::core {

std::string UBLErrorText;

UBLError::UBLError() : std::runtime_error("** HATA ** ()") {}

namespace {

constexpr std::string_view kLinePrefix = "\r\neDocErrMsg - (UblContract) : ";

}  // namespace

void RaiseUBLError(std::string_view message) {
    UBLErrorText += kLinePrefix;
    UBLErrorText += message;
    throw UBLError();
}

// Strips each prefix and joins the pieces with CR LF: a text holding two entries, A then B, gives
// "A\r\nB". An empty text gives an empty result.
std::string TakeUBLErrorMessages() {
    std::string messages;
    std::string_view rest = UBLErrorText;
    while (!rest.empty()) {
        if (rest.starts_with(kLinePrefix)) {
            rest.remove_prefix(kLinePrefix.size());
        }
        const std::size_t next = rest.find(kLinePrefix);
        if (!messages.empty()) {
            messages += "\r\n";
        }
        messages += rest.substr(0, next);
        rest = next == std::string_view::npos ? std::string_view() : rest.substr(next);
    }
    UBLErrorText.clear();
    return messages;
}

}  // namespace morvant::core
