#pragma once

#include <iconv.h>

#include <cctype>
#include <cstddef>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Answers built to be slow to read: the shapes libxml2 reads in time growing with the square of their size,
// or that a reader might search through again and again, answers whose encoding hides behind their first
// bytes and UTF-16 the client cannot read, grown to any size, each with a known secret near its start. For
// the tests of what the client and the masking make of them and the benchmark of how long they take; nothing
// this large is kept as a file.
namespace morvant::tests {

inline constexpr std::string_view kHostileSecret = "gizli-Parola";

struct HostileXml {
    std::string Name;
    std::function<std::string(std::size_t)> Make;  // bytes of about that size
    std::string ContentType = "text/xml; charset=utf-8";
    bool Readable = false;  // an answer the client reads; otherwise it is refused with Refusal in the text
    std::string Refusal;
};

// A shape as a test's parameter is named, not dumped.
inline void PrintTo(const HostileXml& shape, std::ostream* out) {
    *out << shape.Name;
}

inline std::string RepeatedTo(std::string bytes, std::string_view unit, std::size_t size) {
    bytes.reserve(size + unit.size());
    while (bytes.size() < size) {
        bytes += unit;
    }
    return bytes;
}

// The bytes, then before + i + after for i = 0, 1 ... until the size.
inline std::string NumberedTo(std::string bytes, std::string_view before, std::string_view after,
                              std::size_t size) {
    for (std::size_t i = 0; bytes.size() < size; ++i) {
        bytes.append(before).append(std::to_string(i)).append(after);
    }
    return bytes;
}

// An answer the test types read: a log-in answer with the session S-1, the secret in a comment and the
// filler given in between.
inline std::string HostileEnvelope(std::string_view attributes, std::string_view filler) {
    return std::string(
               "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
               "<r:LoginResponse xmlns:r=\"urn:morvant:test\"") +
           std::string(attributes) + "><!--" + std::string(kHostileSecret) + "--><r:Note>" +
           std::string(filler) +
           "</r:Note><r:SESSION_ID>S-1</r:SESSION_ID></r:LoginResponse></soap:Body></soap:Envelope>";
}

// ASCII text in UTF-16 or UTF-32 of either byte order.
inline std::string WideText(std::string_view ascii, std::size_t unit, bool bigEndian) {
    std::string out;
    out.reserve(ascii.size() * unit);
    for (const char c : ascii) {
        if (bigEndian) {
            out.append(unit - 1, '\0');
            out += c;
        } else {
            out += c;
            out.append(unit - 1, '\0');
        }
    }
    return out;
}

// Text (ASCII unless `from` says otherwise) in an encoding iconv knows by that name.
inline std::string EncodedText(std::string_view ascii, const char* encoding, const char* from = "ASCII") {
    const iconv_t convert = iconv_open(encoding, from);
    if (convert == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error(std::string("iconv knows no ") + encoding);
    }
    std::string out(ascii.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(ascii.data());
    std::size_t inLeft = ascii.size();
    char* at = out.data();
    std::size_t outLeft = out.size();
    const std::size_t done = iconv(convert, &in, &inLeft, &at, &outLeft);
    iconv(convert, nullptr, nullptr, &at, &outLeft);
    iconv_close(convert);
    if (done == static_cast<std::size_t>(-1)) {
        throw std::runtime_error(std::string("no characters of ") + encoding);
    }
    out.resize(out.size() - outLeft);
    return out;
}

// The known secret as a saved file might still hold it, each with what it is: as given and in either letter
// case, in ASCII, UTF-16 and UTF-32 of either order, and the EBCDIC code pages.
inline std::vector<std::pair<std::string, std::string>> HostileSecretSpellings() {
    std::vector<std::pair<std::string, std::string>> spellings;
    const std::string secret(kHostileSecret);
    std::string upper = secret;
    std::string lower = secret;
    for (std::size_t i = 0; i < secret.size(); ++i) {
        upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(secret[i])));
        lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(secret[i])));
    }
    for (const std::string& spelled : {secret, upper, lower}) {
        for (const char* encoding :
             {"ASCII", "UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE", "IBM037", "IBM1026"}) {
            spellings.emplace_back(spelled + " in " + encoding, EncodedText(spelled, encoding));
        }
    }
    return spellings;
}

// Where bytes hold a secret, as it is or nearly, in any encoding they may be read in: as written in UTF-8,
// windows-1254, ISO-8859-1, windows-1251, the EBCDIC pages and UTF-16; and with each of its characters that
// is no ASCII letter or digit (a Turkish letter, punctuation) standing as any one to four characters, in any
// letter case, as a secret read in another encoding than it was written in stands ('Gizli&@ifre'). The name
// of the first found and how; empty where none is.
inline std::string SecretReadableIn(std::string_view bytes, const std::vector<std::string>& secrets) {
    struct Token {
        std::string Lower, Upper;  // a letter or digit
        std::size_t Most = 0;      // otherwise: one to this many bytes
    };
    // Whether the tokens from i on match the bytes at `at`.
    const auto matches = [&](const auto& self, const std::vector<Token>& tokens, std::size_t i,
                             std::size_t at) -> bool {
        if (i == tokens.size()) {
            return true;
        }
        const Token& token = tokens[i];
        if (token.Most == 0) {
            for (const std::string& spelled : {token.Lower, token.Upper}) {
                if (bytes.substr(at, spelled.size()) == spelled &&
                    self(self, tokens, i + 1, at + spelled.size())) {
                    return true;
                }
            }
            return false;
        }
        for (std::size_t n = 1; n <= token.Most && at + n <= bytes.size(); ++n) {
            if (self(self, tokens, i + 1, at + n)) {
                return true;
            }
        }
        return false;
    };
    for (const std::string& secret : secrets) {
        for (const char* encoding : {"UTF-8", "WINDOWS-1254", "ISO-8859-1", "WINDOWS-1251", "IBM037",
                                     "IBM1026", "UTF-16LE", "UTF-16BE"}) {
            std::string exact;
            try {
                exact = EncodedText(secret, encoding, "UTF-8");
            } catch (const std::runtime_error&) {
                continue;  // an encoding that cannot write it
            }
            if (bytes.find(exact) != std::string_view::npos) {
                return secret + " in " + encoding;
            }
        }
        for (const char* encoding : {"UTF-8", "IBM037", "UTF-16LE", "UTF-16BE"}) {
            const std::size_t unit = EncodedText("a", encoding).size();
            std::vector<Token> tokens;
            for (std::size_t i = 0; i < secret.size(); ++i) {
                const auto c = static_cast<unsigned char>(secret[i]);
                if (std::isalnum(c)) {
                    tokens.push_back(
                        {EncodedText(std::string(1, static_cast<char>(std::tolower(c))), encoding),
                         EncodedText(std::string(1, static_cast<char>(std::toupper(c))), encoding), 0});
                    continue;
                }
                while (i + 1 < secret.size() && (static_cast<unsigned char>(secret[i + 1]) & 0xC0) == 0x80) {
                    ++i;  // the rest of a UTF-8 sequence
                }
                tokens.push_back({{}, {}, 4 * unit});
            }
            const std::string first = tokens.front().Most == 0 ? tokens.front().Lower : std::string();
            for (std::size_t at = 0; at < bytes.size(); ++at) {
                const char c = bytes[at];
                if (!first.empty() && c != first[0] && c != tokens.front().Upper[0]) {
                    continue;
                }
                if (matches(matches, tokens, 0, at)) {
                    return secret + " nearly, in " + encoding + " at byte " + std::to_string(at);
                }
            }
        }
    }
    return {};
}

// Encodings libxml2 decodes and the service does not, each with iconv's name for bytes in it: EBCDIC code
// pages, UTF-7, UTF-16 under names of libxml2's own. Text in them is refused by its name before it is parsed.
struct ForeignEncoding {
    const char* Name;
    const char* Bytes;
};
inline constexpr ForeignEncoding kForeignEncodings[] = {
    {"IBM037", "IBM037"},     {"IBM1026", "IBM1026"}, {"UTF-7", "UTF-7"}, {"UNICODELITTLE", "UNICODELITTLE"},
    {"CSUNICODE", "UCS-2LE"},
};

// What made libxml2 run for minutes in those encodings, all in about `size` bytes: nested entities that
// expand to gigabytes, a tag of more attributes than are read and elements nested past the parser's limit.
inline std::string ForeignPayload(std::size_t size) {
    std::string bytes = "<!DOCTYPE m [<!ENTITY e0 \"" + std::string(64, 'x') + "\">";
    for (int level = 1; level < 10; ++level) {
        bytes += "<!ENTITY e" + std::to_string(level) + " \"";
        for (int i = 0; i < 10; ++i) {
            bytes += "&e" + std::to_string(level - 1) + ";";
        }
        bytes += "\">";
    }
    bytes =
        NumberedTo(bytes + "]><m p=\"" + std::string(kHostileSecret) + "\"", " a", "=\"\"", 4096) + ">&e9;";
    return RepeatedTo(std::move(bytes), "<a>", size);
}

inline std::vector<HostileXml> HostileXmlShapes() {
    const std::string secret(kHostileSecret);
    const std::string head = "<m>" + secret;
    std::vector<HostileXml> shapes;
    // refusal: a part of the text the client refuses the answer with; empty: the answer is read.
    const auto add = [&](std::string name, std::function<std::string(std::size_t)> make, std::string refusal,
                         std::string contentType = "text/xml; charset=utf-8") {
        const bool readable = refusal.empty();
        shapes.push_back(
            {std::move(name), std::move(make), std::move(contentType), readable, std::move(refusal)});
    };
    const std::string notWellFormed = "not well-formed";
    add(
        "comment-dashes", [=](std::size_t n) { return RepeatedTo("<m><!--" + secret, "<!--", n); },
        notWellFormed);
    add(
        "attributes",
        [=](std::size_t n) { return NumberedTo("<m p=\"" + secret + "\"", " a", "=\"\"", n) + "/>"; },
        "attributes in one tag is refused");
    add(
        "namespaces",
        [=](std::size_t n) {
            std::string bytes = head;
            while (bytes.size() < n) {
                const std::size_t tag = bytes.size() + 200 * 14;
                bytes = NumberedTo(std::move(bytes) + "<e", " xmlns:p", "=\"u\"", tag);
                bytes += ">";
            }
            return bytes;
        },
        "namespace declarations in scope is refused");
    add(
        "deep", [=](std::size_t n) { return RepeatedTo(head, "<a>", n); }, "iç içe");
    // Well-formed XML, however long the name (the answer limit bounds it): no envelope, though.
    add(
        "long-name", [=](std::size_t n) { return head + "<" + std::string(n, 'a') + "/></m>"; },
        "no SOAP envelope");
    add(
        "long-attribute-value",
        [=](std::size_t n) { return HostileEnvelope(" a=\"" + std::string(n, 'x') + "\"", ""); }, "");
    add(
        "character-references",
        [=](std::size_t n) { return HostileEnvelope("", RepeatedTo("", "&#65;&lt;", n)); }, "");
    add(
        "split-text", [=](std::size_t n) { return HostileEnvelope("", RepeatedTo("", "a<!---->", n)); }, "");
    add(
        "unterminated-comment", [=](std::size_t n) { return head + "<!--" + std::string(n, 'x'); },
        notWellFormed);
    add(
        "unterminated-cdata", [=](std::size_t n) { return RepeatedTo(head, "<![CDATA[", n); }, notWellFormed);
    add(
        "unterminated-instruction", [=](std::size_t n) { return RepeatedTo(head, "<?x ", n); },
        notWellFormed);
    add(
        "unterminated-value", [=](std::size_t n) { return RepeatedTo(head + "<a b=\"", "<", n); },
        notWellFormed);
    add(
        "unterminated-tags", [=](std::size_t n) { return RepeatedTo(head, "<a ", n); }, notWellFormed);
    // Wide text without a declaration or a charset: only its zero bytes say what it is.
    for (const std::size_t unit : {2, 4}) {
        for (const bool bigEndian : {false, true}) {
            add(
                std::string(unit == 2 ? "utf16" : "utf32") + (bigEndian ? "be" : "le"),
                [=](std::size_t n) {
                    return WideText(HostileEnvelope("", std::string(n / unit, 'x')), unit, bigEndian);
                },
                "", "text/xml");
        }
    }
    // EBCDIC that does not start with "<?" or "<" and a letter: after a space, a line feed or a comment, with
    // no charset or one of UTF-8, and so no declaration (one stands only at the very start). Nothing names
    // the code page, which the bytes cannot tell: refused, and saved as a note only.
    const struct {
        const char* Name;
        const char* Page;
        const char* Lead;
        const char* ContentType;
    } ebcdic[] = {
        {"ebcdic-after-space", "IBM037", " ", "text/xml; charset=utf-8"},
        {"ebcdic-after-line-feed", "IBM1026", "\n", "text/xml"},
        {"ebcdic-after-comment", "IBM1026", "<!-- EBCDIC -->", "text/xml; charset=utf-8"},
    };
    for (const auto& shape : ebcdic) {
        add(
            shape.Name,
            [lead = std::string(shape.Lead), page = shape.Page](std::size_t n) {
                return EncodedText(lead + HostileEnvelope("", std::string(n, 'x')), page);
            },
            "kodlaması okunmuyor: \"EBCDIC\"", shape.ContentType);
    }
    // UTF-32 without a mark whose first character is no ASCII one, under a header that names a one-byte
    // encoding or none: read as UTF-32 all the same, refused for the text before the root, saved converted.
    for (const bool bigEndian : {false, true}) {
        add(
            bigEndian ? "utf32be-turkish-first" : "utf32le-turkish-first",
            [=](std::size_t n) {
                return EncodedText("Ş" + HostileEnvelope("", std::string(n / 4, 'x')),
                                   bigEndian ? "UTF-32BE" : "UTF-32LE", "UTF-8");
            },
            notWellFormed, bigEndian ? "text/xml; charset=windows-1254" : "text/xml; charset=utf-8");
    }
    // Log-in answers in UTF-16 that the client cannot read, whose new session no mask can know: a character
    // or spaces before the declaration, text after the root, no mark under a header of UTF-8.
    const struct {
        const char* Name;
        const char* Before;
        const char* After;
        bool Mark;
        const char* ContentType;
        const char* Refusal;
    } utf16[] = {
        {"utf16-character-before-declaration", "x", "", true, "text/xml", "Start tag expected"},
        {"utf16-spaces-before-declaration", "  ", "", true, "text/xml",
         "declaration allowed only at the start"},
        {"utf16-text-after-root", "", "x", true, "text/xml", "Extra content"},
        {"utf16-without-mark-under-utf8", "", "", false, "text/xml; charset=utf-8", "Char 0x0"},
    };
    for (const auto& shape : utf16) {
        add(
            shape.Name,
            [=](std::size_t n) {
                return std::string(shape.Mark ? "\xFF\xFE" : "") +
                       WideText(std::string(shape.Before) + "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" +
                                    HostileEnvelope("", std::string(n / 2, 'x')) + shape.After,
                                2, false);
            },
            shape.Refusal, shape.ContentType);
    }
    // A legitimate UTF-8 document without a declaration that names an encoding in its text, far from its
    // start: read, the word being no declaration.
    add(
        "utf8-mentions-encoding",
        [=](std::size_t n) {
            return "<?xml-stylesheet type=\"text/xsl\" href=\"" + std::string(600, 'g') + ".xslt\"?>" +
                   HostileEnvelope("",
                                   "&lt;?xml version=\"1.0\" encoding=\"IBM037\"?&gt; encoding=\"IBM037\" " +
                                       std::string(n, 'x'));
        },
        "", "text/xml");
    // Named by the header and by the declaration, for a received file that has no header.
    for (const ForeignEncoding& encoding : kForeignEncodings) {
        const std::string declaration =
            "<?xml version=\"1.0\" encoding=\"" + std::string(encoding.Name) + "\"?>";
        add(
            encoding.Name,
            [=, bytes = encoding.Bytes](std::size_t n) {
                return EncodedText(declaration + ForeignPayload(n), bytes);
            },
            "kodlaması okunmuyor", std::string("text/xml; charset=") + encoding.Name);
    }
    return shapes;
}

}  // namespace morvant::tests
