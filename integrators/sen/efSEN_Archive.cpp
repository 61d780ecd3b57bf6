/*
 * Sends one e-archive invoice to SEN and writes SEN's answer back to the INVOICE row.
 * SendEArchiveData runs the base send step, gets and stores the token, builds the document bytes,
 * and picks SendEReceipt or SendDocument from the invoice's SALESTYPE. The answer then goes to
 * HandleArchiveAnswer, which writes the number and UUID on acceptance. On a duplicate it calls
 * ReconcileSenSentArchiveInvoice, which looks the receipt up in SEN's own document list. Results
 * are plain text: "ok" for an accepted answer, otherwise a reason that the caller keeps.
 */
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/DocumentFolders.h"
#include "foundation/CompanyContext.h"
#include "foundation/LogFile.h"
#include "foundation/ServerProgramPath.h"
#include "foundation/TextUtils.h"
#include "integrators/sen/SenTexts.h"
#include "integrators/sen/efSEN.h"

namespace morvant::integrators::sen {

using foundation::Log;
using platform::db::Variant;

namespace {

// "(description/details)" when SEN gave a description.
std::string Detail(const earchive::SendInvoiceResponse& Answer) {
    // An empty description gives empty text even when details exist. For description "A" and
    // details "B" the result is "(A/B)".
    if (Answer.StatusDescription.Get().empty()) {
        return {};
    }
    return "(" + Answer.StatusDescription.Get() + "/" + Answer.StatusDetails.Get() + ")";
}

// The last form of an e-archive result: no trailing comma and line break, trimmed, brackets closed.
std::string FinalForm(std::string Result) {
    // The size check keeps compare inside the string. For example, "x,\r\n" (size 4) becomes "x".
    if (Result.size() >= 3 && Result.compare(Result.size() - 3, 3, ",\r\n") == 0) {
        Result.erase(Result.size() - 3);
    }
    Result = foundation::TrimStr(Result);
    // A '[' anywhere in the text adds " ]", so "[x" becomes "[x ]".
    if (Result.find('[') != std::string::npos) {
        Result += " ]";
    }
    return Result;
}

// The file name of the offline copy when UID is a bare name, else none.
std::optional<std::filesystem::path> OfflineCopy(const std::string& Uid) {
    // Rejects empty names, "." and "..", and any name with a slash or backslash. Only a bare name
    // is joined as <uid>.xml under the offline output folder.
    if (Uid.empty() || Uid.find_first_of("/\\") != std::string::npos || Uid == "." || Uid == "..") {
        return std::nullopt;
    }
    return std::filesystem::path(foundation::ServerProgramPath + core::XmlOutOffLineDir) / (Uid + ".xml");
}

}  // namespace

// FileTag is set from the document type's prefix before the base step runs. An empty text from the
// base step ends the call with that empty text, so nothing is built or sent.
std::string TdmSEN::SendEArchiveData(int ReceiptID, const std::string& FaturaTipi, bool iseDocOffLine,
                                     const std::string& UseExistsETTN, TDocumentType DocumentType) {
    FileTag = std::string(foundation::DocumentFilePrefixes[DocumentType]);
    std::string result = "ok";
    result = TdataModuleDocument::SendEArchiveData(ReceiptID, FaturaTipi, iseDocOffLine, UseExistsETTN,
                                                   DocumentType);
    if (result.empty()) {
        return result;
    }
    // Test mode sends nothing, so it needs no token either.
    const bool testMode = TestMode();
    const std::string token =
        testMode ? std::string()
                 : GetTicket(false, TDocumentType::dteArchiveInvoice, false, TRegisterType::rtToken);
    // The token is stored per account and document type. ReconcileSenSentArchiveInvoice later
    // reads it back through Tickets().Get.
    if (!testMode) {
        Tickets().Set(TicketAccount(), DocumentType, token);
    }
    CurrentToken = token;

    core::ByteArray content;
    try {
        // The document is built even in test mode, so a build error is still reported before the
        // test-mode early return.
        content =
            GenerateEDocumentByte_Data(ReceiptID, FaturaTipi, "", DocumentType, iseDocOffLine, UseExistsETTN);
    } catch (const std::exception& e) {
        return BuildFailureText(e);
    }
    if (testMode) {
        Log(NoSendText, 1);
        return "ok";
    }
    // An empty token means no request goes out, and the invoice keeps the token failure text.
    if (token.empty()) {
        return TokenFailureText();
    }

    std::optional<earchive::SendInvoiceResponse> answer;
    try {
        earchive::SendEArchiveInvoiceRequest request;
        request.SendingType = earchive::SendingType::KAGIT;
        request.IsOnlineSale = false;
        request.InvoiceData = content;

        platform::db::Query salesType;
        OpenBound(salesType, DBConnection(),
                  "SELECT SALESTYPE FROM INVOICE  WHERE " + foundation::GetCompanyPeriodFilter() +
                      " AND RECEIPTID = " + std::to_string(ReceiptID),
                  {});
        // SendEReceipt is chosen only when the SALESTYPE row exists, is not null and trims to "6".
        // A missing row or a null value gives SendDocument.
        const bool eReceipt = !salesType.IsEmpty() && !salesType.Fields(0).IsNull() &&
                              foundation::TrimStr(salesType.Fields(0).AsString()) == "6";
        // A missing proxy throws into the catch below, so it is reported as a send failure rather
        // than escaping.
        if (!ServiceArchive) {
            throw std::runtime_error("e-Arşiv " + std::string(NoProxyText));
        }
        answer = CarryDocument(eReceipt ? "SendEReceipt" : "SendDocument", [&] {
            return eReceipt ? ServiceArchive->SendEReceipt(token, request)
                            : ServiceArchive->SendDocument(token, request);
        });
    } catch (const std::exception& e) {
        // This invoice keeps the reason and the tick goes on; a failure after the request went out was marked
        // as a doubt.
        ForgetRefusedToken(DocumentType, e);
        return SendFailureText(DocumentType, ArchiveSendFailedText, e.what());
    }

    try {
        // Exceptions from answer handling, such as a failed write-back or reconciliation, are
        // logged and returned as they are. Only normal results pass through FinalForm.
        result = HandleArchiveAnswer(*answer, DocumentType);
    } catch (const std::exception& e) {
        result = SendFailureText(DocumentType, ArchiveSendFailedText, e.what());
        Log(result, 1);
        return result;
    }
    return FinalForm(result);
}

std::string TdmSEN::HandleArchiveAnswer(const earchive::SendInvoiceResponse& Answer,
                                        TDocumentType DocumentType) {
    using earchive::SendInvoiceMethodReturnStatus;
    const std::string uuid = Answer.InvoiceUUID.Get();
    if (Answer.Status == SendInvoiceMethodReturnStatus::Accepted ||
        Answer.Status == SendInvoiceMethodReturnStatus::AcceptedAsDraft) {
        // An accepted answer without both a UUID and a number is marked unclear and returned as
        // that text.
        if (uuid.empty() || Answer.InvoiceId.Get().empty()) {
            return Unclear(NoIdentifiersText);
        }
        // This test reads the member fDocumentType, not the DocumentType parameter, and the copy
        // is named from the member UID.
        if (fDocumentType == TDocumentType::dteArchiveInvoice) {
            if (const auto copy = OfflineCopy(UID); copy && std::filesystem::exists(*copy)) {
                std::filesystem::remove(*copy);
            }
        }
        if (uuid.find(TestMarkerUid) != std::string::npos) {
            // SEN holds the invoice under the UUID it was sent with, not under one it marks as invalid: the
            // number is written, the UUID is left to the send loop.
            WriteAccepted(
                "UPDATE INVOICE SET  DOCUMENTNO = :P0, EINVSTATUS = NULL" + ReceiptFilter(fReceiptID),
                {Variant(Answer.InvoiceId.Get())}, {});
            SetAnswerUnclear(WrongUidText + uuid);
            return std::string(ArchiveErrorHead) + "\r\n" + WrongUidText + uuid + "\r\n" + Detail(Answer);
        }
        // EARCHGUID and EENVGUID both get the invoice UUID, and EINVSTATUS becomes NULL.
        WriteAccepted(
            "UPDATE INVOICE SET  EARCHGUID = :P0, DOCUMENTNO = :P1, EINVSTATUS = NULL, EENVGUID =:P2" +
                ReceiptFilter(fReceiptID),
            {Variant(uuid), Variant(Answer.InvoiceId.Get()), Variant(uuid)}, uuid);
        return "ok";
    }
    // A duplicate is recognised either when a stored status value has low 32 bits of 100 or when
    // the status is DuplicateID. The search then spans the header's INSERTDATE day.
    if ((Answer.StatusEnumValue.Stored() && StatusLow32(Answer.StatusEnumValue.Get()) == 100) ||
        Answer.Status == SendInvoiceMethodReturnStatus::DuplicateID) {
        const platform::db::DateTime inserted = HeaderDate("INSERTDATE");
        return Reconciled([&] {
            return ReconcileSenSentArchiveInvoice(earchive::FilterDocumentDateType::DocumentDate, inserted,
                                                  inserted, DocumentType);
        });
    }
    // With description "A", details "B" and trace "T", the text is the head, "\r", "A/B TraceId
    // (T),", "\r\n" and then "(A/B)".
    const std::string refusal = std::string(ArchiveErrorHead) + "\r" + Answer.StatusDescription.Get() + "/" +
                                Answer.StatusDetails.Get() + " TraceId (" + Answer.TraceId.Get() + ")," +
                                "\r\n" + Detail(Answer);
    // A known refusing status only returns the text; only an unknown one also marks the answer
    // unclear.
    if (!Answer.Status.Known()) {
        // A status SEN added later says neither that it took the invoice nor that it refused it.
        SetAnswerUnclear(UnknownStatusText + Answer.Status.UnknownText());
    }
    return refusal;
}

bool TdmSEN::ReconcileSenSentArchiveInvoice(earchive::FilterDocumentDateType FilterDateType,
                                            platform::db::DateTime Start, platform::db::DateTime End,
                                            TDocumentType DocumentType) {
    earchive::GetDocumentListRequest request;
    request.FilterDateType = FilterDateType;
    request.StartDate = ToSoap(Start);
    // One day is added to End so the whole end day is covered. With Start = End = day D, the
    // request runs from D to D+1.
    request.EndDate = ToSoap(platform::db::DateTime(End.Days() + 1.0));
    earchive::GetDocumentListResponse answer;
    try {
        // A refused token is forgotten and the exception is rethrown. It reaches
        // SendEArchiveData's catch around HandleArchiveAnswer.
        answer = ServiceArchive->GetDocumentList(Tickets().Get(TicketAccount(), DocumentType), request);
    } catch (const std::exception& e) {
        ForgetRefusedToken(DocumentType, e);
        throw;
    }
    const std::vector<earchive::EarchiveInvoiceDTO>& list = answer.EarchiveInvoices.Get();
    // Entries are scanned only on an OK status. The first entry whose DocumentId equals the
    // header's RECEIPTNO is written, here with EINVSTATUS set to an empty string rather than NULL.
    if (IsStatusOk(answer.StatusEnumValue.Get())) {
        const std::string receiptNo = HeaderText("RECEIPTNO");
        for (const earchive::EarchiveInvoiceDTO& entry : list) {
            if (entry.DocumentId.Get() != receiptNo) {
                continue;
            }
            WriteAccepted(
                "UPDATE INVOICE SET DOCUMENTNO = :P0, EARCHGUID =:P1, EENVGUID =:P2,EINVSTATUS = ''" +
                    ReceiptFilter(fReceiptID),
                {Variant(entry.DocumentId.Get()), Variant(entry.InvoiceUUID.Get()),
                 Variant(entry.InvoiceUUID.Get())},
                entry.InvoiceUUID.Get());
            return true;
        }
    }
    // The call is retried once, by creation date, when the document-date list comes back empty,
    // whatever the status was. The retry cannot recurse further because its filter is CreateDate.
    if (list.empty() && FilterDateType == earchive::FilterDocumentDateType::DocumentDate) {
        return ReconcileSenSentArchiveInvoice(earchive::FilterDocumentDateType::CreateDate, Start, End,
                                              DocumentType);
    }
    // False means no listed document matched this receipt.
    return false;
}

}  // namespace morvant::integrators::sen
