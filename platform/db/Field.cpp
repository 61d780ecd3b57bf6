/*
 * Implements the per-column accessors of a dataset: the type-family predicates classify FieldType
 * values, and each Field reads or writes one cell of its owning DataSet. Reads consult the owner's
 * buffered cell first and then the column store, at the filter row when one is set or else at the
 * cursor. Writes all pass through the owner's WriteCell. Typed reads map NULL to a zero value, and
 * they raise UnreadableValueError where a number or date column holds text.
 */
#include "platform/db/Field.h"

#include <cmath>

#include "platform/db/DataSet.h"
#include "platform/host/Utf8.h"

namespace morvant::platform::db {

const char* FieldTypeName(FieldType type) {
    static const char* const names[] = {
        "Unknown", "String",   "FixedChar", "WideString", "FixedWideChar", "SmallInt", "Integer",
        "Word",    "LargeInt", "AutoInc",   "Byte",       "ShortInt",      "LongWord", "Boolean",
        "Float",   "Single",   "Extended",  "Currency",   "BCD",           "FmtBCD",   "Date",
        "Time",    "DateTime", "TimeStamp", "Memo",       "WideMemo",      "FmtMemo",  "Blob",
        "Graphic", "Bytes",    "VarBytes",  "Guid",       "Variant",       "ADT"};
    // The array is indexed by the enum's underlying value, so its order must match FieldType's
    // declaration order. For example, FieldType::Integer is 6, which gives "Integer".
    return names[static_cast<int>(type)];
}

// Guid is grouped with the text types here.
bool IsTextType(FieldType t) {
    return t == FieldType::String || t == FieldType::FixedChar || t == FieldType::WideString ||
           t == FieldType::FixedWideChar || t == FieldType::Guid;
}

bool IsIntegerType(FieldType t) {
    switch (t) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::Word:
        case FieldType::LargeInt:
        case FieldType::AutoInc:
        case FieldType::Byte:
        case FieldType::ShortInt:
        case FieldType::LongWord:
        // Boolean belongs to the integer family, so this test alone cannot tell it apart.
        // Unreadable checks for Boolean before it calls this.
        case FieldType::Boolean:
            return true;
        default:
            return false;
    }
}

bool IsFloatType(FieldType t) {
    return t == FieldType::Float || t == FieldType::Single || t == FieldType::Extended ||
           t == FieldType::Currency || t == FieldType::BCD || t == FieldType::FmtBCD;
}

bool IsDateType(FieldType t) {
    return t == FieldType::Date || t == FieldType::Time || t == FieldType::DateTime ||
           t == FieldType::TimeStamp;
}

bool IsBlobType(FieldType t) {
    switch (t) {
        case FieldType::Memo:
        case FieldType::WideMemo:
        case FieldType::FmtMemo:
        case FieldType::Blob:
        case FieldType::Graphic:
        case FieldType::Bytes:
        case FieldType::VarBytes:
            return true;
        default:
            return false;
    }
}

Field::Field(DataSet& owner, std::size_t index, FieldDef def)
    : owner_(owner), index_(index), def_(std::move(def)) {}

bool Field::IsNull() const {
    // When the owner holds a buffered cell for this column, that cell answers before any stored
    // row is consulted.
    if (const Variant* cell = owner_.BufferCell(index_)) {
        return cell->IsNull();
    }
    // A non-negative filterRow_ takes precedence over the cursor. For example, filterRow_ 3 with
    // cursor 7 reads row 3.
    const std::ptrdiff_t row = owner_.filterRow_ >= 0 ? owner_.filterRow_ : owner_.cursor_;
    // An inserting row has no stored row, so without a buffered cell it reads as NULL. This holds
    // only while no filter row is set.
    if (!owner_.Active() || row < 0 || (owner_.state_ == DataSetState::Insert && owner_.filterRow_ < 0)) {
        return true;
    }
    return owner_.store_.Columns[index_].IsNull(static_cast<std::size_t>(row));
}

std::string Field::AsString() const {
    // Text columns are read in place: the common case, and the hot one.
    if (StorageOf(def_.DataType) == Storage::Text && !owner_.BufferCell(index_)) {
        const std::ptrdiff_t row = owner_.filterRow_ >= 0 ? owner_.filterRow_ : owner_.cursor_;
        // Unlike IsNull, the Insert state yields empty text here even when a filter row is set.
        if (!owner_.Active() || row < 0 || owner_.state_ == DataSetState::Insert) {
            return {};
        }
        return owner_.store_.Columns[index_].Texts[static_cast<std::size_t>(row)];
    }
    const Variant v = owner_.CellValue(index_);
    if (v.IsNull()) {
        return {};
    }
    // A String variant is returned as it is stored, which is why text in a number column shows
    // here instead of throwing.
    if (v.Type() == VarType::String) {
        return v.GetString();
    }
    // Date and Time fields get their own text forms. DateTime and every other type use the
    // Variant's own conversion.
    switch (def_.DataType) {
        case FieldType::Date:
            return DateToText(v.AsDateTime());
        case FieldType::Time:
            return TimeToText(v.AsDateTime());
        default:
            return v.AsString();
    }
}

int Field::AsInteger() const {
    const Variant v = Value();
    // Value() throws for text in a number column before the NULL check is reached.
    return v.IsNull() ? 0 : v.AsInteger();
}

std::int64_t Field::AsLargeInt() const {
    const Variant v = Value();
    return v.IsNull() ? 0 : v.AsInt64();
}

double Field::AsFloat() const {
    const Variant v = Value();
    return v.IsNull() ? 0.0 : v.AsDouble();
}

bool Field::AsBoolean() const {
    const Variant v = Value();
    return v.IsNull() ? false : v.AsBoolean();
}

DateTime Field::AsDateTime() const {
    const Variant v = Value();
    return v.IsNull() ? DateTime() : v.AsDateTime();
}

// A number or date column holds a text only where the stored value was no value of its type.
Variant Field::Value() const {
    Variant v = owner_.CellValue(index_);
    // A String variant in an Int or Real storage column means the stored value is no value of the
    // column's type.
    if (v.Type() == VarType::String) {
        const Storage kind = StorageOf(def_.DataType);
        if (kind == Storage::Int || kind == Storage::Real) {
            Unreadable(v.GetString());
        }
    }
    return v;
}

void Field::Unreadable(const std::string& text) const {
    // Date types are tested first, then Boolean, then the integer family, since IsIntegerType also
    // accepts Boolean. Everything else gets the general number word.
    const char* kind = IsDateType(def_.DataType)             ? "tarih"
                       : def_.DataType == FieldType::Boolean ? "mantıksal değer"
                       : IsIntegerType(def_.DataType)        ? "tam sayı"
                                                             : "sayı";
    // The message names the field by its definition name, not its display label, and quotes an
    // excerpt of the stored text.
    throw UnreadableValueError(def_.Name + " alanının değeri ('" + host::Utf8Excerpt(text, 40) + "') " +
                               kind + " olarak okunamadı.");
}

Variant Field::OldValue() const {
    // Reads the stored value through the owner, not the buffered cell.
    return owner_.StoredValue(index_);
}

void Field::SetAsString(const std::string& value) {
    // An empty text clears a non-text field, as the platform does.
    if (value.empty() && StorageOf(def_.DataType) != Storage::Text) {
        owner_.WriteCell(*this, Variant::Null());
        return;
    }
    owner_.WriteCell(*this, Variant(value));
}

void Field::SetAsInteger(int value) {
    owner_.WriteCell(*this, Variant(value));
}

void Field::SetAsLargeInt(std::int64_t value) {
    // The cast to long long selects that Variant constructor for the 64-bit value.
    owner_.WriteCell(*this, Variant(static_cast<long long>(value)));
}

void Field::SetAsFloat(double value) {
    owner_.WriteCell(*this, Variant(value));
}

void Field::SetAsBoolean(bool value) {
    owner_.WriteCell(*this, Variant(value));
}

void Field::SetAsDateTime(DateTime value) {
    owner_.WriteCell(*this, Variant(value));
}

void Field::SetValue(const Variant& value) {
    // An Empty variant is normalised to NULL, so WriteCell receives a single form of absent value.
    owner_.WriteCell(*this, value.IsEmpty() ? Variant::Null() : value);
}

void Field::Clear() {
    owner_.WriteCell(*this, Variant::Null());
}

}  // namespace morvant::platform::db
