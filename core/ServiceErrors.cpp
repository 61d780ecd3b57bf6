/*
 * Maps the numeric error codes of the integrator services to fixed Turkish texts and writes them
 * to the log. GetServiceErrorText is a plain switch with no lookup state, and ShowServiceError
 * builds its log line from it, so both always agree on the text for a code.
 */
#include "core/ServiceErrors.h"

#include "foundation/LogFile.h"

namespace morvant::core {

std::string GetServiceErrorText(int code) {
    // Each code has its own fixed text, negative codes included (-1 and -89); the case labels are
    // not contiguous, so a code between them falls to default.
    switch (code) {
        case 2:
            return "XML validasyon hatası. ilgili Faturanın Sorgusunu inceleyin";
        case 5:
            return "Zaman aşımı oluştu, Tekrar deneyin !";
        case 6:
            return "Kullanıcı Kodu,Parola geçersiz !";
        case 7:
            return "Fatura Listele Hatası";
        case 8:
            return "eFatura Kullanıcı bilgisi Servisi Hatası";
        case 9:
            return "Belge İndir Servis hatası";
        case 10:
            return "Tüm Belgeleri indir Hatası";
        case 11:
            return "Fatura Gönderirken ilgili Fatura bulunamadı(SQLSorgu RowCount=0)";
        case 12:
            return "Fatura Gönderme servisi hatalı";
        case 13:
            return "Fatura Yanıtlama Hatası";
        case 14:
            return "Giden Fatura Sorgulama hatalı veya eksik UUID";
        case 15:
            return "Giden Fatura Sorgulama hatası";
        case 20:
            return "Gelen Fatura Sorgulama Hatası";
        case 100:
            return "Servislerden biri Döndürmesi gereken Kodu döndürmemiş (VAHİM bir DURUM)";
        case 102:
            return "Kullanıcılar Listesi alınamadı";
        case 300:
            return "Parametre Komut hatası, algılandı !";
        case 301:
            return "Parametresiz Çalıştırılmış olabilir";
        case -89:
            return "Bilinmeyen .NET hatası";
        case -1:
            return "\"eFatura\" Eklentisi bulunamadı";
        // Any other code still gives a text with the number kept, e.g. 42 gives "Bilinmeyen Servis
        // Hatası (42)".
        default:
            return "Bilinmeyen Servis Hatası (" + std::to_string(code) + ")";
    }
}

void ShowServiceError(int code) {
    const std::string number = std::to_string(code);
    // The number is prefixed in parentheses, e.g. 5 logs "(5) Zaman aşımı oluştu, Tekrar deneyin
    // !" with level 1.
    foundation::Log("(" + number + ") " + GetServiceErrorText(code), 1);
}

}  // namespace morvant::core
