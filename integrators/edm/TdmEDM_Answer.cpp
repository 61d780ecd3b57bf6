#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DocumentFolders.h"
#include "foundation/CompanyContext.h"
#include "foundation/LogFile.h"
#include "foundation/ServerProgramPath.h"
#include "integrators/edm/TdmEDM.h"
#include "platform/db/Query.h"

// What an EDM answer leaves in the document's row, and the result text of the send. Values from the answer
// reach SQL only as bound parameters.
namespace morvant::integrators::edm {

namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

// The row's columns and where it stands in its kind's table.
struct RowColumns {
    const char* Table;
    const char* View;
    const char* Guid;
    const char* Envelope;
    const char* Status;
};

constexpr RowColumns InvoiceRow{"INVOICE", "VE_INVOICE", "EINVGUID", "EENVGUID", "EINVSTATUS"};
constexpr RowColumns DespatchRow{"DELIVERY", "VE_DELIVERY", "EDESGUID", "EEDESGUID", "EDESSTATUS"};

const RowColumns& RowOf(TDocumentType kind) {
    return kind == TDocumentType::dteDespatch ? DespatchRow : InvoiceRow;
}

// Writes "UPDATE table SET <values>, <fixed> WHERE <company and period> <condition> AND RECEIPTID = id"
// through the module's write-back, which keeps an accepted answer when the database cannot take it now.
// Answers the number of rows it changed, or nothing when it was kept. Empty answer values are left out, so no
// stored number or UUID is ever overwritten with empty text. The value of guidColumn is what the row of an
// accepted document is read back for.
std::optional<std::int64_t> UpdateRow(TdmEDM& module, const std::string& table, const std::string& guidColumn,
                                      const Values& values, const std::string& fixed,
                                      const std::string& condition, const Values& conditionValues = {}) {
    std::string sets;
    std::vector<std::pair<std::string, platform::db::Variant>> bound;
    std::string rowUuid;
    for (const auto& [column, value] : values) {
        if (value.empty()) {
            continue;
        }
        if (column == guidColumn) {
            rowUuid = value;
        }
        const std::string name = "V" + std::to_string(bound.size());
        sets += (sets.empty() ? "" : ", ") + column + " = :" + name;
        bound.emplace_back(name, platform::db::Variant(value));
    }
    sets += (sets.empty() ? "" : ", ") + fixed;
    for (const auto& [name, value] : conditionValues) {
        bound.emplace_back(name, platform::db::Variant(value));
    }
    return module.WriteBackAnswer(module.CurrentReceiptID(),
                                  "UPDATE " + table + " SET " + sets + " WHERE " +
                                      foundation::GetCompanyPeriodFilter() + condition +
                                      " AND RECEIPTID = " + std::to_string(module.CurrentReceiptID()),
                                  bound, rowUuid);
}

std::string TransTypeName(TDocumentType kind, int transType) {
    if (kind == TDocumentType::dteDespatch) {
        return transType == 102 ? "Satış İrsaliyesi" : transType == 220 ? "Satınalma İade İrsaliyesi" : "";
    }
    return transType == 101 ? "Satış Faturası" : transType == 204 ? "Satınalma İade Faturası" : "";
}

}  // namespace

std::string RefusalText(const EdmAnswer& Answer) {
    const std::string warnings = "(" + TdmEDM::JoinLines(Answer.Warnings) + ")";
    std::string text = "* Hata : [ \r" + warnings + "Referans No (" + std::to_string(Answer.ReturnCode) +
                       ")," + "\r\n" + warnings;
    text = foundation::CutSuffix(text, ",\r\n", true, true);
    if (text.find('[') != std::string::npos) {
        text += " ]";
    }
    return text;
}

// EDM took the request, but its answer does not say under which number it holds the document: the send
// loop keeps the UUID it went out with, so it is never sent again under another.
std::string TdmEDM::Unclear(const std::string& Text) {
    SetAnswerUnclear(Text);
    return Text;
}

std::string TdmEDM::WriteBackDocument(TDocumentType Kind, const EdmAnswer& Answer) {
    if (!Answer.HasReturn) {
        return Unclear(NoReturnText);
    }
    const RowColumns& row = RowOf(Kind);
    const std::string status = std::string(row.Status) + " = ''";
    if (Answer.ReturnCode == 0) {
        // Accepted: the row keeps the last entry that names the document; EDM holds it under the UUID that
        // was sent when the entry gives none.
        bool named = false;
        for (const EdmAnswerEntry& entry : Answer.Entries) {
            if (entry.Id.empty()) {
                continue;
            }
            UpdateRow(*this, row.Table, row.Guid,
                      {{"DOCUMENTNO", entry.Id},
                       {row.Guid, entry.Uuid.empty() ? UID : entry.Uuid},
                       {row.Envelope, entry.Envelope}},
                      status, "");
            named = true;
        }
        return named ? "ok" : Unclear(NoIdentifiersText);
    }
    // Refused: a document EDM already holds under that number gets its UUID back (duplicate recovery).
    bool recovered = false;
    std::string related;
    for (const EdmAnswerEntry& entry : Answer.Entries) {
        if (entry.Id.empty() || entry.Uuid.empty()) {
            continue;
        }
        const std::string condition =
            " AND (ISNULL(" + std::string(row.Guid) + ", '') = '' OR " + row.Status +
            " = 'OFFL') AND RECEIPTID IN(SELECT RECEIPTID FROM " + row.View + " WHERE " +
            foundation::GetCompanyFilter() + " AND DOCUMENTNO = :DOCREF AND " +
            (Kind == TDocumentType::dteDespatch ? "EDESGUID" : "EENVGUID") + " <> '')";
        // Kept for later (no count) means the database is away; the recovery then runs when it is back.
        const std::optional<std::int64_t> changed =
            UpdateRow(*this, row.Table, row.Guid,
                      {{"DOCUMENTNO", entry.Id}, {row.Guid, entry.Uuid}, {row.Envelope, entry.Envelope}},
                      status, condition, {{"DOCREF", entry.Id}});
        if (!changed || *changed > 0) {
            recovered = true;
        } else {
            related += RelatedReceiptText(Kind, entry.Id);
        }
    }
    if (recovered) {
        return "ok";
    }
    return RefusalText(Answer) + related;
}

std::string TdmEDM::RelatedReceiptText(TDocumentType Kind, const std::string& DocumentNo) {
    const RowColumns& row = RowOf(Kind);
    platform::db::Query query;
    query.SetConnection(DBConnection());
    query.SetSQL(std::string("SELECT TRANSTYPE,DOCUMENTNO,RECEIPTID FROM ") + row.View + " WHERE " +
                 foundation::GetCompanyFilter() + " AND DOCUMENTNO = :DOCNO AND " +
                 (Kind == TDocumentType::dteDespatch ? "EDESGUID" : "EENVGUID") + " <> ''");
    query.ParamByName("DOCNO").SetAsString(DocumentNo);
    query.Open();
    std::string receipt;
    int transType = 0;
    if (!query.IsEmpty()) {
        receipt = query.FieldByName("RECEIPTID").AsString();
        transType = query.FieldByName("TRANSTYPE").IsNull() ? 0 : query.FieldByName("TRANSTYPE").AsInteger();
    }
    return "\r\n(İlgili Fiş Ref. : " + receipt + "," + TransTypeName(Kind, transType) + ")";
}

std::string TdmEDM::WriteBackArchive(const EdmAnswer& Answer) {
    if (!Answer.HasReturn) {
        return Unclear(NoReturnText);
    }
    if (Answer.ReturnCode != 0) {
        const std::string result = RefusalText(Answer);
        foundation::Log("EDM (SendEArchiveData) : " + result, 1);
        return result;
    }
    bool named = false;
    for (const EdmAnswerEntry& entry : Answer.Entries) {
        if (entry.Id.empty()) {
            continue;
        }
        named = true;
        const bool bareName = !UID.empty() && UID != "." && UID != ".." && UID.find('/') == std::string::npos;
        if (fDocumentType == TDocumentType::dteArchiveInvoice && bareName) {
            // The offline copy is no longer needed once EDM holds the document.
            std::error_code ignored;
            std::filesystem::remove(
                foundation::ServerProgramPath + core::XmlOutOffLineDir + "/" + UID + ".xml", ignored);
        }
        UpdateRow(*this, "INVOICE", "EARCHGUID",
                  {{"EARCHGUID", entry.Uuid.empty() ? UID : entry.Uuid},
                   {"DOCUMENTNO", entry.Id},
                   {"EENVGUID", entry.Envelope}},
                  "EINVSTATUS = NULL", "");
    }
    return named ? "ok" : Unclear(NoIdentifiersText);
}

}  // namespace morvant::integrators::edm
