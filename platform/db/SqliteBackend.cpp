#include <Poco/Data/SQLite/Connector.h>
#include <Poco/Data/SQLite/Utility.h>
#include <Poco/Data/Session.h>
#include <Poco/Exception.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <new>
#include <string_view>
#include <unordered_map>

#include "platform/db/Backend.h"
#include "platform/db/SqliteJournal.h"
#include "platform/db/StatementCache.h"
#include "platform/db/TSqlOnSqlite.h"
#include "platform/host/Utf8.h"

// SQLite through Poco's session; statements run on the session's handle so that every row lands directly in
// typed columns, with SQLite's own column origins and error codes.
namespace morvant::platform::db {
namespace {

using host::Utf8Length;

using Clock = std::chrono::steady_clock;

// Enough for the texts of a document build and of the send cycle; texts with literal values in them pass
// through without pushing those out for long.
constexpr std::size_t kCachedSqliteStatements = 128;

class Statement {
  public:
    Statement() = default;
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt** Out() { return &stmt_; }
    sqlite3_stmt* Get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

class MutexHold {
  public:
    explicit MutexHold(sqlite3_mutex* mutex) : mutex_(mutex) { sqlite3_mutex_enter(mutex_); }
    ~MutexHold() { sqlite3_mutex_leave(mutex_); }
    MutexHold(const MutexHold&) = delete;
    MutexHold& operator=(const MutexHold&) = delete;

  private:
    sqlite3_mutex* mutex_;
};

class SqliteBackend final : public Backend {
  public:
    explicit SqliteBackend(const std::string& path)
        : path_(path),
          journal_(path),
          statements_(kCachedSqliteStatements, [this](sqlite3_stmt* stmt) { Finalize(stmt); }) {
        static std::once_flag once;
        std::call_once(once, [] { Poco::Data::SQLite::Connector::registerConnector(); });
        Probe(path);
        try {
            // The probe has shown that the file opens, so the session's own wait is never needed.
            session_ = std::make_unique<Poco::Data::Session>("SQLite", path, 5);
        } catch (const Poco::Exception& e) {
            throw DatabaseError("'" + path + "': " + e.displayText(), "08001", SQLITE_CANTOPEN);
        }
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0) {
            file_ = FileId{info.st_dev, info.st_ino};
        }
        db_ = Poco::Data::SQLite::Utility::dbHandle(*session_);
        RegisterTSqlFunctions(db_);
        sqlite3_progress_handler(db_, 1000, &SqliteBackend::Progress, this);
        journal_.Prepare(db_, busyMilliseconds_);
    }

    ~SqliteBackend() override { Close(); }

    // A file that was deleted or replaced since it was opened counts as a lost connection: the session
    // would go on reading and writing the old, unlinked file.
    bool Connected() const override { return SessionOpen() && SameFile(); }

    // Inside a read transaction the file was checked when it began, and its reads see the file of then
    // whatever happens to the path; whatever writes ends the transaction and checks again (Run).
    bool Usable() const override { return InReads() ? SessionOpen() : Connected(); }

    void BeginReads() override {
        if (readDepth_++ > 0 || !sqlite3_get_autocommit(db_)) {
            return;  // nested, or inside a transaction the caller began
        }
        Check(sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr));
        reading_ = true;
    }

    void EndReads() override {
        if (readDepth_ == 0) {
            return;  // begun on a session that has since closed
        }
        if (--readDepth_ == 0) {
            FinishReads();
        }
    }

    void BeginWrites() override {
        LeaveReads();
        if (!sqlite3_get_autocommit(db_)) {
            return;  // inside a transaction the caller began
        }
        journal_.Prepare(db_, busyMilliseconds_);
        // The write lock is taken now, so the first statement cannot fail for a lock another writer holds.
        Check(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
        writing_ = true;
    }

    void CommitWrites() override {
        if (!writing_) {
            return;
        }
        writing_ = false;
        if (db_ == nullptr || sqlite3_get_autocommit(db_)) {
            // Rolled back by SQLite itself (a full disk, an I/O error): nothing of it is in the file.
            throw DatabaseError("the transaction was rolled back", {}, SQLITE_ABORT);
        }
        if (!SameFile()) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw DatabaseError("Connection is lost", "08S01");
        }
        const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            const DatabaseError error(sqlite3_errmsg(db_), {}, sqlite3_extended_errcode(db_));
            if (!sqlite3_get_autocommit(db_)) {
                sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            }
            throw error;
        }
        // Replaced while it committed: what went in may stand in the old file alone. The caller keeps the
        // writes, as for a lost connection, and writes them again into the file the path names now.
        if (!SameFile()) {
            throw DatabaseError("Connection is lost", "08S01");
        }
    }

    void RollbackWrites() noexcept override {
        if (!writing_) {
            return;
        }
        writing_ = false;
        if (db_ != nullptr && !sqlite3_get_autocommit(db_)) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }

    void Close() override {
        reading_ = false;
        writing_ = false;
        readDepth_ = 0;
        if (session_) {
            // Statements still prepared would keep the database handle from closing.
            statements_.Clear();
            sqlite3_progress_handler(db_, 0, nullptr, nullptr);
            try {
                session_->close();
            } catch (const Poco::Exception&) {
                // A session that cannot close cleanly is dropped all the same.
            }
            session_.reset();
            db_ = nullptr;
        }
    }

    std::int64_t Execute(const std::string& sql, const std::vector<Variant>& values, int timeout) override {
        return Run(sql, values, timeout, nullptr, nullptr);
    }

    void Fetch(const std::string& sql, const std::vector<Variant>& values, int timeout,
               std::vector<FieldDef>& fields, RowStore& rows) override {
        // The descriptions are overwritten in place: names and labels of the last fetch keep their memory.
        rows.Columns.clear();
        rows.Ids.clear();
        Run(sql, values, timeout, &fields, &rows);
    }

    void ExecScript(const std::string& script) override {
        LeaveReads();
        // Scripts build schemas.
        statements_.Clear();
        char* message = nullptr;
        if (sqlite3_exec(db_, script.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string text = message ? message : sqlite3_errmsg(db_);
            sqlite3_free(message);
            throw DatabaseError(text, {}, sqlite3_extended_errcode(db_));
        }
    }

    std::vector<std::string> PrimaryKey(const std::string& table) override {
        Statement stmt;
        Check(sqlite3_prepare_v2(db_, "SELECT name, pk FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk",
                                 -1, stmt.Out(), nullptr));
        sqlite3_bind_text(stmt.Get(), 1, table.c_str(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
        std::vector<std::string> keys;
        int rc;
        while ((rc = sqlite3_step(stmt.Get())) == SQLITE_ROW) {
            keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt.Get(), 0)));
        }
        Check(rc);
        return keys;
    }

    StatementCacheStats StatementStats() const override { return statements_.Stats(); }
    // Every row this connection changed, by any statement or trigger.
    std::uint64_t FetchChanges() const override {
        return db_ ? static_cast<std::uint64_t>(sqlite3_total_changes64(db_)) : 0;
    }

  private:
    struct FileId {
        dev_t Device;
        ino_t Inode;
    };

    // A statement's columns, described once while it is not prepared again (its tables changed).
    struct Columns {
        int Prepared = -1;
        std::vector<FieldDef> Fields;
        std::vector<bool> Typed;
    };

    bool SessionOpen() const { return session_ && session_->isConnected(); }

    // The path still names the file this session opened.
    bool SameFile() const {
        if (!file_) {
            return true;
        }
        struct stat info {};
        return ::stat(path_.c_str(), &info) == 0 && info.st_dev == file_->Device &&
               info.st_ino == file_->Inode;
    }

    bool InReads() const { return reading_ && db_ != nullptr && !sqlite3_get_autocommit(db_); }

    // A read transaction ends without a trace: it changed nothing.
    void FinishReads() {
        if (!reading_) {
            return;
        }
        reading_ = false;
        if (db_ != nullptr && !sqlite3_get_autocommit(db_) &&
            sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }

    // Before a statement that is no plain read: it runs on its own, as outside the read transaction, and
    // never reaches a file that replaced the one the reads began on.
    void LeaveReads() {
        if (!reading_) {
            return;
        }
        FinishReads();
        if (!SameFile()) {
            throw DatabaseError("Connection is lost", "08S01");
        }
    }

    // One statement of a text for one use: the kept one when there is one, otherwise prepared now (and kept).
    // Released, it is reset with its values cleared; a statement whose use failed is dropped, and one that
    // changed the schema takes the other kept statements with it.
    class Lease {
      public:
        Lease(SqliteBackend& owner, std::string_view text) : owner_(owner) {
            entry_ = owner.statements_.Take(text);
            if (entry_) {
                stmt_ = entry_->Statement;
                length_ = entry_->Length;
                return;
            }
            const char* rest = nullptr;
            owner.Check(sqlite3_prepare_v3(owner.db_, text.data(), static_cast<int>(text.size()),
                                           SQLITE_PREPARE_PERSISTENT, &stmt_, &rest));
            length_ = static_cast<std::size_t>(rest - text.data());
            if (stmt_) {
                entry_ = owner.statements_.Add(text, stmt_, length_);
            }
        }
        ~Lease() {
            if (!stmt_) {
                return;
            }
            const bool schema = worked_ && ChangesSchema(sqlite3_sql(stmt_));
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
            if (entry_) {
                owner_.statements_.Release(entry_, worked_);
            } else {
                owner_.Finalize(stmt_);
            }
            if (schema) {
                owner_.statements_.Clear();
            }
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        sqlite3_stmt* Get() const { return stmt_; }
        std::size_t Length() const { return length_; }
        void Worked() { worked_ = true; }

      private:
        SqliteBackend& owner_;
        StatementCache<sqlite3_stmt*>::Entry* entry_ = nullptr;
        sqlite3_stmt* stmt_ = nullptr;
        std::size_t length_ = 0;
        bool worked_ = false;
    };

    // Opens the file once without creating it and reads its schema, so that a missing, unreadable or
    // foreign file fails at once and names its path.
    static void Probe(const std::string& path) {
        sqlite3* probe = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &probe,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_exec(probe, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        }
        if (rc != SQLITE_OK) {
            const std::string text = probe != nullptr ? sqlite3_errmsg(probe) : sqlite3_errstr(rc);
            const int code = probe != nullptr ? sqlite3_extended_errcode(probe) : rc;
            sqlite3_close_v2(probe);
            throw DatabaseError("'" + path + "' veritabanı açılamadı: " + text, "08001", code);
        }
        sqlite3_close_v2(probe);
    }

    static int Progress(void* self) {
        auto* backend = static_cast<SqliteBackend*>(self);
        return backend->deadline_ && Clock::now() > *backend->deadline_ ? 1 : 0;
    }

    void Check(int rc) const {
        if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) {
            return;
        }
        if (rc == SQLITE_INTERRUPT && deadline_) {
            throw DatabaseError("Query timeout expired", "HYT00", rc);
        }
        throw DatabaseError(sqlite3_errmsg(db_), {}, sqlite3_extended_errcode(db_));
    }

    void Bind(sqlite3_stmt* stmt, const std::vector<Variant>& values, std::size_t& next) {
        const int count = sqlite3_bind_parameter_count(stmt);
        for (int i = 1; i <= count; ++i, ++next) {
            if (next >= values.size()) {
                throw DatabaseError("No value given for one or more required parameters.", "07002");
            }
            const Variant& v = values[next];
            int rc = SQLITE_OK;
            switch (v.Type()) {
                case VarType::Empty:
                case VarType::Null:
                    rc = sqlite3_bind_null(stmt, i);
                    break;
                case VarType::Boolean:
                    rc = sqlite3_bind_int(stmt, i, v.GetBoolean() ? 1 : 0);
                    break;
                case VarType::Integer:
                    rc = sqlite3_bind_int64(stmt, i, v.GetInteger());
                    break;
                case VarType::Float:
                    rc = sqlite3_bind_double(stmt, i, v.GetFloat());
                    break;
                case VarType::DateTime: {
                    // ISO text, so that stored date-times compare and sort as points in time.
                    const std::string text = v.GetDateTime().ToIso();
                    rc = sqlite3_bind_text(stmt, i, text.c_str(), static_cast<int>(text.size()),
                                           SQLITE_TRANSIENT);
                    break;
                }
                case VarType::String:
                    rc = sqlite3_bind_text(stmt, i, v.GetString().c_str(),
                                           static_cast<int>(v.GetString().size()), SQLITE_TRANSIENT);
                    break;
            }
            Check(rc);
        }
    }

    // Runs every statement of the text; the first one with columns fills `rows` when asked for.
    std::int64_t Run(const std::string& sql, const std::vector<Variant>& values, int timeout,
                     std::vector<FieldDef>* fields, RowStore* rows) {
        if (timeout > 0) {
            deadline_ = Clock::now() + std::chrono::seconds(timeout);
        } else {
            deadline_.reset();
        }
        busyMilliseconds_ = timeout > 0 ? timeout * 1000 : 60 * 60 * 1000;
        sqlite3_busy_timeout(db_, busyMilliseconds_);
        struct ClearDeadline {
            std::optional<Clock::time_point>& d;
            ~ClearDeadline() { d.reset(); }
        } clear{deadline_};

        std::vector<Variant> keyedValues;
        std::string keyedText;
        const std::string* text = &sql;
        const std::vector<Variant>* bound = &values;
        if (std::optional<TrailingKey> keyed = ParameterizeTrailingKey(sql);
            keyed && KeyedFits(*keyed, values)) {
            keyedValues.reserve(values.size() + 1);
            keyedValues = values;
            keyedValues.push_back(keyed->Quoted ? Variant(keyed->Digits)
                                                : Variant(static_cast<long long>(keyed->Value)));
            keyedText = std::move(keyed->Text);
            text = &keyedText;
            bound = &keyedValues;
        }
        const char* tail = text->c_str();
        const char* const end = tail + text->size();
        std::size_t next = 0;
        std::int64_t affected = -1;
        bool fetched = false;
        while (tail < end) {
            Lease stmt(*this, std::string_view(tail, static_cast<std::size_t>(end - tail)));
            if (!stmt.Get()) {
                break;  // only blanks or comments remained
            }
            tail += stmt.Length();
            if (reading_ &&
                (sqlite3_stmt_readonly(stmt.Get()) == 0 || sqlite3_column_count(stmt.Get()) == 0)) {
                LeaveReads();
            }
            Bind(stmt.Get(), *bound, next);
            if (fields && !fetched && sqlite3_column_count(stmt.Get()) > 0) {
                ReadRows(stmt.Get(), *fields, *rows);
                fetched = true;
                stmt.Worked();
                continue;
            }
            const sqlite3_int64 totalBefore = sqlite3_total_changes64(db_);
            int rc;
            while ((rc = sqlite3_step(stmt.Get())) == SQLITE_ROW) {
            }
            Check(rc);
            if (sqlite3_stmt_readonly(stmt.Get()) == 0 && sqlite3_column_count(stmt.Get()) == 0) {
                // A view's INSTEAD OF trigger does the work of an UPDATE on the view; SQLite counts it only
                // in the total, while SQL Server reports the rows of an updatable view.
                sqlite3_int64 changes = sqlite3_changes64(db_);
                if (changes == 0) {
                    changes = sqlite3_total_changes64(db_) - totalBefore;
                }
                affected = (affected < 0 ? 0 : affected) + changes;
            }
            stmt.Worked();
        }
        if (fields && !fetched) {
            throw DatabaseError("Command text does not return a result set", "24000");
        }
        return affected;
    }

    // The keyed text is one statement whose only parameters are the given values and the key; otherwise the
    // text runs as written.
    bool KeyedFits(const TrailingKey& keyed, const std::vector<Variant>& values) {
        try {
            Lease probe(*this, keyed.Text);
            if (probe.Get() == nullptr || probe.Length() != keyed.Text.size() ||
                sqlite3_bind_parameter_count(probe.Get()) != static_cast<int>(values.size() + 1)) {
                return false;
            }
            probe.Worked();  // kept for the run that follows
            return true;
        } catch (const DatabaseError&) {
            return false;
        }
    }

    void Finalize(sqlite3_stmt* stmt) {
        columns_.erase(stmt);
        sqlite3_finalize(stmt);
    }

    // The columns of a statement as its declared types describe them, before any row.
    const Columns& Describe(sqlite3_stmt* stmt) {
        const int count = sqlite3_column_count(stmt);
        const int prepared = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
        Columns& known = columns_[stmt];
        if (known.Prepared == prepared && known.Fields.size() == static_cast<std::size_t>(count) &&
            !known.Fields.empty()) {
            return known;
        }
        known = Columns{prepared, {}, {}};
        for (int c = 0; c < count; ++c) {
            const char* declared = sqlite3_column_decltype(stmt, c);
            FieldDef def = FieldFromDeclaredType(sqlite3_column_name(stmt, c), declared ? declared : "");
            known.Typed.push_back(declared != nullptr && def.DataType != FieldType::Unknown);
            if (const char* origin = sqlite3_column_origin_name(stmt, c)) {
                def.BaseColumn = origin;
            }
            known.Fields.push_back(std::move(def));
        }
        return known;
    }

    void ReadRows(sqlite3_stmt* stmt, std::vector<FieldDef>& fields, RowStore& rows) {
        // The first step comes before the columns are described: a kept statement whose tables changed
        // since it was prepared is prepared again by that step, and only then are its columns the table's.
        // The connection's lock is held across the rows: the cells are read as the values of the current row
        // (one call per cell) instead of locking it again for each of a cell's type, value and length.
        const MutexHold hold(sqlite3_db_mutex(db_));
        int rc = sqlite3_step(stmt);
        const Columns& described = Describe(stmt);
        const int count = static_cast<int>(described.Fields.size());
        const std::vector<bool>& typed = described.Typed;
        fields = described.Fields;
        rows.Columns.resize(static_cast<std::size_t>(count));
        for (int c = 0; c < count; ++c) {
            rows.Columns[static_cast<std::size_t>(c)].SetType(fields[static_cast<std::size_t>(c)].DataType);
        }
        for (; rc == SQLITE_ROW; rc = sqlite3_step(stmt)) {
            for (int c = 0; c < count; ++c) {
                ReadCell(stmt, c, fields[static_cast<std::size_t>(c)],
                         rows.Columns[static_cast<std::size_t>(c)], typed[static_cast<std::size_t>(c)]);
            }
            rows.Ids.push_back(rows.NextId++);
        }
        Check(rc);
        // Text columns of expressions take their longest value as size.
        for (int c = 0; c < count; ++c) {
            FieldDef& def = fields[static_cast<std::size_t>(c)];
            const ColumnData& column = rows.Columns[static_cast<std::size_t>(c)];
            if (!typed[static_cast<std::size_t>(c)]) {
                if (def.DataType == FieldType::Unknown) {
                    def.DataType = FieldType::WideString;
                    rows.Columns[static_cast<std::size_t>(c)].Retype(FieldType::WideString);
                }
                if (def.DataType == FieldType::WideString) {
                    std::size_t size = 1;
                    for (const std::string& s : column.Texts) {
                        size = std::max(size, Utf8Length(s));
                    }
                    def.Size = static_cast<int>(size);
                }
            }
        }
    }

    static const char* TextOf(sqlite3_value* value) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        if (text == nullptr) {
            throw std::bad_alloc();  // a value that is not NULL has a text unless memory ran out
        }
        return text;
    }

    // A text or a blob as the bytes it holds.
    static std::string_view TextView(sqlite3_value* value) {
        const char* text = TextOf(value);
        return {text, static_cast<std::size_t>(sqlite3_value_bytes(value))};
    }

    static void ReadCell(sqlite3_stmt* stmt, int c, FieldDef& def, ColumnData& column, bool typed) {
        sqlite3_value* const value = sqlite3_column_value(stmt, c);
        const int type = sqlite3_value_type(value);
        if (type == SQLITE_NULL) {
            column.PushNull();
            return;
        }
        if (!typed && def.DataType == FieldType::Unknown) {
            // An expression: its first value decides the column's type.
            def.DataType = type == SQLITE_INTEGER ? FieldType::LargeInt
                           : type == SQLITE_FLOAT ? FieldType::Float
                           : type == SQLITE_BLOB  ? FieldType::Blob
                                                  : FieldType::WideString;
            column.Retype(def.DataType);
        }
        // A column declared as a number or a date may hold any text: SQLite's own conversion would read a
        // text that is no number as 0 or as its leading digits, and a fraction in an integer column as its
        // whole part. Such a value is read from its text, and kept as no value when it is none of the
        // column's type. An expression's column takes its values as SQLite converts them.
        switch (column.Kind) {
            case Storage::Int:
                if (type == SQLITE_INTEGER) {
                    column.PushInt(sqlite3_value_int64(value));
                } else if (typed) {
                    column.PushFromText(TextView(value));
                } else if (type == SQLITE_FLOAT) {
                    column.PushInt(static_cast<std::int64_t>(sqlite3_value_double(value)));
                } else {
                    column.PushInt(sqlite3_value_int64(value));
                }
                break;
            case Storage::Real:
                if (type == SQLITE_FLOAT || type == SQLITE_INTEGER || !typed) {
                    column.PushReal(sqlite3_value_double(value));
                } else {
                    column.PushFromText(TextView(value));
                }
                break;
            case Storage::Text:
                if (type == SQLITE_BLOB) {
                    const auto* data = static_cast<const char*>(sqlite3_value_blob(value));
                    column.PushText(data, static_cast<std::size_t>(sqlite3_value_bytes(value)));
                } else {
                    const char* text = TextOf(value);
                    column.PushText(text, static_cast<std::size_t>(sqlite3_value_bytes(value)));
                }
                break;
            case Storage::Var:
                column.Push(Variant(std::string(TextOf(value))));
                break;
        }
    }

    std::string path_;
    std::optional<FileId> file_;
    std::unique_ptr<Poco::Data::Session> session_;
    sqlite3* db_ = nullptr;
    std::optional<Clock::time_point> deadline_;
    // The read transaction: how many callers are inside it, and whether it is ours and still open.
    int readDepth_ = 0;
    bool reading_ = false;
    bool writing_ = false;  // inside a transaction BeginWrites began
    // How long the last statement waited for other programs' locks (until one ran: the session's own).
    int busyMilliseconds_ = 5 * 1000;
    SqliteJournal journal_;
    // Before the statements: they take their descriptions with them when they go.
    std::unordered_map<sqlite3_stmt*, Columns> columns_;
    StatementCache<sqlite3_stmt*> statements_;
};

}  // namespace

std::unique_ptr<Backend> OpenSqlite(const std::string& path) {
    return std::make_unique<SqliteBackend>(path);
}

}  // namespace morvant::platform::db
