/*
 * Checks the service's settings helpers against exact expected values: the sending interval turned
 * from minutes into capped milliseconds, the ODBC connection string and its masked form, provider
 * names and the SQLite file path, the program folder and its missing-folder message, and the
 * authorization tickets kept per account and kind. Each test builds its own DatabaseSettings,
 * folder or ticket store, so no test depends on another's state.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "service/AuthorizationTickets.h"
#include "service/DatabaseSettings.h"

namespace morvant::service {
namespace {

TEST(SendingTimeToMilliseconds, MinutesWithoutOverflow) {
    EXPECT_EQ(SendingTimeToMilliseconds(5), 300000u);
    EXPECT_EQ(SendingTimeToMilliseconds(0), 0u);
    // A negative interval gives zero, the same as zero minutes.
    EXPECT_EQ(SendingTimeToMilliseconds(-3), 0u);
    // 35791 × 60000 = 2147460000 fits below INT32_MAX (2147483647), while 35792 × 60000 =
    // 2147520000 does not, so every larger input is expected to return this same capped value.
    EXPECT_EQ(SendingTimeToMilliseconds(35791), 2147460000u);   // the largest that fits
    EXPECT_EQ(SendingTimeToMilliseconds(100000), 2147460000u);  // 32-bit product would wrap
    EXPECT_EQ(SendingTimeToMilliseconds(INT64_MAX), 2147460000u);
}

TEST(OdbcConnectionString, ValuesBracedAndEscaped) {
    DatabaseSettings s;
    s.ServerName = "db1\\SQLEXPRESS";
    s.DataBaseName = "ERP;DRIVER={evil}";
    s.SQlUserName = "sa";
    // The database name and password hold ";", "{" and "}" so that the test shows they stay inside
    // one braced value and cannot start a new key.
    s.SQLUserPasswd = "p}w;d";
    // FreeTDS keeps a "}" inside a braced value as it stands.
    EXPECT_EQ(OdbcConnectionString(s),
              "DRIVER={FreeTDS};SERVER={db1\\SQLEXPRESS};DATABASE={ERP;DRIVER={evil}}"
              ";UID={sa};PWD={p}w;d};APP={QOVI};ClientCharset=UTF-8");
    // The masked form must not show any part of the password.
    EXPECT_EQ(MaskedOdbcConnectionString(s).find("p}w"), std::string::npos);
    s.UseWindowsAuth = true;
    s.OdbcDriver = "ODBC Driver 18 for SQL Server";
    // With a driver other than FreeTDS, the "}" inside a value is expected doubled, and Windows
    // authentication replaces UID and PWD with Trusted_Connection.
    EXPECT_EQ(OdbcConnectionString(s),
              "DRIVER={ODBC Driver 18 for SQL Server};SERVER={db1\\SQLEXPRESS};DATABASE={ERP;DRIVER={evil}}}"
              ";Trusted_Connection=Yes;APP={QOVI};ClientCharset=UTF-8");
}

TEST(DatabaseSettings, ProviderAndSqlitePath) {
    DatabaseSettings s;
    EXPECT_FALSE(s.IsSqlite());
    s.Provider = "sqlite";
    EXPECT_TRUE(s.IsSqlite());
    s.DataBaseName = "data\\demo.db";
    // A relative name has its backslash turned into a slash and is joined to the given root, while
    // an absolute name is returned unchanged.
    EXPECT_EQ(SqliteDatabasePath(s, "/opt/morvant"), "/opt/morvant/data/demo.db");
    s.DataBaseName = "/var/lib/morvant/erp.db";
    EXPECT_EQ(SqliteDatabasePath(s, "/opt/morvant"), "/var/lib/morvant/erp.db");
}

// Only the names the settings know pick a database; anything else is refused with the file and the value.
TEST(DatabaseSettings, ProviderIsOneOfTheKnownNamesOrNone) {
    // Each case gives a Provider value, whether it is accepted, and whether it means SQLite; the
    // empty value is accepted and means SQL Server.
    const struct {
        const char* value;
        bool known;
        bool sqlite;
    } cases[] = {{"", true, false},
                 {"SQLite", true, true},
                 {"sqlite", true, true},
                 {"SQLServer", true, false},
                 {"sqlserver", true, false},
                 {"SQLLite", false, false},
                 {"SQL Server", false, false},
                 {"MSSQL", false, false},
                 {"SQLite3", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        DatabaseSettings s;
        s.Provider = c.value;
        EXPECT_EQ(s.IsKnownProvider(), c.known);
        EXPECT_EQ(s.IsSqlite(), c.sqlite);
        // An unknown provider's fault text names the settings file and the value that was refused.
        const std::string fault = ProviderFault(s, "/opt/morvant/SYSTEM.INI");
        if (c.known) {
            EXPECT_EQ(fault, "");
        } else {
            EXPECT_EQ(fault, "'/opt/morvant/SYSTEM.INI' ayar dosyası [DataBase] bölümündeki Provider=" +
                                 std::string(c.value) +
                                 " tanınmıyor: SQLite ya da SQLServer olmalı (yazılmazsa SQL Server). "
                                 "Veritabanına bağlanılmadı.");
        }
    }
}

TEST(ResolveProgramPath, TheNamedFolderEvenWhileMissingOrTheExecutableFolder) {
    std::string pattern = (std::filesystem::temp_directory_path() / "morvant-root-XXXXXX").string();
    // mkdtemp gives a folder of its own, so the test can rely on it existing and can remove it at
    // the end.
    const std::string root = mkdtemp(pattern.data());
    EXPECT_EQ(ResolveProgramPath(root, "/opt/x"), root + "/");
    EXPECT_EQ(ResolveProgramPath(root + "/", "/opt/x"), root + "/");
    // A folder that does not exist is still returned, with its backslash turned into a slash and a
    // trailing slash added.
    EXPECT_EQ(ResolveProgramPath(root + "\\missing", "/opt/x"), root + "/missing/");
    // An empty value or "-" falls back to the executable's folder, which gets exactly one trailing
    // slash.
    EXPECT_EQ(ResolveProgramPath("", "/opt/x"), "/opt/x/");
    EXPECT_EQ(ResolveProgramPath("-", "/opt/x/"), "/opt/x/");
    // A folder that is not there is said, with the hold it means; an unset key is not.
    EXPECT_EQ(MissingProgramPathText(root + "/missing"),
              "[DataBase] ServerPrgPath klasörü mevcut değil: '" + root +
                  "/missing'. Klasör bulunana kadar hiçbir belge gönderilmeyecek.");
    // An existing folder, an empty value and "-" all give no message.
    EXPECT_EQ(MissingProgramPathText(root), "");
    EXPECT_EQ(MissingProgramPathText(root + "/"), "");
    EXPECT_EQ(MissingProgramPathText(""), "");
    EXPECT_EQ(MissingProgramPathText("-"), "");
    std::filesystem::remove_all(root);
}

TEST(AuthorizationTickets, PerAccountAndKind) {
    using foundation::TDocumentType;
    AuthorizationTickets tickets;
    tickets.Set("DTP|12|user", TDocumentType::dteInvoice, "T1");
    tickets.Set("EDM|12|user", TDocumentType::dteInvoice, "S1");
    EXPECT_EQ(tickets.Get("DTP|12|user", TDocumentType::dteInvoice), "T1");
    EXPECT_EQ(tickets.Get("EDM|12|user", TDocumentType::dteInvoice), "S1");
    EXPECT_EQ(tickets.Get("DTP|12|user", TDocumentType::dteDespatch), "");
    EXPECT_EQ(tickets.Get("DTP|13|user", TDocumentType::dteInvoice), "");
    // Drop removes only the matching account and kind, so the other account's ticket for the same
    // kind stays.
    tickets.Drop("DTP|12|user", TDocumentType::dteInvoice);
    EXPECT_EQ(tickets.Get("DTP|12|user", TDocumentType::dteInvoice), "");
    EXPECT_EQ(tickets.Get("EDM|12|user", TDocumentType::dteInvoice), "S1");
}

}  // namespace
}  // namespace morvant::service
