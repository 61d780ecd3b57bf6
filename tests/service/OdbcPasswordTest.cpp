#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ServiceProcess.h"
#include "ServiceRoot.h"
#include "foundation/Qovi_CryptoUtils.h"
#include "platform/crypto/SettingsCipher.h"
#include "platform/db/Connection.h"
#include "service/DatabaseSettings.h"
#include "service/ServiceInstallation.h"
#include "tests/support/TdsLoginDecoder.h"

// SQL Server log-ins through the connection string the service builds and the ODBC driver it installs
// (FreeTDS), against a stand-in server on 127.0.0.1 that decodes what the log-in carries.
namespace morvant::service {
namespace {

DatabaseSettings SettingsForTdsDecoder(const tests::TdsLoginDecoder& server, const std::string& password) {
    DatabaseSettings s;
    s.ServerName = "127.0.0.1," + std::to_string(server.Port());
    s.DataBaseName = "ERP_Şube{1}";
    s.SQlUserName = "kullanıcı}";
    s.SQLUserPasswd = password;
    return s;
}

TEST(OdbcPassword, ReachesTheServerAsTyped) {
    tests::TdsLoginDecoder server;
    std::string hundred;
    while (hundred.size() < 100) {
        hundred += "ŞğÜ}{;= ";
    }
    // The longest password FreeTDS sends whole: 128 characters, more bytes in UTF-8.
    const std::string longest = std::string(124, 'a') + "ŞğÜı";
    const std::vector<std::string> passwords{"Şifreğı",    "abc}d;e=f", "x}}y",  "{",       "}",
                                             "son}",       "a b  c ",   " ",     "İıÖöÇç€", "\"'<&>",
                                             "p=1;q={2}}", "tab\there", "{x}y}", hundred,   longest};
    for (const std::string& password : passwords) {
        SCOPED_TRACE(password);
        const std::size_t before = server.Logins().size();
        platform::db::Connection db(platform::db::Provider::Odbc,
                                    OdbcConnectionString(SettingsForTdsDecoder(server, password)));
        try {
            db.Open();
            ADD_FAILURE() << "the stand-in accepts no log-in";
        } catch (const platform::db::DatabaseError& error) {
            // The driver's complaint reaches the log: it must not carry the connection string.
            if (password.size() > 3) {
                EXPECT_EQ(std::string(error.what()).find(password), std::string::npos);
            }
        }
        const std::vector<tests::TdsLogin> logins = server.Logins();
        ASSERT_GT(logins.size(), before);
        EXPECT_EQ(logins[before].Password, password);
        EXPECT_EQ(logins[before].UserName, "kullanıcı}");
        EXPECT_EQ(logins[before].Database, "ERP_Şube{1}");
    }
}

// FreeTDS ends a braced value at "};": such a value would log in with part of it, and the rest would become
// attributes of their own. It is refused before anything connects, naming the key but not the value.
TEST(OdbcPassword, AValueFreeTdsCannotCarryIsRefusedByName) {
    tests::TdsLoginDecoder server;
    DatabaseSettings s = SettingsForTdsDecoder(server, "gizli};DRIVER={SQLite3}");
    try {
        OdbcConnectionString(s);
        FAIL() << "a password with \"};\" must not be sent";
    } catch (const std::runtime_error& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("SQLPassword"), std::string::npos) << text;
        EXPECT_EQ(text.find("gizli"), std::string::npos);
    }
    s.SQLUserPasswd = "iyi";
    s.DataBaseName = "ERP};UID={x";
    EXPECT_THROW(OdbcConnectionString(s), std::runtime_error);
    // Another driver reads "}}" as "}", so it can carry every value: the password deciphers to it all the
    // same.
    EXPECT_EQ(DecipherSqlPasswordSetting(platform::crypto::EncryptString("gizli};x", "anahtar"), "anahtar",
                                         {}, "SYSTEM.INI"),
              "gizli};x");
    s.OdbcDriver = "ODBC Driver 18 for SQL Server";
    s.SQLUserPasswd = "gizli};x";
    EXPECT_NE(OdbcConnectionString(s).find("PWD={gizli}};x}"), std::string::npos);
    EXPECT_TRUE(server.Logins().empty());
}

// FreeTDS registered under a name of the operator's choosing is still FreeTDS: the real program, with its
// own driver list, reaches the stand-in with the values as typed, and refuses the one FreeTDS cannot carry.
TEST(OdbcPassword, FreeTdsUnderAnotherNameIsKnownByItsLibrary) {
    tests::TdsLoginDecoder server;
    testing::ServiceRoot root;
    std::filesystem::create_directory(root.Path() / "odbc");
    std::ofstream(root.Path() / "odbc" / "odbcinst.ini")
        << "[TDS]\nDescription=FreeTDS\nDriver=libtdsodbc.so\n";
    const testing::ServiceProcess service(root, "morvant", {"ODBCSYSINI=" + (root.Path() / "odbc").string()});
    for (const std::string password : {"ab}cd", "x}}y", "a};b"}) {
        SCOPED_TRACE(password);
        std::ofstream(root.Path() / "SYSTEM.INI", std::ios::binary)
            << "[DataBase]\r\nProvider=SQLServer\r\nOdbcDriver=TDS\r\nServerName=127.0.0.1," << server.Port()
            << "\r\nDatabaseName=erp\r\nSQLUserName=muhasebe\r\nSQLPassword="
            << platform::crypto::EncryptString(password, foundation::DefaultCryptPassword)
            << "\r\nServerPrgPath=" << root.Path().string() << "\r\n";
        const std::size_t before = server.Logins().size();
        EXPECT_EQ(testing::ServiceProcess::Wait(service.Start({"-INSTALL"}, true), std::chrono::seconds(30)),
                  ExitNoDatabaseConnection % 256);
        const std::vector<tests::TdsLogin> logins = server.Logins();
        if (password.find("};") != std::string::npos) {
            EXPECT_EQ(logins.size(), before);
            EXPECT_NE(service.Stdout().find("SQLPassword (SQLUserPsw) değeri \"};\" içeriyor"),
                      std::string::npos)
                << service.Stdout();
            continue;
        }
        ASSERT_GT(logins.size(), before) << service.Stdout();
        EXPECT_EQ(logins[before].Password, password);
        EXPECT_EQ(logins[before].UserName, "muhasebe");
    }
}

}  // namespace
}  // namespace morvant::service
