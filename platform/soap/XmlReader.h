#pragma once

#include <libxml/tree.h>

#include <string>
#include <string_view>

#include "platform/xml/XmlDocument.h"

// Reading side of the SOAP layer: a parsed answer and the few node look-ups the deserialiser needs.
namespace morvant::platform::soap {

// Parses an answer as text from outside (no network, no DTD, no entities). Throws MessageError when it is not
// well-formed.
xml::Document ParseXml(std::string_view text);

std::string_view LocalName(const xmlNode* node);
std::string_view NamespaceOf(const xmlNode* node);
xmlNode* FirstElement(const xmlNode* parent);
xmlNode* NextElement(const xmlNode* node);
// The first child element with that local name (and namespace, unless the namespace is empty), or null.
xmlNode* ChildElement(const xmlNode* parent, std::string_view localName, std::string_view ns = {});
// The text content of an element (all descendant text).
std::string TextOf(const xmlNode* node);
// Whether the attribute (by local name, any namespace) is there; its value goes to value.
bool AttributeOf(const xmlNode* node, std::string_view localName, std::string& value);
bool IsNil(const xmlNode* node);
// The element and its subtree as XML text.
std::string OuterXml(xmlNode* node);

}  // namespace morvant::platform::soap
