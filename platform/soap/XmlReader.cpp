/*
 * Thin helpers over libxml2 nodes for reading a parsed SOAP answer. ParseXml wraps
 * xml::Document::ParseBytes in outside mode and turns its errors into MessageError, so callers of
 * the SOAP layer see a single exception type. The other functions read names, namespaces, child
 * elements, text and attributes directly from the xmlNode structures. Their string_view results
 * point into the document and live only as long as it does. Every function that takes a node
 * dereferences it, so the node must not be null.
 */
#include "platform/soap/XmlReader.h"

#include "platform/soap/Values.h"

namespace morvant::platform::soap {
namespace {
// libxml2 strings are unsigned UTF-8 bytes. A null pointer becomes an empty view, so a missing
// name, namespace or content reads as "".
std::string_view View(const xmlChar* s) {
    return s != nullptr ? std::string_view(reinterpret_cast<const char*>(s)) : std::string_view();
}
}  // namespace

xml::Document ParseXml(std::string_view bytes, std::string_view charset) {
    try {
        return xml::Document::ParseBytes(bytes, xml::ParseMode::Outside, charset);
    } catch (const xml::XmlTooDeepError&) {
        throw MessageError("Yanıt çok derin iç içe geçmiş: en çok " +
                           std::to_string(xml::XmlTooDeepError::MaxDepth()) + " düzey iç içe öğe okunur.");
    } catch (const xml::XmlError& e) {
        throw MessageError(std::string("unreadable answer: ") + e.what());
    }
}

std::string_view LocalName(const xmlNode* node) {
    return View(node->name);
}

std::string_view NamespaceOf(const xmlNode* node) {
    return node->ns != nullptr ? View(node->ns->href) : std::string_view();
}

// Skips text, comment and other non-element children, such as the whitespace between tags.
xmlNode* FirstElement(const xmlNode* parent) {
    for (xmlNode* n = parent->children; n != nullptr; n = n->next) {
        if (n->type == XML_ELEMENT_NODE) {
            return n;
        }
    }
    return nullptr;
}

xmlNode* NextElement(const xmlNode* node) {
    for (xmlNode* n = node->next; n != nullptr; n = n->next) {
        if (n->type == XML_ELEMENT_NODE) {
            return n;
        }
    }
    return nullptr;
}

xmlNode* ChildElement(const xmlNode* parent, std::string_view localName, std::string_view ns) {
    for (xmlNode* n = FirstElement(parent); n != nullptr; n = NextElement(n)) {
        // An empty ns matches any namespace, including no namespace at all.
        if (LocalName(n) == localName && (ns.empty() || NamespaceOf(n) == ns)) {
            return n;
        }
    }
    return nullptr;
}

std::string TextOf(const xmlNode* node) {
    // The common case, one text child, without libxml's allocation.
    const xmlNode* child = node->children;
    if (child == nullptr) {
        return {};
    }
    // Only a lone text child is copied directly. Mixed children, CDATA or several text nodes go
    // through xmlNodeGetContent, which joins all descendant text into a buffer that must be freed.
    if (child->next == nullptr && child->type == XML_TEXT_NODE) {
        return std::string(View(child->content));
    }
    xmlChar* content = xmlNodeGetContent(node);
    std::string text(View(content));
    xmlFree(content);
    return text;
}

std::string_view TextView(const xmlNode* node, std::string& scratch) {
    const xmlNode* child = node->children;
    if (child == nullptr) {
        return {};
    }
    if (child->next == nullptr && child->type == XML_TEXT_NODE) {
        // This view points into the node's own content. In the other case it points into scratch,
        // which must then outlive the view.
        return View(child->content);
    }
    scratch = TextOf(node);
    return scratch;
}

bool AttributeOf(const xmlNode* node, std::string_view localName, std::string& value) {
    for (const xmlAttr* a = node->properties; a != nullptr; a = a->next) {
        if (View(a->name) == localName) {
            // Rebuilds the value from the attribute's children with entity references substituted,
            // then frees the temporary copy.
            xmlChar* content = xmlNodeListGetString(node->doc, a->children, 1);
            value.assign(View(content));
            xmlFree(content);
            return true;
        }
    }
    return false;
}

bool IsNil(const xmlNode* node) {
    for (const xmlAttr* a = node->properties; a != nullptr; a = a->next) {
        // Only a nil attribute in the XMLSchema-instance namespace counts, and only with the text
        // "true" or "1". Any other text, such as "false", "0" or " true", reads as not nil.
        if (View(a->name) == "nil" && a->ns != nullptr && View(a->ns->href) == kXsiNamespace) {
            xmlChar* content = xmlNodeListGetString(node->doc, a->children, 1);
            const std::string_view v = View(content);
            const bool nil = v == "true" || v == "1";
            xmlFree(content);
            return nil;
        }
    }
    return false;
}

std::string OuterXml(xmlNode* node) {
    xmlBufferPtr buffer = xmlBufferCreate();
    // Dumps the node without indentation or formatting, then frees the buffer once its bytes are
    // copied out.
    xmlNodeDump(buffer, node->doc, node, 0, 0);
    std::string text(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                     static_cast<std::size_t>(xmlBufferLength(buffer)));
    xmlBufferFree(buffer);
    return text;
}

}  // namespace morvant::platform::soap
