#include <stdexcept>

#include "core/dseDocumentBase.h"
#include "core/ueDocumentProvider.h"
#include "foundation/CompanyContext.h"
#include "foundation/TextUtils.h"
#include "foundation/WriteBackJournal.h"
#include "foundation/uUtility_eBelge.h"
#include "platform/host/BoundedText.h"
#include "platform/soap/Client.h"

namespace morvant::core {

std::optional<std::int64_t> TdataModuleDocument::WriteBackAnswer(
    int ReceiptID, const std::string& Sql,
    const std::vector<std::pair<std::string, platform::db::Variant>>& Params, const std::string& RowUuid) {
    platform::db::Connection* connection = DBConnection();
    if (connection == nullptr) {
        throw std::runtime_error("Veritabanı bağlantısı yok.");
    }
    if (!foundation::TrimStr(RowUuid).empty()) {
        fRowUuid = RowUuid;
    }
    foundation::PendingWriteBack entry;
    entry.Account = foundation::WriteBackAccount(
        foundation::CurrentCompanyID, Provider() != nullptr ? Provider()->Provider : std::string());
    entry.ReceiptID = ReceiptID;
    entry.Sql = Sql;
    entry.Params = Params;
    try {
        return foundation::PendingWriteBacks().Write(*connection, std::move(entry));
    } catch (const std::exception& e) {
        // The integrator has the document and its answer is lost here: the row keeps the UUID it went out
        // with rather than going out again under another. A lost connection is kept by the journal instead.
        if (!fSentUUID.empty() && !foundation::IsTransientDatabaseFailure(*connection, e)) {
            SetAnswerUnclear(std::string("entegratör belgeyi kabul etti, cevabı yazılamadı: ") + e.what());
        }
        throw;
    }
}

std::optional<std::int64_t> TdataModuleDocument::WriteBackInvoiceAnswer(
    int ReceiptID, const std::vector<TAnswerColumn>& Columns) {
    std::string sets;
    std::vector<std::pair<std::string, platform::db::Variant>> params;
    std::string rowUuid;
    for (const TAnswerColumn& column : Columns) {
        if (column.Optional && foundation::TrimStr(column.Value).empty()) {
            continue;
        }
        sets += (sets.empty() ? "" : ", ") + column.Column + " = :" + column.Column;
        params.emplace_back(column.Column, platform::db::Variant(column.Value));
        if (fSendRecord && column.Column == foundation::DocumentFields[fSendRecord->Kind].GuidField) {
            rowUuid = column.Value;
        }
    }
    params.emplace_back("RID", platform::db::Variant(ReceiptID));
    return WriteBackAnswer(ReceiptID,
                           "UPDATE INVOICE SET " + sets + " WHERE " + foundation::GetCompanyPeriodFilter() +
                               " AND RECEIPTID = :RID",
                           params, rowUuid);
}

void TdataModuleDocument::BeginSendRecord(TSendRecord Record) {
    fSendRecord = std::move(Record);
    fSentUUID.clear();
    fRowUuid.clear();
    fAnswerUnclear.clear();
}

void TdataModuleDocument::EndSendRecord() {
    fSendRecord.reset();
    fSentUUID.clear();
    fRowUuid.clear();
    fAnswerUnclear.clear();
}

void TdataModuleDocument::SetAnswerUnclear(const std::string& Reason) {
    // The reason may carry the integrator's text: it is stored and logged, so it is bounded (masked first, so
    // that the cut splits no secret).
    fAnswerUnclear = Reason.empty() ? std::string("entegratörün cevabı okunamadı")
                     : Reason.size() <= platform::host::MaxStoredTextBytes
                         ? Reason
                         : platform::host::BoundedText(WithoutSecrets(Reason));
}

bool TdataModuleDocument::NoteSendFailure(const std::exception& Error) {
    if (!platform::soap::MayHaveBeenCarriedOut(Error)) {
        return false;
    }
    SetAnswerUnclear(Error.what());
    return true;
}

bool TdataModuleDocument::TestMode() {
    return foundation::GetParamIndex("/NOSEND") >= 0;
}

// The build of a document the send loop named: the record that it is on its way, before a request can carry
// it. A record that cannot be kept stops the send here, while nothing has left.
void TdataModuleDocument::RecordOutgoing(bool iseDocOffLine) {
    if (!fSendRecord || iseDocOffLine || TestMode() || UID.empty()) {
        return;
    }
    const std::string text =
        UnclearOutcomeText("gönderim sırasında hizmet durdu, entegratörün cevabı alınamadı.", UID);
    try {
        foundation::PendingWriteBacks().BeginSending(
            UnclearOutcomeWriteBack(*fSendRecord, UID, text, true),
            UnclearOutcomeRow(*fSendRecord, UID, HeaderText("RECEIPTNO"), true));
    } catch (const std::exception& e) {
        throw SendRecordRefused(std::string("Gönderim kaydı tutulamadı, belge gönderilmedi: ") + e.what());
    }
    fSentUUID = UID;
}

}  // namespace morvant::core
