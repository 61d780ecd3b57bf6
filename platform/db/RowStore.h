#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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

// What a cell holds besides its slot in the column's storage: a value, NULL, or a text stored in a number or
// date column that is no value of the column's type (SQLite keeps any value in any column).
enum CellState : std::uint8_t { kCellValue = 0, kCellNull = 1, kCellUnreadable = 2 };

struct ColumnData {
    FieldType Type = FieldType::Unknown;
    Storage Kind = Storage::Text;
    std::vector<std::int64_t> Ints;
    std::vector<double> Reals;
    std::vector<std::string> Texts;
    std::vector<Variant> Vars;
    std::vector<std::uint8_t> Nulls;  // the CellState of each row
    // The texts of the unreadable cells, in row order; empty in the common case.
    struct UnreadableCell {
        std::size_t Row;
        std::string Text;
    };
    std::vector<UnreadableCell> Unreadable;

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
    // Appends a text that a number or date column holds: the value it writes in the form the database writes
    // it (a number with a decimal point, an ISO date), otherwise the text as no value of the column's type.
    // Nothing else is guessed: "1.234,50" or "12,5" is no number here.
    void PushFromText(std::string_view text);

    bool IsNull(std::size_t row) const { return Nulls[row] == kCellNull; }
    // The stored text of a cell that holds no value of the column's type; nullptr for any other cell.
    const std::string* UnreadableText(std::size_t row) const;
    // NULL as Variant::Null(), an unreadable cell as its text.
    Variant Get(std::size_t row) const;
    // A text given to a number or date column is the unreadable text of a cell carried through an edit (the
    // fields convert what they are given), and stays one.
    void Set(std::size_t row, const Variant& v);
    void InsertAt(std::size_t row, const Variant& v);
    void EraseAt(std::size_t row);
    // A zero or empty value in the column's own storage, for the caller to mark as NULL or overwrite.
    void PushEmptySlot();
    // Changes the storage of a column whose type was open (rows so far all NULL).
    void Retype(FieldType type);

  private:
    void PushUnreadable(std::string_view text);
    void MarkUnreadable(std::size_t row, std::string text);
    void ForgetUnreadable(std::size_t row);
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
