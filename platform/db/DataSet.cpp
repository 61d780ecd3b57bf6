/*
 * Holds an in-memory table that a cursor moves over, with the edit-and-post states of a dataset.
 * Rows live in column stores, each with a stable id that bookmarks use. Navigation skips rows that
 * fail the master-detail filter or OnFilterRecord. Edit, Insert and Append fill a buffer that Post
 * writes into the store after InternalPost. Any move first posts or cancels a pending edit.
 * Position changes, posts and deletes notify linked detail datasets. Field names are looked up
 * without regard to ASCII case.
 */
#include "platform/db/DataSet.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/host/CaseFold.h"

namespace morvant::platform::db {
namespace {}  // namespace

DataSet::DataSet(std::string name) : name_(std::move(name)) {}

// Unlinks from its master and leaves each detail without a master pointer, so neither side keeps a
// dangling link.
DataSet::~DataSet() {
    SetMasterSource(nullptr);
    for (DataSet* detail : details_) {
        detail->master_ = nullptr;
    }
}

// The definitions take effect at the next Open, when InternalOpen builds the fields from them.
void DataSet::AddFieldDef(std::string name, FieldType type, int size, std::string displayLabel) {
    FieldDef def;
    def.Name = std::move(name);
    def.DataType = type;
    def.Size = size;
    def.DisplayLabel = std::move(displayLabel);
    fieldDefs_.push_back(std::move(def));
}

Field& DataSet::FieldByName(const std::string& name) const {
    if (Field* f = FindField(name)) {
        return *f;
    }
    throw DataSetError((name_.empty() ? std::string() : name_ + ": ") + "Field '" + name + "' not found");
}

namespace {

// The eight bytes of a word with a to z made upper case, every other byte as it was.
std::uint64_t UpperAsciiBytes(std::uint64_t word) {
    // Masking off each byte's top bit keeps the additions below from carrying into the next byte.
    // The most a byte reaches is 0x7f plus 0x1f.
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    const std::uint64_t low = word & (0x7f * kOnes);
    const std::uint64_t fromA = low + (0x80 - 'a') * kOnes;      // top bit set from 'a' on
    const std::uint64_t pastZ = low + (0x80 - 'z' - 1) * kOnes;  // top bit set past 'z'
    // Example: 'c' (0x63) gives 0x82 from the first sum and 0x68 from the second, and its own top
    // bit is clear. So 0x80 remains, and shifting it gives 0x20, which flips 0x63 to 'C' (0x43).
    // Bytes from 0x80 up are left alone.
    const std::uint64_t lower = fromA & ~pastZ & ~word & (0x80 * kOnes);
    return word ^ (lower >> 2);
}

char UpperAscii(char ch) {
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - ('a' - 'A')) : ch;
}

}  // namespace

// Hashes upper-cased 8-byte words so that names NameEqual finds equal hash equally. A short tail
// is zero-padded, and the length seeds the hash.
std::size_t DataSet::NameHash::operator()(std::string_view name) const noexcept {
    std::uint64_t hash = 0x9e3779b97f4a7c15ull ^ name.size();
    std::size_t i = 0;
    for (; i + 8 <= name.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, name.data() + i, 8);
        hash = (hash ^ UpperAsciiBytes(word)) * 0xff51afd7ed558ccdull;
        hash ^= hash >> 32;
    }
    if (i < name.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, name.data() + i, name.size() - i);
        hash = (hash ^ UpperAsciiBytes(word)) * 0xff51afd7ed558ccdull;
        hash ^= hash >> 32;
    }
    return static_cast<std::size_t>(hash);
}

// ASCII letters match across case; other bytes, including those of multi-byte characters, must
// match exactly.
bool DataSet::NameEqual::operator()(std::string_view a, std::string_view b) const noexcept {
    // Names are mostly asked for as they are spelled.
    if (a.size() != b.size()) {
        return false;
    }
    if (a == b) {
        return true;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (UpperAscii(a[i]) != UpperAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// Returns nullptr for an unknown name, where FieldByName raises.
Field* DataSet::FindField(const std::string& name) const {
    const auto it = fieldIndex_.find(std::string_view(name));
    return it == fieldIndex_.end() ? nullptr : fields_[it->second].get();
}

// Each open starts with empty column stores typed after the definitions.
void DataSet::CreateFields(const std::vector<FieldDef>& defs) {
    store_.Columns.clear();
    store_.Ids.clear();
    // The same columns again (a query opened anew): the fields stay, and so do references to them.
    bool same = defs.size() == fields_.size();
    // The names are compared case-sensitively, in order; any difference rebuilds every Field, and
    // references to the old ones dangle.
    for (std::size_t i = 0; same && i < defs.size(); ++i) {
        same = defs[i].Name == fields_[i]->def_.Name;
    }
    if (same) {
        for (std::size_t i = 0; i < defs.size(); ++i) {
            fields_[i]->def_ = defs[i];
            store_.Columns.emplace_back().SetType(defs[i].DataType);
        }
        return;
    }
    fields_.clear();
    fieldIndex_.clear();
    for (const FieldDef& def : defs) {
        const std::size_t index = fields_.size();
        fields_.push_back(std::make_unique<Field>(*this, index, def));
        fieldIndex_.emplace(def.Name, index);
        store_.Columns.emplace_back().SetType(def.DataType);
    }
}

void DataSet::InternalOpen() {
    CreateFields(fieldDefs_);
}

void DataSet::DoBeforeOpen() {
    if (BeforeOpen) {
        BeforeOpen(*this);
    }
}

void DataSet::DoBeforePost() {
    if (BeforePost) {
        BeforePost(*this);
    }
}

void DataSet::DoAfterPost() {
    if (AfterPost) {
        AfterPost(*this);
    }
}

void DataSet::DoBeforeDelete() {
    if (BeforeDelete) {
        BeforeDelete(*this);
    }
}

// BeforeOpen runs before anything is cleared. A handler that raises leaves the dataset closed.
void DataSet::Open() {
    if (Active()) {
        return;
    }
    DoBeforeOpen();
    store_.Clear();
    InternalOpen();
    // New rows get ids after those of the rows the open loaded, so bookmarks never collide.
    store_.NextId = store_.Ids.size() + 1;
    autoIncNext_ = 1;
    state_ = DataSetState::Browse;
    // First fires AfterScroll and notifies details before AfterOpen runs.
    First();
    if (AfterOpen) {
        AfterOpen(*this);
    }
}

void DataSet::Close() {
    if (!Active()) {
        return;
    }
    if (BeforeClose) {
        BeforeClose(*this);
    }
    // A pending edit is dropped without being posted.
    buffer_.clear();
    modified_ = false;
    InternalClose();
    store_.Clear();
    state_ = DataSetState::Inactive;
    cursor_ = -1;
    eof_ = bof_ = true;
    detailFilter_.clear();
    NotifyDetails();
}

// Drops an edit buffer without Cancel, so an insert's earlier cursor is not restored, and moves to
// the first visible row.
void DataSet::ResetRows() {
    buffer_.clear();
    modified_ = false;
    state_ = DataSetState::Browse;
    First();
}

void DataSet::RequireActive() const {
    if (!Active()) {
        throw DataSetError((name_.empty() ? std::string() : name_ + ": ") +
                           "Cannot perform this operation on a closed dataset");
    }
}

void DataSet::CheckBrowseMode() {
    RequireActive();
    // Every navigation call goes through here, so moving away posts a modified edit and cancels an
    // untouched one.
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) {
        if (modified_) {
            Post();
        } else {
            Cancel();
        }
    }
}

void DataSet::RequireBrowse() {
    CheckBrowseMode();
}

bool DataSet::RowVisible(std::size_t row) const {
    for (const auto& [column, value] : detailFilter_) {
        const Variant cell = store_.Columns[column].Get(row);
        // A null on either side hides the row, so a master with a null key shows no details.
        if (cell.IsNull() || value.IsNull()) {
            return false;
        }
        try {
            // The master value is converted to the detail column's type first; a value that cannot
            // be converted hides the row instead of raising.
            if (!(ConvertForField(store_.Columns[column].Type, value) == cell)) {
                return false;
            }
        } catch (const VariantError&) {
            return false;
        }
    }
    return true;
}

bool DataSet::PassesFilter(std::size_t row) const {
    if (!RowVisible(row)) {
        return false;
    }
    if (!filtered_ || !onFilterRecord_) {
        return true;
    }
    // While the handler runs, field reads see the candidate row, because StoredValue prefers
    // filterRow_ and BufferCell steps aside. The previous row is restored even when the handler
    // raises.
    const std::ptrdiff_t saved = filterRow_;
    filterRow_ = static_cast<std::ptrdiff_t>(row);
    bool accept = false;
    try {
        accept = onFilterRecord_(const_cast<DataSet&>(*this));
    } catch (...) {
        filterRow_ = saved;
        throw;
    }
    filterRow_ = saved;
    return accept;
}

// The next row from `from` in direction `step` that passes the filters, or -1.
std::ptrdiff_t DataSet::Seek(std::ptrdiff_t from, int step) const {
    // A start outside the rows returns -1 at once, which Last relies on for an empty store.
    const auto count = static_cast<std::ptrdiff_t>(store_.RowCount());
    for (std::ptrdiff_t row = from; row >= 0 && row < count; row += step) {
        if (PassesFilter(static_cast<std::size_t>(row))) {
            return row;
        }
    }
    return -1;
}

void DataSet::Moved() {
    if (AfterScroll) {
        AfterScroll(*this);
    }
    NotifyDetails();
}

void DataSet::First() {
    RequireBrowse();
    cursor_ = Seek(0, 1);
    // BOF is set even when no row is visible, so an empty dataset has both BOF and EOF.
    // AfterScroll fires either way.
    bof_ = true;
    eof_ = cursor_ < 0;
    Moved();
}

void DataSet::Last() {
    RequireBrowse();
    cursor_ = Seek(static_cast<std::ptrdiff_t>(store_.RowCount()) - 1, -1);
    eof_ = true;
    bof_ = cursor_ < 0;
    Moved();
}

void DataSet::Next() {
    RequireBrowse();
    // At the last visible row only EOF is set: the cursor stays and AfterScroll does not fire.
    const std::ptrdiff_t next = cursor_ < 0 ? -1 : Seek(cursor_ + 1, 1);
    if (next < 0) {
        eof_ = true;
        return;
    }
    cursor_ = next;
    eof_ = bof_ = false;
    Moved();
}

void DataSet::Prior() {
    RequireBrowse();
    const std::ptrdiff_t prior = cursor_ < 0 ? -1 : Seek(cursor_ - 1, -1);
    if (prior < 0) {
        bof_ = true;
        return;
    }
    cursor_ = prior;
    eof_ = bof_ = false;
    Moved();
}

bool DataSet::IsEmpty() const {
    // An insert into an empty dataset counts as a record.
    return !Active() || (cursor_ < 0 && state_ != DataSetState::Insert);
}

int DataSet::RecordCount() const {
    if (!Active()) {
        return 0;
    }
    // Only the detail filter is counted; rows OnFilterRecord would hide are included.
    if (detailFilter_.empty()) {
        return static_cast<int>(store_.RowCount());
    }
    int count = 0;
    for (std::size_t row = 0; row < store_.RowCount(); ++row) {
        count += RowVisible(row) ? 1 : 0;
    }
    return count;
}

int DataSet::RecNo() const {
    if (!Active() || cursor_ < 0 || state_ == DataSetState::Insert) {
        return state_ == DataSetState::Insert ? -1 : 0;
    }
    // The number is the row's place in the whole store, filtered-out rows included.
    return static_cast<int>(cursor_) + 1;
}

void DataSet::SetRecNo(int recNo) {
    RequireBrowse();
    // The bounds are those of the whole store, and an out-of-range number is ignored silently. A
    // filtered-out row can be reached this way.
    if (recNo < 1 || recNo > static_cast<int>(store_.RowCount()) || recNo == RecNo()) {
        return;
    }
    cursor_ = recNo - 1;
    eof_ = bof_ = false;
    Moved();
}

Bookmark DataSet::GetBookmark() const {
    if (!Active() || cursor_ < 0) {
        return {};
    }
    // The id moves with its row through inserts and deletes, so a bookmark survives them.
    return Bookmark{store_.Ids[static_cast<std::size_t>(cursor_)]};
}

bool DataSet::BookmarkValid(Bookmark bookmark) const {
    return !bookmark.Empty() &&
           std::find(store_.Ids.begin(), store_.Ids.end(), bookmark.Id) != store_.Ids.end();
}

void DataSet::GotoBookmark(Bookmark bookmark) {
    RequireBrowse();
    const auto it = std::find(store_.Ids.begin(), store_.Ids.end(), bookmark.Id);
    // An empty or deleted bookmark leaves the cursor where it was. A pending edit has already been
    // posted or cancelled by then.
    if (bookmark.Empty() || it == store_.Ids.end()) {
        return;
    }
    cursor_ = it - store_.Ids.begin();
    eof_ = bof_ = false;
    Moved();
}

void DataSet::Edit() {
    RequireActive();
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) {
        return;
    }
    // Editing an empty dataset starts an append instead.
    if (cursor_ < 0) {
        Append();
        return;
    }
    // The buffer starts as a copy of the current row, so fields left unwritten post back
    // unchanged.
    buffer_.clear();
    buffer_.reserve(fields_.size());
    for (std::size_t c = 0; c < fields_.size(); ++c) {
        buffer_.push_back(store_.Columns[c].Get(static_cast<std::size_t>(cursor_)));
    }
    modified_ = false;
    state_ = DataSetState::Edit;
}

void DataSet::Insert() {
    RequireBrowse();
    // The new row goes before the current one, or first when there is none. The old cursor is kept
    // for Cancel.
    insertAt_ = cursor_ < 0 ? 0 : cursor_;
    cursorBeforeInsert_ = cursor_;
    buffer_.assign(fields_.size(), Variant::Null());
    modified_ = false;
    state_ = DataSetState::Insert;
}

void DataSet::Append() {
    RequireBrowse();
    insertAt_ = static_cast<std::ptrdiff_t>(store_.RowCount());
    cursorBeforeInsert_ = cursor_;
    buffer_.assign(fields_.size(), Variant::Null());
    modified_ = false;
    state_ = DataSetState::Insert;
}

void DataSet::Post() {
    RequireActive();
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) {
        return;
    }
    // A BeforePost handler that cancels returns the dataset to Browse, which ends the post here;
    // one that raises aborts it with the edit still pending.
    DoBeforePost();
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) {
        return;  // a handler cancelled
    }
    for (std::size_t c = 0; c < fields_.size(); ++c) {
        if (fields_[c]->DataType() == FieldType::AutoInc && buffer_[c].IsNull() &&
            state_ == DataSetState::Insert) {
            // Only nulls in a new row are numbered. The counter restarts at 1 on every open,
            // whatever the loaded rows hold.
            buffer_[c] = Variant(static_cast<long long>(autoIncNext_++));
        }
    }
    // InternalPost runs before the store changes, so a failure there leaves the store as it was
    // and the edit pending.
    InternalPost();
    if (state_ == DataSetState::Insert) {
        // The position is clamped to the row count: an insert position of 5 in a 3-row store
        // appends at row 3.
        const auto row = static_cast<std::size_t>(
            std::min<std::ptrdiff_t>(insertAt_, static_cast<std::ptrdiff_t>(store_.RowCount())));
        for (std::size_t c = 0; c < fields_.size(); ++c) {
            store_.Columns[c].InsertAt(row, buffer_[c]);
        }
        store_.Ids.insert(store_.Ids.begin() + static_cast<std::ptrdiff_t>(row), store_.NextId++);
        // The cursor lands on the new row even when the filters would hide it.
        cursor_ = static_cast<std::ptrdiff_t>(row);
    } else {
        for (std::size_t c = 0; c < fields_.size(); ++c) {
            store_.Columns[c].Set(static_cast<std::size_t>(cursor_), buffer_[c]);
        }
    }
    buffer_.clear();
    modified_ = false;
    state_ = DataSetState::Browse;
    eof_ = bof_ = false;
    DoAfterPost();
    NotifyDetails();
}

void DataSet::Cancel() {
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) {
        return;
    }
    // Only an insert restores the earlier cursor. No handler runs.
    if (state_ == DataSetState::Insert) {
        cursor_ = cursorBeforeInsert_;
    }
    buffer_.clear();
    modified_ = false;
    state_ = DataSetState::Browse;
}

void DataSet::Delete() {
    RequireActive();
    if (state_ == DataSetState::Insert) {
        Cancel();
        return;
    }
    if (cursor_ < 0) {
        throw DataSetError("Cannot perform this operation on an empty dataset");
    }
    // A BeforeDelete or InternalDelete that raises leaves the row and any edit in place.
    DoBeforeDelete();
    InternalDelete();
    if (state_ == DataSetState::Edit) {
        buffer_.clear();
        modified_ = false;
        state_ = DataSetState::Browse;
    }
    const auto row = static_cast<std::size_t>(cursor_);
    for (auto& column : store_.Columns) {
        column.EraseAt(row);
    }
    store_.Ids.erase(store_.Ids.begin() + static_cast<std::ptrdiff_t>(row));
    // After the erase, the same index holds the following row. Example: deleting index 1 of 3 rows
    // lands on the former third row, and deleting the last row steps back to the previous visible
    // one.
    std::ptrdiff_t next = Seek(static_cast<std::ptrdiff_t>(row), 1);
    if (next < 0) {
        next = Seek(static_cast<std::ptrdiff_t>(row) - 1, -1);
    }
    cursor_ = next;
    eof_ = cursor_ < 0;
    bof_ = cursor_ < 0;
    if (AfterDelete) {
        AfterDelete(*this);
    }
    NotifyDetails();
}

// Clears every row without BeforeDelete or InternalDelete. NextId keeps counting, so old bookmarks
// stay invalid.
void DataSet::EmptyTable() {
    if (!Active()) {
        return;
    }
    Cancel();
    for (auto& column : store_.Columns) {
        column.Clear();
    }
    store_.Ids.clear();
    cursor_ = -1;
    eof_ = bof_ = true;
    NotifyDetails();
}

void DataSet::SetFiltered(bool filtered) {
    if (filtered == filtered_) {
        return;
    }
    filtered_ = filtered;
    if (Active()) {
        // Refreshing the position through First also posts or cancels a pending edit.
        First();
    }
}

void DataSet::SetOnFilterRecord(FilterEvent handler) {
    onFilterRecord_ = std::move(handler);
    if (Active() && filtered_) {
        First();
    }
}

void DataSet::SetDetailFilter(std::vector<std::pair<std::size_t, Variant>> conditions) {
    // The column numbers index the store's columns. Nothing is repositioned here, so the caller
    // moves the cursor afterwards.
    detailFilter_ = std::move(conditions);
}

void DataSet::SetMasterSource(DataSet* master) {
    if (master_ == master) {
        return;
    }
    // Keeps the old master's list free of this dataset; a null master only unlinks.
    if (master_) {
        auto& list = master_->details_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    master_ = master;
    if (master_) {
        master_->details_.push_back(this);
    }
}

void DataSet::NotifyDetails() {
    // A handler may unlink details while we walk, so walk a copy.
    const std::vector<DataSet*> details = details_;
    for (DataSet* detail : details) {
        // A detail unlinked by an earlier handler is skipped.
        if (std::find(details_.begin(), details_.end(), detail) != details_.end()) {
            detail->MasterChanged();
        }
    }
}

const Variant* DataSet::BufferCell(std::size_t column) const {
    // Inside an OnFilterRecord call, reads go to the candidate row rather than the edit buffer.
    if (filterRow_ < 0 && (state_ == DataSetState::Edit || state_ == DataSetState::Insert)) {
        return &buffer_[column];
    }
    return nullptr;
}

Variant DataSet::StoredValue(std::size_t column) const {
    const std::ptrdiff_t row = filterRow_ >= 0 ? filterRow_ : cursor_;
    // A row being inserted is not in the store yet, so outside a filter call its stored value is
    // null.
    if (!Active() || row < 0 || (state_ == DataSetState::Insert && filterRow_ < 0)) {
        return Variant::Null();
    }
    return store_.Columns[column].Get(static_cast<std::size_t>(row));
}

Variant DataSet::CellValue(std::size_t column) const {
    if (const Variant* cell = BufferCell(column)) {
        return *cell;
    }
    return StoredValue(column);
}

void DataSet::WriteCell(Field& field, const Variant& value) {
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) {
        throw DataSetError("Dataset not in edit or insert mode");
    }
    if (field.ReadOnly()) {
        throw DataSetError("Field '" + field.DisplayName() + "' cannot be modified");
    }
    // The value is stored converted to the field's type. Setting modified makes a later move post
    // the edit rather than cancel it.
    buffer_[field.Index()] = ConvertForField(field.DataType(), value);
    modified_ = true;
}

}  // namespace morvant::platform::db
