/*
 * Makes the adapter modules by class name, in the order given.
 */
#include "service/ProgramModules.h"

#include "core/eDocumentIntf.h"

namespace morvant::service {

std::vector<std::unique_ptr<core::TdataModuleDocument>> CreateRegisteredModules(
    const std::vector<std::string>& ClassNames, platform::db::Connection* Connection) {
    std::vector<std::unique_ptr<core::TdataModuleDocument>> modules;
    for (const auto& name : ClassNames) {
        // A name for which CreateModule answers no module leaves no entry, so the result may be
        // shorter than ClassNames.
        if (auto module = core::CreateModule(name, Connection)) {
            modules.push_back(std::move(module));
        }
    }
    return modules;
}

}  // namespace morvant::service
