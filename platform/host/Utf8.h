#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Counting in characters rather than bytes, for column sizes and the T-SQL string functions.
namespace morvant::platform::host {

// The number of characters (lead bytes) in UTF-8 text.
std::size_t Utf8Length(std::string_view s);

// Byte offset of the character with 0-based index `chars`, or the size when the text is shorter.
std::size_t Utf8Offset(std::string_view s, std::size_t chars);

// The text without what an XML 1.0 document cannot carry: control characters other than tab, LF and CR,
// U+FFFE and U+FFFF, surrogates and bytes that are not UTF-8. Everything else passes unchanged.
std::string XmlSafeText(std::string_view s);

// Whether XmlSafeText would leave the text as it is.
bool IsXmlSafeText(std::string_view s);

}  // namespace morvant::platform::host
