#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/db/Query.h"
#include "tests/platform/db/TempDatabase.h"

// A run of commits goes through a write-ahead log on SQLite, and between runs the database file alone is the
// database again, in the journal mode it had.
namespace morvant::platform::db {
namespace {

namespace fs = std::filesystem;

const char* const kSchema = "CREATE TABLE T (ID INT PRIMARY KEY, NAME NVARCHAR(40));";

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

void Commit(Connection& db, int id) {
    db.BeginWrites();
    db.Execute("INSERT INTO T VALUES (?, ?)", {Variant(id), Variant(std::string("Çağrı & <'\"> ") + "ş")},
               30);
    db.CommitWrites();
}

struct Files {
    std::string Db;
    bool Log() const { return fs::exists(Db + "-wal"); }
    bool Marker() const { return fs::exists(Db + ".morvant-log"); }
    // The file alone, as a copy of it would be.
    std::string CopiedCount() const {
        const std::string copy = Db + ".copy";
        fs::copy_file(Db, copy, fs::copy_options::overwrite_existing);
        const std::string count = Scalar(copy, "SELECT count(*) FROM T");
        const std::string check = Scalar(copy, "PRAGMA integrity_check");
        fs::remove(copy);
        return check == "ok" ? count : check;
    }
};

struct ModeCase {
    const char* Mode;   // the file's journal mode before the run
    bool LogDuringRun;  // the run's commits go through a log of the connection's
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.Mode;
}

class CommitRunMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(CommitRunMode, CommitsGoThroughALogAndTheFileGetsItsJournalBack) {
    platform::test::TempDatabase temp;
    const Files files{temp.Path()};
    auto db = temp.ConnectWithSchema(kSchema, Provider::Sqlite);
    ASSERT_EQ(Scalar(files.Db, std::string("PRAGMA journal_mode=") + GetParam().Mode), GetParam().Mode);
    {
        CommitRun run(db.get());
        EXPECT_FALSE(files.Log());  // nothing written yet
        for (int id = 1; id <= 3; ++id) {
            Commit(*db, id);
            // Each commit is there for every other reader at once.
            EXPECT_EQ(Scalar(files.Db, "SELECT count(*) FROM T"), std::to_string(id));
        }
        EXPECT_EQ(files.Log(), true);
        EXPECT_EQ(files.Marker(), GetParam().LogDuringRun);
    }
    EXPECT_EQ(Scalar(files.Db, "PRAGMA journal_mode"), GetParam().Mode);
    EXPECT_FALSE(files.Marker());
    if (GetParam().LogDuringRun) {
        EXPECT_FALSE(files.Log());
        EXPECT_EQ(files.CopiedCount(), "3");
    }
    // A run without a write touches nothing.
    const auto before = fs::last_write_time(files.Db);
    { CommitRun idle(db.get()); }
    EXPECT_EQ(fs::last_write_time(files.Db), before);
    EXPECT_EQ(Scalar(files.Db, "PRAGMA journal_mode"), GetParam().Mode);
}

INSTANTIATE_TEST_SUITE_P(JournalModes, CommitRunMode,
                         ::testing::Values(ModeCase{"delete", true},
                                           // The owner's own log stays: the connection only uses it.
                                           ModeCase{"wal", false}));

// Another program using the file at the run's end keeps the log for now; the next run's end folds it, written
// to or not, and so does the close.
TEST(CommitRun, ALogInUseAtTheEndIsFoldedLater) {
    for (const bool byClose : {false, true}) {
        SCOPED_TRACE(byClose ? "by the close" : "by the next run");
        platform::test::TempDatabase temp;
        const Files files{temp.Path()};
        auto db = temp.ConnectWithSchema(kSchema, Provider::Sqlite);
        auto other = temp.Connect(Provider::Sqlite);
        {
            CommitRun run(db.get());
            Commit(*db, 1);
            Query reader("reader");
            reader.SetConnection(other.get());
            reader.SetSQL("SELECT count(*) FROM T");
            reader.Open();
            EXPECT_EQ(reader.Fields(0).AsString(), "1");
        }
        EXPECT_EQ(Scalar(files.Db, "PRAGMA journal_mode"), "wal");
        EXPECT_TRUE(files.Marker());
        other->Close();
        if (byClose) {
            db->Close();
        } else {
            CommitRun idle(db.get());
        }
        EXPECT_EQ(Scalar(files.Db, "PRAGMA journal_mode"), "delete");
        EXPECT_FALSE(files.Log());
        EXPECT_FALSE(files.Marker());
        EXPECT_EQ(files.CopiedCount(), "1");
    }
}

// A process that ended during a run leaves its log; the next one's first run folds it, with every commit.
TEST(CommitRun, ALogOfAnEndedProcessIsFoldedByTheNextRun) {
    platform::test::TempDatabase temp;
    const Files files{temp.Path()};
    temp.ConnectWithSchema(kSchema, Provider::Sqlite)->Close();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto db = temp.Connect(Provider::Sqlite);
        auto* run = new CommitRun(db.get());  // never ended: the process goes first
        (void)run;
        Commit(*db, 1);
        Commit(*db, 2);
        _exit(files.Log() && files.Marker() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    auto db = temp.Connect(Provider::Sqlite);
    { CommitRun run(db.get()); }
    EXPECT_EQ(Scalar(files.Db, "PRAGMA journal_mode"), "delete");
    EXPECT_FALSE(files.Marker());
    EXPECT_FALSE(files.Log());
    EXPECT_EQ(files.CopiedCount(), "2");
}

// A file put in the path's place during a run is not the connection's: the run's end leaves it as it is,
// and after the close the new file reads as it was put there.
TEST(CommitRun, AReplacedFileIsNotTouched) {
    platform::test::TempDatabase temp;
    const Files files{temp.Path()};
    auto db = temp.ConnectWithSchema(kSchema, Provider::Sqlite);
    const std::string other = files.Db + ".other";
    const std::string old = files.Db + ".old";
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(other.c_str(), &raw), SQLITE_OK);
        sqlite3_exec(raw, "CREATE TABLE T (ID INT, NAME TEXT); INSERT INTO T VALUES (7, 'yeni');", nullptr,
                     nullptr, nullptr);
        sqlite3_close(raw);
    }
    {
        CommitRun run(db.get());
        Commit(*db, 1);
        fs::create_hard_link(files.Db, old);
        fs::rename(other, files.Db);
    }
    EXPECT_FALSE(db->Connected());
    EXPECT_TRUE(!files.Log() || fs::file_size(files.Db + "-wal") == 0);
    EXPECT_EQ(Scalar(files.Db, "SELECT group_concat(ID || NAME) FROM T"), "7yeni");
    db->Close();
    EXPECT_EQ(Scalar(files.Db, "SELECT group_concat(ID || NAME) FROM T"), "7yeni");
    EXPECT_EQ(Scalar(files.Db, "PRAGMA integrity_check"), "ok");
    // The commit stays with the file it was made in.
    EXPECT_EQ(Scalar(old, "SELECT count(*) FROM T"), "1");
}

// ODBC commits as it always did.
TEST(CommitRun, NothingChangesThroughOdbc) {
    platform::test::TempDatabase temp;
    const Files files{temp.Path()};
    auto db = temp.ConnectWithSchema(kSchema, Provider::Odbc);
    {
        CommitRun run(db.get());
        Commit(*db, 1);
        EXPECT_FALSE(files.Log());
    }
    EXPECT_FALSE(files.Marker());
    EXPECT_EQ(Scalar(files.Db, "PRAGMA journal_mode"), "delete");
    EXPECT_EQ(files.CopiedCount(), "1");
}

}  // namespace
}  // namespace morvant::platform::db
