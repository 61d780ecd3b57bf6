/*
 * Builds the SEN adapter's answer texts from the header's constants, and opens parameterised
 * queries by binding value i to the parameter named Pi.
 */
#include "integrators/sen/SenTexts.h"

#include "core/SendRecord.h"
#include "foundation/CompanyContext.h"

namespace morvant::integrators::sen {
namespace {

void Bind(platform::db::Query& Query, const std::vector<platform::db::Variant>& Values) {
    for (std::size_t i = 0; i < Values.size(); ++i) {
        Query.ParamByName("P" + std::to_string(i)).SetValue(Values[i]);
    }
}

}  // namespace

std::string BuildFailureText(const std::exception& Error) {
    if (dynamic_cast<const core::SendRecordRefused*>(&Error) != nullptr) {
        return Error.what();
    }
    // Closes the parenthesis that UblFailedText opens: a reason X gives the prefix, then X, then
    // ")".
    return std::string(UblFailedText) + Error.what() + ")";
}

std::string SendFailureText(TDocumentType Kind, const char* Failed, const std::string& Reason) {
    return std::string(foundation::DocumentTypeCaptions[Kind]) + Failed + Reason;
}

void OpenBound(platform::db::Query& Query, platform::db::Connection* Db, const std::string& Sql,
               const std::vector<platform::db::Variant>& Values) {
    // Closing first lets one Query object be reopened with new SQL and new values.
    Query.Close();
    Query.SetConnection(Db);
    Query.SetSQL(Sql);
    Bind(Query, Values);
    Query.Open();
}

std::string ReceiptFilter(int ReceiptID) {
    // ReceiptID 42 gives the company and period filter followed by " AND RECEIPTID = 42".
    return " WHERE " + foundation::GetCompanyPeriodFilter() + " AND RECEIPTID = " + std::to_string(ReceiptID);
}

}  // namespace morvant::integrators::sen
