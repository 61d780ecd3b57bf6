#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Installation and removal of the service: the checks before installing (database connection, integrator
// accounts) with the installing user's questions, the unit file, and the service manager's calls.
namespace morvant::service {

inline constexpr int ExitNoDatabaseConnection = 2301;
inline constexpr int ExitNoIntegratorAccount = 2302;

inline constexpr const char* NoConnectionQuestion =
    "!!! Dikkat !!!\r\n\r\neBelge otomatik gönderim için sunucuyla bağlantı kurulamadı. \r\neBelge gönderimi "
    "için sunucu ile bağlantı gereklidir. Hizmet kurulumundan sonra \r\nbağlantı ayarlarını kontrol edebilir "
    "hizmeti yeniden başlatabilirsiniz.\r\nUnutmayınız, gereksiz yere hizmeti yüklemeniz bilgisayarınızın "
    "kaynaklarını boş yere tüketecektir.\r\n\r\nHizmetin kurulumuna devam etmek istiyor musunuz?";
inline constexpr const char* NoAccountQuestion =
    "!!! Dikkat !!!\r\n\r\neBelge otomatik gönderim için herhangi bir şirket için gerekli olan entegratör "
    "tanımı bulunamadı. \r\neBelge gönderimi yapılmayacaksa eBelge gönderim hizmetini kurmanız tavsiye "
    "edilmez. \r\nUnutmayınız, gereksiz yere hizmeti yüklemeniz bilgisayarınızın kaynaklarını boş yere "
    "tüketecektir.\r\n\r\nHizmetin kurulumuna devam etmek istiyor musunuz?";
inline constexpr const char* InstallSucceededText = "Hizmet kurulumu başarılı şekilde gerçekleşti.";

// The accounts with a registration date, or why they could not be counted (the database's words, which
// name a missing table).
struct AccountCount {
    int Count = 0;
    std::string Failure;
};

// A view stylesheet that gives documents no view: its full path and why, in the words a tick uses (empty:
// there is no file).
struct StylesheetFault {
    std::string Path;
    std::string Fault;
};

// The template files the accounts' kinds use that are missing below the root folder (full paths), and the
// view stylesheets that are missing or of no use.
struct MissingTemplateFiles {
    std::vector<std::string> BodyTemplates;    // without one, every send of its kind fails
    std::vector<StylesheetFault> Stylesheets;  // without one, documents go out without their embedded view
};

// What the checks before installing need of the service object.
struct InstallationSite {
    std::function<bool()> Connect;  // TryConnectToServer; answers whether the connection is open
    std::function<std::string()>
        ConnectionErrors;                         // the connection's error descriptions, each ending in CR LF
    std::function<AccountCount()> CountAccounts;  // asked only with a connection; may throw
    // The installing user's answer: true to go on; none when nobody could be asked (no terminal), and the
    // question's default, giving up, holds.
    std::function<std::optional<bool>(const std::string&)> Confirm;
    // Why the service will send nothing once installed (the write-back journal), or empty; may be unset.
    std::function<std::string()> SendingHeld;
    // The templates missing below the root folder and the stylesheets that give no view; may be unset.
    std::function<MissingTemplateFiles()> MissingTemplates;
    std::string ServerName;
    std::string DataBaseName;
    std::string SQlUserName;
};

// The question of an installation check as a terminal prompt ("Hizmeti Kur" / "Vazgeç", default "Vazgeç");
// none without a terminal.
std::optional<bool> ConfirmOnTerminal(const std::string& Question);

// The checks before installing: 0 to go on, else the exit code of the refused installation.
int CheckBeforeInstall(const InstallationSite& Site);

// Writes the unit file and registers it with systemd. Folders are those the service cannot run without (its
// root, the database's folder): the unit waits for their mounts. Answers the process exit code: 0, or 1 when
// the unit could not be written.
int InstallServiceUnit(const std::filesystem::path& UnitDir, const std::filesystem::path& Executable,
                       bool StartAfterInstall, const std::vector<std::filesystem::path>& Folders = {});

// Stops the service, removes the unit file. Answers the process exit code.
int UninstallServiceUnit(const std::filesystem::path& UnitDir);

}  // namespace morvant::service
