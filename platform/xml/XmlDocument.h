#pragma once

#include <libxml/tree.h>

#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A small DOM on libxml2 with the operations the document writers and readers need: namespace-aware element
// creation that reuses the declarations in scope, child look-up by qualified or local name, positional
// insertion, cloning, XPath with prefixes and indented output. Nodes belong to their document; a node that is
// not (yet) in a tree is held by an OwnedNode, which frees it unless it is inserted.
namespace morvant::platform::xml {

class XmlError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Text from outside whose elements are nested deeper than the parser follows by default (256 levels), refused
// before the parser sees it; its text is our own, not the parser's advice to lift the limit.
class XmlTooDeepError : public XmlError {
  public:
    XmlTooDeepError();
    static unsigned MaxDepth();
};

// What the parser may do with the text. Every mode refuses network access, DTD loading and external
// entities; Outside is for text from peers and files we did not write.
enum class ParseMode { Trusted, Outside };

// The declaration line that output starts with.
enum class XmlDeclaration {
    None,     // no declaration
    Version,  // <?xml version="1.0"?>
    Utf8,     // <?xml version="1.0" encoding="utf-8"?>
};

struct NodeDeleter {
    void operator()(xmlNode* node) const;
};

// A node outside any tree; freed with its subtree unless handed to one of the insert operations.
using OwnedNode = std::unique_ptr<xmlNode, NodeDeleter>;

// A non-owning handle to a node of a document. A default-constructed Node is "absent"; operations on an
// absent node that ask something answer empty, operations that change something throw XmlError.
class Node {
  public:
    Node() = default;
    explicit Node(xmlNode* node) : node_(node) {}

    explicit operator bool() const { return node_ != nullptr; }
    bool operator==(const Node& other) const { return node_ == other.node_; }
    xmlNode* Raw() const { return node_; }

    bool IsElement() const;
    std::string LocalName() const;
    std::string Prefix() const;
    std::string QualifiedName() const;  // prefix:local, or local without a prefix
    std::string NamespaceUri() const;

    std::string Text() const;  // the concatenated text of the subtree
    void SetText(std::string_view text);

    bool HasAttribute(std::string_view name) const;
    std::string Attribute(std::string_view name) const;
    void SetAttribute(std::string_view name, std::string_view value);

    Node Parent() const;
    Node FirstChild() const;
    Node LastChild() const;
    Node NextSibling() const;
    Node PreviousSibling() const;
    // Child nodes of every kind (elements, comments, text), as positions count them.
    std::vector<Node> ChildNodes() const;
    std::size_t ChildCount() const;
    Node ChildAt(std::size_t index) const;

    // The first child element whose qualified or local name is `name` and, when `namespaceUri` is not empty,
    // whose namespace is `namespaceUri`.
    Node FindChild(std::string_view name, std::string_view namespaceUri = {}) const;
    // Position of `child` among the child nodes, or -1 when it is no child of this node.
    int IndexOf(Node child) const;

    // Insertion takes the node; each returns the inserted node. An index at or beyond the end appends.
    Node Append(OwnedNode child);
    Node InsertAt(std::size_t index, OwnedNode child);
    Node InsertBefore(OwnedNode child, Node reference);
    Node InsertAfter(OwnedNode child, Node reference);

    void Remove(Node child);  // unlinks and frees `child` with its subtree
    void RemoveAllChildren();
    OwnedNode Detach();  // unlinks this node from its tree and hands it to the caller
    OwnedNode Clone(bool deep = true) const;

    // XPath relative to this node. Prefixes are mapped to namespaces by `namespaces`.
    std::vector<Node> SelectNodes(std::string_view xpath,
                                  const std::map<std::string, std::string>& namespaces = {}) const;
    Node SelectSingleNode(std::string_view xpath,
                          const std::map<std::string, std::string>& namespaces = {}) const;

    // A new element in this node's document, reusing the namespace declarations in scope here (see
    // Document::CreateElement).
    OwnedNode CreateElement(std::string_view qualifiedName, std::string_view namespaceUri = {}) const;

    // The serialized subtree, unindented.
    std::string OuterXml() const;

  private:
    void Require() const;
    xmlNode* node_ = nullptr;
};

class Document {
  public:
    Document();  // an empty document without root
    // Parses UTF-8 text (an encoding named in its declaration is ignored); throws XmlError when the text is
    // not well-formed.
    static Document Parse(std::string_view text, ParseMode mode = ParseMode::Trusted);
    // Parses bytes from a peer: in charset when one is given (an HTTP header's), else in the encoding that
    // their byte-order mark or declaration names, else UTF-8. The tree holds UTF-8 either way. Bytes in an
    // encoding the service does not decode itself (see Utf8Input) are refused before they are parsed.
    static Document ParseBytes(std::string_view bytes, ParseMode mode, std::string_view charset);
    // Parses a file's bytes as ParseBytes does without a charset: in the encoding of their byte-order mark
    // or declaration (UTF-8, UTF-16, ISO-8859-9, windows-1254 ...), else UTF-8.
    static Document ParseFile(const std::string& path, ParseMode mode = ParseMode::Trusted);
    // Throws XmlError, as Parse does, when UTF-8 text is not well-formed; builds no tree.
    static void CheckWellFormed(std::string_view text);

    // An independent deep copy of the whole document; cheaper than parsing its text again.
    Document Copy() const;

    Document(Document&&) noexcept = default;
    Document& operator=(Document&&) noexcept = default;

    Node Root() const;
    void SetRoot(OwnedNode root);
    xmlDoc* Raw() const { return doc_.get(); }

    // A new element named `qualifiedName` ("cbc:ID" or "ID") in `namespaceUri`. A declaration of that prefix
    // and namespace in scope at `scope` (the root when absent) is reused; otherwise the element declares it.
    OwnedNode CreateElement(std::string_view qualifiedName, std::string_view namespaceUri = {},
                            Node scope = {}) const;

    // The document as text: one element per line, indented by two blanks per level, after the declaration
    // chosen. Without indentation the elements follow each other as the tree holds them.
    std::string Xml(XmlDeclaration declaration = XmlDeclaration::Version, bool indent = true) const;

  private:
    struct Deleter {
        void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
    };
    explicit Document(xmlDoc* doc) : doc_(doc) {}
    std::unique_ptr<xmlDoc, Deleter> doc_;
};

}  // namespace morvant::platform::xml
