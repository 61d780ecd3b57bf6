#pragma once

#include <string>

// The tax number of the social security institution, whose invoices go with the basic profile and need a file
// number; SYSTEM.INI may name another (section Service, SgkTaxNumber), which the service reads at start.
namespace morvant::foundation {

inline constexpr const char* DefaultSgkTaxNumber = "7750409379";
inline std::string SgkTaxNumber = DefaultSgkTaxNumber;

}  // namespace morvant::foundation
