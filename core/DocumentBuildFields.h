#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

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
[[noreturn]] void NumberTooLarge(double value, std::string_view field);
inline double CheckedNumber(double value, std::string_view field) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) {
        NumberTooLarge(value, field);
    }
    return value;
}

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

// A date as stored, or nothing where the database leaves it null: a null date is blank, never the zero
// date-time (1899-12-30), which no document may carry.
inline std::optional<TDateTime> Date(const platform::db::DataSet& ds, const std::string& field) {
    const platform::db::Field& f = ds.FieldByName(field);
    if (f.IsNull()) {
        return std::nullopt;
    }
    return f.AsDateTime();
}

// A column read on every row of a loop: looked up by name on its first read (raising, like FieldByName, when
// the data set lacks it) and kept from then on. Valid while the data set keeps its columns, that is until it
// is opened again; the builder makes its columns for one build.
class TColumn {
  public:
    TColumn(const platform::db::DataSet& ds, const char* name) : ds_(&ds), name_(name) {}

    const platform::db::Field& Field() const {
        if (field_ == nullptr) {
            field_ = &ds_->FieldByName(name_);
        }
        return *field_;
    }
    // Whether the data set has the column; an optional column is read only when it does.
    bool Exists() const {
        if (!looked_) {
            field_ = ds_->FindField(name_);
            looked_ = true;
        }
        return field_ != nullptr;
    }
    const char* Name() const { return name_; }

  private:
    const platform::db::DataSet* ds_;
    const char* name_;
    mutable const platform::db::Field* field_ = nullptr;
    mutable bool looked_ = false;
};

inline std::string Text(const TColumn& c) {
    return c.Field().AsString();
}
inline double Float(const TColumn& c) {
    return CheckedNumber(c.Field().AsFloat(), c.Name());
}
inline int Int(const TColumn& c) {
    return c.Field().AsInteger();
}
inline bool Bool(const TColumn& c) {
    return c.Field().AsBoolean();
}

// Value with two decimals, "," as decimal and "." as thousands separator ("###,##0.00").
std::string FormatAmount(double value);

// The divisor of an amount (an exchange rate, a withholding denominator); one that is zero, negative, too
// small or too large to give amounts a document can carry fails with a text that names it.
long double CheckedDivisor(double value, const std::string& what);

}  // namespace morvant::core::build
