#pragma once

#include <string>

#include "core/dseDocumentBase.h"
#include "integrators/dtp/edespatch/DTPeDesPatchService.h"
#include "integrators/dtp/egrowers/DTPeGrowersService.h"
#include "integrators/dtp/einvoice/EFaturaDTPWebService.h"

// DTP's answer to one sent document: the result text of the send and the write-back of the number, UUIDs
// and status into the document's row of the current company and period, through the module's write-back.
// DTP's values reach the database as bound parameters only; an empty value never overwrites a stored one.
// An answer that leaves open whether DTP holds the document (accepted without number and UUID, an invalid
// UUID, a result DTP added later) is marked unclear on the module, so that the document keeps the UUID it
// went out with.
namespace morvant::integrators::dtp {

// Marks a UUID that DTP answers for a document it could not give a real one.
inline constexpr const char* InvalidUUIDMark = "11-2222-33";
// The result when DTP reports an error without saying which.
inline constexpr const char* UnknownErrorText = "Bilinmeyen Hata !";
// DTP reported the document accepted without the number and UUID it holds it under.
inline constexpr const char* NoIdentifiersText =
    "(DTP) Belgenin alındığı bildirildi, ancak cevapta belge numarası veya ETTN yok.";

std::string HandleInvoiceAnswer(const einvoice::EnvelopeStateResult& Answer, int ReceiptID,
                                core::TdataModuleDocument& Module);
std::string HandleEArchiveAnswer(const einvoice::EArchiveStateResult& Answer, int ReceiptID,
                                 core::TdataModuleDocument& Module);
std::string HandleDespatchAnswer(const edespatch::EnvelopeStateResult& Answer, int ReceiptID,
                                 core::TdataModuleDocument& Module);
std::string HandleGrowersAnswer(const egrowers::ReceiptPackResult& Answer, int ReceiptID,
                                core::TdataModuleDocument& Module);

}  // namespace morvant::integrators::dtp
