#include "platform/db/RowStore.h"

namespace morvant::platform::db {

Storage StorageOf(FieldType type) {
    if (IsIntegerType(type)) {
        return Storage::Int;
    }
    if (IsFloatType(type) || IsDateType(type)) {
        return Storage::Real;
    }
    if (type == FieldType::Variant || type == FieldType::ADT || type == FieldType::Unknown) {
        return Storage::Var;
    }
    return Storage::Text;
}

Variant ConvertForField(FieldType type, const Variant& value) {
    if (value.IsNull()) {
        return value;
    }
    switch (StorageOf(type)) {
        case Storage::Int:
            if (type == FieldType::Boolean) {
                return Variant(value.AsBoolean());
            }
            return Variant(static_cast<long long>(value.AsInt64()));
        case Storage::Real:
            if (IsDateType(type)) {
                return Variant(value.AsDateTime());
            }
            return Variant(value.AsDouble());
        case Storage::Text:
            return Variant(value.AsString());
        case Storage::Var:
            return value;
    }
    return value;
}

void ColumnData::SetType(FieldType type) {
    Type = type;
    Kind = StorageOf(type);
}

void ColumnData::Reserve(std::size_t n) {
    Nulls.reserve(n);
    switch (Kind) {
        case Storage::Int:
            Ints.reserve(n);
            break;
        case Storage::Real:
            Reals.reserve(n);
            break;
        case Storage::Text:
            Texts.reserve(n);
            break;
        case Storage::Var:
            Vars.reserve(n);
            break;
    }
}

// Gives the memory back: a dataset that is closed or fetched anew holds no old rows meanwhile.
void ColumnData::Clear() {
    Ints = {};
    Reals = {};
    Texts = {};
    Vars = {};
    Nulls = {};
}

void ColumnData::PushEmptySlot() {
    switch (Kind) {
        case Storage::Int:
            Ints.push_back(0);
            break;
        case Storage::Real:
            Reals.push_back(0);
            break;
        case Storage::Text:
            Texts.emplace_back();
            break;
        case Storage::Var:
            Vars.emplace_back(Variant::Null());
            break;
    }
}

void ColumnData::PushNull() {
    PushEmptySlot();
    Nulls.push_back(1);
}

void ColumnData::Push(const Variant& v) {
    PushEmptySlot();
    Nulls.push_back(0);
    Set(Nulls.size() - 1, v);
}

Variant ColumnData::Get(std::size_t row) const {
    if (Nulls[row]) {
        return Variant::Null();
    }
    switch (Kind) {
        case Storage::Int:
            if (Type == FieldType::Boolean) {
                return Variant(Ints[row] != 0);
            }
            return Variant(static_cast<long long>(Ints[row]));
        case Storage::Real:
            if (IsDateType(Type)) {
                return Variant(DateTime(Reals[row]));
            }
            return Variant(Reals[row]);
        case Storage::Text:
            return Variant(Texts[row]);
        case Storage::Var:
            return Vars[row];
    }
    return Variant::Null();
}

void ColumnData::Set(std::size_t row, const Variant& v) {
    if (v.IsNull()) {
        Nulls[row] = 1;
        switch (Kind) {
            case Storage::Int:
                Ints[row] = 0;
                break;
            case Storage::Real:
                Reals[row] = 0;
                break;
            case Storage::Text:
                Texts[row].clear();
                break;
            case Storage::Var:
                Vars[row] = v;
                break;
        }
        return;
    }
    switch (Kind) {
        case Storage::Int:
            Ints[row] = Type == FieldType::Boolean ? (v.AsBoolean() ? 1 : 0) : v.AsInt64();
            break;
        case Storage::Real:
            Reals[row] = IsDateType(Type) ? v.AsDateTime().Days() : v.AsDouble();
            break;
        case Storage::Text:
            Texts[row] = v.Type() == VarType::String ? v.GetString() : v.AsString();
            break;
        case Storage::Var:
            Vars[row] = v;
            break;
    }
    Nulls[row] = 0;
}

void ColumnData::InsertAt(std::size_t row, const Variant& v) {
    Nulls.insert(Nulls.begin() + static_cast<std::ptrdiff_t>(row), 1);
    switch (Kind) {
        case Storage::Int:
            Ints.insert(Ints.begin() + static_cast<std::ptrdiff_t>(row), 0);
            break;
        case Storage::Real:
            Reals.insert(Reals.begin() + static_cast<std::ptrdiff_t>(row), 0.0);
            break;
        case Storage::Text:
            Texts.insert(Texts.begin() + static_cast<std::ptrdiff_t>(row), std::string());
            break;
        case Storage::Var:
            Vars.insert(Vars.begin() + static_cast<std::ptrdiff_t>(row), Variant::Null());
            break;
    }
    Set(row, v);
}

void ColumnData::EraseAt(std::size_t row) {
    const auto at = static_cast<std::ptrdiff_t>(row);
    Nulls.erase(Nulls.begin() + at);
    switch (Kind) {
        case Storage::Int:
            Ints.erase(Ints.begin() + at);
            break;
        case Storage::Real:
            Reals.erase(Reals.begin() + at);
            break;
        case Storage::Text:
            Texts.erase(Texts.begin() + at);
            break;
        case Storage::Var:
            Vars.erase(Vars.begin() + at);
            break;
    }
}

void ColumnData::Retype(FieldType type) {
    const std::size_t n = Nulls.size();
    Ints.clear();
    Reals.clear();
    Texts.clear();
    Vars.clear();
    SetType(type);
    switch (Kind) {
        case Storage::Int:
            Ints.resize(n);
            break;
        case Storage::Real:
            Reals.resize(n);
            break;
        case Storage::Text:
            Texts.resize(n);
            break;
        case Storage::Var:
            Vars.assign(n, Variant::Null());
            break;
    }
}

}  // namespace morvant::platform::db
