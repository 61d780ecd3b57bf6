#pragma once

#include <string>

#include "platform/db/DataSet.h"

// The in-memory table of the data modules: columns fixed by its field definitions, rows only in memory.
namespace morvant::foundation {

class TupMemoryData : public platform::db::DataSet {
  public:
    explicit TupMemoryData(std::string name = {}) : DataSet(std::move(name)) {}

    // Closes an open table, then opens it: it always comes back open and empty.
    void CloseOpen();

    int Capacity = 0;

  protected:
    // A field type the table cannot hold fails the open with "Field '%s' is of an unknown type".
    void InternalOpen() override;
};

}  // namespace morvant::foundation
