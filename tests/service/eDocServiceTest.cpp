/*
 * Tests of the document sending service object and its query helpers. Each test runs on a
 * temporary root folder with a SYSTEM.INI and a SQLite erp.db, and that folder stands in for the
 * executable's folder. Start and stop tests check the timer interval taken from SENDINGTIME, which
 * integrator accounts count as due, how a missing settings file or database is logged and retried,
 * and which password the settings reader keeps. ServiceQueriesTest connects a service and seeds
 * COMPANY and GLBCURR rows so that ExecuteTempSQL, OpenQuery, GetCompanyCurrency and GetData run
 * while it is connected. Most checks search the log text written under the root.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ServiceRoot.h"
#include "foundation/CompanyContext.h"
#include "foundation/Qovi_CryptoUtils.h"
#include "foundation/ServerProgramPath.h"
#include "foundation/SqlLib.h"
#include "foundation/uProxySettings.h"
#include "platform/crypto/SettingsCipher.h"
#include "platform/db/Query.h"
#include "platform/host/CodePage.h"
#include "platform/host/HostIdentity.h"
#include "platform/service/SysLog.h"
#include "service/ServiceGlobals.h"
#include "service/ServiceQueries.h"
#include "service/eDocService.h"

namespace morvant::service {
namespace {

using testing::ServiceRoot;

// The service object on a root folder that stands in for the executable's folder.
class ServiceObjectTest : public ::testing::Test {
  protected:
    // executable_ is an optional so it can be built from root in SetUp and dropped in TearDown,
    // while root itself lives as long as the fixture.
    void SetUp() override { executable_.emplace(root); }
    void TearDown() override { executable_.reset(); }

    std::string LogText() const { return root.LogText(); }

    ServiceRoot root;

  private:
    std::optional<testing::ExecutableInRoot> executable_;
};

TEST_F(ServiceObjectTest, IntervalFromMaxSendingTime) {
    struct Case {
        std::string sendingTime;
        unsigned interval;
    };
    // SENDINGTIME is in minutes and the interval is in milliseconds, so "5" gives 5 × 60 × 1000 =
    // 300000. A NULL sending time falls back to a one-second tick.
    for (const Case& c : std::vector<Case>{{"5", 300000u}, {"NULL", 1000u}}) {
        // The database is removed first so that each case builds a fresh one with its own
        // SENDINGTIME.
        std::filesystem::remove(root.Database());
        root.WriteIni();
        root.CreateDatabase(c.sendingTime);
        // ServiceStart and ServiceStop report through their bool reference arguments.
        TeDocumentSendingService service;
        bool started = true;
        service.ServiceStart(started);
        EXPECT_TRUE(service.DBCon.Connected()) << LogText();
        EXPECT_TRUE(service.Timer1.Enabled());
        EXPECT_EQ(service.Timer1.Interval(), c.interval) << c.sendingTime;
        // Starting the service points the program path at the root folder, with a trailing slash.
        EXPECT_EQ(foundation::ServerProgramPath, root.Path().string() + "/");
        EXPECT_EQ(foundation::DefaultConnection(), &service.DBCon);
        EXPECT_EQ(foundation::GetSqlValue("SELECT COUNT(*) FROM EINVENTEGRATOR"), "1");
        bool stopped = false;
        service.ServiceStop(stopped);
        EXPECT_TRUE(stopped);
        EXPECT_FALSE(service.Timer1.Enabled());
    }
    // Once the last service has stopped, no default connection is left behind.
    EXPECT_EQ(foundation::DefaultConnection(), nullptr);
    const std::string log = LogText();
    EXPECT_NE(log.find("Hizmet başlatıldı."), std::string::npos);
    EXPECT_NE(log.find("Hizmet durduruldu."), std::string::npos);
}

// A producer-receipt registration date makes only a producer-receipt account due: an e-invoice, e-archive or
// e-despatch account with no date of its own neither sends nor sets the sending interval.
TEST_F(ServiceObjectTest, AProducerReceiptDateMakesOnlyProducerReceiptAccountsDue) {
    // Each row gets exactly one registration date column, and due says whether DueAccountFilter
    // should select it.
    struct Account {
        const char* code;
        const char* registered;  // the one registration date the row has
        int sendingTime;
        bool due;
    };
    const std::vector<Account> accounts = {
        {"DTP", "EMUSTAHSILREGISTERDATE", 9, false},
        {"DTP_eArsiv", "EMUSTAHSILREGISTERDATE", 8, false},
        {"SEN_eIrsaliye", "EMUSTAHSILREGISTERDATE", 7, false},
        {"DTP_eMustahsil", "EMUSTAHSILREGISTERDATE", 2, true},
        {"SEN_eMustahsil", "EMUSTAHSILREGISTERDATE", 1, true},
        {"EFB", "EFATURAREGISTERDATE", 1, true},
        {"PARK_eArsiv", "EARSIVREGISTERDATE", 1, true},
        {"EDM_eIrsaliye", "EIRSALIYEREGISTERDATE", 1, true},
        // A producer-receipt account registered for another kind stays due, as before.
        {"SEN_eMustahsil", "EFATURAREGISTERDATE", 1, true},
    };
    root.WriteIni();
    root.CreateDatabase("NULL", 0);
    {
        platform::db::Connection db(platform::db::Provider::Sqlite, root.Database().string());
        db.Open();
        // IDs are i + 1, so an ID found by the filter maps back to its index in accounts.
        for (std::size_t i = 0; i < accounts.size(); ++i) {
            const Account& a = accounts[i];
            db.ExecSQL(
                "INSERT INTO EINVENTEGRATOR (ID, COMPANYID, ENTEGRATORCODE, AUTOSEND, AUTOSENDERECEIPT, "
                "SENDINGTIME, " +
                std::string(a.registered) + ") VALUES (" + std::to_string(i + 1) + ", 1, '" + a.code +
                "', '1', '1', " + std::to_string(a.sendingTime) + ", '2024-01-01 00:00:00')");
        }
    }
    TeDocumentSendingService service;
    bool started = true;
    service.ServiceStart(started);
    ASSERT_TRUE(service.DBCon.Connected()) << LogText();
    // Only due accounts set the interval. The largest due SENDINGTIME is 2 (DTP_eMustahsil),
    // giving 2 × 60000 ms. The not-due rows with 9, 8 and 7 must not raise it.
    EXPECT_EQ(service.Timer1.Interval(), 120000u);  // the largest SENDINGTIME of a due account: 2 minutes

    platform::db::Query due;
    due.SetConnection(&service.DBCon);
    due.SetSQL(std::string("SELECT ID FROM EINVENTEGRATOR WHERE ") + DueAccountFilter);
    due.Open();
    std::set<int> found;
    for (; !due.Eof(); due.Next()) {
        found.insert(due.Fields(0).AsInteger());
    }
    // The six rows marked due are exactly the six that RegisteredAccountFilter is expected to
    // count below.
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        EXPECT_EQ(found.count(static_cast<int>(i + 1)) == 1, accounts[i].due)
            << accounts[i].code << " with " << accounts[i].registered;
    }
    // The installer counts the same registered accounts.
    EXPECT_EQ(foundation::GetSqlValue(std::string("SELECT Count(COMPANYID) FROM EINVENTEGRATOR WHERE ") +
                                      RegisteredAccountFilter),
              "6");
    bool stopped = false;
    service.ServiceStop(stopped);
}

// No SYSTEM.INI has been written, yet start still enables the timer so that a later tick can
// retry.
TEST_F(ServiceObjectTest, MissingSettingsFileIsReportedAndRetriedOnTheTimer) {
    TeDocumentSendingService service;
    bool started = true;
    service.ServiceStart(started);
    EXPECT_TRUE(service.Timer1.Enabled());
    EXPECT_FALSE(service.DBCon.Connected());
    EXPECT_NE(LogText().find("SYSTEM.INI' dosya mevcut değil."), std::string::npos);

    root.WriteIni();
    root.CreateDatabase();
    // Calling the timer handler directly stands in for a timer tick. It connects once the settings
    // and database exist.
    service.Timer1Timer();
    EXPECT_TRUE(service.DBCon.Connected()) << LogText();
}

// Five ticks against a missing database leave only one TryConnectToServer.01 entry in the log. The
// failed open must not create an empty erp.db.
TEST_F(ServiceObjectTest, FailedConnectionBacksOff) {
    root.WriteIni();  // no database file
    TeDocumentSendingService service;
    for (int i = 0; i < 5; ++i) {
        service.Timer1Timer();
    }
    EXPECT_FALSE(service.DBCon.Connected());
    const std::string log = LogText();
    size_t attempts = 0;
    for (size_t at = log.find("TryConnectToServer.01"); at != std::string::npos;
         at = log.find("TryConnectToServer.01", at + 1)) {
        ++attempts;
    }
    EXPECT_EQ(attempts, 1u);
    EXPECT_NE(log.find("erp.db' veritabanı dosyası mevcut değil."), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(root.Database()));  // never created empty
}

TEST_F(ServiceObjectTest, PasswordPrecedence) {
    // SQLUserPsw holds a password converted to the ANSI code page and then scrambled.
    std::string scrambled = platform::host::Utf8ToAnsi("ikinci-parola");
    foundation::ScramblePassword(scrambled, "E");
    // Written by hand: scrambling itself keeps only 20 bytes.
    std::string longScrambled;
    // Each of 26 letters is shifted by ScrambleOffset. Reading it back keeps only the first 20,
    // abcdefghijklmnopqrst.
    for (char c : std::string("abcdefghijklmnopqrstuvwxyz")) {
        longScrambled += static_cast<char>(static_cast<unsigned char>(c) + foundation::ScrambleOffset);
    }
    // SQLPassword holds the password enciphered with CryptPassword. It contains ';' and '}' so
    // that those characters are exercised.
    const std::string enciphered =
        platform::crypto::EncryptString("birinci;parola}", foundation::CryptPassword);

    struct Case {
        std::string lines;
        std::string expected;
    };
    // The enciphered SQLPassword wins over SQLUserPsw. SQLUserPsw alone is unscrambled, and with
    // neither line set the password is empty. In every case the user name defaults to sa and the
    // provider is SQLite.
    const std::vector<Case> cases = {
        {"SQLPassword=" + enciphered + "\r\nSQLUserPsw=" + scrambled + "\r\n", "birinci;parola}"},
        {"SQLUserPsw=" + scrambled + "\r\n", "ikinci-parola"},
        {"SQLUserPsw=" + longScrambled + "\r\n", "abcdefghijklmnopqrst"},
        {"", ""},
    };
    // One service rereads the settings for each case, so a value from an earlier case must not
    // survive a later read.
    TeDocumentSendingService service;
    for (const auto& c : cases) {
        root.WriteIni(c.lines);
        service.ReadSettings();
        EXPECT_EQ(service.Settings.SQLUserPasswd, c.expected);
        EXPECT_EQ(service.Settings.SQlUserName, "sa");
        EXPECT_TRUE(service.Settings.IsSqlite());
    }
    // The plain password never reaches the log.
    EXPECT_EQ(LogText().find("birinci"), std::string::npos);
}

class ServiceQueriesTest : public ServiceObjectTest {
  protected:
    void SetUp() override {
        ServiceObjectTest::SetUp();
        root.WriteIni();
        root.CreateDatabase();
        service = std::make_unique<TeDocumentSendingService>();
        service->TryConnectToServer();
        ASSERT_TRUE(service->DBCon.Connected());
        // Company 1 has currency TL, company 2 has none, and company 3 has XYZ, which has no
        // GLBCURR row. Only TL maps to 949.
        service->DBCon.ExecSQL("INSERT INTO COMPANY VALUES (1, 'TL')");
        service->DBCon.ExecSQL("INSERT INTO COMPANY VALUES (2, NULL)");
        service->DBCon.ExecSQL("INSERT INTO COMPANY VALUES (3, 'XYZ')");
        service->DBCon.ExecSQL("INSERT INTO GLBCURR VALUES ('TL', '949')");
    }
    void TearDown() override {
        service.reset();
        ServiceObjectTest::TearDown();
    }
    std::unique_ptr<TeDocumentSendingService> service;
};

TEST_F(ServiceQueriesTest, ExecuteTempSQLClassification) {
    struct Case {
        std::string sql;
        int expected;
    };
    // A statement that opens as a result set returns -1, even with leading spaces. A failure
    // returns -2. Anything else returns the affected row count, so the UPDATE matches companies 1
    // and 2 and the DELETE matches none.
    const std::vector<Case> cases = {
        {"  select * from COMPANY", -1},
        {"SELECT CURRCODE INTO #T FROM COMPANY", -2},  // executed, not opened; SQLite refuses it
        {"UPDATE COMPANY SET CURRCODE = CURRCODE WHERE COMPANYID < 3", 2},
        {"DELETE FROM GLBCURR WHERE CURRCODE = 'NONE'", 0},
        {"SELEC nonsense", -2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExecuteTempSQL(c.sql), c.expected) << c.sql;
    }
    EXPECT_NE(LogText().find("eDocSerivice.ExecuteTempSQL ExTemp:"), std::string::npos);
    // After an opened select, the service's qryTemp holds its rows, here the three companies.
    ASSERT_EQ(ExecuteTempSQL("SELECT COMPANYID FROM COMPANY ORDER BY COMPANYID"), -1);
    EXPECT_EQ(service->qryTemp.RecordCount(), 3);
}

TEST_F(ServiceQueriesTest, OpenQueryRequeriesAndLeavesNoStaleRow) {
    platform::db::Query query("qryTest");
    query.SetConnection(&service->DBCon);
    query.SetSQL("SELECT CURRCODE FROM COMPANY WHERE COMPANYID = :ID");
    // Reopening with a new parameter requeries the statement, so the second call sees company 3
    // and not the cached row.
    OpenQuery(query, {1});
    ASSERT_TRUE(query.Active());
    EXPECT_EQ(query.Fields(0).AsString(), "TL");
    OpenQuery(query, {3});
    EXPECT_EQ(query.Fields(0).AsString(), "XYZ");

    // With the table gone, the reopen fails. The query is left inactive and the log names the
    // query.
    service->DBCon.ExecSQL("DROP TABLE COMPANY");
    OpenQuery(query, {1});
    EXPECT_FALSE(query.Active());
    EXPECT_NE(LogText().find("ASataset.Name=qryTest"), std::string::npos);

    // On a closed connection OpenOrRequery throws instead of returning quietly, and it logs P1047.
    service->DBCon.Close();
    EXPECT_THROW(OpenOrRequery(query), std::runtime_error);
    EXPECT_NE(LogText().find("P1047 :"), std::string::npos);
}

TEST_F(ServiceQueriesTest, CompanyCurrencyAndGetData) {
    struct Case {
        int company;
        std::string currency;
    };
    // Company 1 gives TL, which maps to 949. A NULL currency, a currency with no GLBCURR row, and
    // a missing company all give TRL.
    for (const Case& c : std::vector<Case>{{1, "949"}, {2, "TRL"}, {3, "TRL"}, {9, "TRL"}}) {
        foundation::CurrentCompanyID = c.company;
        EXPECT_EQ(GetCompanyCurrency(), c.currency) << c.company;
    }
    foundation::CurrentCompanyID = 0;
    // With execute set, GetData returns the affected row count: all three companies.
    const auto changed = GetData("UPDATE COMPANY SET CURRCODE = 'TL'", 0, true);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->AsInteger(), 3);
    // A failing select gives an empty result and logs the SQL, the field index, the execute flag
    // and the error message.
    EXPECT_FALSE(GetData("SELECT NOPE FROM COMPANY"));
    const std::string log = LogText();
    for (const char* line : {"GetData SQL Text : \"SELECT NOPE FROM COMPANY\"", "GetData FieldItemNo : 0",
                             "GetData Execute : 0", "GetData ErrMsg : "}) {
        EXPECT_NE(log.find(line), std::string::npos) << line;
    }
}

TEST_F(ServiceQueriesTest, InstallationCountsAccounts) {
    // Confirm answers no, so installation takes its result from the account count alone: 0 while
    // accounts exist, and 2302 once EINVENTEGRATOR is empty.
    service->Confirm = [](const std::string&) { return false; };
    EXPECT_EQ(service->ServiceBeforeInstall(), 0);
    service->DBCon.ExecSQL("DELETE FROM EINVENTEGRATOR");
    EXPECT_EQ(service->ServiceBeforeInstall(), 2302);
}

}  // namespace
}  // namespace morvant::service

namespace morvant::service {
namespace {

// The ini has no SQLite setting, so the provider is ODBC, and nothing listens on port 1 of the
// local host.
TEST_F(ServiceObjectTest, OdbcConnectionFailureIsLoggedWithoutThePassword) {
    // Any provider but SQLite means SQL Server through ODBC (FreeTDS); nothing listens on this port.
    std::string scrambled = platform::host::Utf8ToAnsi("gizli}parola");
    foundation::ScramblePassword(scrambled, "E");
    std::ofstream(root.Path() / "SYSTEM.INI", std::ios::binary)
        << "[DataBase]\r\nServerName=127.0.0.1,1\r\nDatabaseName=ERP\r\nSQLUserPsw=" << scrambled << "\r\n";
    TeDocumentSendingService service;
    service.TryConnectToServer();
    EXPECT_FALSE(service.DBCon.Connected());
    EXPECT_EQ(service.DBCon.GetProvider(), platform::db::Provider::Odbc);
    EXPECT_EQ(service.Settings.SQLUserPasswd, "gizli}parola");
    const std::string log = LogText();
    EXPECT_NE(log.find("TryConnectToServer.01"), std::string::npos);
    // The unscrambled password is read correctly but never appears in the failure log.
    EXPECT_EQ(log.find("gizli"), std::string::npos) << log;
}

}  // namespace
}  // namespace morvant::service
