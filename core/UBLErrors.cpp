#include "core/UBLErrors.h"

namespace morvant::core {

std::string UBLErrorText;

UBLError::UBLError() : std::runtime_error("** HATA ** ()") {}

void RaiseUBLError(std::string_view message) {
    UBLErrorText += "\r\neDocErrMsg - (UblContract) : ";
    UBLErrorText += message;
    throw UBLError();
}

}  // namespace morvant::core
