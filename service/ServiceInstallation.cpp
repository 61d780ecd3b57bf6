#include "service/ServiceInstallation.h"

#include <exception>
#include <vector>

#include "core/DocumentsWithoutView.h"
#include "foundation/LogFile.h"
#include "platform/service/Console.h"
#include "platform/service/SystemdUnit.h"
#include "service/ServiceTexts.h"

namespace morvant::service {
namespace {

using foundation::Log;
namespace ps = platform::service;

// The refusal of a check whose question was answered "Vazgeç", or was not asked at all (then the refusal is
// not the user's). The cause is said either way: the one who reads the log later saw no question.
std::string RefusalText(int code, const std::optional<bool>& answer, const std::string& cause) {
    const std::string refused =
        "eBelge Gönderim Hizmetinin kurulumu yapılmadı.(" + std::to_string(code) + ")";
    if (answer.has_value()) {
        return cause + ". Kullanıcı talebiyle, " + refused;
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

// The question of a check, preceded by what the database said when there is something.
std::string QuestionWithErrors(const std::string& errors, const char* question) {
    return errors.empty() ? std::string(question)
                          : "Hata içeriği : " + errors + "\r\n" + std::string(question);
}

// Asks about installing without an account when none could be counted, naming why; answers the exit code.
int CheckAccounts(const InstallationSite& Site) {
    try {
        const AccountCount accounts = Site.CountAccounts();
        if (accounts.Count != 0) {
            return 0;
        }
        // A table that cannot be read is not an empty one: the question and the refusal say which.
        const std::string cause =
            accounts.Failure.empty()
                ? std::string(NoAccountCause)
                : "Entegratör hesapları EINVENTEGRATOR tablosundan okunamadı (" + accounts.Failure + ")";
        const std::string errors = accounts.Failure.empty() ? std::string() : accounts.Failure + "\r\n";
        if (const std::optional<bool> answer = Site.Confirm(QuestionWithErrors(errors, NoAccountQuestion));
            !answer.value_or(false)) {
            Log(RefusalText(ExitNoIntegratorAccount, answer, cause), 2);
            return ExitNoIntegratorAccount;
        }
    } catch (const std::exception& e) {
        Log(std::string("3.Entegratör Ayarları Açma Hatası : (") + e.what() + ")", 1);
    }
    return 0;
}

// Not a refusal: the files may be copied after installing. But until they are, the one who installs must
// know what each missing one means.
void ReportMissingTemplates(const InstallationSite& Site) {
    const MissingTemplateFiles missing =
        Site.MissingTemplates ? Site.MissingTemplates() : MissingTemplateFiles();
    if (!missing.BodyTemplates.empty()) {
        Log("Belge şablonları bulunamadı: " + Joined(missing.BodyTemplates) +
                ". Şablonlar yerine konana kadar bu belge türlerinin her gönderimi başarısız olacak.",
            1);
    }
    // Each named as every tick will name it, with its cause: the one who installs hears now what the log
    // says later.
    for (const StylesheetFault& stylesheet : missing.Stylesheets) {
        Log(core::ViewStylesheetFaultText(stylesheet.Path, stylesheet.Fault) +
                (stylesheet.Fault.empty() ? ". Dosya yerine konana" : ". Dosya düzeltilene") +
                " kadar bu belgeler gömülü görünümleri olmadan gönderilecek.",
            2);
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
    const bool connected = Site.Connect();
    if (!connected) {
        Log("1.Entegratör Ayarları Açma Hatası : (Bağlantı mevcut Değil!)", 1);
        const std::string errors = Site.ConnectionErrors ? Site.ConnectionErrors() : std::string();
        // The one who answers sees why, not only that, the connection failed.
        if (const std::optional<bool> answer = Site.Confirm(QuestionWithErrors(errors, NoConnectionQuestion));
            !answer.value_or(false)) {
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
    if (connected) {
        if (const int refused = CheckAccounts(Site); refused != 0) {
            return refused;
        }
    } else {
        // The user chose to install without a connection: the accounts cannot be counted, and asking about
        // them would blame a missing account for what the missing connection does.
        Log("Veritabanıyla bağlantı olmadığından entegratör hesapları sayılamadı; bağlantı kurulunca "
            "hizmet hesapları kendisi okuyacak.",
            2);
    }
    ReportMissingTemplates(Site);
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
