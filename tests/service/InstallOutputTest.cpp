#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "ServiceProcess.h"
#include "ServiceRoot.h"
#include "service/ServiceInstallation.h"

// -INSTALL run by a script or through sudo without a terminal: what it checks and why it refused are in its
// output, not only in a log file the one who runs it may not know of.
namespace morvant::service::testing {
namespace {

// Runs one statement on the root's database file, creating the file when there is none.
void InstallTestDatabase(const ServiceRoot& root, const std::string& sql) {
    Poco::Data::SQLite::Connector::registerConnector();
    Poco::Data::Session session("SQLite", root.Database().string());
    session << sql, Poco::Data::Keywords::now;
}

TEST(InstallOutput, TheCauseIsPrintedWithoutATerminal) {
    const struct {
        const char* name;
        const char* ini;  // nullptr: no settings file at all
        const char* cause;
        std::vector<std::string> also = {};
    } cases[] = {
        {"no settings file", nullptr, "SYSTEM.INI' dosya mevcut değil."},
        {"misspelt provider", "Provider=SQLLite\r\nDatabaseName=erp.db", "Provider=SQLLite tanınmıyor"},
        {"missing database", "Provider=SQLite\r\nDatabaseName=/yok/erp.db",
         "'/yok/erp.db' veritabanı dosyası mevcut değil."},
        // Nothing listens on port 1 of this machine: the driver's own words reach the output.
        {"SQL Server not reachable",
         "Provider=SQLServer\r\nServerName=127.0.0.1,1\r\nDatabaseName=erp",
         "[FreeTDS][SQL Server]Unable to connect",
         {"Sunucu Adı : 127.0.0.1,1", "Veritabanı : erp"}},
        // A password written in clear text: the line names the key, the file and the tool that makes the
        // value, and the server and database read before it are shown.
        {"SQLPassword in clear text",
         "Provider=SQLServer\r\nServerName=127.0.0.1,1\r\nDatabaseName=erp_merkez\r\nSQLPassword=acik-"
         "parola!",
         "SQLPassword değeri çözülemedi",
         {"SYSTEM.INI' ayar dosyası [DataBase]", "morvant-password ile", "Sunucu Adı : 127.0.0.1,1",
          "Veritabanı : erp_merkez"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceRoot root;
        if (c.ini != nullptr) {
            std::ofstream(root.Path() / "SYSTEM.INI", std::ios::binary) << "[DataBase]\r\n"
                                                                        << c.ini << "\r\n";
        }
        const ServiceProcess service(root);
        EXPECT_EQ(ServiceProcess::Wait(service.Start({"-INSTALL"}, true), std::chrono::seconds(30)),
                  ExitNoDatabaseConnection % 256);
        const std::string output = service.Stdout();
        EXPECT_NE(output.find(c.cause), std::string::npos) << output;
        for (const std::string& shown : c.also) {
            EXPECT_NE(output.find(shown), std::string::npos) << shown << "\n" << output;
        }
        EXPECT_EQ(output.find("acik-parola"), std::string::npos) << output;
        EXPECT_NE(output.find("(" + std::to_string(ExitNoDatabaseConnection) + ")"), std::string::npos)
            << output;
        EXPECT_EQ(output.find("\r\n"), std::string::npos) << "lines end as the terminal's do";
    }
}

// What the checks after the connection find: the refusal without a terminal names its cause and is not the
// user's; missing templates do not refuse, but are named with what they mean. Output and log say the same.
TEST(InstallOutput, TheChecksAfterTheConnectionSayWhatTheyFound) {
    const struct {
        const char* name;
        int accounts;
        bool templates;
        int exit;
        std::vector<std::string> said;   // "<root>" stands for the root folder
        std::vector<std::string> never;  // in the output
    } cases[] = {
        {"no integrator account",
         0,
         true,
         ExitNoIntegratorAccount % 256,
         {"EINVENTEGRATOR tablosunda kayıt tarihi", "bir entegratör hesabı bulunamadı",
          "terminal olmadığından cevap \"Vazgeç\" sayıldı", "(2302)"},
         {"Kullanıcı talebiyle", "GetData", "TryConnectToServer.01", "Bool : ", InstallSucceededText}},
        // Only what the account's kind (e-invoices) uses is named.
        {"no templates",
         1,
         false,
         0,
         {"Belge şablonları bulunamadı: <root>/eFatura/XMLTemp/Fatura.Govde.xml. Şablonlar yerine konana "
          "kadar bu belge türlerinin her gönderimi başarısız olacak.",
          "Görsel şablon dosyası bulunamadı: <root>/eFatura/XMLTemp/Fatura.gorsel.xslt. Dosya yerine konana "
          "kadar bu belgeler gömülü görünümleri olmadan gönderilecek.",
          InstallSucceededText},
         {"Irsaliye", "Mustahsil"}},
        // A database file without the accounts table is not one without accounts: the table is named.
        {"no accounts table",
         -1,
         true,
         ExitNoIntegratorAccount % 256,
         {"Entegratör hesapları EINVENTEGRATOR tablosundan okunamadı (no such table: EINVENTEGRATOR). Soruyu "
          "cevaplayacak bir terminal olmadığından",
          "(2302)"},
         {"kayıt tarihi", InstallSucceededText}},
        {"everything in place",
         1,
         true,
         0,
         {InstallSucceededText},
         {"şablonları bulunamadı", "Görsel şablon dosyası", "yapılmadı"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceRoot root;
        root.WriteIni();
        if (c.accounts >= 0) {
            root.CreateDatabase("NULL", c.accounts);
        } else {
            InstallTestDatabase(root, "CREATE TABLE COMPANY (COMPANYID INTEGER PRIMARY KEY)");
        }
        if (c.templates) {
            std::filesystem::copy(std::filesystem::path(MORVANT_BINARY_DIR) / "templates", root.Path(),
                                  std::filesystem::copy_options::recursive);
        }
        const ServiceProcess service(root);
        EXPECT_EQ(ServiceProcess::Wait(service.Start({"-INSTALL"}, true), std::chrono::seconds(30)), c.exit);
        const std::string output = service.Stdout();
        const std::string log = service.LogText();
        for (const std::string& text : c.said) {
            const std::string said = std::regex_replace(text, std::regex("<root>"), root.Path().string());
            EXPECT_NE(output.find(said), std::string::npos) << said << "\n" << output;
            EXPECT_NE(log.find(said), std::string::npos) << said << "\n" << log;
        }
        for (const std::string& never : c.never) {
            EXPECT_EQ(output.find(never), std::string::npos) << never << "\n" << output;
        }
    }
}

TEST(InstallOutput, ASuccessSaysSo) {
    ServiceRoot root;
    root.WriteIni();
    root.CreateDatabase();
    const ServiceProcess service(root);
    ASSERT_EQ(ServiceProcess::Wait(service.Start({"-INSTALL"}, true), std::chrono::seconds(30)), 0);
    EXPECT_NE(service.Stdout().find(InstallSucceededText), std::string::npos) << service.Stdout();
    EXPECT_EQ(ServiceProcess::Wait(service.Start({"-UNINSTALL"}, true), std::chrono::seconds(30)), 0);
    EXPECT_NE(service.Stdout().find("Hizmet Kaldırıldı."), std::string::npos) << service.Stdout();
}

}  // namespace
}  // namespace morvant::service::testing

namespace morvant::service::testing {
namespace {

// Every file an account's kind and adapter use is checked, and each missing one is named with what it means:
// a body template as an error (every send of its kind fails), a view stylesheet as a warning (documents go
// out without their view). Files only kinds without an account use are not named.
TEST(InstallOutput, EachMissingTemplateIsNamed) {
    constexpr const char* body = "Belge şablonları bulunamadı: <root>/";
    constexpr const char* view = "Görsel şablon dosyası bulunamadı: <root>/";
    const struct {
        const char* code;
        const char* removed;   // below the root folder
        std::string expected;  // empty: nothing is missing
        const char* ownStylesheet = "NULL";
    } cases[] = {
        {"DTP", "eFatura/XMLTemp/Fatura.Govde.xml", std::string(body) + "eFatura/XMLTemp/Fatura.Govde.xml."},
        {"DTP", "eFatura/XMLTemp/Fatura.gorsel.xslt",
         std::string(view) + "eFatura/XMLTemp/Fatura.gorsel.xslt."},
        {"DTP_eArsiv", "eFatura/XMLTemp/Fatura.gorsel.earsiv.xslt",
         std::string(view) + "eFatura/XMLTemp/Fatura.gorsel.earsiv.xslt."},
        {"DTP_eIrsaliye", "eIrsaliye/XMLTemp/Irsaliye.govde.xml",
         std::string(body) + "eIrsaliye/XMLTemp/Irsaliye.govde.xml."},
        {"DTP_eIrsaliye", "eIrsaliye/XMLTemp/Irsaliye.gorsel.xslt",
         std::string(view) + "eIrsaliye/XMLTemp/Irsaliye.gorsel.xslt."},
        {"DTP_eMustahsil", "eMustahsil/XMLTemp/Mustahsil.govde.xml",
         std::string(body) + "eMustahsil/XMLTemp/Mustahsil.govde.xml."},
        {"DTP_eMustahsil", "eMustahsil/XMLTemp/Mustahsil.gorsel.xslt",
         std::string(view) + "eMustahsil/XMLTemp/Mustahsil.gorsel.xslt."},
        // FINANSBANK builds from its own variants only, even where the common template lies.
        {"EFB", "eFatura/XMLTemp/Fatura.Govde.efb.xml",
         std::string(body) + "eFatura/XMLTemp/Fatura.Govde.efb.xml."},
        {"EFB_eArsiv", "eFatura/XMLTemp/Fatura.Govde.efb-earsiv.xml",
         std::string(body) + "eFatura/XMLTemp/Fatura.Govde.efb-earsiv.xml."},
        {"DTP", "eFatura/XMLTemp/Fatura.Govde.efb.xml", ""},
        // The stylesheet the account names in its row, not the default.
        {"DTP", "eFatura/XMLTemp/Fatura.gorsel.export.xslt", std::string(view) + "eFatura/XMLTemp/Ozel.xslt.",
         "'Ozel.xslt'"},
        {"DTP", "eIrsaliye/XMLTemp/Irsaliye.gorsel.xslt", ""},
        {"DTP_eIrsaliye", "eFatura/XMLTemp/Fatura.Govde.xml", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " without " + c.removed);
        ServiceRoot root;
        root.WriteIni();
        root.CreateDatabase("NULL", 0);
        InstallTestDatabase(root, "ALTER TABLE EINVENTEGRATOR ADD COLUMN EINVXSLTFILE NVARCHAR(250)");
        InstallTestDatabase(root,
                            std::string("INSERT INTO EINVENTEGRATOR (COMPANYID, ENTEGRATORCODE, AUTOSEND, "
                                        "EFATURAREGISTERDATE, EARSIVREGISTERDATE, EIRSALIYEREGISTERDATE, "
                                        "EMUSTAHSILREGISTERDATE, EINVXSLTFILE) VALUES (1, '") +
                                c.code + "', '1', '2020-01-01', '2020-01-01', '2020-01-01', '2020-01-01', " +
                                c.ownStylesheet + ")");
        std::filesystem::copy(std::filesystem::path(MORVANT_BINARY_DIR) / "templates", root.Path(),
                              std::filesystem::copy_options::recursive);
        std::filesystem::remove(root.Path() / c.removed);
        const ServiceProcess service(root);
        EXPECT_EQ(ServiceProcess::Wait(service.Start({"-INSTALL"}, true), std::chrono::seconds(30)), 0);
        const std::string output = service.Stdout();
        if (c.expected.empty()) {
            EXPECT_EQ(output.find("bulunamadı"), std::string::npos) << output;
            continue;
        }
        const std::string expected =
            std::regex_replace(c.expected, std::regex("<root>"), root.Path().string());
        EXPECT_NE(output.find(expected), std::string::npos) << expected << "\n" << output;
        EXPECT_NE(service.LogText().find(expected), std::string::npos) << expected;
        EXPECT_NE(output.find(InstallSucceededText), std::string::npos) << output;
    }
}

// At a terminal, each refusal names its own cause with its own exit code: going on without a connection asks
// nothing about accounts that cannot be counted.
TEST(InstallOutput, AtATerminalTheRefusalNamesItsCause) {
    const struct {
        const char* name;
        const char* database;  // "missing", "no table" or "no account"
        std::vector<std::string> answers;
        int exit;
        int questions;
        std::vector<std::string> said;
        std::vector<std::string> never;
    } cases[] = {
        {"no connection, gives up",
         "missing",
         {"Vazgeç"},
         ExitNoDatabaseConnection % 256,
         1,
         {"sunucuyla bağlantı kurulamadı",
          "Veritabanıyla bağlantı kurulamadı. Kullanıcı talebiyle, eBelge "
          "Gönderim Hizmetinin kurulumu yapılmadı.(2301)"},
         {"entegratör tanımı bulunamadı", "(2302)"}},
        {"no connection, installs",
         "missing",
         {"Hizmeti Kur"},
         0,
         1,
         {"Veritabanıyla bağlantı olmadığından entegratör hesapları sayılamadı", InstallSucceededText},
         {"entegratör tanımı bulunamadı", "Kullanıcı talebiyle", "(2302)"}},
        {"no accounts table, gives up",
         "no table",
         {"2"},
         ExitNoIntegratorAccount % 256,
         1,
         {"Hata içeriği : no such table: EINVENTEGRATOR",
          "Entegratör hesapları EINVENTEGRATOR tablosundan okunamadı (no such table: EINVENTEGRATOR). "
          "Kullanıcı talebiyle, eBelge Gönderim Hizmetinin kurulumu yapılmadı.(2302)"},
         {"kayıt tarihi"}},
        {"no account, gives up",
         "no account",
         {""},
         ExitNoIntegratorAccount % 256,
         1,
         {"entegratör tanımı bulunamadı",
          "EIRSALIYEREGISTERDATE) olan bir entegratör hesabı bulunamadı. "
          "Kullanıcı talebiyle"},
         {"no such table"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceRoot root;
        const std::string database = c.database;
        if (database == "missing") {
            std::ofstream(root.Path() / "SYSTEM.INI", std::ios::binary)
                << "[DataBase]\r\nProvider=SQLite\r\nDatabaseName=" << (root.Path() / "yok.db").string()
                << "\r\n";
        } else {
            root.WriteIni();
        }
        if (database == "no table") {
            InstallTestDatabase(root, "CREATE TABLE COMPANY (COMPANYID INTEGER PRIMARY KEY)");
        } else if (database == "no account") {
            root.CreateDatabase("NULL", 0);
        }
        const ServiceProcess service(root);
        const tests::TerminalRun run = service.RunOnTerminal({"-INSTALL"}, c.answers);
        EXPECT_EQ(run.ExitCode, c.exit) << run.Output;
        EXPECT_EQ(run.Questions, c.questions) << run.Output;
        for (const std::string& said : c.said) {
            EXPECT_NE(run.Output.find(said), std::string::npos) << said << "\n" << run.Output;
        }
        for (const std::string& never : c.never) {
            EXPECT_EQ(run.Output.find(never), std::string::npos) << never << "\n" << run.Output;
        }
    }
}

}  // namespace
}  // namespace morvant::service::testing
