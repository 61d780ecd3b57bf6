#pragma once

#include <string>

#include "core/UBLContractTypes.h"
#include "platform/db/DataSet.h"
#include "platform/db/DateTime.h"
#include "platform/db/Field.h"

// Reading the open header and item rows while a document is built. A column the view lacks raises the data
// set's field-not-found error, which reaches the caller of the build.
namespace morvant::core::build {

inline std::string Text(const platform::db::DataSet& ds, const std::string& field) {
    return ds.FieldByName(field).AsString();
}

// A number that can stand in a document: finite and below 10^15 in size (beyond it the amounts lose their
// cents); anything else fails with a text that names the column.
double CheckedNumber(double value, const std::string& field);

inline double Float(const platform::db::DataSet& ds, const std::string& field) {
    return CheckedNumber(ds.FieldByName(field).AsFloat(), field);
}

inline int Int(const platform::db::DataSet& ds, const std::string& field) {
    return ds.FieldByName(field).AsInteger();
}

inline bool Bool(const platform::db::DataSet& ds, const std::string& field) {
    return ds.FieldByName(field).AsBoolean();
}

inline bool Has(const platform::db::DataSet& ds, const std::string& field) {
    return ds.FindField(field) != nullptr;
}

inline TDateTime Date(const platform::db::DataSet& ds, const std::string& field) {
    return ds.FieldByName(field).AsDateTime();
}

// Value with two decimals, "," as decimal and "." as thousands separator ("###,##0.00").
std::string FormatAmount(double value);

// The divisor of an amount (an exchange rate, a withholding denominator); one that is zero, negative, too
// small or too large to give amounts a document can carry fails with a text that names it.
long double CheckedDivisor(double value, const std::string& what);

}  // namespace morvant::core::build
