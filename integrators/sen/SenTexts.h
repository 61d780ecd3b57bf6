#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "foundation/uUtility_eBelge.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Variant.h"

// The texts the SEN adapter logs and answers, and its small SQL helpers.
namespace morvant::integrators::sen {

using foundation::TDocumentType;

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
inline constexpr const char* TestAliasNotSentText = "Belge gönderilmedi: alıcının etiketi bir test etiketi.";
inline constexpr const char* TestMarkerUid = "11-2222-33";
inline constexpr const char* ArchiveErrorHead = "* Hata : [ ";
// Answers that leave open whether SEN holds the document: the send loop keeps the UUID the document went out
// with, so that it is never sent again under another.
inline constexpr const char* NoIdentifiersText =
    "SEN belgeyi aldığını bildirdi, ancak cevapta belge numarası veya ETTN yok.";
inline constexpr const char* DuplicateNotFoundText =
    "SEN belgenin daha önce gönderildiğini bildirdi, ancak belge SEN listesinde bulunamadı.";
inline constexpr const char* ReconcileFailedText =
    "SEN belgenin daha önce gönderildiğini bildirdi, ancak SEN listesi sorgulanamadı : ";
inline constexpr const char* UnknownStatusText = "SEN cevabındaki durum tanınmıyor : ";
inline constexpr const char* NoProxyText = "servis adresi tanımlı değil";

// What a send whose document could not be built answers: UblFailedText with the reason, but the refused
// record of the send (the write-back journal's) in its own words, since the document itself was sound.
std::string BuildFailureText(const std::exception& Error);
// What a send answers that failed on its way (SEN's fault, a failure before the request left, or one after,
// whose doubt the send loop names instead) or after SEN's answer: the kind's caption, Failed (SendFailedText
// or ArchiveSendFailedText) and the reason.
std::string SendFailureText(TDocumentType Kind, const char* Failed, const std::string& Reason);

// Opens a SELECT on the connection, the values bound to :P0, :P1, ....
void OpenBound(platform::db::Query& Query, platform::db::Connection* Db, const std::string& Sql,
               const std::vector<platform::db::Variant>& Values);
// " WHERE " with the filter of the company and period at work and the receipt's ID.
std::string ReceiptFilter(int ReceiptID);

}  // namespace morvant::integrators::sen
