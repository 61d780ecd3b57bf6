#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// The section DataBase of SYSTEM.INI and what is built from it: the database to open and the root folder.
namespace morvant::service {

struct DatabaseSettings {
    std::string ServerName = "-";
    std::string DataBaseName = "-";
    std::string ServerPrgPath = "-";
    bool UseWindowsAuth = false;
    std::string SQlUserName = "sa";
    std::string SQLUserPasswd;  // in clear; never logged
    std::string Provider;       // "SQLite": the embedded database; "SQLServer" or none: SQL Server over ODBC
    std::string OdbcDriver = "FreeTDS";

    bool IsSqlite() const;
    // "SQLite" or "SQLServer" in any case, or no value at all (settings files older than the key mean SQL
    // Server). Any other value is refused rather than taken for SQL Server: a misspelt "SQLite" must not
    // quietly send the service to another database.
    bool IsKnownProvider() const;
};

// Why the settings cannot be used as they are written, naming the file and the value; empty when they can.
std::string ProviderFault(const DatabaseSettings& Settings, const std::string& IniFile);

// The SQL password the SQLPassword value `Enciphered` of IniFile holds with the key in use: Key, read from
// KeyFile, or the built-in one when KeyFile is empty. Refused before anything connects (std::runtime_error
// naming the files, morvant-password and the README's section): an empty key file, a value that is no cipher
// text (most often a password written in clear text), or one that deciphers to nothing morvant-password
// enciphers (most often a value made with another key).
std::string DecipherSqlPasswordSetting(const std::string& Enciphered, const std::string& Key,
                                       const std::filesystem::path& KeyFile, const std::string& IniFile);

// The ODBC connection string for SQL Server. Every value is braced, so no value can add or change an
// attribute: inside, "}" is doubled as ODBC asks, but kept single for FreeTDS, which reads it so. FreeTDS has
// no way to carry "};" in a value: such a value raises, naming its key (never the value). Windows
// authentication sends no user or password.
std::string OdbcConnectionString(const DatabaseSettings& Settings);

// The same text with the password replaced by asterisks, for messages.
std::string MaskedOdbcConnectionString(const DatabaseSettings& Settings);

// The SQLite file: DatabaseName, relative to the executable's folder unless absolute.
std::filesystem::path SqliteDatabasePath(const DatabaseSettings& Settings,
                                         const std::filesystem::path& ExeDir);

// The root folder of the working folders, ending in "/": ServerPrgPath with backslashes turned into "/",
// or the executable's folder when the key is unset ("-" or empty). A folder that is named stays the root
// even while it is missing: the answers kept in it must not be passed over for those of another folder.
std::string ResolveProgramPath(const std::string& ServerPrgPath, const std::filesystem::path& ExeDir);

// The error for a ServerPrgPath that names a folder that is not there (or cannot be reached); empty when the
// key is unset ("-" or empty) or the folder is there.
std::string MissingProgramPathText(const std::string& ServerPrgPath);

// MAX(SENDINGTIME) minutes as the timer's milliseconds, computed in 64 bits and kept within the timer's
// range; 0 (keep the interval) for a value of 0 or below.
std::uint32_t SendingTimeToMilliseconds(std::int64_t Minutes);

}  // namespace morvant::service
