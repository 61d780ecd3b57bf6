#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Small text routines. Texts are UTF-8; widths and lengths count characters, not bytes.
namespace morvant::foundation {

// S between single quotes with every single quote inside doubled: an SQL text literal.
std::string QuotedText(std::string_view S);

// Count copies of Ch; empty for Count <= 0.
std::string RepeatChar(char Ch, int Count);

// Fills S with Ch up to Width characters, on the left (PadRight false) or on the right; with Truncate a
// longer result is cut to its first Width characters.
std::string PadStr(std::string_view S, char Ch, int Width, bool PadRight, bool Truncate);

// 1-based index of the first command-line parameter that contains Text, ignoring ASCII letter case; -1
// when none does or Text is empty.
int FindParam(std::string_view Text);

// Splits Text into lines (CR LF, LF or CR); a text longer than one character that ends in CR LF yields a
// trailing empty line.
void SetStringsText(std::string_view Text, std::vector<std::string>& Strings);
// The lines of SetStringsText, each ended by CR LF, in one pass.
std::string CrLfLines(std::string_view Text);
// The same text handed to Out in pieces of up to 64 kB, for writing it out without a copy of its size.
void CrLfLines(std::string_view Text, const std::function<void(std::string_view)>& Out);

// S without leading and trailing blanks and control characters.
std::string TrimStr(std::string_view S);

// Length of S in UTF-16 code units.
int StringLength(std::string_view S);

// Escapes the five predefined XML entities; not idempotent ("&lt;" becomes "&amp;lt;").
std::string EscapeXmlText(std::string_view S);

// Number of characters (code points) of a UTF-8 text.
int Utf8Length(std::string_view S);

// Lower-cases Turkish and ASCII letters the same way whatever the process locale; the dotted and dotless i
// of either case become "i", so "UUID/ID" and "uuid/ıd" match alike. Other bytes stay as they are.
std::string FoldTurkish(const std::string& Text);

}  // namespace morvant::foundation
