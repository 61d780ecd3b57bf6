/*
 * Converts a Variant into each target type, and numbers and dates into and out of the fixed text
 * forms (decimal comma, dd.mm.yyyy). Each As method switches on the stored alternative and raises
 * VariantError through CannotConvert for NULL. For text, the As methods fall back on the text
 * parsers, so AsInt64 and AsBoolean accept any number TextToFloat reads. AsInteger is built on
 * AsInt64, and AsDateTime converts numbers through AsDouble.
 */
#include "platform/db/Variant.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/host/CaseFold.h"

namespace morvant::platform::db {
namespace {

// The names match the target names passed to CannotConvert, so a message reads "Could not convert
// variant of type (Null) into type (Int64)".
const char* TypeName(VarType t) {
    switch (t) {
        case VarType::Empty:
            return "Empty";
        case VarType::Null:
            return "Null";
        case VarType::Boolean:
            return "Boolean";
        case VarType::Integer:
            return "Int64";
        case VarType::Float:
            return "Double";
        case VarType::DateTime:
            return "Date";
        case VarType::String:
            return "String";
    }
    return "Unknown";
}

[[noreturn]] void CannotConvert(VarType from, const char* to) {
    throw VariantError(std::string("Could not convert variant of type (") + TypeName(from) + ") into type (" +
                       to + ")");
}

// Only spaces and tabs are stripped; a newline or other whitespace stays and makes the parsers
// below reject the text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

}  // namespace

std::string FloatToText(double v) {
    if (std::isnan(v)) {
        return "NAN";
    }
    if (std::isinf(v)) {
        return v > 0 ? "INF" : "-INF";
    }
    char buf[64];
    // %.15G keeps 15 significant digits and drops trailing zeros, so 0.1 + 0.2 prints as 0.3, and
    // 1234.5 prints as 1234.5, which the loop below turns into 1234,5.
    std::snprintf(buf, sizeof buf, "%.15G", v);
    std::string s(buf);
    std::string out;
    const auto e = s.find('E');
    std::string mantissa = e == std::string::npos ? s : s.substr(0, e);
    for (char& c : mantissa) {
        if (c == '.') {
            c = ',';
        }
    }
    out = mantissa;
    if (e != std::string::npos) {
        // 1E+20 -> 1E20, 1E-05 -> 1E-5
        int exponent = std::atoi(s.c_str() + e + 1);
        out += 'E';
        out += std::to_string(exponent);
    }
    // Negative zero prints as -0 under %G; it is shown as 0 instead.
    if (out == "-0") {
        out = "0";
    }
    return out;
}

std::optional<double> TextToFloat(std::string_view text) {
    std::string s(Trim(text));
    if (s.empty()) {
        return std::nullopt;
    }
    // Every comma becomes a point, so "1,5" reads as 1.5, while "1.234,5" becomes "1.234.5" and
    // fails because from_chars stops before the second point.
    for (char& c : s) {
        if (c == ',') {
            c = '.';
        }
    }
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Anything left after the number, or a number out of range, gives no value rather than a
    // partial one; from_chars also reads inf and nan in any case, so "INF", "-INF" and "NAN" from
    // FloatToText parse back.
    if (ec != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return v;
}

std::string DateToText(DateTime v) {
    const DateParts p = v.Parts();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", p.Day, p.Month, p.Year);
    return buf;
}

std::string TimeToText(DateTime v) {
    const DateParts p = v.Parts();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", p.Hour, p.Minute, p.Second);
    return buf;
}

std::string DateTimeToText(DateTime v) {
    const DateParts p = v.Parts();
    // Milliseconds are never printed, so 00:00:00.500 still prints as 00:00:00 after the date,
    // while exact midnight prints the date alone.
    if (p.Hour == 0 && p.Minute == 0 && p.Second == 0 && p.Millisecond == 0) {
        return DateToText(v);
    }
    return DateToText(v) + " " + TimeToText(v);
}

std::optional<DateTime> TextToDateTime(std::string_view text) {
    const std::string_view s = Trim(text);
    if (auto iso = DateTime::ParseIso(s)) {
        return iso;
    }
    int d = 0, mo = 0, y = 0, h = 0, mi = 0, sec = 0;
    char rest[2] = {};
    const std::string buf(s);
    // The count tells the accepted shapes: 3 for "05.03.2024", 5 for "05.03.2024 14:30" (seconds
    // stay 0), 6 with seconds; an hour without minutes (4), or anything read by %1s after the
    // seconds (7), rejects the text.
    const int n = std::sscanf(buf.c_str(), "%2d.%2d.%4d %2d:%2d:%2d%1s", &d, &mo, &y, &h, &mi, &sec, rest);
    if (n != 3 && n != 5 && n != 6) {
        return std::nullopt;
    }
    try {
        // Out-of-range parts such as month 13 raise invalid_argument in FromParts, which is turned
        // into no value here.
        return DateTime::FromParts(y, mo, d, h, mi, sec);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::string Variant::AsString() const {
    switch (Type()) {
        case VarType::Empty:
            return {};
        case VarType::Null:
            CannotConvert(VarType::Null, "String");
        case VarType::Boolean:
            return GetBoolean() ? "True" : "False";
        case VarType::Integer:
            return std::to_string(GetInteger());
        case VarType::Float:
            return FloatToText(GetFloat());
        case VarType::DateTime:
            return DateTimeToText(GetDateTime());
        case VarType::String:
            return GetString();
    }
    return {};
}

std::int64_t Variant::AsInt64() const {
    switch (Type()) {
        case VarType::Empty:
            return 0;
        case VarType::Null:
            CannotConvert(VarType::Null, "Int64");
        case VarType::Boolean:
            return GetBoolean() ? -1 : 0;  // Delphi's True is -1 in a variant
        case VarType::Integer:
            return GetInteger();
        case VarType::Float: {
            const double v = GetFloat();
            // The negated comparison also catches NaN, which fails every comparison, and keeps
            // infinities and values near the int64 limits away from llrint.
            if (!(std::fabs(v) < 9.2e18)) {
                CannotConvert(VarType::Float, "Int64");
            }
            return std::llrint(v);  // banker's rounding, like Delphi's variant conversion
        }
        case VarType::DateTime:
            return static_cast<std::int64_t>(GetDateTime().Days());
        case VarType::String: {
            const std::string_view s = Trim(GetString());
            std::int64_t v = 0;
            // A plain integer is read exactly first, so "9007199254740993" keeps all its digits
            // instead of passing through a double.
            const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) {
                return v;
            }
            // Otherwise any number TextToFloat accepts is rounded through the Float case: "12,7"
            // gives 13 and "2,5" gives 2.
            if (auto f = TextToFloat(s)) {
                return Variant(*f).AsInt64();
            }
            throw VariantError("'" + GetString() + "' is not a valid integer value");
        }
    }
    return 0;
}

int Variant::AsInteger() const {
    const std::int64_t v = AsInt64();
    // For example 3000000000 converts in AsInt64 but exceeds int, so it raises here.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        throw VariantError(std::to_string(v) + " is not a valid integer value");
    }
    return static_cast<int>(v);
}

double Variant::AsDouble() const {
    switch (Type()) {
        case VarType::Empty:
            return 0;
        case VarType::Null:
            CannotConvert(VarType::Null, "Double");
        case VarType::Boolean:
            // True converts to -1 here too, matching AsInt64.
            return GetBoolean() ? -1 : 0;
        case VarType::Integer:
            return static_cast<double>(GetInteger());
        case VarType::Float:
            return GetFloat();
        case VarType::DateTime:
            return GetDateTime().Days();
        case VarType::String:
            if (auto f = TextToFloat(GetString())) {
                return *f;
            }
            throw VariantError("'" + GetString() + "' is not a valid floating point value");
    }
    return 0;
}

bool Variant::AsBoolean() const {
    switch (Type()) {
        case VarType::Empty:
            return false;
        case VarType::Null:
            CannotConvert(VarType::Null, "Boolean");
        case VarType::Boolean:
            return GetBoolean();
        case VarType::Integer:
            return GetInteger() != 0;
        case VarType::Float:
            return GetFloat() != 0;
        case VarType::DateTime:
            return GetDateTime().Days() != 0;
        case VarType::String: {
            const std::string_view s = Trim(GetString());
            if (host::EqualsIgnoringAsciiCase(s, "true")) {
                return true;
            }
            if (host::EqualsIgnoringAsciiCase(s, "false")) {
                return false;
            }
            if (auto f = TextToFloat(s)) {
                return *f != 0;
            }
            throw VariantError("'" + GetString() + "' is not a valid boolean value");
        }
    }
    return false;
}

DateTime Variant::AsDateTime() const {
    switch (Type()) {
        case VarType::Empty:
            return DateTime();
        case VarType::Null:
            CannotConvert(VarType::Null, "Date");
        case VarType::Boolean:
        case VarType::Integer:
        case VarType::Float:
            // These go through AsDouble, so Boolean true becomes DateTime(-1.0).
            return DateTime(AsDouble());
        case VarType::DateTime:
            return GetDateTime();
        case VarType::String:
            if (auto d = TextToDateTime(GetString())) {
                return *d;
            }
            throw VariantError("'" + GetString() + "' is not a valid date and time");
    }
    return DateTime();
}

bool Variant::operator==(const Variant& other) const {
    // std::variant compares the alternative first, so Integer 1 and Float 1.0 differ; two
    // unassigned values are equal, and so are two NULLs, through the friend operator on NullTag.
    return value_ == other.value_;
}

std::string VarToStr(const Variant& v) {
    // An unassigned value also gives empty text, through AsString.
    return v.IsNull() ? std::string() : v.AsString();
}

}  // namespace morvant::platform::db
