#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/Field.h"
#include "platform/db/Variant.h"

// Column-wise row storage of a dataset: one typed vector per column and a null flag per cell, so a fetched
// result costs one allocation per column rather than one per cell.
namespace morvant::platform::db {

enum class Storage : std::uint8_t { Int, Real, Text, Var };

Storage StorageOf(FieldType type);

// The value converted to what a column of this type stores (NULL stays NULL). Raises VariantError.
Variant ConvertForField(FieldType type, const Variant& value);

struct ColumnData {
    FieldType Type = FieldType::Unknown;
    Storage Kind = Storage::Text;
    std::vector<std::int64_t> Ints;
    std::vector<double> Reals;
    std::vector<std::string> Texts;
    std::vector<Variant> Vars;
    std::vector<std::uint8_t> Nulls;

    void SetType(FieldType type);
    std::size_t Size() const { return Nulls.size(); }
    void Reserve(std::size_t n);
    void Clear();

    // Appends; the value must already be converted (ConvertForField).
    void PushNull();
    void PushInt(std::int64_t v) {
        Ints.push_back(v);
        Nulls.push_back(0);
    }
    void PushReal(double v) {
        Reals.push_back(v);
        Nulls.push_back(0);
    }
    void PushText(std::string v) {
        Texts.push_back(std::move(v));
        Nulls.push_back(0);
    }
    void PushText(const char* data, std::size_t size) {
        Texts.emplace_back(data, size);
        Nulls.push_back(0);
    }
    void Push(const Variant& v);

    bool IsNull(std::size_t row) const { return Nulls[row] != 0; }
    Variant Get(std::size_t row) const;
    void Set(std::size_t row, const Variant& v);
    void InsertAt(std::size_t row, const Variant& v);
    void EraseAt(std::size_t row);
    // A zero or empty value in the column's own storage, for the caller to mark as NULL or overwrite.
    void PushEmptySlot();
    // Changes the storage of a column whose type was open (rows so far all NULL).
    void Retype(FieldType type);
};

struct RowStore {
    std::vector<ColumnData> Columns;
    std::vector<std::uint64_t> Ids;  // row identities, the bookmarks
    std::uint64_t NextId = 1;

    std::size_t RowCount() const { return Ids.size(); }
    void Clear() {
        for (auto& c : Columns) {
            c.Clear();
        }
        Ids = {};
        NextId = 1;
    }
};

}  // namespace morvant::platform::db
