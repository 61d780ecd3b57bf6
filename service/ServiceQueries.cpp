/*
 * Query helpers over the database connection of the one service object that the global
 * eDocumentSendingService points to. SetQueryParams and OpenOrRequery fill and run a query the
 * caller owns. GetData builds a new query for each call and answers one value, or nothing on
 * failure. ExecuteTempSQL reuses the service's shared qryTemp, so a later call closes whatever an
 * earlier one left open there. GetCompanyCurrency chains two GetData reads.
 */
#include "service/ServiceQueries.h"

#include <exception>

#include "foundation/CompanyContext.h"
#include "foundation/LogFile.h"
#include "foundation/TextUtils.h"
#include "platform/host/CaseFold.h"
#include "service/ServiceGlobals.h"
#include "service/eDocService.h"

namespace morvant::service {
namespace {

using foundation::Log;

const char* LostConnectionText = "Veritabanı sunucu bağlantısı kayboldu.";

// Null when no service object exists; callers turn that into the lost-connection error.
platform::db::Connection* ServiceConnection() {
    return eDocumentSendingService != nullptr ? &eDocumentSendingService->DBCon : nullptr;
}

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    // For " ab\r\n", first is 1 and last is 2, so the length is 2 - 1 + 1 = 2 and the result is
    // "ab".
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Both a failed read (no value) and a NULL or empty field give an empty string, so callers test
// only for emptiness.
std::string FirstText(const std::optional<platform::db::Variant>& value) {
    return value && !value->IsNullOrEmpty() ? value->AsString() : std::string();
}

}  // namespace

void SetQueryParams(platform::db::Query& Query, const std::vector<platform::db::Variant>& Params) {
    const std::size_t count = Query.Parameters().Count();
    if (Params.empty() || count == 0) {
        return;
    }
    // Bounded by both sizes: surplus Params are ignored, and parameters beyond Params keep their
    // earlier values.
    for (std::size_t i = 0; i < count && i < Params.size(); ++i) {
        Query.Parameters()[i].SetValue(Params[i]);
    }
}

void OpenOrRequery(platform::db::Query& Query) {
    // Checked outside the try below, so a missing or dropped connection reaches the caller as an
    // exception instead of only closing the query.
    if (Query.GetConnection() == nullptr || !Query.GetConnection()->Connected()) {
        Log(std::string(LostConnectionTag) + "\r\n" + LostConnectionText, 1);
        throw std::runtime_error(LostConnectionText);
    }
    // Statements are prepared when they run; there is no separate preparation step.
    try {
        if (Query.Active()) {
            Query.Requery();
        } else {
            Query.Open();
        }
    } catch (const std::exception& e) {
        Log(std::string(LostConnectionTag) + "\r\n" + e.what() + "\r\nASataset.Name=" + Query.Name() +
                " (TADOQuery)",
            1);
        Query.Close();
    }
}

void OpenQuery(platform::db::Query& Query, const std::vector<platform::db::Variant>& Params) {
    SetQueryParams(Query, Params);
    OpenOrRequery(Query);
}

std::optional<platform::db::Variant> GetData(const std::string& SQL, int FieldIndex, bool Execute) {
    std::optional<platform::db::Variant> value;
    try {
        platform::db::Connection* connection = ServiceConnection();
        if (connection == nullptr) {
            throw std::runtime_error(LostConnectionText);
        }
        // A query of its own, so a caller's open queries and qryTemp are left untouched.
        platform::db::Query query;
        query.SetConnection(connection);
        query.SetSQL(SQL);
        if (Execute) {
            value = platform::db::Variant(static_cast<long long>(query.ExecSQL()));
        } else {
            query.Open();
            // No row gives a NULL value, which callers can tell apart from a failure (no value at
            // all).
            value = query.Eof() ? platform::db::Variant::Null()
                                : query.Fields(static_cast<std::size_t>(FieldIndex)).Value();
            query.Close();
        }
    } catch (const std::exception& e) {
        Log("GetData SQL Text : \"" + SQL + "\"", 1);
        Log("GetData FieldItemNo : " + std::to_string(FieldIndex), 1);
        Log(std::string("GetData Execute : ") + (Execute ? "-1" : "0"), 1);
        Log(std::string("GetData ErrMsg : ") + e.what(), 1);
        // Also drops a value that was already read when Close throws afterwards, so any failure
        // answers nothing.
        value.reset();
    }
    return value;
}

int ExecuteTempSQL(const std::string& SQL) {
    try {
        if (eDocumentSendingService == nullptr) {
            throw std::runtime_error(LostConnectionText);
        }
        platform::db::Query& query = eDocumentSendingService->qryTemp;
        // Closed first, since the previous caller may have left a selection open on it.
        query.Close();
        query.SetSQL(SQL);
        // "  select a from b" trims and upper-cases to "SELECT A FROM B", which starts with
        // SELECT, so it is opened and answers -1.
        if (platform::host::AsciiUpper(Trimmed(SQL)).rfind("SELECT", 0) == 0 &&
            SQL.find(" INTO ") == std::string::npos) {
            query.Open();
            return -1;
        }
        return static_cast<int>(query.ExecSQL());
    } catch (const std::exception& e) {
        Log(std::string("eDocSerivice.ExecuteTempSQL ExTemp:") + e.what() + "SQL Text : " + SQL, 1);
        return -2;
    }
}

std::string GetCompanyCurrency() {
    const std::string code = FirstText(GetData("SELECT CURRCODE FROM COMPANY WHERE COMPANYID=" +
                                               std::to_string(foundation::CurrentCompanyID)));
    std::string unicode;
    // When the company's code cannot be read, the second lookup is skipped.
    if (!code.empty()) {
        unicode =
            FirstText(GetData("SELECT UNICODE FROM GLBCURR WHERE CURRCODE=" + foundation::QuotedText(code)));
    }
    return unicode.empty() ? "TRL" : unicode;
}

}  // namespace morvant::service
