#include "core/dseDocumentBase.h"

// The receiver's GİB aliases (tmpGIBAdresList): selecting an e-despatch alias leaves it the only selected
// row; selecting an e-invoice alias leaves it the only selected e-invoice alias. The table's Tag keeps the
// rewrite of the other rows from re-entering these rules.
namespace morvant::core {

using platform::db::DataSet;
using platform::db::DataSetState;

void TdataModuleDocument::GIBAdresListBeforePost(DataSet& table) {
    if (table.State() == DataSetState::Insert || table.Tag < 0 || table.FindField("Sec") == nullptr) {
        return;
    }
    BM = table.FieldByName("Sec").AsBoolean() ? table.GetBookmark() : platform::db::Bookmark{};
}

void TdataModuleDocument::GIBAdresListAfterPost(DataSet& table) {
    if (table.Tag < 0 || table.FindField("Sec") == nullptr || BM.Empty()) {
        return;
    }
    table.Tag = -1;
    // A failed rewrite must not leave the rules switched off for good.
    struct TagReset {
        DataSet& table;
        ~TagReset() { table.Tag = 0; }
    } reset{table};

    const bool postedIsDespatch = table.FieldByName("iseDesPatch").AsBoolean();
    platform::db::Field& sec = table.FieldByName("Sec");
    platform::db::Field& despatch = table.FieldByName("iseDesPatch");
    table.First();
    while (!table.Eof()) {
        table.Edit();
        if (sec.AsBoolean() && (postedIsDespatch || !despatch.AsBoolean())) {
            sec.SetAsBoolean(false);
            table.Post();
        } else {
            table.Cancel();
        }
        table.Next();
    }
    table.GotoBookmark(BM);
    table.Edit();
    sec.SetAsBoolean(true);
    table.Post();
}

}  // namespace morvant::core
