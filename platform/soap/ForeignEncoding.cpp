#include "platform/soap/ForeignEncoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/host/CaseFold.h"
#include "platform/host/CodePage.h"
#include "platform/host/Utf8.h"
#include "platform/soap/KnownSecrets.h"

namespace morvant::platform::soap {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// A name as the masking compares encodings: lower case, without '-' and '_'.
std::string PlainName(std::string_view name) {
    std::string plain;
    for (const char c : name) {
        if (c != '-' && c != '_') {
            plain += host::AsciiLower(c);
        }
    }
    return plain;
}

bool NamesUtf8(std::string_view name) {
    const std::string plain = PlainName(name);
    return plain.empty() || plain == "utf8";
}

// The Turkish code pages, whose letters stand at the same bytes.
bool NamesTurkishPage(std::string_view name) {
    const std::string plain = PlainName(name);
    return plain == "windows1254" || plain == "cp1254" || plain == "iso88599" || plain == "iso8859.9" ||
           plain == "latin5" || plain == "l5";
}

// The encodings the masking reads one byte a character.
bool MaskingReads(std::string_view name) {
    const std::string plain = PlainName(name);
    return NamesUtf8(name) || plain == "usascii" || plain == "ascii" || NamesTurkishPage(name);
}

// Where one-byte text stops being text the masking reads: two NULs (the high half of a UTF-32 character;
// a single one may be of UTF-16 text among it, whose spellings the masking finds), or a byte that is
// neither in a UTF-8 sequence nor a character of windows-1254 (the two spellings it finds secrets in, mixed
// as peers mix them). Such bytes say the text is in some other encoding, in which a secret is spelled
// unseen.
std::optional<std::size_t> FirstByteNoText(std::string_view bytes) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    for (std::size_t i = 0; i < bytes.size();) {
        // Most of any text is ASCII without NUL: passed over eight bytes at a time. A byte of zero sets the
        // high bit of (word - kOnes) & ~word where it stands, a byte beyond ASCII its own.
        for (std::uint64_t word = 0; i + 8 <= bytes.size(); i += 8) {
            std::memcpy(&word, bytes.data() + i, 8);
            if (((word | ((word - kOnes) & ~word)) & kHighBits) != 0) {
                break;
            }
        }
        if (i >= bytes.size()) {
            break;
        }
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

// The bytes in UTF-8 through a converter to it, in one pass. skip: the bytes a character the encoding cannot
// read is taken to have.
Converted ConvertToUtf8(iconv_t cd, std::string_view bytes, std::size_t skip) {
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
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    return out;
}

bool Opened(iconv_t cd) {
    return cd != reinterpret_cast<iconv_t>(-1);
}

// The bytes from `from` to UTF-8 in one pass; nullopt when no converter knows `from`.
std::optional<Converted> ToUtf8(std::string_view bytes, const std::string& from, std::size_t skip) {
    const iconv_t cd = iconv_open("UTF-8", from.c_str());
    if (!Opened(cd)) {
        return std::nullopt;
    }
    Converted converted = ConvertToUtf8(cd, bytes, skip);
    iconv_close(cd);
    return converted;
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

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The encodings other than `reading` the bytes may have been written in (see ReadingsHoldingSecrets).
std::vector<std::string> OtherWritings(std::string_view bytes, std::string_view charset,
                                       const xml::TextEncoding& reading, SecretReader reader) {
    std::vector<std::string> names;
    const bool utf8 = NamesUtf8(reading.Name);
    if (reading.Ebcdic) {
        // The bytes cannot tell the pages apart; the Turkish one and the Latin one are those peers use.
        names = {"IBM037", "IBM1026", xml::EbcdicDeclaredEncoding(bytes)};
    } else {
        names = {"UTF-8", "windows-1254", xml::DeclaredEncoding(bytes), std::string(charset)};
    }
    // The masking finds the spellings of UTF-8 and the Turkish code page in the bytes it reads as they stand;
    // text the parser reads as UTF-8 holds no other, nor does text of one Turkish page misread the other's.
    const bool inPlace = reader == SecretReader::Masking && MaskingReads(reading.Name);
    const bool turkish = NamesTurkishPage(reading.Name);
    const std::string read = PlainName(utf8 ? "UTF-8" : reading.Name);
    std::erase_if(names, [&](const std::string& name) {
        const bool otherUtf8 = NamesUtf8(name);
        const bool otherTurkish = NamesTurkishPage(name);
        // Names of text of two or four bytes a character: DetectEncoding takes them for such text.
        return !xml::IsEncodingName(name) || PlainName(name) == read ||
               xml::DetectEncoding({}, name).UnitBytes != 1 ||
               ((inPlace || utf8) && (otherUtf8 || otherTurkish)) || (turkish && otherTurkish);
    });
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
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

std::string UnreadAnswerNote(std::string_view bytes, std::string_view why) {
    return NotSaved(bytes, "istemci okuyamadığı (" + CommentSafe(host::Utf8Excerpt(why, 300)) + ") için");
}

std::vector<std::string> ReadingsHoldingSecrets(std::string_view bytes, std::string_view charset,
                                                const xml::TextEncoding& reading, const KnownSecrets& secrets,
                                                SecretReader reader) {
    const std::vector<std::string>& given = secrets.Given();
    // ASCII is written alike in every one-byte encoding but EBCDIC.
    if (reading.UnitBytes != 1 || (reading.Ebcdic && reading.Name.empty()) ||
        (!reading.Ebcdic && std::all_of(given.begin(), given.end(), IsAscii))) {
        return {};
    }
    // Bytes in an encoding nothing reads are not saved, nor read, anyway.
    if (!NamesUtf8(reading.Name) && (!xml::IsEncodingName(reading.Name) || !ToUtf8({}, reading.Name, 1))) {
        return {};
    }
    std::vector<std::string> holding;
    const std::string_view text = bytes.substr(std::min(reading.MarkBytes, bytes.size()));
    for (const std::string& other : OtherWritings(bytes, charset, reading, reader)) {
        const std::optional<Converted> read = ToUtf8(text, other, 1);
        if (read && !secrets.Spelled(read->Text).empty()) {
            holding.push_back(other);
        }
    }
    return holding;
}

std::string ReadOtherwiseNote(std::string_view bytes, const xml::TextEncoding& reading,
                              std::string_view other) {
    return NotSaved(bytes, CommentSafe(reading.Name.empty() ? "UTF-8" : reading.Name) +
                               " kodlamasıyla okunduğu hâlde " + CommentSafe(other) +
                               " kodlamasıyla okununca bilinen bir gizli bilgi taşıdığı için");
}

TextReadOtherwise::TextReadOtherwise(const xml::TextEncoding& reading, const std::string& other)
    : write_(iconv_open(reading.Name.empty() ? "UTF-8" : reading.Name.c_str(), "UTF-8")),
      read_(iconv_open("UTF-8", other.c_str())) {}

TextReadOtherwise::~TextReadOtherwise() {
    for (const iconv_t cd : {write_, read_}) {
        if (Opened(cd)) {
            iconv_close(cd);
        }
    }
}

std::string TextReadOtherwise::Of(std::string_view text) const {
    if (!Opened(write_) || !Opened(read_)) {
        return {};
    }
    // The bytes the text was read from; a character the encoding has no byte for came as a reference.
    std::string bytes;
    bytes.reserve(text.size());
    char buffer[4096];
    auto* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    while (inLeft > 0) {
        char* to = buffer;
        std::size_t toLeft = sizeof buffer;
        const std::size_t done = iconv(write_, &in, &inLeft, &to, &toLeft);
        const int error = errno;
        bytes.append(buffer, sizeof buffer - toLeft);
        if (done != static_cast<std::size_t>(-1) || error == E2BIG) {
            continue;
        }
        const std::size_t length = host::Utf8SequenceLength(std::string_view(in, inLeft), 0);
        const std::size_t passed = std::min(std::max<std::size_t>(length, 1), inLeft);
        bytes += '?';
        in += passed;
        inLeft -= passed;
        iconv(write_, nullptr, nullptr, nullptr, nullptr);
    }
    iconv(write_, nullptr, nullptr, nullptr, nullptr);
    return ConvertToUtf8(read_, bytes, 1).Text;
}

}  // namespace morvant::platform::soap
