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
        {"no templates",
         1,
         false,
         0,
         {"Belge şablonları bulunamadı: <root>/eFatura/XMLTemp/Fatura.Govde.xml, "
          "<root>/eIrsaliye/XMLTemp/Irsaliye.govde.xml, <root>/eMustahsil/XMLTemp/Mustahsil.govde.xml.",
          "her gönderimi başarısız olacak", InstallSucceededText},
         {}},
        {"everything in place", 1, true, 0, {InstallSucceededText}, {"şablonları bulunamadı", "yapılmadı"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceRoot root;
        root.WriteIni();
        root.CreateDatabase("NULL", c.accounts);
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
