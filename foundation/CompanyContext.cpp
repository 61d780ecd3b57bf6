/*
 * Builds the SQL filter texts that restrict queries to the current company and period; the two
 * globals are read at each call, so a filter built after they change carries the new values.
 */
#include "foundation/CompanyContext.h"

#include "foundation/LastProviderFilter.h"
#include "foundation/ServerProgramPath.h"

namespace morvant::foundation {

std::int32_t CurrentCompanyID = 0;
std::int32_t CurrentPeriodID = 0;
std::string ServerProgramPath;
std::string LastProviderFilter;

namespace {

// The alias and its dot are prefixed only when an alias is given.
std::string Filter(std::string_view alias, std::string_view column, std::int32_t value) {
    std::string text;
    if (!alias.empty()) {
        text.append(alias).append(".");
    }
    text.append(column).append(" = ").append(std::to_string(value));
    return text;
}

}  // namespace

std::string GetCompanyFilter(std::string_view alias) {
    return Filter(alias, "COMPANYID", CurrentCompanyID);
}

std::string GetPeriodFilter(std::string_view alias) {
    return Filter(alias, "CPERIODID", CurrentPeriodID);
}

std::string GetCompanyPeriodFilter(std::string_view alias) {
    // Both parts take the same alias, e.g. "A.COMPANYID = 12 AND A.CPERIODID = 7".
    return GetCompanyFilter(alias) + " AND " + GetPeriodFilter(alias);
}

}  // namespace morvant::foundation
