#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <utility>

#include "platform/db/Connection.h"
#include "platform/db/Query.h"

namespace morvant::platform::test {
using namespace morvant::platform::db;

// A database file in its own temporary folder, removed with the object.
class TempDatabase {
  public:
    TempDatabase() {
        std::random_device rd;
        folder_ = std::filesystem::temp_directory_path() /
                  ("morvant-db-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(folder_);
    }
    ~TempDatabase() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    std::string Path() const { return (folder_ / "test.db").string(); }
    std::string OdbcString() const { return "Driver=SQLite3;Database=" + Path(); }

    // Either connector on the same file.
    std::unique_ptr<Connection> Connect(Provider provider) const {
        auto connection =
            std::make_unique<Connection>(provider, provider == Provider::Sqlite ? Path() : OdbcString());
        connection->Open();
        return connection;
    }

    // Runs a schema script on the file through SQLite, then connects with the connector under test.
    std::unique_ptr<Connection> ConnectWithSchema(const std::string& script, Provider provider) const {
        auto setup = Connect(Provider::Sqlite);
        setup->ExecScript(script);
        setup->Close();
        return Connect(provider);
    }

  private:
    std::filesystem::path folder_;
};

// A test run once per connector, on a fresh database made from the schema its suite gives.
class ConnectorFixture : public ::testing::TestWithParam<Provider> {
  protected:
    explicit ConnectorFixture(std::string schema) : schema_(std::move(schema)) {}
    void SetUp() override { connection_ = db_.ConnectWithSchema(schema_, GetParam()); }

    std::unique_ptr<Query> MakeQuery(const std::string& sql) {
        auto q = std::make_unique<Query>("qry");
        q->SetConnection(connection_.get());
        q->SetSQL(sql);
        return q;
    }

    TempDatabase db_;
    std::unique_ptr<Connection> connection_;

  private:
    std::string schema_;
};

}  // namespace morvant::platform::test

namespace morvant::platform::db {

// Names the connector in the tests' parameter lists.
inline const char* ProviderName(Provider provider) {
    return provider == Provider::Sqlite ? "Sqlite" : "Odbc";
}
inline void PrintTo(Provider provider, std::ostream* os) {
    *os << ProviderName(provider);
}

}  // namespace morvant::platform::db
