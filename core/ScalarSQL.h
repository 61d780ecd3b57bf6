#pragma once

#include <string>

// Single values from the service's database connection.
namespace morvant::core {

// The first column of the first row as text; empty without a row or for NULL. Database errors reach the
// caller.
std::string GetScalarSQL(const std::string& sql);

// The numeric code of a currency ("USD" gives "840"); empty when GLBCURR does not hold it.
std::string GetCurrencyUniCode(const std::string& code);

// Why a document in a currency that GLBCURR does not know is not sent: it would carry no currency code.
std::string UnknownCurrencyText(const std::string& code);

}  // namespace morvant::core
