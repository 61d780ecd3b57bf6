#pragma once

#include <cstddef>
#include <string_view>

// The shapes of markup that libxml2 reads in time growing with the square of their size: it checks each
// attribute of a tag against the tag's others, and each namespace declaration against those in scope. Text
// from outside is looked over for them, in time of the order of its size, before the parser sees it.
namespace morvant::platform::xml {

// Far above any real document's: a SOAP envelope or UBL document has a few of each.
inline constexpr std::size_t MaxAttributesPerTag = 256;
inline constexpr std::size_t MaxNamespacesInScope = 256;

// Throws XmlError for a document type declaration (refused in text from outside anyway, and its declarations
// are read before the refusal could come), for a tag of more than MaxAttributesPerTag attributes, for more
// than MaxNamespacesInScope namespace declarations in scope at once, and XmlTooDeepError for elements nested
// deeper than the parser follows by default (it reads with its huge option, which lifts that limit, so this
// look is what keeps it). `markup` is the UTF-8 text the parser is given (see Utf8Input). The look stops
// where the markup stops being well-formed: the parser stops there too.
void RefuseCostlyShape(std::string_view markup);

// The scanning both walkers of raw markup share (this check and the masking of saved files): white space as
// XML counts it, the first byte at or after `p` that is none, and the end of a tag or attribute name there.
bool IsMarkupSpace(char c);
std::size_t SkipMarkupSpace(std::string_view s, std::size_t p);
std::size_t MarkupNameEnd(std::string_view s, std::size_t p);

}  // namespace morvant::platform::xml
