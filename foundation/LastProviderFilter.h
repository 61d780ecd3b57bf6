#pragma once

#include <string>

namespace morvant::foundation {

// The filter of the last load of an account list: the company filter and the kind condition.
extern std::string LastProviderFilter;

}  // namespace morvant::foundation
