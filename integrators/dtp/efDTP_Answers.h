#pragma once

#include <string>

#include "integrators/dtp/edespatch/DTPeDesPatchService.h"
#include "integrators/dtp/egrowers/DTPeGrowersService.h"
#include "integrators/dtp/einvoice/EFaturaDTPWebService.h"
#include "platform/db/Connection.h"

// DTP's answer to one sent document: the result text of the send and the write-back of the number, UUIDs
// and status into the document's row of the current company and period. DTP's values reach the database as
// bound parameters only; an empty value never overwrites a stored one.
namespace morvant::integrators::dtp {

// Marks a UUID that DTP answers for a document it could not give a real one.
inline constexpr const char* InvalidUUIDMark = "11-2222-33";
// The result when DTP reports an error without saying which.
inline constexpr const char* UnknownErrorText = "Bilinmeyen Hata !";

std::string HandleInvoiceAnswer(const einvoice::EnvelopeStateResult& Answer, int ReceiptID,
                                platform::db::Connection* Db);
std::string HandleEArchiveAnswer(const einvoice::EArchiveStateResult& Answer, int ReceiptID,
                                 platform::db::Connection* Db);
std::string HandleDespatchAnswer(const edespatch::EnvelopeStateResult& Answer, int ReceiptID,
                                 platform::db::Connection* Db);
std::string HandleGrowersAnswer(const egrowers::ReceiptPackResult& Answer, int ReceiptID,
                                platform::db::Connection* Db);

}  // namespace morvant::integrators::dtp
