/*
 * Each test runs on both connectors, over a fresh temporary database built from kSchema. Make
 * gives a TupQuery named "qryAct" on that connection, with an optional owner. ChangeLogContext is
 * a global that the change-log tests point at a context on their own stack. TearDown resets it, so
 * it never outlives the test that set it.
 */
#include "foundation/upQuery.h"

#include <gtest/gtest.h>

#include "tests/platform/db/TempDatabase.h"

// The query component on both connectors: the clean-up before posting, lost-connection handling, the
// time-out copy, the master refresh and the change log.
namespace morvant::foundation {
namespace {

using platform::db::Connection;
using platform::db::DatabaseError;
using platform::db::DateTime;
using platform::db::Provider;
using platform::db::Query;

// CLEAN has one column per type that Post fills in or cuts to width. ACT holds the two rows used
// for master-detail and deletion. LOGS receives the change-log lines.
const char* const kSchema = R"(
CREATE TABLE CLEAN (ID INT PRIMARY KEY, N INT, B BIT, T NVARCHAR(20), D DATE, DT DATETIME, PPARENTID INT,
  W NVARCHAR(50), F FLOAT);
CREATE TABLE ACT (UNVAN NVARCHAR(50), ACTID INT PRIMARY KEY);
INSERT INTO ACT VALUES ('ACME', 15);
INSERT INTO ACT VALUES ('Beta', 16);
CREATE TABLE LOGS (COMPANYID INT, RECEIPTID INT, ITEMNO INT, TAG INT, TRANSDATE DATETIME, ID VARCHAR(30),
  USERID INT, PC VARCHAR(15), TABLENAME VARCHAR(60), ACTION VARCHAR(10), TRANS TEXT);
)";

class UpQuery : public ::testing::TestWithParam<Provider> {
  protected:
    void SetUp() override { connection_ = db_.ConnectWithSchema(kSchema, GetParam()); }

    void TearDown() override { ChangeLogContext = nullptr; }

    // The name "qryAct" is what the change log writes as the first line of TRANS.
    std::unique_ptr<TupQuery> Make(const std::string& sql, TQueryOwner* owner = nullptr) {
        auto q = std::make_unique<TupQuery>("qryAct", owner);
        q->SetConnection(connection_.get());
        q->SetSQL(sql);
        return q;
    }

    platform::test::TempDatabase db_;
    std::unique_ptr<Connection> connection_;
};

// Post fills fields left unset. N and F get 0 and B gets False, while D, PPARENTID and a zero DT
// stay null. Text is cut to the column width in characters, not bytes. T keeps 20 characters,
// "İstanbul Şişli Çarşı", and W keeps 30 a's and 20 x's out of 63 characters.
TEST_P(UpQuery, PostCleansTheRowUp) {
    auto q = Make("SELECT * FROM CLEAN");
    q->Open();
    q->Append();
    q->FieldByName("ID").SetAsInteger(1);
    q->FieldByName("W").SetAsString(std::string(30, 'a') + std::string(30, 'x') + "şşş");
    q->FieldByName("T").SetAsString("İstanbul Şişli Çarşı Ğöü kısa değil");
    q->FieldByName("DT").SetAsDateTime(DateTime());  // the zero date-time
    q->Post();

    auto check = Make("SELECT * FROM CLEAN WHERE ID = 1");
    check->Open();
    struct Case {
        const char* field;
        bool null;
        std::string text;
    };
    const Case cases[] = {
        {"N", false, "0"},
        {"B", false, "False"},
        {"T", false, "İstanbul Şişli Çarşı"},
        {"D", true, ""},
        {"DT", true, ""},
        {"PPARENTID", true, ""},
        {"W", false, std::string(30, 'a') + std::string(20, 'x')},
        {"F", false, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(check->FieldByName(c.field).IsNull(), c.null);
        EXPECT_EQ(check->FieldByName(c.field).AsString(), c.text);
    }
}

// The quoted table name puts a lost-connection marker into the error text without any real network
// failure. With AutoDisconnect off by default, Open still throws, but the event never fires and
// the connection stays up.
TEST_P(UpQuery, LostConnectionIsIgnoredWithAutoDisconnectOff) {
    auto q = Make("SELECT * FROM \"[DBNETLIB][ConnectionRead (recv()).]\"");
    int events = 0;
    q->OnConnectionLost = [&](TupQuery&, Connection&, const std::exception&) { ++events; };
    EXPECT_THROW(q->Open(), DatabaseError);
    EXPECT_TRUE(connection_->Connected());
    EXPECT_EQ(events, 0);
}

// With AutoDisconnect on, OnConnectionLost runs first, while the connection is still up; then the
// connection disconnects. That also closes the other query on the same connection, and the
// original error still reaches the caller.
TEST_P(UpQuery, LostConnectionRaisesTheEventThenDisconnects) {
    auto other = Make("SELECT * FROM ACT");
    other->Open();
    auto q = Make("SELECT * FROM \"[DBNETLIB][ConnectionRead (recv()).]\"");
    q->AutoDisconnect = true;
    std::vector<std::string> order;
    q->OnConnectionLost = [&](TupQuery& sender, Connection& connection, const std::exception& e) {
        EXPECT_EQ(&sender, q.get());
        EXPECT_EQ(&connection, connection_.get());
        EXPECT_TRUE(connection.Connected());
        EXPECT_NE(std::string(e.what()).find("[DBNETLIB][ConnectionRead"), std::string::npos);
        order.push_back("lost");
    };
    connection_->OnDisconnect = [&](Connection&, platform::db::EventStatus&) {
        order.push_back("disconnect");
    };
    try {
        q->Open();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("[DBNETLIB][ConnectionRead"), std::string::npos);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"lost", "disconnect"}));
    EXPECT_FALSE(connection_->Connected());
    EXPECT_FALSE(other->Active());
}

TEST_P(UpQuery, RecognisesLostConnections) {
    TupQuery q;
    // While AutoDisconnect is off, no error counts as lost, whatever its text.
    EXPECT_FALSE(q.IsConnectionLosted(DatabaseError("Bağlantı hatası")));  // AutoDisconnect off
    q.AutoDisconnect = true;
    struct Case {
        DatabaseError error;
        bool lost;
    };
    // Text markers match with case, so "Cannot open database" counts and the lowercase form does
    // not. The FreeTDS rows with states 08S01 and 08001 count, and so does SQLite code 266. Code 5
    // and a missing-object error do not.
    const Case cases[] = {
        {DatabaseError("[Microsoft][ODBC SQL Server Driver][DBNETLIB]ConnectionOpen (Connect())."), true},
        {DatabaseError("[DBNETLIB][ConnectionWrite (send())."), true},
        {DatabaseError("Cannot open database \"X\" requested by the login"), true},
        {DatabaseError("TCP Provider: Bağlantı hatası"), true},
        {DatabaseError("cannot open database"), false},  // compared with case
        {DatabaseError("[FreeTDS][SQL Server]Write to the server failed", "08S01", 20006), true},
        {DatabaseError("[FreeTDS][SQL Server]Unable to connect", "08001", 0), true},
        {DatabaseError("disk I/O error", "", 266), true},  // SQLITE_IOERR_READ
        {DatabaseError("database is locked", "", 5), false},
        {DatabaseError("[SQL Server]Invalid object name 'X'.", "42S02", 208), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(q.IsConnectionLosted(c.error), c.lost) << c.error.what();
    }
}

// The query's own time-out of 0 is overwritten on Open by the connection's 17.
TEST_P(UpQuery, OpenTakesTheConnectionsCommandTimeout) {
    connection_->SetCommandTimeout(17);
    auto q = Make("SELECT * FROM ACT");
    q->SetCommandTimeout(0);
    q->Open();
    EXPECT_EQ(q->CommandTimeout(), 17);
}

// The detail first opens with ACTID 0, which matches no row. Once linked, each master move
// requeries it with the master's ACTID bound to :ACTID: First gives 15 and ACME, Next gives 16 and
// Beta.
TEST_P(UpQuery, DetailWithParametersRequeriesThroughItself) {
    auto master = Make("SELECT ACTID FROM ACT ORDER BY ACTID");
    auto detail = Make("SELECT UNVAN FROM ACT WHERE ACTID = :ACTID");
    master->Open();
    detail->ParamByName("ACTID").SetAsInteger(0);
    detail->Open();
    detail->SetMasterSource(master.get());
    master->First();
    EXPECT_EQ(detail->FieldByName("UNVAN").AsString(), "ACME");
    master->Next();
    EXPECT_EQ(detail->FieldByName("UNVAN").AsString(), "Beta");
}

// Pads with spaces up to width; s must be no longer than width.
std::string Padded(std::string s, std::size_t width) {
    s.append(width - s.size(), ' ');
    return s;
}

// One LOGS row comes out. TAG comes from the owner (7), RECEIPTID and ID from the key field ACTID
// and its value 15, USERID and PC from the context, and TABLENAME from the query. TRANS is the
// query name, then each field on a CR-separated line: "label[NAME]" or, for ACTID, just the name,
// padded to 40 and followed by ='value'.
TEST_P(UpQuery, ChangeLogWritesADeleteWhenAContextIsInstalled) {
    TChangeLogContext context;
    context.UserID = 3;
    context.CompanyID = 1;
    context.ComputerName = "PC01";
    ChangeLogContext = &context;
    TQueryOwner owner{7};
    auto q = Make("SELECT UNVAN, ACTID FROM ACT WHERE ACTID = 15", &owner);
    q->Open();
    q->FieldByName("UNVAN").SetDisplayLabel("Unvan");
    q->Delete();

    auto logs = Make("SELECT * FROM LOGS");
    logs->Open();
    ASSERT_EQ(logs->RecordCount(), 1);
    EXPECT_EQ(logs->FieldByName("TAG").AsInteger(), 7);
    EXPECT_EQ(logs->FieldByName("ACTION").AsString(), "Delete");
    EXPECT_EQ(logs->FieldByName("RECEIPTID").AsInteger(), 15);
    EXPECT_EQ(logs->FieldByName("ID").AsString(), "ACTID");
    EXPECT_EQ(logs->FieldByName("USERID").AsInteger(), 3);
    EXPECT_EQ(logs->FieldByName("PC").AsString(), "PC01");
    EXPECT_EQ(logs->FieldByName("TABLENAME").AsString(), "ACT");
    EXPECT_EQ(logs->FieldByName("TRANS").AsString(),
              "qryAct\r" + Padded("Unvan[UNVAN]", 40) + "='ACME'\r" + Padded("ACTID", 40) + "='15'");
    EXPECT_TRUE(logs->FieldByName("ITEMNO").IsNull());
}

// No row is written while the owner's tag is 0, nor while NoLogs is set, even with a context
// installed.
TEST_P(UpQuery, ChangeLogStaysQuietWithoutTagOrWithNoLogs) {
    TChangeLogContext context;
    ChangeLogContext = &context;
    TQueryOwner untagged{0};
    auto q = Make("SELECT UNVAN, ACTID FROM ACT ORDER BY ACTID", &untagged);
    q->Open();
    q->Edit();
    q->FieldByName("UNVAN").SetAsString("X");
    q->Post();
    TQueryOwner tagged{7};
    auto quiet = Make("SELECT UNVAN, ACTID FROM ACT ORDER BY ACTID", &tagged);
    quiet->NoLogs = true;
    quiet->Open();
    quiet->Delete();
    auto logs = Make("SELECT * FROM LOGS");
    logs->Open();
    EXPECT_EQ(logs->RecordCount(), 0);
}

// Naming each run by ProviderName puts the connector into the test name, so a failure shows which
// one broke.
INSTANTIATE_TEST_SUITE_P(BothConnectors, UpQuery, ::testing::Values(Provider::Sqlite, Provider::Odbc),
                         [](const auto& param) {
                             return std::string(platform::db::ProviderName(param.param));
                         });

}  // namespace
}  // namespace morvant::foundation
