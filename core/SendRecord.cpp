/*
 * Builds what an unclear send outcome leaves behind: the status text, the UPDATE that stores the
 * UUID and that text, and the read-back that confirms the row. Both the statement and the
 * read-back take their table and column names from foundation::DocumentFields indexed by the
 * record's kind, so they always name the same table and GUID column. The text is meant to be
 * passed as Text to UnclearOutcomeWriteBack.
 */
#include "core/SendRecord.h"

#include <utility>

#include "foundation/DocumentDue.h"

namespace morvant::core {

using platform::db::Variant;

std::string UnclearOutcomeText(const std::string& Reason, const std::string& UUID) {
    // The reason follows the mark after a colon, then a CRLF and a sentence naming UUID as the
    // document's ETTN; line breaks inside Reason are kept as given.
    return std::string(UnclearOutcomeMark) + ": " + Reason + "\r\nBelge " + UUID +
           " ETTN ile gönderildi; tekrar gönderilmeyecek. Belgenin durumunu entegratörde denetleyiniz.";
}

foundation::PendingWriteBack UnclearOutcomeWriteBack(const TSendRecord& Record, const std::string& UUID,
                                                     const std::string& Text, bool OnlyUnsettled) {
    const foundation::TDocumentFieldNames& fields = foundation::DocumentFields[Record.Kind];
    const std::string status(fields.StatusField);
    foundation::PendingWriteBack entry;
    entry.Account = Record.Account;
    entry.ReceiptID = Record.ReceiptID;
    // The GUID assignment comes first because every later column is appended with a leading comma.
    entry.Sql =
        "UPDATE " + std::string(fields.TableName) + " SET " + std::string(fields.GuidField) + " = :GUID";
    entry.Params.emplace_back("GUID", Variant(UUID));
    // Only kinds with a status text column receive the full text; the others store just
    // UnclearOutcomeMark in their status column, so their reason and UUID text are not kept in the
    // row.
    if (!fields.StatusDescField.empty()) {
        entry.Sql += ", " + std::string(fields.StatusDescField) + " = :STATUSTEXT";
        entry.Params.emplace_back("STATUSTEXT", Variant(Text));
        // An offline preparation's mark goes, whether or not the row had its UUID yet: a row that keeps it
        // stays due, and the selection would take it again.
        entry.Sql += ", " + status + " = " + foundation::OfflineMarkCleared(status);
    } else {
        entry.Sql += ", " + status + " = :STATUSMARK";
        entry.Params.emplace_back("STATUSMARK", Variant(std::string(UnclearOutcomeMark)));
    }
    // Parameters are bound by name, so CID and RID can be added after the optional condition;
    // company and receipt id together pick the row.
    entry.Sql += " WHERE COMPANYID = :CID AND RECEIPTID = :RID";
    if (OnlyUnsettled) {
        // With OnlyUnsettled, the kind's due condition is appended in parentheses, so a row that
        // an earlier write already settled matches nothing and stays as it is.
        entry.Sql += " AND (" + foundation::DueCondition(Record.Kind) + ")";
    }
    entry.Params.emplace_back("CID", Variant(Record.CompanyID));
    entry.Params.emplace_back("RID", Variant(Record.ReceiptID));
    return entry;
}

foundation::RowReadBack UnclearOutcomeRow(const TSendRecord& Record, const std::string& UUID,
                                          const std::string& Number, bool OnlyUnsettled) {
    const foundation::TDocumentFieldNames& fields = foundation::DocumentFields[Record.Kind];
    // Positional aggregate initialisation: table, GUID column, an empty third member, company,
    // receipt, UUID, number; the order must follow RowReadBack's declaration.
    foundation::RowReadBack row{std::string(fields.TableName),
                                std::string(fields.GuidField),
                                {},
                                Record.CompanyID,
                                Record.ReceiptID,
                                UUID,
                                Number};
    // A late record's read-back accepts whatever UUID the row already holds.
    row.AnyUuid = OnlyUnsettled;
    return row;
}

}  // namespace morvant::core
