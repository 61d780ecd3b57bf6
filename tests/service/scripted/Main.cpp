#include <cstdlib>
#include <memory>

#include "ScriptedAdapter.h"
#include "core/eDocumentIntf.h"
#include "service/ProgramEntry.h"

// The service's program with one extra adapter class: the scripted test adapter under the DTP adapter's class
// name. Its answers come from MORVANT_TEST_ADAPTER_ANSWERS ("1002=text|1004=").
int main(int argc, char** argv) {
    morvant::core::RegisterModuleClass("TdmDTP", [](morvant::platform::db::Connection* connection) {
        auto adapter = std::make_unique<morvant::service::testing::ScriptedAdapter>(connection);
        if (const char* script = std::getenv("MORVANT_TEST_ADAPTER_ANSWERS")) {
            adapter->Script(script);
        }
        adapter->WritesBack = std::getenv("MORVANT_TEST_ADAPTER_WRITEBACK") != nullptr;
        adapter->Builds = std::getenv("MORVANT_TEST_ADAPTER_BUILD") != nullptr;
        if (const char* accepted = std::getenv("MORVANT_TEST_ADAPTER_ACCEPTED")) {
            adapter->AcceptedFolder = accepted;
        }
        return std::unique_ptr<morvant::core::TdataModuleDocument>(std::move(adapter));
    });
    return morvant::service::ProgramMain(argc, argv);
}
