#pragma once

#include <filesystem>
#include <string>

#include "platform/db/Connection.h"
#include "platform/host/ReadFile.h"

// Files of the source tree that tests read: the demo database's scripts, fixtures, golden files.
namespace morvant::tests {

// A file of the source tree by its path from the top, such as "db/demo.sql".
inline std::string ReadSourceFile(const std::string& relative) {
    return platform::host::ReadFile(std::filesystem::path(MORVANT_SOURCE_DIR) / relative);
}

// Runs the demo database's schema and rows on an open SQLite connection.
inline void LoadDemoData(platform::db::Connection& db) {
    db.ExecScript(ReadSourceFile("db/schema-sqlite.sql"));
    db.ExecScript(ReadSourceFile("db/demo.sql"));
}

}  // namespace morvant::tests
