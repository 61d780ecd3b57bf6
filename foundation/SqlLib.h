#pragma once

#include <string>

#include "platform/db/Query.h"

// The query object of quick look-ups and write-backs, made from SQL text on the service's connection.
namespace morvant::foundation {

// The service's one database connection, which queries made without one use: the environment's
// (platform/host/Environment), which the service object fills once its connection is open; nullptr until
// then.
platform::db::Connection* DefaultConnection();

class TdataClass : public platform::db::Query {
  public:
    // Without a connection the default connection is used. A non-empty text is opened at once; an SQL error
    // or a missing connection raises from here.
    explicit TdataClass(const std::string& bySql, platform::db::Connection* byConnection = nullptr);
    ~TdataClass() override;

    // Closes, takes the new text, then executes it (DoExec) or opens it.
    void ReQuerySql(const std::string& bySql, bool DoExec);
    // The number of records (not of columns); raises "TDataClass DataSet=Closed" on a closed query.
    int FieldCount() const;
    // The value of the named field of the current record; the integer 1 on a closed query.
    platform::db::Variant GetItemAsVariant(const std::string& ndx) const;
};

// An open TdataClass on Sql; the caller owns it.
std::unique_ptr<TdataClass> OpenDataClass(const std::string& Sql,
                                          platform::db::Connection* Connection = nullptr);

// The first column of the first row as text; empty for NULL and for no rows. Errors reach the caller.
std::string GetSqlValue(const std::string& Sql, platform::db::Connection* Connection = nullptr);

}  // namespace morvant::foundation
