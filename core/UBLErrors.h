#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// How the UBL model and writer fail: the reason goes to UBLErrorText, the exception itself carries only
// "** HATA ** ()". The send loop empties UBLErrorText before each document and reads it after a failure.
namespace morvant::core {

// Error lines of the document being built, each after a CR LF.
extern std::string UBLErrorText;

class UBLError : public std::runtime_error {
  public:
    UBLError();
};

// Appends "\r\neDocErrMsg - (UblContract) : <message>" to UBLErrorText and throws UBLError.
[[noreturn]] void RaiseUBLError(std::string_view message);

// The messages of UBLErrorText, one a line without their prefix, taken out of it (it is left empty); the
// text of a document's build failure.
std::string TakeUBLErrorMessages();

}  // namespace morvant::core
