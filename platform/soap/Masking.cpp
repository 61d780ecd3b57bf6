#include "platform/soap/Masking.h"

#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>

#include "platform/host/CaseFold.h"
#include "platform/host/CodePage.h"
#include "platform/host/StopRequest.h"
#include "platform/host/Utf8.h"
#include "platform/soap/ForeignEncoding.h"
#include "platform/soap/KnownSecrets.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlEncoding.h"
#include "platform/xml/XmlEscape.h"
#include "platform/xml/XmlShape.h"

// The masked file must keep every byte that is no secret, so the parsed document only decides: libxml2 has
// proved the bytes well-formed and names the elements and attributes; a markup walk over the same bytes,
// checked element by element against the tree, finds where each masked value stands. Should the two ever
// disagree, the masked tree is written out instead. Whatever the parse showed, a last pass over the bytes
// replaces every spelling of a known secret that is left (in a name, a namespace, a stretch the parser
// skipped), so none reaches the file. Every step reads the bytes in time of the order of their size, whatever
// they are; bytes libxml2 itself would take longer over are not parsed but walked as markup that may not be
// XML.
namespace morvant::platform::soap {
namespace {

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), xml::IsMarkupSpace);
}

std::string_view LocalPart(std::string_view qualified) {
    const std::size_t colon = qualified.find(':');
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

bool IsNamespaceDeclaration(std::string_view qualified) {
    return qualified == "xmlns" || qualified.starts_with("xmlns:");
}

// The text of a value with its character references resolved, for finding a secret written with them.
std::string Unescaped(std::string_view raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // A reference is short: looking further for its ';' would read a run of '&' over and over.
        const std::size_t near = raw[i] == '&' ? raw.substr(i, 13).find(';') : std::string_view::npos;
        const std::size_t semicolon = near == std::string_view::npos ? near : i + near;
        if (semicolon == std::string_view::npos) {
            out += raw[i];
            continue;
        }
        const std::string_view name = raw.substr(i + 1, semicolon - i - 1);
        static constexpr std::array<std::pair<std::string_view, char>, 5> kNamed = {
            {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}}};
        const auto named =
            std::find_if(kNamed.begin(), kNamed.end(), [&](const auto& e) { return e.first == name; });
        if (named != kNamed.end()) {
            out += named->second;
        } else if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x';
            unsigned long code = 0;
            try {
                code = std::stoul(std::string(name.substr(hex ? 2 : 1)), nullptr, hex ? 16 : 10);
            } catch (const std::exception&) {
                code = 0;
            }
            if (code == 0 || code > 0x10FFFF) {
                out += raw[i];
                continue;
            }
            out += host::EncodeUtf8(static_cast<char32_t>(code));
        } else {
            out += raw[i];
            continue;
        }
        i = semicolon;
    }
    return out;
}

// ---- the markup of the bytes, with positions

enum class Kind { Start, Empty, End, Text, CData, Comment, Instruction };

struct Attribute {
    std::string_view Name;
    std::size_t Begin = 0;  // the value, without its quotes
    std::size_t End = 0;
};

struct Token {
    Kind Type = Kind::Text;
    std::string_view Name;  // start, empty and end tags
    std::size_t Begin = 0;  // text, CDATA, comment and instruction: the content
    std::size_t End = 0;
    std::span<const Attribute> Attributes;
};

// The markup read left to right, each token handed on as it is read, so that nothing grows with the bytes but
// what the caller keeps. Every byte is looked at a bounded number of times whatever the bytes are: a tag is
// read no further than the next '<' (no value of a well-formed tag holds one), and the search for the end of
// a comment, instruction or CDATA section is remembered, so that a run of openings that never close is not
// searched through again from each of them.
class Markup {
  public:
    // tolerant: a '<' that starts no markup is read as text and the walk goes on; otherwise it fails.
    Markup(std::string_view bytes, bool tolerant) : s_(bytes), tolerant_(tolerant) {}

    // onToken(const Token&) returns whether to go on; text runs are handed on whole. False when stopped or
    // (not tolerant) when the bytes are no markup.
    template <class OnToken>
    bool Read(OnToken&& onToken) {
        std::size_t pos = 0;
        std::size_t text = 0;  // where the text not yet handed on begins
        std::size_t steps = 0;
        while (pos < s_.size()) {
            // A huge text of tiny markup takes seconds to walk; a stop request must not wait for it.
            if (++steps % 4096 == 0 && host::StopOverdue()) {
                throw std::runtime_error("stopped on the service's stop request");
            }
            if (s_[pos] != '<') {
                pos = std::min(s_.find('<', pos), s_.size());
                continue;
            }
            const std::optional<std::size_t> next = ReadMarkup(pos);
            if (!next) {
                if (!tolerant_) {
                    return false;
                }
                ++pos;
                continue;
            }
            if (text < pos && !onToken(Token{Kind::Text, {}, text, pos, {}})) {
                return false;
            }
            if (!onToken(token_)) {
                return false;
            }
            pos = text = *next;
        }
        return text >= s_.size() || onToken(Token{Kind::Text, {}, text, s_.size(), {}});
    }

  private:
    // The last search for one closing string: from where, and what it found.
    struct Search {
        std::size_t From = std::string_view::npos;
        std::size_t Found = std::string_view::npos;
    };

    // The first `close` at or after `from`. Searches start no earlier than the one before, so a remembered
    // result that is not behind `from` still holds.
    std::size_t Find(std::string_view close, std::size_t from, Search& last) const {
        if (last.From == std::string_view::npos || from < last.From ||
            (last.Found != std::string_view::npos && last.Found < from)) {
            last = {from, s_.find(close, from)};
        }
        return last.Found;
    }

    std::optional<std::size_t> Enclosed(std::size_t pos, std::size_t open, std::string_view close, Kind kind,
                                        Search& last) {
        const std::size_t end = Find(close, pos + open, last);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        token_ = {kind, {}, pos + open, end, {}};
        return end + close.size();
    }

    std::size_t SkipSpace(std::size_t p) const { return xml::SkipMarkupSpace(s_, p); }
    std::size_t NameEnd(std::size_t p) const { return xml::MarkupNameEnd(s_, p); }

    // The markup at pos into token_; where it ends.
    std::optional<std::size_t> ReadMarkup(std::size_t pos) {
        const std::string_view rest = s_.substr(pos);
        if (rest.starts_with("<?")) {
            return Enclosed(pos, 2, "?>", Kind::Instruction, instructionEnd_);
        }
        if (rest.starts_with("<!--")) {
            return Enclosed(pos, 4, "-->", Kind::Comment, commentEnd_);
        }
        if (rest.starts_with("<![CDATA[")) {
            return Enclosed(pos, 9, "]]>", Kind::CData, cdataEnd_);
        }
        if (rest.starts_with("<!")) {
            return std::nullopt;  // a document type declaration: the parser refuses it anyway
        }
        if (rest.starts_with("</")) {
            const std::size_t nameEnd = NameEnd(pos + 2);
            const std::size_t close = SkipSpace(nameEnd);
            if (nameEnd == pos + 2 || close >= s_.size() || s_[close] != '>') {
                return std::nullopt;
            }
            token_ = {Kind::End, s_.substr(pos + 2, nameEnd - pos - 2), pos, close + 1, {}};
            return close + 1;
        }
        std::size_t p = NameEnd(pos + 1);
        if (p == pos + 1) {
            return std::nullopt;
        }
        attributes_.clear();
        const std::string_view name = s_.substr(pos + 1, p - pos - 1);
        for (;;) {
            const std::size_t before = p;
            p = SkipSpace(p);
            if (p >= s_.size()) {
                return std::nullopt;
            }
            if (s_[p] == '>' || s_.substr(p).starts_with("/>")) {
                const bool start = s_[p] == '>';
                token_ = {start ? Kind::Start : Kind::Empty, name, pos, p + (start ? 1 : 2), attributes_};
                return token_.End;
            }
            const std::size_t nameEnd = NameEnd(p);
            if (nameEnd == p || p == before) {
                return std::nullopt;  // attributes are separated by white space
            }
            Attribute attribute{s_.substr(p, nameEnd - p), 0, 0};
            p = SkipSpace(nameEnd);
            if (p >= s_.size() || s_[p] != '=') {
                return std::nullopt;
            }
            p = SkipSpace(p + 1);
            if (p >= s_.size() || (s_[p] != '"' && s_[p] != '\'')) {
                return std::nullopt;
            }
            const char ends[] = {s_[p], '<'};
            const std::size_t close = s_.find_first_of(std::string_view(ends, 2), p + 1);
            if (close == std::string_view::npos || s_[close] == '<') {
                return std::nullopt;
            }
            attribute.Begin = p + 1;
            attribute.End = close;
            attributes_.push_back(attribute);
            p = close + 1;
        }
    }

    std::string_view s_;
    bool tolerant_;
    Token token_;
    std::vector<Attribute> attributes_;  // the last tag's
    Search instructionEnd_;
    Search commentEnd_;
    Search cdataEnd_;
};

// A name as the parser keeps it: its local part, or the whole name when its prefix was never declared.
bool SameName(std::string_view written, const xmlChar* parsed) {
    const std::string_view name = reinterpret_cast<const char*>(parsed);
    return LocalPart(written) == name || written == name;
}

const xmlNode* ElementAtOrAfter(const xmlNode* node) {
    while (node != nullptr && node->type != XML_ELEMENT_NODE) {
        node = node->next;
    }
    return node;
}

// The element after this one in document order, without a list of them all.
const xmlNode* FollowingElement(const xmlNode* element) {
    if (const xmlNode* child = ElementAtOrAfter(element->children)) {
        return child;
    }
    for (const xmlNode* n = element; n != nullptr && n->type == XML_ELEMENT_NODE; n = n->parent) {
        if (const xmlNode* sibling = ElementAtOrAfter(n->next)) {
            return sibling;
        }
    }
    return nullptr;
}

// Whether the walk over the bytes sees the elements and attributes the parser built, in the same order.
bool SameAsTree(std::string_view bytes, const xmlDoc* doc) {
    const xmlNode* element = ElementAtOrAfter(doc->children);
    bool same = true;
    const bool read = Markup(bytes, false).Read([&](const Token& token) {
        if (token.Type != Kind::Start && token.Type != Kind::Empty) {
            return true;
        }
        if (element == nullptr || !SameName(token.Name, element->name)) {
            return same = false;
        }
        const xmlAttr* attribute = element->properties;
        for (const Attribute& a : token.Attributes) {
            if (IsNamespaceDeclaration(a.Name)) {
                continue;
            }
            if (attribute == nullptr || !SameName(a.Name, attribute->name)) {
                return same = false;
            }
            attribute = attribute->next;
        }
        if (attribute != nullptr) {
            return same = false;
        }
        element = FollowingElement(element);
        return true;
    });
    return read && same && element == nullptr;
}

// Character data that CDATA sections, comments or child elements split may still read as a known secret:
// masked(i, text) is called for each piece that a spelling of one reaches, with the piece's text masked.
template <class Masked>
void MaskSplitSecrets(const std::vector<std::string_view>& pieces, const KnownSecrets& secrets,
                      Masked&& masked) {
    if (secrets.Empty() || pieces.empty()) {
        return;
    }
    std::string joined;
    std::vector<std::size_t> starts;
    starts.reserve(pieces.size());
    std::size_t size = 0;
    for (const std::string_view piece : pieces) {
        size += piece.size();
    }
    joined.reserve(size);
    for (const std::string_view piece : pieces) {
        starts.push_back(joined.size());
        joined += piece;
    }
    // The spellings come left to right, so each piece is masked in one go.
    std::size_t current = pieces.size();
    std::string text;
    std::size_t copied = 0;
    const auto finish = [&] {
        if (current < pieces.size()) {
            text.append(pieces[current].substr(copied));
            masked(current, std::move(text));
        }
    };
    for (const auto [at, end] : secrets.Spelled(joined)) {
        auto i =
            static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) - 1;
        for (; i < pieces.size() && starts[i] < end; ++i) {
            const std::size_t begin = std::max(at, starts[i]) - starts[i];
            const std::size_t stop = std::min(end, starts[i] + pieces[i].size()) - starts[i];
            if (begin >= stop) {
                continue;
            }
            if (i != current) {
                finish();
                current = i;
                text = {};
                copied = 0;
            }
            text.append(pieces[i].substr(copied, begin - copied));
            text.append(MaskedSecret);
            copied = stop;
        }
    }
    finish();
}

// A value that holds a known secret: the secret masked where it stands, in any of the writers' spellings
// (see KnownSecrets::LiteralsMasked); else, should its references read as one only once all are resolved,
// the whole value.
std::optional<std::string> MaskedValue(std::string_view raw, bool references, const KnownSecrets& secrets) {
    if (secrets.HoldsLiteral(raw)) {
        return secrets.LiteralsMasked(raw);
    }
    if (references && raw.find('&') != std::string_view::npos && secrets.HoldsLiteral(Unescaped(raw))) {
        return std::string(MaskedSecret);
    }
    return std::nullopt;
}

// The values masked for their names (a log-in answer's ticket, a request's password): secrets of the whole
// file, which may repeat them where no name says so (a comment after the root element), though the client
// learns them only once the file is read. Kept within what a log-in result can be, and few: an answer of
// thousands of such elements leaves the rest to their names.
class NamedValues {
  public:
    void Add(std::string_view text) {
        while (!text.empty() && xml::IsMarkupSpace(text.front())) {
            text.remove_prefix(1);
        }
        while (!text.empty() && xml::IsMarkupSpace(text.back())) {
            text.remove_suffix(1);
        }
        // Shorter values (a flag, a count) would mask the same few letters everywhere in the file.
        if (text.size() < kShortest || text.size() > kLongest || text == MaskedSecret ||
            values_.size() >= kMost || std::find(values_.begin(), values_.end(), text) != values_.end()) {
            return;
        }
        values_.emplace_back(text);
    }
    // The bytes with every spelling of the values masked as well.
    std::string Masked(std::string bytes) const {
        return values_.empty() ? bytes : KnownSecrets(values_).Masked(bytes);
    }

  private:
    static constexpr std::size_t kShortest = 6;
    static constexpr std::size_t kLongest = 16384;
    static constexpr std::size_t kMost = 16;
    std::vector<std::string> values_;
};

struct Edit {
    std::size_t Begin;
    std::size_t End;
    std::string Text;
};

// Text and CDATA content: where it stands, and the edit that masks it, if any.
struct Piece {
    std::size_t Begin;
    std::size_t End;
    std::size_t Edit;
};

std::string MaskMarkup(std::string_view bytes, bool tolerant, const KnownSecrets& secrets,
                       NamedValues& named) {
    constexpr std::size_t kNone = std::string_view::npos;
    std::vector<Edit> edits;
    std::vector<Piece> pieces;  // only where there are known secrets to find split
    std::vector<bool> secretElements;
    const auto value = [&](std::size_t begin, std::size_t end, bool masked, bool references,
                           bool characters = false) {
        const std::string_view raw = bytes.substr(begin, end - begin);
        std::optional<std::string> text;
        if (masked) {
            if (!raw.empty() && raw != MaskedSecret) {
                text = std::string(MaskedSecret);
                // Bytes that are no UTF-8 are the code page's, as the spellings of a secret are looked for.
                const std::string given = host::IsValidUtf8(raw) ? std::string(raw) : host::AnsiToUtf8(raw);
                named.Add(references ? Unescaped(given) : given);
            }
        } else {
            text = MaskedValue(raw, references, secrets);
        }
        if (characters && !secrets.Empty()) {
            pieces.push_back({begin, end, text ? edits.size() : kNone});
        }
        if (text) {
            edits.push_back({begin, end, std::move(*text)});
        }
    };
    Markup(bytes, tolerant).Read([&](const Token& token) {
        const bool inSecret = !secretElements.empty() && secretElements.back();
        const std::string_view content = bytes.substr(token.Begin, token.End - token.Begin);
        switch (token.Type) {
            case Kind::Start:
            case Kind::Empty:
                for (const Attribute& a : token.Attributes) {
                    value(a.Begin, a.End, !IsNamespaceDeclaration(a.Name) && NamesSecret(LocalPart(a.Name)),
                          true);
                }
                if (token.Type == Kind::Start) {
                    secretElements.push_back(NamesSecret(LocalPart(token.Name)));
                }
                break;
            case Kind::End:
                if (!secretElements.empty()) {
                    secretElements.pop_back();
                }
                break;
            case Kind::Text:
                value(token.Begin, token.End, inSecret && !IsBlank(content), true, true);
                break;
            case Kind::CData:
                value(token.Begin, token.End, inSecret, false, true);
                break;
            case Kind::Comment:
            case Kind::Instruction:
                value(token.Begin, token.End, false, false);
                break;
        }
        return true;
    });
    std::vector<std::string_view> texts;
    texts.reserve(pieces.size());
    for (const Piece& piece : pieces) {
        texts.push_back(piece.Edit != kNone ? std::string_view(edits[piece.Edit].Text)
                                            : bytes.substr(piece.Begin, piece.End - piece.Begin));
    }
    std::vector<std::pair<std::size_t, std::string>> split;
    MaskSplitSecrets(texts, secrets,
                     [&](std::size_t i, std::string text) { split.emplace_back(i, std::move(text)); });
    texts = {};
    bool sorted = true;
    for (auto& [i, text] : split) {
        const Piece& piece = pieces[i];
        if (piece.Edit != kNone) {
            edits[piece.Edit].Text = std::move(text);
        } else {
            edits.push_back({piece.Begin, piece.End, std::move(text)});
            sorted = false;
        }
    }
    if (!sorted) {
        std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.Begin < b.Begin; });
    }
    std::size_t size = bytes.size();
    for (const Edit& edit : edits) {
        size = size - (edit.End - edit.Begin) + edit.Text.size();
    }
    std::string out;
    out.reserve(size);
    std::size_t pos = 0;
    for (const Edit& edit : edits) {
        out.append(bytes.substr(pos, edit.Begin - pos));
        out.append(edit.Text);
        pos = edit.End;
    }
    out.append(bytes.substr(pos));
    return out;
}

// ---- the masked tree, written out

void MaskNodeValue(xmlNode* node, bool masked, const KnownSecrets& secrets, NamedValues& named) {
    xmlChar* content = xmlNodeGetContent(node);
    const std::string text = content != nullptr ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    if (masked) {
        named.Add(text);
    }
    if (masked ? !text.empty() : secrets.HoldsLiteral(text)) {
        const std::string replaced = masked ? std::string(MaskedSecret) : secrets.LiteralsMasked(text);
        if (node->type == XML_ATTRIBUTE_NODE) {
            // An attribute's new content is read as markup; a text node's is taken as it stands.
            xmlChar* escaped =
                xmlEncodeSpecialChars(node->doc, reinterpret_cast<const xmlChar*>(replaced.c_str()));
            xmlNodeSetContent(node, escaped);
            xmlFree(escaped);
        } else {
            xmlNodeSetContent(node, reinterpret_cast<const xmlChar*>(replaced.c_str()));
        }
    }
}

// A name that spells a known secret (an element's, an attribute's, an instruction's target), masked.
void MaskName(xmlNode* node, const KnownSecrets& secrets) {
    if (node->name == nullptr) {
        return;
    }
    const std::string_view name = reinterpret_cast<const char*>(node->name);
    const std::string masked = secrets.Masked(name);
    if (masked != name) {
        xmlNodeSetName(node, reinterpret_cast<const xmlChar*>(masked.c_str()));
    }
}

void MaskNamespaces(xmlNs* first, const KnownSecrets& secrets) {
    for (xmlNs* ns = first; ns != nullptr; ns = ns->next) {
        for (const xmlChar** part : {&ns->href, &ns->prefix}) {
            if (*part == nullptr) {
                continue;
            }
            const std::string_view text = reinterpret_cast<const char*>(*part);
            const std::string masked = secrets.Masked(text);
            if (masked != text) {
                xmlFree(const_cast<xmlChar*>(*part));
                *part = xmlStrdup(reinterpret_cast<const xmlChar*>(masked.c_str()));
            }
        }
    }
}

struct TreeMasking {
    const KnownSecrets& Secrets;
    NamedValues& Named;
    std::vector<xmlNode*> CharacterData;  // text and CDATA nodes in document order
};

void MaskTree(xmlNode* first, bool inSecret, TreeMasking& masking) {
    for (xmlNode* n = first; n != nullptr; n = n->next) {
        switch (n->type) {
            case XML_ELEMENT_NODE:
                MaskName(n, masking.Secrets);
                MaskNamespaces(n->nsDef, masking.Secrets);
                for (xmlAttr* a = n->properties; a != nullptr; a = a->next) {
                    MaskNodeValue(reinterpret_cast<xmlNode*>(a),
                                  NamesSecret(reinterpret_cast<const char*>(a->name)), masking.Secrets,
                                  masking.Named);
                    MaskName(reinterpret_cast<xmlNode*>(a), masking.Secrets);
                }
                MaskTree(n->children, NamesSecret(reinterpret_cast<const char*>(n->name)), masking);
                break;
            case XML_TEXT_NODE: {
                const bool blank =
                    n->content == nullptr || IsBlank(reinterpret_cast<const char*>(n->content));
                MaskNodeValue(n, inSecret && !blank, masking.Secrets, masking.Named);
                masking.CharacterData.push_back(n);
                break;
            }
            case XML_CDATA_SECTION_NODE:
                MaskNodeValue(n, inSecret, masking.Secrets, masking.Named);
                masking.CharacterData.push_back(n);
                break;
            case XML_PI_NODE:
                MaskName(n, masking.Secrets);
                MaskNodeValue(n, false, masking.Secrets, masking.Named);
                break;
            case XML_COMMENT_NODE:
                MaskNodeValue(n, false, masking.Secrets, masking.Named);
                break;
            default:
                break;
        }
    }
}

// Written in the encoding the bytes came in: text of two or four bytes a character was read in the encoding
// detected, whether or not it declares one.
std::string WriteMaskedTree(xmlDoc* doc, const KnownSecrets& secrets, const xml::TextEncoding& encoding,
                            NamedValues& named) {
    TreeMasking masking{secrets, named, {}};
    MaskTree(doc->children, false, masking);
    std::vector<std::string_view> texts;
    texts.reserve(masking.CharacterData.size());
    for (const xmlNode* node : masking.CharacterData) {
        texts.emplace_back(node->content != nullptr ? reinterpret_cast<const char*>(node->content) : "");
    }
    std::vector<std::pair<std::size_t, std::string>> split;
    MaskSplitSecrets(texts, secrets,
                     [&](std::size_t i, std::string text) { split.emplace_back(i, std::move(text)); });
    texts = {};
    for (const auto& [i, text] : split) {
        xmlNodeSetContent(masking.CharacterData[i], reinterpret_cast<const xmlChar*>(text.c_str()));
    }
    xmlChar* memory = nullptr;
    int size = 0;
    const char* name = encoding.UnitBytes != 1    ? encoding.Name.c_str()
                       : doc->encoding != nullptr ? reinterpret_cast<const char*>(doc->encoding)
                                                  : "UTF-8";
    xmlDocDumpMemoryEnc(doc, &memory, &size, name);
    std::string out(reinterpret_cast<const char*>(memory), static_cast<std::size_t>(std::max(size, 0)));
    xmlFree(memory);
    return out;
}

// The bytes masked as they are read in `encoding`.
std::string MaskIn(std::string_view bytes, const KnownSecrets& secrets, std::string_view charset,
                   const xml::TextEncoding& encoding, Writer writer) {
    if (writer == Writer::Peer) {
        if (const std::optional<std::string> utf8 = Utf8ForMasking(bytes, encoding)) {
            return MaskKnownSecrets(*utf8, secrets, {}, Writer::Program);
        }
    }
    std::optional<xml::Document> doc;
    try {
        doc = xml::Document::ParseBytes(bytes, xml::ParseMode::Outside, charset);
    } catch (const xml::XmlError&) {
        doc.reset();
    }
    std::string masked;
    NamedValues named;
    if (doc && encoding.UnitBytes == 1 && SameAsTree(bytes, doc->Raw())) {
        doc.reset();  // the tree has shown the bytes well-formed; the walk masks them
        masked = MaskMarkup(bytes, false, secrets, named);
    } else if (doc) {
        masked = WriteMaskedTree(doc->Raw(), secrets, encoding, named);
    } else {
        // No XML: whatever markup there is still masks its secrets.
        masked = MaskMarkup(bytes, true, secrets, named);
    }
    return named.Masked(secrets.Masked(masked));
}

}  // namespace

bool NamesSecret(std::string_view localName) {
    std::string name;
    for (char c : localName) {
        if (c != '_' && c != '-') {
            name += host::AsciiLower(c);
        }
    }
    static constexpr std::array<std::string_view, 9> kEndings = {"password",  "passwd",       "sifre",
                                                                 "parola",    "ticket",       "token",
                                                                 "sessionid", "ticketresult", "tokenresult"};
    return std::any_of(kEndings.begin(), kEndings.end(),
                       [&](std::string_view ending) { return name.ends_with(ending); });
}

std::string MaskSecrets(std::string_view bytes, const std::vector<std::string>& knownSecrets,
                        std::string_view charset) {
    return MaskKnownSecrets(bytes, KnownSecrets(knownSecrets), charset);
}

std::string MaskKnownSecrets(std::string_view bytes, const KnownSecrets& secrets, std::string_view charset,
                             Writer writer) {
    // The encoding as the parser decides it, so that both read the same characters. A peer's bytes read in no
    // encoding the masking follows, or that are no text in it, are masked as UTF-8, or not saved at all; so
    // are bytes that hold a known secret where they are read in another encoding they may be in.
    const xml::TextEncoding encoding = xml::DetectEncoding(bytes, charset);
    if (writer == Writer::Peer) {
        if (const std::vector<std::string> others =
                ReadingsHoldingSecrets(bytes, charset, encoding, secrets, SecretReader::Masking);
            !others.empty()) {
            return MaskKnownSecrets(ReadOtherwiseNote(bytes, encoding, others.front()), secrets, {},
                                    Writer::Program);
        }
    }
    return MaskIn(bytes, secrets, charset, encoding, writer);
}

void MaskMisreadSecrets(xml::Document& answer, std::string_view bytes, std::string_view charset,
                        const KnownSecrets& secrets) {
    xmlDoc* document = answer.Raw();
    if (document == nullptr) {
        return;
    }
    const xml::TextEncoding encoding = xml::DetectEncoding(bytes, charset);
    std::vector<std::unique_ptr<TextReadOtherwise>> readings;
    for (const std::string& other :
         ReadingsHoldingSecrets(bytes, charset, encoding, secrets, SecretReader::Client)) {
        readings.push_back(std::make_unique<TextReadOtherwise>(encoding, other));
    }
    if (readings.empty()) {
        return;
    }
    // A text that reads as a secret in another encoding is masked whole: where it stands in the text is of
    // that reading, not of this one.
    const auto mask = [&](xmlNode* node) {
        if (node->content == nullptr) {
            return;
        }
        const std::string_view text = reinterpret_cast<const char*>(node->content);
        for (const auto& reading : readings) {
            if (!secrets.Spelled(reading->Of(text)).empty()) {
                xmlNodeSetContent(node, reinterpret_cast<const xmlChar*>(std::string(MaskedSecret).c_str()));
                return;
            }
        }
    };
    // Every node in document order, without recursion.
    xmlNode* node = document->children;
    while (node != nullptr) {
        if (node->type == XML_ELEMENT_NODE) {
            for (xmlAttr* a = node->properties; a != nullptr; a = a->next) {
                for (xmlNode* value = a->children; value != nullptr; value = value->next) {
                    mask(value);
                }
            }
        } else if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE ||
                   node->type == XML_COMMENT_NODE || node->type == XML_PI_NODE) {
            mask(node);
        }
        if (node->type == XML_ELEMENT_NODE && node->children != nullptr) {
            node = node->children;
            continue;
        }
        while (node != nullptr && node->next == nullptr) {
            node = node->parent;
            if (node != nullptr && node->type == XML_DOCUMENT_NODE) {
                node = nullptr;
            }
        }
        if (node != nullptr) {
            node = node->next;
        }
    }
}

}  // namespace morvant::platform::soap
