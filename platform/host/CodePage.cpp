#include "platform/host/CodePage.h"

#include <Poco/TextConverter.h>
#include <Poco/UTF8Encoding.h>
#include <Poco/Windows1254Encoding.h>

namespace morvant::platform::host {

namespace {
std::string Convert(Poco::TextEncoding& from, Poco::TextEncoding& to, std::string_view text) {
    Poco::TextConverter converter(from, to, '?');
    std::string out;
    converter.convert(text.data(), static_cast<int>(text.size()), out);
    return out;
}
}  // namespace

std::string AnsiToUtf8(std::string_view ansi) {
    Poco::Windows1254Encoding cp1254;
    Poco::UTF8Encoding utf8;
    return Convert(cp1254, utf8, ansi);
}

std::string Utf8ToAnsi(std::string_view utf8Text) {
    Poco::Windows1254Encoding cp1254;
    Poco::UTF8Encoding utf8;
    return Convert(utf8, cp1254, utf8Text);
}

}  // namespace morvant::platform::host
