#pragma once

#include <libxml/tree.h>

#include <string>

// The document writer's fast path: the tree's nodes written straight into a string, in exactly the form
// libxml2's serializer gives them (UTF-8 output, "  " per level when indenting, empty elements as "<a/>").
namespace morvant::platform::xml {

// Appends the document's children (without a declaration) to out. Answers false, leaving out as it was,
// when the tree holds something this writer leaves to libxml2 (a document type, entity references,
// unescaped text, processing instructions, a namespace or value that would need another quoting or
// character references).
bool WriteDocument(const xmlDoc* doc, bool indent, std::string& out);

}  // namespace morvant::platform::xml
