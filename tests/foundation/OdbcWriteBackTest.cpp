#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/WriteBackJournal.h"
#include "platform/db/Query.h"
#include "tests/foundation/TempFolder.h"

// This program's own SQLSetConnectAttr stands before the driver manager's: it hands every call on, except
// the switch back to automatic commit while a test makes it fail.
namespace {
std::atomic<int> failingAutoCommitSwitches{0};
}  // namespace

extern "C" SQLRETURN SQLSetConnectAttr(SQLHDBC Dbc, SQLINTEGER Attribute, SQLPOINTER Value,
                                       SQLINTEGER Length) {
    using Next = SQLRETURN (*)(SQLHDBC, SQLINTEGER, SQLPOINTER, SQLINTEGER);
    static const auto next = reinterpret_cast<Next>(dlsym(RTLD_NEXT, "SQLSetConnectAttr"));
    if (Attribute == SQL_ATTR_AUTOCOMMIT && reinterpret_cast<SQLULEN>(Value) == SQL_AUTOCOMMIT_ON &&
        failingAutoCommitSwitches > 0) {
        --failingAutoCommitSwitches;
        return SQL_ERROR;
    }
    return next(Dbc, Attribute, Value, Length);
}

// A document's write-back through ODBC (the SQLite driver on a file): the connection reports success only for
// work that was committed whole, so that the journal keeps what was not and writes it again.
namespace morvant::foundation {
namespace {

using platform::db::Variant;

class OdbcWriteBack : public ::testing::Test {
  protected:
    void SetUp() override {
        setup_.Open();
        setup_.ExecScript(
            "CREATE TABLE T (ID INTEGER PRIMARY KEY, V TEXT NOT NULL DEFAULT '');"
            "INSERT INTO T (ID) VALUES (1001), (1002);"
            // As a server ends a deadlock's victim: the whole transaction is rolled back.
            "CREATE TRIGGER VICTIM BEFORE UPDATE ON T WHEN NEW.V = 'kurban' BEGIN "
            "SELECT RAISE(ROLLBACK, 'deadlock victim'); END;");
        db_.Open();
        journal_.SetFile(folder_.Path() / "writeback.journal");
    }
    void TearDown() override { failingAutoCommitSwitches = 0; }

    std::string Rows() {
        platform::db::Query q;
        q.SetConnection(&setup_);
        q.SetSQL("SELECT group_concat(ID || '=' || V, ' ') FROM (SELECT * FROM T ORDER BY ID)");
        q.Open();
        return q.Fields(0).AsString();
    }
    // The answer of one document: its number, then its status.
    bool WriteBack(int Receipt, const std::string& Number) {
        const std::string account = "1/DTP";
        const std::string where = " WHERE ID = " + std::to_string(Receipt);
        journal_.BeginDocument(db_);
        journal_.BeginSending({account, Receipt, "UPDATE T SET V = 'belirsiz'" + where, {}, {}});
        journal_.Write(db_, {account, Receipt, "UPDATE T SET V = :N" + where, {{"N", Variant(Number)}}, {}});
        journal_.Write(db_, {account, Receipt, "UPDATE T SET V = V || '+kabul'" + where, {}, {}});
        const bool committed = journal_.EndDocument();
        journal_.EndSending(account, Receipt);
        return committed;
    }

    TempFolder folder_;
    const std::string file_ = (folder_.Path() / "erp.db").string();
    platform::db::Connection setup_{platform::db::Provider::Sqlite, file_};
    platform::db::Connection db_{platform::db::Provider::Odbc, "Driver=SQLite3;Database=" + file_};
    WriteBackJournal journal_;
};

// The commit went in, but the connection's commit mode could not be set back: the connection is lost, so that
// the next document's write-back cannot run into a transaction nothing commits. The answer is kept and
// written again once the connection is back.
TEST_F(OdbcWriteBack, AFailedSwitchBackToAutomaticCommitIsALostConnection) {
    failingAutoCommitSwitches = 1;
    EXPECT_FALSE(WriteBack(1001, "GIB1"));
    EXPECT_FALSE(db_.Connected());
    EXPECT_TRUE(journal_.HasPending("1/DTP", 1001));
    EXPECT_FALSE(WriteBack(1002, "GIB2"));
    EXPECT_TRUE(journal_.HasPending("1/DTP", 1002));

    db_.Close();
    db_.Open();
    EXPECT_TRUE(journal_.Flush(db_, "1/DTP"));
    EXPECT_EQ(journal_.Count(), 0u);
    EXPECT_EQ(Rows(), "1001=GIB1+kabul 1002=GIB2+kabul");
    db_.Close();
    db_.Open();
    EXPECT_EQ(Rows(), "1001=GIB1+kabul 1002=GIB2+kabul");
}

// A transaction a statement failed in is over: what ran after it never goes in on its own, and the commit
// raises and leaves nothing, whether the failure ended the transaction (a deadlock's victim) or only the
// statement.
TEST_F(OdbcWriteBack, NothingOfATransactionAStatementFailedInIsCommitted) {
    setup_.ExecSQL(
        "CREATE TRIGGER REFUSE BEFORE UPDATE ON T WHEN NEW.V = 'ret' BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END");
    for (const std::string failing : {"kurban", "ret"}) {
        SCOPED_TRACE(failing);
        db_.BeginWrites();
        EXPECT_EQ(db_.Execute("UPDATE T SET V = 'önce' WHERE ID = 1001", {}, 5), 1);
        EXPECT_THROW(db_.Execute("UPDATE T SET V = ? WHERE ID = 1002", {Variant(failing)}, 5),
                     platform::db::DatabaseError);
        EXPECT_THROW(db_.Execute("UPDATE T SET V = 'sonra' WHERE ID = 1002", {}, 5),
                     platform::db::DatabaseError);
        EXPECT_THROW(db_.CommitWrites(), platform::db::DatabaseError);
        EXPECT_EQ(Rows(), "1001= 1002=");
        // The driver may have lost track of a transaction the database ended: then it is opened anew.
        if (!db_.Connected()) {
            db_.Close();
            db_.Open();
        }
        EXPECT_EQ(db_.Execute("UPDATE T SET V = 'ayrı' WHERE ID = 1002", {}, 5), 1);
        EXPECT_EQ(Rows(), "1001= 1002=ayrı");
        db_.ExecSQL("UPDATE T SET V = '' WHERE ID = 1002");
    }
}

}  // namespace
}  // namespace morvant::foundation
