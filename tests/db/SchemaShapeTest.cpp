// The two schema files describe one database: the same tables with the same columns in the same order, and
// the same views. The SQLite triggers of the updatable views must carry every column of their base table, or
// an update of a forgotten column through the view would be lost without an error; and those views take no
// column straight from another table, so that a posted row writes one table only.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadSchema(const std::string& name) {
    std::ifstream in(fs::path(MORVANT_SOURCE_DIR) / "db" / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Collapse(const std::string& text) {
    return std::regex_replace(text, std::regex(R"(\s+)"), " ");
}

// Table name -> column names in order, from the CREATE TABLE statements.
std::map<std::string, std::vector<std::string>> Tables(const std::string& schema) {
    std::map<std::string, std::vector<std::string>> tables;
    const std::regex table(R"(CREATE TABLE (\w+) \(\n([\s\S]*?)\n\);)");
    for (std::sregex_iterator it(schema.begin(), schema.end(), table), end; it != end; ++it) {
        auto& columns = tables[(*it)[1]];
        std::istringstream lines((*it)[2].str());
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string first;
            words >> first;
            if (!first.empty() && first != "PRIMARY")
                columns.push_back(first);
        }
    }
    return tables;
}

// View name -> its SELECT text with whitespace collapsed.
std::map<std::string, std::string> Views(const std::string& schema) {
    std::map<std::string, std::string> views;
    const std::regex view(R"(CREATE VIEW (\w+) AS\n([\s\S]*?);)");
    for (std::sregex_iterator it(schema.begin(), schema.end(), view), end; it != end; ++it)
        views[(*it)[1]] = Collapse((*it)[2]);
    return views;
}

TEST(SchemaShape, SqliteAndSqlServerFilesDescribeTheSameObjects) {
    const auto sqlite = ReadSchema("schema-sqlite.sql");
    const auto mssql = ReadSchema("schema-mssql.sql");
    const auto sqliteTables = Tables(sqlite);
    ASSERT_GE(sqliteTables.size(), 23u);
    EXPECT_EQ(Tables(mssql), sqliteTables);
    const auto sqliteViews = Views(sqlite);
    ASSERT_GE(sqliteViews.size(), 9u);
    EXPECT_EQ(Views(mssql), sqliteViews);
    // SQL Server needs each view in a batch of its own: GO before it (above its comment) and after it.
    std::vector<std::string> lines;
    std::istringstream text(mssql);
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    int views = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("CREATE VIEW", 0) != 0)
            continue;
        ++views;
        size_t before = i;
        while (before > 0 && lines[before - 1].rfind("--", 0) == 0)
            --before;
        EXPECT_TRUE(before > 0 && lines[before - 1] == "GO") << lines[i];
        size_t end = i;
        while (end < lines.size() && lines[end].find(';') == std::string::npos)
            ++end;
        EXPECT_TRUE(end + 1 < lines.size() && lines[end + 1] == "GO") << lines[i];
    }
    EXPECT_EQ(views, static_cast<int>(sqliteViews.size()));
}

TEST(SchemaShape, ViewTriggersWriteEveryColumnOfTheirTable) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, ReadSchema("schema-sqlite.sql").c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    const auto tables = Tables(ReadSchema("schema-sqlite.sql"));
    const std::vector<std::pair<std::string, std::string>> updatable = {
        {"VE_INVOICE", "INVOICE"},
        {"VE_DELIVERY", "DELIVERY"},
        {"VE_MUSTAHSIL", "MUSTAHSIL"},
        {"VE_INVOICEITEM", "INVOICEITEM"},
        {"VE_DELIVERYITEM", "DELIVERYTRANS"},
        {"VE_MUSTAHSILITEM", "MUSTAHSILITEM"}};
    for (const auto& [view, table] : updatable) {
        sqlite3_stmt* statement = nullptr;
        const std::string sql =
            "SELECT sql FROM sqlite_master WHERE type = 'trigger' AND tbl_name = '" + view + "'";
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
        std::string trigger;
        if (sqlite3_step(statement) == SQLITE_ROW)
            trigger = Collapse(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        ASSERT_FALSE(trigger.empty()) << view << " has no trigger";
        EXPECT_NE(trigger.find("INSTEAD OF UPDATE ON " + view), std::string::npos) << view;
        EXPECT_NE(trigger.find("UPDATE " + table + " SET"), std::string::npos) << view;
        for (const auto& column : tables.at(table)) {
            EXPECT_NE(trigger.find(" " + column + " = NEW." + column), std::string::npos)
                << view << "." << column;
        }

        // A column taken straight from another table would make a posted row write two tables.
        const std::string select = "SELECT * FROM " + view;
        ASSERT_EQ(sqlite3_prepare_v2(db, select.c_str(), -1, &statement, nullptr), SQLITE_OK);
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const char* origin = sqlite3_column_table_name(statement, i);
            if (origin) {
                EXPECT_EQ(std::string(origin), table) << view << "." << sqlite3_column_name(statement, i);
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
}

}  // namespace
