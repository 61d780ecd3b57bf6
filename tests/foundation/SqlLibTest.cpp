/*
 * Tests the SqlLib helpers against a SQLite COMPANY table made for each test. The fixture installs
 * a ScopedEnvironment whose DefaultConnection returns the test connection, so helpers called
 * without a connection use it. TearDown drops that environment before the connection and database
 * go.
 */
#include "foundation/SqlLib.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/host/Environment.h"
#include "tests/platform/db/TempDatabase.h"

namespace morvant::foundation {
namespace {

using platform::db::Connection;
using platform::db::Provider;

class SqlLib : public ::testing::Test {
  protected:
    void SetUp() override {
        connection_ = db_.Connect(Provider::Sqlite);
        connection_->ExecScript(
            "CREATE TABLE COMPANY (COMPANYID INT PRIMARY KEY, CURRCODE VARCHAR(3), RATE FLOAT);"
            "INSERT INTO COMPANY VALUES (1, 'TRY', 2.5), (2, NULL, 0);");
        environment_.emplace([c = connection_.get()](platform::host::Environment& e) {
            e.DefaultConnection = [c] { return c; };
        });
    }
    void TearDown() override { environment_.reset(); }

    platform::test::TempDatabase db_;
    std::unique_ptr<Connection> connection_;
    std::optional<platform::host::ScopedEnvironment> environment_;
};

TEST_F(SqlLib, GetSqlValueGivesTheFirstColumnAsText) {
    EXPECT_EQ(GetSqlValue("SELECT CURRCODE FROM COMPANY WHERE COMPANYID = 1"), "TRY");
    EXPECT_EQ(GetSqlValue("SELECT CURRCODE FROM COMPANY WHERE COMPANYID = 2"), "");   // NULL
    EXPECT_EQ(GetSqlValue("SELECT CURRCODE FROM COMPANY WHERE COMPANYID = 99"), "");  // no rows
    EXPECT_EQ(GetSqlValue("SELECT COUNT(*) FROM COMPANY"), "2");
    // RATE 2.5 comes back as "2,5", with a comma as the decimal separator.
    EXPECT_EQ(GetSqlValue("SELECT RATE FROM COMPANY WHERE COMPANYID = 1", connection_.get()), "2,5");
    EXPECT_THROW(GetSqlValue("SELECT NOPE FROM COMPANY"), platform::db::DatabaseError);
}

TEST_F(SqlLib, WithoutAnyConnectionTheConstructorRaises) {
    // A nested environment without any default connection: a TdataClass given SQL text raises,
    // while one given empty text stays closed.
    const platform::host::ScopedEnvironment none(
        [](platform::host::Environment& e) { e.DefaultConnection = {}; });
    EXPECT_THROW(TdataClass("SELECT 1"), std::exception);
    TdataClass idle("");  // empty text: a closed query, nothing raised
    EXPECT_FALSE(idle.Active());
}

TEST_F(SqlLib, FieldCountIsTheNumberOfRecords) {
    auto q = OpenDataClass("SELECT COMPANYID, CURRCODE, RATE FROM COMPANY");
    // FieldCount gives the number of rows, 2, not the three selected columns.
    EXPECT_EQ(q->FieldCount(), 2);
    EXPECT_EQ(q->GetItemAsVariant("CURRCODE"), platform::db::Variant("TRY"));
    q->Next();
    EXPECT_TRUE(q->GetItemAsVariant("CURRCODE").IsNull());
    q->Close();
    // After Close, FieldCount raises. The try/catch checks the message text, which EXPECT_THROW
    // alone would not.
    try {
        q->FieldCount();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "TDataClass DataSet=Closed");
    }
    // On the closed query, GetItemAsVariant gives Variant(1) instead of raising.
    EXPECT_EQ(q->GetItemAsVariant("CURRCODE"), platform::db::Variant(1));
}

TEST_F(SqlLib, ReQuerySqlExecutesOrOpens) {
    TdataClass q("");
    EXPECT_FALSE(q.Active());
    // With true the text is executed and the query stays closed; with false it is opened, and
    // reads the 'USD' that the update wrote.
    q.ReQuerySql("UPDATE COMPANY SET CURRCODE = 'USD' WHERE COMPANYID = 2", true);
    EXPECT_FALSE(q.Active());
    q.ReQuerySql("SELECT CURRCODE FROM COMPANY WHERE COMPANYID = 2", false);
    EXPECT_EQ(q.Fields(0).AsString(), "USD");
}

}  // namespace
}  // namespace morvant::foundation
