#include "platform/soap/ForeignEncoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "platform/host/CaseFold.h"
#include "platform/xml/XmlEncoding.h"

namespace morvant::platform::soap {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
// "<?" in every EBCDIC code page: the start of an XML declaration.
constexpr std::string_view kEbcdicDeclaration = "\x4C\x6F"sv;

// A name a converter may be given: letters, digits and . _ : - only, so that no converter option ("//") nor
// anything else a peer writes reaches it.
bool IsEncodingName(std::string_view name) {
    return !name.empty() && name.size() <= 40 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_' || c == ':' || c == '-';
    });
}

// EBCDIC markup: "<?" of a declaration, or "<" and a letter (a byte that in UTF-8 would follow no "<").
bool LooksEbcdic(std::string_view bytes) {
    if (bytes.starts_with(kEbcdicDeclaration)) {
        return true;
    }
    if (bytes.size() < 3 || bytes[0] != '\x4C') {
        return false;
    }
    const auto second = static_cast<unsigned char>(bytes[1]);
    const auto third = static_cast<unsigned char>(bytes[2]);
    const bool lower = (second >= 0x81 && second <= 0xA9);
    const bool upper = (second >= 0xC1 && second <= 0xE9) && (third < 0x80 || third > 0xBF);
    return lower || upper;
}

// Four bytes a character read as two: the zeros of UTF-32 around a first ASCII character.
bool LooksUtf32(std::string_view bytes) {
    return bytes.size() >= 4 && ((bytes.substr(1, 3) == "\0\0\0"sv && bytes[0] != '\0') ||
                                 (bytes.substr(0, 3) == "\0\0\0"sv && bytes[3] != '\0'));
}

// The encodings the masking reads one byte a character.
bool MaskingReads(std::string_view name) {
    std::string plain;
    for (const char c : name) {
        if (c != '-' && c != '_') {
            plain += host::AsciiLower(c);
        }
    }
    return plain.empty() || plain == "utf8" || plain == "usascii" || plain == "ascii" ||
           plain == "windows1254" || plain == "cp1254" || plain == "iso88599" || plain == "iso8859.9" ||
           plain == "latin5" || plain == "l5";
}

// The encoding="..." of an XML declaration at the start of text read as ASCII. Its quotes are whatever
// character follows the "=": an EBCDIC page read as another may turn them into letters.
std::string DeclaredName(std::string_view text) {
    if (!text.starts_with("<?xml")) {
        return {};
    }
    const std::string_view declaration = text.substr(0, text.substr(0, 512).find("?>"));
    std::size_t p = declaration.find("encoding");
    p = p == std::string_view::npos ? p : declaration.find('=', p);
    p = p == std::string_view::npos ? p : declaration.find_first_not_of(" \t\r\n", p + 1);
    if (p == std::string_view::npos) {
        return {};
    }
    const auto lead = static_cast<unsigned char>(declaration[p]);
    const std::size_t width = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string_view quote = declaration.substr(p, width);
    const std::size_t end = declaration.find(quote, p + quote.size());
    return end == std::string_view::npos
               ? std::string()
               : std::string(declaration.substr(p + quote.size(), end - p - quote.size()));
}

// The name as a comment may hold it: no "--".
std::string CommentSafe(std::string_view name) {
    std::string safe;
    for (const char c : name) {
        if (!(c == '-' && !safe.empty() && safe.back() == '-')) {
            safe += c;
        }
    }
    return safe;
}

struct Converted {
    std::string Text;
    std::size_t Unread = 0;  // bytes the encoding could not read
};

// The bytes from `from` to UTF-8 in one pass; nullopt when no converter knows `from`. skip: the bytes a
// character the encoding cannot read is taken to have.
std::optional<Converted> ToUtf8(std::string_view bytes, const std::string& from, std::size_t skip) {
    const iconv_t cd = iconv_open("UTF-8", from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    Converted out;
    out.Text.reserve(bytes.size());
    char buffer[16384];
    auto* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* to = buffer;
        std::size_t toLeft = sizeof buffer;
        const std::size_t done = iconv(cd, &in, &inLeft, &to, &toLeft);
        const int error = errno;
        out.Text.append(buffer, sizeof buffer - toLeft);
        if (done != static_cast<std::size_t>(-1) || error == E2BIG) {
            continue;
        }
        // A sequence the encoding cannot read, or one cut off at the end.
        const std::size_t passed = std::min(error == EILSEQ ? skip : inLeft, inLeft);
        out.Text += kReplacement;
        out.Unread += passed;
        in += passed;
        inLeft -= passed;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return out;
}

// Text without a leading byte-order mark and XML declaration: the one it had names the encoding it came in.
std::string_view WithoutDeclaration(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    if (text.starts_with("<?xml")) {
        const std::size_t end = text.substr(0, 512).find("?>");
        if (end != std::string_view::npos) {
            text.remove_prefix(end + 2);
        }
    }
    return text;
}

constexpr std::string_view kUtf8Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

}  // namespace

std::optional<std::string> Utf8ForMasking(std::string_view bytes, std::string_view charset) {
    const xml::TextEncoding encoding = xml::DetectEncoding(bytes, charset);
    std::string from;
    std::size_t skip = 1;
    std::size_t mark = 0;
    if (LooksEbcdic(bytes)) {
        // The declaration is in the characters every EBCDIC page shares; it names the page.
        const std::optional<Converted> head = ToUtf8(bytes.substr(0, 512), "IBM037", 1);
        from = head ? DeclaredName(head->Text) : std::string();
        if (from.empty()) {
            from = "IBM037";
        }
    } else if (encoding.UnitBytes == 4) {
        from = encoding.BigEndian ? "UTF-32BE" : "UTF-32LE";
        skip = 4;
        mark = encoding.MarkBytes;
    } else if (encoding.UnitBytes == 2 &&
               LooksUtf32(bytes.substr(std::min(encoding.MarkBytes, bytes.size())))) {
        // A header that names UTF-16 over UTF-32 text.
        from = bytes[encoding.MarkBytes] == '\0' ? "UTF-32BE" : "UTF-32LE";
        skip = 4;
        mark = encoding.MarkBytes;
    } else if (encoding.UnitBytes == 2) {
        return std::nullopt;
    } else {
        from = encoding.Name.empty() ? DeclaredName(bytes) : encoding.Name;
        if (MaskingReads(from)) {
            return std::nullopt;
        }
    }
    const std::string size = std::to_string(bytes.size());
    const std::string shown = IsEncodingName(from) ? CommentSafe(from) : std::string("tanınmayan");
    const std::optional<Converted> converted =
        IsEncodingName(from) ? ToUtf8(bytes.substr(std::min(mark, bytes.size())), from, skip) : std::nullopt;
    if (!converted) {
        return std::string(kUtf8Declaration) + "<!-- Cevap geldiği gibi kaydedilmedi: " + size + " bayt, " +
               shown + " kodlaması çözülemediği için içindeki gizli bilgiler maskelenemezdi. -->\n";
    }
    std::string note = std::string(kUtf8Declaration) + "<!-- Cevap " + shown + " kodlamasıyla geldi (" +
                       size + " bayt); gizli bilgileri maskelenebilsin diye UTF-8'e çevrilerek kaydedildi.";
    if (converted->Unread != 0) {
        note += " Çözülemeyen " + std::to_string(converted->Unread) + " baytın yerine U+FFFD yazıldı.";
    }
    note += " -->\n";
    return note.append(WithoutDeclaration(converted->Text));
}

}  // namespace morvant::platform::soap
