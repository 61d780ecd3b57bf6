#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Variant.h"

// The texts the SEN adapter logs and answers, and its small SQL helpers.
namespace morvant::integrators::sen {

inline constexpr const char* OfflineDocumentToken = "OFFLINEDOCUMENT";
inline constexpr const char* MissingDefinitionsText = "Özel Entegratör Tanımlarınız Eksik";
inline constexpr const char* TokenFailedText = "Token alma başarısız!!";
inline constexpr const char* NoSendText = "/NOSEND parametresi gönderimi Engelledi.";
inline constexpr const char* UblFailedText = "UBL belge oluşturulamadı. (Hata : ";
inline constexpr const char* SendFailedText = " Gönderim(SendeDocumentData) hatası : ";
inline constexpr const char* ArchiveSendFailedText = " Gönderim(SendEArchiveData) hatası : ";
inline constexpr const char* UnknownErrorText = "Bilinmeyen Hata !";
inline constexpr const char* WrongUidText = "Hatalı UID :";
inline constexpr const char* TestAlias = "test@etiket";
inline constexpr const char* TestMarkerUid = "11-2222-33";
inline constexpr const char* ArchiveErrorHead = "* Hata : [ ";
// Answers where SEN's own answer leaves the document unsent or unknown; the document is tried again on the
// next tick, when SEN reports it as sent and the reconciliation finds it.
inline constexpr const char* NoStatusText = "SEN cevabında durum bilgisi yok, belge gönderilmiş sayılmadı.";
inline constexpr const char* NoIdentifiersText =
    "SEN cevabında belge numarası veya UUID yok, belge gönderilmiş sayılmadı.";
inline constexpr const char* DuplicateNotFoundText =
    "SEN belgenin daha önce gönderildiğini bildirdi, ancak belge SEN listesinde bulunamadı.";
inline constexpr const char* ReconcileFailedText =
    "SEN belgenin daha önce gönderildiğini bildirdi, ancak SEN listesi sorgulanamadı : ";
inline constexpr const char* NoProxyText = "servis adresi tanımlı değil";

// Runs a statement on the connection, the values bound to :P0, :P1, ...; the number of rows changed.
std::int64_t ExecBound(platform::db::Connection* Db, const std::string& Sql,
                       const std::vector<platform::db::Variant>& Values);
// Opens a SELECT the same way.
void OpenBound(platform::db::Query& Query, platform::db::Connection* Db, const std::string& Sql,
               const std::vector<platform::db::Variant>& Values);

}  // namespace morvant::integrators::sen
