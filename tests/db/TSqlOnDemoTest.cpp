// The service's own SQL texts (SQL Server's dialect) run through the SQLite connection on the demo database:
// the due integrator accounts, the working period, the document selections, the linked documents, the unit
// conversion, and the write-back through the document views.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/Query.h"

namespace {

namespace fs = std::filesystem;
using morvant::platform::db::Connection;
using morvant::platform::db::Provider;
using morvant::platform::db::Query;
using Ids = std::set<std::string>;

// Reads the whole file as bytes. When the file cannot be opened no characters are copied and the
// result is empty, so a missing script raises no error here and only shows up later as failing
// expectations.
std::string ReadFileOrEmpty(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The due-account condition has three parts. The send date is reached or unset. Either automatic
// sending is on, or the integrator code holds '_eArsiv' and automatic receipt sending is on. At
// least one of the three register dates is set. GETDATE and CHARINDEX are SQL Server functions, so
// every test using this text also needs the connection to accept them on SQLite.
const std::string kDueFilter =
    "(((AUTOSENDDATE <= GETDATE()) OR (AUTOSENDDATE IS NULL)) AND ((AUTOSEND='1') OR (CHARINDEX('_eArsiv', "
    "ENTEGRATORCODE) > 0 AND AUTOSENDERECEIPT='1'))) AND (EFATURAREGISTERDATE IS NOT NULL OR "
    "EARSIVREGISTERDATE IS "
    "NOT NULL OR EIRSALIYEREGISTERDATE IS NOT NULL)";

// Each test gets a fresh SQLite database in a folder of its own, built from the schema script and
// then the demo data, so an edit made by one test is never seen by another.
class DemoOnConnection : public ::testing::Test {
  protected:
    void SetUp() override {
        // The steady clock's tick count keeps folders of separate runs apart in the shared
        // temporary directory.
        folder_ =
            fs::temp_directory_path() /
            ("morvant-demo-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(folder_);
        connection_ = std::make_unique<Connection>(Provider::Sqlite, (folder_ / "demo.db").string());
        connection_->Open();
        // The schema must run before the demo script, whose rows go into the tables it creates.
        connection_->ExecScript(ReadFileOrEmpty(fs::path(MORVANT_SOURCE_DIR) / "db" / "schema-sqlite.sql"));
        connection_->ExecScript(ReadFileOrEmpty(fs::path(MORVANT_SOURCE_DIR) / "db" / "demo.sql"));
    }
    void TearDown() override {
        // The connection is released first so the database file is closed before its folder is
        // removed.
        connection_.reset();
        // A failed removal is ignored so cleanup never fails a test.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // A column (the first when none is named) of every row of a query in the system's dialect.
    Ids Column(const std::string& sql, const std::string& field = {}) {
        Query query;
        query.SetConnection(connection_.get());
        query.SetSQL(sql);
        query.Open();
        // A set collapses duplicate values and loses row order, so ORDER BY in the texts has no
        // effect on the comparisons, and the expectations list each value once.
        Ids values;
        for (query.First(); !query.Eof(); query.Next())
            values.insert(field.empty() ? query.Fields(0).AsString() : query.FieldByName(field).AsString());
        return values;
    }

    // For tests that bind parameters on a Query of their own or call ExecSQL directly.
    Connection& Db() { return *connection_; }

  private:
    fs::path folder_;
    std::unique_ptr<Connection> connection_;
};

TEST_F(DemoOnConnection, DueAccountsAndTheSendingInterval) {
    // With no field named, SELECT * compares the table's first column. The "\r\n" breaks are kept
    // as the service's texts carry them.
    EXPECT_EQ(Column("SELECT *\r\nFROM EINVENTEGRATOR\r\nWHERE " + kDueFilter),
              (Ids{"1", "2", "3", "4", "5", "60", "61", "62", "63", "64", "65", "66", "67", "68", "69", "70",
                   "71", "72"}));
    // The sending interval is the largest SENDINGTIME among the due accounts, which is 10 in the
    // demo data.
    EXPECT_EQ(Column("SELECT MAX(SENDINGTIME) FROM EINVENTEGRATOR\r\nWHERE " + kDueFilter), (Ids{"10"}));
    // The working period is the VE_COMPANY row whose PARENTID is the company. Company 1 gives 102,
    // the CPERIODID the later selections filter on.
    EXPECT_EQ(
        Column("SELECT (SELECT COMPANYID FROM VE_COMPANY WHERE VE_COMPANY.PARENTID=COMPANY.COMPANYID)  AS "
               "CPERIODID FROM COMPANY WHERE COMPANYTYPE = 1 AND  COMPANYID=1"),
        (Ids{"102"}));
}

TEST_F(DemoOnConnection, SelectionsOfTheSendCycle) {
    const std::string filter = "COMPANYID = 1 AND CPERIODID = 102";
    // The e-invoice selection takes invoice types 101 and 204 with SALESTYPE 4, dated from 1
    // January 2025 (style 104 reads the text as day.month.year), with STATUS '2', and either
    // without an e-invoice GUID or with status 'OFFL'.
    EXPECT_EQ(
        Column(
            "SELECT * FROM VE_INVOICE\r\nWHERE " + filter +
                "AND TRANSTYPE IN(101,204) AND SALESTYPE = 4 AND TRANSDATE >= CONVERT(DATETIME, '01.01.2025 "
                "00:00:00', 104) AND (ISNULL(EINVGUID,'')  = '' OR EINVSTATUS = 'OFFL' ) AND STATUS='2'\r\n"
                "ORDER BY TRANSTYPE, TRANSDATE",
            "RECEIPTID"),
        (Ids{"1001", "1002", "1003", "1004"}));
    // The e-archive selection differs only in SALESTYPE 5 or 6 and in testing EARCHGUID, and it
    // gives a set of receipts disjoint from the e-invoice one.
    EXPECT_EQ(
        Column("SELECT * FROM VE_INVOICE\r\nWHERE " + filter +
                   "AND TRANSTYPE IN(101,204) AND\r\n SALESTYPE IN(5,6) AND TRANSDATE >= CONVERT(DATETIME, "
                   "'01.01.2025 00:00:00', 104) AND (ISNULL(EARCHGUID,'')  = '' OR EINVSTATUS = 'OFFL' ) AND "
                   "STATUS='2'\r\nORDER BY TRANSTYPE, TRANSDATE",
               "RECEIPTID"),
        (Ids{"1011", "1012", "1013"}));
    // The despatch selection takes delivery types 102 and 220 that are marked as an e-document or
    // belong to a document type with EDESPATCH = 1, for a customer present in ACT. The date must
    // be no earlier than 1 January 2025 and no earlier than that customer's e-despatch register
    // date; ISNULL falls back to the row's own date, so an unset register date never excludes it.
    // The row must have no despatch GUID or status 'OFFL'.
    EXPECT_EQ(
        Column("SELECT * FROM VE_DELIVERY\r\nWHERE " + filter +
                   "AND (ISEDOC=1 OR RECEIPTTYPE IN(SELECT DOCUMENTTYPEID\r\nFROM DOCUMENTTYPE WHERE  "
                   "COMPANYID = 1AND "
                   "DOCUMENTTYPEID = RECEIPTTYPE AND EDESPATCH = 1))\r\nAND  TRANSTYPE IN(102,220) AND ACTID "
                   "IN (\r\n"
                   "SELECT A.ACTID FROM ACT A\r\nWHERE A.COMPANYID = VE_DELIVERY.COMPANYID AND\r\nA.ACTID = "
                   "VE_DELIVERY.ACTID) AND TRANSDATE >= (\r\nSELECT TOP 1 CONVERT(DATE, "
                   "ISNULL(A.EIRSALIYEREGISTERDATE, TRANSDATE))\r\n FROM ACT A WHERE A.COMPANYID = "
                   "VE_DELIVERY.COMPANYID\r\n AND A.ACTID = VE_DELIVERY.ACTID)\r\nAND TRANSDATE >= "
                   "CONVERT(DATETIME, "
                   "'01.01.2025 00:00:00', 104) AND (ISNULL(EDESGUID,'')  = '' OR EDESSTATUS = "
                   "'OFFL')\r\nORDER BY "
                   "TRANSTYPE,TRANSDATE",
               "RECEIPTID"),
        (Ids{"2001", "2002"}));
    // The customer of an invoice, as the checks before sending read it.
    EXPECT_EQ(
        Column("SELECT B.TAXNO,B.TCNO,B.GIBETIKET FROM INVOICE A, ACT B WHERE A.COMPANYID = B.COMPANYID AND "
               "A.ACTID = B.ACTID AND A.RECEIPTID = 1011 AND A.COMPANYID = 1",
               "TCNO"),
        (Ids{"12345678950"}));
}

TEST_F(DemoOnConnection, LinkedDespatchesAndTheUnitConversion) {
    Query linked;
    linked.SetConnection(&Db());
    // T-SQL local variables take the named parameters once and are then used in the WHERE clause.
    // The query finds the deliveries whose lines point back, through ROOT and ROOTID, at invoice
    // 1002 of type 101.
    linked.SetSQL(
        "DECLARE \r\n @_CompID INT,\r\n @_Period INT,\r\n @_RootID INT,\r\n @_Root INT\r\n\r\nSELECT \r\n "
        "@_CompID = "
        ":CID,\r\n @_Period  = :CPID,\r\n @_Root = :ROOT,\r\n @_RootID = :ROOTID\r\n\r\nSELECT DISTINCT "
        "B.RECEIPTNO, "
        "B.TRANSDATE,\r\nB.TRANSTYPE,B.RECEIPTID,B.DOCUMENTNO\r\nFROM DELIVERYTRANS A, DELIVERY B\r\nWHERE "
        "A.COMPANYID = B.COMPANYID\r\nAND A.CPERIODID = B.CPERIODID\r\nAND A.RECEIPTID = B.RECEIPTID\r\nAND  "
        "A.COMPANYID = @_CompID\r\nAND  A.CPERIODID  =  @_Period\r\nAND A.ROOT = @_Root\r\nAND A.ROOTID = "
        "@_RootID");
    // The company and period are bound as text and the root values as integers, so both kinds of
    // binding meet the INT variables.
    linked.ParamByName("CID").SetAsString("1");
    linked.ParamByName("CPID").SetAsString("102");
    linked.ParamByName("ROOT").SetAsInteger(101);
    linked.ParamByName("ROOTID").SetAsInteger(1002);
    linked.Open();
    // ASSERT stops the test before a field is read from an empty result. The field is then read
    // without First, relying on Open standing on the first row.
    ASSERT_EQ(linked.RecordCount(), 1);
    EXPECT_EQ(linked.FieldByName("RECEIPTNO").AsString(), "IRS2026000000031");

    Query units;
    units.SetConnection(&Db());
    // The stock's own unit comes first as item 0, followed by at most two rows of VE_STOCKUNITS,
    // all ordered by ITEMNO.
    units.SetSQL(
        "DECLARE\r\n  @COMPANYID INT,\r\n  @STOCKID INT \r\n\r\nSELECT @COMPANYID = :COMPANYID, @STOCKID = "
        ":STOCKID\r\n\r\nSELECT 0 ITEMNO, UNITID FROM STOCK\r\nWHERE COMPANYID=@COMPANYID\r\nAND STOCKID = "
        "@STOCKID  "
        "\r\nUNION ALL\r\nSELECT TOP 2 ITEMNO, UNITID FROM VE_STOCKUNITS\r\nWHERE "
        "COMPANYID=@COMPANYID\r\nAND "
        "STOCKID = @STOCKID  \r\nORDER BY 1");
    units.ParamByName("COMPANYID").SetAsInteger(1);
    units.ParamByName("STOCKID").SetAsInteger(3);
    units.Open();
    ASSERT_EQ(units.RecordCount(), 2);
    // Next moves to the second row in ITEMNO order, whose UNITID must be 3 for stock 3.
    units.Next();
    EXPECT_EQ(units.FieldByName("UNITID").AsString(), "3");
}

// The send loop edits the selection's row and posts it; adapters run UPDATEs on the views.
TEST_F(DemoOnConnection, WriteBackThroughTheViews) {
    Query selection;
    selection.SetConnection(&Db());
    selection.SetSQL(
        "SELECT * FROM VE_INVOICE\r\nWHERE COMPANYID = 1 AND CPERIODID = 102 AND RECEIPTID IN (1001, 1002)");
    // The key fields are given as one semicolon-separated list.
    selection.KeyFields = "COMPANYID;RECEIPTID";
    selection.Open();
    ASSERT_EQ(selection.RecordCount(), 2);
    // Without ORDER BY either of the two receipts may be the current row, so only that row is
    // edited and the expectation below is built from its own RECEIPTID.
    selection.Edit();
    // The status text holds non-ASCII letters, so the check below also covers their round trip
    // through the view into INVOICE.
    selection.FieldByName("EINVSTATUSDESC").SetAsString("İşlem Başarı İle Tamamlandı. :");
    selection.FieldByName("AUTOSENDED").SetAsString("1");
    ASSERT_NO_THROW(selection.Post());
    // The INVOICE table is read directly. Receipt 1000 already carries these values in the demo
    // data, and of 1001 and 1002 only the edited one must join it.
    EXPECT_EQ(
        Column("SELECT RECEIPTID FROM INVOICE WHERE AUTOSENDED = 1 AND EINVSTATUSDESC = 'İşlem Başarı İle "
               "Tamamlandı. :'"),
        (Ids{"1000", selection.FieldByName("RECEIPTID").AsString()}));

    // ExecSQL returns the number of rows changed, and an UPDATE through the view must change
    // exactly one.
    EXPECT_EQ(
        Db().ExecSQL("UPDATE VE_INVOICE SET DOCUMENTNO = 'ANA2026000000102', "
                     "EINVGUID='5D0C9B1A-0000-4000-8000-000000000001', EENVGUID "
                     "='5D0C9B1A-0000-4000-8000-000000000001', PARK_INTTXNID = 98,EINVSTATUS = '' WHERE "
                     "COMPANYID = 1 AND CPERIODID = 102 AND RECEIPTID = 1002"),
        1);
    // The receipt id is given as text, as the service writes it. Only item rows with an empty
    // ACTIONCODE qualify, and receipt 1001 has exactly one.
    EXPECT_EQ(
        Db().ExecSQL("UPDATE VE_INVOICEITEM SET ACTIONCODE= 'STOCK'\r\nWHERE COMPANYID = 1 AND RECEIPTID = "
                     "'1001' AND ACTIONCODE = ''"),
        1);
}

}  // namespace
