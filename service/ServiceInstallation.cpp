#include "service/ServiceInstallation.h"

#include <exception>
#include <vector>

#include "foundation/LogFile.h"
#include "platform/service/Console.h"
#include "platform/service/SystemdUnit.h"
#include "service/ServiceTexts.h"

namespace morvant::service {
namespace {

using foundation::Log;
namespace ps = platform::service;

// The refusal of a check whose question was answered "Vazgeç", or was not asked at all: then the cause is
// said, since no question showed it, and the refusal is not the user's.
std::string RefusalText(int code, const std::optional<bool>& answer, const std::string& cause) {
    const std::string refused =
        "eBelge Gönderim Hizmetinin kurulumu yapılmadı.(" + std::to_string(code) + ")";
    if (answer.has_value()) {
        return "Kullanıcı talebiyle, " + refused;
    }
    return cause +
           ". Soruyu cevaplayacak bir terminal olmadığından cevap \"Vazgeç\" sayıldı; kurmak için komutu bir "
           "terminalde çalıştırın. " +
           refused;
}

constexpr const char* NoConnectionCause = "Veritabanıyla bağlantı kurulamadı";
constexpr const char* NoAccountCause =
    "EINVENTEGRATOR tablosunda kayıt tarihi (EFATURAREGISTERDATE, EARSIVREGISTERDATE ya da "
    "EIRSALIYEREGISTERDATE) olan bir entegratör hesabı bulunamadı";

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : ", ") + item;
    }
    return text;
}

std::string ArgumentsText(const std::vector<std::string>& args) {
    std::string text = "systemctl";
    for (const auto& a : args) {
        text += " " + a;
    }
    return text;
}

// systemctl only knows units in its own folders on a machine that systemd runs; elsewhere the log says what
// was not done.
void CallSystemctl(const std::filesystem::path& unitDir, const std::vector<std::string>& args,
                   bool reportFailure) {
    if (!ps::SystemdManages(unitDir)) {
        Log("systemd bu birimi yönetmiyor, çağrılmadı: " + ArgumentsText(args), 0);
        return;
    }
    const ps::ProgramResult result = ps::Systemctl(args);
    if (!result.Started) {
        Log("systemctl başlatılamadı: " + ArgumentsText(args), 1);
    } else if (result.ExitCode != 0 && reportFailure) {
        Log(ArgumentsText(args) + " : çıkış kodu " + std::to_string(result.ExitCode), 1);
    }
}

}  // namespace

std::optional<bool> ConfirmOnTerminal(const std::string& Question) {
    if (!ps::HasTerminal()) {
        return std::nullopt;
    }
    return ps::AskOnTerminal(Question, {"Hizmeti Kur", "Vazgeç"}, 1) == 0;
}

int CheckBeforeInstall(const InstallationSite& Site) {
    if (!Site.Connect()) {
        Log("1.Entegratör Ayarları Açma Hatası : (Bağlantı mevcut Değil!)", 1);
        const std::string errors = Site.ConnectionErrors ? Site.ConnectionErrors() : std::string();
        // The one who answers sees why, not only that, the connection failed.
        const std::string question =
            errors.empty() ? std::string(NoConnectionQuestion)
                           : "Hata içeriği : " + errors + "\r\n" + std::string(NoConnectionQuestion);
        if (const std::optional<bool> answer = Site.Confirm(question); !answer.value_or(false)) {
            Log(RefusalText(ExitNoDatabaseConnection, answer, NoConnectionCause), 2);
            Log("Sunucu parametreleri : \r\n\r\nSunucu Adı : " + Site.ServerName +
                    "\r\nVeritabanı : " + Site.DataBaseName + "\r\nKullanıcı  : " + Site.SQlUserName +
                    "\r\nHata içeriği : \"" + errors + "\"\r\nParola : **********",
                0);
            return ExitNoDatabaseConnection;
        }
    }
    // Installing goes on: the service is needed to send once the operator has looked. Said here (and by the
    // installer's echo on its standard error, once), so that the one who installs knows why nothing goes out.
    if (const std::string held = Site.SendingHeld ? Site.SendingHeld() : std::string(); !held.empty()) {
        Log(std::string(SendingHeldText) + held, 1);
    }
    try {
        if (Site.CountAccounts() == 0) {
            if (const std::optional<bool> answer = Site.Confirm(NoAccountQuestion); !answer.value_or(false)) {
                Log(RefusalText(ExitNoIntegratorAccount, answer, NoAccountCause), 2);
                return ExitNoIntegratorAccount;
            }
        }
    } catch (const std::exception& e) {
        Log(std::string("3.Entegratör Ayarları Açma Hatası : (") + e.what() + ")", 1);
    }
    // Not a refusal: the templates may be copied after installing. But until they are, every document of
    // their kinds fails to build, so the one who installs hears it now.
    if (const std::vector<std::string> missing =
            Site.MissingTemplates ? Site.MissingTemplates() : std::vector<std::string>();
        !missing.empty()) {
        Log("Belge şablonları bulunamadı: " + Joined(missing) +
                ". Şablonlar yerine konana kadar bu belge türlerinin her gönderimi başarısız olacak.",
            2);
    }
    return 0;
}

int InstallServiceUnit(const std::filesystem::path& UnitDir, const std::filesystem::path& Executable,
                       bool StartAfterInstall, const std::vector<std::filesystem::path>& Folders) {
    try {
        ps::WriteUnitFile(UnitDir,
                          ps::UnitFileText(ServiceDisplayName, ServiceLongDescription, Executable, Folders));
    } catch (const std::exception& e) {
        Log(std::string("Hizmet kurulamadı : ") + e.what(), 1);
        return 1;
    }
    Log(InstallSucceededText, 0);
    Log("Hizmet Yüklendi.", 0);
    CallSystemctl(UnitDir, {"daemon-reload"}, true);
    CallSystemctl(UnitDir, {"enable", ps::UnitFileName}, true);
    if (StartAfterInstall) {
        CallSystemctl(UnitDir, {"start", ps::UnitFileName}, true);
    }
    return 0;
}

int UninstallServiceUnit(const std::filesystem::path& UnitDir) {
    // A failing stop is not reported: the service may simply not be running.
    CallSystemctl(UnitDir, {"stop", ps::UnitFileName}, false);
    CallSystemctl(UnitDir, {"disable", ps::UnitFileName}, false);
    try {
        if (!ps::RemoveUnitFile(UnitDir)) {
            platform::service::WriteConsoleText(std::string("\"") + ServiceDisplayName + "\" yüklü değil.");
            return 1;
        }
    } catch (const std::exception& e) {
        Log(std::string("Hizmet kaldırılamadı : ") + e.what(), 1);
        return 1;
    }
    CallSystemctl(UnitDir, {"daemon-reload"}, true);
    Log("Hizmet Kaldırıldı.", 0);
    return 0;
}

}  // namespace morvant::service
