#pragma once

#include <stdexcept>
#include <string>

#include "foundation/WriteBackJournal.h"
#include "foundation/uUtility_eBelge.h"

// A document on its way to the integrator, and what its row says when the outcome of its send is unclear: the
// request went out but no answer says whether the integrator took it. Such a document keeps the UUID it went
// out with, so the selection does not take it again and a later send carries the same ETTN, which the
// integrator's duplicate check recognises; it does not count as sent, and its status text names the doubt.
namespace morvant::core {

using foundation::TDocumentType;

// The row of the document being sent, as the send loop names it to the module.
struct TSendRecord {
    std::string Account;  // the journal's account key (foundation::WriteBackAccount)
    int CompanyID = 0;
    TDocumentType Kind = TDocumentType::dteInvoice;
    int ReceiptID = 0;
};

// The record that the document is on its way could not be kept (the write-back journal refused it): the
// request must not leave, and nothing of the document has. Its text says so and why.
class SendRecordRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The words every unclear outcome's status text starts with, so that an operator finds such documents.
inline constexpr const char* UnclearOutcomeMark = "Gönderimin sonucu belirsiz";

// The status text of an unclear outcome: the mark, the reason, the UUID and what to do.
std::string UnclearOutcomeText(const std::string& Reason, const std::string& UUID);

// The statement that records the document as sent under UUID with that status text: the UUID column, the
// status text (a producer receipt, which has none, the mark in its status), and an offline preparation's
// "OFFL" cleared, so that the row is no longer due and the selection does not take it again. OnlyUnsettled:
// only while the row is still due (its UUID column empty or still "OFFL"), for a record written after the
// process ended.
foundation::PendingWriteBack UnclearOutcomeWriteBack(const TSendRecord& Record, const std::string& UUID,
                                                     const std::string& Text, bool OnlyUnsettled);

// What the row shows once that statement is in: the UUID in the kind's GUID column (with OnlyUnsettled, any
// UUID: an outcome written before may carry the integrator's) and, read back, no longer due, so that it is
// not selected again.
foundation::RowReadBack UnclearOutcomeRow(const TSendRecord& Record, const std::string& UUID,
                                          const std::string& Number, bool OnlyUnsettled);

}  // namespace morvant::core
