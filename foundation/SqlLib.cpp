/*
 * Wraps platform::db::Query with a constructor that picks a connection and opens the SQL at once,
 * plus quick look-up helpers. A query made without a connection asks the current environment for
 * its default one. Queries made before the service fills the environment therefore get nullptr.
 */
#include "foundation/SqlLib.h"

#include <stdexcept>

#include "platform/host/Environment.h"

namespace morvant::foundation {
// The environment is fetched anew on every call and held by shared_ptr while its function runs. An
// unset function gives nullptr rather than a throw.
platform::db::Connection* DefaultConnection() {
    const std::shared_ptr<const platform::host::Environment> environment =
        platform::host::CurrentEnvironment();
    return environment->DefaultConnection ? environment->DefaultConnection() : nullptr;
}

// The connection is set before the SQL so that Open runs on it. An empty text leaves the query
// closed, ready for a later SetSQL or ReQuerySql.
TdataClass::TdataClass(const std::string& bySql, platform::db::Connection* byConnection) {
    SetConnection(byConnection ? byConnection : DefaultConnection());
    if (!bySql.empty()) {
        SetSQL(bySql);
        Open();
    }
}

TdataClass::~TdataClass() {
    // Leaves the connection as it is: the query never owns it.
    SetConnection(nullptr);
}

void TdataClass::ReQuerySql(const std::string& bySql, bool DoExec) {
    // Closing first drops any previous result set before the text changes.
    Close();
    SetSQL(bySql);
    if (DoExec) {
        ExecSQL();
    } else {
        Open();
    }
}

int TdataClass::FieldCount() const {
    if (!Active()) {
        throw std::runtime_error("TDataClass DataSet=Closed");
    }
    return RecordCount();
}

platform::db::Variant TdataClass::GetItemAsVariant(const std::string& ndx) const {
    if (!Active()) {
        return platform::db::Variant(1);
    }
    return FieldByName(ndx).Value();
}

std::unique_ptr<TdataClass> OpenDataClass(const std::string& Sql, platform::db::Connection* Connection) {
    return std::make_unique<TdataClass>(Sql, Connection);
}

std::string GetSqlValue(const std::string& Sql, platform::db::Connection* Connection) {
    TdataClass query(Sql, Connection);
    // Eof is checked first so that Fields(0) is never read on an empty result.
    if (query.Eof() || query.Fields(0).IsNull()) {
        return {};
    }
    return query.Fields(0).AsString();
}

}  // namespace morvant::foundation
