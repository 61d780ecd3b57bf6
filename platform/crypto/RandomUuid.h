#pragma once

#include <string>

namespace morvant::platform::crypto {

// A version 4 UUID from the process's cryptographic random generator, in lower case without braces
// ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx"). It asks the kernel for entropy only when the generator reseeds,
// not for every UUID. Raises std::runtime_error when the generator has no entropy.
std::string RandomUuid();

}  // namespace morvant::platform::crypto
