#include "platform/soap/Masking.h"

#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <optional>

#include "platform/host/CaseFold.h"
#include "platform/host/CodePage.h"
#include "platform/host/Utf8.h"
#include "platform/soap/KnownSecrets.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlEscape.h"

// The masked file must keep every byte that is no secret, so the parsed document only decides: libxml2 has
// proved the bytes well-formed and names the elements and attributes; a markup walk over the same bytes,
// checked element by element against the tree, finds where each masked value stands. Should the two ever
// disagree, the masked tree is written out instead. Whatever the parse showed, a last pass over the bytes
// replaces every spelling of a known secret that is left (in a name, a namespace, a stretch the parser
// skipped), so none reaches the file.
namespace morvant::platform::soap {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsSpace);
}

std::string_view LocalPart(std::string_view qualified) {
    const std::size_t colon = qualified.find(':');
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

bool IsNamespaceDeclaration(std::string_view qualified) {
    return qualified == "xmlns" || qualified.starts_with("xmlns:");
}

// The forms a known secret can take in the bytes: as given (UTF-8), in the Turkish code page, XML-escaped.
std::vector<std::string> SecretForms(const std::vector<std::string>& secrets) {
    std::vector<std::string> forms;
    const auto add = [&](std::string form) {
        if (!form.empty() && std::find(forms.begin(), forms.end(), form) == forms.end()) {
            forms.push_back(std::move(form));
        }
    };
    for (const std::string& secret : secrets) {
        if (secret.empty()) {
            continue;
        }
        const std::string ansi = host::Utf8ToAnsi(secret);
        for (const std::string& text : {secret, host::AnsiToUtf8(ansi) == secret ? ansi : std::string()}) {
            add(text);
            add(xml::EscapeText(text, xml::ControlCharacters::Keep, xml::Quotes::Keep));
        }
    }
    // A secret that holds another is replaced first.
    std::sort(forms.begin(), forms.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return forms;
}

bool HoldsAny(std::string_view text, const std::vector<std::string>& forms) {
    return std::any_of(forms.begin(), forms.end(),
                       [&](const std::string& form) { return text.find(form) != std::string_view::npos; });
}

std::string ReplaceForms(std::string text, const std::vector<std::string>& forms) {
    for (const std::string& form : forms) {
        for (std::size_t at = text.find(form); at != std::string::npos;
             at = text.find(form, at + MaskedSecret.size())) {
            text.replace(at, form.size(), MaskedSecret);
        }
    }
    return text;
}

// The text of a value with its character references resolved, for finding a secret written with them.
std::string Unescaped(std::string_view raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const std::size_t semicolon = raw[i] == '&' ? raw.find(';', i) : std::string_view::npos;
        if (semicolon == std::string_view::npos || semicolon - i > 12) {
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
    std::vector<Attribute> Attributes;
};

class Markup {
  public:
    // tolerant: bytes that are no markup are read as text and the walk goes on; otherwise it fails.
    Markup(std::string_view bytes, bool tolerant) : s_(bytes), tolerant_(tolerant) {}

    bool Read(std::vector<Token>& tokens) {
        std::size_t pos = 0;
        while (pos < s_.size()) {
            if (s_[pos] != '<') {
                const std::size_t next = std::min(s_.find('<', pos), s_.size());
                tokens.push_back({Kind::Text, {}, pos, next, {}});
                pos = next;
                continue;
            }
            const std::optional<std::size_t> next = ReadMarkup(pos, tokens);
            if (next) {
                pos = *next;
            } else if (tolerant_) {
                tokens.push_back({Kind::Text, {}, pos, pos + 1, {}});
                ++pos;
            } else {
                return false;
            }
        }
        return true;
    }

  private:
    std::optional<std::size_t> Enclosed(std::size_t pos, std::size_t open, std::string_view close, Kind kind,
                                        std::vector<Token>& tokens) const {
        const std::size_t end = s_.find(close, pos + open);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        tokens.push_back({kind, {}, pos + open, end, {}});
        return end + close.size();
    }

    std::size_t SkipSpace(std::size_t p) const {
        while (p < s_.size() && IsSpace(s_[p])) {
            ++p;
        }
        return p;
    }

    std::size_t NameEnd(std::size_t p) const {
        while (p < s_.size() && !IsSpace(s_[p]) && s_[p] != '/' && s_[p] != '>' && s_[p] != '=' &&
               s_[p] != '<') {
            ++p;
        }
        return p;
    }

    std::optional<std::size_t> ReadMarkup(std::size_t pos, std::vector<Token>& tokens) const {
        const std::string_view rest = s_.substr(pos);
        if (rest.starts_with("<?")) {
            return Enclosed(pos, 2, "?>", Kind::Instruction, tokens);
        }
        if (rest.starts_with("<!--")) {
            return Enclosed(pos, 4, "-->", Kind::Comment, tokens);
        }
        if (rest.starts_with("<![CDATA[")) {
            return Enclosed(pos, 9, "]]>", Kind::CData, tokens);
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
            tokens.push_back({Kind::End, s_.substr(pos + 2, nameEnd - pos - 2), pos, close + 1, {}});
            return close + 1;
        }
        Token tag{Kind::Start, {}, pos, pos, {}};
        std::size_t p = NameEnd(pos + 1);
        if (p == pos + 1) {
            return std::nullopt;
        }
        tag.Name = s_.substr(pos + 1, p - pos - 1);
        for (;;) {
            const std::size_t before = p;
            p = SkipSpace(p);
            if (p >= s_.size()) {
                return std::nullopt;
            }
            if (s_[p] == '>' || s_.substr(p).starts_with("/>")) {
                tag.Type = s_[p] == '>' ? Kind::Start : Kind::Empty;
                tag.End = p + (s_[p] == '>' ? 1 : 2);
                tokens.push_back(std::move(tag));
                return tokens.back().End;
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
            const std::size_t close = s_.find(s_[p], p + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            attribute.Begin = p + 1;
            attribute.End = close;
            tag.Attributes.push_back(attribute);
            p = close + 1;
        }
    }

    std::string_view s_;
    bool tolerant_;
};

// A name as the parser keeps it: its local part, or the whole name when its prefix was never declared.
bool SameName(std::string_view written, const xmlChar* parsed) {
    const std::string_view name = reinterpret_cast<const char*>(parsed);
    return LocalPart(written) == name || written == name;
}

// Whether the walk saw the elements and attributes the parser built, in the same order.
bool SameAsTree(const std::vector<Token>& tokens, const xmlDoc* doc) {
    std::vector<const xmlNode*> elements;
    const auto collect = [&](const auto& self, const xmlNode* node) -> void {
        for (const xmlNode* n = node; n != nullptr; n = n->next) {
            if (n->type == XML_ELEMENT_NODE) {
                elements.push_back(n);
                self(self, n->children);
            }
        }
    };
    collect(collect, doc->children);
    std::size_t next = 0;
    for (const Token& token : tokens) {
        if (token.Type != Kind::Start && token.Type != Kind::Empty) {
            continue;
        }
        if (next >= elements.size()) {
            return false;
        }
        const xmlNode* element = elements[next++];
        if (!SameName(token.Name, element->name)) {
            return false;
        }
        const xmlAttr* attribute = element->properties;
        for (const Attribute& a : token.Attributes) {
            if (IsNamespaceDeclaration(a.Name)) {
                continue;
            }
            if (attribute == nullptr || !SameName(a.Name, attribute->name)) {
                return false;
            }
            attribute = attribute->next;
        }
        if (attribute != nullptr) {
            return false;
        }
    }
    return next == elements.size();
}

struct Edit {
    std::size_t Begin;
    std::size_t End;
    std::string Text;
};

// Character data that CDATA sections, comments or child elements split may still read as a known secret;
// each piece's share of it is masked.
void MaskSplitSecrets(const std::vector<std::string*>& pieces, const KnownSecrets& secrets) {
    if (secrets.Empty() || pieces.empty()) {
        return;
    }
    std::string joined;
    std::vector<std::size_t> starts;
    for (const std::string* piece : pieces) {
        starts.push_back(joined.size());
        joined += *piece;
    }
    std::vector<std::vector<std::pair<std::size_t, std::size_t>>> cuts(pieces.size());
    for (const auto [at, end] : secrets.Spelled(joined)) {
        auto i =
            static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) - 1;
        for (; i < pieces.size() && starts[i] < end; ++i) {
            const std::size_t begin = std::max(at, starts[i]) - starts[i];
            const std::size_t stop = std::min(end, starts[i] + pieces[i]->size()) - starts[i];
            if (begin < stop) {
                cuts[i].emplace_back(begin, stop);
            }
        }
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (cuts[i].empty()) {
            continue;
        }
        std::string masked;
        std::size_t copied = 0;
        for (const auto& [begin, stop] : cuts[i]) {
            masked.append(*pieces[i], copied, begin - copied);
            masked.append(MaskedSecret);
            copied = stop;
        }
        masked.append(*pieces[i], copied);
        *pieces[i] = std::move(masked);
    }
}

// A value that holds a known secret: the secret masked where it is written as such, else (written with
// character references) the whole value.
std::optional<std::string> MaskedValue(std::string_view raw, bool references,
                                       const std::vector<std::string>& forms) {
    if (HoldsAny(raw, forms)) {
        return ReplaceForms(std::string(raw), forms);
    }
    if (references && raw.find('&') != std::string_view::npos && HoldsAny(Unescaped(raw), forms)) {
        return std::string(MaskedSecret);
    }
    return std::nullopt;
}

std::string MaskMarkup(std::string_view bytes, const std::vector<Token>& tokens,
                       const std::vector<std::string>& forms, const KnownSecrets& secrets) {
    std::vector<Edit> edits;
    std::vector<std::size_t> characterData;  // the edits that hold text and CDATA, masked or not
    std::vector<bool> secretElements;
    const auto value = [&](std::size_t begin, std::size_t end, bool masked, bool references,
                           bool characters = false) {
        const std::string_view raw = bytes.substr(begin, end - begin);
        std::optional<std::string> text;
        if (masked) {
            if (!raw.empty() && raw != MaskedSecret) {
                text = std::string(MaskedSecret);
            }
        } else {
            text = MaskedValue(raw, references, forms);
        }
        if (characters && !secrets.Empty()) {
            characterData.push_back(edits.size());
            edits.push_back({begin, end, text ? std::move(*text) : std::string(raw)});
        } else if (text) {
            edits.push_back({begin, end, std::move(*text)});
        }
    };
    for (const Token& token : tokens) {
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
    }
    std::vector<std::string*> pieces;
    for (const std::size_t index : characterData) {
        pieces.push_back(&edits[index].Text);
    }
    MaskSplitSecrets(pieces, secrets);
    std::string out;
    out.reserve(bytes.size());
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

void MaskNodeValue(xmlNode* node, bool masked, const std::vector<std::string>& forms) {
    xmlChar* content = xmlNodeGetContent(node);
    const std::string text = content != nullptr ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    if (masked ? !text.empty() : HoldsAny(text, forms)) {
        const std::string replaced = masked ? std::string(MaskedSecret) : ReplaceForms(text, forms);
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
    const std::vector<std::string>& Forms;
    const KnownSecrets& Secrets;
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
                                  NamesSecret(reinterpret_cast<const char*>(a->name)), masking.Forms);
                    MaskName(reinterpret_cast<xmlNode*>(a), masking.Secrets);
                }
                MaskTree(n->children, NamesSecret(reinterpret_cast<const char*>(n->name)), masking);
                break;
            case XML_TEXT_NODE: {
                const bool blank =
                    n->content == nullptr || IsBlank(reinterpret_cast<const char*>(n->content));
                MaskNodeValue(n, inSecret && !blank, masking.Forms);
                masking.CharacterData.push_back(n);
                break;
            }
            case XML_CDATA_SECTION_NODE:
                MaskNodeValue(n, inSecret, masking.Forms);
                masking.CharacterData.push_back(n);
                break;
            case XML_PI_NODE:
                MaskName(n, masking.Secrets);
                MaskNodeValue(n, false, masking.Forms);
                break;
            case XML_COMMENT_NODE:
                MaskNodeValue(n, false, masking.Forms);
                break;
            default:
                break;
        }
    }
}

std::string WriteMaskedTree(xmlDoc* doc, const std::vector<std::string>& forms, const KnownSecrets& secrets) {
    TreeMasking masking{forms, secrets, {}};
    MaskTree(doc->children, false, masking);
    std::vector<std::string> texts;
    texts.reserve(masking.CharacterData.size());
    std::vector<std::string*> pieces;
    for (xmlNode* node : masking.CharacterData) {
        texts.emplace_back(node->content != nullptr ? reinterpret_cast<const char*>(node->content) : "");
        pieces.push_back(&texts.back());
    }
    MaskSplitSecrets(pieces, secrets);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const xmlChar* content = masking.CharacterData[i]->content;
        if (texts[i] != (content != nullptr ? reinterpret_cast<const char*>(content) : "")) {
            xmlNodeSetContent(masking.CharacterData[i], reinterpret_cast<const xmlChar*>(texts[i].c_str()));
        }
    }
    xmlChar* memory = nullptr;
    int size = 0;
    const char* encoding = doc->encoding != nullptr ? reinterpret_cast<const char*>(doc->encoding) : "UTF-8";
    xmlDocDumpMemoryEnc(doc, &memory, &size, encoding);
    std::string out(reinterpret_cast<const char*>(memory), static_cast<std::size_t>(std::max(size, 0)));
    xmlFree(memory);
    return out;
}

// Whether the markup characters of the bytes are single ASCII bytes (UTF-8, the Turkish code pages ...).
bool AsciiMarkup(std::string_view bytes, std::string_view charset) {
    std::string name;
    for (char c : charset) {
        name += host::AsciiLower(c);
    }
    if (name.starts_with("utf-16") || name.starts_with("utf-32") || name.starts_with("ucs") ||
        name == "unicode") {
        return false;
    }
    if (!name.empty()) {
        return true;
    }
    return bytes.size() < 2 || (bytes[0] != '\0' && bytes[1] != '\0' && !bytes.starts_with("\xFE\xFF") &&
                                !bytes.starts_with("\xFF\xFE"));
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
    const std::vector<std::string> forms = SecretForms(knownSecrets);
    const KnownSecrets secrets(knownSecrets);
    std::optional<xml::Document> doc;
    try {
        doc = xml::Document::ParseBytes(bytes, xml::ParseMode::Outside, charset);
    } catch (const xml::XmlError&) {
        doc.reset();
    }
    std::string masked;
    if (doc) {
        std::vector<Token> tokens;
        if (AsciiMarkup(bytes, charset) && Markup(bytes, false).Read(tokens) &&
            SameAsTree(tokens, doc->Raw())) {
            masked = MaskMarkup(bytes, tokens, forms, secrets);
        } else {
            masked = WriteMaskedTree(doc->Raw(), forms, secrets);
        }
    } else {
        // No XML: whatever markup there is still masks its secrets.
        std::vector<Token> tokens;
        Markup(bytes, true).Read(tokens);
        masked = MaskMarkup(bytes, tokens, forms, secrets);
    }
    return secrets.Masked(masked);
}

}  // namespace morvant::platform::soap
