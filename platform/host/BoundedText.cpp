#include "platform/host/BoundedText.h"

namespace morvant::platform::host {

std::string BoundedText(std::string_view text, std::string_view wholeIn, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return std::string(text);
    }
    std::size_t cut = maxBytes;
    // Back to the start of a character: a UTF-8 continuation byte is 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    std::string bounded(text.substr(0, cut));
    bounded += "... (" + std::to_string(text.size()) + " bayt";
    if (!wholeIn.empty()) {
        bounded += "; cevabın tamamı ";
        bounded += wholeIn;
        bounded += " dosyasında";
    }
    bounded += ")";
    return bounded;
}

}  // namespace morvant::platform::host
