#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The company context: the company and accounting period of the integrator account being processed. Every
// query of every module is restricted to them through the filter texts below.
namespace morvant::foundation {

// COMPANYID of the integrator account being processed; 0 at start.
extern std::int32_t CurrentCompanyID;
// CPERIODID of that company's current accounting period; 0 at start.
extern std::int32_t CurrentPeriodID;

// "COMPANYID = 12", or "A.COMPANYID = 12" with an alias; no blank before or after, callers add their glue.
std::string GetCompanyFilter(std::string_view alias = {});
// "CPERIODID = 7", or "A.CPERIODID = 7" with an alias.
std::string GetPeriodFilter(std::string_view alias = {});
// Both, joined by " AND ".
std::string GetCompanyPeriodFilter(std::string_view alias = {});

}  // namespace morvant::foundation
