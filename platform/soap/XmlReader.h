#pragma once

#include <libxml/tree.h>

#include <string>
#include <string_view>

#include "platform/xml/XmlDocument.h"

// Reading side of the SOAP layer: a parsed answer and the few node look-ups the deserialiser needs.
namespace morvant::platform::soap {

// The namespace of xsi:nil and xsi:type.
inline constexpr const char* kXsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";

// Parses an answer as text from outside (no network, no DTD, no entities). The bytes are in charset when one
// is given (the HTTP header's), else in the encoding their byte-order mark or declaration names, else UTF-8.
// Throws MessageError when they are not well-formed.
xml::Document ParseXml(std::string_view bytes, std::string_view charset = {});

std::string_view LocalName(const xmlNode* node);
std::string_view NamespaceOf(const xmlNode* node);
xmlNode* FirstElement(const xmlNode* parent);
xmlNode* NextElement(const xmlNode* node);
// The first child element with that local name (and namespace, unless the namespace is empty), or null.
xmlNode* ChildElement(const xmlNode* parent, std::string_view localName, std::string_view ns = {});
// The text content of an element (all descendant text).
std::string TextOf(const xmlNode* node);
// The same without a copy when the element holds one text node; otherwise the text is built in scratch.
std::string_view TextView(const xmlNode* node, std::string& scratch);
// Whether the attribute (by local name, any namespace) is there; its value goes to value.
bool AttributeOf(const xmlNode* node, std::string_view localName, std::string& value);
bool IsNil(const xmlNode* node);
// The element and its subtree as XML text.
std::string OuterXml(xmlNode* node);

}  // namespace morvant::platform::soap
