#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/db/Query.h"
#include "platform/db/Variant.h"

// Query helpers on the service's connection, used by the service and by every module.
namespace morvant::service {

// Fills the query's parameters in order: one parameter takes Params[0], several take one element each.
// Nothing happens for empty Params or a query without parameters.
void SetQueryParams(platform::db::Query& Query, const std::vector<platform::db::Variant>& Params);

// Opens the query, or re-runs it when it is open. A lost connection is logged ("P1047 :") and raised; any
// other failure is logged and leaves the query closed, so no row of an earlier run is read as current.
void OpenOrRequery(platform::db::Query& Query);

// SetQueryParams, then OpenOrRequery.
void OpenQuery(platform::db::Query& Query, const std::vector<platform::db::Variant>& Params);

// Runs SQL on a temporary query over the service's connection: with Execute the rows affected, otherwise
// column FieldIndex of the first row (NULL when there is no row). Failures are logged; the answer is then
// empty.
std::optional<platform::db::Variant> GetData(const std::string& SQL, int FieldIndex = 0,
                                             bool Execute = false);

// Runs SQL on the service's scratch query qryTemp: a selection (SELECT without " INTO ") is opened and
// answers -1; anything else is executed and answers the rows affected; a failure is logged and answers -2.
int ExecuteTempSQL(const std::string& SQL);

// The numeric currency code of the current company, "TRL" when it has none or GLBCURR does not know it.
std::string GetCompanyCurrency();

}  // namespace morvant::service
