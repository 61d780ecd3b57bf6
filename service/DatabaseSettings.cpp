#include "service/DatabaseSettings.h"

#include <algorithm>
#include <limits>

#include "platform/host/CaseFold.h"

namespace morvant::service {
namespace {

std::string Braced(const std::string& value) {
    std::string out = "{";
    for (char c : value) {
        out += c;
        if (c == '}') {
            out += '}';
        }
    }
    out += '}';
    return out;
}

std::string ConnectionString(const DatabaseSettings& s, const std::string& password) {
    std::string text = "DRIVER=" + Braced(s.OdbcDriver) + ";SERVER=" + Braced(s.ServerName) +
                       ";DATABASE=" + Braced(s.DataBaseName);
    if (s.UseWindowsAuth) {
        text += ";Trusted_Connection=Yes";
    } else {
        text += ";UID=" + Braced(s.SQlUserName) + ";PWD=" + password;
    }
    text += ";APP={QOVI};ClientCharset=UTF-8";
    return text;
}

}  // namespace

bool DatabaseSettings::IsSqlite() const {
    return platform::host::EqualsIgnoringAsciiCase(Provider, "sqlite");
}

bool DatabaseSettings::IsKnownProvider() const {
    return Provider.empty() || IsSqlite() || platform::host::EqualsIgnoringAsciiCase(Provider, "sqlserver");
}

std::string ProviderFault(const DatabaseSettings& Settings, const std::string& IniFile) {
    if (Settings.IsKnownProvider()) {
        return {};
    }
    return "'" + IniFile + "' ayar dosyası [DataBase] bölümündeki Provider=" + Settings.Provider +
           " tanınmıyor: SQLite ya da SQLServer olmalı (yazılmazsa SQL Server). Veritabanına bağlanılmadı.";
}

std::string OdbcConnectionString(const DatabaseSettings& Settings) {
    return ConnectionString(Settings, Braced(Settings.SQLUserPasswd));
}

std::string MaskedOdbcConnectionString(const DatabaseSettings& Settings) {
    return ConnectionString(Settings, "**********");
}

std::filesystem::path SqliteDatabasePath(const DatabaseSettings& Settings,
                                         const std::filesystem::path& ExeDir) {
    std::string name = Settings.DataBaseName;
    std::replace(name.begin(), name.end(), '\\', '/');
    const std::filesystem::path path(name);
    return path.is_absolute() ? path : ExeDir / path;
}

std::string ResolveProgramPath(const std::string& ServerPrgPath, const std::filesystem::path& ExeDir) {
    std::string path = ServerPrgPath;
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    if (ServerPrgPath.empty() || ServerPrgPath == "-") {
        path = ExeDir.string();
        if (path.empty() || path.back() != '/') {
            path += '/';
        }
    }
    return path;
}

std::string MissingProgramPathText(const std::string& ServerPrgPath) {
    if (ServerPrgPath.empty() || ServerPrgPath == "-") {
        return {};
    }
    std::string given = ServerPrgPath;
    std::replace(given.begin(), given.end(), '\\', '/');
    std::error_code ec;
    if (std::filesystem::is_directory(given, ec)) {
        return {};
    }
    return "[DataBase] ServerPrgPath klasörü mevcut değil: '" + ServerPrgPath +
           "'. Klasör bulunana kadar hiçbir belge gönderilmeyecek.";
}

std::uint32_t SendingTimeToMilliseconds(std::int64_t Minutes) {
    if (Minutes <= 0) {
        return 0;
    }
    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::uint32_t>(std::min(Minutes, limit / 60000) * 60000);
}

}  // namespace morvant::service
