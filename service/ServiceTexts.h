#pragma once

// The service's fixed names and the texts its users see in the console and the log.
namespace morvant::service {

inline constexpr const char* ServiceName = "eDocumentSendingService";
inline constexpr const char* ServiceDisplayName = "Pelorix© eBelge Gönderim Hizmeti";
inline constexpr const char* ServiceLongDescription =
    "Pelorix eArşiv Fatura, eFatura ve eMüstahsil Belge Gönderim Servisi.";
inline constexpr const char* ServiceEventSourceName = "Pelorix eBelge Gönderim Hizmeti";
inline constexpr const char* ConsoleTitleText = "Pelorix© eBelge Gönderim Hizmeti yüklemesi";
inline constexpr const char* ProgramName = "Morvant";

inline constexpr const char* NotInstalledText =
    "\"Pelorix© eBelge Gönderim Hizmeti\" sadece servis olarak çalışır. \r\nLütfen servis olarak yükleyin";
inline constexpr const char* AlreadyInstalledText =
    "Servis zaten yüklüdür.\r\n\r\n\"Pelorix© eBelge Gönderim Hizmeti\" sadece servis olarak çalışır. "
    "\r\nLütfen servis olarak yükleyin";
inline constexpr const char* OnlyAsServiceSuffix = " sadece servis olarak çalışır.";
inline constexpr const char* StartedSuffix = " çalıştı.";

// Begins the log line of a tick, and of the installation's check, while sending waits for the operator.
inline constexpr const char* SendingHeldText = "Gönderim bekliyor, hiçbir hesap gönderim yapmıyor: ";

inline constexpr const char* ExportOpeningText = "Log dosyası açılıyor. Lütfen bekleyiniz...";
inline constexpr const char* ExportEmptyText = "Henüz herhangi bir olay meydana gelmemiş.";
inline constexpr const char* ExportNoJournalText =
    "Bu makinede sistem günlüğü (journald) çalışmıyor: dışa aktarılacak olay kaydı yok. Hizmetin satırları "
    "günlük dosyasında: ";
inline constexpr const char* ExportFailedText =
    "Olay kayıtları dışa aktarılamadı: journalctl hata ile bitti (sistem günlüğüne erişim yok mu?).";

}  // namespace morvant::service
