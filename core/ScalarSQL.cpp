/*
 * Thin wrappers over foundation::GetSqlValue: a raw single-value query, the numeric-code lookup in
 * GLBCURR and the text an operator sees when a currency is missing there.
 */
#include "core/ScalarSQL.h"

#include "foundation/SqlLib.h"
#include "foundation/TextUtils.h"
#include "platform/host/Utf8.h"

namespace morvant::core {

std::string GetScalarSQL(const std::string& sql) {
    return foundation::GetSqlValue(sql);
}

std::string GetCurrencyUniCode(const std::string& code) {
    // The currency code passes through foundation::QuotedText before it is appended after the
    // equals sign; a code absent from GLBCURR yields an empty result.
    return GetScalarSQL("SELECT UNICODE FROM GLBCURR WHERE CURRCODE =" + foundation::QuotedText(code));
}

std::string UnknownCurrencyText(const std::string& code) {
    // The code is echoed as Utf8Excerpt(code, 40), so a very long code does not swell the message.
    return "Belgenin para birimi '" + platform::host::Utf8Excerpt(code, 40) +
           "' para birimleri tablosunda (GLBCURR) tanımlı değil; belge para birimi kodu olmadan "
           "gönderilemez.";
}

}  // namespace morvant::core
