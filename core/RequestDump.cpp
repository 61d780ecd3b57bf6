/*
 * Copies an XML text while masking secrets in two passes, with MaskedSecret taking the place of
 * each. The first pass masks the text right after the start tag of any element whose local name
 * holds a secret-like word, found by scanning for '<' and '>' rather than by parsing. The second
 * pass masks every occurrence of each given non-empty secret string.
 */
#include "core/RequestDump.h"

#include <algorithm>
#include <array>

namespace morvant::core {

namespace {

// Only ASCII letters are lowered, so the bytes of multi-byte UTF-8 characters pass unchanged.
std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

// Matches the words anywhere in the name, ignoring case: "UserPassword" and "SessionId" both
// count.
bool NamesSecret(std::string_view localName) {
    static constexpr std::array<std::string_view, 7> kWords = {"password", "passwd", "sifre",  "parola",
                                                               "ticket",   "token",  "session"};
    const std::string lower = AsciiLower(localName);
    return std::any_of(kWords.begin(), kWords.end(),
                       [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

}  // namespace

std::string MaskSecrets(std::string_view Xml, const std::vector<std::string>& Secrets) {
    std::string out;
    out.reserve(Xml.size());
    std::size_t pos = 0;
    while (pos < Xml.size()) {
        const std::size_t open = Xml.find('<', pos);
        if (open == std::string_view::npos) {
            out.append(Xml.substr(pos));
            break;
        }
        const std::size_t close = Xml.find('>', open);
        if (close == std::string_view::npos) {
            out.append(Xml.substr(pos));
            break;
        }
        out.append(Xml.substr(pos, close + 1 - pos));
        pos = close + 1;
        const std::string_view tag = Xml.substr(open + 1, close - open - 1);
        // End tags, declarations, comments and self-closing tags carry no text to mask.
        if (tag.empty() || tag.front() == '/' || tag.front() == '?' || tag.front() == '!' ||
            tag.back() == '/') {
            continue;
        }
        // The name runs to the first whitespace and loses any prefix: "wsse:Password Type=..."
        // gives "Password".
        std::string_view name = tag.substr(0, tag.find_first_of(" \t\r\n"));
        if (const std::size_t colon = name.find(':'); colon != std::string_view::npos) {
            name = name.substr(colon + 1);
        }
        if (!NamesSecret(name)) {
            continue;
        }
        const std::size_t next = Xml.find('<', pos);
        if (next == std::string_view::npos) {
            continue;
        }
        // The text up to the next '<' is dropped and one mask written in its place; an element
        // with nothing before its next tag gets no mask.
        if (next > pos) {
            out.append(MaskedSecret);
        }
        pos = next;
    }
    for (const std::string& secret : Secrets) {
        if (secret.empty()) {
            continue;
        }
        // Searching resumes after the inserted mask, so a mask that itself contains the secret is
        // not replaced again.
        for (std::size_t at = out.find(secret); at != std::string::npos;
             at = out.find(secret, at + MaskedSecret.size())) {
            out.replace(at, secret.size(), MaskedSecret);
        }
    }
    return out;
}

}  // namespace morvant::core
