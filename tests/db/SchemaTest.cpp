// Loads db/schema-sqlite.sql and db/demo.sql into a fresh SQLite file and checks what the service relies on:
// the tables, views and columns it names, updates through the document views, the due integrator accounts and
// the document selections of the demo data.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so the bytes of the SQL scripts, including their UTF-8
// text, reach SQLite unchanged. A file that cannot be opened throws runtime_error, so a missing
// script fails the test set-up instead of loading an empty script.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    // Streaming rdbuf copies the entire file into the string in one step, whatever its size.
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Owns one SQLite connection for the object's lifetime, and each query helper throws runtime_error
// when SQLite reports a failure. Copying is deleted so that two objects never close the same
// handle.
class Database {
  public:
    // sqlite3_open creates the file when it does not exist. On failure the message is read from
    // the handle before the constructor throws.
    explicit Database(const fs::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }
    // The connection closes with the object, so scoping a Database, or resetting the pointer that
    // holds it, closes the file before it is deleted.
    ~Database() { sqlite3_close(db_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs a script of any number of statements through sqlite3_exec, which stops at the first
    // statement that fails. Statements that ran before the failure stay applied, because nothing
    // here wraps the script in a transaction.
    void Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            // SQLite allocates the error text itself. It is copied into a std::string before
            // sqlite3_free releases it, and the copy becomes the exception message.
            std::string message = error ? error : "unknown error";
            sqlite3_free(error);
            throw std::runtime_error(message);
        }
    }

    // Every row of a query, each column as text ("NULL" for a null value).
    std::vector<std::vector<std::string>> Rows(const std::string& sql) {
        // Only the first statement of sql is compiled, because the tail pointer is passed as
        // nullptr. Any text after it is ignored.
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + " in: " + sql);
        std::vector<std::vector<std::string>> rows;
        int rc;
        // Steps until SQLite stops returning rows. rc keeps the last result, so the loop can tell
        // normal completion (SQLITE_DONE) from an error.
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                // sqlite3_column_text converts numbers to text, so an integer 1001 arrives as
                // "1001". Tests therefore compare every value as a string, and a stored text
                // 'NULL' cannot be told apart from a real null.
                const auto* text = sqlite3_column_text(statement, i);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
            rows.push_back(std::move(row));
        }
        // The message is copied before finalize, so it describes the failed step. The statement is
        // finalized on both the success path and the error path.
        std::string error = sqlite3_errmsg(db_);
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE)
            throw std::runtime_error(error + " in: " + sql);
        return rows;
    }

    // Returns the first column of the first row. A query that matches no row throws instead of
    // returning an empty string, while aggregates such as COUNT(*) always give one row. A null
    // result comes back as "NULL".
    std::string Value(const std::string& sql) {
        auto rows = Rows(sql);
        if (rows.empty() || rows[0].empty())
            throw std::runtime_error("no value from: " + sql);
        return rows[0][0];
    }

    // The first column of every row, as a set.
    std::set<std::string> Column(const std::string& sql) {
        // A set drops duplicates and ordering, so ORDER BY clauses in the tests' queries have no
        // effect on what is compared. at(0) throws out_of_range if a row has no column.
        std::set<std::string> values;
        for (const auto& row : Rows(sql))
            values.insert(row.at(0));
        return values;
    }

    std::set<std::string> ColumnsOf(const std::string& object) {
        std::set<std::string> names;
        for (const auto& row : Rows("PRAGMA table_info(" + object + ")"))
            names.insert(row.at(1));
        return names;
    }

    // sqlite3_total_changes counts the rows inserted, updated or deleted since the connection
    // opened, including rows written by trigger programs. The difference between two calls
    // therefore counts the base-table rows that one statement wrote.
    int TotalChanges() { return sqlite3_total_changes(db_); }

  private:
    sqlite3* db_ = nullptr;
};

// Gives each test a new database in its own temporary folder, so no test sees another test's
// writes. The steady-clock tick count makes the folder name distinct. The schema script runs
// before the demo script because the demo inserts need the tables to exist.
class DemoDatabase : public ::testing::Test {
  protected:
    void SetUp() override {
        // The tick count is only a uniqueness stamp. It is not a wall-clock time.
        auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        folder_ = fs::temp_directory_path() / ("morvant-db-test-" + std::to_string(stamp));
        fs::create_directories(folder_);
        db_ = std::make_unique<Database>(folder_ / "demo.db");
        // The scripts are read from the db folder under the MORVANT_SOURCE_DIR path. If either
        // script fails, Exec throws and the test reports an error from SetUp.
        db_->Exec(ReadFile(fs::path(MORVANT_SOURCE_DIR) / "db" / "schema-sqlite.sql"));
        db_->Exec(ReadFile(fs::path(MORVANT_SOURCE_DIR) / "db" / "demo.sql"));
    }
    void TearDown() override {
        // The connection is closed before the folder is removed, so the database file is no longer
        // open when it is deleted.
        db_.reset();
        // The error_code overload keeps a failed removal from throwing out of TearDown. Any
        // leftover folder is left in the temporary directory.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // Valid only between SetUp and TearDown, while db_ holds a connection.
    Database& Db() { return *db_; }

  private:
    fs::path folder_;
    std::unique_ptr<Database> db_;
};

using Ids = std::set<std::string>;

// Each view that sqlite_master lists must run SELECT * and show at least one demo row, and the
// nine views named here must be among them. A view added to the schema is therefore checked
// automatically, and it must come with demo data.
TEST_F(DemoDatabase, EveryViewSelectsAndTheNamedViewsExist) {
    const Ids views = Db().Column("SELECT name FROM sqlite_master WHERE type = 'view'");
    for (const char* name : {"VE_COMPANY", "VE_INVOICE", "VE_INVOICEITEM", "VE_DELIVERY", "VE_DELIVERYITEM",
                             "VE_MUSTAHSIL", "VE_MUSTAHSILITEM", "VE_STOCKUNITS", "VE_GLBADDRESS"})
        EXPECT_TRUE(views.count(name)) << name;
    for (const auto& view : views) {
        EXPECT_NO_THROW(Db().Rows("SELECT * FROM " + view)) << view;
        // COUNT(*) comes back as text, so an empty view gives exactly "0".
        EXPECT_NE(Db().Value("SELECT COUNT(*) FROM " + view), "0") << view << " shows no demo row";
    }
}

// Columns that the service's queries, field look-ups and write-backs name.
TEST_F(DemoDatabase, ObjectsHaveTheColumnsTheServiceNames) {
    // Each pair is an object name and the columns it must have. The check is a subset check, so
    // extra columns are allowed. The names are compared as exact strings, so the case used here,
    // such as "A_Country", must match the spelling in the schema even though SQLite itself ignores
    // case in identifiers.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"EINVENTEGRATOR",
         {"UNIID",
          "COMPANYID",
          "ENTEGRATORCODE",
          "CORPORATECODE",
          "COMPANYNAME",
          "DESCRIPTION",
          "TCVKN",
          "ETIKET",
          "ETIKETPK",
          "USERNAME",
          "SUBEKODU",
          "PASSWORD",
          "TEMPCODE",
          "WSURL",
          "TOKENURL",
          "PDFFILEDATEFORMAT",
          "XMLFILEDATEFORMAT",
          "GULURL",
          "DESPATCH_WSURL",
          "GROWER_WSURL",
          "WSUSERURL",
          "ISDEFAULT",
          "DATAMAPPER",
          "EFATURAREGISTERDATE",
          "EARSIVREGISTERDATE",
          "EIRSALIYEREGISTERDATE",
          "EMUSTAHSILREGISTERDATE",
          "TEMPFROMRECEIPT",
          "SERIEFROMGROUP",
          "SERIEFROMRECEIPTTYPE",
          "TEMPMANUAL",
          "PROVIDERID",
          "EDOCSENDNOW",
          "OFFLINE",
          "DOCSENDTODRAFT",
          "TESTACCOUNT",
          "AUTOSEND",
          "AUTOSENDERECEIPT",
          "AUTOSENDDATE",
          "SENDINGTIME",
          "EINVXSLTFILE",
          "EARCHXSLTFILE",
          "EDESXSLTFILE",
          "EINVEXPXSLTFILE",
          "A_CONTACTNAME",
          "A_WEB",
          "A_Country",
          "A_City",
          "A_Address1",
          "A_Address2",
          "A_Address3",
          "A_Town",
          "A_PostCode",
          "A_PhoneAreaCode",
          "A_Phone1",
          "A_Fax",
          "A_Email",
          "A_TaxOffice",
          "A_TICSICILINO",
          "A_MERSISNO",
          "S_BRANCHNAME",
          "S_Country",
          "S_City",
          "S_Address1",
          "S_Address2",
          "S_Address3",
          "S_Town",
          "S_PostCode",
          "S_PhoneAreaCode",
          "S_Phone1",
          "S_Fax",
          "S_Email",
          "S_TICSICILINO"}},
        {"COMPANY",
         {"COMPANYID", "PARENTID",   "COMPANYTYPE",   "STARTDATE", "TAXNO",       "CONTACTNAME",
          "WEB",       "COUNTRY",    "CITY",          "ADRESS1",   "ADRESS2",     "ADRESS3",
          "TOWN",      "POSTCODE",   "PHONEAREACODE", "PHONE1",    "FAX",         "EMAIL",
          "TAXOFFICE", "TICSICILNO", "MERSISNO",      "CURRCODE",  "COMPANYLOGO", "COMPANYSIGNLOGO"}},
        {"VE_COMPANY", {"COMPANYID", "PARENTID"}},
        {"ACT", {"COMPANYID", "ACTID",    "CUSTOMERCODE", "ACTNAME",   "ACTNAME2",
                 "TAXNO",     "TCNO",     "TAXOFFICE",    "GIBETIKET", "EIRSALIYEREGISTERDATE",
                 "WEB",       "ADDRESS1", "ADDRESS2",     "ADDRESS3",  "TOWN",
                 "CITY",      "COUNTRY",  "POSTALCODE",   "PHONE1",    "FAX",
                 "EMAIL",     "REMTOTAL", "REMTYPE"}},
        {"VE_INVOICE",
         {"COMPANYID",
          "CPERIODID",
          "RECEIPTID",
          "TRANSTYPE",
          "RECEIPTTYPE",
          "SALESTYPE",
          "STATUS",
          "RECEIPTNO",
          "DOCUMENTNO",
          "TRANSDATE",
          "INSERTDATE",
          "DUEDATE",
          "DUEDAY",
          "ACTID",
          "ACTID_GOV",
          "ACTIDBROKER",
          "ADDRESSID",
          "DELIVERYADDRESSID",
          "NOTEID",
          "EMPLOYEENAME",
          "CURRCODE",
          "CURREXC",
          "DESCRIPTION",
          "DESCRIPTION1",
          "DESCRIPTION2",
          "FILENUMBER",
          "ISGOVINVOICE",
          "DMOINVOICE",
          "EXPORTENTRY",
          "ISFREEINVOICE",
          "EXWITHPASSENGER",
          "ISNETSALE",
          "PAYMENTMEANSCODE",
          "INSTRUCTIONNOTE",
          "PAYMENTDUEDATE",
          "PAYMENTCHANNELCODE",
          "EXCLUDEREASON",
          "STOPAJRATE",
          "STOPAJ",
          "TAKEUPMULT",
          "TAKEUPDIV",
          "TAKEUPTAXSUM",
          "PRODUCTSUM",
          "DISCOUNT1",
          "DISCOUNT2",
          "DISCOUNTTOTAL1",
          "DISCOUNTTOTAL2",
          "DISCOUNTSUM",
          "VATSUM",
          "TAXPRIVATESUM",
          "TAXACCOMRATE",
          "TAXACCOMTOTAL",
          "BREAKTOTAL",
          "ROTATECURRTOTAL",
          "TOTAL",
          "CURRTOTAL",
          "TRANSPORTAMOUNT",
          "INSURANCEAMOUNT",
          "INCOTERMS",
          "TRANSPORTMODE",
          "PASSANGERFIRSTNAME",
          "PASSANGERFAMILYNAME",
          "NATIONALITYID",
          "PASSPORTNO",
          "PASSPORTDATE",
          "PASPORTDATE",
          "RECEIVER_NAME",
          "RECEIVER_TAXNO",
          "RECEIVER_GIBINVTAG",
          "RECEIVER_EMAIL",
          "RECEIVER_TAXOFFICE",
          "RECEIVER_ADDRESS1",
          "RECEIVER_ADDRESS2",
          "RECEIVER_TOWN",
          "RECEIVER_CITY",
          "RECEIVER_REGION",
          "RECEIVER_STATE",
          "RECEIVER_COUNTRY",
          "RECEIVER_POSTCODE",
          "RECEIVER_PHONE",
          "RECEIVER_GSM",
          "DELIVERY_NAME",
          "DELIVERY_PHONE",
          "DELIVERY_GSM",
          "DELIVERY_TCNO",
          "DELIVERY_EMAIL",
          "DELIVERY_ADDRESS1",
          "DELIVERY_ADDRESS2",
          "DELIVERY_POSTCODE",
          "DELIVERY_TOWN",
          "DELIVERY_CITY",
          "DELIVERY_REGION",
          "DELIVERY_STATE",
          "DELIVERY_COUNTRY",
          "TAXNO",
          "TAXNO_GOV",
          "EINVGUID",
          "EARCHGUID",
          "EENVGUID",
          "EINVSTATUS",
          "EINVTYPE",
          "EINVSTATUSDESC",
          "PARK_INTTXNID",
          "AUTOSENDED"}},
        {"VE_DELIVERY", {"RECEIPTID",     "RECEIPTNO",      "TRANSTYPE",
                         "TRANSDATE",     "ACTID",          "ISEDOC",
                         "RECEIPTTYPE",   "EDOCTYPE",       "ACTUALDESPATCHTIME",
                         "CARRIERID",     "DEFDRVTCNO",     "DEFDRVNAME",
                         "DEFDRVSURNAME", "DESCRIPTION1",   "DESCRIPTION2",
                         "RECEIVER_NAME", "RECEIVER_TAXNO", "RECEIVER_GIBINVTAG",
                         "TAXNO",         "EDESGUID",       "EEDESGUID",
                         "EDESSTATUS",    "EDESTYPE",       "EDESSTATUSDESC",
                         "PARK_INTTXNID", "AUTOSENDED"}},
        {"VE_MUSTAHSIL",
         {"RECEIPTID", "RECEIPTNO", "TRANSTYPE", "TRANSDATE", "ACTID", "EGROWGUID", "EGROWSTATUS",
          "DOCUMENTNO", "AUTOSENDED"}},
        {"VE_INVOICEITEM",
         {"COMPANYID",       "RECEIPTID",     "ITEMNO",          "STOCKID",      "EXPREVID",
          "FIXTUREID",       "UNITID",        "UNITIDNAME",      "QTYSELECT",    "QUANTITY",
          "QUANTITY2",       "QUANTITY3",     "STOCKNAME",       "STOCKNO",      "DESCRIPTION",
          "DESCRIPTION2",    "ACTIONCODE",    "DISCOUNT1",       "DISCOUNT6",    "DISCOUNTTOTAL",
          "TOTAL",           "CURRTOTAL",     "FOBTOTAL",        "CURRPRICE",    "PRICE",
          "PACKINGTYPECODE", "PACKINGID",     "PQUANTITY",       "NETTOTAL",     "VAT",
          "VATTOTAL",        "TAXPRIVATE",    "TAXPRIVATETOTAL", "TAXACCOMRATE", "TAXACCOMTOTAL",
          "TAKEUPMULTITEM",  "TAKEUPDIVITEM", "TAKEUPTAXSUMITEM"}},
        {"VE_MUSTAHSILITEM",
         {"STOPPAGERATE", "STOPPAGETOTAL", "INSURANCERATE", "INSURANCETOTAL", "PASTUREFUNDRATE",
          "PASTUREFUNDTOTAL", "BORSARATE", "BORSATOTAL"}},
        {"VE_DELIVERYITEM", {"RECEIPTID", "ITEMNO", "STOCKNAME", "UNITIDNAME", "QTYSELECT", "ACTIONCODE"}},
        {"INVOICEITEM",
         {"RECEIPTID", "COMPANYID", "STOCKID", "UNITID", "EXPREVID", "FIXTUREID", "ACTIONCODE"}},
        {"NOTES", {"COMPANYID", "NOTESID", "NOTES", "NOTES2"}},
        {"GLBADDRESS",
         {"GLBADDRESSID", "CARDID", "COMPANYID", "TOWN", "CITY", "COUNTRY", "ADDRESS1", "ADDRESS2",
          "ADDRESS3", "POSTALCODE"}},
        {"VE_GLBADDRESS",
         {"GLBADDRESSID", "COMPANYID", "CONTACTNAME", "ADDRESS1", "ADDRESS2", "ADDRESS3", "POSTALCODE",
          "TOWN", "CITY", "COUNTRY", "PHONE1", "GSM"}},
        {"STOCK", {"COMPANYID", "STOCKID", "STOCKNAME", "UNITID", "GTYPEID", "ORIGIN", "CLASSIFICATIONCODE"}},
        {"STOCKUNIT", {"COMPANYID", "UNITID", "UNITNAME", "UNITCODE"}},
        {"VE_STOCKUNITS", {"COMPANYID", "STOCKID", "ITEMNO", "UNITID", "UNITNAME"}},
        {"EXPREV", {"COMPANYID", "EXPREVID", "EXPREVNAME", "UNITID", "CLASSIFICATIONCODE"}},
        {"GTYPE", {"GTYPEID", "COMPANYID", "GTYPENO"}},
        {"GLBSPECDEF", {"COMPANYID", "ROOTFIELD", "CODE", "DESCRIPTION"}},
        {"GLBCURR", {"CURRCODE", "UNICODE"}},
        {"COMPANYBANK",
         {"COMPANYID", "BANKA_ADI", "SUBE_ADI", "BANKCODE", "IBAN_NO", "CURRCODE", "PUBLICUSE"}},
        {"DOCUMENTTYPE", {"COMPANYID", "DOCUMENTTYPEID", "EDESPATCH", "INVEXPORT"}},
        {"DELIVERYTRANS", {"COMPANYID", "CPERIODID", "RECEIPTID", "ROOT", "ROOTID"}},
        {"ORDERSTRANS", {"COMPANYID", "CPERIODID", "RECEIPTID", "ROOT", "ROOTID"}},
        {"ORDERS", {"COMPANYID", "CPERIODID", "RECEIPTID", "DOCUMENTNO", "TRANSDATE"}},
        {"LOGS",
         {"COMPANYID", "RECEIPTID", "ITEMNO", "TAG", "TRANSDATE", "ID", "USERID", "PC", "TABLENAME", "ACTION",
          "TRANS"}},
    };
    // Structured bindings give the object name and its list of required columns for each case.
    for (const auto& [object, columns] : cases) {
        const auto present = Db().ColumnsOf(object);
        // ASSERT stops the whole test at the first missing object, so the objects listed after it
        // are not checked in that run.
        ASSERT_FALSE(present.empty()) << object << " is missing";
        for (const auto& column : columns)
            EXPECT_TRUE(present.count(column)) << object << "." << column;
    }
}

// The service posts its write-back through the document views and marks item rows through the item views.
TEST_F(DemoDatabase, UpdatesThroughTheDocumentViewsReachTheirTables) {
    // Pairs an update on a view with a query on the base table, which yields "ok" only when the
    // new values landed there.
    struct Case {
        std::string update;  // statement on the view
        std::string check;   // query on the base table that must give "ok"
        int rowsWritten;     // rows the trigger writes
    };
    // The cases run in order on one database, and later checks depend on earlier writes. For
    // example, the last case expects receipt 1001's status description to differ from 'x'. That
    // holds only because the first case stored a text there; a null would make <> give NULL, the
    // CASE would give NULL, and Value would return "NULL".
    const std::vector<Case> cases = {
        {"UPDATE VE_INVOICE SET EINVSTATUSDESC = 'İşlem Başarı İle Tamamlandı. :', AUTOSENDED = 1 "
         "WHERE COMPANYID = 1 AND RECEIPTID = 1001",
         "SELECT CASE WHEN EINVSTATUSDESC = 'İşlem Başarı İle Tamamlandı. :' AND AUTOSENDED = 1 THEN 'ok' "
         "END "
         "FROM INVOICE WHERE COMPANYID = 1 AND RECEIPTID = 1001",
         1},
        {"UPDATE VE_INVOICE SET DOCUMENTNO = 'ANA2026000000102', "
         "EINVGUID='5D0C9B1A-0000-4000-8000-000000000001', "
         "EENVGUID ='5D0C9B1A-0000-4000-8000-000000000001', PARK_INTTXNID = 98,EINVSTATUS = '' "
         "WHERE COMPANYID = 1 AND CPERIODID = 102 AND RECEIPTID = 1002",
         "SELECT CASE WHEN DOCUMENTNO = 'ANA2026000000102' AND PARK_INTTXNID = 98 AND EINVSTATUS = '' "
         "AND EENVGUID = EINVGUID THEN 'ok' END FROM INVOICE WHERE RECEIPTID = 1002",
         1},
        {"UPDATE VE_DELIVERY SET EDESTYPE = 1, ACTUALDESPATCHTIME = '2026-12-13 10:05:00' "
         "WHERE COMPANYID = 1 AND RECEIPTID = 2001",
         "SELECT CASE WHEN ACTUALDESPATCHTIME = '2026-12-13 10:05:00' THEN 'ok' END FROM DELIVERY "
         "WHERE RECEIPTID = 2001",
         1},
        {"UPDATE VE_MUSTAHSIL SET DOCUMENTNO = 'MST2026000000007', EGROWGUID "
         "='6E1D0C2B-0000-4000-8000-000000000002',"
         "EGROWSTATUS = 'Başarılı' WHERE COMPANYID = 1 AND CPERIODID = 102 AND RECEIPTID = 4001",
         "SELECT CASE WHEN EGROWSTATUS = 'Başarılı' AND DOCUMENTNO = 'MST2026000000007' THEN 'ok' END "
         "FROM MUSTAHSIL WHERE RECEIPTID = 4001",
         1},
        // Item rows without an action code become stock lines; the receipt number is quoted text here.
        {"UPDATE VE_INVOICEITEM SET ACTIONCODE= 'STOCK'\r\nWHERE COMPANYID = 1 AND RECEIPTID = '1001' "
         "AND ACTIONCODE = ''",
         "SELECT CASE WHEN COUNT(*) = 2 THEN 'ok' END FROM INVOICEITEM "
         "WHERE RECEIPTID = 1001 AND ACTIONCODE = 'STOCK'",
         1},
        {"UPDATE VE_DELIVERYITEM SET ACTIONCODE = 'STOCK' WHERE COMPANYID = 1 AND RECEIPTID = '2002'",
         "SELECT CASE WHEN ACTIONCODE = 'STOCK' THEN 'ok' END FROM DELIVERYTRANS WHERE RECEIPTID = 2002", 1},
        {"UPDATE VE_MUSTAHSILITEM SET DESCRIPTION = 'Tüccar teslimi' WHERE COMPANYID = 1 AND RECEIPTID = "
         "4001",
         "SELECT CASE WHEN DESCRIPTION = 'Tüccar teslimi' THEN 'ok' END FROM MUSTAHSILITEM WHERE RECEIPTID = "
         "4001",
         1},
        // A row of another company is not touched.
        {"UPDATE VE_INVOICE SET EINVSTATUSDESC = 'x' WHERE COMPANYID = 2 AND RECEIPTID = 1001",
         "SELECT CASE WHEN EINVSTATUSDESC <> 'x' THEN 'ok' END FROM INVOICE WHERE RECEIPTID = 1001", 0},
    };
    // Each update is measured by its own change count. The before-count is taken right before the
    // statement, so rows changed by earlier cases are not included.
    for (const auto& c : cases) {
        const int changes = Db().TotalChanges();
        // ASSERT stops at a failing update, so the later cases never run against a partly written
        // state.
        ASSERT_NO_THROW(Db().Exec(c.update)) << c.update;
        EXPECT_EQ(Db().TotalChanges() - changes, c.rowsWritten) << c.update;
        // The check CASE has no ELSE, so an unmet condition yields "NULL" rather than "ok". A
        // check whose WHERE matches no row throws from Value.
        EXPECT_EQ(Db().Value(c.check), "ok") << c.update;
    }
    // Only the rows named were written.
    EXPECT_EQ(Db().Column("SELECT RECEIPTID FROM INVOICE WHERE EINVSTATUSDESC IS NOT NULL"),
              (Ids{"1000", "1001"}));
    // Delivery 2001 is the only delivery that any case gave a despatch time.
    EXPECT_EQ(Db().Column("SELECT RECEIPTID FROM DELIVERY WHERE ACTUALDESPATCHTIME IS NOT NULL"),
              (Ids{"2001"}));
}

// The send cycle's due-account filter (GETDATE() and CHARINDEX written in SQLite's own words).
TEST_F(DemoDatabase, DueAccountFilterSelectsTheAutomaticAccounts) {
    // An account is due when its send date is unset or not later than local now. It must also
    // either have AUTOSEND '1', or have '_eArsiv' in its code together with AUTOSENDERECEIPT '1'.
    // Finally, at least one of the four register dates must be set. instr returns a 1-based
    // position and 0 when the text is absent, hence the > 0 test. The date comparison is a text
    // comparison, so it orders correctly only for stored text that uses the same layout as
    // datetime().
    const std::string filter =
        "(((AUTOSENDDATE <= datetime('now', 'localtime')) OR (AUTOSENDDATE IS NULL)) AND ((AUTOSEND='1') OR "
        "(instr(ENTEGRATORCODE, '_eArsiv') > 0 AND AUTOSENDERECEIPT='1'))) AND (EFATURAREGISTERDATE IS NOT "
        "NULL OR "
        "EARSIVREGISTERDATE IS NOT NULL OR EIRSALIYEREGISTERDATE IS NOT NULL OR EMUSTAHSILREGISTERDATE IS "
        "NOT "
        "NULL)";
    // Both sides are sets of strings, so the ids are compared as text and their order is ignored.
    EXPECT_EQ(Db().Column("SELECT UNIID FROM EINVENTEGRATOR WHERE " + filter),
              (Ids{"1",  "2",  "3",  "4",  "5",  "7",  "9",  "60", "61", "62",
                   "63", "64", "65", "66", "67", "68", "69", "70", "71", "72"}));
    // Twenty codes from the same twenty due rows means no two due accounts share a code. A
    // duplicate code would leave nineteen entries and fail the comparison.
    EXPECT_EQ(Db().Column("SELECT ENTEGRATORCODE FROM EINVENTEGRATOR WHERE " + filter), (Ids{"DTP",
                                                                                             "DTP_eArsiv",
                                                                                             "DTP_eIrsaliye",
                                                                                             "EDM",
                                                                                             "SEN_eArsiv",
                                                                                             "DTP_eMustahsil",
                                                                                             "SEN_eMustahsil",
                                                                                             "EDM_eArsiv",
                                                                                             "EDM_eIrsaliye",
                                                                                             "SEN",
                                                                                             "SEN_eIrsaliye",
                                                                                             "PARK",
                                                                                             "PARK_eArsiv",
                                                                                             "PARK_eIrsaliye",
                                                                                             "EFB",
                                                                                             "EFB_eArsiv",
                                                                                             "ING",
                                                                                             "ING_eArsiv",
                                                                                             "FIT",
                                                                                             "FIT_eArsiv"}));
    // MAX over the due accounts only. SENDINGTIME comes back as the text "10".
    EXPECT_EQ(Db().Value("SELECT MAX(SENDINGTIME) FROM EINVENTEGRATOR WHERE " + filter), "10");
    // The installer's account count.
    EXPECT_EQ(
        Db().Value("SELECT Count(COMPANYID) FROM EINVENTEGRATOR WHERE EFATURAREGISTERDATE IS NOT NULL OR "
                   "EARSIVREGISTERDATE IS NOT NULL OR EIRSALIYEREGISTERDATE IS NOT NULL OR "
                   "EMUSTAHSILREGISTERDATE IS NOT NULL"),
        "22");
}

// For each company of COMPANYTYPE 1, the scalar subquery returns the VE_COMPANY row whose PARENTID
// is that company, which is its period id. Company 1 must give 102 and company 2 must give 201. A
// company with no such row yields "NULL". A company that is missing or has another type throws
// from Value.
TEST_F(DemoDatabase, EachCompanyHasOneWorkingPeriod) {
    for (const auto& [company, period] :
         std::vector<std::pair<std::string, std::string>>{{"1", "102"}, {"2", "201"}})
        EXPECT_EQ(
            Db().Value(
                "SELECT (SELECT COMPANYID FROM VE_COMPANY WHERE VE_COMPANY.PARENTID=COMPANY.COMPANYID)  "
                "AS CPERIODID FROM COMPANY WHERE COMPANYTYPE = 1 AND  COMPANYID=" +
                company),
            period);
    // A scalar subquery silently takes the first of several matches, so this query separately
    // finds parents with more than one row. The appended SELECT 0 keeps the result from being
    // empty. With no duplicates, it is the only row, so the value is "0".
    EXPECT_EQ(Db().Value(
                  "SELECT COUNT(*) FROM VE_COMPANY GROUP BY PARENTID HAVING COUNT(*) > 1 UNION ALL SELECT 0"),
              "0");
}

// The unsent documents that the send cycle selects for each kind (dates and ISNULL in SQLite's words).
TEST_F(DemoDatabase, SelectionsFindTheUnsentDocuments) {
    // Ends in a space so that it can be concatenated directly before "AND".
    const std::string period = "COMPANYID = 1 AND CPERIODID = 102 ";
    // Unsent means that no GUID is stored or that the status is 'OFFL'. IFNULL maps null to '', so
    // a null GUID and an empty one both count as unsent.
    EXPECT_EQ(
        Db().Column("SELECT RECEIPTID FROM VE_INVOICE WHERE " + period +
                    "AND TRANSTYPE IN(101,204) AND SALESTYPE = 4 AND TRANSDATE >= '2025-01-01 00:00:00' AND "
                    "(IFNULL(EINVGUID,'')  = '' OR EINVSTATUS = 'OFFL' ) AND STATUS='2' "
                    "ORDER BY TRANSTYPE, TRANSDATE"),
        (Ids{"1001", "1002", "1003", "1004"}));
    // Each pair is a SALESTYPE condition and the receipts it must select. The IN(5,6) result must
    // equal the union of the two single-type results: {1011, 1012} from '5' and {1013} from '6'.
    for (const auto& [salesType, expected] : std::vector<std::pair<std::string, Ids>>{
             {"IN(5,6)", {"1011", "1012", "1013"}}, {"='6'", {"1013"}}, {"='5'", {"1011", "1012"}}})
        EXPECT_EQ(Db().Column("SELECT RECEIPTID FROM VE_INVOICE WHERE " + period +
                              "AND TRANSTYPE IN(101,204) AND SALESTYPE " + salesType +
                              " AND TRANSDATE >= '2025-01-01 00:00:00' AND (IFNULL(EARCHGUID,'')  = '' OR "
                              "EINVSTATUS = 'OFFL' ) AND STATUS='2'"),
                  expected)
            << salesType;
    // A delivery qualifies through its own ISEDOC flag or through a receipt type that DOCUMENTTYPE
    // marks as EDESPATCH. Its customer must exist in ACT. It must also not be dated before the
    // customer's despatch register day. When that register date is null, IFNULL falls back to the
    // delivery's own TRANSDATE, and a datetime text always compares at or after its own date()
    // prefix, so the condition passes.
    EXPECT_EQ(
        Db().Column(
            "SELECT RECEIPTID FROM VE_DELIVERY WHERE " + period +
            "AND (ISEDOC=1 OR RECEIPTTYPE IN(SELECT DOCUMENTTYPEID FROM DOCUMENTTYPE WHERE COMPANYID = 1 "
            "AND DOCUMENTTYPEID = RECEIPTTYPE AND EDESPATCH = 1)) AND TRANSTYPE IN(102,220) AND ACTID IN "
            "(SELECT A.ACTID FROM ACT A WHERE A.COMPANYID = VE_DELIVERY.COMPANYID AND "
            "A.ACTID = VE_DELIVERY.ACTID) AND TRANSDATE >= (SELECT date(IFNULL(A.EIRSALIYEREGISTERDATE, "
            "TRANSDATE)) FROM ACT A WHERE A.COMPANYID = VE_DELIVERY.COMPANYID AND "
            "A.ACTID = VE_DELIVERY.ACTID LIMIT 1) AND TRANSDATE >= '2025-01-01 00:00:00' AND "
            "(IFNULL(EDESGUID,'')  = '' OR EDESSTATUS = 'OFFL')"),
        (Ids{"2001", "2002"}));
    // The export invoice's receipt type says export; the others do not.
    EXPECT_EQ(
        Db().Column("SELECT I.RECEIPTID FROM VE_INVOICE I JOIN DOCUMENTTYPE T ON T.COMPANYID = I.COMPANYID "
                    "AND T.DOCUMENTTYPEID = I.RECEIPTTYPE WHERE T.INVEXPORT = 1"),
        (Ids{"1003"}));
}

// Linked despatch advices and orders of an invoice, found through the line tables' ROOT and ROOTID.
TEST_F(DemoDatabase, LinkedDespatchesAndOrdersAreFound) {
    // Lines in DELIVERYTRANS with ROOT 101 and ROOTID 1002 point at invoice 1002. Joining them
    // back to their DELIVERY header by company, period and receipt yields the linked despatch
    // number. DISTINCT folds the repeat that occurs when several lines share one header.
    EXPECT_EQ(
        Db().Column(
            "SELECT DISTINCT B.RECEIPTNO FROM DELIVERYTRANS A, DELIVERY B WHERE A.COMPANYID = "
            "B.COMPANYID AND A.CPERIODID = B.CPERIODID AND A.RECEIPTID = B.RECEIPTID AND A.COMPANYID = 1 "
            "AND A.CPERIODID = 102 AND A.ROOT = 101 AND A.ROOTID = 1002"),
        (Ids{"IRS2026000000031"}));
    // This is the same shape of query on the order tables. It yields the document number of the
    // order linked to invoice 1001.
    EXPECT_EQ(Db().Column(
                  "SELECT DISTINCT B.DOCUMENTNO FROM ORDERSTRANS A, ORDERS B WHERE A.COMPANYID = B.COMPANYID "
                  "AND A.CPERIODID = B.CPERIODID AND A.RECEIPTID = B.RECEIPTID AND A.COMPANYID = 1 AND "
                  "A.CPERIODID = 102 AND A.ROOT = 101 AND A.ROOTID = 1001"),
              (Ids{"MM-SP-2026-0118"}));
}

// The queries with which a document is read for its UBL build, as the document module writes them.
TEST_F(DemoDatabase, DocumentReadingQueriesRun) {
    // One header view, one receipt, and what its note and line units must read.
    struct Case {
        std::string view;
        std::string receipt;
        std::string notes;  // NOTES of the header's note row
        Ids units;          // UNITNAME2 of the lines
    };
    // A notes value of "NULL" means that the LEFT JOIN found no note row for the header, or that
    // the row's NOTES is null.
    const std::vector<Case> cases = {
        {"VE_INVOICE", "1001", "Ödeme vadesi fatura tarihinden itibaren 30 gündür.", {"Kilogram", "Adet"}},
        {"VE_INVOICE", "1002", "NULL", {"Koli", "Sefer"}},
        {"VE_INVOICE", "1003", "Teslim şekli: FOB Mersin Limanı.", {"Kilogram"}},
        {"VE_DELIVERY", "2001", "NULL", {"Koli"}},
        {"VE_MUSTAHSIL", "4001", "NULL", {"Kilogram"}},
    };
    for (const auto& c : cases) {
        // CUSTOMERCODE, NOTES and NOTES2 are appended after A.*, so NOTES is always the
        // second-to-last column. Adding a column after NOTES would shift that position.
        const auto header = Db().Rows(
            "SELECT A.*,(SELECT CUSTOMERCODE FROM ACT WHERE ACTID=A.ACTID AND COMPANYID=A.COMPANYID) AS "
            "CUSTOMERCODE,B.NOTES, B.NOTES2 FROM " +
            c.view +
            " A LEFT OUTER JOIN NOTES B ON A.COMPANYID = B.COMPANYID AND A.NOTEID = B.NOTESID WHERE "
            "A.COMPANYID = 1 AND A.RECEIPTID = " +
            c.receipt);
        // Exactly one header row must exist. Zero rows or more than one row stops the test.
        ASSERT_EQ(header.size(), 1u) << c.view << " " << c.receipt;
        const auto notes = header[0][header[0].size() - 2];
        // Only a prefix of the expected length is compared, so the stored note may continue past
        // the expected text. For "NULL", the first four characters are compared.
        EXPECT_EQ(notes.substr(0, c.notes.size()), c.notes) << c.receipt;
        // The item view's name is the header view's name with "ITEM" appended, for example
        // VE_DELIVERY and VE_DELIVERYITEM. QTYSELECT 2 takes alternative unit 1 from
        // VE_STOCKUNITS, 3 takes alternative unit 2, and any other value keeps the line's own
        // UNITIDNAME. An alternative unit that is not found appears in the set as "NULL".
        EXPECT_EQ(
            Db().Column(
                "SELECT UNITNAME2 FROM (SELECT SI.*, CASE WHEN QTYSELECT = 2 THEN (SELECT UNITNAME FROM "
                "VE_STOCKUNITS WHERE STOCKID=SI.STOCKID AND ITEMNO=1 AND COMPANYID=SI.COMPANYID) WHEN "
                "QTYSELECT = 3 THEN (SELECT UNITNAME FROM VE_STOCKUNITS WHERE STOCKID=SI.STOCKID AND "
                "ITEMNO=2 AND COMPANYID=SI.COMPANYID) ELSE SI.UNITIDNAME END UNITNAME2 FROM " +
                c.view + "ITEM SI WHERE SI.COMPANYID = 1 AND SI.RECEIPTID = " + c.receipt + ")"),
            c.units)
            << c.receipt;
    }
    // Main unit as item 0, then the alternative units, and their codes.
    EXPECT_EQ(
        Db().Rows(
            "SELECT 0 ITEMNO, UNITID FROM STOCK WHERE COMPANYID=1 AND STOCKID = 3 UNION ALL SELECT ITEMNO, "
            "UNITID FROM VE_STOCKUNITS WHERE COMPANYID=1 AND STOCKID = 3 ORDER BY 1"),
        (std::vector<std::vector<std::string>>{{"0", "1"}, {"1", "3"}}));
    // The code that stock unit 3 carries in STOCKUNIT.
    EXPECT_EQ(Db().Value("SELECT UNITCODE FROM STOCKUNIT WHERE COMPANYID = 1 AND UNITID = 3"), "CT");
    // The export line's customs tariff number and the export delivery address.
    EXPECT_EQ(
        Db().Value(
            "SELECT GTYPE.GTYPENO FROM INVOICEITEM LEFT JOIN STOCK ON STOCK.STOCKID = INVOICEITEM.STOCKID "
            "LEFT JOIN GTYPE ON GTYPE.GTYPEID = STOCK.GTYPEID AND GTYPE.COMPANYID = STOCK.COMPANYID "
            "WHERE INVOICEITEM.RECEIPTID =1003 AND INVOICEITEM.STOCKID=1 LIMIT 1"),
        "080222000000");
    // The id is quoted text while COMPANYID is a number, and the lookup must still find the row.
    EXPECT_EQ(Db().Value("SELECT CITY FROM VE_GLBADDRESS WHERE GLBADDRESSID ='1' AND COMPANYID = 1"),
              "Hamburg");
    // The code 'EUR' must map to the same text in the UNICODE column.
    EXPECT_EQ(Db().Value("SELECT UNICODE FROM GLBCURR WHERE CURRCODE ='EUR'"), "EUR");
}

// Header totals are the sums of their lines, and every document has lines.
TEST_F(DemoDatabase, DocumentTotalsAddUp) {
    // Each header must have at least one line. Its product and VAT sums must match its lines, its
    // total must follow from them, and its currency total multiplied by the exchange rate must
    // equal the total.
    for (const std::string kind : {"INVOICE", "DELIVERY", "MUSTAHSIL"}) {
        const std::string lines = kind == "INVOICE" ? "VE_INVOICEITEM" : "VE_" + kind + "ITEM";
        // For MUSTAHSIL, the total is the product sum minus the four withholdings summed over the
        // lines. For the other two kinds, it is the product sum plus VATSUM. For example, with
        // PRODUCTSUM 100 and VATSUM 20, TOTAL must lie within 0.005 of 120.
        const std::string taxes = kind == "MUSTAHSIL" ? "-(SELECT SUM(STOPPAGETOTAL + INSURANCETOTAL + "
                                                        "PASTUREFUNDTOTAL + BORSATOTAL) FROM " +
                                                            lines +
                                                            " L WHERE L.COMPANYID = H.COMPANYID AND "
                                                            "L.RECEIPTID = H.RECEIPTID)"
                                                      : "+ H.VATSUM";
        // A header with no lines makes each SUM null and each ABS comparison null, so NOT EXISTS
        // is what reports it. The tolerance of 0.005 allows rounding below half of the second
        // decimal.
        const auto wrong = Db().Column(
            "SELECT H.RECEIPTID FROM VE_" + kind + " H WHERE NOT EXISTS (SELECT 1 FROM " + lines +
            " L WHERE L.COMPANYID = H.COMPANYID AND L.RECEIPTID = H.RECEIPTID) OR ABS(H.PRODUCTSUM - (SELECT "
            "SUM(NETTOTAL) FROM " +
            lines +
            " L WHERE L.COMPANYID = H.COMPANYID AND L.RECEIPTID = H.RECEIPTID)) > 0.005 OR ABS(H.VATSUM - "
            "(SELECT SUM(VATTOTAL) FROM " +
            lines +
            " L WHERE L.COMPANYID = H.COMPANYID AND L.RECEIPTID = H.RECEIPTID)) > 0.005 OR ABS(H.TOTAL - "
            "(H.PRODUCTSUM " +
            taxes + ")) > 0.005 OR ABS(H.CURRTOTAL * H.CURREXC - H.TOTAL) > 0.005");
        // gtest evaluates the streamed message only when the expectation fails, so the first
        // element of the set is read only when there is one.
        EXPECT_TRUE(wrong.empty()) << kind << ": " << *wrong.begin();
    }
}

// The customer data must include each kind of receiver that the send code handles. It must also
// keep UTF-8 text intact and give every receipt number 16 characters.
TEST_F(DemoDatabase, CustomersCoverTheReceiverCases) {
    // With and without a GİB alias; a 10-digit tax number and an 11-digit identity number.
    EXPECT_EQ(Db().Value(
                  "SELECT COUNT(*) FROM ACT WHERE GIBETIKET LIKE 'urn:mail:%' AND length(TAXNO) = 10") != "0",
              true);
    // IFNULL treats a null alias and an empty alias alike. This case needs a customer with no tax
    // number and an 11-character TCNO.
    EXPECT_NE(Db().Value("SELECT COUNT(*) FROM ACT WHERE IFNULL(GIBETIKET, '') = '' AND TAXNO = '' AND "
                         "length(TCNO) = 11"),
              "0");
    EXPECT_NE(Db().Value("SELECT COUNT(*) FROM ACT WHERE IFNULL(GIBETIKET, '') = '' AND length(TAXNO) = 10"),
              "0");
    // Text is UTF-8 and comes back unchanged.
    EXPECT_EQ(Db().Value("SELECT ACTNAME FROM ACT WHERE COMPANYID = 1 AND ACTID = 5"),
              "Çukurova Gıda Dağıtım Ltd. Şti.");
    // The receipt numbers of unsent documents have the 16 characters the send loop requires.
    EXPECT_EQ(
        Db().Value("SELECT COUNT(*) FROM (SELECT RECEIPTNO FROM INVOICE UNION ALL SELECT RECEIPTNO FROM "
                   "DELIVERY UNION ALL SELECT RECEIPTNO FROM MUSTAHSIL) WHERE length(RECEIPTNO) <> 16"),
        "0");
}

// Uses no fixture: only the schema script runs, into a database created here. sqlite3_exec stops
// at the first statement that fails, which makes the second load throw.
TEST(Schema, LoadsTwiceOnlyIntoAnEmptyDatabase) {
    // A second load fails on the first existing table instead of duplicating anything.
    const auto folder =
        fs::temp_directory_path() /
        ("morvant-db-twice-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    // The tick count keeps this folder apart from the fixture's folders and from earlier runs.
    fs::create_directories(folder);
    {
        // The block closes the connection before remove_all deletes the file. This remove_all
        // throws on failure, unlike the one in TearDown.
        Database db(folder / "twice.db");
        const auto schema = ReadFile(fs::path(MORVANT_SOURCE_DIR) / "db" / "schema-sqlite.sql");
        db.Exec(schema);
        EXPECT_THROW(db.Exec(schema), std::runtime_error);
    }
    fs::remove_all(folder);
}

}  // namespace
