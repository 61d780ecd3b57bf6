#pragma once

#include <string>
#include <string_view>

struct sqlite3;

// The system writes its SQL in SQL Server's dialect. On SQLite these texts go through this one translation:
//   TOP n                           -> LIMIT n (a member of a UNION is wrapped, so the limit stays its own)
//   CONVERT(DATE|DATETIME, x, 104)  -> TSQL_CONVERT('DATE', x, 104), giving ISO text
//   DECLARE @v ... SELECT @v = :p   -> every later @v replaced by :p (or by the assigned expression)
//   ISNULL(a, b)                    -> IFNULL(a, b)
//   GETDATE()                       -> datetime('now', 'localtime')
//   CHARINDEX, LEN                  -> functions of the same meaning registered on the connection
//   'a' + x + 'b'                   -> 'a' || x || 'b' (a + chain with a text literal in it)
//   12AND                           -> 12 AND (a number glued to the next word)
//   N'text'                         -> 'text'
// SQL Server receives the texts unchanged.
namespace morvant::platform::db {

std::string TranslateTSqlToSqlite(std::string_view sql);

// CHARINDEX(needle, haystack[, start]), LEN(x) and TSQL_CONVERT(type, x[, style]) on this database handle.
void RegisterTSqlFunctions(sqlite3* db);

}  // namespace morvant::platform::db
