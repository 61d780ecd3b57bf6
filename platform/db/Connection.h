#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Field.h"
#include "platform/db/RowStore.h"
#include "platform/db/Variant.h"

// A database connection: SQLite (the embedded default; the connection string is the file path) or any ODBC
// data source (SQL Server through FreeTDS; the connection string is handed to the driver manager).
namespace morvant::platform::db {

class Query;
class Backend;

enum class Provider { Sqlite, Odbc };
enum class EventStatus { OK, ErrorsOccured, CantDeny, Cancel, UnwantedEvent };

// A failure reported by the database or its driver, with the driver's own text.
class DatabaseError : public std::runtime_error {
  public:
    DatabaseError(const std::string& message, std::string sqlState = {}, int nativeError = 0)
        : std::runtime_error(message), sqlState_(std::move(sqlState)), nativeError_(nativeError) {}
    // ODBC's five-character state ("08S01"); empty from SQLite.
    const std::string& SqlState() const { return sqlState_; }
    // SQLite's extended result code or the ODBC driver's native error number.
    int NativeError() const { return nativeError_; }

  private:
    std::string sqlState_;
    int nativeError_;
};

// How the connection's prepared statements were used: prepared anew, taken again, kept now.
struct StatementCacheStats {
    std::uint64_t Prepared = 0;
    std::uint64_t Reused = 0;
    std::size_t Cached = 0;
};

class Connection {
  public:
    using DisconnectEvent = std::function<void(Connection&, EventStatus&)>;

    Connection();
    Connection(Provider provider, std::string connectionString);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Provider GetProvider() const { return provider_; }
    void SetProvider(Provider provider);
    const std::string& ConnectionString() const { return connectionString_; }
    void SetConnectionString(std::string connectionString);

    void Open();
    // Closes every dataset on the connection, then the connection; OnDisconnect hears of it.
    void Close();
    // False also when the session was lost: the server went away, or the SQLite file was deleted or
    // replaced since it was opened.
    bool Connected() const;
    // Opened once, but no longer connected.
    bool Lost() const;
    void SetConnected(bool connected) { connected ? Open() : Close(); }

    // Seconds a command may run; 0 waits without limit.
    int CommandTimeout() const { return commandTimeout_; }
    void SetCommandTimeout(int seconds) { commandTimeout_ = seconds; }

    DisconnectEvent OnDisconnect;

    // The text as this database reads it: SQL Server's dialect translated on SQLite, unchanged on ODBC.
    std::string NativeSql(std::string_view sql) const;

    // Runs SQL in the system's dialect without parameters; the rows affected (-1 when none are reported).
    std::int64_t ExecSQL(std::string_view sql);
    // Runs a script of statements in the database's own dialect (schemas, demo data).
    void ExecScript(std::string_view script);

    // Positional (?) native SQL with one value per placeholder.
    std::int64_t Execute(const std::string& sql, const std::vector<Variant>& values, int timeoutSeconds);
    void Fetch(const std::string& sql, const std::vector<Variant>& values, int timeoutSeconds,
               std::vector<FieldDef>& fields, RowStore& rows);
    // Primary-key columns of a table, in key order, from the database's catalogue.
    std::vector<std::string> PrimaryKey(const std::string& table);

    // Grows with every write through this connection (commands, scripts, rows a fetched text changed); a
    // result read at one count is still current at the same count, as far as this connection knows.
    std::uint64_t ChangeCount() const;

    // Reads that belong together, such as those of one document's build (see ReadTransaction).
    void BeginReads();
    void EndReads() noexcept;

    // Writes that belong together, such as the write-back of one document: the statements from BeginWrites
    // to CommitWrites are one transaction (on SQLite they reach the disk with one flush); a failed commit
    // raises and leaves nothing of them, and RollbackWrites leaves nothing of them either. A SQLite file
    // replaced during the commit raises a lost connection after it: the writes may be in the old file only.
    // On ODBC a statement that fails between them ends the transaction (nothing more runs in it, and the
    // commit raises that failure and leaves nothing), a transaction the server rolled back is never reported
    // committed, and a commit mode that cannot be switched is a lost connection.
    void BeginWrites();
    void CommitWrites();
    void RollbackWrites() noexcept;

    // The prepared statements kept for reuse on the open connection (all zero when it is closed).
    StatementCacheStats StatementStats() const;

    // Datasets that must close with the connection.
    void Attach(Query* query);
    void Detach(Query* query);

  private:
    Backend& RequireOpen();

    Provider provider_ = Provider::Sqlite;
    std::string connectionString_;
    int commandTimeout_ = 30;
    std::unique_ptr<Backend> backend_;
    std::vector<Query*> queries_;
    std::uint64_t commands_ = 0;
};

// The reads of one piece of work see one state of the database and take its locks once. On SQLite they run in
// one read transaction: the file is checked for replacement when it begins and again before anything is
// written; a statement that writes, or one that is no plain read, ends it first and runs on its own, as it
// would without it. A connection already inside a transaction of its own keeps that one. SQL Server sees
// nothing of it. Without a connection it does nothing.
class ReadTransaction {
  public:
    explicit ReadTransaction(Connection* Db);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

  private:
    Connection* db_;
};

// Whether a failure means the database cannot take statements now (lost connection, time-out, deadlock, a
// full, locked, read-only or broken file) rather than that the statement itself is wrong or refused.
bool IsUnavailableFailure(const Connection& Db, const std::exception& Error);

}  // namespace morvant::platform::db
