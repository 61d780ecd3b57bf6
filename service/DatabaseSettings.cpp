#include "service/DatabaseSettings.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/SqlPassword.h"
#include "platform/db/OdbcDriverLibrary.h"
#include "platform/host/CaseFold.h"

namespace morvant::service {
namespace {

// FreeTDS ends a braced value at the first "}" that a ";" or the end of the text follows, and keeps every
// other "}" as it stands: a doubled "}" would reach the server doubled. Other drivers read "}}" as one "}".
// FreeTDS is known by the library its name is registered with, whatever the name: an operator may register
// it as "TDS" or "SQL Server". A name that is not registered is loaded as a library of that name, if any.
bool IsFreeTdsDriver(const DatabaseSettings& s) {
    std::string library = platform::db::OdbcDriverLibrary(s.OdbcDriver);
    if (library.empty()) {
        if (platform::host::EqualsIgnoringAsciiCase(s.OdbcDriver, "FreeTDS")) {
            return true;
        }
        library = s.OdbcDriver;
    }
    const std::size_t slash = library.find_last_of('/');
    return library.compare(slash == std::string::npos ? 0 : slash + 1, 10, "libtdsodbc") == 0;
}

std::string Braced(const DatabaseSettings& s, const std::string& value) {
    const bool freeTds = IsFreeTdsDriver(s);
    std::string out = "{";
    for (char c : value) {
        out += c;
        if (c == '}' && !freeTds) {
            out += '}';
        }
    }
    out += '}';
    return out;
}

std::string ConnectionString(const DatabaseSettings& s, const std::string& password) {
    std::string text = "DRIVER=" + Braced(s, s.OdbcDriver) + ";SERVER=" + Braced(s, s.ServerName) +
                       ";DATABASE=" + Braced(s, s.DataBaseName);
    if (s.UseWindowsAuth) {
        text += ";Trusted_Connection=Yes";
    } else {
        text += ";UID=" + Braced(s, s.SQlUserName) + ";PWD=" + password;
    }
    text += ";APP={QOVI};ClientCharset=UTF-8";
    return text;
}

// The key of the first value FreeTDS could not be given as it is written ("}" followed by ";" would end it
// there and start an attribute of the rest); empty when every value can.
std::string UnbracableFreeTdsKey(const DatabaseSettings& s) {
    if (!IsFreeTdsDriver(s)) {
        return {};
    }
    std::vector<std::pair<const char*, const std::string*>> values{{"ServerName", &s.ServerName},
                                                                   {"DatabaseName", &s.DataBaseName}};
    if (!s.UseWindowsAuth) {
        values.insert(values.end(),
                      {{"SQLUserName", &s.SQlUserName}, {"SQLPassword (SQLUserPsw)", &s.SQLUserPasswd}});
    }
    for (const auto& [key, value] : values) {
        if (foundation::FreeTdsCannotCarry(*value) != std::string::npos) {
            return key;
        }
    }
    return {};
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

namespace {

// The operator's way to a value the service can use, and the refusal's end.
constexpr std::string_view kRemakeSqlPassword =
    "Parolayı morvant-password ile (hizmetin SYSTEM.KEY dosyası verilerek) şifreleyip SQLPassword satırını "
    "onun yazdığı satırla değiştirin (README: \"SQL Server with a password\"). Veritabanına bağlanılmadı.";

std::string SqlPasswordValueOf(const std::string& iniFile) {
    return "'" + iniFile + "' ayar dosyası [DataBase] bölümündeki SQLPassword değeri";
}

// Why what the value deciphers to is no password; never a character of it.
std::string ImplausibleSqlPasswordText(const foundation::SqlPasswordFlaw& flaw,
                                       const std::filesystem::path& keyFile, const std::string& iniFile) {
    using Kind = foundation::SqlPasswordFlaw::Kind;
    if (flaw.What == Kind::TooLong) {
        return SqlPasswordValueOf(iniFile) + " " + std::to_string(flaw.Characters) +
               " karakterlik bir parolaya çözülüyor: FreeTDS parolanın en çok " +
               std::to_string(foundation::MaxSqlPasswordCharacters) +
               " karakterini gönderir, gerisini söylemeden keser. En çok bu uzunlukta bir parola "
               "belirleyin. " +
               std::string(kRemakeSqlPassword);
    }
    const std::string where =
        flaw.What == Kind::Empty
            ? "boş bir metne"
            : "bir parola olamayacak bir metne (" + std::to_string(flaw.Position) +
                  (flaw.What == Kind::UndefinedByte ? ". baytı Windows-1254'te tanımsız)"
                                                    : ". karakteri bir denetim karakteri)");
    const std::string key = keyFile.empty() ? "yerleşik anahtarla (hizmetin yanında SYSTEM.KEY yok)"
                                            : "'" + keyFile.string() + "' anahtar dosyasındaki anahtarla";
    return SqlPasswordValueOf(iniFile) + " " + key + " " + where +
           " çözülüyor: değer büyük olasılıkla başka bir anahtarla üretilmiş. morvant-password --check, "
           "değerin bu anahtarla olması gereken parolaya çözülüp çözülmediğini söyler. " +
           std::string(kRemakeSqlPassword);
}

}  // namespace

std::string DecipherSqlPasswordSetting(const std::string& Enciphered, const std::string& Key,
                                       const std::filesystem::path& KeyFile, const std::string& IniFile) {
    if (Key.empty()) {
        // morvant-password enciphers with no empty key: the key meant for the file never reached it.
        throw std::runtime_error(
            "'" + KeyFile.string() + "' anahtar dosyası boş: " + SqlPasswordValueOf(IniFile) +
            " anahtarsız çözülemez. Anahtarı bu dosyanın ilk satırına yazın (sudo altında başarısız olan bir "
            "yönlendirme dosyayı boş bırakır) ve SQLPassword değerini morvant-password ile bu dosya "
            "verilerek "
            "yeniden üretin (README: \"The settings file and its key\", \"SQL Server with a password\"). "
            "Veritabanına bağlanılmadı.");
    }
    foundation::DecipheredSqlPassword deciphered;
    try {
        deciphered = foundation::DecipherSqlPassword(Enciphered, Key);
    } catch (const std::exception& e) {
        throw std::runtime_error(SqlPasswordValueOf(IniFile) + " çözülemedi (" + e.what() +
                                 "): değer, parolanın morvant-password ile şifrelenmiş hâli olmalı; parola "
                                 "düz metin olarak yazılmış olabilir. " +
                                 std::string(kRemakeSqlPassword));
    }
    // A "};" is no sign of another key: whether it can be sent is the driver's to say (OdbcConnectionString).
    if (deciphered.Flaw && deciphered.Flaw->What != foundation::SqlPasswordFlaw::Kind::EndsFreeTdsValue) {
        std::fill(deciphered.Password.begin(), deciphered.Password.end(), '\0');
        throw std::runtime_error(ImplausibleSqlPasswordText(*deciphered.Flaw, KeyFile, IniFile));
    }
    return std::move(deciphered.Password);
}

std::string OdbcConnectionString(const DatabaseSettings& Settings) {
    if (const std::string key = UnbracableFreeTdsKey(Settings); !key.empty()) {
        throw std::runtime_error(
            "[DataBase] " + key + " değeri " + foundation::FreeTdsCannotCarryText +
            ". Değeri (SQL Server'da da) \"};\" içermeyecek şekilde değiştirin. Veritabanına bağlanılmadı.");
    }
    return ConnectionString(Settings, Braced(Settings, Settings.SQLUserPasswd));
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
