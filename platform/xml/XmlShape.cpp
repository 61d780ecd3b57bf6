/*
 * Looks over raw markup in one left-to-right pass before libxml2 parses it, throwing when it finds
 * a shape the limits refuse. Run jumps from each '<' to the position that Markup returns. Markup
 * skips processing instructions, comments and CDATA, and hands start tags to StartTag. ShapeCheck
 * keeps a stack with one namespace-declaration count per open element, plus a running total in
 * inScope_. Start tags push onto the stack, end tags pop and subtract, and self-closing tags
 * subtract at once. The white-space and name helpers at the end are shared with other walkers of
 * raw markup.
 */
#include "platform/xml/XmlShape.h"

#include <string>
#include <vector>

#include "platform/xml/XmlDocument.h"

namespace morvant::platform::xml {
namespace {

// at can equal s.size() because the caller passes pos + 1. substr then yields an empty view, which
// matches no non-empty prefix.
bool StartsWith(std::string_view s, std::size_t at, std::string_view prefix) {
    return s.substr(at, prefix.size()) == prefix;
}

// One pass over the markup; every search starts where the last one ended, so no byte is read twice.
class ShapeCheck {
  public:
    explicit ShapeCheck(std::string_view s) : s_(s) {}

    // The look stops at the first npos, so nothing after markup that is not well-formed is
    // counted.
    void Run() {
        std::size_t pos = 0;
        while ((pos = s_.find('<', pos)) != std::string_view::npos) {
            const std::size_t next = Markup(pos + 1);
            if (next == std::string_view::npos) {
                return;
            }
            pos = next;
        }
    }

  private:
    // Past the end of `close` after `from`, or npos.
    std::size_t After(std::size_t from, std::string_view close) const {
        const std::size_t at = s_.find(close, from);
        return at == std::string_view::npos ? at : at + close.size();
    }

    std::size_t SkipSpace(std::size_t p) const { return SkipMarkupSpace(s_, p); }
    std::size_t NameEnd(std::size_t p) const { return MarkupNameEnd(s_, p); }

    // The markup whose '<' is just before p; where the text after it starts, or npos where the look ends.
    std::size_t Markup(std::size_t p) {
        // The content of these is skipped to its closer, so a '<' inside a comment or CDATA is
        // never taken for a tag.
        if (StartsWith(s_, p, "?")) {
            return After(p + 1, "?>");
        }
        if (StartsWith(s_, p, "!--")) {
            return After(p + 3, "-->");
        }
        if (StartsWith(s_, p, "![CDATA[")) {
            return After(p + 8, "]]>");
        }
        if (StartsWith(s_, p, "!DOCTYPE")) {
            throw XmlError("XML with a document type declaration is refused");
        }
        // Any other "<!" declaration ends the look.
        if (StartsWith(s_, p, "!")) {
            return std::string_view::npos;
        }
        if (StartsWith(s_, p, "/")) {
            // The end tag's name is not matched; it closes the innermost open element. The guard
            // keeps a stray end tag from popping an empty stack.
            if (!declared_.empty()) {
                inScope_ -= declared_.back();
                declared_.pop_back();
            }
            return After(p, ">");
        }
        return StartTag(p);
    }

    // Counts attributes and namespace declarations up to the tag's end. For example, <a xmlns="u"
    // xmlns:p='v' b="1"> gives attributes 3 and declared 2, then pushes 2 at '>'.
    std::size_t StartTag(std::size_t p) {
        p = NameEnd(p);
        std::size_t attributes = 0;
        std::size_t declared = 0;
        for (;;) {
            const std::size_t before = p;
            p = SkipSpace(p);
            if (p >= s_.size()) {
                return std::string_view::npos;
            }
            if (s_[p] == '>') {
                declared_.push_back(declared);
                // The parser takes one level past its limit before it refuses.
                if (declared_.size() > XmlTooDeepError::MaxDepth() + 1) {
                    throw XmlTooDeepError();
                }
                return p + 1;
            }
            // A self-closing element opens no scope, so its declarations leave the total here and
            // nothing is pushed.
            if (StartsWith(s_, p, "/>")) {
                inScope_ -= declared;
                return p + 2;
            }
            const std::size_t nameEnd = NameEnd(p);
            // nameEnd == p means an empty name, such as a stray '='. p == before means no white
            // space came after the previous attribute's value. Either one is not well-formed.
            if (nameEnd == p || p == before) {
                return std::string_view::npos;
            }
            const std::string_view name = s_.substr(p, nameEnd - p);
            if (++attributes > MaxAttributesPerTag) {
                throw XmlError("XML with more than " + std::to_string(MaxAttributesPerTag) +
                               " attributes in one tag is refused");
            }
            if (name == "xmlns" || name.starts_with("xmlns:")) {
                ++declared;
                if (++inScope_ > MaxNamespacesInScope) {
                    throw XmlError("XML with more than " + std::to_string(MaxNamespacesInScope) +
                                   " namespace declarations in scope is refused");
                }
            }
            p = SkipSpace(nameEnd);
            if (p >= s_.size() || s_[p] != '=') {
                return std::string_view::npos;
            }
            p = SkipSpace(p + 1);
            if (p >= s_.size() || (s_[p] != '"' && s_[p] != '\'')) {
                return std::string_view::npos;
            }
            // The value ends at the next quote of the same kind, so the other quote character may
            // appear inside it.
            p = After(p + 1, std::string_view(&s_[p], 1));
            if (p == std::string_view::npos) {
                return p;
            }
        }
    }

    std::string_view s_;
    std::vector<std::size_t> declared_;  // namespace declarations of each open element
    // The sum of declared_ plus the declarations counted so far in the tag being read.
    std::size_t inScope_ = 0;
};

}  // namespace

void RefuseCostlyShape(std::string_view markup) {
    ShapeCheck(markup).Run();
}

bool IsMarkupSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::size_t SkipMarkupSpace(std::string_view s, std::size_t p) {
    while (p < s.size() && IsMarkupSpace(s[p])) {
        ++p;
    }
    return p;
}

std::size_t MarkupNameEnd(std::string_view s, std::size_t p) {
    while (p < s.size() && !IsMarkupSpace(s[p]) && s[p] != '/' && s[p] != '>' && s[p] != '=' && s[p] != '<') {
        ++p;
    }
    return p;
}

}  // namespace morvant::platform::xml
