/*
 * An in-memory table of aliases whose post hooks enforce the selection rules. BeforePost keeps in
 * BM the bookmark of a row being posted as selected. AfterPost then walks every row clearing Sec
 * where the rules say so, and selects the bookmarked row again.
 */
#include "core/GibAliasList.h"

// The table's Tag keeps the rewrite of the other rows from re-entering the selection rules.
namespace morvant::core {

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::FieldType;

TGibAliasList::TGibAliasList() : TupMemoryData("tmpGIBAdresList") {
    AddFieldDef("rowno", FieldType::Integer);
    AddFieldDef("etiket", FieldType::WideString, 50);
    AddFieldDef("kamuKurulusu", FieldType::Boolean);
    AddFieldDef("kayitZamani", FieldType::WideString, 20);
    AddFieldDef("unvan", FieldType::WideString, 50);
    AddFieldDef("vergiTcKimlikNo", FieldType::WideString, 20);
    AddFieldDef("subeli", FieldType::Boolean);
    AddFieldDef("Sec", FieldType::Boolean);
    AddFieldDef("iseDesPatch", FieldType::Boolean);
    BeforePost = [this](DataSet& table) { BeforeSelection(table); };
    AfterPost = [this](DataSet& table) { AfterSelection(table); };
}

void TGibAliasList::BeforeSelection(DataSet& table) {
    if (table.State() == DataSetState::Insert || table.Tag < 0 || table.FindField("Sec") == nullptr) {
        return;
    }
    // A row posted unselected empties BM, so AfterSelection leaves the other rows alone.
    BM = table.FieldByName("Sec").AsBoolean() ? table.GetBookmark() : platform::db::Bookmark{};
}

void TGibAliasList::AfterSelection(DataSet& table) {
    if (table.Tag < 0 || table.FindField("Sec") == nullptr || BM.Empty()) {
        return;
    }
    table.Tag = -1;
    // A failed rewrite must not leave the rules switched off for good.
    struct TagReset {
        DataSet& table;
        ~TagReset() { table.Tag = 0; }
    } reset{table};

    // Read before First moves the cursor off the posted row.
    const bool postedIsDespatch = table.FieldByName("iseDesPatch").AsBoolean();
    platform::db::Field& sec = table.FieldByName("Sec");
    platform::db::Field& despatch = table.FieldByName("iseDesPatch");
    table.First();
    while (!table.Eof()) {
        table.Edit();
        // When a despatch alias is posted, every selected row is cleared, the posted one too. When
        // an e-invoice alias is posted, only selected non-despatch rows are cleared, so a selected
        // despatch alias stays selected.
        if (sec.AsBoolean() && (postedIsDespatch || !despatch.AsBoolean())) {
            sec.SetAsBoolean(false);
            table.Post();
        } else {
            table.Cancel();
        }
        table.Next();
    }
    // The loop cleared the posted row as well, so it is selected again here.
    table.GotoBookmark(BM);
    table.Edit();
    sec.SetAsBoolean(true);
    table.Post();
}

}  // namespace morvant::core
