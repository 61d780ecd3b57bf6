#include <gtest/gtest.h>

#include "platform/db/Query.h"
#include "platform/db/StatementCache.h"
#include "tests/platform/db/TempDatabase.h"

// Prepared statements kept per connection: taken again for the same text, never carrying one use's values
// into the next, and gone with a schema change or the connection.
namespace morvant::platform::db {
namespace {

const char* const kSchema = R"(
CREATE TABLE T (ID INT PRIMARY KEY, NAME NVARCHAR(40), QTY FLOAT);
INSERT INTO T VALUES (1, 'Çay & "şeker"', 2.5), (2, NULL, NULL);
CREATE TABLE D (ID INT NOT NULL, LINENO INT NOT NULL, TEXT1 NVARCHAR(20), PRIMARY KEY (ID, LINENO));
INSERT INTO D VALUES (1, 1, 'a'), (1, 2, 'b'), (2, 1, 'c');
)";

class StatementReuse : public platform::test::ConnectorFixture {
  protected:
    StatementReuse() : ConnectorFixture(kSchema) {}
};

TEST_P(StatementReuse, TheSameTextIsPreparedOnceAndRunsWithEachUsesValues) {
    auto q = MakeQuery("SELECT NAME FROM T WHERE ID = :ID");
    const StatementCacheStats before = connection_->StatementStats();
    for (int id : {1, 2, 3, 1}) {
        q->Close();
        q->ParamByName("ID").SetAsInteger(id);
        q->Open();
        if (id == 1) {
            EXPECT_EQ(q->FieldByName("NAME").AsString(), "Çay & \"şeker\"");
        } else if (id == 2) {
            EXPECT_TRUE(q->FieldByName("NAME").IsNull());
        } else {
            EXPECT_TRUE(q->IsEmpty());
        }
    }
    const StatementCacheStats after = connection_->StatementStats();
    EXPECT_EQ(after.Prepared - before.Prepared, 1u);
    EXPECT_EQ(after.Reused - before.Reused, 3u);
}

// A use that fails half way (one value missing) leaves nothing behind for the next use of the text.
TEST_P(StatementReuse, ValuesOfOneUseNeverReachTheNext) {
    const std::string insert = "INSERT INTO T (ID, NAME, QTY) VALUES (?, ?, ?)";
    connection_->Execute(insert, {Variant(10), Variant(std::string("ilk")), Variant(1.5)}, 30);
    EXPECT_THROW(connection_->Execute(insert, {Variant(11)}, 30), DatabaseError);
    connection_->Execute(insert, {Variant(12), Variant::Null(), Variant::Null()}, 30);
    auto q = MakeQuery("SELECT ID, NAME, QTY FROM T WHERE ID >= 10 ORDER BY ID");
    q->Open();
    ASSERT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->FieldByName("NAME").AsString(), "ilk");
    q->Next();
    EXPECT_EQ(q->FieldByName("ID").AsInteger(), 12);
    EXPECT_TRUE(q->FieldByName("NAME").IsNull());
    EXPECT_TRUE(q->FieldByName("QTY").IsNull());
}

TEST_P(StatementReuse, ASchemaChangeThroughTheConnectionDropsTheKeptStatements) {
    auto q = MakeQuery("SELECT * FROM T WHERE ID = 1");
    q->Open();
    EXPECT_EQ(q->FieldCount(), 3u);
    EXPECT_GT(connection_->StatementStats().Cached, 0u);
    connection_->ExecSQL("ALTER TABLE T ADD NOTE NVARCHAR(20)");
    EXPECT_EQ(connection_->StatementStats().Cached, 0u);
    q->Close();
    q->Open();
    EXPECT_EQ(q->FieldCount(), 4u);

    // Dropped and made again under the same name with other columns.
    connection_->ExecSQL("DROP TABLE T");
    connection_->ExecSQL("CREATE TABLE T (ID INT PRIMARY KEY, CODE NVARCHAR(5))");
    connection_->ExecSQL("INSERT INTO T VALUES (1, 'Ğ')");
    q->Close();
    q->Open();
    ASSERT_EQ(q->FieldCount(), 2u);
    EXPECT_EQ(q->FieldByName("CODE").AsString(), "Ğ");
}

TEST_P(StatementReuse, ClosingTheConnectionReleasesItsStatements) {
    auto q = MakeQuery("SELECT * FROM T");
    q->Open();
    connection_->Close();
    EXPECT_EQ(connection_->StatementStats().Cached, 0u);
    connection_->Open();
    q->Open();
    EXPECT_EQ(q->RecordCount(), 2);
}

// Only SQLite's own connector notices a schema change made by another connection.
TEST(SqliteStatementReuse, AStatementKeptBeforeAnotherConnectionChangedTheTableReadsTheNewTable) {
    platform::test::TempDatabase db;
    auto connection = db.ConnectWithSchema(kSchema, Provider::Sqlite);
    Query q;
    q.SetConnection(connection.get());
    q.SetSQL("SELECT * FROM T ORDER BY ID");
    q.Open();
    auto other = db.Connect(Provider::Sqlite);
    other->ExecSQL("DROP TABLE T");
    other->ExecSQL("CREATE TABLE T (ID INT PRIMARY KEY, KIND NVARCHAR(5))");
    other->ExecSQL("INSERT INTO T VALUES (7, 'x')");
    q.Close();
    q.Open();
    ASSERT_EQ(q.FieldCount(), 2u);
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 7);
}

// The columns of a kept statement are described again when another connection gave its table as many
// columns under other names and types.
TEST(SqliteStatementReuse, AKeptStatementDescribesTheColumnsOfTheTableItNowReads) {
    platform::test::TempDatabase db;
    auto connection = db.ConnectWithSchema(kSchema, Provider::Sqlite);
    Query q;
    q.SetConnection(connection.get());
    q.SetSQL("SELECT * FROM T ORDER BY ID");
    q.Open();
    ASSERT_EQ(q.FieldCount(), 3u);
    EXPECT_EQ(q.Fields(2).DataType(), FieldType::Float);
    auto other = db.Connect(Provider::Sqlite);
    other->ExecSQL("DROP TABLE T");
    other->ExecSQL("CREATE TABLE T (ID INT PRIMARY KEY, KIND NVARCHAR(5), DUE DATETIME)");
    other->ExecSQL("INSERT INTO T VALUES (7, 'Şişe', '2026-12-13 10:30:00')");
    q.Close();
    q.Open();
    ASSERT_EQ(q.FieldCount(), 3u);
    EXPECT_EQ(q.Fields(1).FieldName(), "KIND");
    EXPECT_EQ(q.FieldByName("KIND").AsString(), "Şişe");
    EXPECT_EQ(q.Fields(2).FieldName(), "DUE");
    EXPECT_EQ(q.Fields(2).DataType(), FieldType::DateTime);
    EXPECT_EQ(q.FindField("QTY"), nullptr);
}

// The detail of a master that comes back to the same row keeps its rows, unless the connection wrote.
TEST_P(StatementReuse, ADetailIsNotReadAgainForTheSameMasterRowUnlessTheDatabaseChanged) {
    auto master = MakeQuery("SELECT ID FROM T ORDER BY ID");
    auto detail = MakeQuery("SELECT LINENO, TEXT1 FROM D WHERE ID = :ID ORDER BY LINENO");
    master->Open();
    detail->SetMasterSource(master.get());
    detail->ParamByName("ID").SetAsInteger(1);
    detail->Open();
    ASSERT_EQ(detail->RecordCount(), 2);
    detail->Next();

    const auto reads = [&] {
        return connection_->StatementStats().Reused + connection_->StatementStats().Prepared;
    };
    std::uint64_t before = reads();
    master->First();  // the same row: no read, and the detail is on its first row again
    EXPECT_EQ(reads(), before);
    EXPECT_EQ(detail->FieldByName("LINENO").AsInteger(), 1);

    master->Next();
    EXPECT_EQ(detail->RecordCount(), 1);
    EXPECT_EQ(detail->FieldByName("TEXT1").AsString(), "c");

    master->First();
    EXPECT_EQ(detail->RecordCount(), 2);
    connection_->ExecSQL("UPDATE D SET TEXT1 = 'yeni' WHERE ID = 1 AND LINENO = 1");
    before = reads();
    master->First();
    EXPECT_GT(reads(), before);
    EXPECT_EQ(detail->FieldByName("TEXT1").AsString(), "yeni");
}

TEST(SchemaChange, IsToldByTheStatementsFirstWord) {
    EXPECT_TRUE(ChangesSchema("  -- note\r\n/* x */ create index I on T (A)"));
    EXPECT_TRUE(ChangesSchema("DROP TABLE T"));
    EXPECT_TRUE(ChangesSchema("ALTER TABLE T ADD B INT"));
    EXPECT_FALSE(ChangesSchema("UPDATE T SET CREATED = 1"));
    EXPECT_FALSE(ChangesSchema("SELECT 'DROP TABLE T'"));
    EXPECT_FALSE(ChangesSchema(""));
}

INSTANTIATE_TEST_SUITE_P(BothConnectors, StatementReuse, ::testing::Values(Provider::Sqlite, Provider::Odbc),
                         [](const auto& param) {
                             return param.param == Provider::Sqlite ? "Sqlite" : "Odbc";
                         });

}  // namespace
}  // namespace morvant::platform::db
