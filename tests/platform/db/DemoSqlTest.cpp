// The system's own SQL Server texts, run through the SQLite translation on the schema and demo data.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/db/Query.h"
#include "tests/platform/db/TempDatabase.h"

namespace morvant::platform::db {
namespace {

// Reads the whole file in binary mode, so \r\n line ends pass through unchanged. A file that
// cannot be opened yields empty text.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DemoSql : public ::testing::Test {
  protected:
    // Loads the schema and then the demo data inside one BEGIN/COMMIT, so the load is a single
    // transaction.
    void SetUp() override {
        connection_ = db_.Connect(Provider::Sqlite);
        connection_->ExecScript("BEGIN");
        connection_->ExecScript(ReadFile(std::string(MORVANT_SOURCE_DIR) + "/db/schema-sqlite.sql"));
        connection_->ExecScript(ReadFile(std::string(MORVANT_SOURCE_DIR) + "/db/demo.sql"));
        connection_->ExecScript("COMMIT");
    }

    // Joins the column's values with single spaces in row order, so a query with no rows gives "".
    std::string Ids(const std::string& sql, const std::string& column) {
        Query q;
        q.SetConnection(connection_.get());
        q.SetSQL(sql);
        q.Open();
        std::string out;
        for (; !q.Eof(); q.Next()) {
            out += (out.empty() ? "" : " ") + q.FieldByName(column).AsString();
        }
        return out;
    }

    platform::test::TempDatabase db_;
    std::unique_ptr<Connection> connection_;
};

// Concatenated into the texts below, it yields "102AND" with no space before the keyword.
const std::string kFilter =
    "COMPANYID = 1 AND CPERIODID = 102";  // glued to the next word, as the service does
// Day.month.year text, as style 104 in the CONVERT calls reads it.
const std::string kYearStart = "'01.01.2025 00:00:00'";

TEST_F(DemoSql, DueAccounts) {
    EXPECT_EQ(
        Ids("SELECT UNIID FROM EINVENTEGRATOR WHERE (((AUTOSENDDATE <= GETDATE()) OR (AUTOSENDDATE IS NULL)) "
            "AND ((AUTOSEND='1') OR (CHARINDEX('_eArsiv', ENTEGRATORCODE) > 0 AND AUTOSENDERECEIPT='1'))) "
            "AND "
            "(EFATURAREGISTERDATE IS NOT NULL OR EARSIVREGISTERDATE IS NOT NULL OR EIRSALIYEREGISTERDATE IS "
            "NOT NULL) ORDER BY UNIID",
            "UNIID"),
        "1 2 3 4 5");
}

TEST_F(DemoSql, InvoiceAndArchiveSelections) {
    // The first selection takes SALESTYPE 4 without an e-invoice GUID, and the second takes 5 and
    // 6 without an archive GUID. The \r\n breaks are kept within the texts.
    EXPECT_EQ(Ids("SELECT * FROM VE_INVOICE\r\nWHERE " + kFilter +
                      "AND TRANSTYPE IN(101,204) AND SALESTYPE = 4 AND TRANSDATE >= CONVERT(DATETIME, " +
                      kYearStart +
                      ", 104) AND (ISNULL(EINVGUID,'')  = '' OR EINVSTATUS = 'OFFL' ) AND STATUS='2'\r\n"
                      "ORDER BY TRANSTYPE, TRANSDATE",
                  "RECEIPTID"),
              "1001 1002 1003 1004");
    EXPECT_EQ(Ids("SELECT * FROM VE_INVOICE\r\nWHERE " + kFilter +
                      "AND TRANSTYPE IN(101,204) AND\r\n SALESTYPE "
                      "IN(5,6) AND TRANSDATE >= CONVERT(DATETIME, " +
                      kYearStart +
                      ", 104) AND (ISNULL(EARCHGUID,'')  = '' OR EINVSTATUS = 'OFFL' ) AND STATUS='2'\r\n"
                      "ORDER BY TRANSTYPE, TRANSDATE",
                  "RECEIPTID"),
              "1011 1012 1013");
}

TEST_F(DemoSql, DespatchSelection) {
    // The subquery text also glues "1AND", and it uses correlated subqueries against VE_DELIVERY
    // and TOP 1.
    EXPECT_EQ(Ids("SELECT * FROM VE_DELIVERY\r\nWHERE " + kFilter +
                      "AND (ISEDOC=1 OR RECEIPTTYPE IN(SELECT DOCUMENTTYPEID\r\nFROM DOCUMENTTYPE WHERE  "
                      "COMPANYID = "
                      "1AND DOCUMENTTYPEID = RECEIPTTYPE AND EDESPATCH = 1))\r\nAND  TRANSTYPE IN(102,220) "
                      "AND ACTID "
                      "IN (\r\nSELECT A.ACTID FROM ACT A\r\nWHERE A.COMPANYID = VE_DELIVERY.COMPANYID AND\r\n"
                      "A.ACTID = VE_DELIVERY.ACTID) AND TRANSDATE >= (\r\nSELECT TOP 1 CONVERT(DATE, "
                      "ISNULL(A.EIRSALIYEREGISTERDATE, TRANSDATE))\r\n FROM ACT A WHERE A.COMPANYID = "
                      "VE_DELIVERY.COMPANYID\r\n AND A.ACTID = VE_DELIVERY.ACTID)\r\nAND TRANSDATE >= "
                      "CONVERT(DATETIME, " +
                      kYearStart +
                      ", 104) AND (ISNULL(EDESGUID,'')  = '' OR EDESSTATUS = 'OFFL')\r\nORDER BY "
                      "TRANSTYPE,TRANSDATE",
                  "RECEIPTID"),
              "2001 2002");
}

// The send loop writes its answer back through the selection's row; the view's trigger carries it on.
TEST_F(DemoSql, WriteBackThroughTheSelectionView) {
    Query selection;
    selection.SetConnection(connection_.get());
    selection.SetSQL(
        "SELECT * FROM VE_INVOICE WHERE COMPANYID = 1 AND RECEIPTID IN (1001, 1002) ORDER BY RECEIPTID");
    // The selection reads a view, so the key fields are named for the post to find its row.
    selection.KeyFields = "COMPANYID;RECEIPTID";
    selection.Open();
    // Moves to RECEIPTID 1002. Only that row must change, as the check below shows.
    selection.Next();
    selection.Edit();
    selection.FieldByName("EINVSTATUSDESC").SetAsString("Gönderildi");
    selection.FieldByName("AUTOSENDED").SetAsBoolean(true);
    selection.Post();
    EXPECT_EQ(Ids("SELECT RECEIPTID FROM INVOICE WHERE COMPANYID = 1 AND AUTOSENDED = 1 AND EINVSTATUSDESC = "
                  "'Gönderildi' ORDER BY RECEIPTID",
                  "RECEIPTID"),
              "1002");

    selection.Edit();
    selection.FieldByName("EINVSTATUSDESC").SetAsString("ikinci");
    // The base row is deleted under the pending edit, so the post through the view finds nothing
    // and throws.
    EXPECT_EQ(connection_->ExecSQL("DELETE FROM INVOICE WHERE COMPANYID = 1 AND RECEIPTID = 1002"), 1);
    EXPECT_THROW(selection.Post(), DataSetError);  // the row is gone: no silent success
    selection.Cancel();
    // After the failed post, a direct UPDATE through the view still reaches the remaining row
    // 1001.
    EXPECT_EQ(connection_->ExecSQL(
                  "UPDATE VE_INVOICE SET EINVSTATUSDESC = 'x' WHERE COMPANYID = 1 AND RECEIPTID = 1001"),
              1);
}

}  // namespace
}  // namespace morvant::platform::db
