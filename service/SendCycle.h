#pragma once

#include <optional>
#include <string>

#include "foundation/uUtility_eBelge.h"
#include "platform/db/DateTime.h"

// The pieces of the send cycle that follow from an integrator account's code and its company: the adapter
// class, the document kind and the selection of the documents waiting to be sent.
namespace morvant::service {

// The adapter class that sends for an account code (compared exactly); empty for a code without one.
std::string AdapterClassName(const std::string& Code);

// The document kind an account code sends: "_eArsiv" e-archive invoices, "_eIrsaliye" despatch advices,
// "_eMustahsil" producer receipts, a code without "_" e-invoices. Any other suffix has no selection.
std::optional<foundation::TDocumentType> DocumentKindFromCode(const std::string& Code);

// The selection of the current company's unsent documents of a kind, dated from 1 January of StartYear.
// AutoSend and AutoSendReceipt choose the sales types of an e-archive selection. Producer receipts are also
// dated from the account's registration for them (KindRegisterDate), when it has one.
std::string DocumentSelectionSql(
    foundation::TDocumentType Kind, int StartYear, bool AutoSend, bool AutoSendReceipt,
    const std::optional<platform::db::DateTime>& KindRegisterDate = std::nullopt);

// The document's customer (TAXNO, TCNO, GIBETIKET of ACT) found through the kind's own document table;
// parameters :RID and :CID.
std::string CustomerQuerySql(foundation::TDocumentType Kind);

// Logs the documents built without their view since the last call: one line per missing stylesheet, naming
// the file and the documents.
void LogDocumentsWithoutView();

}  // namespace morvant::service
