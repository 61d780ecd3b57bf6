#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/SqlText.h"

// A dataset over SQL: named :NAME parameters, the whole result fetched into memory at open, statements that
// answer the rows they affected, and a changed row posted back to its one base table by its key columns.
namespace morvant::platform::db {

class Param {
  public:
    explicit Param(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    const Variant& Value() const { return value_; }
    void SetValue(const Variant& value) { value_ = value; }
    bool IsNull() const { return value_.IsNullOrEmpty(); }
    void Clear() { value_ = Variant::Null(); }
    std::string AsString() const { return VarToStr(value_); }
    void SetAsString(const std::string& v) { value_ = Variant(v); }
    void SetAsInteger(int v) { value_ = Variant(v); }
    void SetAsLargeInt(std::int64_t v) { value_ = Variant(static_cast<long long>(v)); }
    void SetAsFloat(double v) { value_ = Variant(v); }
    void SetAsBoolean(bool v) { value_ = Variant(v); }
    void SetAsDateTime(DateTime v) { value_ = Variant(v); }

  private:
    std::string name_;
    Variant value_ = Variant::Null();
};

class Params {
  public:
    std::size_t Count() const { return items_.size(); }
    Param& operator[](std::size_t index) { return items_.at(index); }
    const Param& operator[](std::size_t index) const { return items_.at(index); }
    Param* FindParam(const std::string& name);
    Param& ParamByName(const std::string& name);  // raises DataSetError when missing
    // New names, keeping the values of the names that stay.
    void Rebuild(const std::vector<std::string>& names);

  private:
    std::vector<Param> items_;
};

class Query : public DataSet {
  public:
    explicit Query(std::string name = {});
    ~Query() override;

    Connection* GetConnection() const { return connection_; }
    void SetConnection(Connection* connection);

    const std::string& SQL() const { return sql_; }
    // Closes the query and takes the parameters of the new text.
    void SetSQL(std::string sql);
    Params& Parameters() { return params_; }
    Param& ParamByName(const std::string& name) { return params_.ParamByName(name); }

    int CommandTimeout() const { return commandTimeout_; }
    void SetCommandTimeout(int seconds) { commandTimeout_ = seconds; }

    // Runs the text as a command; the number of rows it affected (-1 when the database reports none).
    std::int64_t ExecSQL();
    // Runs the open query again with the current parameter values (opens a closed one).
    void Requery();

    // Where posted rows go: by default the one table the SQL reads and its primary key from the catalogue.
    // A view has no key there; naming the key columns ("COMPANYID;RECEIPTID") posts through it.
    std::string UpdateTable;
    std::string KeyFields;

    // Master-detail without parameters: the master's fields whose current values select this query's rows
    // (DetailFields names this query's matching fields; empty means the same names).
    std::string MasterFields;
    std::string DetailFields;

  protected:
    void InternalOpen() override;
    void InternalClose() override;
    void InternalPost() override;
    void InternalDelete() override;
    void MasterChanged() override;
    // The master-detail filter text in force ("A = 1 AND B = 'x'").
    const std::string& DetailFilterText() const { return detailFilterText_; }

  private:
    friend class Connection;
    std::vector<Variant> BindValues(const std::vector<std::string>& names);
    const std::string& NativeSql();
    std::vector<std::string> UpdateKeys(const std::string& table);
    // The WHERE condition that finds the current row by its key as read; appends the key values it binds.
    std::string KeyCondition(const std::string& table, std::vector<Variant>& values);
    std::string TargetTable() const;
    Connection& RequireConnection() const;
    // Notes what the rows in hand were read with.
    void Fetched(std::vector<Variant> values);

    Connection* connection_ = nullptr;
    std::string sql_;
    Params params_;
    int commandTimeout_ = 30;
    // The text as the connection's database reads it, with a name for each placeholder.
    std::optional<Provider> nativeProvider_;
    std::shared_ptr<const PositionalSql> native_;
    // The columns of the last fetch; kept so that the next fetch writes its descriptions into their memory.
    std::vector<FieldDef> defs_;
    std::vector<std::string> keyCache_;
    std::string keyCacheTable_;
    std::string detailFilterText_;
    std::optional<std::vector<Variant>> fetchedValues_;
    std::uint64_t fetchedChanges_ = 0;
};

std::vector<std::string> SplitFieldNames(const std::string& names);  // "A;B" or "A,B"

}  // namespace morvant::platform::db
