#pragma once

#include <Poco/Data/SQLite/Connector.h>
#include <Poco/Data/Session.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/host/CodePage.h"
#include "platform/host/Environment.h"
#include "platform/service/SysLog.h"

// A root folder for the service on the embedded database: SYSTEM.INI in plain form and a small SQLite
// database with the integrator accounts table. Removed at the end of the test.
namespace morvant::service::testing {

class ServiceRoot {
  public:
    // In the temporary folder, or in `parent`.
    explicit ServiceRoot(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
        std::string pattern = (parent / "morvant-root-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        std::filesystem::create_directory(path_ / "units");
    }
    ~ServiceRoot() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path Units() const { return path_ / "units"; }
    std::filesystem::path Database() const { return path_ / "erp.db"; }

    // The first column of the first row of the database: "<NULL>" for NULL, "<none>" without a row.
    std::string Value(const std::string& sql) const {
        platform::db::Connection db(platform::db::Provider::Sqlite, Database().string());
        db.Open();
        platform::db::Query q;
        q.SetConnection(&db);
        q.SetSQL(sql);
        q.Open();
        return q.IsEmpty() ? "<none>" : q.Fields(0).IsNull() ? "<NULL>" : q.Fields(0).AsString();
    }

    // Everything the log files beside the executable hold, as UTF-8.
    std::string LogText() const {
        std::string text;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(path_ / "logs", ec)) {
            std::ifstream in(entry.path(), std::ios::binary);
            text += std::string(std::istreambuf_iterator<char>(in), {});
        }
        return text;
    }

    void WriteIni(const std::string& extraLines = {}) const {
        std::ofstream(path_ / "SYSTEM.INI", std::ios::binary)
            << "[DataBase]\r\nProvider=SQLite\r\nDatabaseName=erp.db\r\nServerPrgPath=" << path_.string()
            << "\r\n"
            << extraLines;
    }

    // The integrator accounts table; Accounts rows: one due account each, with the given SENDINGTIME.
    void CreateDatabase(const std::string& sendingTime = "NULL", int accounts = 1) const {
        Poco::Data::SQLite::Connector::registerConnector();
        Poco::Data::Session session("SQLite", Database().string());
        session << "CREATE TABLE EINVENTEGRATOR (ID INTEGER PRIMARY KEY, COMPANYID INTEGER, ENTEGRATORCODE "
                   "VARCHAR(30), AUTOSEND CHAR(1), AUTOSENDERECEIPT CHAR(1), AUTOSENDDATE DATETIME, "
                   "SENDINGTIME INTEGER, EFATURAREGISTERDATE DATETIME, EARSIVREGISTERDATE DATETIME, "
                   "EIRSALIYEREGISTERDATE DATETIME, EMUSTAHSILREGISTERDATE DATETIME)",
            Poco::Data::Keywords::now;
        session << "CREATE TABLE COMPANY (COMPANYID INTEGER PRIMARY KEY, CURRCODE VARCHAR(5))",
            Poco::Data::Keywords::now;
        session << "CREATE TABLE GLBCURR (CURRCODE VARCHAR(5) PRIMARY KEY, UNICODE VARCHAR(5))",
            Poco::Data::Keywords::now;
        for (int i = 0; i < accounts; ++i) {
            session << "INSERT INTO EINVENTEGRATOR (COMPANYID, ENTEGRATORCODE, AUTOSEND, AUTOSENDERECEIPT, "
                       "SENDINGTIME, EFATURAREGISTERDATE) VALUES (" +
                           std::to_string(i + 1) + ", 'DTP', '1', '0', " + sendingTime +
                           ", '2020-01-01 00:00:00')",
                Poco::Data::Keywords::now;
        }
    }

  private:
    std::filesystem::path path_;
};

// While it lives, the root folder stands in for the executable's folder (so logs and SYSTEM.INI lie there)
// and the event log goes to a socket nobody listens on, so every line reaches the log file.
class ExecutableInRoot {
  public:
    explicit ExecutableInRoot(const ServiceRoot& root)
        : environment_([&root](platform::host::Environment& e) {
              e.HostIdentity.ExeDir = root.Path().string();
              e.HostIdentity.ExeName = "morvant";
              e.SysLogSocketPath = (root.Path() / "no-syslog").string();
          }) {}

  private:
    platform::host::ScopedEnvironment environment_;
};

}  // namespace morvant::service::testing
