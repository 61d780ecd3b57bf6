/*
 * Holds one column of fetched rows in typed vectors. The field type picks one storage kind
 * (integer, real, text or variant), and only that kind's vector is used, in step with Nulls, which
 * gives each row a null, value or unreadable state. Text that does not parse as the column's kind
 * is kept as it came, in Unreadable, sorted by row, and Get returns it as a string. Pushing,
 * setting, inserting and erasing keep both vectors the same length and shift the row numbers of
 * the unreadable cells.
 */
#include "platform/db/RowStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/host/CaseFold.h"

namespace morvant::platform::db {

namespace {

// SQLite's blanks around a number.
std::string_view TrimBlanks(std::string_view s) {
    // The six ASCII whitespace characters; nothing else counts as a blank.
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// A finite number written with a decimal point and an optional exponent, nothing else.
std::optional<double> RealOf(std::string_view text) {
    text = TrimBlanks(text);
    // std::from_chars rejects a leading '+', so it is removed here; the whole text must parse, and
    // inf or nan is refused by the finite check.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A whole number, also in a real's form ("12.0", "1e3") when it is exactly one.
std::optional<std::int64_t> IntegerOf(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    std::string_view digits = trimmed;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    std::int64_t value = 0;
    // Plain integer text is tried first. Text that does not fit std::int64_t fails here and again
    // at the 9.2e18 bound below, so "99999999999999999999" gives no value.
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (!digits.empty() && ec == std::errc() && end == digits.data() + digits.size()) {
        return value;
    }
    const std::optional<double> real = RealOf(trimmed);
    // The real form must be exactly whole and within std::int64_t range: "12.0" gives 12, "1e3"
    // gives 1000, "1.5" gives none.
    if (!real || std::trunc(*real) != *real || std::fabs(*real) >= 9.2e18) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(*real);
}

// The first unreadable cell at or after the row.
template <typename Cells>
auto CellAt(Cells& cells, std::size_t row) {
    // A binary search, which holds only because Unreadable stays sorted by Row.
    return std::lower_bound(
        cells.begin(), cells.end(), row,
        [](const ColumnData::UnreadableCell& cell, std::size_t r) { return cell.Row < r; });
}

}  // namespace

Storage StorageOf(FieldType type) {
    // Booleans are among the integer types, since ConvertForField and Get both look for them under
    // Storage::Int; dates are kept as reals in days.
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
    // NULL passes through unchanged; any other value is turned into the Variant kind the column
    // would return from Get.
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
    // Kind must always follow Type, since every accessor switches on Kind.
    Kind = StorageOf(type);
}

void ColumnData::Reserve(std::size_t n) {
    Nulls.reserve(n);
    // Only the vector of the current kind grows.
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
    // Assigning empty vectors frees their capacity, which clear() would keep; Type and Kind stay.
    Ints = {};
    Reals = {};
    Texts = {};
    Vars = {};
    Nulls = {};
    if (!Unreadable.empty()) {
        Unreadable = {};
    }
}

// Adds a placeholder to the active vector so that it stays as long as Nulls.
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
    Nulls.push_back(kCellNull);
}

void ColumnData::Push(const Variant& v) {
    PushEmptySlot();
    Nulls.push_back(kCellValue);
    // The slot must exist before Set, which indexes by row.
    Set(Nulls.size() - 1, v);
}

void ColumnData::PushFromText(std::string_view text) {
    if (Type == FieldType::Boolean) {
        const std::string_view word = TrimBlanks(text);
        // Any case of true or false is accepted; otherwise a whole number counts, nonzero as 1, so
        // "2" gives 1 and "0.0" gives 0.
        if (host::EqualsIgnoringAsciiCase(word, "true") || host::EqualsIgnoringAsciiCase(word, "false")) {
            PushInt(host::EqualsIgnoringAsciiCase(word, "true") ? 1 : 0);
        } else if (const std::optional<std::int64_t> value = IntegerOf(text)) {
            PushInt(*value != 0 ? 1 : 0);
        } else {
            PushUnreadable(text);
        }
    } else if (Kind == Storage::Int) {
        if (const std::optional<std::int64_t> value = IntegerOf(text)) {
            PushInt(*value);
        } else {
            PushUnreadable(text);
        }
    } else if (IsDateType(Type)) {
        if (const std::optional<DateTime> date = TextToDateTime(text)) {
            PushReal(date->Days());
        } else {
            PushUnreadable(text);
        }
    } else if (Kind == Storage::Real) {
        if (const std::optional<double> value = RealOf(text)) {
            PushReal(*value);
        } else {
            PushUnreadable(text);
        }
    } else {
        Push(Variant(std::string(text)));
    }
}

void ColumnData::PushUnreadable(std::string_view text) {
    PushEmptySlot();
    Nulls.push_back(kCellUnreadable);
    // The new cell is the last row, so appending keeps Unreadable sorted, as long as rows are
    // added only at the end.
    Unreadable.push_back({Nulls.size() - 1, std::string(text)});
}

const std::string* ColumnData::UnreadableText(std::size_t row) const {
    // The state is checked before the search, so ordinary cells cost no lookup.
    if (Nulls[row] != kCellUnreadable) {
        return nullptr;
    }
    const auto at = CellAt(Unreadable, row);
    return at != Unreadable.end() && at->Row == row ? &at->Text : nullptr;
}

void ColumnData::MarkUnreadable(std::size_t row, std::string text) {
    // Inserted at its sorted place; the callers have already removed any entry for this row.
    Unreadable.insert(CellAt(Unreadable, row), {row, std::move(text)});
    Nulls[row] = kCellUnreadable;
}

void ColumnData::ForgetUnreadable(std::size_t row) {
    const auto at = CellAt(Unreadable, row);
    // Only the text goes here; the row's state in Nulls is left for the caller to set.
    if (at != Unreadable.end() && at->Row == row) {
        Unreadable.erase(at);
    }
}

Variant ColumnData::Get(std::size_t row) const {
    // A NULL cell or an unreadable one: the unreadable text comes back as a string, anything else
    // as NULL.
    if (Nulls[row] != kCellValue) {
        const std::string* text = UnreadableText(row);
        return text != nullptr ? Variant(*text) : Variant::Null();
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
    // Any earlier unreadable text is dropped first, so one row never has two entries.
    if (Nulls[row] == kCellUnreadable) {
        ForgetUnreadable(row);
        Nulls[row] = kCellNull;
    }
    // A string put into a numeric column is kept as unreadable text and not parsed: "abc", and
    // also "12", reads back as a string.
    if (v.Type() == VarType::String && (Kind == Storage::Int || Kind == Storage::Real)) {
        if (Kind == Storage::Int) {
            Ints[row] = 0;
        } else {
            Reals[row] = 0;
        }
        MarkUnreadable(row, v.GetString());
        return;
    }
    if (v.IsNull()) {
        Nulls[row] = kCellNull;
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
            // A string is taken as it is; any other value is converted through its text form.
            Texts[row] = v.Type() == VarType::String ? v.GetString() : v.AsString();
            break;
        case Storage::Var:
            Vars[row] = v;
            break;
    }
    Nulls[row] = kCellValue;
}

void ColumnData::InsertAt(std::size_t row, const Variant& v) {
    for (UnreadableCell& cell : Unreadable) {
        // Cells at or after the new row move down one before the insert, so their row numbers stay
        // right.
        cell.Row += cell.Row >= row ? 1 : 0;
    }
    Nulls.insert(Nulls.begin() + static_cast<std::ptrdiff_t>(row), kCellNull);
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
    // The new row starts as NULL, and Set gives it its value and state.
    Set(row, v);
}

void ColumnData::EraseAt(std::size_t row) {
    // The erased row's text goes first; the row numbers after it then shift up by one.
    ForgetUnreadable(row);
    for (UnreadableCell& cell : Unreadable) {
        cell.Row -= cell.Row > row ? 1 : 0;
    }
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

// Values are not converted: every slot restarts at zero, empty or NULL, while Nulls and Unreadable
// stay as they were.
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
