#include "platform/xml/XmlDocument.h"

#include <libxml/dict.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlsave.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/host/ReadFile.h"
#include "platform/host/StopRequest.h"
#include "platform/host/Utf8.h"
#include "platform/xml/XmlDecoding.h"
#include "platform/xml/XmlLibrary.h"
#include "platform/xml/XmlOutput.h"
#include "platform/xml/XmlShape.h"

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

void IgnoreStructuredError(void*, xmlError*) {}

// What a parser that stopped reports: the depth limit and bytes its encoding cannot convert in our own
// words (libxml2 would only say that the text ended early), anything else as libxml2 says it.
[[noreturn]] void ThrowParseError(const xmlParserCtxt* ctxt, bool conversionFailed,
                                  std::string_view encoding) {
    const StoppingError stopped = TakeStoppingError();
    const std::string message =
        LibraryMessage(stopped.Set ? stopped.Message.c_str() : ctxt->lastError.message);
    const int line = stopped.Set ? stopped.Line : ctxt->lastError.line;
    if (message.starts_with("Excessive depth in document")) {
        throw XmlTooDeepError();
    }
    if (conversionFailed) {
        // The declaration's name is kept with the input the parser stopped in.
        if (encoding.empty() && ctxt->input != nullptr && ctxt->input->encoding != nullptr) {
            encoding = reinterpret_cast<const char*>(ctxt->input->encoding);
        }
        throw XmlError("XML is not well-formed (line " + std::to_string(line) +
                       "): bytes that are no characters in the encoding " +
                       (encoding.empty() ? std::string("declared") : std::string(encoding)));
    }
    throw XmlError("XML is not well-formed (line " + std::to_string(line) + "): " + message);
}

struct ParserContextDeleter {
    void operator()(xmlParserCtxt* ctxt) const { xmlFreeParserCtxt(ctxt); }
};

// A name as libxml2 takes it: NUL-terminated. Element names are short, so they stay on the stack.
class CName {
  public:
    explicit CName(std::string_view name) {
        if (name.size() < sizeof small_) {
            name.copy(small_, name.size());
            small_[name.size()] = '\0';
            text_ = small_;
        } else {
            large_.assign(name);
            text_ = large_.c_str();
        }
    }
    const xmlChar* Get() const { return reinterpret_cast<const xmlChar*>(text_); }

  private:
    char small_[64];
    std::string large_;
    const char* text_;
};

std::string_view View(const xmlChar* s) {
    return s ? std::string_view(reinterpret_cast<const char*>(s)) : std::string_view();
}

OwnedNode NewElement(xmlDoc* doc, xmlNode* scopeNode, std::string_view qualifiedName,
                     std::string_view namespaceUri) {
    const auto colon = qualifiedName.find(':');
    const std::string_view prefix =
        colon == std::string_view::npos ? std::string_view() : qualifiedName.substr(0, colon);
    const std::string_view local =
        colon == std::string_view::npos ? qualifiedName : qualifiedName.substr(colon + 1);
    if (local.empty()) {
        throw XmlError("invalid element name: " + std::string(qualifiedName));
    }
    const CName prefixName(prefix);
    const xmlChar* prefixOrNull = prefix.empty() ? nullptr : prefixName.Get();
    xmlNs* ns = nullptr;
    if (scopeNode != nullptr) {
        ns = xmlSearchNs(doc, scopeNode, prefixOrNull);
        if (ns != nullptr && !namespaceUri.empty() && View(ns->href) != namespaceUri) {
            ns = nullptr;
        }
        if (ns == nullptr && !namespaceUri.empty()) {
            // Same namespace under another prefix in scope: only usable when the caller gave no prefix.
            xmlNs* byHref = xmlSearchNsByHref(doc, scopeNode, X(std::string(namespaceUri)));
            if (byHref != nullptr && View(byHref->prefix) == prefix) {
                ns = byHref;
            }
        }
    }
    OwnedNode node(xmlNewDocNode(doc, ns, CName(local).Get(), nullptr));
    if (!node) {
        throw XmlError("cannot create the element " + std::string(qualifiedName));
    }
    if (ns == nullptr && !namespaceUri.empty()) {
        xmlNs* own = xmlNewNs(node.get(), X(std::string(namespaceUri)), prefixOrNull);
        xmlSetNs(node.get(), own);
    } else if (ns == nullptr && !prefix.empty()) {
        throw XmlError("the prefix " + std::string(prefix) + " has no namespace in scope");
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
    // Nearly every value can be taken as it is; only text that needs something dropped is copied.
    std::string dropped;
    if (!host::IsXmlSafeText(text)) {
        dropped = host::XmlSafeText(text);
        text = dropped;
    }
    if (!text.empty()) {
        xmlAddChild(node_, xmlNewDocTextLen(node_->doc, reinterpret_cast<const xmlChar*>(text.data()),
                                            static_cast<int>(text.size())));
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
    const std::string safe = host::IsXmlSafeText(value) ? std::string(value) : host::XmlSafeText(value);
    if (xmlSetProp(node_, CName(name).Get(), X(safe)) == nullptr) {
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
    // Compared in place: this runs for every value a document writer sets.
    const auto colon = name.find(':');
    for (xmlNode* c = node_ ? node_->children : nullptr; c != nullptr; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) {
            continue;
        }
        const std::string_view local = View(c->name);
        const std::string_view prefix = c->ns != nullptr ? View(c->ns->prefix) : std::string_view();
        const bool qualifiedMatch = prefix.empty() ? local == name
                                                   : colon == prefix.size() && name.starts_with(prefix) &&
                                                         name.substr(colon + 1) == local;
        if (!qualifiedMatch && local != name) {
            continue;
        }
        if (!namespaceUri.empty() && (c->ns == nullptr || View(c->ns->href) != namespaceUri)) {
            continue;
        }
        return Node(c);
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
    UseLibrary();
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

XmlTooDeepError::XmlTooDeepError()
    : XmlError("XML çok derin iç içe geçmiş: en çok " + std::to_string(MaxDepth()) +
               " düzey iç içe öğe okunur.") {}

unsigned XmlTooDeepError::MaxDepth() {
    return xmlParserMaxDepth;
}

// ---- Document ----

Document::Document() : doc_(nullptr) {
    UseLibrary();
    doc_.reset(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
}

Document Document::Parse(std::string_view text, ParseMode mode) {
    // Text in memory is UTF-8 whatever its declaration says.
    return ParseBytes(text, mode, "UTF-8");
}

namespace {

// The text handed to the parser a piece at a time, so that a stop request ends the reading of a huge text
// within seconds; the parser's own reading is linear, so the pieces cost nothing.
struct ChunkedInput {
    std::string_view Rest;
    bool Stopped = false;

    static int Read(void* context, char* buffer, int length) {
        auto& self = *static_cast<ChunkedInput*>(context);
        if (host::StopOverdue()) {
            self.Stopped = true;
            return -1;
        }
        const std::size_t n = std::min(self.Rest.size(), static_cast<std::size_t>(std::max(length, 0)));
        std::memcpy(buffer, self.Rest.data(), n);
        self.Rest.remove_prefix(n);
        return static_cast<int>(n);
    }
    static int Close(void*) { return 0; }
};

}  // namespace

Document Document::ParseBytes(std::string_view bytes, ParseMode mode, std::string_view charset) {
    UseLibrary();
    // The look and the parser read one UTF-8 text, whatever the bytes were in.
    const Utf8Input input(bytes, charset);
    const std::string_view text = input.Text();
    if (mode == ParseMode::Outside) {
        RefuseCostlyShape(text);
    }
    std::unique_ptr<xmlParserCtxt, ParserContextDeleter> ctxt(xmlNewParserCtxt());
    if (!ctxt) {
        throw XmlError("cannot create an XML parser");
    }
    StopAtFirstError(ctxt.get());
    // Read in pieces, libxml2 refuses a text node (and an attribute value, comment or instruction) over
    // 10 MB unless told the input may be huge, while a legitimate document from outside carries a larger
    // attachment in one base64 text. What the huge option lifts, and what keeps each bounded for text from
    // outside (the only text it is given for; our own text, templates among them, keeps libxml2's limits):
    // - lengths of texts, values, comments, instructions, names and of one token's look-ahead (10 MB, names
    //   50 kB) and the size of the dictionary of names (10 MB): bounded by the bytes read, which the answer
    //   limit (MaxAnswerMB) caps, and read in time linear in them;
    // - the depth of elements (256): text nested deeper is refused by RefuseCostlyShape before the parser
    //   sees it;
    // - the limits on expanding entities (their nesting and growth): every entity but the predefined ones
    //   needs a document type declaration, which RefuseCostlyShape refuses before parsing (and the check
    //   after parsing again).
    // Attributes per tag and namespaces in scope were never limited by libxml2: RefuseCostlyShape bounds
    // them.
    // The declaration's encoding is ignored: the text is UTF-8 already, and a name the parser switched to
    // would have it read bytes the look has not.
    int options =
        XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_IGNORE_ENC;
    if (mode == ParseMode::Outside) {
        options |= XML_PARSE_HUGE;
    }
    xmlDoc* doc = nullptr;
    ChunkedInput pieces{text};
    TakeConversionFailure();
    TakeStoppingError();
    {
        RefuseExternalScope guard(mode == ParseMode::Outside);
        doc = xmlCtxtReadIO(ctxt.get(), &ChunkedInput::Read, &ChunkedInput::Close, &pieces, nullptr, "UTF-8",
                            options);
    }
    const bool conversionFailed = TakeConversionFailure();
    if (pieces.Stopped) {
        if (doc != nullptr) {
            xmlFreeDoc(doc);
        }
        throw XmlError("XML reading stopped on the service's stop request");
    }
    if (doc == nullptr || !ctxt->wellFormed) {
        if (doc != nullptr) {
            xmlFreeDoc(doc);
        }
        ThrowParseError(ctxt.get(), conversionFailed, "UTF-8");
    }
    // The encoding the bytes were in, as the parser would have kept it had it decoded them: the masking
    // writes a tree back in it, and output escapes attribute characters where a document names none.
    xmlFree(const_cast<xmlChar*>(doc->encoding));
    doc->encoding = input.SourceEncoding().empty() ? nullptr : xmlStrdup(X(input.SourceEncoding()));
    Document result(doc);
    if (mode == ParseMode::Outside && doc->intSubset != nullptr) {
        throw XmlError("XML with a document type declaration is refused");
    }
    if (result.Root().Raw() == nullptr) {
        throw XmlError("XML has no document element");
    }
    return result;
}

namespace {

// The check's parser: the parser's own checks without a tree, no event handled, nothing built. One per
// thread, kept between documents, because setting a parser up costs about a tenth of checking a document;
// its dictionary of names is dropped once it has grown past what a few kinds of documents need.
class CheckingParser {
  public:
    xmlParserCtxt* Get() {
        if (ctxt_ && xmlDictSize(ctxt_->dict) > MaxNames) {
            ctxt_.reset();
        }
        if (!ctxt_) {
            std::unique_ptr<xmlParserCtxt, ParserContextDeleter> ctxt(xmlNewParserCtxt());
            auto* events = static_cast<xmlSAXHandler*>(xmlMalloc(sizeof(xmlSAXHandler)));
            if (!ctxt || events == nullptr) {
                xmlFree(events);
                throw XmlError("cannot create an XML parser");
            }
            std::memset(events, 0, sizeof(xmlSAXHandler));
            events->initialized = XML_SAX2_MAGIC;
            xmlFree(ctxt->sax);
            ctxt->sax = events;
            StopAtFirstError(ctxt.get());
            ctxt_ = std::move(ctxt);
        }
        return ctxt_.get();
    }

  private:
    static constexpr int MaxNames = 4096;
    std::unique_ptr<xmlParserCtxt, ParserContextDeleter> ctxt_;
};

}  // namespace

void Document::CheckWellFormed(std::string_view text) {
    UseLibrary();
    thread_local CheckingParser parser;
    xmlParserCtxt* ctxt = parser.Get();
    const int options = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    // Text that declares itself UTF-8 is read as it declares, which the parser does natively; naming the
    // encoding as well would put a converter in front that copies the whole text once more to no effect.
    constexpr std::string_view utf8Declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    const char* encoding = text.starts_with(utf8Declaration) ? nullptr : "UTF-8";
    xmlDoc* doc = nullptr;
    TakeConversionFailure();
    TakeStoppingError();
    {
        RefuseExternalScope guard(true);
        doc = xmlCtxtReadMemory(ctxt, text.data(), static_cast<int>(text.size()), nullptr, encoding, options);
    }
    const bool conversionFailed = TakeConversionFailure();
    if (doc != nullptr) {
        xmlFreeDoc(doc);
    }
    if (!ctxt->wellFormed) {
        ThrowParseError(ctxt, conversionFailed, "UTF-8");
    }
}

Document Document::ParseFile(const std::string& path, ParseMode mode) {
    std::string text;
    try {
        text = host::ReadFile(path);
    } catch (const host::ReadFileError&) {
        throw XmlError("cannot read " + path);
    }
    // A received file is read in the encoding its byte order mark or declaration names, as an answer is.
    return ParseBytes(text, mode, {});
}

Document Document::Copy() const {
    UseLibrary();
    xmlDoc* copy = xmlCopyDoc(doc_.get(), 1);
    if (copy == nullptr) {
        throw XmlError("cannot copy the document");
    }
    return Document(copy);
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
    UseLibrary();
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
    if (WriteDocument(doc_.get(), indent, text)) {
        return text;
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
