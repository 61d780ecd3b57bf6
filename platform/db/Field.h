#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/db/Variant.h"

namespace morvant::platform::db {

class DataSet;

// Field types of the dataset model. Storage is by family: integers (Boolean included) as 64-bit integers,
// floats, decimals and date-times as doubles, every text and binary type as byte text, Variant and ADT as
// variants.
enum class FieldType {
    Unknown,
    String,
    FixedChar,
    WideString,
    FixedWideChar,
    SmallInt,
    Integer,
    Word,
    LargeInt,
    AutoInc,
    Byte,
    ShortInt,
    LongWord,
    Boolean,
    Float,
    Single,
    Extended,
    Currency,
    BCD,
    FmtBCD,
    Date,
    Time,
    DateTime,
    TimeStamp,
    Memo,
    WideMemo,
    FmtMemo,
    Blob,
    Graphic,
    Bytes,
    VarBytes,
    Guid,
    Variant,
    ADT,
};

const char* FieldTypeName(FieldType type);
bool IsTextType(FieldType type);     // String, FixedChar, WideString, FixedWideChar, Guid
bool IsIntegerType(FieldType type);  // the integer family and Boolean
bool IsFloatType(FieldType type);    // Float, Single, Extended, Currency, BCD, FmtBCD
bool IsDateType(FieldType type);     // Date, Time, DateTime, TimeStamp
bool IsBlobType(FieldType type);     // memos, blobs, bytes

struct FieldDef {
    std::string Name;
    FieldType DataType = FieldType::Unknown;
    int Size = 0;  // characters for text, scale for BCD, 0 otherwise
    bool Required = false;
    bool ReadOnly = false;
    std::string DisplayLabel;  // empty: the name
    // Where a posted change is written: the base column's name (empty: not written back).
    std::string BaseColumn;
};

// A dataset error with the platform's message texts ("Dataset not in edit or insert mode", ...).
class DataSetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A stored value that is no value of its column's type, such as a text in a number or date column (SQLite
// keeps any value in any column). The message names the column and the value.
class UnreadableValueError : public DataSetError {
  public:
    using DataSetError::DataSetError;
};

// One column of a dataset, read and written at the dataset's current row. Owned by its dataset.
class Field {
  public:
    Field(DataSet& owner, std::size_t index, FieldDef def);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    const std::string& FieldName() const { return def_.Name; }
    FieldType DataType() const { return def_.DataType; }
    int Size() const { return def_.Size; }
    std::size_t Index() const { return index_; }
    bool ReadOnly() const { return def_.ReadOnly; }
    void SetReadOnly(bool value) { def_.ReadOnly = value; }
    bool Required() const { return def_.Required; }
    const std::string& DisplayLabel() const {
        return def_.DisplayLabel.empty() ? def_.Name : def_.DisplayLabel;
    }
    void SetDisplayLabel(std::string label) { def_.DisplayLabel = std::move(label); }
    const std::string& DisplayName() const { return DisplayLabel(); }
    const FieldDef& Def() const { return def_; }
    DataSet& Owner() const { return owner_; }

    bool IsNull() const;
    // Typed reads give 0, false, empty text or the zero date-time for NULL. A stored value that is no value
    // of the column's type raises UnreadableValueError from every read but AsString, which shows it as
    // stored.
    std::string AsString() const;
    std::string AsWideString() const { return AsString(); }
    int AsInteger() const;
    std::int64_t AsLargeInt() const;
    double AsFloat() const;
    double AsCurrency() const { return AsFloat(); }
    bool AsBoolean() const;
    DateTime AsDateTime() const;
    Variant Value() const;  // NULL as Variant::Null()
    Variant AsVariant() const { return Value(); }
    Variant OldValue() const;  // as stored before the current edit (NULL while inserting)
    Variant NewValue() const { return Value(); }

    // Writes need the edit or insert state; values are converted to the field's type.
    void SetAsString(const std::string& value);
    void SetAsWideString(const std::string& value) { SetAsString(value); }
    void SetAsInteger(int value);
    void SetAsLargeInt(std::int64_t value);
    void SetAsFloat(double value);
    void SetAsCurrency(double value) { SetAsFloat(value); }
    void SetAsBoolean(bool value);
    void SetAsDateTime(DateTime value);
    void SetValue(const Variant& value);
    void SetAsVariant(const Variant& value) { SetValue(value); }
    void Clear();  // NULL

  private:
    friend class DataSet;
    [[noreturn]] void Unreadable(const std::string& text) const;
    DataSet& owner_;
    std::size_t index_;
    FieldDef def_;
};

}  // namespace morvant::platform::db
