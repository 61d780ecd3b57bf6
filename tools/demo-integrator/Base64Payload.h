#pragma once

#include <string>
#include <string_view>

// Base64 as the demo integrator reads a payload: blanks anywhere are skipped, and '=' counts as six zero bits
// that shorten the group of four it stands in (in the third place to one byte, in the fourth to two) without
// ending the text, so that groups after a padded one are still read.
namespace morvant::tools::demo {

// The text without its blanks (space, tab, line feed, vertical tab, form feed, carriage return); empty when
// the text holds any other character than those, the Base64 alphabet and '='.
std::string Base64Letters(std::string_view text);

// The bytes of the whole groups of four in letters (as Base64Letters returns them); a shorter tail is left
// out.
std::string DecodedBase64(std::string_view letters);

}  // namespace morvant::tools::demo
