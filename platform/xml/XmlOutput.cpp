#include "platform/xml/XmlOutput.h"

#include <libxml/parserInternals.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/host/ByteScan.h"

namespace morvant::platform::xml {

namespace {

// libxml2 indents by two blanks per level and stops indenting deeper than 30 levels.
constexpr std::size_t MaxIndentLevels = 30;

class Unsupported {};

std::string_view ViewOrEmpty(const xmlChar* s) {
    return s ? std::string_view(reinterpret_cast<const char*>(s)) : std::string_view();
}

// The end of a working string, grown in large steps: a document is written in many small pieces, each of
// which would otherwise pay for a call that checks the capacity. The working string is kept for the next
// document on the thread, so that its growth (filled with zeros, then copied) is paid once, and the result
// gets only the bytes written.
class Output {
  public:
    explicit Output(std::string& text) : text_(text), at_(text.data()), end_(text.data() + text.size()) {}

    void operator+=(char c) {
        Reserve(1);
        *at_++ = c;
    }
    void operator+=(std::string_view piece) { append(piece.data(), piece.size()); }
    void append(const char* data, std::size_t size) {
        Reserve(size);
        std::memcpy(at_, data, size);
        at_ += size;
    }
    void append(std::size_t count, char c) {
        Reserve(count);
        std::memset(at_, c, count);
        at_ += count;
    }
    std::string_view Written() const { return {text_.data(), Used()}; }

  private:
    std::size_t Used() const { return static_cast<std::size_t>(at_ - text_.data()); }
    void Reserve(std::size_t size) {
        if (static_cast<std::size_t>(end_ - at_) < size) {
            Grow(size);
        }
    }
    void Grow(std::size_t size) {
        const std::size_t used = Used();
        text_.resize(std::max(2 * text_.size(), used + size + 16384));
        at_ = text_.data() + used;
        end_ = text_.data() + text_.size();
    }

    std::string& text_;
    char* at_;
    char* end_;
};

class TreeWriter {
  public:
    TreeWriter(const xmlDoc* doc, bool indent, Output& out)
        : out_(out), format_(indent), utf8Attributes_(doc->encoding != nullptr) {}

    void Node(const xmlNode* node, std::size_t level) {
        switch (node->type) {
            case XML_ELEMENT_NODE:
                Element(node, level);
                break;
            case XML_TEXT_NODE:
                if (node->content != nullptr) {
                    if (node->name == xmlStringTextNoenc) {
                        throw Unsupported();
                    }
                    Text(ViewOrEmpty(node->content));
                }
                break;
            case XML_COMMENT_NODE:
                if (node->content != nullptr) {
                    Indent(level);
                    out_ += "<!--";
                    out_ += ViewOrEmpty(node->content);
                    out_ += "-->";
                }
                break;
            case XML_CDATA_SECTION_NODE:
                CData(ViewOrEmpty(node->content));
                break;
            default:
                throw Unsupported();
        }
    }

  private:
    void Indent(std::size_t level) {
        if (format_ && level > 0) {
            out_.append(2 * (level > MaxIndentLevels ? MaxIndentLevels : level), ' ');
        }
    }

    void Name(const xmlNode* node) {
        if (node->ns != nullptr && node->ns->prefix != nullptr) {
            out_ += ViewOrEmpty(node->ns->prefix);
            out_ += ':';
        }
        out_ += ViewOrEmpty(node->name);
    }

    void Element(const xmlNode* node, std::size_t level) {
        Indent(level);
        out_ += '<';
        Name(node);
        for (const xmlNs* ns = node->nsDef; ns != nullptr; ns = ns->next) {
            Namespace(ns);
        }
        for (const xmlAttr* attr = node->properties; attr != nullptr; attr = attr->next) {
            Attribute(attr);
        }
        if (node->children == nullptr) {
            out_ += "/>";
            return;
        }
        const bool outerFormat = format_;
        if (format_) {
            for (const xmlNode* c = node->children; c != nullptr; c = c->next) {
                if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE ||
                    c->type == XML_ENTITY_REF_NODE) {
                    format_ = false;
                    break;
                }
            }
        }
        out_ += '>';
        if (format_) {
            out_ += '\n';
        }
        for (const xmlNode* c = node->children; c != nullptr; c = c->next) {
            Node(c, level + 1);
            if (format_) {
                out_ += '\n';
            }
        }
        Indent(level);
        out_ += "</";
        Name(node);
        out_ += '>';
        format_ = outerFormat;
    }

    void Namespace(const xmlNs* ns) {
        if (ns->type != XML_LOCAL_NAMESPACE || ns->href == nullptr) {
            return;
        }
        if (ns->prefix != nullptr && ViewOrEmpty(ns->prefix) == "xml") {
            return;
        }
        const std::string_view href = ViewOrEmpty(ns->href);
        if (href.find('"') != std::string_view::npos) {
            throw Unsupported();  // libxml2 switches to other quotes
        }
        if (ns->prefix != nullptr) {
            out_ += " xmlns:";
            out_ += ViewOrEmpty(ns->prefix);
        } else {
            out_ += " xmlns";
        }
        out_ += "=\"";
        out_ += href;
        out_ += '"';
    }

    void Attribute(const xmlAttr* attr) {
        out_ += ' ';
        if (attr->ns != nullptr && attr->ns->prefix != nullptr) {
            out_ += ViewOrEmpty(attr->ns->prefix);
            out_ += ':';
        }
        out_ += ViewOrEmpty(attr->name);
        out_ += "=\"";
        for (const xmlNode* c = attr->children; c != nullptr; c = c->next) {
            if (c->type != XML_TEXT_NODE) {
                throw Unsupported();
            }
            if (c->content != nullptr) {
                AttributeText(ViewOrEmpty(c->content));
            }
        }
        out_ += '"';
    }

    // The text with each byte that `entity` names replaced by that entity. Only the bytes that `marks` marks
    // in a word of eight (as host::BytesBelow does), and the last few, are looked at.
    template <typename EntityOf, typename Marks>
    void Escaped(std::string_view text, EntityOf entity, Marks marks) {
        std::size_t start = 0;
        for (std::size_t i = NextMarked(text, 0, marks); i < text.size();
             i = NextMarked(text, i + 1, marks)) {
            const char* replacement = entity(static_cast<unsigned char>(text[i]));
            if (replacement == nullptr) {
                continue;
            }
            out_.append(text.data() + start, i - start);
            out_ += replacement;
            start = i + 1;
        }
        out_.append(text.data() + start, text.size() - start);
    }

    template <typename Marks>
    static std::size_t NextMarked(std::string_view text, std::size_t from, Marks marks) {
        for (; from + 8 <= text.size(); from += 8) {
            if (const std::uint64_t marked = marks(host::Word8(text.data() + from))) {
                return from + host::FirstMarked(marked);
            }
        }
        return from;
    }

    // The bytes of text that may need an entity.
    static std::uint64_t TextMarks(std::uint64_t word) {
        return host::BytesEqual(word, '<') | host::BytesEqual(word, '>') | host::BytesEqual(word, '&') |
               host::BytesEqual(word, '\r');
    }

    // What libxml2 writes for a byte of text (nullptr: the byte itself); an attribute's value also escapes
    // its quote and the blanks that would otherwise be normalised away when it is read.
    static const char* EntityOf(unsigned char byte, bool attribute) {
        switch (byte) {
            case '<':
                return "&lt;";
            case '>':
                return "&gt;";
            case '&':
                return "&amp;";
            case '\r':
                return "&#13;";
            case '\n':
                return attribute ? "&#10;" : nullptr;
            case '\t':
                return attribute ? "&#9;" : nullptr;
            case '"':
                return attribute ? "&quot;" : nullptr;
            default:
                return nullptr;
        }
    }

    void AttributeText(std::string_view text) {
        Escaped(
            text,
            [this](unsigned char byte) {
                // Without a document encoding libxml2 writes such characters as references.
                if (byte >= 0x80 && !utf8Attributes_) {
                    throw Unsupported();
                }
                return EntityOf(byte, true);
            },
            // Values are short: every byte is looked at.
            [](std::uint64_t) { return ~std::uint64_t{0}; });
    }

    void Text(std::string_view text) {
        Escaped(
            text, [](unsigned char byte) { return EntityOf(byte, false); }, TextMarks);
    }

    // "]]>" inside the content splits the section after "]]", as libxml2 does.
    void CData(std::string_view text) {
        if (text.empty()) {
            out_ += "<![CDATA[]]>";
            return;
        }
        std::size_t start = 0;
        for (std::size_t end = text.find("]]>"); end != std::string_view::npos;
             end = text.find("]]>", start + 1)) {
            out_ += "<![CDATA[";
            out_.append(text.data() + start, end + 2 - start);
            out_ += "]]>";
            start = end + 2;
        }
        if (start != text.size()) {
            out_ += "<![CDATA[";
            out_.append(text.data() + start, text.size() - start);
            out_ += "]]>";
        }
    }

    Output& out_;
    bool format_;
    bool utf8Attributes_;
};

}  // namespace

bool WriteDocument(const xmlDoc* doc, bool indent, std::string& out) {
    // A working string past this size goes back to the heap instead of waiting for the next document.
    constexpr std::size_t MaxKeptBytes = 4 << 20;
    thread_local std::string working;
    struct Release {
        ~Release() {
            if (working.size() > MaxKeptBytes) {
                std::string().swap(working);
            }
        }
    } release;
    try {
        if (doc->intSubset != nullptr || doc->extSubset != nullptr) {
            throw Unsupported();
        }
        Output output(working);
        TreeWriter writer(doc, indent, output);
        for (const xmlNode* child = doc->children; child != nullptr; child = child->next) {
            writer.Node(child, 0);
            output += '\n';
        }
        out += output.Written();
        return true;
    } catch (const Unsupported&) {
        return false;
    }
}

}  // namespace morvant::platform::xml
