/*
 * Builds the SQL text that decides when a document row is due for sending, and reads an accepted
 * document's row back to check that its write-back took. ReadRowOut embeds DueCondition in a CASE,
 * so the database judges dueness on the very row it returns. KindOfRow supplies the kind, and only
 * a known kind with a UUID asks for dueness at all. RowIgnoredTheUpdate turns an UPDATE that
 * changed nothing into a COUNT over the same table and condition, and ChangedNoRowText words the
 * refusal.
 */
#include "foundation/DocumentDue.h"

#include "foundation/LogFile.h"
#include "foundation/TextUtils.h"
#include "foundation/uIniUtils.h"
#include "platform/db/Query.h"
#include "platform/host/CaseFold.h"

namespace morvant::foundation {

namespace {

using platform::db::Variant;

std::string DueRowNamed(const RowReadBack& ReadBack) {
    return ReadBack.Table + " RECEIPTID = " + std::to_string(ReadBack.ReceiptID);
}

// A value as the hold line shows it: quoted, or NULL.
std::string DueShownValue(const platform::db::Field& Field) {
    return Field.IsNull() ? std::string("NULL") : "'" + Field.AsString() + "'";
}

}  // namespace

std::string DueCondition(TDocumentType Kind) {
    const TDocumentFieldNames& fields = DocumentFields[Kind];
    // The text carries no parentheses of its own, so a caller combining it with AND must add them,
    // as ReadRowOut does.
    return "ISNULL(" + std::string(fields.GuidField) + ",'')  = '' OR " + std::string(fields.StatusField) +
           " = '" + std::string(OfflineStatus) + "'";
}

std::string OfflineMarkCleared(std::string_view StatusColumn) {
    const std::string column(StatusColumn);
    // With a status column S this gives "CASE WHEN S = 'OFFL' THEN '' ELSE S END", which can be
    // assigned back to S.
    return "CASE WHEN " + column + " = '" + std::string(OfflineStatus) + "' THEN '' ELSE " + column + " END";
}

bool MayBeOfflineStatus(std::string_view Status) {
    // Only trailing blanks are dropped, so "offl  " matches and " OFFL" does not.
    while (!Status.empty() && Status.back() == ' ') {
        Status.remove_suffix(1);
    }
    return platform::host::AsciiUpper(std::string(Status)) == OfflineStatus;
}

std::optional<TDocumentType> KindOfRow(const RowReadBack& ReadBack) {
    const std::string table = platform::host::AsciiUpper(ReadBack.Table);
    const std::string guid = platform::host::AsciiUpper(ReadBack.GuidColumn);
    // The first kind whose table and GUID field both equal the upper-cased names is taken.
    for (const TDocumentType kind : AllDocumentTypes) {
        if (DocumentFields[kind].TableName == table && DocumentFields[kind].GuidField == guid) {
            return kind;
        }
    }
    return std::nullopt;
}

RowReadOut ReadRowOut(platform::db::Connection& Db, const RowReadBack& ReadBack) {
    // No UUID known: no document was built, so none went out, and the row is held to its sent mark alone.
    const std::string uuid = TrimStr(ReadBack.Uuid);
    const std::optional<TDocumentType> kind = KindOfRow(ReadBack);
    // Once a document went out, its row must not be due any more, or the selection sends it again.
    const bool asksDue = kind.has_value() && !uuid.empty();
    const std::string status = asksDue ? std::string(DocumentFields[*kind].StatusField) : std::string();
    const bool hasMark = !ReadBack.MarkColumn.empty();
    // The columns are read by position. Column 0 is the GUID, then the mark if there is one, then
    // the status and the 0/1 due flag. With both a mark and a kind they are 0 to 3; without a
    // mark, the status is 1 and the flag 2.
    const int markAt = 1;
    const int statusAt = hasMark ? 2 : 1;
    platform::db::Query read;
    read.SetConnection(&Db);
    read.SetSQL("SELECT " + ReadBack.GuidColumn + (hasMark ? ", " + ReadBack.MarkColumn : std::string()) +
                (asksDue ? ", " + status + ", CASE WHEN (" + DueCondition(*kind) + ") THEN 1 ELSE 0 END"
                         : std::string()) +
                " FROM " + ReadBack.Table + " WHERE COMPANYID = :CID AND RECEIPTID = :RID");
    read.ParamByName("CID").SetValue(Variant(ReadBack.CompanyID));
    read.ParamByName("RID").SetValue(Variant(ReadBack.ReceiptID));
    read.Open();
    if (read.IsEmpty()) {
        Log("Entegratörün kabul ettiği belgenin satırı veritabanında yok (silinmiş ya da fiş numarası "
            "değişmiş): " +
                DueRowNamed(ReadBack) + ", belge numarası \"" + ReadBack.Number + "\", UUID '" +
                ReadBack.Uuid + "'. Cevabı yazılamadı ve saklanmıyor; belgeyi entegratörde denetleyin.",
            1);
        // Marked as gone with an empty refusal; nothing more is checked on a missing row.
        return {true, {}};
    }
    const std::string carried = read.Fields(0).IsNull() ? std::string() : TrimStr(read.Fields(0).AsString());
    const bool marked =
        !hasMark || (!read.Fields(markAt).IsNull() && VarToBoolSafe(read.Fields(markAt).Value()));
    const bool any = ReadBack.AnyUuid;
    // An empty UUID accepts any GUID value, and AnyUuid requires only a non-empty one. Otherwise
    // the comparison ignores ASCII case.
    const bool carries =
        uuid.empty() ||
        (any ? !carried.empty() : platform::host::AsciiLower(carried) == platform::host::AsciiLower(uuid));
    // Due stays false when no flag was selected, and a NULL flag also counts as not due.
    const bool due =
        asksDue && !read.Fields(statusAt + 1).IsNull() && read.Fields(statusAt + 1).AsInteger() != 0;
    if (carries && marked && !due) {
        return {};
    }
    std::string text = DueRowNamed(ReadBack) + " satırı ";
    if (!carries || !marked) {
        text += ReadBack.GuidColumn + " = " +
                (any ? "bir UUID ('" + uuid + "' ile gönderildi)" : "'" + uuid + "'") +
                (hasMark ? " ve " + ReadBack.MarkColumn + " = 1" : std::string()) + " değerini almadı" +
                (due ? ", " : "");
    }
    if (due) {
        text += "yazıldıktan sonra da gönderilecek belge olarak seçiliyor (" + ReadBack.GuidColumn +
                " boş ya da " + status + " = '" + std::string(OfflineStatus) + "')";
    }
    text += "; satırda " + ReadBack.GuidColumn + " = '" + carried + "'";
    if (asksDue) {
        text += ", " + status + " = " + DueShownValue(read.Fields(statusAt));
    }
    if (hasMark) {
        text += ", " + ReadBack.MarkColumn + " = " +
                (read.Fields(markAt).IsNull() ? std::string("NULL") : read.Fields(markAt).AsString());
    }
    return {false, ChangedNoRowText(text + " var")};
}

bool RowIgnoredTheUpdate(platform::db::Connection& Db, const std::string& Sql,
                         const std::vector<std::pair<std::string, platform::db::Variant>>& Params) {
    const std::string upper = platform::host::AsciiUpper(Sql);
    const std::size_t set = upper.find(" SET ");
    // The WHERE search starts at SET, so only a WHERE after it counts.
    const std::size_t where = upper.find(" WHERE ", set == std::string::npos ? 0 : set);
    if (upper.rfind("UPDATE ", 0) != 0 || set == std::string::npos || where == std::string::npos) {
        return false;
    }
    platform::db::Query count;
    count.SetConnection(&Db);
    // For example, "UPDATE INV SET A = :A WHERE ID = :ID" becomes "SELECT COUNT(*) FROM INV WHERE
    // ID = :ID".
    count.SetSQL("SELECT COUNT(*) FROM " + Sql.substr(7, set - 7) + Sql.substr(where));
    for (const auto& [name, value] : Params) {
        // Only parameters the COUNT text still names are bound, so ones used only in SET, like :A,
        // are skipped.
        if (platform::db::Param* param = count.Parameters().FindParam(name)) {
            param->SetValue(value);
        }
    }
    count.Open();
    return !count.IsEmpty() && count.Fields(0).AsInteger() > 0;
}

std::string ChangedNoRowText(const std::string& Row) {
    return "veritabanı hata vermeden hiçbir satırı değiştirmedi: " + Row +
           " (bir tetikleyici güncellemeyi yok sayıyor olabilir)";
}

}  // namespace morvant::foundation
