#include "platform/host/Base64.h"

#include <Poco/Base64Decoder.h>
#include <Poco/Base64Encoder.h>
#include <Poco/Exception.h>

#include <sstream>

namespace morvant::platform::host {

namespace {

bool IsAlphabet(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '+' ||
           ch == '/';
}

// Poco's decoder lets a short last group, stray padding and data after padding pass; those are refused
// here before it sees them.
bool IsWellFormed(std::string_view compact) {
    if (compact.size() % 4 != 0) {
        return false;
    }
    std::size_t padding = 0;
    while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=') {
        ++padding;
    }
    for (std::size_t i = 0; i < compact.size() - padding; ++i) {
        if (!IsAlphabet(compact[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes, Base64Lines lines) {
    std::ostringstream plain;
    {
        Poco::Base64Encoder encoder(plain);
        encoder.rdbuf()->setLineLength(0);  // Poco would also end a full last line with CR LF
        encoder.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        encoder.close();
    }
    std::string text = std::move(plain).str();
    if (lines == Base64Lines::None) {
        return text;
    }
    std::string out;
    out.reserve(text.size() + text.size() / 38 + 2);
    for (std::size_t i = 0; i < text.size(); i += 76) {
        if (i > 0) {
            out += "\r\n";
        }
        out.append(text, i, 76);
    }
    return out;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (const char ch : text) {
        if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n') {
            compact.push_back(ch);
        }
    }
    if (!IsWellFormed(compact)) {
        return std::nullopt;
    }
    std::istringstream in(compact);
    Poco::Base64Decoder decoder(in);
    // Read in blocks: the stream turns a decoding error into its bad state, and no exception has to pass
    // through a half-built string.
    std::string out;
    out.reserve(compact.size() / 4 * 3);
    char block[4096];
    try {
        while (decoder.read(block, sizeof block) || decoder.gcount() > 0) {
            out.append(block, static_cast<std::size_t>(decoder.gcount()));
        }
    } catch (const Poco::Exception&) {
        return std::nullopt;
    }
    if (decoder.bad()) {
        return std::nullopt;
    }
    return out;
}

}  // namespace morvant::platform::host
