#pragma once

#include "foundation/upMemoryData.h"
#include "platform/db/DataSet.h"

// The receiver's GİB aliases as a table: selecting an e-despatch alias leaves it the only selected row;
// selecting an e-invoice alias leaves it the only selected e-invoice alias.
namespace morvant::core {

class TGibAliasList : public foundation::TupMemoryData {
  public:
    // The table with its columns and selection rules; closed.
    TGibAliasList();

    // The row last posted as selected; empty when none.
    platform::db::Bookmark BM;

  private:
    void BeforeSelection(platform::db::DataSet& Table);
    void AfterSelection(platform::db::DataSet& Table);
};

}  // namespace morvant::core
