#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/db/Field.h"
#include "platform/db/RowStore.h"

// The dataset model shared by queries and in-memory tables: rows held in memory, a current row, typed fields,
// an edit buffer for the row being changed, bookmarks, events around posting and deleting, a client-side
// filter and master-detail links. On its own it is an in-memory table whose columns come from FieldDefs().
namespace morvant::platform::db {

enum class DataSetState { Inactive, Browse, Edit, Insert, SetKey };

// The identity of a row; stays with its row while rows before it come and go. 0 is "no bookmark".
struct Bookmark {
    std::uint64_t Id = 0;
    bool Empty() const { return Id == 0; }
    bool operator==(const Bookmark&) const = default;
};

class DataSet {
  public:
    using Event = std::function<void(DataSet&)>;
    using FilterEvent = std::function<bool(DataSet&)>;

    explicit DataSet(std::string name = {});
    virtual ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Tag = 0;

    // Columns of an in-memory table; used at the next Open.
    std::vector<FieldDef>& FieldDefs() { return fieldDefs_; }
    void AddFieldDef(std::string name, FieldType type, int size = 0, std::string displayLabel = {});

    std::size_t FieldCount() const { return fields_.size(); }
    Field& Fields(std::size_t index) const { return *fields_.at(index); }
    Field& FieldByName(const std::string& name) const;  // raises DataSetError when missing
    Field* FindField(const std::string& name) const;    // nullptr when missing

    void Open();
    void Close();
    bool Active() const { return state_ != DataSetState::Inactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    DataSetState State() const { return state_; }

    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const;
    // Rows of the table; a detail filter narrows it, OnFilterRecord does not.
    int RecordCount() const;
    int RecNo() const;
    void SetRecNo(int recNo);  // outside 1..row count it does nothing

    Bookmark GetBookmark() const;
    bool BookmarkValid(Bookmark bookmark) const;
    void GotoBookmark(Bookmark bookmark);  // a row that no longer exists leaves the position unchanged

    void Edit();
    void Insert();  // before the current row
    void Append();  // after the last row
    void Post();
    void Cancel();
    void Delete();
    void EmptyTable();
    bool Modified() const { return modified_; }
    // Posts a changed row, cancels an unchanged one.
    void CheckBrowseMode();

    bool Filtered() const { return filtered_; }
    void SetFiltered(bool filtered);
    void SetOnFilterRecord(FilterEvent handler);

    // Master-detail: the detail hears of every change of the master's current row.
    void SetMasterSource(DataSet* master);
    DataSet* MasterSource() const { return master_; }

    Event BeforeOpen, AfterOpen, BeforeClose, BeforePost, AfterPost, BeforeDelete, AfterDelete, AfterScroll;

  protected:
    virtual void DoBeforeOpen();
    virtual void DoBeforePost();
    virtual void DoAfterPost();
    virtual void DoBeforeDelete();
    // Fills Store() and the fields; the base builds the fields from FieldDefs() and starts empty.
    virtual void InternalOpen();
    virtual void InternalClose() {}
    // Writes the row being posted elsewhere (a database) before it is stored; may fill buffer values.
    virtual void InternalPost() {}
    virtual void InternalDelete() {}
    // The master's current row changed.
    virtual void MasterChanged() {}

    void CreateFields(const std::vector<FieldDef>& defs);
    RowStore& Store() { return store_; }
    const RowStore& Store() const { return store_; }
    // The row being edited or inserted (one value per field), valid in the edit states.
    std::vector<Variant>& Buffer() { return buffer_; }
    std::ptrdiff_t CurrentRow() const { return cursor_; }
    void NotifyDetails();
    // Replaces the data of an open dataset (re-query) and goes to its first row.
    void ResetRows();
    // Restricts the visible rows to those whose fields equal the values; empty removes the restriction.
    void SetDetailFilter(std::vector<std::pair<std::size_t, Variant>> conditions);
    bool RowVisible(std::size_t row) const;

  private:
    friend class Field;
    // The cell a field reads: the edit buffer while editing, the current row otherwise; nullptr when there is
    // no current row.
    const Variant* BufferCell(std::size_t column) const;
    Variant CellValue(std::size_t column) const;
    Variant StoredValue(std::size_t column) const;
    void WriteCell(Field& field, const Variant& value);
    void RequireActive() const;
    void RequireBrowse();
    bool PassesFilter(std::size_t row) const;
    std::ptrdiff_t Seek(std::ptrdiff_t from, int step) const;
    void Moved();

    std::string name_;
    std::vector<FieldDef> fieldDefs_;
    std::vector<std::unique_ptr<Field>> fields_;
    // Field names as given, found whatever their ASCII case without a copy of the name looked for.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept;
    };
    struct NameEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const noexcept;
    };
    std::unordered_map<std::string, std::size_t, NameHash, NameEqual> fieldIndex_;
    RowStore store_;
    DataSetState state_ = DataSetState::Inactive;
    std::ptrdiff_t cursor_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    std::vector<Variant> buffer_;
    bool modified_ = false;
    std::ptrdiff_t insertAt_ = 0;
    std::ptrdiff_t cursorBeforeInsert_ = -1;
    std::int64_t autoIncNext_ = 1;
    bool filtered_ = false;
    FilterEvent onFilterRecord_;
    mutable std::ptrdiff_t filterRow_ = -1;  // row under test while OnFilterRecord runs
    std::vector<std::pair<std::size_t, Variant>> detailFilter_;
    DataSet* master_ = nullptr;
    std::vector<DataSet*> details_;
};

}  // namespace morvant::platform::db
