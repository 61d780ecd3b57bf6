/*
 * Holds Variant comparison and name-list lookup helpers. IsInVarArray tests membership through
 * VariantEquals, and IfNullVar substitutes a default for any value whose text is empty.
 * GetListValue finds a name in a TNameValueList and returns the stored integer, or the entry's
 * index when no value is stored, or NaN when the name is absent. GetListValueAsInteger turns
 * anything but an integer result into -1.
 */
#include "foundation/uUtility_eBelge.h"

#include <limits>

#include "platform/host/CaseFold.h"

namespace morvant::foundation {

using platform::db::Variant;
using platform::db::VarType;

namespace {

// A null or empty side matches only a value of the same type. Two strings compare as exact text.
// Everything else compares as doubles, so an integer 2 and a double 2.0 are equal.
bool VariantEquals(const Variant& a, const Variant& b) {
    if (a.IsNullOrEmpty() || b.IsNullOrEmpty()) {
        return a.Type() == b.Type();
    }
    if (a.Type() == VarType::String && b.Type() == VarType::String) {
        return a.GetString() == b.GetString();
    }
    return a.AsDouble() == b.AsDouble();
}

}  // namespace

bool IsInVarArray(const Variant& v, std::initializer_list<Variant> values) {
    for (const Variant& value : values) {
        if (VariantEquals(v, value)) {
            return true;
        }
    }
    return false;
}

// The test is on the text form, so an empty string is replaced as well as a null.
Variant IfNullVar(const Variant& v, const Variant& defaultValue) {
    return platform::db::VarToStr(v).empty() ? defaultValue : v;
}

}  // namespace morvant::foundation

namespace morvant::foundation {

namespace {

std::string LowerText(std::string_view s) {
    return platform::host::AsciiLower(s);
}

}  // namespace

Variant GetListValue(const TNameValueList* list, std::string_view name) {
    CheckObjectCreated(list);
    for (std::size_t i = 0; i < list->Items.size(); ++i) {
        const auto& [entryName, value] = list->Items[i];
        // When CaseSensitive is off, both names are lowered in ASCII only, so letters outside
        // ASCII must match exactly.
        const bool same = list->CaseSensitive ? entryName == name : LowerText(entryName) == LowerText(name);
        if (same) {
            // An entry with a null value answers with its position: the third entry gives 2.
            return value.IsNull() ? Variant(static_cast<int>(i)) : Variant(value.AsInteger());
        }
    }
    // The NaN is a double, so GetListValueAsInteger's type check turns an absent name into -1.
    return Variant(std::numeric_limits<double>::quiet_NaN());
}

int GetListValueAsInteger(const TNameValueList* list, std::string_view name) {
    CheckObjectCreated(list);
    try {
        const Variant value = GetListValue(list, name);
        if (value.Type() != VarType::Integer) {
            return -1;
        }
        return value.AsInteger();
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace morvant::foundation
