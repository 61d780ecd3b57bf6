/*
 * Gives each test a fresh demo database. SetUp makes a temporary folder with a random name, opens
 * a SQLite file in it, loads the demo data and installs the connection as the environment's
 * default connection. It then selects company 1 and period 102. TearDown undoes these steps in
 * reverse order.
 */
#pragma once

#include "foundation/CompanyContext.h"
#include "foundation/SqlLib.h"
#include "platform/db/Connection.h"
#include "platform/host/Environment.h"
#include "tests/support/SourceFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>

namespace morvant::test {

// The demo database in a temporary SQLite file, made the service's connection for the test's duration.
class DemoDatabase : public testing::Test {
  protected:
    void SetUp() override {
        // The random number keeps concurrent test runs from sharing a folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("morvant-core-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder_);
        connection_ = std::make_unique<platform::db::Connection>(platform::db::Provider::Sqlite,
                                                                 (folder_ / "demo.db").string());
        connection_->Open();
        tests::LoadDemoData(*connection_);
        // The lambda holds a raw pointer, so environment_ must be reset before connection_;
        // TearDown keeps that order.
        environment_.emplace([c = connection_.get()](platform::host::Environment& e) {
            e.DefaultConnection = [c] { return c; };
        });
        foundation::CurrentCompanyID = 1;
        foundation::CurrentPeriodID = 102;
    }
    void TearDown() override {
        environment_.reset();
        foundation::CurrentCompanyID = 0;
        foundation::CurrentPeriodID = 0;
        connection_.reset();
        // Removal errors are ignored, so a folder that cannot be deleted does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Valid only between SetUp and TearDown.
    platform::db::Connection& Db() { return *connection_; }
    const std::filesystem::path& Folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
    std::unique_ptr<platform::db::Connection> connection_;
    std::optional<platform::host::ScopedEnvironment> environment_;
};

}  // namespace morvant::test
