#pragma once

#include <filesystem>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/Query.h"

// Many waiting documents for the tests that send in bulk: copies of one demo document with its lines.
namespace morvant::service::testing {

struct DocumentCopies {
    std::string Table;      // INVOICE, DELIVERY or MUSTAHSIL
    std::string LineTable;  // INVOICEITEM, DELIVERYTRANS or MUSTAHSILITEM
    int Source = 0;         // the receipt copied
    int First = 0;          // the first copy's receipt; the others follow
    int Count = 0;
    std::string Prefix;  // the copies' receipt numbers: the prefix and the copy's number in eight digits
};

// Adds the copies to the database, each with its own receipt and receipt number.
inline void AddCopies(const std::filesystem::path& database, const DocumentCopies& copies) {
    platform::db::Connection db(platform::db::Provider::Sqlite, database.string());
    db.Open();
    auto columns = [&](const std::string& table) {
        platform::db::Query q;
        q.SetConnection(&db);
        q.SetSQL("SELECT name FROM pragma_table_info('" + table + "')");
        q.Open();
        std::string list;
        for (q.First(); !q.Eof(); q.Next()) {
            list += (list.empty() ? "" : ", ") + q.Fields(0).AsString();
        }
        return list;
    };
    const std::string header = columns(copies.Table);
    const std::string lines = columns(copies.LineTable);
    const std::string source = std::to_string(copies.Source);
    const std::string offset = std::to_string(copies.First - 1);
    db.ExecScript(
        "CREATE TEMP TABLE N (K INT);"
        "WITH RECURSIVE C(K) AS (SELECT 1 UNION ALL SELECT K + 1 FROM C WHERE K < " +
        std::to_string(copies.Count) +
        ") INSERT INTO N SELECT K FROM C;"
        "CREATE TEMP TABLE H AS SELECT * FROM " +
        copies.Table + ", N WHERE RECEIPTID = " + source +
        ";"
        "UPDATE H SET RECEIPTID = " +
        offset + " + K, RECEIPTNO = '" + copies.Prefix +
        "' || printf('%08d', K);"
        "INSERT INTO " +
        copies.Table + " (" + header + ") SELECT " + header +
        " FROM H;"
        "CREATE TEMP TABLE L AS SELECT * FROM " +
        copies.LineTable + ", N WHERE RECEIPTID = " + source +
        ";"
        "UPDATE L SET RECEIPTID = " +
        offset +
        " + K;"
        "INSERT INTO " +
        copies.LineTable + " (" + lines + ") SELECT " + lines +
        " FROM L;"
        "DROP TABLE N; DROP TABLE H; DROP TABLE L;");
}

}  // namespace morvant::service::testing
