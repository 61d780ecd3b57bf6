#include "integrators/dtp/efDTP_Answers.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/CompanyContext.h"
#include "foundation/DocumentDue.h"
#include "foundation/LogFile.h"
#include "foundation/TextUtils.h"
#include "foundation/uUtility_eBelge.h"
#include "integrators/dtp/DtpTexts.h"
#include "platform/db/Query.h"

namespace morvant::integrators::dtp {

using foundation::TDocumentType;

namespace {

struct Column {
    const char* Name;
    const char* Param;
    std::string Value;
};

using Params = std::vector<std::pair<std::string, std::string>>;

// "A = :P, B = :Q" for the columns that have a value; their values join Bound.
std::string Assignments(const std::vector<Column>& Columns, Params& Bound) {
    std::string text;
    for (const Column& column : Columns) {
        if (column.Value.empty()) {
            continue;
        }
        text += (text.empty() ? "" : ", ") + std::string(column.Name) + " = :" + column.Param;
        Bound.emplace_back(column.Param, column.Value);
    }
    return text;
}

std::string Joined(std::string Assigned, std::string_view Fixed) {
    if (Fixed.empty()) {
        return Assigned;
    }
    return Assigned.empty() ? std::string(Fixed) : Assigned + ", " + std::string(Fixed);
}

// Writes through the module's write-back, which keeps an accepted answer when the database cannot take it
// now. RowUuid: what the statement writes into the kind's GUID column, or empty. The rows changed, or nothing
// when it was kept.
std::optional<std::int64_t> Execute(core::TdataModuleDocument& Module, const std::string& Sql,
                                    const Params& Bound, int ReceiptID, const std::string& RowUuid) {
    std::vector<std::pair<std::string, platform::db::Variant>> params;
    for (const auto& [name, value] : Bound) {
        params.emplace_back(name, platform::db::Variant(value));
    }
    params.emplace_back("RID", platform::db::Variant(ReceiptID));
    return Module.WriteBackAnswer(ReceiptID, Sql, params, RowUuid);
}

// The document row of the current company and period.
std::string RowFilter() {
    return " WHERE " + foundation::GetCompanyPeriodFilter() + " AND RECEIPTID = :RID";
}

// "\r\n(İlgili Fiş Ref. : <receipt>,<type name>)" for the document of the company that already holds the
// number DTP reports as processed before.
std::string ReferenceSuffix(platform::db::Connection* Db, const char* View, const char* GuidColumn,
                            const std::string& Number, int FirstType, const char* FirstName, int SecondType,
                            const char* SecondName) {
    platform::db::Query query;
    query.SetConnection(Db);
    query.SetSQL(std::string("SELECT TRANSTYPE,DOCUMENTNO,RECEIPTID FROM ") + View + " WHERE " +
                 foundation::GetCompanyFilter() + " AND DOCUMENTNO = :DOCNO AND " + GuidColumn + " <> ''");
    query.ParamByName("DOCNO").SetAsString(Number);
    query.Open();
    std::string receipt;
    std::string typeName;
    if (!query.IsEmpty()) {
        receipt = query.FieldByName("RECEIPTID").AsString();
        const int type =
            query.FieldByName("TRANSTYPE").IsNull() ? 0 : query.FieldByName("TRANSTYPE").AsInteger();
        typeName = type == FirstType ? FirstName : type == SecondType ? SecondName : "";
    }
    return "\r\n(İlgili Fiş Ref. : " + receipt + "," + typeName + ")";
}

std::string OrUnknown(const std::string& Text) {
    return Text.empty() ? std::string(UnknownErrorText) : Text;
}

bool IsInvalidUUID(const std::string& UUID) {
    return UUID.find(InvalidUUIDMark) != std::string::npos;
}

// DTP took the request but its answer does not say under which number and UUID it holds the document: the
// send loop keeps the UUID it went out with, so the document is never sent again under another.
std::string Unclear(core::TdataModuleDocument& Module, const std::string& Text) {
    Module.SetAnswerUnclear(Text);
    return Text;
}

template <class R>
std::string UnknownResultText(const platform::soap::Enum<R>& Result, const std::string& Description) {
    return "(DTP) Cevaptaki sonuç tanınmıyor (\"" + Result.UnknownText() + "\")" +
           (Description.empty() ? std::string() : ": " + Description);
}

// One element DTP accepted: its number, UUID and the further columns written, a UUID DTP marks as invalid
// never. "ok" when it named the document by number and UUID, otherwise the text of the doubt.
std::string WriteAccepted(core::TdataModuleDocument& Module, int ReceiptID, const std::string& Table,
                          const std::string& Number, const char* GuidColumn, const std::string& UUID,
                          std::vector<Column> Others, std::string_view Fixed) {
    const bool invalid = IsInvalidUUID(UUID);
    std::vector<Column> columns = {{"DOCUMENTNO", "DOCNO", Number},
                                   {GuidColumn, "GUID", invalid ? "" : UUID}};
    columns.insert(columns.end(), Others.begin(), Others.end());
    Params bound;
    const std::string sets = Joined(Assignments(columns, bound), Fixed);
    if (!sets.empty()) {
        Execute(Module, "UPDATE " + Table + " SET " + sets + RowFilter(), bound, ReceiptID,
                invalid ? "" : UUID);
    }
    if (invalid) {
        return "Hatalı UID :" + UUID;
    }
    return Number.empty() || UUID.empty() ? std::string(NoIdentifiersText) : std::string("ok");
}

// After the elements of an accepted answer: the last one's outcome, a doubt when it did not name the
// document.
std::string AcceptedOutcome(core::TdataModuleDocument& Module, const std::string& Result) {
    return Result == "ok" ? Result : Unclear(Module, Result);
}

// A duplicate that gave the row the number and UUID DTP holds the document under is sent: the send loop must
// not take it for a refusal and put the row back to be sent under a new UUID. DTP's text stays in the log.
std::string Recovered(core::TdataModuleDocument& Module, const std::string& Text, const std::string& UUID) {
    if (UUID.empty() || IsInvalidUUID(UUID)) {
        return Unclear(Module, Text);
    }
    foundation::Log("(DTP) " + Text + "\r\nBelge numarası ve ETTN entegratördeki kayıttan alındı.", 0);
    return "ok";
}

}  // namespace

std::string HandleInvoiceAnswer(const einvoice::EnvelopeStateResult& Answer, int ReceiptID,
                                core::TdataModuleDocument& Module) {
    const auto& invoices = Answer.Invoices.Get();
    const std::string& envelope = Answer.InstanceIdentifier.Get();
    if (!Answer.ServiceResult.Known()) {
        return Unclear(Module,
                       UnknownResultText(Answer.ServiceResult, Answer.ServiceResultDescription.Get()));
    }
    if (Answer.ServiceResult == einvoice::Result::Successful) {
        std::string result = NoIdentifiersText;
        for (const einvoice::InvoiceStateResult& invoice : invoices) {
            result =
                WriteAccepted(Module, ReceiptID, "INVOICE", invoice.InvoiceId.Get(), "EINVGUID",
                              invoice.UUID.Get(), {{"EENVGUID", "ENVGUID", envelope}}, "EINVSTATUS = ''");
        }
        return AcceptedOutcome(Module, result);
    }
    std::string result =
        invoices.empty() ? Answer.ServiceResultDescription.Get() : invoices.front().StatusDescription.Get();
    if (result.empty()) {
        result = OrUnknown(Answer.ServiceResultDescription.Get());
    }
    if (invoices.empty() || invoices.front().InvoiceId.Get().empty() ||
        !ContainsTurkish(Answer.ServiceResultDescription.Get(), "fatura daha önce işlenmiştir")) {
        return result;
    }
    // Processed before: the row that already carries the number and envelope but lost its UUID gets them
    // back; otherwise the text names the document that holds the number.
    const einvoice::InvoiceStateResult& first = invoices.front();
    const std::string uuid = IsInvalidUUID(first.UUID.Get()) ? std::string() : first.UUID.Get();
    Params bound;
    const std::string sets = Joined(Assignments({{"DOCUMENTNO", "DOCNO", first.InvoiceId.Get()},
                                                 {"EINVGUID", "GUID", uuid},
                                                 {"EENVGUID", "ENVGUID", envelope}},
                                                bound),
                                    "EINVSTATUS = ''");
    bound.emplace_back("DOCNO2", first.InvoiceId.Get());
    const std::optional<std::int64_t> changed = Execute(
        Module,
        "UPDATE INVOICE SET " + sets + "  WHERE " + foundation::GetCompanyPeriodFilter() +
            " AND (ISNULL(EINVGUID, '') = '' OR EINVSTATUS ='OFFL')  AND RECEIPTID = :RID AND "
            "RECEIPTID IN(SELECT RECEIPTID FROM VE_INVOICE WHERE DOCUMENTNO = :DOCNO2 AND EENVGUID <> '')",
        bound, ReceiptID, uuid);
    if (changed && *changed == 0) {
        return result + ReferenceSuffix(Module.DBConnection(), "VE_INVOICE", "EENVGUID",
                                        first.InvoiceId.Get(), 101, "Satış Faturası", 204,
                                        "Satınalma İade Faturası");
    }
    return Recovered(Module, result, first.UUID.Get());
}

std::string HandleDespatchAnswer(const edespatch::EnvelopeStateResult& Answer, int ReceiptID,
                                 core::TdataModuleDocument& Module) {
    const auto& despatches = Answer.Despatches.Get();
    const std::string& envelope = Answer.InstanceIdentifier.Get();
    if (!Answer.ServiceResult.Known()) {
        return Unclear(Module,
                       UnknownResultText(Answer.ServiceResult, Answer.ServiceResultDescription.Get()));
    }
    if (Answer.ServiceResult == edespatch::Result::Successful) {
        std::string result = NoIdentifiersText;
        for (const edespatch::DespatchStateResult& despatch : despatches) {
            result =
                WriteAccepted(Module, ReceiptID, "DELIVERY", despatch.DespatchId.Get(), "EDESGUID",
                              despatch.UUID.Get(), {{"EEDESGUID", "ENVGUID", envelope}}, "EDESSTATUS=''");
        }
        return AcceptedOutcome(Module, result);
    }
    const std::string result = OrUnknown(Answer.ServiceResultDescription.Get());
    if (despatches.empty() || despatches.front().DespatchId.Get().empty() ||
        !ContainsTurkish(Answer.ServiceResultDescription.Get(), "irsaliye daha önce işlenmiştir")) {
        return result;
    }
    const edespatch::DespatchStateResult& first = despatches.front();
    const std::string uuid = IsInvalidUUID(first.UUID.Get()) ? std::string() : first.UUID.Get();
    Params bound;
    const std::string sets = Joined(Assignments({{"DOCUMENTNO", "DOCNO", first.DespatchId.Get()},
                                                 {"EDESGUID", "GUID", uuid},
                                                 {"EEDESGUID", "ENVGUID", envelope}},
                                                bound),
                                    "EDESSTATUS = ''");
    bound.emplace_back("DOCNO2", first.DespatchId.Get());
    const std::optional<std::int64_t> changed = Execute(
        Module,
        "UPDATE DELIVERY SET " + sets + " WHERE " + foundation::GetCompanyPeriodFilter() +
            " AND (ISNULL(EDESGUID, '') = '' OR EDESSTATUS = 'OFFL') AND RECEIPTID = :RID AND "
            "RECEIPTID IN(SELECT RECEIPTID FROM VE_DELIVERY WHERE DOCUMENTNO = :DOCNO2 AND EDESGUID <> '')",
        bound, ReceiptID, uuid);
    if (changed && *changed == 0) {
        return result + ReferenceSuffix(Module.DBConnection(), "VE_DELIVERY", "EDESGUID",
                                        first.DespatchId.Get(), 102, "Satış İrsaliyesi", 220,
                                        "Satınalma İade İrsaliyesi");
    }
    return Recovered(Module, result, first.UUID.Get());
}

std::string HandleGrowersAnswer(const egrowers::ReceiptPackResult& Answer, int ReceiptID,
                                core::TdataModuleDocument& Module) {
    if (!Answer.ServiceResult.Known()) {
        return Unclear(Module,
                       UnknownResultText(Answer.ServiceResult, Answer.ServiceResultDescription.Get()));
    }
    if (Answer.ServiceResult != egrowers::Result::Successful) {
        return OrUnknown(Answer.ServiceResultDescription.Get());
    }
    std::string result = NoIdentifiersText;
    for (const egrowers::ReceiptInfoResult& receipt : Answer.Receipts.Get()) {
        // The status DTP gives the receipt is its status; without one, a receipt prepared offline still loses
        // its mark, or the selection would send it again on every tick.
        const std::string& status = receipt.StatusDescription.Get();
        const std::string offlineCleared =
            status.empty() ? "EGROWSTATUS = " + foundation::OfflineMarkCleared("EGROWSTATUS") : std::string();
        result = WriteAccepted(Module, ReceiptID,
                               std::string(foundation::DocumentViewNames[TDocumentType::dteGrowers]),
                               receipt.ReceiptId.Get(), "EGROWGUID", receipt.UUID.Get(),
                               {{"EGROWSTATUS", "STATUS", status}}, offlineCleared);
    }
    return AcceptedOutcome(Module, result);
}

std::string HandleEArchiveAnswer(const einvoice::EArchiveStateResult& Answer, int ReceiptID,
                                 core::TdataModuleDocument& Module) {
    const auto& invoices = Answer.Invoices.Get();
    const std::string& description = Answer.ServiceResultDescription.Get();
    if (invoices.empty()) {
        if (Answer.ServiceResult == einvoice::Result::Error) {
            // An error without elements is still an error.
            return OrUnknown(description);
        }
        return Unclear(Module, Answer.ServiceResult.Known()
                                   ? std::string(NoIdentifiersText)
                                   : UnknownResultText(Answer.ServiceResult, description));
    }
    const std::string note = description.empty() ? std::string() : "(" + description + ")";
    std::string result = "ok";
    // Why DTP may hold the document though the result reports an error: the send loop then keeps its UUID.
    std::string doubt;
    for (const einvoice::InvoiceStateResult& invoice : invoices) {
        const std::string& uuid = invoice.UUID.Get();
        if (IsInvalidUUID(uuid)) {
            result = "* Hata : [ \r\nHatalı UID :" + uuid + "\r\n" + note;
            doubt = "Hatalı UID :" + uuid;
        }
        std::string number = invoice.InvoiceId.Get();
        if (foundation::TrimStr(number).empty()) {
            number = invoice.ReferenceNo.Get();
        }
        if (invoice.ServiceResult != einvoice::Result::Successful) {
            if (!invoice.ServiceResult.Known()) {
                doubt = UnknownResultText(invoice.ServiceResult, invoice.ServiceResultDescription.Get());
            }
            if (result.find(" Hata :") == std::string::npos) {
                result = "* Hata : [ \r";
            }
            result += invoice.ServiceResultDescription.Get() + "Referans No (" + invoice.ReferenceNo.Get() +
                      ")," + "\r\n" + note;
            foundation::Log("(DTP) * Hata (" + std::to_string(invoice.ErrorCode.Get()) + ")" +
                                invoice.ServiceResultDescription.Get(),
                            1);
        } else if (result.find(" Hata :") == std::string::npos) {
            result = WriteAccepted(Module, ReceiptID, "INVOICE", number, "EARCHGUID", uuid,
                                   {{"EENVGUID", "ENVGUID", Answer.InstanceIdentifier.Get()}},
                                   "EINVSTATUS = NULL");
            doubt = result == "ok" ? std::string() : result;
        } else if (IsInvalidUUID(uuid)) {
            // The number and envelope of a document DTP holds under an invalid UUID are still its own.
            WriteAccepted(Module, ReceiptID, "INVOICE", number, "EARCHGUID", uuid,
                          {{"EENVGUID", "ENVGUID", Answer.InstanceIdentifier.Get()}}, "EINVSTATUS = NULL");
        }
    }
    result = foundation::CutSuffix(result, ",\r\n", true, true);
    if (result.find('[') != std::string::npos) {
        result += " ]";
    }
    if (result != "ok" && !doubt.empty()) {
        Module.SetAnswerUnclear(doubt);
    }
    return result;
}

}  // namespace morvant::integrators::dtp
