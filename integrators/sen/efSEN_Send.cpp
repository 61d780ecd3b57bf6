#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "foundation/CompanyContext.h"
#include "foundation/LogFile.h"
#include "foundation/TextUtils.h"
#include "foundation/WriteBackJournal.h"
#include "foundation/uUtility_eBelge.h"
#include "integrators/sen/SenTexts.h"
#include "integrators/sen/efSEN.h"

namespace morvant::integrators::sen {

using foundation::Log;
using platform::db::Variant;

namespace {

constexpr const char* CrLf = "\r\n";

bool IsStatusRefused(std::int64_t Value) {
    const std::int32_t low = StatusLow32(Value);
    return low == -1 || low == -2;
}

// SEN's own words for a refusal: its description and details, else its status name; "Bilinmeyen Hata !"
// only when the answer says nothing.
std::string SenRefusalText(const Opt<std::string>& Status, const Opt<std::string>& Description,
                           const Opt<std::string>& Details) {
    std::string text = Description.Get();
    if (!Details.Get().empty()) {
        text += (text.empty() ? "" : CrLf) + Details.Get();
    }
    if (text.empty()) {
        text = Status.Get();
    }
    return text.empty() ? std::string(UnknownErrorText) : text;
}

// The reason of an answer with an unknown or refusing status: its detail with the trace when the value is
// positive, else SEN's own text.
std::string StatusErrorText(std::int64_t Value, const Opt<std::string>& Status,
                            const Opt<std::string>& TraceId, const Opt<std::string>& Description,
                            const Opt<std::string>& Details) {
    if (Value <= 0) {
        return SenRefusalText(Status, Description, Details);
    }
    return "(TraceId : " + TraceId.Get() + "/" + std::to_string(Value) + ") " + Description.Get() + "/" +
           Details.Get();
}

std::string Filter() {
    return foundation::GetCompanyPeriodFilter();
}

// The two receipt kinds of a document view, by TRANSTYPE, with their names.
struct ReceiptKinds {
    int Sale;
    const char* SaleName;
    int Return;
    const char* ReturnName;
};

// A refused document whose number SEN already holds: ClaimSql (:P0 number, :P1 UUID, :P2 envelope, :P3
// number) gives this receipt the number when another receipt of the view carries it as sent. When it changes
// no row, the receipt that holds the number is named after CR LF; otherwise the text is empty. Written back
// as any answer, through the module: in the document's transaction, kept when the database cannot take it
// now (then it counts as claimed), and its row read back for the UUID.
std::string ClaimNumber(core::TdataModuleDocument& Module, int ReceiptID, const std::string& ClaimSql,
                        const char* View, const char* GuidField, const std::string& Number,
                        const std::string& Uuid, const std::string& Envelope, const ReceiptKinds& Kinds) {
    const std::optional<std::int64_t> changed = Module.WriteBackAnswer(
        ReceiptID, ClaimSql,
        {{"P0", Variant(Number)}, {"P1", Variant(Uuid)}, {"P2", Variant(Envelope)}, {"P3", Variant(Number)}},
        Uuid);
    if (!changed || *changed != 0) {
        return {};
    }
    platform::db::Connection* Db = Module.DBConnection();
    platform::db::Query other;
    OpenBound(other, Db,
              "SELECT TRANSTYPE,DOCUMENTNO,RECEIPTID FROM " + std::string(View) + " WHERE " +
                  foundation::GetCompanyFilter() + " AND DOCUMENTNO = :P0 AND " + GuidField + " <> ''",
              {Variant(Number)});
    std::string receipt;
    std::string kind;
    if (!other.IsEmpty()) {
        receipt = other.FieldByName("RECEIPTID").AsString();
        const int transType = other.FieldByName("TRANSTYPE").AsInteger();
        kind = transType == Kinds.Sale ? Kinds.SaleName : transType == Kinds.Return ? Kinds.ReturnName : "";
    }
    return std::string(CrLf) + "(İlgili Fiş Ref. : " + receipt + "," + kind + ")";
}

}  // namespace

std::string TdmSEN::SendeDocumentData(int ReceiptID, const std::string& MusteriTCKVVN,
                                      const std::string& MusteriAlias, const std::string& FaturaSenaryo,
                                      TDocumentType DocumentType, bool iseDocOffLine) {
    // 1. The token of this account and kind; an offline document needs none, and test mode sends nothing.
    const bool testMode = TestMode() && !iseDocOffLine;
    const std::string token =
        testMode ? std::string() : GetTicket(false, DocumentType, iseDocOffLine, TRegisterType::rtToken);
    if (token != OfflineDocumentToken && !testMode) {
        Tickets().Set(TicketAccount(), DocumentType, token);
    }
    CurrentToken = token;

    std::string result;
    try {
        FileTag = std::string(foundation::DocumentFilePrefixes[DocumentType]);
        result = "ok";
        result = TdataModuleDocument::SendeDocumentData(ReceiptID, MusteriTCKVVN, MusteriAlias, FaturaSenaryo,
                                                        DocumentType, iseDocOffLine);
        if (result.empty()) {
            return result;
        }

        // 4. The document's UBL bytes, with the UUID of an offline-made copy.
        core::ByteArray content;
        try {
            const auto& names = foundation::DocumentFields[DocumentType];
            platform::db::Query offline;
            OpenBound(offline, DBConnection(),
                      "SELECT " + std::string(names.GuidField) + " FROM " +
                          std::string(foundation::DocumentViewNames[DocumentType]) +
                          ReceiptFilter(ReceiptID) + " AND " + std::string(names.StatusField) + "='OFFL'",
                      {});
            std::string ettn;
            if (!offline.IsEmpty() && !offline.Fields(0).IsNull()) {
                ettn = offline.Fields(0).AsString();
            }
            content = GenerateEDocumentByte_Data(ReceiptID, FaturaSenaryo, MusteriAlias, DocumentType,
                                                 iseDocOffLine, ettn);
        } catch (const std::exception& e) {
            return BuildFailureText(e);
        }
        if (iseDocOffLine) {
            return "ok";
        }
        if (testMode) {
            Log(NoSendText, 1);
            return "ok";
        }
        if (MusteriAlias.find(TestAlias) != std::string::npos) {
            // Nothing goes to a test alias; the document is not sent, so it must not count as sent.
            return TestAliasNotSentText;
        }
        if (token.empty()) {
            // Nothing was sent: the document keeps the reason.
            return TokenFailureText();
        }

        // 8. The kind's send operation. A failure before the request left means nothing was sent; one after
        // it (no answer in time, an answer that cannot be read) is marked as a doubt by CarryDocument.
        const std::string receiptNo = HeaderText("RECEIPTNO");
        std::optional<despatch::SendDespatchAdviceResponse> despatchAnswer;
        std::optional<growers::SendDocumentResponse> growersAnswer;
        std::optional<einvoice::SendInvoiceResponse> invoiceAnswer;
        try {
            switch (DocumentType) {
                case TDocumentType::dteDespatch: {
                    despatch::SendDespatchAdviceRequest request;
                    request.ErpReferenceId = receiptNo;
                    request.DespatchAdviceData = content;
                    if (!ServiceDesPatch) {
                        GetTicket(true, DocumentType, false, TRegisterType::rtNone);
                    }
                    if (!ServiceDesPatch) {
                        throw std::runtime_error("e-İrsaliye " + std::string(NoProxyText));
                    }
                    despatchAnswer = CarryDocument("SendDespatchAdvice", [&] {
                        return ServiceDesPatch->SendDespatchAdvice(token, request);
                    });
                    break;
                }
                case TDocumentType::dteGrowers: {
                    growers::SendDocumentRequest request;
                    request.ErpReferenceId = receiptNo;
                    request.DocumentData = content;
                    if (!ServiceeGrowers) {
                        GetTicket(true, DocumentType, false, TRegisterType::rtNone);
                    }
                    if (!ServiceeGrowers) {
                        throw std::runtime_error("e-Müstahsil " + std::string(NoProxyText));
                    }
                    growersAnswer = CarryDocument(
                        "SendDocument", [&] { return ServiceeGrowers->SendDocument(token, request); });
                    break;
                }
                default: {
                    einvoice::SendInvoiceRequest request;
                    request.ErpReferenceId = receiptNo;
                    request.InvoiceData = content;
                    if (!Servis) {
                        GetTicket(true, TDocumentType::dteInvoice, false, TRegisterType::rtNone);
                    }
                    if (!Servis) {
                        throw std::runtime_error("e-Fatura " + std::string(NoProxyText));
                    }
                    invoiceAnswer =
                        CarryDocument("SendInvoice", [&] { return Servis->SendInvoice(token, request); });
                    break;
                }
            }
        } catch (const std::exception& e) {
            ForgetRefusedToken(DocumentType, e);
            return SendFailureText(DocumentType, SendFailedText, e.what());
        }

        // 9. SEN's answer, by kind.
        if (despatchAnswer) {
            result = HandleDespatchAnswer(*despatchAnswer);
        } else if (growersAnswer) {
            result = HandleGrowersAnswer(*growersAnswer);
        } else {
            result = HandleInvoiceAnswer(*invoiceAnswer, DocumentType);
        }
    } catch (const std::exception& e) {
        // A failure after SEN may have accepted the document (answer handling, write-back, reconciliation):
        // the document keeps the reason and is found again on the next tick.
        result = SendFailureText(DocumentType, SendFailedText, e.what());
        Log(result, 1);
    }
    return result;
}

std::string TdmSEN::Unclear(const std::string& Text) {
    SetAnswerUnclear(Text);
    return Text;
}

// A status SEN leaves out (or sends nil) reads as 0, success: an answer that names the document by number and
// UUID is written back.
std::string TdmSEN::HandleInvoiceAnswer(const einvoice::SendInvoiceResponse& Answer,
                                        TDocumentType DocumentType) {
    const std::int64_t status = Answer.StatusEnumValue.Get();
    if (IsStatusOk(status)) {
        if (Answer.InvoiceId.Get().empty() || Answer.InvoiceUUID.Get().empty()) {
            return Unclear(NoIdentifiersText);
        }
        WriteAccepted("UPDATE INVOICE SET DOCUMENTNO = :P0, EINVGUID =:P1, EENVGUID =:P2,EINVSTATUS = ''" +
                          ReceiptFilter(fReceiptID),
                      {Variant(Answer.InvoiceId.Get()), Variant(Answer.InvoiceUUID.Get()),
                       Variant(Answer.EnvelopeUUID.Get())},
                      Answer.InvoiceUUID.Get());
        return "ok";
    }
    if (StatusLow32(status) == 100 || Answer.Status.Get() == "DuplicateID") {
        const platform::db::DateTime inserted = HeaderDate("INSERTDATE");
        return Reconciled([&] {
            return ReconcileSenSentInvoice(einvoice::FilterDocumentDateType::DocumentDate, inserted, inserted,
                                           DocumentType);
        });
    }
    if (IsStatusRefused(status)) {
        std::string result = Answer.StatusDescription.Get();
        if (result.empty()) {
            result = Answer.Status.Get().empty() ? std::string(UnknownErrorText) : Answer.Status.Get();
        }
        if (FoldTurkish(Answer.Status.Get()).find("duplicate") != std::string::npos) {
            return Claimed(
                result,
                ClaimNumber(
                    *this, fReceiptID,
                    "UPDATE INVOICE SET DOCUMENTNO = :P0, EINVGUID =:P1, EENVGUID =:P2,EINVSTATUS = ''  "
                    "WHERE " +
                        Filter() +
                        " AND (ISNULL(EINVGUID, '') = '' OR EINVSTATUS ='OFFL')  AND RECEIPTID = " +
                        std::to_string(fReceiptID) +
                        " AND RECEIPTID IN(SELECT RECEIPTID FROM VE_INVOICE WHERE DOCUMENTNO = :P3 AND "
                        "EENVGUID <> '')",
                    "VE_INVOICE", "EENVGUID", Answer.InvoiceId.Get(), Answer.InvoiceUUID.Get(),
                    Answer.EnvelopeUUID.Get(), {101, "Satış Faturası", 204, "Satınalma İade Faturası"}),
                Answer.InvoiceUUID.Get());
        }
        return result;
    }
    return StatusErrorText(status, Answer.Status, Answer.TraceId, Answer.StatusDescription,
                           Answer.StatusDetails);
}

std::string TdmSEN::HandleDespatchAnswer(const despatch::SendDespatchAdviceResponse& Answer) {
    const std::int64_t status = Answer.StatusEnumValue.Get();
    if (IsStatusOk(status)) {
        const std::string uuid = Answer.DespatchAdviceUUID.Get();
        if (Answer.DespatchAdviceId.Get().empty() || uuid.empty()) {
            return Unclear(NoIdentifiersText);
        }
        // SEN holds the document under the UUID it was sent with, not under one it marks as invalid: the
        // number and envelope are written, the UUID is left to the send loop.
        if (uuid.find(TestMarkerUid) != std::string::npos) {
            WriteAccepted("UPDATE DELIVERY SET DOCUMENTNO = :P0, EDESSTATUS='', EEDESGUID =:P1" +
                              ReceiptFilter(fReceiptID),
                          {Variant(Answer.DespatchAdviceId.Get()), Variant(Answer.EnvelopeUUID.Get())}, {});
            return Unclear(WrongUidText + uuid);
        }
        WriteAccepted(
            "UPDATE DELIVERY SET DOCUMENTNO = :P0, EDESGUID =:P1, EDESSTATUS='', EEDESGUID =:P2" +
                ReceiptFilter(fReceiptID),
            {Variant(Answer.DespatchAdviceId.Get()), Variant(uuid), Variant(Answer.EnvelopeUUID.Get())},
            uuid);
        return "ok";
    }
    if (IsStatusRefused(status)) {
        std::string result = Answer.StatusDescription.Get() + CrLf + Answer.StatusDetails.Get();
        if (FoldTurkish(Answer.StatusDescription.Get()).find(FoldTurkish("irsaliye daha önce işlenmiştir")) !=
            std::string::npos) {
            return Claimed(
                result,
                ClaimNumber(
                    *this, fReceiptID,
                    "UPDATE DELIVERY SET DOCUMENTNO = :P0,EDESGUID =:P1,EEDESGUID =:P2, EDESSTATUS = '' "
                    "WHERE " +
                        Filter() +
                        " AND (ISNULL(EDESGUID, '') = '' OR EDESSTATUS = 'OFFL') AND RECEIPTID = " +
                        std::to_string(fReceiptID) +
                        " AND RECEIPTID IN(SELECT RECEIPTID FROM VE_DELIVERY WHERE DOCUMENTNO = :P3 AND "
                        "EDESGUID <> '')",
                    "VE_DELIVERY", "EDESGUID", Answer.DespatchAdviceId.Get(), Answer.DespatchAdviceUUID.Get(),
                    Answer.EnvelopeUUID.Get(), {102, "Satış İrsaliyesi", 220, "Satınalma İade İrsaliyesi"}),
                Answer.DespatchAdviceUUID.Get());
        }
        return result;
    }
    return StatusErrorText(status, Answer.Status, Answer.TraceId, Answer.StatusDescription,
                           Answer.StatusDetails);
}

std::string TdmSEN::HandleGrowersAnswer(const growers::SendDocumentResponse& Answer) {
    const std::int64_t status = Answer.StatusEnumValue.Get();
    if (!IsStatusOk(status)) {
        return StatusErrorText(status, Answer.Status, Answer.TraceId, Answer.StatusDescription,
                               Answer.StatusDetails);
    }
    if (Answer.DocumentId.Get().empty() || Answer.DocumentUuid.Get().empty()) {
        return Unclear(NoIdentifiersText);
    }
    WriteAccepted("UPDATE VE_MUSTAHSIL SET DOCUMENTNO = :P0, EGROWGUID =:P1,EGROWSTATUS = :P2" +
                      ReceiptFilter(fReceiptID),
                  {Variant(Answer.DocumentId.Get()), Variant(Answer.DocumentUuid.Get()),
                   Variant(Answer.StatusDescription.Get())},
                  Answer.DocumentUuid.Get());
    return "ok";
}

// A refused duplicate whose claim gave the row the number and UUID SEN holds the document under is sent: the
// send loop must not take it for a refusal and put the row back to be sent under a new UUID. SEN's text stays
// in the log.
std::string TdmSEN::Claimed(const std::string& Refusal, const std::string& Related, const std::string& Uuid) {
    if (!Related.empty()) {
        return Refusal + Related;
    }
    if (Uuid.empty() || Uuid.find(TestMarkerUid) != std::string::npos) {
        return Unclear(Refusal);
    }
    Log(Refusal + CrLf + "Belge numarası ve ETTN SEN'deki kayıttan alındı.", 0);
    return "ok";
}

bool TdmSEN::ReconcileSenSentInvoice(einvoice::FilterDocumentDateType FilterDateType,
                                     platform::db::DateTime Start, platform::db::DateTime End,
                                     TDocumentType DocumentType) {
    einvoice::GetInvoiceListRequest request;
    request.FilterDateType = FilterDateType;
    request.StartDate = ToSoap(Start);
    request.EndDate = ToSoap(platform::db::DateTime(End.Days() + 1.0));
    request.DocumentDirection = einvoice::DocumentDirection::Outgoing;
    if (!Servis) {
        throw std::runtime_error("e-Fatura " + std::string(NoProxyText));
    }
    einvoice::GetInvoiceListResponse answer;
    try {
        answer = Servis->GetInvoiceList(Tickets().Get(TicketAccount(), DocumentType), request);
    } catch (const std::exception& e) {
        ForgetRefusedToken(DocumentType, e);
        throw;
    }
    const std::vector<einvoice::InvoiceInfoDTO>& list = answer.InvoiceList.Get();
    if (IsStatusOk(answer.StatusEnumValue.Get())) {
        const std::string receiptNo = HeaderText("RECEIPTNO");
        for (const einvoice::InvoiceInfoDTO& entry : list) {
            std::int64_t gibStatus = 0;
            try {
                std::size_t used = 0;
                const std::string text = foundation::TrimStr(entry.GibStatus.Get());
                gibStatus = std::stoll(text, &used);
                if (used != text.size()) {
                    continue;
                }
            } catch (const std::exception&) {
                continue;  // a status that is no number is no match
            }
            if (gibStatus != 1300 || entry.DocumentId.Get() != receiptNo) {
                continue;
            }
            WriteAccepted(
                "UPDATE INVOICE SET DOCUMENTNO = :P0, EINVGUID =:P1, EENVGUID =:P2,EINVSTATUS = :P3" +
                    ReceiptFilter(fReceiptID),
                {Variant(entry.DocumentId.Get()), Variant(entry.InvoiceUUID.Get()),
                 Variant(entry.EnvelopeUUID.Get()), Variant(entry.Status.Get())},
                entry.InvoiceUUID.Get());
            return true;
        }
    }
    if (list.empty() && FilterDateType == einvoice::FilterDocumentDateType::DocumentDate) {
        return ReconcileSenSentInvoice(einvoice::FilterDocumentDateType::CreateDate, Start, End,
                                       DocumentType);
    }
    return false;
}

}  // namespace morvant::integrators::sen
