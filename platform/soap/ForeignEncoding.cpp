#include "platform/soap/ForeignEncoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "platform/host/CaseFold.h"
#include "platform/host/CodePage.h"
#include "platform/host/Utf8.h"

namespace morvant::platform::soap {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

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

// Where one-byte text stops being text the masking reads: two NULs (the high half of a UTF-32 character;
// a single one may be of UTF-16 text among it, whose spellings the masking finds), or a byte that is
// neither in a UTF-8 sequence nor a character of windows-1254 (the two spellings it finds secrets in, mixed
// as peers mix them). Such bytes say the text is in some other encoding, in which a secret is spelled
// unseen.
std::optional<std::size_t> FirstByteNoText(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == 0 && i + 1 < bytes.size() && bytes[i + 1] == '\0') {
            return i;
        }
        if (b < 0x80) {
            ++i;
            continue;
        }
        if (const std::size_t length = host::Utf8SequenceLength(bytes, i); length != 0) {
            i += length;
            continue;
        }
        if (host::UndefinedInAnsi(b)) {
            return i;
        }
        ++i;
    }
    return std::nullopt;
}

// Where UTF-16 text holds U+0000, which no text holds: text of another width (UTF-32) under its name.
std::optional<std::size_t> FirstZeroUnit(std::string_view bytes) {
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        if (bytes[i] == '\0' && bytes[i + 1] == '\0') {
            return i;
        }
    }
    return std::nullopt;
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
    if (text.starts_with("<?xml") && text.size() > 5 &&
        (text[5] == ' ' || text[5] == '\t' || text[5] == '\r' || text[5] == '\n')) {
        const std::size_t end = text.substr(0, 512).find("?>");
        if (end != std::string_view::npos) {
            text.remove_prefix(end + 2);
        }
    }
    return text;
}

constexpr std::string_view kUtf8Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// What takes the place of an answer that is not saved: its size, and why its secrets could not be masked.
std::string NotSaved(std::string_view bytes, std::string_view why) {
    return std::string(kUtf8Declaration) +
           "<!-- Cevap geldiği gibi kaydedilmedi: " + std::to_string(bytes.size()) + " bayt, " +
           std::string(why) + " içinde maskelenmesi gerekenler maskelenemezdi. -->\n";
}

std::string NoTextIn(std::string_view bytes, std::string_view shown, std::size_t at) {
    return NotSaved(bytes, std::string(shown) + " kodlamasıyla metin olarak okunamadığı (" +
                               std::to_string(at + 1) + ". bayt bir karakter değil) için");
}

}  // namespace

std::optional<std::string> Utf8ForMasking(std::string_view bytes, const xml::TextEncoding& reading) {
    if (reading.Ebcdic && reading.Name.empty()) {
        return NotSaved(
            bytes,
            "bir EBCDIC kodlamasıyla geldiği görülüyor ama hangisiyle geldiğini (IBM037, IBM1026 ...) "
            "ne HTTP başlığı ne XML bildirimi söylüyor, baytlardan da anlaşılmıyor; hiçbiriyle "
            "okunmadığı için");
    }
    const std::string_view text = bytes.substr(std::min(reading.MarkBytes, bytes.size()));
    const std::string& from = reading.Name;
    std::size_t skip = 1;
    if (reading.UnitBytes == 4) {
        skip = 4;
    } else if (reading.UnitBytes == 2) {
        if (const std::optional<std::size_t> at = FirstZeroUnit(text)) {
            return NoTextIn(bytes, reading.Name, *at + reading.MarkBytes);
        }
        return std::nullopt;
    } else if (!reading.Ebcdic && MaskingReads(from)) {
        if (const std::optional<std::size_t> at = FirstByteNoText(bytes)) {
            return NoTextIn(bytes, from.empty() ? "UTF-8" : CommentSafe(from), *at);
        }
        return std::nullopt;
    }
    const bool named = xml::IsEncodingName(from);
    const std::string shown = named ? CommentSafe(from) : std::string("tanınmayan");
    const std::optional<Converted> converted = named ? ToUtf8(text, from, skip) : std::nullopt;
    if (!converted) {
        return NotSaved(bytes, shown + " kodlaması çözülemediği için");
    }
    if (converted->Text.find(std::string_view("\0\0", 2)) != std::string::npos) {
        return NotSaved(bytes, shown +
                                   " kodlamasıyla okunan metin art arda U+0000 karakterleri taşıdığı, "
                                   "metin olmadığı için");
    }
    std::string note = std::string(kUtf8Declaration) + "<!-- Cevap " + shown + " kodlamasıyla geldi (" +
                       std::to_string(bytes.size()) +
                       " bayt); maskelenebilsin diye UTF-8'e çevrilerek kaydedildi.";
    if (converted->Unread != 0) {
        note += " Çözülemeyen " + std::to_string(converted->Unread) + " baytın yerine U+FFFD yazıldı.";
    }
    note += " -->\n";
    return note.append(WithoutDeclaration(converted->Text));
}

}  // namespace morvant::platform::soap
