#include "foundation/uUtility_eBelge.h"

namespace morvant::foundation {

using platform::db::Variant;
using platform::db::VarType;

namespace {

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

Variant IfNullVar(const Variant& v, const Variant& defaultValue) {
    return platform::db::VarToStr(v).empty() ? defaultValue : v;
}

}  // namespace morvant::foundation
