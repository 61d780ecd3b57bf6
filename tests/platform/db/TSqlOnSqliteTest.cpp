/*
 * Tests the translation of T-SQL-style text into SQL that SQLite runs, mostly end to end through a
 * Query on a SQLite connection. The cases cover TOP, DECLAREd variables filled from named
 * parameters, CONVERT with style 104, ISNULL, GETDATE, CHARINDEX, LEN, + on text, N'' literals and
 * a number glued to AND. SetUp builds STOCK and UNITS on a fresh file. Run opens the query with
 * its named parameters bound and joins the first column of every row with "|", writing NULL for
 * null, so each case compares one string. TranslateTSqlToSqlite is also called directly to show
 * literals and comments pass through unchanged.
 */
#include "platform/db/TSqlOnSqlite.h"

#include <gtest/gtest.h>

#include "platform/db/Query.h"
#include "tests/platform/db/TempDatabase.h"

namespace morvant::platform::db {
namespace {

// The three TRANSDATE values lie one second before, exactly at and eight hours after the start of
// the day the CONVERT tests compare with. Somun's CODE is NULL for the ISNULL test.
class TSqlOnSqlite : public ::testing::Test {
  protected:
    void SetUp() override {
        connection_ = db_.Connect(Provider::Sqlite);
        connection_->ExecScript(R"(
CREATE TABLE STOCK (COMPANYID INT, STOCKID INT, UNITID INT, NAME NVARCHAR(30), CODE NVARCHAR(10), TRANSDATE DATETIME);
INSERT INTO STOCK VALUES (1, 10, 5, 'Vida', 'V1', '2026-12-12 23:59:59');
INSERT INTO STOCK VALUES (1, 11, 6, 'Somun', NULL, '2026-12-13 00:00:00');
INSERT INTO STOCK VALUES (2, 10, 7, 'Pul', 'P', '2026-12-14 08:00:00');
CREATE TABLE UNITS (COMPANYID INT, STOCKID INT, ITEMNO INT, UNITID INT);
INSERT INTO UNITS VALUES (1, 10, 1, 50), (1, 10, 2, 51), (1, 10, 3, 52);
)");
    }

    // The first column of every row, joined with "|".
    std::string Run(const std::string& sql, std::vector<std::pair<std::string, Variant>> params = {}) {
        Query q;
        q.SetConnection(connection_.get());
        q.SetSQL(sql);
        for (auto& [name, value] : params) {
            q.ParamByName(name).SetValue(value);
        }
        q.Open();
        std::string out;
        for (; !q.Eof(); q.Next()) {
            if (!out.empty()) {
                out += '|';
            }
            out += q.Fields(0).IsNull() ? std::string("NULL") : q.Fields(0).AsString();
        }
        return out;
    }

    platform::test::TempDatabase db_;
    std::unique_ptr<Connection> connection_;
};

TEST_F(TSqlOnSqlite, Top) {
    // STOCKID descending gives 11, 10, 10, and COMPANYID then breaks the tie, so TOP 2 gives
    // 11|10. The other cases use TOP with parentheses and TOP inside a subquery.
    EXPECT_EQ(Run("SELECT TOP 2 STOCKID FROM STOCK ORDER BY STOCKID DESC, COMPANYID"), "11|10");
    EXPECT_EQ(Run("SELECT TOP (1) NAME FROM STOCK WHERE COMPANYID = 1 ORDER BY NAME"), "Somun");
    EXPECT_EQ(Run("SELECT NAME FROM STOCK WHERE STOCKID = (SELECT TOP 1 STOCKID FROM UNITS ORDER BY ITEMNO) "
                  "AND COMPANYID = 1"),
              "Vida");
}

// The variables come from :COMPANYID and :STOCKID across line breaks. TOP 2 limits only the UNITS
// member to items 1 and 2 of 3, while ORDER BY 1 sorts the whole union behind the STOCK member's
// 0.
TEST_F(TSqlOnSqlite, TopInsideAUnionLimitsOnlyItsMember) {
    EXPECT_EQ(Run("DECLARE\n  @COMPANYID INT,\n  @STOCKID INT \n\nSELECT @COMPANYID = :COMPANYID, @STOCKID = "
                  ":STOCKID\n\n"
                  "SELECT 0 ITEMNO, UNITID FROM STOCK\nWHERE COMPANYID=@COMPANYID\nAND STOCKID = @STOCKID  \n"
                  "UNION ALL\nSELECT TOP 2 ITEMNO, UNITID FROM UNITS\nWHERE COMPANYID=@COMPANYID\n"
                  "AND STOCKID = @STOCKID  \nORDER BY 1",
                  {{"COMPANYID", 1}, {"STOCKID", 10}}),
              "0|1|2");
}

// Style 104 reads day.month.year. Only Vida's time lies before the start of the converted day, and
// a converted DATE prints as year-month-day.
TEST_F(TSqlOnSqlite, ConvertDateStyle104) {
    EXPECT_EQ(Run("SELECT NAME FROM STOCK WHERE TRANSDATE < CONVERT(DATE,'13.12.2026', 104) ORDER BY NAME"),
              "Vida");
    EXPECT_EQ(Run("SELECT CONVERT(DATE, '05.01.2026', 104)"), "2026-01-05");
}

// The DATETIME starts at midnight, so Somun at exactly 00:00:00 passes >=. Day 31 in February is
// refused with DatabaseError instead of rolling into March.
TEST_F(TSqlOnSqlite, ConvertDateTimeStyle104) {
    EXPECT_EQ(
        Run("SELECT NAME FROM STOCK WHERE TRANSDATE >= CONVERT(DATETIME, '13.12.2026', 104) ORDER BY NAME"),
        "Pul|Somun");
    EXPECT_THROW(Run("SELECT CONVERT(DATETIME, '31.02.2026', 104)"), DatabaseError);
}

TEST_F(TSqlOnSqlite, DeclaredVariablesTakeTheirParameters) {
    EXPECT_EQ(Run("DECLARE @_CompID INT, @_Root INT\nSELECT @_CompID = :CID, @_Root = :ROOT\n"
                  "SELECT NAME FROM STOCK WHERE COMPANYID = @_CompID AND STOCKID = @_Root",
                  {{"CID", 2}, {"ROOT", 10}}),
              "Pul");
    // Parameters keep the order of the original text.
    Query q;
    // This Query has no connection, yet its parameters follow the order of :B and :A in the text,
    // not the order the WHERE uses the variables.
    q.SetSQL("DECLARE @B INT, @A INT SELECT @B = :B, @A = :A SELECT 1 WHERE @A = 1 AND @B = 2");
    ASSERT_EQ(q.Parameters().Count(), 2u);
    EXPECT_EQ(q.Parameters()[0].Name(), "B");
}

TEST_F(TSqlOnSqlite, IsNull) {
    // ISNULL gives its second argument for NULL. Ordered by STOCKID and then COMPANYID, this
    // yields V1, P and then Somun's "-".
    EXPECT_EQ(Run("SELECT ISNULL(CODE, '-') FROM STOCK ORDER BY STOCKID, COMPANYID"), "V1|P|-");
    EXPECT_EQ(Run("SELECT NAME FROM STOCK WHERE ISNULL(CODE,'')='' "), "Somun");
}

TEST_F(TSqlOnSqlite, GetDate) {
    // The result is 19 characters of year-month-day hours:minutes:seconds. Its first ten
    // characters must match today's ISO date, and it compares as text with date literals.
    const std::string now = Run("SELECT GETDATE()");
    EXPECT_EQ(now.size(), 19u) << now;
    EXPECT_EQ(now.substr(0, 10), DateTime::Today().ToIsoDate());
    EXPECT_EQ(
        Run("SELECT CASE WHEN GETDATE() > '2000-01-01 00:00:00' AND GETDATE() < '2999-01-01' THEN 1 END"),
        "1");
}

TEST_F(TSqlOnSqlite, CharIndex) {
    // The position is counted from 1, case is ignored and a missing needle gives 0. In the last
    // case the start is 3 in 'aşbş', and the second ş is found at 4, counting characters, not
    // UTF-8 bytes.
    EXPECT_EQ(Run("SELECT CHARINDEX('_eArsiv', 'DTP_eArsiv')"), "4");
    EXPECT_EQ(Run("SELECT CHARINDEX('_earsiv', 'DTP_EARSIV')"), "4");  // case does not matter
    EXPECT_EQ(Run("SELECT CHARINDEX('x', 'DTP')"), "0");
    EXPECT_EQ(Run("SELECT CHARINDEX('ş', 'aşbş', 3)"), "4");
}

TEST_F(TSqlOnSqlite, Len) {
    // Trailing blanks are not counted and the non-ASCII letters count one each, giving 4.
    EXPECT_EQ(Run("SELECT LEN('ŞİŞE  ')"), "4");
    EXPECT_EQ(Run("SELECT NAME FROM STOCK WHERE LEN(NAME) =3"), "Pul");
    // A length compared with a text literal compares as numbers, as on SQL Server.
    EXPECT_EQ(Run("SELECT NAME FROM STOCK WHERE LEN(NAME) ='3' AND LEN(LTRIM(NAME)) > '2'"), "Pul");
}

TEST_F(TSqlOnSqlite, StringPlus) {
    // + joins text when its operands are text, adds when they are numbers (UNITID 5 plus 1 is 6),
    // and accepts alias-qualified columns.
    EXPECT_EQ(Run("SELECT NAME + ' ' + CODE + '/' + NAME FROM STOCK WHERE STOCKID = 10 AND COMPANYID = 1"),
              "Vida V1/Vida");
    EXPECT_EQ(Run("SELECT UNITID + 1 FROM STOCK WHERE STOCKID = 10 AND COMPANYID = 1"), "6");
    EXPECT_EQ(Run("SELECT S.NAME+'-'+S.CODE FROM STOCK S WHERE S.COMPANYID = 2"), "Pul-P");
}

TEST_F(TSqlOnSqlite, NumberGluedToAKeyword) {
    // "1AND" must read as the number 1 followed by AND.
    EXPECT_EQ(Run("SELECT NAME FROM STOCK WHERE COMPANYID = 1AND STOCKID = 11"), "Somun");
}

TEST_F(TSqlOnSqlite, NationalTextLiteral) {
    EXPECT_EQ(Run("SELECT N'Şişe'"), "Şişe");
}

TEST_F(TSqlOnSqlite, LiteralsAndCommentsStayUntouched) {
    // TOP, ISNULL( and GETDATE() inside a literal or a comment are left untouched. When run,
    // ":NAME" inside a literal is not taken as a parameter.
    EXPECT_EQ(TranslateTSqlToSqlite("SELECT 'TOP 1 ISNULL(' -- GETDATE()\nFROM T"),
              "SELECT 'TOP 1 ISNULL(' -- GETDATE()\nFROM T");
    EXPECT_EQ(Run("SELECT 'a + b', 'x:NAME'"), "a + b");
}

}  // namespace
}  // namespace morvant::platform::db
