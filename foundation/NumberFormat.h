#pragma once

#include <string>

// Numbers as text under the system's Turkish format setting, and with a point for XML.
namespace morvant::foundation {

// "0" for zero. Decimals 0: the shortest general form (up to 15 significant digits, "1E-6" style exponent
// below 0.00001 or beyond 15 integer digits). Decimals > 0: exactly that many decimals, halves rounded
// away from zero. The decimal separator is the format setting's (",").
std::string FloatToFixedStr(int Decimals, double Value);

// As FloatToFixedStr with a point as decimal separator and never an exponent. Used for amounts and
// quantities in UBL-TR XML.
std::string FloatToDotStr(int Decimals, double Value);

// Value with exactly Decimals decimals (halves away from zero, 18 significant digits like the original
// extended-precision formatting) and the given decimal separator; no thousands separators.
std::string FormatFixed(double Value, int Decimals, char DecimalSeparator);

}  // namespace morvant::foundation
