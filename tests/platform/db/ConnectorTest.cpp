/*
 * Runs one set of dataset checks against two connectors: SQLite directly, and SQLite through its
 * ODBC driver. Each instance takes its provider from the test parameter and gets a fixture built
 * from kSchema. The tests drive Query objects made by MakeQuery on the fixture's connection_. They
 * open queries, move through rows and read typed fields, bind named parameters, post edits by key,
 * link detail queries to a master and group writes into transactions. Where the tests must see
 * what another reader sees, they open a second connection through db_. The SqliteFile and
 * ReadTransactionFile tests build their own TempDatabase and delete or replace its file under an
 * open connection.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Query.h"
#include "tests/platform/db/TempDatabase.h"

// The same dataset behaviour through the SQLite connector and through ODBC (the SQLite ODBC driver).
namespace morvant::platform::db {
namespace {

// Rows 2 and 3 of company 1 are equal outside their keys, so only a key-based WHERE can tell them
// apart. Row 2 has an empty CODE beside NULLs, and company 2's row has a NULL NAME beside an empty
// NOTE, which lets the tests tell NULL from empty text. LINES gives item 1/1 two lines, 1/2 one
// and 2/1 one, the counts the master-detail tests expect.
const char* const kSchema = R"(
CREATE TABLE ITEMS (
  COMPANYID INT NOT NULL,
  ITEMID INT NOT NULL,
  NAME NVARCHAR(50),
  CODE VARCHAR(10),
  QTY FLOAT,
  PRICE DECIMAL(18,2),
  ACTIVE BIT,
  TRANSDATE DATETIME,
  DUEDATE DATE,
  NOTE TEXT,
  BIG BIGINT,
  PRIMARY KEY (COMPANYID, ITEMID));
INSERT INTO ITEMS VALUES (1, 1, 'Şişe', 'A1', 2.5, 10.25, 1, '2026-12-13 10:30:00', '2026-12-20', 'uzun not', 1234567890123);
INSERT INTO ITEMS VALUES (1, 2, 'Kutu', '', NULL, 3.5, 0, NULL, NULL, NULL, NULL);
INSERT INTO ITEMS VALUES (1, 3, 'Kutu', '', NULL, 3.5, 0, NULL, NULL, NULL, NULL);
INSERT INTO ITEMS VALUES (2, 1, NULL, NULL, 1, 1, NULL, '2026-01-02 00:00:00', NULL, '', 0);
CREATE TABLE LINES (COMPANYID INT NOT NULL, ITEMID INT NOT NULL, LINENO INT NOT NULL, TEXT1 NVARCHAR(20),
  PRIMARY KEY (COMPANYID, ITEMID, LINENO));
INSERT INTO LINES VALUES (1, 1, 1, 'a'), (1, 1, 2, 'b'), (1, 2, 1, 'c'), (2, 1, 1, 'd');
)";

class Connector : public platform::test::ConnectorFixture {
  protected:
    Connector() : ConnectorFixture(kSchema) {}
};

TEST_P(Connector, ReadsTypedValuesAndKeepsNullApartFromEmpty) {
    // The ORDER BY fixes the row order as (1,1), (1,2), (1,3), (2,1), which the Next and Last
    // steps below rely on.
    auto q = MakeQuery("SELECT * FROM ITEMS ORDER BY COMPANYID, ITEMID");
    q->Open();
    ASSERT_EQ(q->RecordCount(), 4);
    EXPECT_EQ(q->FieldByName("COMPANYID").DataType(), FieldType::Integer);
    EXPECT_EQ(q->FieldByName("QTY").DataType(), FieldType::Float);
    EXPECT_EQ(q->FieldByName("ACTIVE").DataType(), FieldType::Boolean);
    EXPECT_EQ(q->FieldByName("TRANSDATE").DataType(), FieldType::DateTime);
    EXPECT_EQ(q->FieldByName("BIG").DataType(), FieldType::LargeInt);

    EXPECT_EQ(q->FieldByName("NAME").AsString(), "Şişe");
    EXPECT_EQ(q->FieldByName("CODE").AsString(), "A1");
    EXPECT_DOUBLE_EQ(q->FieldByName("QTY").AsFloat(), 2.5);
    // PRICE is declared DECIMAL but is read here through AsFloat.
    EXPECT_DOUBLE_EQ(q->FieldByName("PRICE").AsFloat(), 10.25);
    EXPECT_TRUE(q->FieldByName("ACTIVE").AsBoolean());
    EXPECT_EQ(q->FieldByName("TRANSDATE").AsDateTime(), DateTime::FromParts(2026, 12, 13, 10, 30));
    // A date-time reads as text in day.month.year form with the seconds.
    EXPECT_EQ(q->FieldByName("TRANSDATE").AsString(), "13.12.2026 10:30:00");
    EXPECT_EQ(q->FieldByName("DUEDATE").AsDateTime(), DateTime::FromParts(2026, 12, 20));
    EXPECT_EQ(q->FieldByName("NOTE").AsString(), "uzun not");
    EXPECT_EQ(q->FieldByName("BIG").AsLargeInt(), 1234567890123);
    EXPECT_EQ(q->FieldByName("COMPANYID").Value(), Variant(1));

    // Moves to (1,2), where CODE is empty text and QTY and TRANSDATE are NULL.
    q->Next();
    EXPECT_FALSE(q->FieldByName("CODE").IsNull());  // empty text
    EXPECT_EQ(q->FieldByName("CODE").AsString(), "");
    EXPECT_TRUE(q->FieldByName("QTY").IsNull());
    EXPECT_TRUE(q->FieldByName("QTY").Value().IsNull());
    EXPECT_TRUE(q->FieldByName("TRANSDATE").IsNull());
    // A NULL read as a float gives 0.0 instead of throwing.
    EXPECT_EQ(q->FieldByName("QTY").AsFloat(), 0.0);

    // The last row (2,1) has a midnight TRANSDATE, and its text form drops the time, unlike row
    // (1,1) above.
    q->Last();
    EXPECT_TRUE(q->FieldByName("NAME").IsNull());
    EXPECT_FALSE(q->FieldByName("NOTE").IsNull());
    EXPECT_EQ(q->FieldByName("TRANSDATE").AsString(), "02.01.2026");

    // A missing field gives nullptr from FindField but throws from FieldByName.
    EXPECT_EQ(q->FindField("MISSING"), nullptr);
    EXPECT_THROW(q->FieldByName("MISSING"), DataSetError);
}

// SQLite keeps whatever is stored in a column of any declared type. A value that is no number or date of its
// column's type is no value of that type: every typed read refuses it, naming the column and the value, while
// the text read shows it as stored. Nothing is guessed, not even a number in the Turkish format. The row can
// still be changed in its other columns, and the refused value stays as it was.
TEST_P(Connector, AValueThatIsNotOfItsColumnsTypeIsRefusedByTheTypedReads) {
    struct Case {
        const char* column;
        const char* stored;
    };
    // Covers a word, Turkish-style decimals, an empty string, trailing letters, hex, a fraction in
    // an integer column, a word in a bit column, a month of 13 and 31 February.
    const Case cases[] = {
        {"QTY", "yüz"},
        {"QTY", "1.234,50"},
        {"QTY", "12,5"},
        {"QTY", ""},
        {"BIG", "12abc"},
        {"BIG", "0x10"},
        {"BIG", "12.5"},
        {"ACTIVE", "evet"},
        {"TRANSDATE", "dün akşam"},
        {"TRANSDATE", "2026-13-01"},
        {"DUEDATE", "31.02.2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = '" + c.stored + "'");
        // Puts the value into row (1,2) as text through a parameter cast to TEXT.
        auto store = MakeQuery(std::string("UPDATE ITEMS SET ") + c.column +
                               " = CAST(:V AS TEXT) WHERE COMPANYID = 1 AND ITEMID = 2");
        store->ParamByName("V").SetAsString(c.stored);
        store->ExecSQL();

        auto q = MakeQuery(std::string("SELECT COMPANYID, ITEMID, CODE, ") + c.column +
                           " FROM ITEMS WHERE COMPANYID = 1 ORDER BY ITEMID");
        // Open lands on ITEMID 1, so the Next is needed to reach the row just written. Index 3 is
        // the column under test.
        q->Open();
        q->Next();
        const Field& f = q->Fields(3);
        EXPECT_FALSE(f.IsNull());
        EXPECT_EQ(f.AsString(), c.stored);
        // Each typed read and Value must throw a DataSetError whose text contains the column name
        // and the stored value in single quotes.
        const std::vector<std::pair<const char*, std::function<void()>>> reads = {
            {"AsFloat", [&] { f.AsFloat(); }},       {"AsInteger", [&] { f.AsInteger(); }},
            {"AsLargeInt", [&] { f.AsLargeInt(); }}, {"AsBoolean", [&] { f.AsBoolean(); }},
            {"AsDateTime", [&] { f.AsDateTime(); }}, {"Value", [&] { f.Value(); }},
        };
        for (const auto& [name, read] : reads) {
            try {
                read();
                ADD_FAILURE() << name << " read a value";
            } catch (const DataSetError& e) {
                EXPECT_NE(std::string(e.what()).find(c.column), std::string::npos)
                    << name << ": " << e.what();
                EXPECT_NE(std::string(e.what()).find(std::string("'") + c.stored + "'"), std::string::npos)
                    << name << ": " << e.what();
            }
        }
        // Changing another column and posting must work even though one column of the row cannot
        // be read as its type.
        q->Edit();
        q->FieldByName("CODE").SetAsString("B2");
        q->Post();
        auto again = MakeQuery(std::string("SELECT CODE, ") + c.column +
                               " AS V FROM ITEMS WHERE COMPANYID = 1 AND ITEMID = 2");
        again->Open();
        EXPECT_EQ(again->FieldByName("CODE").AsString(), "B2");
        // The post must not have rewritten the refused value: it is still the same text and still
        // fails AsFloat.
        EXPECT_EQ(again->FieldByName("V").AsString(), c.stored);
        EXPECT_THROW(again->FieldByName("V").AsFloat(), DataSetError);
    }
}

TEST_P(Connector, BindsNamedParametersAlsoWhenUsedTwice) {
    auto q = MakeQuery(
        "SELECT ITEMID FROM ITEMS WHERE COMPANYID = :CID AND (ITEMID = :ID OR ITEMID = :ID + 1) "
        "AND TRANSDATE IS NULL = :NODATE ORDER BY ITEMID");
    // :ID appears twice but counts once, so the list holds three names in first-seen order.
    ASSERT_EQ(q->Parameters().Count(), 3u);
    EXPECT_EQ(q->Parameters()[0].Name(), "CID");
    EXPECT_EQ(q->Parameters()[1].Name(), "ID");
    q->ParamByName("CID").SetAsInteger(1);
    // The lowercase "id" still finds ID, so parameter lookup ignores case.
    q->ParamByName("id").SetAsInteger(2);
    // "TRANSDATE IS NULL = :NODATE" with true keeps only rows without a date. With CID 1 and ID 2,
    // items 2 and 3 match and both have NULL TRANSDATE, giving two rows.
    q->ParamByName("NODATE").SetAsBoolean(true);
    q->Open();
    ASSERT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->FieldByName("ITEMID").AsInteger(), 2);
    q->Next();
    EXPECT_EQ(q->FieldByName("ITEMID").AsInteger(), 3);

    // :NAME is bound once but used twice. AND binds before OR, so only (1,1) matches: its name
    // fits and 10:30 is at or after midnight of 13 December. Company 2's NULL name does not match
    // because :NAME is not NULL.
    auto byText = MakeQuery(
        "SELECT COUNT(*) AS N FROM ITEMS WHERE NAME = :NAME AND TRANSDATE >= :D OR "
        "(NAME IS NULL AND :NAME IS NULL)");
    byText->ParamByName("NAME").SetAsString("Şişe");
    byText->ParamByName("D").SetAsDateTime(DateTime::FromParts(2026, 12, 13));
    byText->Open();
    EXPECT_EQ(byText->FieldByName("N").AsInteger(), 1);
    EXPECT_THROW(q->ParamByName("NOPE"), DataSetError);
}

TEST_P(Connector, ExecuteAnswersRowsAffected) {
    auto q = MakeQuery("UPDATE ITEMS SET CODE = :CODE WHERE COMPANYID = :CID");
    q->ParamByName("CODE").SetAsString("Z");
    q->ParamByName("CID").SetAsInteger(1);
    // Company 1 has three rows, and company 99 has none.
    EXPECT_EQ(q->ExecSQL(), 3);
    q->ParamByName("CID").SetAsInteger(99);
    EXPECT_EQ(q->ExecSQL(), 0);
    // ExecSQL runs the statement without opening the query as a dataset.
    EXPECT_FALSE(q->Active());
}

TEST_P(Connector, PostsAnEditedRowByItsKeyOnly) {
    auto q = MakeQuery("SELECT * FROM ITEMS WHERE COMPANYID = 1 AND NAME = 'Kutu' ORDER BY ITEMID");
    q->Open();
    ASSERT_EQ(q->RecordCount(), 2);  // rows 2 and 3 hold equal non-key values
    // Moves to ITEMID 3, the second of the two look-alike rows.
    q->Next();
    q->Edit();
    q->FieldByName("CODE").SetAsString("NEW");
    q->FieldByName("TRANSDATE").SetAsDateTime(DateTime::FromParts(2026, 5, 6, 7, 8, 9));
    // While editing, OldValue keeps the fetched value and NewValue holds the pending one.
    EXPECT_EQ(q->FieldByName("CODE").OldValue(), Variant(""));
    EXPECT_EQ(q->FieldByName("CODE").NewValue(), Variant("NEW"));
    q->Post();
    EXPECT_EQ(q->FieldByName("CODE").AsString(), "NEW");

    auto check = MakeQuery(
        "SELECT ITEMID, CODE, TRANSDATE FROM ITEMS WHERE COMPANYID = 1 AND ITEMID IN (2, 3) ORDER BY ITEMID");
    check->Open();
    // Row 2 is untouched, so the UPDATE was bounded by the key alone and not by the other column
    // values.
    EXPECT_EQ(check->FieldByName("CODE").AsString(), "");
    check->Next();
    EXPECT_EQ(check->FieldByName("CODE").AsString(), "NEW");
    EXPECT_EQ(check->FieldByName("TRANSDATE").AsDateTime(), DateTime::FromParts(2026, 5, 6, 7, 8, 9));
}

TEST_P(Connector, PostingARowThatIsGoneRaises) {
    auto q = MakeQuery("SELECT * FROM ITEMS WHERE COMPANYID = 2");
    q->Open();
    // The row is deleted behind the open query, which still shows it.
    EXPECT_EQ(connection_->ExecSQL("DELETE FROM ITEMS WHERE COMPANYID = 2"), 1);
    q->Edit();
    q->FieldByName("CODE").SetAsString("X");
    // The update finds no row, so Post throws. The query stays in Edit, and Cancel is needed
    // before anything else.
    EXPECT_THROW(q->Post(), DataSetError);  // no silent success
    EXPECT_EQ(q->State(), DataSetState::Edit);
    q->Cancel();
    // Deleting the vanished row is refused the same way.
    EXPECT_THROW(q->Delete(), DataSetError);
}

TEST_P(Connector, InsertsAndDeletesThroughTheQuery) {
    auto q = MakeQuery("SELECT * FROM LINES WHERE COMPANYID = 1 ORDER BY ITEMID, LINENO");
    q->Open();
    q->Append();
    q->FieldByName("COMPANYID").SetAsInteger(1);
    q->FieldByName("ITEMID").SetAsInteger(9);
    q->FieldByName("LINENO").SetAsInteger(1);
    q->FieldByName("TEXT1").SetAsString("yeni");
    q->Post();
    // Company 1 had lines a, b and c. Adding (1,9,1) and deleting the first row, a, leaves three
    // lines. Ordered by ITEMID, b comes first and the new line comes last.
    q->First();
    q->Delete();
    q->Requery();
    ASSERT_EQ(q->RecordCount(), 3);
    q->Last();
    EXPECT_EQ(q->FieldByName("TEXT1").AsString(), "yeni");
    q->First();
    EXPECT_EQ(q->FieldByName("TEXT1").AsString(), "b");
}

TEST_P(Connector, PostingToAViewNeedsNamedKeys) {
    connection_->ExecScript("CREATE VIEW VE_LINES AS SELECT * FROM LINES");
    auto q = MakeQuery("SELECT * FROM VE_LINES WHERE COMPANYID = 2");
    q->Open();
    q->Edit();
    q->FieldByName("TEXT1").SetAsString("x");
    // Without UpdateTable and KeyFields, a post through the view is refused.
    EXPECT_THROW(q->Post(), DataSetError);
    q->Cancel();
    q->UpdateTable = "LINES";
    // Key names are separated by semicolons and, together with UpdateTable, aim the UPDATE at the
    // base table.
    q->KeyFields = "COMPANYID;ITEMID;LINENO";
    q->Edit();
    q->FieldByName("TEXT1").SetAsString("x");
    q->Post();
    q->Requery();
    EXPECT_EQ(q->FieldByName("TEXT1").AsString(), "x");
}

TEST_P(Connector, DetailWithParametersFollowsTheMaster) {
    auto master = MakeQuery("SELECT COMPANYID, ITEMID FROM ITEMS ORDER BY COMPANYID, ITEMID");
    auto detail =
        MakeQuery("SELECT * FROM LINES WHERE COMPANYID = :COMPANYID AND ITEMID = :ITEMID ORDER BY LINENO");
    master->Open();
    // The detail's parameters share names with the master's fields, so each master move reruns the
    // detail with that row's values.
    detail->SetMasterSource(master.get());
    detail->ParamByName("COMPANYID").SetAsInteger(1);
    detail->ParamByName("ITEMID").SetAsInteger(1);
    detail->Open();
    // For master rows (1,1), (1,2), (1,3) and (2,1), the detail holds 2, 1, 0 and 1 lines in turn.
    EXPECT_EQ(detail->RecordCount(), 2);
    master->Next();
    EXPECT_EQ(detail->RecordCount(), 1);
    EXPECT_EQ(detail->FieldByName("TEXT1").AsString(), "c");
    master->Next();
    EXPECT_EQ(detail->RecordCount(), 0);
    master->Last();
    EXPECT_EQ(detail->FieldByName("TEXT1").AsString(), "d");
}

TEST_P(Connector, DetailWithoutParametersFiltersItsRows) {
    auto master = MakeQuery("SELECT COMPANYID, ITEMID FROM ITEMS ORDER BY COMPANYID, ITEMID");
    auto detail = MakeQuery("SELECT * FROM LINES ORDER BY COMPANYID, ITEMID, LINENO");
    master->Open();
    detail->Open();
    // With no parameters, MasterFields restricts the detail's already-fetched rows to those whose
    // COMPANYID and ITEMID equal the master's current row.
    detail->MasterFields = "COMPANYID;ITEMID";
    detail->SetMasterSource(master.get());
    master->First();
    EXPECT_EQ(detail->RecordCount(), 2);
    detail->Next();
    EXPECT_EQ(detail->FieldByName("TEXT1").AsString(), "b");
    detail->Next();
    // Master (1,1) has only lines a and b, so a second Next reaches Eof.
    EXPECT_TRUE(detail->Eof());
    master->Last();
    EXPECT_EQ(detail->RecordCount(), 1);
    EXPECT_EQ(detail->FieldByName("TEXT1").AsString(), "d");
}

TEST_P(Connector, ReportsTheDriversErrorText) {
    auto q = MakeQuery("SELECT * FROM NO_SUCH_TABLE");
    try {
        q->Open();
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        // The driver's message, which names the missing table, reaches the caller.
        EXPECT_NE(std::string(e.what()).find("NO_SUCH_TABLE"), std::string::npos) << e.what();
    }
    // A failed Open leaves the query inactive.
    EXPECT_FALSE(q->Active());
}

TEST_P(Connector, ClosingTheConnectionClosesItsQueries) {
    auto q = MakeQuery("SELECT * FROM ITEMS");
    q->Open();
    int disconnects = 0;
    connection_->OnDisconnect = [&](Connection&, EventStatus& status) {
        EXPECT_EQ(status, EventStatus::OK);
        ++disconnects;
    };
    // Closing the connection must deactivate its open query and raise OnDisconnect exactly once
    // with an OK status.
    connection_->Close();
    EXPECT_FALSE(connection_->Connected());
    EXPECT_FALSE(q->Active());
    EXPECT_EQ(disconnects, 1);
    // The query does not reconnect by itself: opening it on a closed connection throws.
    EXPECT_THROW(q->Open(), DatabaseError);
}

// The statements from BeginWrites to the end are one transaction on either connector: another connection
// sees none of them before the commit; rolled back, or with a commit that comes after a statement the
// database refused, none of them is there; committed, all of them. After it each statement commits itself.
TEST_P(Connector, WritesFromBeginToEndAreOneTransaction) {
    // The trigger aborts any update that makes QTY negative, which gives the test a statement the
    // database refuses.
    connection_->ExecSQL(
        "CREATE TRIGGER NO_NEGATIVE BEFORE UPDATE OF QTY ON ITEMS WHEN NEW.QTY < 0 BEGIN "
        "SELECT RAISE(ABORT, 'QTY eksi olamaz'); END");
    // A second connection to the same file sees only committed data. Items 2 and 3 start with NULL
    // QTY, which qty reports as -1.
    auto other = db_.Connect(Provider::Sqlite);
    auto qty = [&](int item) {
        Query q;
        q.SetConnection(other.get());
        q.SetSQL("SELECT IFNULL(QTY, -1) FROM ITEMS WHERE COMPANYID = 1 AND ITEMID = " +
                 std::to_string(item));
        q.Open();
        return q.Fields(0).AsFloat();
    };

    connection_->BeginWrites();
    EXPECT_EQ(connection_->ExecSQL("UPDATE ITEMS SET QTY = 7 WHERE COMPANYID = 1 AND ITEMID = 2"), 1);
    // The first update succeeded and the second was refused. The rollback must undo the first too,
    // so item 2 is still -1.
    EXPECT_THROW(connection_->ExecSQL("UPDATE ITEMS SET QTY = -1 WHERE COMPANYID = 1 AND ITEMID = 3"),
                 DatabaseError);
    connection_->RollbackWrites();
    EXPECT_EQ(qty(2), -1);

    connection_->BeginWrites();
    connection_->ExecSQL("UPDATE ITEMS SET QTY = 7 WHERE COMPANYID = 1 AND ITEMID = 2");
    connection_->ExecSQL("UPDATE ITEMS SET QTY = 8 WHERE COMPANYID = 1 AND ITEMID = 3");
    connection_->CommitWrites();
    // Both updates appear to the other connection only after CommitWrites.
    EXPECT_EQ(qty(2), 7);
    EXPECT_EQ(qty(3), 8);

    // Outside BeginWrites each statement commits at once and is visible immediately.
    connection_->ExecSQL("UPDATE ITEMS SET QTY = 9 WHERE COMPANYID = 1 AND ITEMID = 2");
    EXPECT_EQ(qty(2), 9);
}

// A failure that passes by itself is told apart from a statement the database refuses.
TEST(UnavailableFailure, PassingFailuresAreToldFromRefusals) {
    struct Case {
        Provider On;
        DatabaseError Error;
        bool Passes;
    };
    // With a general SQLSTATE like HY000, the native code decides: 1222 passes and 3609 is
    // refused. For SQLite, code 19, with or without the bits above its low byte, is a refusal.
    const Case cases[] = {
        {Provider::Odbc, DatabaseError("Communication link failure", "08S01"), true},
        {Provider::Odbc, DatabaseError("Login timeout expired", "HYT00"), true},
        {Provider::Odbc, DatabaseError("Query timeout expired", "HYT01"), true},
        {Provider::Odbc, DatabaseError("was deadlocked on lock resources", "40001", 1205), true},
        {Provider::Odbc, DatabaseError("Lock request time out period exceeded", "HY000", 1222), true},
        {Provider::Odbc, DatabaseError("String or binary data would be truncated", "22001", 8152), false},
        {Provider::Odbc,
         DatabaseError("The UPDATE statement conflicted with the CHECK constraint", "23000", 547), false},
        {Provider::Odbc, DatabaseError("The UPDATE permission was denied", "42000", 229), false},
        {Provider::Odbc, DatabaseError("The transaction ended in the trigger", "HY000", 3609), false},
        {Provider::Sqlite, DatabaseError("database is locked", {}, 5), true},
        {Provider::Sqlite, DatabaseError("disk I/O error", {}, 10 | (4 << 8)), true},
        {Provider::Sqlite, DatabaseError("CHECK constraint failed", {}, 19 | (1 << 8)), false},
        {Provider::Sqlite, DatabaseError("ERP kuralı", {}, 19), false},
    };
    for (const Case& c : cases) {
        // A connection built only with a provider and an empty path is enough for the check. It is
        // never opened.
        const Connection db(c.On, "");
        EXPECT_EQ(IsUnavailableFailure(db, c.Error), c.Passes) << c.Error.what();
    }
    // An exception that is no DatabaseError never counts as unavailable.
    EXPECT_FALSE(IsUnavailableFailure(Connection(Provider::Odbc, ""), std::runtime_error("x")));
}

// The SQLite ODBC driver takes the statement time-out as a lock wait only, so this runs on SQLite's
// connector.
TEST_P(Connector, CommandTimeOutStopsALongStatement) {
    if (GetParam() == Provider::Odbc) {
        GTEST_SKIP() << "the SQLite ODBC driver does not interrupt a running statement";
    }
    // Counting to two billion runs far past the time-out.
    auto q = MakeQuery(
        "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 2000000000) "
        "SELECT COUNT(*) FROM N");
    q->SetCommandTimeout(1);
    EXPECT_THROW(q->Open(), DatabaseError);
    // After the interrupted statement, the same connection still serves the next query.
    EXPECT_TRUE(connection_->Connected());
    auto after = MakeQuery("SELECT COUNT(*) AS N FROM ITEMS");
    after->Open();
    EXPECT_EQ(after->FieldByName("N").AsInteger(), 4);
}

// A file that cannot be a database fails at once, naming its path.
TEST(SqliteFile, OpeningAnUnusableFileFailsAtOnceWithItsPath) {
    platform::test::TempDatabase db;
    const std::filesystem::path folder = std::filesystem::path(db.Path()).parent_path();
    // Two paths that cannot open as a database: a file of 4096 'x' bytes and a directory.
    std::ofstream(folder / "text.db") << std::string(4096, 'x');
    std::filesystem::create_directory(folder / "folder.db");
    for (const std::filesystem::path& file : {folder / "text.db", folder / "folder.db"}) {
        Connection connection(Provider::Sqlite, file.string());
        const auto started = std::chrono::steady_clock::now();
        try {
            connection.Open();
            ADD_FAILURE() << file << " opened";
        } catch (const DatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
        // The failure must come within five seconds.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
        EXPECT_FALSE(connection.Connected());
    }
}

// A database file deleted or replaced under an open connection is a lost connection: nothing reaches the
// old file, and opening again reaches the new one.
TEST(SqliteFile, ADeletedOrReplacedFileIsALostConnection) {
    platform::test::TempDatabase db;
    auto connection = db.ConnectWithSchema(kSchema, Provider::Sqlite);
    const std::filesystem::path file = db.Path();
    const std::filesystem::path copy = file.string() + ".copy";
    // The copy holds the same data in a separate file. Renaming it over the path replaces the
    // database under the open connection.
    std::filesystem::copy_file(file, copy);
    EXPECT_TRUE(connection->Connected());

    std::filesystem::rename(copy, file);
    // Connected reports the replaced file as a lost connection, and the next write throws instead
    // of reaching the old file.
    EXPECT_FALSE(connection->Connected());
    EXPECT_TRUE(connection->Lost());
    EXPECT_THROW(connection->ExecSQL("UPDATE ITEMS SET NAME = 'eski' WHERE ITEMID = 1"), DatabaseError);
    // Opening again reaches the new file at the same path, where the update finds its row.
    connection->Open();
    EXPECT_TRUE(connection->Connected());
    EXPECT_EQ(connection->ExecSQL("UPDATE ITEMS SET NAME = 'yeni' WHERE COMPANYID = 1 AND ITEMID = 1"), 1);

    std::filesystem::remove(file);
    EXPECT_FALSE(connection->Connected());
}

// A write among the reads of a read transaction runs on its own at once, as it would without one, and stays
// when the work fails afterwards; a transaction the caller begins inside it is the caller's to end.
TEST_P(Connector, AWriteAmongTheReadsOfAReadTransactionIsCommittedOnItsOwn) {
    auto names = MakeQuery("SELECT NAME FROM ITEMS WHERE COMPANYID = 1 AND ITEMID = :ID");
    const auto nameSeenElsewhere = [&] {
        auto other = db_.Connect(Provider::Sqlite);
        Query q("other");
        q.SetConnection(other.get());
        q.SetSQL("SELECT NAME FROM ITEMS WHERE COMPANYID = 1 AND ITEMID = 1");
        q.Open();
        return q.Fields(0).AsString();
    };
    try {
        // Inside the read transaction, the UPDATE is committed at once: the other connection and a
        // reopened query both see 'Çanta' before the scope ends.
        ReadTransaction reads(connection_.get());
        names->ParamByName("ID").SetAsInteger(1);
        names->Open();
        EXPECT_EQ(names->Fields(0).AsString(), "Şişe");
        EXPECT_EQ(connection_->ExecSQL("UPDATE ITEMS SET NAME = 'Çanta' WHERE COMPANYID = 1 AND ITEMID = 1"),
                  1);
        EXPECT_EQ(nameSeenElsewhere(), "Çanta");
        names->Close();
        names->Open();
        EXPECT_EQ(names->Fields(0).AsString(), "Çanta");
        throw std::runtime_error("the work fails after its write");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(nameSeenElsewhere(), "Çanta");

    {
        ReadTransaction reads(connection_.get());
        names->Close();
        names->Open();
        // A transaction begun by hand inside the read transaction outlives its scope. Only the
        // caller's ROLLBACK below ends it, so the name goes back to 'Çanta'.
        connection_->ExecSQL("BEGIN TRANSACTION");
        connection_->ExecSQL("UPDATE ITEMS SET NAME = 'geri alınır' WHERE COMPANYID = 1 AND ITEMID = 1");
    }
    connection_->ExecSQL("ROLLBACK TRANSACTION");
    EXPECT_EQ(nameSeenElsewhere(), "Çanta");
    EXPECT_TRUE(connection_->Connected());
}

// The file check is made once per read transaction, not per statement: reads that began on the file go on
// reading it when the path is replaced or deleted, but nothing is written any more, neither into the old
// file nor into the new one, and the next piece of work finds the connection lost.
struct FileChange {
    const char* Name;
    // Delete removes the path. Otherwise the path is replaced by a copy of the file.
    bool Delete;           // else replaced by a copy
    bool BetweenReadWork;  // else while the reads go on
};

// Gives gtest a readable form of the parameter: just its Name.
void PrintTo(const FileChange& change, std::ostream* os) {
    *os << change.Name;
}

class ReadTransactionFile : public ::testing::TestWithParam<FileChange> {};

TEST_P(ReadTransactionFile, ReplacementStopsWritesAndTheNextWork) {
    platform::test::TempDatabase db;
    auto connection = db.ConnectWithSchema(kSchema, Provider::Sqlite);
    const std::filesystem::path file = db.Path();
    const std::filesystem::path old = file.string() + ".old";
    const std::filesystem::path copy = file.string() + ".copy";
    std::filesystem::copy_file(file, copy);
    // The hard link keeps the original file's content reachable after the path is deleted or
    // replaced, so the loop at the end can check it.
    std::filesystem::create_hard_link(file, old);
    const auto change = [&] {
        GetParam().Delete ? (void)std::filesystem::remove(file) : std::filesystem::rename(copy, file);
    };
    const auto name = [&] {
        Query q("qry");
        q.SetConnection(connection.get());
        q.SetSQL("SELECT NAME FROM ITEMS WHERE COMPANYID = 1 AND ITEMID = 1");
        q.Open();
        return q.Fields(0).AsString();
    };
    const std::string write = "UPDATE ITEMS SET NAME = 'yazılmamalı' WHERE COMPANYID = 1 AND ITEMID = 1";

    // Between pieces of work, the next ReadTransaction checks the file at its start, so both the
    // read and the write throw.
    if (GetParam().BetweenReadWork) {
        {
            ReadTransaction reads(connection.get());
            EXPECT_EQ(name(), "Şişe");
        }
        change();
        ReadTransaction reads(connection.get());
        EXPECT_THROW(name(), DatabaseError);
        EXPECT_THROW(connection->ExecSQL(write), DatabaseError);
    } else {
        // During the reads, the open read keeps using the old file. The write is refused with the
        // code that the UnavailableFailure cases pair with a communication link failure.
        ReadTransaction reads(connection.get());
        EXPECT_EQ(name(), "Şişe");
        change();
        EXPECT_EQ(name(), "Şişe");
        try {
            connection->ExecSQL(write);
            ADD_FAILURE() << "the write reached a database file";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.SqlState(), "08S01") << e.what();
        }
    }
    EXPECT_FALSE(connection->Connected());
    EXPECT_TRUE(connection->Lost());
    // Whichever files exist afterwards, through the hard link or at the path, still hold 'Şişe',
    // so the write reached neither of them.
    for (const std::filesystem::path& path : {old, file}) {
        if (!std::filesystem::exists(path)) {
            continue;
        }
        Connection reader(Provider::Sqlite, path.string());
        reader.Open();
        Query q("qry");
        q.SetConnection(&reader);
        q.SetSQL("SELECT NAME FROM ITEMS WHERE COMPANYID = 1 AND ITEMID = 1");
        q.Open();
        EXPECT_EQ(q.Fields(0).AsString(), "Şişe") << path;
    }
}

// Three cases, each named from its Name field. There is no case for a deletion between pieces of
// work.
INSTANTIATE_TEST_SUITE_P(SqliteFile, ReadTransactionFile,
                         ::testing::Values(FileChange{"ReplacedWhileReading", false, false},
                                           FileChange{"DeletedWhileReading", true, false},
                                           FileChange{"ReplacedBetweenTwoPiecesOfWork", false, true}),
                         [](const auto& change) { return std::string(change.param.Name); });

// Every Connector test runs once per provider and is named by ProviderName.
INSTANTIATE_TEST_SUITE_P(BothConnectors, Connector, ::testing::Values(Provider::Sqlite, Provider::Odbc),
                         [](const auto& param) {
                             return std::string(platform::db::ProviderName(param.param));
                         });

}  // namespace
}  // namespace morvant::platform::db
