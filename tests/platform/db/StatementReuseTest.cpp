/*
 * Tests the cache of prepared statements kept per connection, running most cases once with the
 * SQLite connector and once with the ODBC connector, each on a fresh database built from
 * kStatementReuseSchema. The tests read the connection's StatementStats counters (Prepared,
 * Reused, Cached) before and after queries. That tells them whether a text was prepared anew or
 * taken from the cache, and whether a schema change or Close emptied the cache. The SQLite-only
 * tests change the table through a second connection and check that a kept statement then reads
 * and describes the new table. ParameterizeTrailingKey and ChangesSchema are also tested directly
 * on SQL text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/db/Query.h"
#include "platform/db/StatementCache.h"
#include "tests/platform/db/TempDatabase.h"

// Prepared statements kept per connection: taken again for the same text, never carrying one use's values
// into the next, and gone with a schema change or the connection.
namespace morvant::platform::db {
namespace {

// Row 1's NAME mixes non-ASCII letters, an ampersand and double quotes, so a reused statement must
// hand back the exact text. Row 2 is NULL in both nullable columns. D has two lines for ID 1 and
// one for ID 2, and the master-detail and trailing-key tests count on that.
const char* const kStatementReuseSchema = R"(
CREATE TABLE T (ID INT PRIMARY KEY, NAME NVARCHAR(40), QTY FLOAT);
INSERT INTO T VALUES (1, 'Çay & "şeker"', 2.5), (2, NULL, NULL);
CREATE TABLE D (ID INT NOT NULL, LINENO INT NOT NULL, TEXT1 NVARCHAR(20), PRIMARY KEY (ID, LINENO));
INSERT INTO D VALUES (1, 1, 'a'), (1, 2, 'b'), (2, 1, 'c');
)";

// Through ConnectorFixture, SetUp builds the schema over SQLite and then connects with the
// provider this test instance was given.
class StatementReuse : public platform::test::ConnectorFixture {
  protected:
    StatementReuse() : ConnectorFixture(kStatementReuseSchema) {}
};

// One Query is opened four times with IDs 1, 2, 3 and 1. Only the first open prepares and the
// other three reuse, so Prepared grows by 1 and Reused by 3. ID 3 matches no row, and the reused
// statement must come back empty rather than still showing the previous row.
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
    // Only the growth since before is checked, so statements the connection prepared before the
    // loop don't count.
    EXPECT_EQ(after.Prepared - before.Prepared, 1u);
    EXPECT_EQ(after.Reused - before.Reused, 3u);
}

// A use that fails half way (one value missing) leaves nothing behind for the next use of the text.
TEST_P(StatementReuse, ValuesOfOneUseNeverReachTheNext) {
    const std::string insert = "INSERT INTO T (ID, NAME, QTY) VALUES (?, ?, ?)";
    connection_->Execute(insert, {Variant(10), Variant(std::string("ilk")), Variant(1.5)}, 30);
    // One value for three placeholders must fail with DatabaseError. The next use of the same text
    // then binds explicit NULLs, and the reads below show they stay NULL rather than taking 'ilk'
    // and 1.5 from the first use.
    EXPECT_THROW(connection_->Execute(insert, {Variant(11)}, 30), DatabaseError);
    connection_->Execute(insert, {Variant(12), Variant::Null(), Variant::Null()}, 30);
    auto q = MakeQuery("SELECT ID, NAME, QTY FROM T WHERE ID >= 10 ORDER BY ID");
    q->Open();
    // Row 11 was never written because its insert failed, so only IDs 10 and 12 are found.
    ASSERT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->FieldByName("NAME").AsString(), "ilk");
    q->Next();
    EXPECT_EQ(q->FieldByName("ID").AsInteger(), 12);
    EXPECT_TRUE(q->FieldByName("NAME").IsNull());
    EXPECT_TRUE(q->FieldByName("QTY").IsNull());
}

// An ALTER sent through this connection must empty the cache, so reopening the same Query sees 4
// columns rather than the 3 the old statement described.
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
    // After a DROP and CREATE under the same name, the reopened Query describes the 2 new columns
    // and reads the new row.
    connection_->ExecSQL("CREATE TABLE T (ID INT PRIMARY KEY, CODE NVARCHAR(5))");
    connection_->ExecSQL("INSERT INTO T VALUES (1, 'Ğ')");
    q->Close();
    q->Open();
    ASSERT_EQ(q->FieldCount(), 2u);
    EXPECT_EQ(q->FieldByName("CODE").AsString(), "Ğ");
}

// Close must leave no cached statement behind. After the connection is opened again, the same
// Query still opens and reads both rows.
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
    // `other` is a second connection on the same file, so its DROP and CREATE never pass through
    // `connection`. q's kept statement must still notice the change; reading the single row with
    // ID 7 proves it reads the new table.
    platform::test::TempDatabase db;
    auto connection = db.ConnectWithSchema(kStatementReuseSchema, Provider::Sqlite);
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
    // The new table has the same count of columns, 3, so a check by column count alone would miss
    // the change. The test looks at names, the type of column 2 (Float before, DateTime after) and
    // the absence of QTY.
    platform::test::TempDatabase db;
    auto connection = db.ConnectWithSchema(kStatementReuseSchema, Provider::Sqlite);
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
    // The detail is tied to the master through SetMasterSource and reads the D lines of the
    // master's current ID. reads() adds Reused and Prepared, so it grows each time the connection
    // runs a statement.
    auto master = MakeQuery("SELECT ID FROM T ORDER BY ID");
    auto detail = MakeQuery("SELECT LINENO, TEXT1 FROM D WHERE ID = :ID ORDER BY LINENO");
    master->Open();
    detail->SetMasterSource(master.get());
    detail->ParamByName("ID").SetAsInteger(1);
    detail->Open();
    ASSERT_EQ(detail->RecordCount(), 2);
    // Moving the detail to its second line lets the next step show that returning to the same
    // master row puts it back on LINENO 1.
    detail->Next();

    const auto reads = [&] {
        return connection_->StatementStats().Reused + connection_->StatementStats().Prepared;
    };
    std::uint64_t before = reads();
    master->First();  // the same row: no read, and the detail is on its first row again
    EXPECT_EQ(reads(), before);
    EXPECT_EQ(detail->FieldByName("LINENO").AsInteger(), 1);

    // Moving to the master's ID 2 runs the detail again, giving one line, "c".
    master->Next();
    EXPECT_EQ(detail->RecordCount(), 1);
    EXPECT_EQ(detail->FieldByName("TEXT1").AsString(), "c");

    master->First();
    EXPECT_EQ(detail->RecordCount(), 2);
    // This write goes through the same connection, so the next First on the unchanged master row
    // must read the detail again and show the updated text.
    connection_->ExecSQL("UPDATE D SET TEXT1 = 'yeni' WHERE ID = 1 AND LINENO = 1");
    before = reads();
    master->First();
    EXPECT_GT(reads(), before);
    EXPECT_EQ(detail->FieldByName("TEXT1").AsString(), "yeni");
}

// Texts that differ only in the key they end with share one prepared statement, and each reads its own rows.
TEST_P(StatementReuse, TextsEndingInAKeyShareOneStatement) {
    // The four texts differ only in their final number, so ParameterizeTrailingKey turns them into
    // one text with a parameter. Each one must still return the rows for its own ID: 2, 1, 0 and
    // 2.
    const StatementCacheStats before = connection_->StatementStats();
    for (int id : {1, 2, 3, 1}) {
        auto q = MakeQuery("SELECT LINENO, TEXT1 FROM D WHERE ID = " + std::to_string(id));
        q->Open();
        EXPECT_EQ(q->RecordCount(), id == 1 ? 2 : id == 2 ? 1 : 0) << id;
        if (id == 2) {
            EXPECT_EQ(q->FieldByName("TEXT1").AsString(), "c");
        }
    }
    // A quoted key is the text as written: on a text column "0042" is not "42".
    connection_->ExecSQL("INSERT INTO D VALUES (7, 1, '0042')");
    // Both texts end in a quoted key, but their row counts differ. The quoted key is therefore
    // bound as the text written, not as the number 42.
    auto quoted = MakeQuery("SELECT ID FROM D WHERE TEXT1 = '0042'");
    quoted->Open();
    EXPECT_EQ(quoted->RecordCount(), 1);
    auto unpadded = MakeQuery("SELECT ID FROM D WHERE TEXT1 = '42'");
    unpadded->Open();
    EXPECT_EQ(unpadded->RecordCount(), 0);
    // With a parameter of its own before the key, too.
    auto q = MakeQuery("SELECT TEXT1 FROM D WHERE LINENO = :L AND ID = 1");
    // The query's own :L parameter and the parameter made from the trailing key must both be
    // bound. LINENO 2 of ID 1 gives "b".
    q->ParamByName("L").SetAsInteger(2);
    q->Open();
    EXPECT_EQ(q->FieldByName("TEXT1").AsString(), "b");
    // On SQLite the whole test comes to four new preparations since before. The ODBC connector's
    // count isn't checked.
    if (GetParam() == Provider::Sqlite) {
        EXPECT_EQ(connection_->StatementStats().Prepared - before.Prepared, 4u);
    }
}

// Sql is the input. Text is the rewritten text expected, with the key replaced by ?, and Value is
// the number the key is expected to parse to.
struct KeyCase {
    const char* Name;
    const char* Sql;
    const char* Text;  // nullptr: left as it is
    std::int64_t Value;
};

class TrailingKeys : public ::testing::TestWithParam<KeyCase> {};

// Quoted is expected to be set exactly when the input holds a single quote. In every accepted case
// the only quotes are the ones around the key.
TEST_P(TrailingKeys, OnlyAPlainKeyAfterWhereBecomesAParameter) {
    const KeyCase& c = GetParam();
    const std::optional<TrailingKey> key = ParameterizeTrailingKey(c.Sql);
    if (c.Text == nullptr) {
        // gtest evaluates the streamed text only when the expectation fails, that is only when key
        // holds a value.
        EXPECT_FALSE(key.has_value()) << key->Text;
        return;
    }
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->Text, c.Text);
    EXPECT_EQ(key->Value, c.Value);
    EXPECT_EQ(key->Quoted, std::string_view(c.Sql).find('\'') != std::string_view::npos);
}

// The accepted cases cover a key after AND, no blanks with a trailing CR LF dropped, an 18-digit
// key, a quoted key with leading zeros (value 42), and subqueries or parentheses before the
// statement's own WHERE. The refused cases include a key of 19 nines (beyond std::int64_t), signs,
// fractions, exponents, names, operators other than =, other literals or variables, comments,
// non-SELECT or multiple statements, and keys in HAVING, ORDER BY or a subquery.
INSTANTIATE_TEST_SUITE_P(
    StatementCache, TrailingKeys,
    ::testing::Values(
        KeyCase{"Plain", "SELECT * FROM V A WHERE A.COMPANYID = 1 AND A.RECEIPTID = 1910",
                "SELECT * FROM V A WHERE A.COMPANYID = 1 AND A.RECEIPTID = ?", 1910},
        KeyCase{"NoBlanksTrailingNewline", " select X from T where ID=42\r\n", " select X from T where ID=?",
                42},
        KeyCase{"LargestKey", "SELECT X FROM T WHERE ID = 999999999999999999", "SELECT X FROM T WHERE ID = ?",
                999999999999999999},
        KeyCase{"Quoted", "SELECT X FROM T WHERE ID = '0042' ", "SELECT X FROM T WHERE ID = ?", 42},
        KeyCase{"QuotedNotNumber", "SELECT X FROM T WHERE ID = 'A42'", nullptr, 0},
        KeyCase{"QuotedWithOtherLiteral", "SELECT X FROM T WHERE N = 'x' AND ID = '42'", nullptr, 0},
        KeyCase{"TooLong", "SELECT X FROM T WHERE ID = 9999999999999999999", nullptr, 0},
        KeyCase{"Negative", "SELECT X FROM T WHERE ID = -5", nullptr, 0},
        KeyCase{"Fraction", "SELECT X FROM T WHERE QTY = 2.5", nullptr, 0},
        KeyCase{"Exponent", "SELECT X FROM T WHERE QTY = 1e5", nullptr, 0},
        KeyCase{"NameEndingInDigits", "SELECT X FROM T WHERE ID = COL5", nullptr, 0},
        KeyCase{"LessOrEqual", "SELECT X FROM T WHERE ID <= 5", nullptr, 0},
        KeyCase{"NotEqual", "SELECT X FROM T WHERE ID != 5", nullptr, 0},
        KeyCase{"NoWhere", "SELECT A = 5", nullptr, 0},
        KeyCase{"WhereInAName", "SELECT A = 5 FROM NOWHERE", nullptr, 0},
        KeyCase{"Update", "UPDATE T SET X = 1 WHERE ID = 5", nullptr, 0},
        KeyCase{"Selector", "SELECTOR X FROM T WHERE ID = 5", nullptr, 0},
        KeyCase{"TwoStatements", "DELETE FROM T; SELECT X FROM T WHERE ID = 5", nullptr, 0},
        KeyCase{"Comment", "SELECT X FROM T WHERE ID = 1 -- = 5", nullptr, 0},
        KeyCase{"StringLiteral", "SELECT X FROM T WHERE N = 'a' AND ID = 5", nullptr, 0},
        KeyCase{"Variable", "SELECT X FROM T WHERE N = @N AND ID = 5", nullptr, 0},
        KeyCase{"NoNumber", "SELECT X FROM T WHERE ID = ", nullptr, 0},
        // Only the statement's own WHERE counts: one inside parentheses belongs to a subquery.
        KeyCase{"SubqueriesBeforeItsWhere",
                "SELECT A.*,(SELECT C FROM ACT WHERE ACTID=A.ACTID) AS C FROM V A LEFT OUTER JOIN N B ON "
                "A.NOTEID = B.ID WHERE A.COMPANYID = 1AND A.RECEIPTID = 1910",
                "SELECT A.*,(SELECT C FROM ACT WHERE ACTID=A.ACTID) AS C FROM V A LEFT OUTER JOIN N B ON "
                "A.NOTEID = B.ID WHERE A.COMPANYID = 1AND A.RECEIPTID = ?",
                1910},
        KeyCase{"ParenthesesInItsWhere", "SELECT X FROM T WHERE (A = 1 OR B IN (SELECT B FROM U)) AND ID=7",
                "SELECT X FROM T WHERE (A = 1 OR B IN (SELECT B FROM U)) AND ID=?", 7},
        KeyCase{"QuotedAfterDerivedTable",
                "SELECT X FROM (SELECT ID, X FROM U WHERE K = 1) S WHERE S.ID = '42'",
                "SELECT X FROM (SELECT ID, X FROM U WHERE K = 1) S WHERE S.ID = ?", 42},
        KeyCase{"SecondSelectOfAUnion", "SELECT A FROM T WHERE B = 1 UNION ALL SELECT A FROM U WHERE C = 5",
                "SELECT A FROM T WHERE B = 1 UNION ALL SELECT A FROM U WHERE C = ?", 5},
        KeyCase{"WhereOnlyInASubquery",
                "SELECT (SELECT MAX(B) FROM U WHERE U.A = T.A) FROM T JOIN U ON U.ID = 5", nullptr, 0},
        KeyCase{"WhereOnlyInADerivedTable",
                "SELECT * FROM (SELECT * FROM T WHERE A = 1) S JOIN U ON U.ID = 5", nullptr, 0},
        KeyCase{"WhereInAnExpression", "SELECT X FROM T JOIN U ON U.ID = (SELECT 1 WHERE 1 = 1) AND U.K = 5",
                nullptr, 0},
        KeyCase{"KeyInsideASubquery", "SELECT X FROM T WHERE EXISTS (SELECT 1 FROM U WHERE U.ID = 5", nullptr,
                0},
        KeyCase{"UnpairedParenthesis", "SELECT X FROM T WHERE A = F(1)) AND ID = 5", nullptr, 0},
        KeyCase{"KeyInHaving", "SELECT A FROM T WHERE B = 1 GROUP BY A HAVING COUNT(*) = 5", nullptr, 0},
        KeyCase{"KeyInOrderBy", "SELECT A FROM T WHERE B = 1 ORDER BY A = 5", nullptr, 0},
        KeyCase{"WhereInAStringLiteral", "SELECT 'WHERE' AS W FROM T JOIN U ON U.ID = 5", nullptr, 0},
        KeyCase{"ParenthesisInAStringLiteral", "SELECT X FROM T WHERE N = ')' AND ID = 5", nullptr, 0},
        KeyCase{"WhereInAQuotedName", "SELECT \"WHERE\" FROM T JOIN U ON U.ID = 5", nullptr, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& p) { return std::string(p.param.Name); });

// Leading blanks and both kinds of comment are skipped and case is ignored. Only a first word of
// CREATE, DROP or ALTER counts, so such a word later in the statement or inside a literal does
// not, and empty text is false.
TEST(SchemaChange, IsToldByTheStatementsFirstWord) {
    EXPECT_TRUE(ChangesSchema("  -- note\r\n/* x */ create index I on T (A)"));
    EXPECT_TRUE(ChangesSchema("DROP TABLE T"));
    EXPECT_TRUE(ChangesSchema("ALTER TABLE T ADD B INT"));
    EXPECT_FALSE(ChangesSchema("UPDATE T SET CREATED = 1"));
    EXPECT_FALSE(ChangesSchema("SELECT 'DROP TABLE T'"));
    EXPECT_FALSE(ChangesSchema(""));
}

// The test names end in Sqlite or Odbc, after the provider.
INSTANTIATE_TEST_SUITE_P(BothConnectors, StatementReuse, ::testing::Values(Provider::Sqlite, Provider::Odbc),
                         [](const auto& param) {
                             return param.param == Provider::Sqlite ? "Sqlite" : "Odbc";
                         });

}  // namespace
}  // namespace morvant::platform::db
