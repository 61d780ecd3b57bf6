#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/uUtility_eBelge.h"
#include "platform/db/Connection.h"
#include "platform/db/Variant.h"

// When a document's row is due for sending, said once per kind, and the read-back of an accepted document's
// row that asks the same question. The send cycle selects a row while it is due; a write-back that leaves its
// row due would send the document again on every tick, so a row read back still due is a write-back the
// database did not take. Both ask the database itself, so its own comparison rules (letter case, trailing
// blanks) decide for both alike.
namespace morvant::foundation {

// The status a document prepared offline carries until it is sent.
inline constexpr std::string_view OfflineStatus = "OFFL";

// "ISNULL(<GUID column>,'')  = '' OR <status column> = 'OFFL'": a row of the kind is due while its GUID
// column is empty or its status column says it was prepared offline. The selection puts it in parentheses.
std::string DueCondition(TDocumentType Kind);

// The status column's value with an offline preparation's mark cleared and any other status kept, for the
// write-back of a document that went out: a row that keeps the mark stays due.
std::string OfflineMarkCleared(std::string_view StatusColumn);

// Whether a status value read from a row may be the offline mark as a database compares it (any letter case,
// trailing blanks): an accepted document's write-back clears such a status, or the selection takes it again.
bool MayBeOfflineStatus(std::string_view Status);

// What an accepted document's row shows once its write-back is in: read back in the write-back's own
// transaction, before it commits, and again in that of every replay of it when it was kept. The send loop
// gives it; nothing of it is read from the statements' text. The row's kind, and with it its status column,
// is the one whose table and GUID column these are.
struct RowReadBack {
    std::string Table;       // the document kind's table
    std::string GuidColumn;  // the kind's GUID column
    std::string MarkColumn;  // a column the write-back set to 1 (AUTOSENDED), or empty
    int CompanyID = 0;
    int ReceiptID = 0;
    // The UUID the GUID column must carry: the one the adapter's write-back wrote into it, else the one the
    // document went out with. Empty only when neither is known (no document was built, so none went out):
    // then the row is held to its sent mark alone.
    std::string Uuid;
    std::string Number;  // the document's number, for the log
    // Any UUID will do, though never none: for the record of a send on its way, written at a restart only
    // while the row shows no outcome yet (an outcome written before may carry the integrator's UUID).
    bool AnyUuid = false;
};

// The kind whose table and GUID column the read-back names; none for another table.
std::optional<TDocumentType> KindOfRow(const RowReadBack& ReadBack);

// How an accepted document's row reads back, in the transaction of its write-back.
struct RowReadOut {
    bool Gone = false;  // deleted or renumbered by the ERP: nothing is left to send again
    // What the row holds instead of what it must show, as the refusal's text; empty when it shows it: the
    // UUID in its GUID column, its sent mark, and (once a document went out) no longer due.
    std::string Refusal;
};

// Reads the row back. A row that is gone is logged as an error naming the document and its UUID.
RowReadOut ReadRowOut(platform::db::Connection& Db, const RowReadBack& ReadBack);

// Whether the row an UPDATE of ours that changed none is meant for is there: then the database skipped the
// update without an error (a trigger that ignores it), which is a refusal. A statement whose condition no row
// meets (the row is gone, or a send's record whose outcome is already written) is not; nor one of another
// form, which is taken at its word.
bool RowIgnoredTheUpdate(platform::db::Connection& Db, const std::string& Sql,
                         const std::vector<std::pair<std::string, platform::db::Variant>>& Params);

// The refusal's text of a row that did not take its write-back, Row naming it.
std::string ChangedNoRowText(const std::string& Row);

}  // namespace morvant::foundation
