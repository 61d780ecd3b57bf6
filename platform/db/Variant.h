#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/db/DateTime.h"

// The value of a field or parameter, as loosely typed as the data modules were written against: unassigned,
// NULL, Boolean, integer, float, date-time or text (blobs travel as byte text). Conversions follow the fixed
// Turkish format setting (decimal comma, dd.mm.yyyy), never the host locale.
namespace morvant::platform::db {

enum class VarType { Empty, Null, Boolean, Integer, Float, DateTime, String };

// A conversion that cannot be made, such as NULL to a number or "abc" to an integer.
class VariantError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Variant {
  public:
    struct NullTag {};

    Variant() = default;  // unassigned
    Variant(NullTag) : value_(NullTag{}) {}
    Variant(bool v) : value_(v) {}
    Variant(int v) : value_(static_cast<std::int64_t>(v)) {}
    Variant(long v) : value_(static_cast<std::int64_t>(v)) {}
    Variant(long long v) : value_(static_cast<std::int64_t>(v)) {}
    Variant(unsigned v) : value_(static_cast<std::int64_t>(v)) {}
    Variant(double v) : value_(v) {}
    Variant(DateTime v) : value_(v) {}
    Variant(std::string v) : value_(std::move(v)) {}
    Variant(const char* v) : value_(std::string(v)) {}
    Variant(std::string_view v) : value_(std::string(v)) {}

    static Variant Null() { return Variant(NullTag{}); }

    VarType Type() const { return static_cast<VarType>(value_.index()); }
    bool IsNull() const { return Type() == VarType::Null; }
    bool IsEmpty() const { return Type() == VarType::Empty; }
    bool IsNullOrEmpty() const { return IsNull() || IsEmpty(); }

    // Each raises VariantError for NULL (an unassigned value converts as 0, false or empty text).
    std::string AsString() const;
    std::int64_t AsInt64() const;
    int AsInteger() const;
    double AsDouble() const;
    bool AsBoolean() const;
    DateTime AsDateTime() const;

    // Direct access, valid only for the matching Type().
    bool GetBoolean() const { return std::get<bool>(value_); }
    std::int64_t GetInteger() const { return std::get<std::int64_t>(value_); }
    double GetFloat() const { return std::get<double>(value_); }
    DateTime GetDateTime() const { return std::get<DateTime>(value_); }
    const std::string& GetString() const { return std::get<std::string>(value_); }

    // Same type and value; NULL equals NULL here (a value test, not SQL's).
    bool operator==(const Variant& other) const;

  private:
    std::variant<std::monostate, NullTag, bool, std::int64_t, double, DateTime, std::string> value_;
    friend bool operator==(NullTag, NullTag) { return true; }
};

// Delphi's VarToStr: empty text for NULL, the text form otherwise.
std::string VarToStr(const Variant& v);

// Text forms of the fixed Turkish format setting.
std::string FloatToText(double v);                         // 1234,5 ; 15 significant digits ; 1E20
std::optional<double> TextToFloat(std::string_view text);  // accepts a decimal comma or point
std::string DateToText(DateTime v);                        // dd.mm.yyyy
std::string TimeToText(DateTime v);                        // hh:nn:ss
std::string DateTimeToText(DateTime v);  // dd.mm.yyyy hh:nn:ss, the time left out when it is 0
// dd.mm.yyyy[ hh:nn[:ss]] or an ISO form.
std::optional<DateTime> TextToDateTime(std::string_view text);

}  // namespace morvant::platform::db
