#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/UBLErrors.h"
#include "foundation/SgkTaxNumber.h"

// Process-wide values of the service unit that the rest of the system reads. The company context
// (CurrentCompanyID, CurrentPeriodID) and ServerProgramPath live in foundation.
namespace morvant::service {

// The root folder as ReadSettings read it, before it is copied to ServerProgramPath.
extern std::string PrgPath;
// True from the first integrator row of a send cycle until the cycle's end.
extern bool SendingBusy;
// 3 after a service start, 0 after a stop.
extern std::uint8_t ServiceState;
// Cycles without a due integrator row (or failed ones); the warning is logged only when it reaches 1.
extern std::int32_t NoEntegratorWarnCount;
// Appended to the stop message and emptied after it.
extern std::string StopMessageSuffix;
// The UBL writer appends its error lines here; the send loop empties it before each document. One text,
// kept with the document model.
using core::UBLErrorText;
// The customs authority's mailbox alias to which the FIT integrator addresses export invoices; SYSTEM.INI
// may name another (section Service, CustomsExportAlias).
inline constexpr const char* DefaultCustomsExportAlias = "urn:mail:ihracatpk@gtb.gov.tr";
extern std::string CustomsExportAlias;
using foundation::DefaultSgkTaxNumber;
using foundation::SgkTaxNumber;
// The largest integrator answer taken, in megabytes (section Service, MaxAnswerMB).
inline constexpr int DefaultMaxAnswerMB = 64;

// Names of the send loop's transaction types: sales invoice, purchase return invoice, sales despatch,
// purchase return despatch.
inline const std::array<std::string, 4> TransTypeNames = {"Satış Faturası", "Satınalma İade Faturası",
                                                          "Satış İrsaliyesi", "Satınalma İade İrsaliyesi"};

enum class TeDocumentSendResultType {
    seSuccessSend,
    seRequriedFieldsAreNotEnough,
    seDataLengthIsNotEnough,
    seNoInternetConnection,
    seCantAccessProviderURL,
    seProviderNotAssigned,
    // The kind's working folders could not be made: its documents cannot be built; the folders' own log line
    // says why, once a tick.
    seFoldersNotMade
};

struct TeDocumentSendResult {
    TeDocumentSendResultType eDocumentSendResultType = TeDocumentSendResultType::seSuccessSend;
    std::string Description;
};

// The journal of integrator answers that wait for the database, in the root folder.
inline constexpr const char* WriteBackJournalFileName = "writeback.journal";
// Logged after the account code when an account's kept answers could not be written before it sends.
inline constexpr const char* PendingAnswersText =
    "hesabının saklanan cevapları veritabanına yazılamadı; hesap bu turda gönderim yapmıyor.";

// Begins the report of a lost database connection.
inline constexpr const char* LostConnectionTag = "P1047 :";

// An account is registered for its kind: an e-invoice, e-archive or e-despatch registration date makes any
// account registered, a producer-receipt date only a producer-receipt account (code "..._eMustahsil").
inline constexpr const char* RegisteredAccountFilter =
    "(EFATURAREGISTERDATE IS NOT NULL OR EARSIVREGISTERDATE IS NOT NULL OR EIRSALIYEREGISTERDATE IS NOT NULL "
    "OR (EMUSTAHSILREGISTERDATE IS NOT NULL AND CHARINDEX('_eMustahsil', ENTEGRATORCODE) > 0))";

// The integrator accounts that are due for automatic sending.
inline const std::string DueAccountFilter =
    std::string(
        "(((AUTOSENDDATE <= GETDATE()) OR (AUTOSENDDATE IS NULL)) AND ((AUTOSEND='1') OR "
        "(CHARINDEX('_eArsiv', ENTEGRATORCODE) > 0 AND AUTOSENDERECEIPT='1'))) AND ") +
    RegisteredAccountFilter;

// The report of a failed SQL step of the send cycle.
std::string SqlErrorText(const std::string& Step, const std::string& Sql, const std::string& Message);

}  // namespace morvant::service
