#include "platform/db/Connection.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/db/Backend.h"
#include "platform/db/Query.h"
#include "platform/db/TSqlOnSqlite.h"

namespace morvant::platform::db {

Connection::Connection() = default;

Connection::Connection(Provider provider, std::string connectionString)
    : provider_(provider), connectionString_(std::move(connectionString)) {}

Connection::~Connection() {
    try {
        Close();
    } catch (...) {
        // Closing a broken connection during destruction has no one to report to.
    }
    for (Query* query : queries_) {
        query->connection_ = nullptr;
    }
}

void Connection::SetProvider(Provider provider) {
    if (Connected()) {
        throw DataSetError("Operation not allowed on an open connection");
    }
    provider_ = provider;
}

void Connection::SetConnectionString(std::string connectionString) {
    if (Connected()) {
        throw DataSetError("Operation not allowed on an open connection");
    }
    connectionString_ = std::move(connectionString);
}

void Connection::Open() {
    if (Connected()) {
        return;
    }
    // A session whose server or file went away: its datasets close with it before the new one opens.
    Close();
    backend_ = provider_ == Provider::Sqlite ? OpenSqlite(connectionString_) : OpenOdbc(connectionString_);
}

void Connection::Close() {
    if (!backend_) {
        return;
    }
    const std::vector<Query*> queries = queries_;
    for (Query* query : queries) {
        query->Close();
    }
    backend_->Close();
    backend_.reset();
    if (OnDisconnect) {
        EventStatus status = EventStatus::OK;
        OnDisconnect(*this, status);
    }
}

bool Connection::Connected() const {
    return backend_ && backend_->Connected();
}

bool Connection::Lost() const {
    return backend_ && !backend_->Connected();
}

Backend& Connection::RequireOpen() {
    if (!backend_) {
        throw DatabaseError("Connection is closed", "08003");
    }
    // Nothing may reach a session that was lost, least of all a write into a replaced database file.
    if (!backend_->Usable()) {
        throw DatabaseError("Connection is lost", "08S01");
    }
    return *backend_;
}

std::string Connection::NativeSql(std::string_view sql) const {
    return provider_ == Provider::Sqlite ? TranslateTSqlToSqlite(sql) : std::string(sql);
}

std::int64_t Connection::ExecSQL(std::string_view sql) {
    ++commands_;
    return RequireOpen().Execute(NativeSql(sql), {}, commandTimeout_);
}

void Connection::ExecScript(std::string_view script) {
    ++commands_;
    RequireOpen().ExecScript(std::string(script));
}

std::int64_t Connection::Execute(const std::string& sql, const std::vector<Variant>& values,
                                 int timeoutSeconds) {
    ++commands_;
    return RequireOpen().Execute(sql, values, timeoutSeconds);
}

void Connection::Fetch(const std::string& sql, const std::vector<Variant>& values, int timeoutSeconds,
                       std::vector<FieldDef>& fields, RowStore& rows) {
    RequireOpen().Fetch(sql, values, timeoutSeconds, fields, rows);
}

std::vector<std::string> Connection::PrimaryKey(const std::string& table) {
    return RequireOpen().PrimaryKey(table);
}

std::uint64_t Connection::ChangeCount() const {
    return commands_ + (backend_ ? backend_->FetchChanges() : 0);
}

void Connection::BeginReads() {
    if (backend_) {
        backend_->BeginReads();
    }
}

void Connection::EndReads() noexcept {
    if (backend_) {
        backend_->EndReads();
    }
}

void Connection::BeginWrites() {
    RequireOpen().BeginWrites();
}

void Connection::CommitWrites() {
    ++commands_;
    RequireOpen().CommitWrites();
}

void Connection::RollbackWrites() noexcept {
    if (backend_) {
        backend_->RollbackWrites();
    }
}

ReadTransaction::ReadTransaction(Connection* Db) : db_(Db) {
    if (db_ != nullptr) {
        if (!db_->Connected()) {
            // The work's first statement reports the closed or lost connection as it always did.
            db_ = nullptr;
            return;
        }
        db_->BeginReads();
    }
}

ReadTransaction::~ReadTransaction() {
    if (db_ != nullptr) {
        db_->EndReads();
    }
}

StatementCacheStats Connection::StatementStats() const {
    return backend_ ? backend_->StatementStats() : StatementCacheStats{};
}

void Connection::Attach(Query* query) {
    if (std::find(queries_.begin(), queries_.end(), query) == queries_.end()) {
        queries_.push_back(query);
    }
}

void Connection::Detach(Query* query) {
    queries_.erase(std::remove(queries_.begin(), queries_.end(), query), queries_.end());
}

bool IsUnavailableFailure(const Connection& Db, const std::exception& Error) {
    const auto* database = dynamic_cast<const DatabaseError*>(&Error);
    if (database == nullptr) {
        return false;
    }
    const std::string& state = database->SqlState();
    // A lost or refused connection, a time-out (of a log-in, a statement or a lock), a transaction chosen as
    // a deadlock's victim or failed for serialization, or one whose completion is unknown: all pass by
    // themselves, and the same statements go in when tried again.
    if (state.rfind("08", 0) == 0 || state.rfind("HYT", 0) == 0 || state == "40001" || state == "40003") {
        return true;
    }
    if (Db.GetProvider() != Provider::Sqlite) {
        // SQL Server's own numbers for a deadlock's victim and a lock that was not granted in time, which
        // some drivers report under a general state.
        constexpr int kDeadlockVictim = 1205;
        constexpr int kLockTimeOut = 1222;
        return database->NativeError() == kDeadlockVictim || database->NativeError() == kLockTimeOut;
    }
    switch (database->NativeError() & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_CORRUPT:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PROTOCOL:
        case SQLITE_NOTADB:
            return true;
        default:
            return false;
    }
}

}  // namespace morvant::platform::db
