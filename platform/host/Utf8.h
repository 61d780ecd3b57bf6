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

// The first `chars` characters.
std::string_view Utf8Prefix(std::string_view s, std::size_t chars);

// `count` characters from the character with 1-based index `index` on; empty when index is 0 or past the end.
std::string_view Utf8Substring(std::string_view s, std::size_t index, std::size_t count);

// The byte offset at or before `offset` where a character starts, so a cut there splits no character.
std::size_t Utf8CharacterStart(std::string_view s, std::size_t offset);

// The number of UTF-16 code units the text takes: characters beyond the basic plane count twice.
std::size_t Utf16Length(std::string_view s);

// Whether the bytes are UTF-8 by their lead and continuation bytes (what a UTF-8 file holds, not what XML
// allows).
bool IsValidUtf8(std::string_view s);

// Whether every sequence is well-formed UTF-8 as ValidUtf8 reads it: no overlong form, surrogate or code
// point beyond U+10FFFF either. Text in a single-byte code page with letters beyond ASCII seldom passes.
bool IsWellFormedUtf8(std::string_view s);

// The length of the well-formed UTF-8 sequence at s[i] (overlong forms, surrogates and code points beyond
// U+10FFFF are none); 0 where none starts there.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i);

// The UTF-8 bytes of one code point.
std::string EncodeUtf8(char32_t code);

// The text as valid UTF-8: each byte that is not part of a well-formed sequence (a stray or truncated byte,
// an overlong form, a surrogate, a code point beyond U+10FFFF) becomes Replacement.
std::string ValidUtf8(std::string_view s, std::string_view replacement);

// The text as a message shows a value from outside: valid UTF-8, each control character and each byte that is
// no UTF-8 as "?", and at most `chars` characters, a longer text cut and ended with "…".
std::string Utf8Excerpt(std::string_view s, std::size_t chars);

// The text without what an XML 1.0 document cannot carry: control characters other than tab, LF and CR,
// U+FFFE and U+FFFF, surrogates and bytes that are not UTF-8. Everything else passes unchanged.
std::string XmlSafeText(std::string_view s);

// Whether XmlSafeText would leave the text as it is.
bool IsXmlSafeText(std::string_view s);

}  // namespace morvant::platform::host
