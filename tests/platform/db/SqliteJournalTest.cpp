#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/db/Query.h"
#include "tests/platform/db/TempDatabase.h"

// Between a connection's commits the SQLite file alone is the whole database: commits go through a rollback
// journal, and a file in WAL mode stays so only when its owner put it there. A file an earlier version left
// in WAL mode, with its note naming the journal to go back to, gets that journal back.
namespace morvant::platform::db {
namespace {

namespace fs = std::filesystem;

// Straight through SQLite, as another program would see the file.
std::string Scalar(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string value = "<error>";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        value = text != nullptr ? reinterpret_cast<const char*>(text) : "<NULL>";
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

std::string Value(Connection& db, const std::string& sql) {
    Query q;
    q.SetConnection(&db);
    q.SetSQL(sql);
    q.Open();
    return q.Fields(0).AsString();
}

void Commit(Connection& db, int id) {
    db.BeginWrites();
    db.Execute("INSERT INTO T VALUES (?)", {Variant(id)}, 30);
    db.CommitWrites();
}

// The file alone, as a copy of it would be: its rows, or what is wrong with it.
std::string CopiedCount(const std::string& file) {
    const std::string copy = file + ".copy";
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    const std::string count = Scalar(copy, "SELECT count(*) FROM T");
    const std::string check = Scalar(copy, "PRAGMA integrity_check");
    fs::remove(copy);
    return check == "ok" ? count : check;
}

// A file with three rows; in WAL mode, those rows are still in the log beside it, as a process that ended
// without folding it leaves them.
void MakeFile(const std::string& file, bool wal) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, wal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE T (ID INT); INSERT INTO T VALUES (1), (2), (3);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    if (wal) {
        ASSERT_GT(fs::file_size(file + "-wal"), 0u);
    }
}

TEST(SqliteJournal, CommitsLeaveTheFileAloneWhole) {
    platform::test::TempDatabase temp;
    MakeFile(temp.Path(), false);
    auto db = temp.Connect(Provider::Sqlite);
    EXPECT_EQ(Value(*db, "PRAGMA journal_mode"), "delete");
    EXPECT_EQ(Value(*db, "PRAGMA synchronous"), "2");
    Commit(*db, 4);
    EXPECT_EQ(CopiedCount(temp.Path()), "4");
    EXPECT_FALSE(fs::exists(temp.Path() + "-journal"));
    EXPECT_FALSE(fs::exists(temp.Path() + "-wal"));
    // Nothing of it is kept in the file: another program opens it in its own default mode.
    EXPECT_EQ(Scalar(temp.Path(), "PRAGMA journal_mode"), "delete");
}

struct LeftCase {
    const char* Name;
    bool Wal;          // the file is in WAL mode, with rows in its log
    const char* Note;  // the earlier version's note beside it; nullptr for none
    const char* Mode;  // the file's journal mode afterwards, as another program sees it
};

void PrintTo(const LeftCase& c, std::ostream* os) {
    *os << c.Name;
}

class LeftLog : public ::testing::TestWithParam<LeftCase> {};

TEST_P(LeftLog, IsFoldedOnlyWhenTheNoteNamesIt) {
    const LeftCase& c = GetParam();
    platform::test::TempDatabase temp;
    const std::string note = temp.Path() + ".morvant-log";
    MakeFile(temp.Path(), c.Wal);
    if (c.Note != nullptr) {
        std::ofstream(note) << c.Note << "\n";
    }
    auto db = temp.Connect(Provider::Sqlite);
    EXPECT_EQ(Value(*db, "PRAGMA journal_mode"), c.Mode);
    Commit(*db, 4);
    db->Close();
    EXPECT_EQ(Scalar(temp.Path(), "PRAGMA journal_mode"), c.Mode);
    EXPECT_FALSE(fs::exists(note) && c.Mode != std::string("wal"));
    if (c.Mode != std::string("wal")) {
        EXPECT_FALSE(fs::exists(temp.Path() + "-wal"));
        EXPECT_EQ(CopiedCount(temp.Path()), "4");
    }
    EXPECT_EQ(Scalar(temp.Path(), "SELECT count(*) FROM T"), "4");
}

INSTANTIATE_TEST_SUITE_P(
    Files, LeftLog,
    ::testing::Values(LeftCase{"noted_delete", true, "delete", "delete"},
                      LeftCase{"noted_persist", true, "persist", "delete"},
                      // The owner's own log stays.
                      LeftCase{"owners_wal", true, nullptr, "wal"},
                      LeftCase{"unreadable_note", true, "wal", "wal"},
                      // The log was folded before the process ended: only the note is left.
                      LeftCase{"folded", false, "delete", "delete"}),
    [](const ::testing::TestParamInfo<LeftCase>& c) { return std::string(c.param.Name); });

// While another program has the file open the log cannot be folded; nothing waits for it, and the first
// write after that program is gone folds it.
TEST(SqliteJournal, ALeftLogInUseIsFoldedLater) {
    platform::test::TempDatabase temp;
    const std::string note = temp.Path() + ".morvant-log";
    MakeFile(temp.Path(), true);
    std::ofstream(note) << "delete\n";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(temp.Path().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "SELECT count(*) FROM T", nullptr, nullptr, nullptr), SQLITE_OK);

    auto db = temp.Connect(Provider::Sqlite);
    Commit(*db, 4);
    EXPECT_EQ(Value(*db, "PRAGMA journal_mode"), "wal");
    EXPECT_TRUE(fs::exists(note));
    sqlite3_close(other);

    Commit(*db, 5);
    EXPECT_EQ(Value(*db, "PRAGMA journal_mode"), "delete");
    EXPECT_FALSE(fs::exists(note));
    EXPECT_FALSE(fs::exists(temp.Path() + "-wal"));
    EXPECT_EQ(CopiedCount(temp.Path()), "5");
}

}  // namespace
}  // namespace morvant::platform::db
