/*
 * Tests the in-memory table TupMemoryData through its DataSet interface. The fixture defines five
 * fields and opens the table. AddRow appends and posts one row, and Rows lists row numbers in
 * order, then returns the cursor to where it was. The tests pin down where the cursor goes after
 * insert and delete, and what bookmarks do when rows go. They also cover the edit-mode guard on
 * writes, null and old values, posting from inside AfterPost, filtering and BeforeDelete.
 */
#include "foundation/upMemoryData.h"

#include <gtest/gtest.h>

namespace morvant::foundation {
namespace {

using platform::db::Bookmark;
using platform::db::DataSet;
using platform::db::DataSetError;
using platform::db::DataSetState;
using platform::db::FieldType;
using platform::db::Variant;

// The receiver's alias list of a document module: rowno, etiket, Sec, iseDesPatch.
class MemoryTable : public ::testing::Test {
  protected:
    // etiket gets a size of 50 and the display label "Etiket". Error messages quote that label
    // rather than the field name, as the read-only test checks.
    void SetUp() override {
        table_.AddFieldDef("rowno", FieldType::Integer);
        table_.AddFieldDef("etiket", FieldType::WideString, 50, "Etiket");
        table_.AddFieldDef("Sec", FieldType::Boolean);
        table_.AddFieldDef("iseDesPatch", FieldType::Boolean);
        table_.AddFieldDef("kayitZamani", FieldType::Date);
        table_.Open();
    }

    // Append puts the table in insert mode, which field writes need (writing outside it throws).
    // Post stores the row and leaves it current. Sec is always written false, so every row starts
    // unselected.
    void AddRow(int rowNo, const std::string& alias, bool despatch = false) {
        table_.Append();
        table_.FieldByName("rowno").SetAsInteger(rowNo);
        table_.FieldByName("etiket").SetAsString(alias);
        table_.FieldByName("Sec").SetAsBoolean(false);
        table_.FieldByName("iseDesPatch").SetAsBoolean(despatch);
        table_.Post();
    }

    // A "*" follows the number of each row whose Sec is true. The bookmark lets a test call this
    // mid-scenario without moving the current row, which AfterPostMayPostOtherRows relies on when
    // it checks rowno afterwards.
    std::string Rows() {
        std::string out;
        const Bookmark here = table_.GetBookmark();
        for (table_.First(); !table_.Eof(); table_.Next()) {
            out += table_.FieldByName("rowno").AsString();
            out += table_.FieldByName("Sec").AsBoolean() ? "*" : "";
            out += " ";
        }
        table_.GotoBookmark(here);
        return out;
    }

    TupMemoryData table_{"tmpGIBAdresList"};
};

// On an open table, CloseOpen drops every row and leaves the table active. On a closed table it
// just opens it, again with no rows.
TEST_F(MemoryTable, CloseOpenEmptiesAnOpenTableAndOpensAClosedOne) {
    AddRow(1, "a");
    AddRow(2, "b");
    AddRow(3, "c");
    table_.CloseOpen();
    EXPECT_TRUE(table_.Active());
    EXPECT_EQ(table_.RecordCount(), 0);
    table_.Close();
    table_.CloseOpen();
    EXPECT_TRUE(table_.Active());
    EXPECT_EQ(table_.RecordCount(), 0);
}

// On a closed table, EmptyTable neither throws nor opens it. On an open table it removes the rows
// and leaves the cursor at Eof.
TEST_F(MemoryTable, EmptyTableOnAClosedTableDoesNothing) {
    table_.Close();
    EXPECT_NO_THROW(table_.EmptyTable());
    EXPECT_FALSE(table_.Active());
    table_.Open();
    AddRow(1, "a");
    table_.EmptyTable();
    EXPECT_TRUE(table_.Active());
    EXPECT_TRUE(table_.Eof());
    EXPECT_EQ(table_.RecordCount(), 0);
}

// Insert places the new row at the current position and pushes old row 2 down; after Post the
// cursor stays on it at RecNo 2. SetRecNo(0) does not throw, and 99 lands on the last of the five
// rows.
TEST_F(MemoryTable, InsertGoesBeforeTheCurrentRowAppendAfterTheLast) {
    AddRow(1, "a");
    AddRow(2, "b");
    AddRow(3, "c");
    table_.SetRecNo(2);
    table_.Insert();
    table_.FieldByName("rowno").SetAsInteger(9);
    table_.Post();
    EXPECT_EQ(table_.RecNo(), 2);
    AddRow(8, "z");
    EXPECT_EQ(Rows(), "1 9 2 3 8 ");
    table_.SetRecNo(0);
    table_.SetRecNo(99);
    EXPECT_EQ(table_.RecNo(), 5);
}

// A bookmark follows a row, not a position. After row 1 is deleted, the third row's bookmark still
// reaches rowno 3, now at RecNo 2. Deleting a row makes the next row current, or the previous one
// when the last row goes. A bookmark to a deleted row leaves the cursor where it is, without
// throwing.
TEST_F(MemoryTable, BookmarkFollowsItsRowWhenAnEarlierRowGoes) {
    AddRow(1, "a");
    AddRow(2, "b");
    AddRow(3, "c");
    table_.SetRecNo(3);
    const Bookmark third = table_.GetBookmark();
    table_.First();
    table_.Delete();
    EXPECT_EQ(table_.FieldByName("rowno").AsInteger(), 2);  // the next row is current
    table_.GotoBookmark(third);
    EXPECT_EQ(table_.FieldByName("rowno").AsInteger(), 3);
    EXPECT_EQ(table_.RecNo(), 2);
    table_.Delete();  // the last row: the previous one becomes current
    EXPECT_EQ(table_.FieldByName("rowno").AsInteger(), 2);
    table_.GotoBookmark(third);  // gone: the position stays
    EXPECT_EQ(table_.FieldByName("rowno").AsInteger(), 2);
}

// Even in edit mode a read-only field refuses the write, and the message names the field by its
// display label.
TEST_F(MemoryTable, WritingOutsideEditFails) {
    AddRow(1, "a");
    try {
        table_.FieldByName("etiket").SetAsString("x");
        FAIL();
    } catch (const DataSetError& e) {
        EXPECT_STREQ(e.what(), "Dataset not in edit or insert mode");
    }
    table_.FieldByName("etiket").SetReadOnly(true);
    table_.Edit();
    try {
        table_.FieldByName("etiket").SetAsString("x");
        FAIL();
    } catch (const DataSetError& e) {
        EXPECT_STREQ(e.what(), "Field 'Etiket' cannot be modified");
    }
}

// Single is not a type the table accepts. Open throws, and the table stays inactive instead of
// half open.
TEST_F(MemoryTable, UnknownFieldTypeKeepsTheTableClosed) {
    TupMemoryData bad;
    bad.AddFieldDef("a", FieldType::Integer);
    bad.AddFieldDef("b", FieldType::Single, 0, "Oran");
    try {
        bad.Open();
        FAIL();
    } catch (const DataSetError& e) {
        EXPECT_STREQ(e.what(), "Field 'Oran' is of an unknown type");
    }
    EXPECT_FALSE(bad.Active());
}

// A new row's fields start null. Writing "" makes a field non-null, while a field never written
// (rowno) stays null after Post. The date text comes back in the form it was set. During Edit,
// OldValue keeps the posted value and Value the pending one, and Cancel restores the old one. Name
// lookup ignores case; an unknown name throws in FieldByName but gives nullptr from FindField.
TEST_F(MemoryTable, NullEmptyOldAndNewValues) {
    table_.Append();
    EXPECT_EQ(table_.State(), DataSetState::Insert);
    EXPECT_TRUE(table_.FieldByName("etiket").IsNull());
    table_.FieldByName("etiket").SetAsString("");
    table_.FieldByName("kayitZamani").SetAsString("05.01.2026");
    table_.Post();
    EXPECT_FALSE(table_.FieldByName("etiket").IsNull());
    EXPECT_TRUE(table_.FieldByName("rowno").IsNull());
    EXPECT_EQ(table_.FieldByName("kayitZamani").AsString(), "05.01.2026");
    table_.Edit();
    table_.FieldByName("etiket").SetAsString("yeni");
    EXPECT_TRUE(table_.Modified());
    EXPECT_EQ(table_.FieldByName("etiket").OldValue(), Variant(""));
    EXPECT_EQ(table_.FieldByName("etiket").Value(), Variant("yeni"));
    table_.Cancel();
    EXPECT_EQ(table_.FieldByName("etiket").AsString(), "");
    EXPECT_THROW(table_.FieldByName("yok"), DataSetError);
    EXPECT_EQ(table_.FindField("yok"), nullptr);
    EXPECT_EQ(table_.FindField("ETIKET"), &table_.FieldByName("etiket"));
}

// Selecting one alias clears the others from AfterPost: posting other rows inside the handler must work.
TEST_F(MemoryTable, AfterPostMayPostOtherRows) {
    // Tag guards against re-entry. AfterPost sets it to -1 before its own Posts, so for those
    // nested posts BeforePost records nothing and AfterPost returns at once. It resets Tag to 0 at
    // the end. Rows that are inserted never set the selection.
    AddRow(1, "a");
    AddRow(2, "b");
    AddRow(3, "c", true);
    std::vector<std::string> states;
    Bookmark selected;
    // The bookmark of the row being posted is kept only if its Sec is true; otherwise an empty
    // bookmark means "nothing selected".
    table_.BeforePost = [&](DataSet& t) {
        states.push_back(t.State() == DataSetState::Edit ? "edit" : "insert");
        if (t.State() != DataSetState::Insert && t.Tag >= 0) {
            selected = t.FieldByName("Sec").AsBoolean() ? t.GetBookmark() : Bookmark{};
        }
    };
    // By the time AfterPost runs, the state is back to Browse. The handler clears every Sec, then
    // re-marks the remembered row.
    table_.AfterPost = [&](DataSet& t) {
        states.push_back(t.State() == DataSetState::Browse ? "browse" : "?");
        if (t.Tag < 0 || selected.Empty()) {
            return;
        }
        t.Tag = -1;
        for (t.First(); !t.Eof(); t.Next()) {
            if (t.FieldByName("Sec").AsBoolean()) {
                t.Edit();
                t.FieldByName("Sec").SetAsBoolean(false);
                t.Post();
            }
        }
        t.GotoBookmark(selected);
        t.Edit();
        t.FieldByName("Sec").SetAsBoolean(true);
        t.Post();
        t.Tag = 0;
    };
    table_.SetRecNo(1);
    table_.Edit();
    table_.FieldByName("Sec").SetAsBoolean(true);
    table_.Post();
    // Only row 1 was edited, so only it is marked.
    EXPECT_EQ(Rows(), "1* 2 3 ");
    table_.SetRecNo(2);
    table_.Edit();
    table_.FieldByName("Sec").SetAsBoolean(true);
    table_.Post();
    // Selecting row 2 cleared row 1 from inside the handler, and the cursor ends on row 2 because
    // the handler returns there by bookmark.
    EXPECT_EQ(Rows(), "1 2* 3 ");
    EXPECT_EQ(table_.FieldByName("rowno").AsInteger(), 2);
    EXPECT_EQ(states.front(), "edit");
    EXPECT_EQ(states[1], "browse");
}

TEST_F(MemoryTable, FilterSkipsRowsButNotTheCount) {
    AddRow(1, "a");
    AddRow(2, "b", true);
    AddRow(3, "c");
    // The filter rejects rows whose iseDesPatch is true; here that is only row 2.
    table_.SetOnFilterRecord([](DataSet& t) { return !t.FieldByName("iseDesPatch").AsBoolean(); });
    table_.Next();
    table_.SetFiltered(true);
    EXPECT_EQ(table_.FieldByName("rowno").AsInteger(), 1);  // moved to the first row that passes
    EXPECT_EQ(Rows(), "1 3 ");
    // RecordCount counts all three rows, while navigation skips the filtered one.
    EXPECT_EQ(table_.RecordCount(), 3);
    table_.SetFiltered(false);
    EXPECT_EQ(Rows(), "1 2 3 ");
}

// BeforeDelete runs once, with the row being deleted still current. A second Delete on the now
// empty table throws DataSetError, and the table stays empty.
TEST_F(MemoryTable, DeleteRaisesBeforeDeleteAndRefusesAnEmptyTable) {
    AddRow(1, "a");
    int calls = 0;
    table_.BeforeDelete = [&](DataSet& t) {
        ++calls;
        EXPECT_EQ(t.FieldByName("rowno").AsInteger(), 1);
    };
    table_.Delete();
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(table_.Delete(), DataSetError);
    EXPECT_TRUE(table_.IsEmpty());
}

}  // namespace
}  // namespace morvant::foundation
