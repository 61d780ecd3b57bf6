#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/Connection.h"

// What a connection asks of its driver. One implementation per provider.
namespace morvant::platform::db {

class Backend {
  public:
    virtual ~Backend() = default;
    virtual bool Connected() const = 0;
    // The check made before each statement: Connected(), unless the reads of a read transaction that began
    // on the checked session go on.
    virtual bool Usable() const { return Connected(); }
    // Reads that belong together; nested calls count. A provider without them does nothing.
    virtual void BeginReads() {}
    virtual void EndReads() {}
    // Writes that reach the disk as one commit; a provider without them commits each statement itself.
    virtual void BeginWrites() {}
    virtual void CommitWrites() {}
    virtual void RollbackWrites() noexcept {}
    virtual void Close() = 0;
    virtual std::int64_t Execute(const std::string& sql, const std::vector<Variant>& values, int timeout) = 0;
    virtual void Fetch(const std::string& sql, const std::vector<Variant>& values, int timeout,
                       std::vector<FieldDef>& fields, RowStore& rows) = 0;
    virtual void ExecScript(const std::string& script) = 0;
    virtual std::vector<std::string> PrimaryKey(const std::string& table) = 0;
    virtual StatementCacheStats StatementStats() const = 0;
    // Grows when a fetched text changed rows as well (a batch that writes before it reads).
    virtual std::uint64_t FetchChanges() const = 0;
};

std::unique_ptr<Backend> OpenSqlite(const std::string& path);
std::unique_ptr<Backend> OpenOdbc(const std::string& connectionString);

// Field type and size from a declared SQL type such as "NVARCHAR(50)", "DECIMAL(18,2)", "DATETIME".
FieldDef FieldFromDeclaredType(const std::string& name, const std::string& declared);

}  // namespace morvant::platform::db
