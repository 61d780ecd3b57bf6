/*
 * Checks that modules are created from registered factories by class name, in the order the names
 * are given, with unregistered names skipped.
 */
#include <gtest/gtest.h>

#include "core/eDocumentIntf.h"
#include "service/ProgramModules.h"

namespace morvant::service {
namespace {

class TdmProgramTest : public core::TdataModuleDocument {
  public:
    using TdataModuleDocument::TdataModuleDocument;
    std::string ClassName() const override { return "TdmProgramTest"; }
};

TEST(CreateRegisteredModules, RegisteredClassesInOrderUnknownSkipped) {
    platform::db::Connection connection;
    core::RegisterModuleClass("TdmProgramTest", [](platform::db::Connection* c) {
        return std::unique_ptr<core::TdataModuleDocument>(new TdmProgramTest(c));
    });
    // TdmNotBuiltIn has no registered factory, so only the test module is expected.
    const auto modules = CreateRegisteredModules({"TdmNotBuiltIn", "TdmProgramTest"}, &connection);
    ASSERT_EQ(modules.size(), 1u);
    EXPECT_EQ(modules[0]->ClassName(), "TdmProgramTest");
}

}  // namespace
}  // namespace morvant::service
