#include <stdexcept>

#include "core/dseDocumentBase.h"
#include "core/ueDocumentProvider.h"
#include "foundation/CompanyContext.h"
#include "foundation/TextUtils.h"
#include "foundation/WriteBackJournal.h"

namespace morvant::core {

std::optional<std::int64_t> TdataModuleDocument::WriteBackAnswer(
    int ReceiptID, const std::string& Sql,
    const std::vector<std::pair<std::string, platform::db::Variant>>& Params) {
    platform::db::Connection* connection = DBConnection();
    if (connection == nullptr) {
        throw std::runtime_error("Veritabanı bağlantısı yok.");
    }
    foundation::PendingWriteBack entry;
    entry.Account = foundation::WriteBackAccount(
        foundation::CurrentCompanyID, Provider() != nullptr ? Provider()->Provider : std::string());
    entry.ReceiptID = ReceiptID;
    entry.Sql = Sql;
    entry.Params = Params;
    return foundation::PendingWriteBacks().Write(*connection, std::move(entry));
}

std::optional<std::int64_t> TdataModuleDocument::WriteBackInvoiceAnswer(
    int ReceiptID, const std::vector<TAnswerColumn>& Columns) {
    std::string sets;
    std::vector<std::pair<std::string, platform::db::Variant>> params;
    for (const TAnswerColumn& column : Columns) {
        if (column.Optional && foundation::TrimStr(column.Value).empty()) {
            continue;
        }
        sets += (sets.empty() ? "" : ", ") + column.Column + " = :" + column.Column;
        params.emplace_back(column.Column, platform::db::Variant(column.Value));
    }
    params.emplace_back("RID", platform::db::Variant(ReceiptID));
    return WriteBackAnswer(ReceiptID,
                           "UPDATE INVOICE SET " + sets + " WHERE " + foundation::GetCompanyPeriodFilter() +
                               " AND RECEIPTID = :RID",
                           params);
}

}  // namespace morvant::core
