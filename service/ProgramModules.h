#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/dseDocumentBase.h"

// The adapter modules that the program body makes at start. They never send: the send cycle makes its own
// module per account row.
namespace morvant::service {

// One module of each named class, in the given order, on Connection; a class whose integrator is not
// registered in this build is skipped.
std::vector<std::unique_ptr<core::TdataModuleDocument>> CreateRegisteredModules(
    const std::vector<std::string>& ClassNames, platform::db::Connection* Connection);

}  // namespace morvant::service
