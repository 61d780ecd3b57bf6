#pragma once

#include <string>

namespace morvant::service {

// The filter of the last load of an account list: the company filter and the kind condition.
extern std::string LastProviderFilter;

}  // namespace morvant::service
