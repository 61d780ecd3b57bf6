/*
 * TupMemoryData refuses to open when any field definition has a type the table cannot hold.
 * Otherwise it lets the base dataset open and then reserves Capacity rows in every column of its
 * store.
 */
#include "foundation/upMemoryData.h"

namespace morvant::foundation {

using platform::db::FieldType;

namespace {

// These types are refused; every other field type is accepted.
bool Supported(FieldType type) {
    switch (type) {
        case FieldType::Single:
        case FieldType::Extended:
        case FieldType::Byte:
        case FieldType::ShortInt:
        case FieldType::LongWord:
        case FieldType::TimeStamp:
        case FieldType::FmtBCD:
        case FieldType::FixedWideChar:
        case FieldType::Unknown:
            return false;
        default:
            return true;
    }
}

}  // namespace

void TupMemoryData::CloseOpen() {
    Close();
    Open();
}

void TupMemoryData::InternalOpen() {
    for (const platform::db::FieldDef& def : FieldDefs()) {
        if (!Supported(def.DataType)) {
            // The error names the field by its display label, or by its name when the label is
            // empty.
            throw platform::db::DataSetError("Field '" +
                                             (def.DisplayLabel.empty() ? def.Name : def.DisplayLabel) +
                                             "' is of an unknown type");
        }
    }
    DataSet::InternalOpen();
    // A Capacity of zero or less skips the reservation, and the columns grow as rows arrive.
    if (Capacity > 0) {
        for (auto& column : Store().Columns) {
            column.Reserve(static_cast<std::size_t>(Capacity));
        }
    }
}

}  // namespace morvant::foundation
