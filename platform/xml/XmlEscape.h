#pragma once

#include <string>
#include <string_view>

// Text put into XML written by hand (envelopes, stylesheets, view fields): the one escaping routine.
namespace morvant::platform::xml {

enum class ControlCharacters {
    Keep,  // the text as it is
    Drop,  // without the C0 controls other than TAB, LF and CR, which XML 1.0 cannot carry at all
};

enum class Quotes {
    Escape,  // "&quot;" and "&apos;": the text fits an attribute value in either quotes
    Keep,    // as serializers write element content, which is where callers look for a text's written form
};

// The predefined entities for "&", "<", ">" and (unless kept) the double and the single quote, so the result
// fits an element's content and an attribute value in either quotes. Not idempotent: "&lt;" becomes
// "&amp;lt;".
std::string EscapeText(std::string_view text, ControlCharacters controls = ControlCharacters::Keep,
                       Quotes quotes = Quotes::Escape);

}  // namespace morvant::platform::xml
