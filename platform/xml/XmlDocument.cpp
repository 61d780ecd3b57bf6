#include "platform/xml/XmlDocument.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlsave.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <cstring>
#include <memory>
#include <mutex>

#include "platform/host/ReadFile.h"
#include "platform/host/Utf8.h"

namespace morvant::platform::xml {

namespace {

const xmlChar* X(const std::string& s) {
    return reinterpret_cast<const xmlChar*>(s.c_str());
}
std::string S(const xmlChar* s) {
    return s ? reinterpret_cast<const char*>(s) : std::string();
}

std::string TakeString(xmlChar* s) {
    std::string result = S(s);
    xmlFree(s);
    return result;
}

// Set while text from outside is parsed: the entity loader then refuses every external resource.
thread_local bool refuseExternal = false;
xmlExternalEntityLoader defaultLoader = nullptr;

xmlParserInputPtr GuardedLoader(const char* url, const char* id, xmlParserCtxtPtr ctxt) {
    if (refuseExternal) {
        return nullptr;
    }
    return defaultLoader(url, id, ctxt);
}

void InitLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        defaultLoader = xmlGetExternalEntityLoader();
        xmlSetExternalEntityLoader(GuardedLoader);
    });
}

void IgnoreStructuredError(void*, xmlError*) {}

struct ParserContextDeleter {
    void operator()(xmlParserCtxt* ctxt) const { xmlFreeParserCtxt(ctxt); }
};

class RefuseExternalScope {
  public:
    explicit RefuseExternalScope(bool on) : previous_(refuseExternal) { refuseExternal = on; }
    ~RefuseExternalScope() { refuseExternal = previous_; }

  private:
    bool previous_;
};

std::pair<std::string, std::string> SplitQualified(std::string_view name) {
    auto colon = name.find(':');
    if (colon == std::string_view::npos) {
        return {std::string(), std::string(name)};
    }
    return {std::string(name.substr(0, colon)), std::string(name.substr(colon + 1))};
}

OwnedNode NewElement(xmlDoc* doc, xmlNode* scopeNode, std::string_view qualifiedName,
                     std::string_view namespaceUri) {
    auto [prefix, local] = SplitQualified(qualifiedName);
    if (local.empty()) {
        throw XmlError("invalid element name: " + std::string(qualifiedName));
    }
    xmlNs* ns = nullptr;
    if (scopeNode != nullptr) {
        ns = xmlSearchNs(doc, scopeNode, prefix.empty() ? nullptr : X(prefix));
        if (ns != nullptr && !namespaceUri.empty() && S(ns->href) != namespaceUri) {
            ns = nullptr;
        }
        if (ns == nullptr && !namespaceUri.empty()) {
            // Same namespace under another prefix in scope: only usable when the caller gave no prefix.
            xmlNs* byHref = xmlSearchNsByHref(doc, scopeNode, X(std::string(namespaceUri)));
            if (byHref != nullptr && S(byHref->prefix) == prefix) {
                ns = byHref;
            }
        }
    }
    OwnedNode node(xmlNewDocNode(doc, ns, X(local), nullptr));
    if (!node) {
        throw XmlError("cannot create the element " + std::string(qualifiedName));
    }
    if (ns == nullptr && !namespaceUri.empty()) {
        xmlNs* own = xmlNewNs(node.get(), X(std::string(namespaceUri)), prefix.empty() ? nullptr : X(prefix));
        xmlSetNs(node.get(), own);
    } else if (ns == nullptr && !prefix.empty()) {
        throw XmlError("the prefix " + prefix + " has no namespace in scope");
    }
    return node;
}

}  // namespace

void NodeDeleter::operator()(xmlNode* node) const {
    if (node != nullptr) {
        xmlFreeNode(node);
    }
}

// ---- Node ----

void Node::Require() const {
    if (node_ == nullptr) {
        throw XmlError("XML node is missing");
    }
}

bool Node::IsElement() const {
    return node_ != nullptr && node_->type == XML_ELEMENT_NODE;
}

std::string Node::LocalName() const {
    return node_ ? S(node_->name) : std::string();
}

std::string Node::Prefix() const {
    return (node_ && node_->type == XML_ELEMENT_NODE && node_->ns) ? S(node_->ns->prefix) : std::string();
}

std::string Node::QualifiedName() const {
    std::string prefix = Prefix();
    return prefix.empty() ? LocalName() : prefix + ":" + LocalName();
}

std::string Node::NamespaceUri() const {
    return (node_ && node_->type == XML_ELEMENT_NODE && node_->ns) ? S(node_->ns->href) : std::string();
}

std::string Node::Text() const {
    return node_ ? TakeString(xmlNodeGetContent(node_)) : std::string();
}

// Text from outside (database values, answers) may hold what XML cannot carry; it is dropped here, where
// every value enters a document, so that no document is written that its reader cannot parse.
void Node::SetText(std::string_view text) {
    Require();
    RemoveAllChildren();
    const std::string safe = host::XmlSafeText(text);
    if (!safe.empty()) {
        xmlAddChild(node_, xmlNewDocTextLen(node_->doc, reinterpret_cast<const xmlChar*>(safe.data()),
                                            static_cast<int>(safe.size())));
    }
}

bool Node::HasAttribute(std::string_view name) const {
    return IsElement() && xmlHasProp(node_, X(std::string(name))) != nullptr;
}

std::string Node::Attribute(std::string_view name) const {
    return IsElement() ? TakeString(xmlGetProp(node_, X(std::string(name)))) : std::string();
}

void Node::SetAttribute(std::string_view name, std::string_view value) {
    Require();
    if (xmlSetProp(node_, X(std::string(name)), X(host::XmlSafeText(value))) == nullptr) {
        throw XmlError("cannot set the attribute " + std::string(name));
    }
}

Node Node::Parent() const {
    return Node(node_ ? node_->parent : nullptr);
}
Node Node::FirstChild() const {
    return Node(node_ ? node_->children : nullptr);
}
Node Node::LastChild() const {
    return Node(node_ ? node_->last : nullptr);
}
Node Node::NextSibling() const {
    return Node(node_ ? node_->next : nullptr);
}
Node Node::PreviousSibling() const {
    return Node(node_ ? node_->prev : nullptr);
}

std::vector<Node> Node::ChildNodes() const {
    std::vector<Node> result;
    for (xmlNode* c = node_ ? node_->children : nullptr; c != nullptr; c = c->next) {
        result.emplace_back(c);
    }
    return result;
}

std::size_t Node::ChildCount() const {
    std::size_t count = 0;
    for (xmlNode* c = node_ ? node_->children : nullptr; c != nullptr; c = c->next) {
        ++count;
    }
    return count;
}

Node Node::ChildAt(std::size_t index) const {
    xmlNode* c = node_ ? node_->children : nullptr;
    for (; c != nullptr && index > 0; c = c->next) {
        --index;
    }
    return Node(c);
}

Node Node::FindChild(std::string_view name, std::string_view namespaceUri) const {
    for (xmlNode* c = node_ ? node_->children : nullptr; c != nullptr; c = c->next) {
        Node child(c);
        if (!child.IsElement()) {
            continue;
        }
        if (child.QualifiedName() != name && child.LocalName() != name) {
            continue;
        }
        if (!namespaceUri.empty() && child.NamespaceUri() != namespaceUri) {
            continue;
        }
        return child;
    }
    return Node();
}

int Node::IndexOf(Node child) const {
    int index = 0;
    for (xmlNode* c = node_ ? node_->children : nullptr; c != nullptr; c = c->next, ++index) {
        if (c == child.node_) {
            return index;
        }
    }
    return -1;
}

Node Node::Append(OwnedNode child) {
    Require();
    if (!child) {
        throw XmlError("no node to append");
    }
    return Node(xmlAddChild(node_, child.release()));
}

Node Node::InsertAt(std::size_t index, OwnedNode child) {
    Node reference = ChildAt(index);
    return reference ? InsertBefore(std::move(child), reference) : Append(std::move(child));
}

Node Node::InsertBefore(OwnedNode child, Node reference) {
    Require();
    if (!reference) {
        return Append(std::move(child));
    }
    if (reference.node_->parent != node_) {
        throw XmlError("the reference node is no child of " + QualifiedName());
    }
    return Node(xmlAddPrevSibling(reference.node_, child.release()));
}

Node Node::InsertAfter(OwnedNode child, Node reference) {
    Require();
    if (!reference) {
        return Append(std::move(child));
    }
    if (reference.node_->parent != node_) {
        throw XmlError("the reference node is no child of " + QualifiedName());
    }
    return Node(xmlAddNextSibling(reference.node_, child.release()));
}

void Node::Remove(Node child) {
    Require();
    if (!child || child.node_->parent != node_) {
        throw XmlError("the node to remove is no child of " + QualifiedName());
    }
    xmlUnlinkNode(child.node_);
    xmlFreeNode(child.node_);
}

void Node::RemoveAllChildren() {
    Require();
    while (node_->children != nullptr) {
        xmlNode* c = node_->children;
        xmlUnlinkNode(c);
        xmlFreeNode(c);
    }
}

OwnedNode Node::Detach() {
    Require();
    xmlUnlinkNode(node_);
    return OwnedNode(node_);
}

OwnedNode Node::Clone(bool deep) const {
    Require();
    xmlNode* copy = xmlDocCopyNode(node_, node_->doc, deep ? 1 : 2);
    if (copy == nullptr) {
        throw XmlError("cannot copy the node " + QualifiedName());
    }
    return OwnedNode(copy);
}

std::vector<Node> Node::SelectNodes(std::string_view xpath,
                                    const std::map<std::string, std::string>& namespaces) const {
    Require();
    std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> ctx(xmlXPathNewContext(node_->doc),
                                                                         xmlXPathFreeContext);
    if (!ctx) {
        throw XmlError("cannot create an XPath context");
    }
    ctx->node = node_;
    ctx->error = IgnoreStructuredError;
    for (const auto& [prefix, uri] : namespaces) {
        xmlXPathRegisterNs(ctx.get(), X(prefix), X(uri));
    }
    std::string expression(xpath);
    std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
        xmlXPathEvalExpression(X(expression), ctx.get()), xmlXPathFreeObject);
    if (!result) {
        throw XmlError("invalid XPath expression: " + expression);
    }
    std::vector<Node> nodes;
    if (result->type == XPATH_NODESET && result->nodesetval != nullptr) {
        for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
            nodes.emplace_back(result->nodesetval->nodeTab[i]);
        }
    }
    return nodes;
}

Node Node::SelectSingleNode(std::string_view xpath,
                            const std::map<std::string, std::string>& namespaces) const {
    auto nodes = SelectNodes(xpath, namespaces);
    return nodes.empty() ? Node() : nodes.front();
}

OwnedNode Node::CreateElement(std::string_view qualifiedName, std::string_view namespaceUri) const {
    Require();
    return NewElement(node_->doc, node_, qualifiedName, namespaceUri);
}

std::string Node::OuterXml() const {
    Require();
    std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlNodeDump(buffer.get(), node_->doc, node_, 0, 0);
    return S(xmlBufferContent(buffer.get()));
}

// ---- Document ----

Document::Document() : doc_(nullptr) {
    InitLibrary();
    doc_.reset(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
}

Document Document::Parse(std::string_view text, ParseMode mode) {
    // Text in memory is UTF-8 whatever its declaration says.
    return ParseBytes(text, mode, "UTF-8");
}

Document Document::ParseBytes(std::string_view text, ParseMode mode, std::string_view charset) {
    InitLibrary();
    const std::string encoding(charset);
    std::unique_ptr<xmlParserCtxt, ParserContextDeleter> ctxt(xmlNewParserCtxt());
    if (!ctxt) {
        throw XmlError("cannot create an XML parser");
    }
    const int options = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDoc* doc = nullptr;
    {
        RefuseExternalScope guard(mode == ParseMode::Outside);
        doc = xmlCtxtReadMemory(ctxt.get(), text.data(), static_cast<int>(text.size()), nullptr,
                                encoding.empty() ? nullptr : encoding.c_str(), options);
    }
    if (doc == nullptr || !ctxt->wellFormed) {
        if (doc != nullptr) {
            xmlFreeDoc(doc);
        }
        std::string message = ctxt->lastError.message ? ctxt->lastError.message : "unknown error";
        while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) {
            message.pop_back();
        }
        throw XmlError("XML is not well-formed (line " + std::to_string(ctxt->lastError.line) +
                       "): " + message);
    }
    Document result(doc);
    if (mode == ParseMode::Outside && doc->intSubset != nullptr) {
        throw XmlError("XML with a document type declaration is refused");
    }
    if (result.Root().Raw() == nullptr) {
        throw XmlError("XML has no document element");
    }
    return result;
}

void Document::CheckWellFormed(std::string_view text) {
    InitLibrary();
    std::unique_ptr<xmlParserCtxt, ParserContextDeleter> ctxt(xmlNewParserCtxt());
    auto* events = static_cast<xmlSAXHandler*>(xmlMalloc(sizeof(xmlSAXHandler)));
    if (!ctxt || events == nullptr) {
        xmlFree(events);
        throw XmlError("cannot create an XML parser");
    }
    // The parser's own checks without a tree: no event is handled, nothing is built.
    std::memset(events, 0, sizeof(xmlSAXHandler));
    events->initialized = XML_SAX2_MAGIC;
    xmlFree(ctxt->sax);
    ctxt->sax = events;
    const int options = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDoc* doc = nullptr;
    {
        RefuseExternalScope guard(true);
        doc = xmlCtxtReadMemory(ctxt.get(), text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
                                options);
    }
    if (doc != nullptr) {
        xmlFreeDoc(doc);
    }
    if (!ctxt->wellFormed) {
        std::string message = ctxt->lastError.message ? ctxt->lastError.message : "unknown error";
        while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) {
            message.pop_back();
        }
        throw XmlError("XML is not well-formed (line " + std::to_string(ctxt->lastError.line) +
                       "): " + message);
    }
}

Document Document::ParseFile(const std::string& path, ParseMode mode) {
    std::string text;
    try {
        text = host::ReadFile(path);
    } catch (const host::ReadFileError&) {
        throw XmlError("cannot read " + path);
    }
    return Parse(text, mode);
}

Node Document::Root() const {
    return Node(xmlDocGetRootElement(doc_.get()));
}

void Document::SetRoot(OwnedNode root) {
    if (!root) {
        throw XmlError("no root element");
    }
    xmlNode* old = xmlDocSetRootElement(doc_.get(), root.release());
    if (old != nullptr) {
        xmlFreeNode(old);
    }
}

OwnedNode Document::CreateElement(std::string_view qualifiedName, std::string_view namespaceUri,
                                  Node scope) const {
    return NewElement(doc_.get(), scope ? scope.Raw() : xmlDocGetRootElement(doc_.get()), qualifiedName,
                      namespaceUri);
}

std::string Document::Xml(XmlDeclaration declaration, bool indent) const {
    std::string text;
    switch (declaration) {
        case XmlDeclaration::None:
            break;
        case XmlDeclaration::Version:
            text = "<?xml version=\"1.0\"?>\n";
            break;
        case XmlDeclaration::Utf8:
            text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
            break;
    }
    int options = XML_SAVE_NO_DECL;
    if (indent) {
        options |= XML_SAVE_FORMAT;
    }
    // Written straight into the string: libxml2's own buffers grow by exact sizes, which makes large
    // documents quadratic.
    auto write = [](void* context, const char* buffer, int len) {
        static_cast<std::string*>(context)->append(buffer, static_cast<std::size_t>(len));
        return len;
    };
    xmlSaveCtxt* save = xmlSaveToIO(write, nullptr, &text, "UTF-8", options);
    if (save == nullptr) {
        throw XmlError("cannot serialize the document");
    }
    xmlSaveDoc(save, doc_.get());
    xmlSaveClose(save);
    return text;
}

}  // namespace morvant::platform::xml
