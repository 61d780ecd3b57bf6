#include "core/ScalarSQL.h"

#include "foundation/SqlLib.h"
#include "foundation/TextUtils.h"

namespace morvant::core {

std::string GetScalarSQL(const std::string& sql) {
    return foundation::GetSqlValue(sql);
}

std::string GetCurrencyUniCode(const std::string& code) {
    return GetScalarSQL("SELECT UNICODE FROM GLBCURR WHERE CURRCODE =" + foundation::QuotedText(code));
}

}  // namespace morvant::core
