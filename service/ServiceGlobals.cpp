/*
 * Defines the service's process-wide values with their starting values, and builds the report text
 * for a failed SQL step.
 */
#include "service/ServiceGlobals.h"

namespace morvant::service {

std::string PrgPath;
bool SendingBusy = false;
std::uint8_t ServiceState = 0;
std::int32_t NoEntegratorWarnCount = 0;
std::string StopMessageSuffix;
std::string CustomsExportAlias = DefaultCustomsExportAlias;

// The step is quoted, the message bracketed, and the lines are joined with CRLF.
std::string SqlErrorText(const std::string& Step, const std::string& Sql, const std::string& Message) {
    return "\"" + Step + "\" SQL Hatası meydana geldi.\r\nİlgili SQL Metni : " + Sql +
           "\r\n\r\nİlgili Hata Metni : \r\n[" + Message + "]";
}

}  // namespace morvant::service
