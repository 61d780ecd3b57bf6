#pragma once

#include <cstdint>
#include <string>

#include "integrators/dtp/call/DtpCall.h"
#include "platform/soap/Descriptor.h"

// The types that more than one DTP service declares alike (same namespace, same elements): one declaration
// serves them all.
namespace morvant::integrators::dtp {

enum class Result { Successful, Error };
MORVANT_SOAP_ENUM(Result, DtpNamespace, "Result", "Successful", "Error")

struct GibStatusResult {};
MORVANT_SOAP_TYPE(GibStatusResult, DtpNamespace, "GibStatusResult")

struct InvoiceOption {
    std::int32_t index_{};
    platform::soap::Opt<std::string> Key;
    platform::soap::Opt<std::string> Value;
};
MORVANT_SOAP_TYPE(InvoiceOption, DtpNamespace, "InvoiceOption", MORVANT_SOAP_ELEMENT(index_, "index"),
                  MORVANT_SOAP_ELEMENT(Key, "Key"), MORVANT_SOAP_ELEMENT(Value, "Value"))

// The port of a DTP service: its namespace for elements and actions, the action the operation's name after
// it.
const platform::soap::Port& ServicePort(platform::soap::SoapVersion Version);

}  // namespace morvant::integrators::dtp
