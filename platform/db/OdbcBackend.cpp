/*
 * Implements the Backend interface over ODBC. An OdbcBackend owns a session's connection handle,
 * runs parameterised statements through prepared handles kept in a StatementCache, and turns
 * result sets into FieldDefs and typed RowStore columns. Execute, Fetch, ExecScript and
 * CommitWrites run through Watch, which marks the connection lost on an SQLSTATE class 08 failure.
 * Execute and Fetch also pass through InTransaction, which, between BeginWrites and CommitWrites
 * or RollbackWrites, records the first failure and refuses later statements. Run leases a
 * statement, binds parameters into buffers that live until results are read, executes it, and lets
 * Results walk every result set.
 */
#include <Poco/UTFString.h>
#include <Poco/UnicodeConverter.h>
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/db/Backend.h"
#include "platform/db/OdbcSession.h"
#include "platform/db/StatementCache.h"

// ODBC: statements run on the session's connection handle, so that results land in
// typed columns and failures keep the driver's SQLSTATE.
namespace morvant::platform::db {
namespace {

// Only the first diagnostic record is read. The state holds five characters plus the terminator,
// and the fallback text is used when no record can be read.
[[noreturn]] void ThrowDiagnostics(SQLSMALLINT handleType, SQLHANDLE handle, const char* fallback) {
    SQLCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLCHAR message[2048] = {};
    SQLSMALLINT length = 0;
    if (SQL_SUCCEEDED(
            SQLGetDiagRec(handleType, handle, 1, state, &native, message, sizeof message, &length))) {
        throw DatabaseError(reinterpret_cast<const char*>(message), reinterpret_cast<const char*>(state),
                            static_cast<int>(native));
    }
    throw DatabaseError(fallback);
}

SQLHSTMT AllocStatement(SQLHDBC dbc) {
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt))) {
        // The diagnostics are taken from the connection handle, since no statement handle exists
        // yet.
        ThrowDiagnostics(SQL_HANDLE_DBC, dbc, "Could not allocate an ODBC statement");
    }
    return stmt;
}

// A statement handle, owned (freed with the object) or lent by the statement cache.
class StatementHandle {
  public:
    // An owned handle, freed by the destructor.
    explicit StatementHandle(SQLHDBC dbc) : stmt_(AllocStatement(dbc)), owned_(true) {}
    // Run wraps the leased handle with owned false, so this object never frees it; the Lease
    // returns or frees it.
    StatementHandle(SQLHSTMT stmt, bool owned) : stmt_(stmt), owned_(owned) {}
    ~StatementHandle() {
        if (owned_) {
            SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
        }
    }
    StatementHandle(const StatementHandle&) = delete;
    StatementHandle& operator=(const StatementHandle&) = delete;
    SQLHSTMT Get() const { return stmt_; }
    void Check(SQLRETURN rc, const char* what) const {
        // SQL_NO_DATA passes so that fetch and more-results returns can be checked the same way.
        // Every other code besides the two successes throws.
        if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO && rc != SQL_NO_DATA) {
            ThrowDiagnostics(SQL_HANDLE_STMT, stmt_, what);
        }
    }

  private:
    SQLHSTMT stmt_ = SQL_NULL_HSTMT;
    bool owned_;
};

// Enough for the texts of a document build and of the send cycle.
constexpr std::size_t kCachedStatements = 128;

// Values bound as parameters must outlive the execution.
struct ParamBuffer {
    // Holds SQL_NULL_DATA for NULL and the byte length for wide text. Otherwise it stays 0.
    SQLLEN Indicator = 0;
    std::int64_t Int = 0;
    double Real = 0;
    unsigned char Bit = 0;
    SQL_TIMESTAMP_STRUCT Stamp{};
    Poco::UTF16String Wide;
};

FieldDef FieldFromOdbcType(const std::string& name, SQLSMALLINT type, SQLULEN size, SQLSMALLINT digits) {
    FieldDef def;
    def.Name = name;
    // Sizes above INT_MAX become 0, which the VARCHAR cases below treat as unbounded.
    const int n = size > 0x7fffffff ? 0 : static_cast<int>(size);
    switch (type) {
        case SQL_CHAR:
            def.DataType = FieldType::FixedChar;
            def.Size = n;
            break;
        case SQL_VARCHAR:
            // For example, varchar(100) becomes String with size 100, while a reported size of 0
            // or above 8000 becomes Memo with size 0.
            def.DataType = n == 0 || n > 8000 ? FieldType::Memo : FieldType::String;
            def.Size = def.DataType == FieldType::Memo ? 0 : n;
            break;
        case SQL_LONGVARCHAR:
            def.DataType = FieldType::Memo;
            break;
        case SQL_WCHAR:
            def.DataType = FieldType::FixedWideChar;
            def.Size = n;
            break;
        case SQL_WVARCHAR:
            // The same split for wide text, at 4000 characters.
            def.DataType = n == 0 || n > 4000 ? FieldType::WideMemo : FieldType::WideString;
            def.Size = def.DataType == FieldType::WideMemo ? 0 : n;
            break;
        case SQL_WLONGVARCHAR:
            def.DataType = FieldType::WideMemo;
            break;
        case SQL_TINYINT:
        // TINYINT is widened to SmallInt as well.
        case SQL_SMALLINT:
            def.DataType = FieldType::SmallInt;
            break;
        case SQL_INTEGER:
            def.DataType = FieldType::Integer;
            break;
        case SQL_BIGINT:
            def.DataType = FieldType::LargeInt;
            break;
        case SQL_BIT:
            def.DataType = FieldType::Boolean;
            break;
        case SQL_REAL:
        case SQL_FLOAT:
        case SQL_DOUBLE:
            def.DataType = FieldType::Float;
            break;
        case SQL_DECIMAL:
        case SQL_NUMERIC:
            def.DataType = FieldType::BCD;
            // The digits are the column's decimal digits, kept as Size, which the FieldDef uses as
            // the scale for BCD.
            def.Size = digits;
            break;
        case SQL_TYPE_DATE:
        case SQL_DATE:
            def.DataType = FieldType::Date;
            break;
        case SQL_TYPE_TIME:
        case SQL_TIME:
        case -154:  // SQL Server's time(n)
            def.DataType = FieldType::Time;
            break;
        case SQL_TYPE_TIMESTAMP:
        case SQL_TIMESTAMP:
            def.DataType = FieldType::DateTime;
            break;
        case SQL_BINARY:
        case SQL_VARBINARY:
        case SQL_LONGVARBINARY:
            def.DataType = FieldType::Blob;
            break;
        case SQL_GUID:
            def.DataType = FieldType::Guid;
            def.Size = 38;
            break;
        default:
            // Any other SQL type is read as wide text of the reported size.
            def.DataType = FieldType::WideString;
            def.Size = n;
            break;
    }
    return def;
}

class OdbcBackend final : public Backend {
  public:
    explicit OdbcBackend(const std::string& connectionString)
        : statements_(kCachedStatements, [](SQLHSTMT stmt) { SQLFreeHandle(SQL_HANDLE_STMT, stmt); }) {
        session_ = std::make_unique<OdbcSession>(connectionString);
        dbc_ = session_->Dbc();
        SQLCHAR dbms[64] = {};
        SQLSMALLINT length = 0;
        // The DBMS name sets textual_ (the name starts with "SQLite") and sqlServer_ (the name
        // contains "SQL Server"). If SQLGetInfo fails, both stay false.
        if (SQL_SUCCEEDED(SQLGetInfo(dbc_, SQL_DBMS_NAME, dbms, sizeof dbms, &length))) {
            const std::string name(reinterpret_cast<const char*>(dbms));
            textual_ = name.rfind("SQLite", 0) == 0;
            sqlServer_ = name.find("SQL Server") != std::string::npos;
        }
    }

    ~OdbcBackend() override { Close(); }

    // A server that went away shows in the driver's dead-connection attribute, or in the "08" class of
    // the last failure: either way the session is gone, and the next tick connects anew.
    bool Connected() const override {
        // Once lost_ is set, this reports false without asking the driver.
        if (session_ == nullptr || lost_) {
            return false;
        }
        SQLUINTEGER dead = SQL_CD_FALSE;
        // If the driver cannot answer the dead-connection query, the connection counts as alive.
        if (SQL_SUCCEEDED(SQLGetConnectAttr(dbc_, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr)) &&
            dead == SQL_CD_TRUE) {
            return false;
        }
        return true;
    }

    // The statements from here to the commit are one transaction: the driver's automatic commit is off
    // meanwhile.
    void BeginWrites() override {
        // A nested BeginWrites does nothing, so the open transaction continues and its counters
        // are kept.
        if (writing_) {
            return;
        }
        SetAutoCommit(false);
        writing_ = true;
        statementsWritten_ = 0;
        failure_.reset();
    }

    // Success only for a transaction that went in whole. One a statement of it failed in is over: the server
    // may have rolled it back already (a deadlock's victim), and what ran after would have gone in on its
    // own; it is rolled back and raises that failure again. One the server ended unasked is never committed.
    // A commit that fails leaves nothing of the transaction: it is rolled back before the failure is raised.
    void CommitWrites() override {
        if (!writing_) {
            return;
        }
        Watch([&] {
            try {
                if (failure_) {
                    // The recorded failure is rethrown inside the try, so the catch rolls the
                    // transaction back before the failure propagates.
                    throw *failure_;
                }
                // This is checked only after a command ran. A transaction of reads alone skips the
                // extra query.
                if (sqlServer_ && statementsWritten_ > 0 && !SqlServerTransactionOpen()) {
                    throw DatabaseError("The transaction was rolled back by the server before its commit",
                                        "40001");
                }
                if (!SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_COMMIT))) {
                    ThrowDiagnostics(SQL_HANDLE_DBC, dbc_, "SQLEndTran");
                }
            } catch (...) {
                // RollbackWrites clears writing_ and switches automatic commit back on. The
                // rethrow then passes through Watch, which marks class 08 failures as lost.
                RollbackWrites();
                throw;
            }
            // The transaction is already committed here. If switching automatic commit on fails,
            // SetAutoCommit marks the connection lost.
            writing_ = false;
            SetAutoCommit(true);
            // Watch's callable must return an integer, so a dummy value is returned.
            return 0;
        });
    }

    void RollbackWrites() noexcept override {
        if (!writing_) {
            return;
        }
        // Cleared first, so a later commit or rollback is a no-op even if the steps below fail.
        // The SQLEndTran result is not checked.
        writing_ = false;
        failure_.reset();
        SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_ROLLBACK);
        try {
            // SetAutoCommit throws only DatabaseError, so catching it keeps this method noexcept.
            SetAutoCommit(true);
        } catch (const DatabaseError&) {
            // The connection is lost (SetAutoCommit marks it): nothing more runs on it.
        }
    }

    void Close() override {
        writing_ = false;
        if (session_) {
            // The cached statement handles are freed while the connection they were allocated on
            // still exists.
            statements_.Clear();
            session_.reset();
        }
    }

    std::int64_t Execute(const std::string& sql, const std::vector<Variant>& values, int timeout) override {
        // Commands count toward statementsWritten_ inside a transaction, which is why
        // InTransaction receives true here.
        return Watch(
            [&] { return InTransaction(true, [&] { return Run(sql, values, timeout, nullptr, nullptr); }); });
    }

    void Fetch(const std::string& sql, const std::vector<Variant>& values, int timeout,
               std::vector<FieldDef>& fields, RowStore& rows) override {
        // The outputs are emptied, but rows.NextId is kept, so row ids keep growing across
        // fetches.
        fields.clear();
        rows.Columns.clear();
        rows.Ids.clear();
        Watch(
            [&] { return InTransaction(false, [&] { return Run(sql, values, timeout, &fields, &rows); }); });
    }

    void ExecScript(const std::string& script) override {
        // Scripts build schemas, and run once: they are not kept.
        statements_.Clear();
        Watch([&] {
            StatementHandle stmt(dbc_);
            std::string text = script;
            // The text is copied because SQLExecDirect takes a non-const buffer.
            stmt.Check(SQLExecDirect(stmt.Get(), reinterpret_cast<SQLCHAR*>(text.data()),
                                     static_cast<SQLINTEGER>(text.size())),
                       "SQLExecDirect");
            // With no fields requested, Results drains any rows and sums the row counts.
            return Results(stmt, nullptr, nullptr);
        });
    }

    StatementCacheStats StatementStats() const override { return statements_.Stats(); }
    // Counts fetches whose statement also reported a row count (see Run).
    std::uint64_t FetchChanges() const override { return fetchChanges_; }

    std::vector<std::string> PrimaryKey(const std::string& table) override {
        // This runs outside Watch, so a connection failure here does not mark the connection lost.
        StatementHandle stmt(dbc_);
        std::string name = table;
        // A null catalog and schema leave the table name alone to select the key.
        stmt.Check(SQLPrimaryKeys(stmt.Get(), nullptr, 0, nullptr, 0, reinterpret_cast<SQLCHAR*>(name.data()),
                                  SQL_NTS),
                   "SQLPrimaryKeys");
        std::vector<std::pair<int, std::string>> keys;
        while (SQL_SUCCEEDED(SQLFetch(stmt.Get()))) {
            SQLCHAR column[256] = {};
            SQLLEN length = 0;
            SQLSMALLINT seq = 0;
            SQLLEN seqLength = 0;
            // In the SQLPrimaryKeys result, column 4 is the column name and column 5 is its
            // position in the key.
            SQLGetData(stmt.Get(), 4, SQL_C_CHAR, column, sizeof column, &length);
            SQLGetData(stmt.Get(), 5, SQL_C_SSHORT, &seq, 0, &seqLength);
            keys.emplace_back(seq, reinterpret_cast<const char*>(column));
        }
        // Sorting by position puts composite keys in key order. For example, (2,"B") and (1,"A")
        // give ["A","B"].
        std::sort(keys.begin(), keys.end());
        std::vector<std::string> result;
        for (auto& key : keys) {
            result.push_back(std::move(key.second));
        }
        return result;
    }

  private:
    // Off for a transaction, on again (each statement commits itself) only after it has ended, since
    // switching it on commits what is open. A connection whose mode did not change is lost: a statement
    // run on it next could go into a transaction nothing ever commits, or commit on its own.
    void SetAutoCommit(bool on) {
        const SQLRETURN rc = SQLSetConnectAttr(
            dbc_, SQL_ATTR_AUTOCOMMIT,
            reinterpret_cast<SQLPOINTER>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), SQL_IS_UINTEGER);
        if (SQL_SUCCEEDED(rc)) {
            return;
        }
        // lost_ is set before throwing, so Connected reports false even if the caller swallows the
        // error.
        lost_ = true;
        try {
            ThrowDiagnostics(SQL_HANDLE_DBC, dbc_, "Could not switch the automatic commit");
        } catch (const DatabaseError& e) {
            // The error is rethrown with SQLSTATE 08S01, keeping the message and native code, so
            // Watch and callers treat it as a lost connection.
            throw DatabaseError(e.what(), "08S01", e.NativeError());
        }
    }

    // SQL Server rolls back a deadlock's victim's transaction itself; its count of open transactions
    // tells.
    bool SqlServerTransactionOpen() {
        StatementHandle stmt(dbc_);
        SQLCHAR text[] = "SELECT @@TRANCOUNT";
        // The query runs on the same connection, and so inside the open transaction it inspects.
        stmt.Check(SQLExecDirect(stmt.Get(), text, SQL_NTS), "SQLExecDirect");
        SQLINTEGER count = 0;
        SQLLEN indicator = 0;
        const SQLRETURN fetched = SQLFetch(stmt.Get());
        if (fetched == SQL_NO_DATA) {
            return false;
        }
        stmt.Check(fetched, "SQLFetch");
        stmt.Check(SQLGetData(stmt.Get(), 1, SQL_C_SLONG, &count, 0, &indicator), "SQLGetData");
        // A NULL count or a count of zero means no transaction is open.
        return indicator != SQL_NULL_DATA && count > 0;
    }

    // Inside a transaction, a failed statement ends it (see CommitWrites), and nothing more runs in it.
    template <typename F>
    std::int64_t InTransaction(bool writes, F&& run) {
        if (!writing_) {
            // Outside a transaction, statements run directly and nothing is recorded.
            return run();
        }
        if (failure_) {
            // After a failure, every later statement in the transaction throws that failure
            // without running.
            throw *failure_;
        }
        // Commands are counted before they run, so a failing command still counts. Fetch passes
        // false.
        statementsWritten_ += writes ? 1 : 0;
        try {
            return run();
        } catch (const DatabaseError& e) {
            // Later statements rethrow this failure before running, so it stays the first one.
            failure_ = e;
            throw;
        }
    }

    // SQLSTATE class 08 is a connection exception: the link to the server is gone.
    template <typename F>
    std::int64_t Watch(F&& run) {
        try {
            return run();
        } catch (const DatabaseError& e) {
            // For example, "08S01" or "08001" marks the connection lost, while "40001" does not.
            if (e.SqlState().rfind("08", 0) == 0) {
                lost_ = true;
            }
            throw;
        }
    }

    void Bind(const StatementHandle& stmt, const std::vector<Variant>& values,
              std::vector<ParamBuffer>& buffers) {
        // The vector is resized once before any binding, so the element addresses handed to the
        // driver stay fixed through execution.
        buffers.resize(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            const Variant& v = values[i];
            ParamBuffer& b = buffers[i];
            const auto pos = static_cast<SQLUSMALLINT>(i + 1);
            SQLRETURN rc = SQL_SUCCESS;
            switch (v.Type()) {
                case VarType::Empty:
                case VarType::Null:
                    b.Indicator = SQL_NULL_DATA;
                    // NULL is bound as a one-character varchar with no data pointer; the indicator
                    // alone marks it NULL.
                    rc = SQLBindParameter(stmt.Get(), pos, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 1, 0,
                                          nullptr, 0, &b.Indicator);
                    break;
                case VarType::Boolean:
                    b.Bit = v.GetBoolean() ? 1 : 0;
                    rc = SQLBindParameter(stmt.Get(), pos, SQL_PARAM_INPUT, SQL_C_BIT, SQL_BIT, 1, 0, &b.Bit,
                                          0, &b.Indicator);
                    break;
                case VarType::Integer:
                    b.Int = v.GetInteger();
                    // A column size of 19 is the digit count of the largest 64-bit value.
                    rc = SQLBindParameter(stmt.Get(), pos, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 19, 0,
                                          &b.Int, 0, &b.Indicator);
                    break;
                case VarType::Float:
                    b.Real = v.GetFloat();
                    rc = SQLBindParameter(stmt.Get(), pos, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 15, 0,
                                          &b.Real, 0, &b.Indicator);
                    break;
                case VarType::DateTime: {
                    const DateParts p = v.GetDateTime().Parts();
                    b.Stamp.year = static_cast<SQLSMALLINT>(p.Year);
                    b.Stamp.month = static_cast<SQLUSMALLINT>(p.Month);
                    b.Stamp.day = static_cast<SQLUSMALLINT>(p.Day);
                    b.Stamp.hour = static_cast<SQLUSMALLINT>(p.Hour);
                    b.Stamp.minute = static_cast<SQLUSMALLINT>(p.Minute);
                    b.Stamp.second = static_cast<SQLUSMALLINT>(p.Second);
                    // Milliseconds become nanoseconds. For example, 250 ms becomes 250000000.
                    b.Stamp.fraction = static_cast<SQLUINTEGER>(p.Millisecond) * 1000000u;
                    // A column size of 23 and 3 decimal digits fit "yyyy-mm-dd hh:mm:ss.fff",
                    // which is millisecond precision.
                    rc = SQLBindParameter(stmt.Get(), pos, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP,
                                          SQL_TYPE_TIMESTAMP, 23, 3, &b.Stamp, 0, &b.Indicator);
                    break;
                }
                case VarType::String: {
                    // Wide text, as the system's strings are Unicode: no loss through a server code page.
                    Poco::UnicodeConverter::convert(v.GetString(), b.Wide);
                    // The length is in bytes. For example, "abc" is 3 UTF-16 units, so 6 bytes.
                    b.Indicator = static_cast<SQLLEN>(b.Wide.size() * sizeof(Poco::UTF16Char));
                    // The size is at least 1, so empty text still gets a valid column size. Above
                    // 4000 characters the long wide type is used.
                    const SQLULEN chars = std::max<SQLULEN>(1, b.Wide.size());
                    rc = SQLBindParameter(stmt.Get(), pos, SQL_PARAM_INPUT, SQL_C_WCHAR,
                                          chars > 4000 ? SQL_WLONGVARCHAR : SQL_WVARCHAR, chars, 0,
                                          b.Wide.data(), b.Indicator, &b.Indicator);
                    break;
                }
            }
            // Each parameter is checked as it is bound, so the first failure stops binding.
            stmt.Check(rc, "SQLBindParameter");
        }
    }

    // One statement handle prepared from a text, for one use: the kept one when there is one. Released, its
    // cursor is closed and its parameters unbound; a handle whose use failed is freed, and a text that
    // changed the schema takes the other kept statements with it.
    class Lease {
      public:
        Lease(OdbcBackend& owner, const std::string& sql) : owner_(owner) {
            // Take returns a cached prepared handle for exactly this text, or null.
            entry_ = owner.statements_.Take(sql);
            if (entry_) {
                stmt_ = entry_->Statement;
                return;
            }
            stmt_ = AllocStatement(owner.dbc_);
            std::string text = sql;
            const SQLRETURN rc = SQLPrepare(stmt_, reinterpret_cast<SQLCHAR*>(text.data()),
                                            static_cast<SQLINTEGER>(text.size()));
            if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO) {
                // On a prepare failure, the handle is wrapped as owned so it is freed while the
                // diagnostics are thrown.
                const StatementHandle owned(stmt_, true);
                owned.Check(rc, "SQLPrepare");
            }
            // The newly prepared handle is registered in the cache, so later runs of the same text
            // reuse it.
            entry_ = owner.statements_.Add(sql, stmt_, sql.size());
        }
        ~Lease() {
            // The cursor is closed and parameters are reset before the handle goes back to the
            // cache, so the next user starts clean.
            SQLFreeStmt(stmt_, SQL_CLOSE);
            SQLFreeStmt(stmt_, SQL_RESET_PARAMS);
            if (entry_) {
                owner_.statements_.Release(entry_, worked_);
            } else {
                SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
            }
            // The cache is cleared after this handle is released, so this handle goes too.
            if (worked_ && schema_) {
                owner_.statements_.Clear();
            }
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        SQLHSTMT Get() const { return stmt_; }
        void Worked(bool changesSchema) {
            worked_ = true;
            schema_ = changesSchema;
        }

      private:
        OdbcBackend& owner_;
        StatementCache<SQLHSTMT>::Entry* entry_ = nullptr;
        SQLHSTMT stmt_ = SQL_NULL_HSTMT;
        bool worked_ = false;
        bool schema_ = false;
    };

    std::int64_t Run(const std::string& sql, const std::vector<Variant>& values, int timeout,
                     std::vector<FieldDef>* fields, RowStore* rows) {
        Lease lease(*this, sql);
        // A lent handle, so only the Lease decides its fate.
        const StatementHandle stmt(lease.Get(), false);
        SQLSetStmtAttr(stmt.Get(), SQL_ATTR_QUERY_TIMEOUT,
                       reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(std::max(timeout, 0))), 0);
        std::vector<ParamBuffer> buffers;
        buffers.reserve(values.size());
        // The buffers belong to Run, so they outlive both SQLExecute and the reading of results.
        Bind(stmt, values, buffers);
        stmt.Check(SQLExecute(stmt.Get()), "SQLExecute");
        const std::int64_t affected = Results(stmt, fields, rows);
        // affected is non-negative only when some result reported a row count.
        if (fields && affected >= 0) {
            ++fetchChanges_;
        }
        // This is reached only on success. An earlier throw leaves the lease marked as failed.
        lease.Worked(ChangesSchema(sql));
        return affected;
    }

    std::int64_t Results(const StatementHandle& stmt, std::vector<FieldDef>* fields, RowStore* rows) {
        // A value of -1 means no count was reported. Counts add across results, so 2 then 3 gives
        // 5.
        std::int64_t affected = -1;
        bool fetched = false;
        for (;;) {
            SQLSMALLINT columns = 0;
            stmt.Check(SQLNumResultCols(stmt.Get(), &columns), "SQLNumResultCols");
            if (columns > 0) {
                // Only the first result set fills fields and rows; later ones are fetched through
                // and discarded.
                if (fields && !fetched) {
                    ReadRows(stmt, columns, *fields, *rows);
                    fetched = true;
                } else {
                    while (SQL_SUCCEEDED(SQLFetch(stmt.Get()))) {
                    }
                }
            } else {
                SQLLEN count = -1;
                // A count of -1, which the driver uses for unknown, is skipped.
                if (SQL_SUCCEEDED(SQLRowCount(stmt.Get(), &count)) && count >= 0) {
                    affected = (affected < 0 ? 0 : affected) + count;
                }
            }
            const SQLRETURN rc = SQLMoreResults(stmt.Get());
            if (rc == SQL_NO_DATA) {
                break;
            }
            stmt.Check(rc, "SQLMoreResults");
        }
        if (fields && !fetched) {
            // Reached after every result is consumed: a Fetch whose text returned no rows set
            // fails with SQLSTATE 24000.
            throw DatabaseError("Command text does not return a result set", "24000");
        }
        return affected;
    }

    void ReadRows(const StatementHandle& stmt, SQLSMALLINT count, std::vector<FieldDef>& fields,
                  RowStore& rows) {
        // There is one ColumnData per result column, typed from its FieldDef.
        rows.Columns.resize(static_cast<std::size_t>(count));
        std::vector<SQLSMALLINT> sqlTypes;
        for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(count); ++c) {
            SQLCHAR name[256] = {};
            SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
            SQLULEN size = 0;
            stmt.Check(SQLDescribeCol(stmt.Get(), c, name, sizeof name, &nameLength, &type, &size, &digits,
                                      &nullable),
                       "SQLDescribeCol");
            FieldDef def = FieldFromOdbcType(reinterpret_cast<const char*>(name), type, size, digits);
            SQLCHAR base[256] = {};
            SQLSMALLINT baseLength = 0;
            if (SQL_SUCCEEDED(SQLColAttribute(stmt.Get(), c, SQL_DESC_BASE_COLUMN_NAME, base, sizeof base,
                                              &baseLength, nullptr)) &&
                base[0] != 0) {
                def.BaseColumn = reinterpret_cast<const char*>(base);
            } else {
                // When the driver names no base column (as for an expression), the result column's
                // name is used.
                def.BaseColumn = def.Name;
            }
            rows.Columns[c - 1].SetType(def.DataType);
            fields.push_back(std::move(def));
            sqlTypes.push_back(type);
        }
        std::string text;
        for (;;) {
            const SQLRETURN rc = SQLFetch(stmt.Get());
            if (rc == SQL_NO_DATA) {
                break;
            }
            stmt.Check(rc, "SQLFetch");
            for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(count); ++c) {
                // One text buffer is reused for every cell.
                ReadCell(stmt, c, fields[c - 1], rows.Columns[c - 1], text);
            }
            // Each fetched row takes the next id from NextId.
            rows.Ids.push_back(rows.NextId++);
        }
    }

    // The cell's bytes as the driver gives them as text (or as binary); false for NULL.
    static bool ReadText(const StatementHandle& stmt, SQLUSMALLINT c, bool binary, std::string& text) {
        const SQLSMALLINT target = binary ? SQL_C_BINARY : SQL_C_CHAR;
        // In char mode the driver null-terminates each chunk, so one byte of it is not data.
        const std::size_t terminator = binary ? 0 : 1;
        SQLLEN indicator = 0;
        text.clear();
        char chunk[4096];
        for (;;) {
            const SQLRETURN rc = SQLGetData(stmt.Get(), c, target, chunk, sizeof chunk, &indicator);
            // SQL_NO_DATA arrives once every part has been read.
            if (rc == SQL_NO_DATA) {
                break;
            }
            stmt.Check(rc, "SQLGetData");
            if (indicator == SQL_NULL_DATA) {
                return false;
            }
            const std::size_t room = sizeof chunk - terminator;
            // For example, a 10000-byte text reports 10000, so 4095 bytes are appended; 5905
            // remaining appends 4095 more; then 1810 fits and ends the loop.
            const bool more = indicator == SQL_NO_TOTAL || static_cast<std::size_t>(indicator) > room;
            text.append(chunk, more ? room : static_cast<std::size_t>(indicator));
            if (!more) {
                break;
            }
        }
        return true;
    }

    void ReadCell(const StatementHandle& stmt, SQLUSMALLINT c, const FieldDef& def, ColumnData& column,
                  std::string& text) const {
        // SQLite keeps any value in any column, and its driver reads a text that is no number as NULL or as
        // its leading digits: a number or date column of it is read as the text it holds and checked as the
        // SQLite connection checks it.
        if (textual_ && (column.Kind == Storage::Int || column.Kind == Storage::Real)) {
            if (ReadText(stmt, c, false, text)) {
                column.PushFromText(text);
            } else {
                column.PushNull();
            }
            return;
        }
        SQLLEN indicator = 0;
        switch (column.Kind) {
            case Storage::Int: {
                std::int64_t v = 0;
                stmt.Check(SQLGetData(stmt.Get(), c, SQL_C_SBIGINT, &v, 0, &indicator), "SQLGetData");
                // Every Int storage column is read as a 64-bit integer, whatever its declared
                // width.
                indicator == SQL_NULL_DATA ? column.PushNull() : column.PushInt(v);
                return;
            }
            case Storage::Real:
                if (def.DataType == FieldType::Time) {
                    SQL_TIME_STRUCT t{};
                    stmt.Check(SQLGetData(stmt.Get(), c, SQL_C_TYPE_TIME, &t, sizeof t, &indicator),
                               "SQLGetData");
                    if (indicator == SQL_NULL_DATA) {
                        column.PushNull();
                    } else {
                        // A time is stored as a fraction of a day. For example, 06:00:00 is
                        // 21600/86400 = 0.25. Fractional seconds are dropped.
                        column.PushReal(((t.hour * 60.0 + t.minute) * 60.0 + t.second) / 86400.0);
                    }
                } else if (IsDateType(def.DataType)) {
                    SQL_TIMESTAMP_STRUCT t{};
                    stmt.Check(SQLGetData(stmt.Get(), c, SQL_C_TYPE_TIMESTAMP, &t, sizeof t, &indicator),
                               "SQLGetData");
                    if (indicator == SQL_NULL_DATA) {
                        column.PushNull();
                    } else {
                        column.PushReal(DateTime::FromParts(t.year, t.month, t.day, t.hour, t.minute,
                                                            std::min<int>(t.second, 59),
                                                            static_cast<int>(t.fraction / 1000000u))
                                            .Days());
                    }
                } else {
                    double v = 0;
                    stmt.Check(SQLGetData(stmt.Get(), c, SQL_C_DOUBLE, &v, 0, &indicator), "SQLGetData");
                    indicator == SQL_NULL_DATA ? column.PushNull() : column.PushReal(v);
                }
                return;
            case Storage::Text:
            case Storage::Var: {
                // These four types are read as raw bytes; every other text type is read as
                // character data.
                const bool binary = def.DataType == FieldType::Blob || def.DataType == FieldType::Bytes ||
                                    def.DataType == FieldType::VarBytes || def.DataType == FieldType::Graphic;
                if (!ReadText(stmt, c, binary, text)) {
                    column.PushNull();
                } else if (column.Kind == Storage::Var) {
                    // Var storage keeps the text as a string Variant.
                    column.Push(Variant(text));
                } else {
                    column.PushText(text);
                }
                return;
            }
        }
    }

    std::unique_ptr<OdbcSession> session_;
    SQLHDBC dbc_ = SQL_NULL_HDBC;
    bool textual_ = false;    // the data source keeps any value in any column (SQLite)
    bool sqlServer_ = false;  // SQL Server, whatever the driver
    // Set by a class 08 failure or a failed switch of automatic commit; from then on Connected
    // reports false.
    bool lost_ = false;
    bool writing_ = false;                  // inside a transaction BeginWrites began
    std::size_t statementsWritten_ = 0;     // commands (no reads) run in it
    std::optional<DatabaseError> failure_;  // the first statement that failed in it
    // Incremented by Run; read through FetchChanges.
    std::uint64_t fetchChanges_ = 0;
    StatementCache<SQLHSTMT> statements_;
};

}  // namespace

std::unique_ptr<Backend> OpenOdbc(const std::string& connectionString) {
    // The constructor opens the session and probes the DBMS name, so failures there come out of
    // this call.
    return std::make_unique<OdbcBackend>(connectionString);
}

}  // namespace morvant::platform::db
