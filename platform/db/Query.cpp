/*
 * Runs SQL text with named :NAME parameters against a Connection and keeps the whole result in the
 * dataset's row store. SetSQL and SetConnection close the query and drop the cached forms that
 * depend on them: the positional text for the provider and the key columns of the table. Open,
 * ExecSQL and Requery all translate the text, bind values in placeholder order and call the
 * connection. Post and Delete write a changed row back to the one target table and find the row by
 * its key values as read. A detail query follows its master either by an in-memory filter, when it
 * has no parameters, or by running again with the master's values.
 */
#include "platform/db/Query.h"

#include <algorithm>

#include "platform/db/SqlTextCache.h"
#include "platform/host/CaseFold.h"

namespace morvant::platform::db {
namespace {

// Doubles any embedded double quote: a"b becomes "a""b".
std::string Quote(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

// The SQL literal text of a filter value, for the filter's text form only.
std::string FilterLiteral(const Variant& v) {
    if (v.IsNull()) {
        return "NULL";
    }
    if (v.Type() == VarType::String || v.Type() == VarType::DateTime) {
        std::string out = "'";
        for (char c : v.AsString()) {
            out += c;
            if (c == '\'') {
                out += '\'';
            }
        }
        return out + "'";
    }
    return v.AsString();
}

}  // namespace

// Splits on ';' or ',', trims spaces from each piece and drops empty pieces: " A ;; B," gives
// {"A", "B"}.
std::vector<std::string> SplitFieldNames(const std::string& names) {
    std::vector<std::string> out;
    std::string current;
    auto flush = [&] {
        const auto b = current.find_first_not_of(' ');
        const auto e = current.find_last_not_of(' ');
        if (b != std::string::npos) {
            out.push_back(current.substr(b, e - b + 1));
        }
        current.clear();
    };
    for (char c : names) {
        if (c == ';' || c == ',') {
            flush();
        } else {
            current += c;
        }
    }
    flush();
    return out;
}

Param* Params::FindParam(const std::string& name) {
    for (Param& p : items_) {
        // Matching ignores ASCII case and the first match wins.
        if (host::EqualsIgnoringAsciiCase(p.Name(), name)) {
            return &p;
        }
    }
    return nullptr;
}

Param& Params::ParamByName(const std::string& name) {
    if (Param* p = FindParam(name)) {
        return *p;
    }
    throw DataSetError("Parameter '" + name + "' not found");
}

// FindParam still searches the old list here, because items_ is only replaced once the new list is
// complete; names keep the order given.
void Params::Rebuild(const std::vector<std::string>& names) {
    std::vector<Param> next;
    for (const std::string& name : names) {
        Param p(name);
        if (const Param* old = FindParam(name)) {
            p.SetValue(old->Value());
        }
        next.push_back(std::move(p));
    }
    items_ = std::move(next);
}

Query::Query(std::string name) : DataSet(std::move(name)) {}

// The connection keeps a record of the queries attached to it, which must not outlive this one.
Query::~Query() {
    if (connection_) {
        connection_->Detach(this);
    }
}

void Query::SetConnection(Connection* connection) {
    if (connection == connection_) {
        return;
    }
    // Rows read through the old connection are closed before the switch.
    Close();
    if (connection_) {
        connection_->Detach(this);
    }
    connection_ = connection;
    if (connection_) {
        connection_->Attach(this);
    }
    // The positional text depends on the provider and the key columns on the catalogue, so both
    // are rebuilt on next use.
    native_.reset();
    keyCache_.clear();
}

void Query::SetSQL(std::string sql) {
    Close();
    sql_ = std::move(sql);
    // The parameter names come from a cache keyed by the text; values of parameters whose names
    // remain are kept.
    params_.Rebuild(*CachedParamNames(sql_));
    native_.reset();
    keyCache_.clear();
}

Connection& Query::RequireConnection() const {
    if (!connection_) {
        throw DataSetError((Name().empty() ? std::string() : Name() + ": ") +
                           "Missing Connection or ConnectionString");
    }
    return *connection_;
}

const std::string& Query::NativeSql() {
    Connection& connection = RequireConnection();
    // The cached text is reused only while the connection's provider stays the same as when it was
    // built.
    if (!native_ || nativeProvider_ != connection.GetProvider()) {
        native_ = CachedPositionalSql(connection.GetProvider(), sql_);
        nativeProvider_ = connection.GetProvider();
    }
    return native_->Text;
}

// Values follow the placeholder order of the positional text; a name with no parameter raises
// DataSetError.
std::vector<Variant> Query::BindValues(const std::vector<std::string>& names) {
    std::vector<Variant> values;
    values.reserve(names.size());
    for (const std::string& name : names) {
        values.push_back(params_.ParamByName(name).Value());
    }
    return values;
}

void Query::InternalOpen() {
    Connection& connection = RequireConnection();
    const std::string& sql = NativeSql();
    const std::vector<Variant> values = BindValues(native_->Names);
    RowStore rows;
    // Fetch writes the column descriptions into defs_ and the rows into rows before the fields are
    // made from them.
    connection.Fetch(sql, values, commandTimeout_, defs_, rows);
    CreateFields(defs_);
    Store() = std::move(rows);
    // Records the bound values and the connection's change count so that MasterChanged can tell
    // whether running again would return the same rows.
    Fetched(values);
}

void Query::InternalClose() {
    fetchedValues_.reset();
}

void Query::Fetched(std::vector<Variant> values) {
    fetchedValues_ = std::move(values);
    // connection_ is not null here, since both callers have already passed RequireConnection.
    fetchedChanges_ = connection_->ChangeCount();
}

std::int64_t Query::ExecSQL() {
    Connection& connection = RequireConnection();
    const std::string& sql = NativeSql();
    return connection.Execute(sql, BindValues(native_->Names), commandTimeout_);
}

void Query::Requery() {
    if (!Active()) {
        Open();
        return;
    }
    CheckBrowseMode();
    Connection& connection = RequireConnection();
    const std::string& sql = NativeSql();
    std::vector<Variant> values = BindValues(native_->Names);
    std::vector<FieldDef>& defs = defs_;
    RowStore rows;
    // The old rows go before the new ones come, so that a re-query never holds both; a re-query that fails
    // leaves the dataset closed rather than showing rows that are no longer current.
    Store().Clear();
    fetchedValues_.reset();
    try {
        connection.Fetch(sql, values, commandTimeout_, defs, rows);
    } catch (...) {
        Close();
        throw;
    }
    // When the new columns match the old ones by name, ignoring case, and by type, the existing
    // Field objects are kept; otherwise they are made again.
    bool sameShape = defs.size() == FieldCount();
    for (std::size_t i = 0; sameShape && i < defs.size(); ++i) {
        sameShape = host::EqualsIgnoringAsciiCase(defs[i].Name, Fields(i).FieldName()) &&
                    defs[i].DataType == Fields(i).DataType();
    }
    if (!sameShape) {
        CreateFields(defs);
    }
    Store() = std::move(rows);
    ResetRows();
    Fetched(std::move(values));
}

std::string Query::TargetTable() const {
    // An explicit UpdateTable wins; otherwise the table is read from the SQL, and an empty result
    // means no single table.
    return UpdateTable.empty() ? SingleTableName(sql_) : UpdateTable;
}

std::vector<std::string> Query::UpdateKeys(const std::string& table) {
    // Named key fields bypass the catalogue, which lets a view be posted through.
    if (!KeyFields.empty()) {
        return SplitFieldNames(KeyFields);
    }
    // The catalogue is asked again only for a different table or when no key was found last time.
    if (keyCache_.empty() || keyCacheTable_ != table) {
        keyCache_ = RequireConnection().PrimaryKey(table);
        keyCacheTable_ = table;
    }
    if (keyCache_.empty()) {
        throw DataSetError("Table '" + table + "' has no key columns to locate the row by");
    }
    return keyCache_;
}

std::string Query::KeyCondition(const std::string& table, std::vector<Variant>& values) {
    std::string where;
    for (const std::string& key : UpdateKeys(table)) {
        const Field* f = FindField(key);
        if (!f) {
            throw DataSetError("Key column '" + key + "' of table '" + table + "' is not in the query");
        }
        const Variant old = f->OldValue();
        where += (where.empty() ? "" : " AND ") + Quote(key) + (old.IsNull() ? " IS NULL" : " = ?");
        if (!old.IsNull()) {
            values.push_back(old);
        }
    }
    return where;
}

void Query::InternalPost() {
    Connection& connection = RequireConnection();
    const std::string table = TargetTable();
    if (table.empty()) {
        throw DataSetError("Cannot post: the query does not read one single table");
    }
    std::vector<Variant>& buffer = Buffer();
    auto columnName = [&](const Field& f) {
        // A field without a base column, such as a computed one, is never written back.
        return f.Def().BaseColumn.empty() ? std::string() : f.FieldName();
    };

    if (State() == DataSetState::Insert) {
        std::string columns, marks;
        std::vector<Variant> values;
        for (std::size_t i = 0; i < FieldCount(); ++i) {
            const std::string name = columnName(Fields(i));
            // NULL fields are left out so that the table's defaults apply; when every field is
            // left out the row is inserted with DEFAULT VALUES.
            if (name.empty() || buffer[i].IsNull()) {
                continue;
            }
            columns += (columns.empty() ? "" : ", ") + Quote(name);
            marks += marks.empty() ? "?" : ", ?";
            values.push_back(buffer[i]);
        }
        const std::string sql =
            columns.empty() ? "INSERT INTO " + Quote(table) + " DEFAULT VALUES"
                            : "INSERT INTO " + Quote(table) + " (" + columns + ") VALUES (" + marks + ")";
        connection.Execute(sql, values, commandTimeout_);
        return;
    }

    std::string sets;
    std::vector<Variant> values;
    for (std::size_t i = 0; i < FieldCount(); ++i) {
        const Field& f = Fields(i);
        const std::string name = columnName(f);
        // Only fields whose buffer differs from the value as read are written; when none differs,
        // no statement runs.
        if (name.empty() || buffer[i] == f.OldValue()) {
            continue;
        }
        sets += (sets.empty() ? "" : ", ") + Quote(name) + " = ?";
        values.push_back(buffer[i]);
    }
    if (sets.empty()) {
        return;
    }
    // The key values are appended after the SET values, which matches the order of the
    // placeholders in the statement.
    const std::string where = KeyCondition(table, values);
    const std::int64_t affected = connection.Execute(
        "UPDATE " + Quote(table) + " SET " + sets + " WHERE " + where, values, commandTimeout_);
    // No row affected means the key as read no longer matches any row.
    if (affected == 0) {
        throw DataSetError(
            "Row cannot be located for updating. Some values may have been changed since it was last read.");
    }
}

void Query::InternalDelete() {
    Connection& connection = RequireConnection();
    const std::string table = TargetTable();
    if (table.empty()) {
        throw DataSetError("Cannot delete: the query does not read one single table");
    }
    std::vector<Variant> values;
    const std::string where = KeyCondition(table, values);
    const std::int64_t affected =
        connection.Execute("DELETE FROM " + Quote(table) + " WHERE " + where, values, commandTimeout_);
    if (affected == 0) {
        throw DataSetError(
            "Row cannot be located for deleting. Some values may have been changed since it was last read.");
    }
}

void Query::MasterChanged() {
    if (!Active()) {
        return;
    }
    DataSet* master = MasterSource();
    // Without parameters the rows already in memory are filtered by the master's current values,
    // and nothing is read again.
    if (params_.Count() == 0) {
        CheckBrowseMode();
        std::vector<std::pair<std::size_t, Variant>> conditions;
        std::string text;
        if (master && master->Active()) {
            const std::vector<std::string> masterNames = SplitFieldNames(MasterFields);
            std::vector<std::string> detailNames = SplitFieldNames(DetailFields);
            // With no DetailFields the master's field names are used on this side as well; pairs
            // run only to the end of the shorter list.
            if (detailNames.empty()) {
                detailNames = masterNames;
            }
            for (std::size_t i = 0; i < masterNames.size() && i < detailNames.size(); ++i) {
                const Variant value = master->FieldByName(masterNames[i]).Value();
                const Field& detail = FieldByName(detailNames[i]);
                text += (text.empty() ? "" : " AND ") + detail.FieldName() + " = " + FilterLiteral(value);
                conditions.emplace_back(detail.Index(), value);
            }
        }
        // An inactive master gives an empty text, which lifts a filter set before; the same text
        // as before leaves the filter and the current row alone.
        if (text != detailFilterText_) {
            detailFilterText_ = text;
            SetDetailFilter(std::move(conditions));
            First();
        }
        return;
    }
    // A master in the SetKey state is skipped, as is one that is missing or closed.
    if (master && master->Active() && master->State() != DataSetState::SetKey) {
        for (std::size_t i = 0; i < params_.Count(); ++i) {
            // Only parameters whose names match a master field take a new value; the others keep
            // theirs.
            if (const Field* f = master->FindField(params_[i].Name())) {
                params_[i].SetValue(f->Value());
            }
        }
        // The master came back to the rows already read, and nothing was written through the connection
        // since: the same rows would come again.
        CheckBrowseMode();
        if (native_ && fetchedValues_ && fetchedChanges_ == RequireConnection().ChangeCount() &&
            BindValues(native_->Names) == *fetchedValues_) {
            First();
            return;
        }
        Requery();
    }
}

}  // namespace morvant::platform::db
