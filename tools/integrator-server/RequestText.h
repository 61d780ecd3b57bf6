#pragma once

#include <string>
#include <string_view>

// What the server reads out of a request's text, with plain scans: a request is read once, and most of
// its bytes are one Base64 payload that no pattern needs to walk again.
namespace morvant::tools {

// The value of the first "action=" parameter of a SOAP 1.2 content type (any case, blanks around '='):
// a quoted value up to its closing quote, quotes kept; otherwise up to the next ';'. Empty when none.
std::string ActionParameter(std::string_view contentType);

// The local name of the first element after the first Body start tag (of any prefix) that such an element
// follows, blanks apart; found textually so that a broken request is still recorded. Empty when none.
std::string BodyElementOf(std::string_view xml);

}  // namespace morvant::tools
