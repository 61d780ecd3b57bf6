/*
 * Checks that the company and period filter texts are built from the global CurrentCompanyID and
 * CurrentPeriodID, with an optional alias prefixed to each column.
 */
#include "foundation/CompanyContext.h"

#include <gtest/gtest.h>

using namespace morvant::foundation;

TEST(CompanyContext, FiltersCarryTheCurrentCompanyAndPeriod) {
    CurrentCompanyID = 12;
    CurrentPeriodID = 7;
    EXPECT_EQ(GetCompanyFilter(), "COMPANYID = 12");
    EXPECT_EQ(GetPeriodFilter(), "CPERIODID = 7");
    EXPECT_EQ(GetCompanyPeriodFilter(), "COMPANYID = 12 AND CPERIODID = 7");
    EXPECT_EQ(GetCompanyPeriodFilter("A"), "A.COMPANYID = 12 AND A.CPERIODID = 7");
    CurrentCompanyID = -3;
    EXPECT_EQ(GetCompanyFilter("INV"), "INV.COMPANYID = -3");
    // Both globals go back to zero so tests run after this one do not inherit its values.
    CurrentCompanyID = 0;
    CurrentPeriodID = 0;
}
