#pragma once

#include <string>
#include <string_view>

// Upper and lower case as this system compares names and texts, never by the host's locale: ASCII where
// keywords, switches, field names and headers are compared; the Turkish rules where integrator and document
// texts are.
namespace morvant::platform::host {

// Only the letters A to Z change; every other byte stays as it is.
char AsciiUpper(char ch);
char AsciiLower(char ch);
std::string AsciiUpper(std::string_view text);
std::string AsciiLower(std::string_view text);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// U+0307: Unicode's lower case of "İ" is "i" and this dot, which Java, .NET and Python write; wherever
// Turkish case folding matches or masks, "i" or "I" with it is the letter "İ".
inline constexpr char32_t CombiningDotAbove = 0x307;

// Lower case of UTF-8 text by the Turkish rules, in one pass: "I" becomes "ı", "İ" (also as "i" or "I" with
// CombiningDotAbove) becomes "i", every other letter follows Unicode's simple lower-case mapping. Bytes that
// are not UTF-8 become '?'.
std::string TurkishLower(std::string_view text);

enum class DotlessI {
    Keep,  // "ı" stays as it is
    Fold,  // "ı" becomes "i" too, so texts match whichever I rule wrote them
};

// The letters A to Z and the Turkish capitals Ç, Ö, Ü, Ğ, İ and Ş lowered, everything else unchanged ("I"
// becomes "i" as an ASCII letter, "İ" becomes "i", as does "i" or "I" with CombiningDotAbove).
std::string LowerAsciiAndTurkishCapitals(std::string_view text, DotlessI dotless = DotlessI::Keep);

// One character folded for matching without case: the letters A to Z and the capitals of Latin-1 (Ç, Ö, Ü,
// Â, Î, Û ...) lowered, Ğ and Ş lowered, and the four letters I, İ, ı and i all made "i". Every other
// character stays as it is. Characters that fold alike are found as the same character; of the
// characters below U+0180 only these fold. A CombiningDotAbove after an I letter is left to the caller,
// which reads it as part of that letter.
char32_t FoldAsciiAndTurkishCase(char32_t ch);

// Lower case by Unicode with the four letters I, İ, ı and i folded to "i" (and "i" or "I" with
// CombiningDotAbove), so that names match whichever rule they were written under. Bytes that are not UTF-8
// become '?'.
std::string FoldIgnoringDotsOnI(std::string_view text);

}  // namespace morvant::platform::host
