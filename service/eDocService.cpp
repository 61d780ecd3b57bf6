#include "service/eDocService.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "core/UBLSpecialBuyer.h"
#include "core/UBLWriter.h"
#include "foundation/EventLog.h"
#include "foundation/LogFile.h"
#include "foundation/Qovi_CryptoUtils.h"
#include "foundation/ServerProgramPath.h"
#include "foundation/SqlLib.h"
#include "foundation/WriteBackJournal.h"
#include "foundation/uIniUtils.h"
#include "foundation/uProxySettings.h"
#include "platform/host/CodePage.h"
#include "platform/host/HostIdentity.h"
#include "platform/http/HttpClient.h"
#include "platform/service/Console.h"
#include "platform/service/SystemdUnit.h"
#include "service/AccountTemplates.h"
#include "service/SendCycle.h"
#include "service/ServiceHelpers.h"
#include "service/ServiceInstallation.h"
#include "service/ServiceQueries.h"
#include "service/ServiceTexts.h"

namespace morvant::service {

TeDocumentSendingService* eDocumentSendingService = nullptr;

namespace {

using foundation::Log;
using foundation::LogToFile;

constexpr std::chrono::milliseconds FirstRetryDelay{2000};
constexpr std::chrono::milliseconds DefaultRetryLimit{60000};

std::string SendingIntervalSql() {
    return std::string("SELECT MAX(SENDINGTIME) FROM EINVENTEGRATOR\r\nWHERE ") + DueAccountFilter;
}

}  // namespace

TeDocumentSendingService::TeDocumentSendingService()
    : Confirm(ConfirmOnTerminal), qryTemp("qryTemp"), qryCariKart("qryCariKart") {
    eDocumentSendingService = this;
    qryTemp.SetConnection(&DBCon);
    qryCariKart.SetConnection(&DBCon);
    qryCariKart.SetSQL(
        "SELECT B.TAXNO,B.TCNO,B.GIBETIKET FROM INVOICE A, ACT B \r\n"
        "WHERE A.COMPANYID = B.COMPANYID AND A.ACTID = B.ACTID AND \r\n"
        "A.RECEIPTID = :RID AND A.COMPANYID = :CID");
    Timer1.OnTimer = [this] { Timer1Timer(); };
    SendCycle = [this] { RunSendCycle(); };

    RegisterEventSource();
    foundation::LogTrace(std::string("Uninitialize : ") + (Uninitialize ? "-1" : "0"));
}

TeDocumentSendingService::~TeDocumentSendingService() {
    if (eDocumentSendingService == this) {
        eDocumentSendingService = nullptr;
    }
}

std::string TeDocumentSendingService::GetExePath() const {
    std::string dir = platform::host::ExeDir();
    if (dir.empty() || dir.back() != '/') {
        dir += '/';
    }
    return dir;
}

std::string TeDocumentSendingService::SettingsFile() const {
    return GetExePath() + foundation::IniFileName;
}

void TeDocumentSendingService::RegisterEventSource() {
    foundation::SetEventSourceName(ServiceEventSourceName);
    foundation::TEventLog::SetUseThis(true);
    try {
        foundation::TEventLog::AddEventSourceToRegistry();
    } catch (const std::exception& e) {
        LogToFile(std::string("WINEVENTLOG kayıt edilemedi.\r\n") + e.what());
        foundation::TEventLog::SetUseThis(false);
    }
}

void TeDocumentSendingService::ServiceStart(bool& Started) {
    RegisterEventSource();
    const std::string iniFile = SettingsFile();
    if (!std::filesystem::exists(iniFile)) {
        // Reported, and retried on every tick: the file may come later.
        Log("'" + iniFile + "' dosya mevcut değil.", 1);
        ServiceState = 3;
        NoEntegratorWarnCount = 0;
        Timer1.SetEnabled(true);
        return;
    }
    try {
        NoEntegratorWarnCount = 0;
        SENDINGTIME = 0;
        TryConnectToServer();
        // A second process on a root or database that another serves sends nothing; its exit is a failure,
        // so that the service manager tries again later.
        if (!lockedElsewhere_.empty()) {
            Log("Hizmet başlatılmadı : \"" + lockedElsewhere_ + "\"", 1);
            platform::service::WriteConsoleText(lockedElsewhere_);
            Started = false;
            return;
        }
        if (DBCon.Connected()) {
            SENDINGTIME = static_cast<std::int32_t>(ReadSendingInterval());
        }
        ServiceState = 3;
        Log("Hizmet başlatıldı.", 0);
        if (SENDINGTIME != 0) {
            Timer1.SetInterval(static_cast<unsigned>(SENDINGTIME));
        }
    } catch (const std::exception& e) {
        Log("Hizmet başlatılmadı : \"" + std::string(e.what()) + "\"", 1);
    }
    // Also after a failure: every tick tries again.
    Timer1.SetEnabled(true);
}

void TeDocumentSendingService::ServiceStop(bool& Stopped) {
    try {
        RegisterEventSource();
        ServiceState = 0;
        NoEntegratorWarnCount = 0;
        Timer1.SetEnabled(false);
        FlushBeforeClosing();
        Log("Hizmet durduruldu." + StopMessageSuffix, 0);
        Stopped = true;
        StopMessageSuffix.clear();
    } catch (const std::exception& e) {
        Log("Hizmet durdurulamadı : \"" + std::string(e.what()) + "\"", 1);
    }
}

void TeDocumentSendingService::FlushBeforeClosing() {
    // Answers still waiting for the database get one more chance; what stays is kept for the next start.
    if (foundation::PendingWriteBacks().Count() > 0 && DBCon.Connected()) {
        foundation::PendingWriteBacks().FlushAll(DBCon);
    }
    foundation::FlushDeferredFiles();
    foundation::PendingWriteBacks().Sync();
}

void TeDocumentSendingService::CloseDatabase() {
    DBCon.Close();
    locks_.ReleaseDatabase();
    nextConnectAttempt_ = {};
}

void TeDocumentSendingService::ServicePause(bool& Paused) {
    if (Paused) {
        RegisterEventSource();
        Timer1.SetEnabled(false);
        // Paused, the database may be copied or restored in place: nothing of it stays open, not even
        // SQLite's cache of its pages, so that "continue" reads the file as it is then.
        try {
            FlushBeforeClosing();
        } catch (const std::exception& e) {
            Log(std::string("Saklanan cevaplar yazılamadı: ") + e.what(), 1);
        }
        CloseDatabase();
        Log("Hizmet duraktatıldı.", 0);
    }
}

void TeDocumentSendingService::ServiceContinue(bool& Continued) {
    if (Continued) {
        RegisterEventSource();
        // The first tick opens the database again (TryConnectToServer).
        Timer1.SetEnabled(true);
        Log("Hizmet devam ettiriliyor.", 0);
    }
}

void TeDocumentSendingService::ServiceShutdown() {
    bool stopped = true;
    ServiceStop(stopped);
    if (Uninitialize) {
        RegisterEventSource();
        Log("CoUninitialize : True", 0);
    }
}

void TeDocumentSendingService::ReadSettings() {
    const std::string iniFile = SettingsFile();
    if (!std::filesystem::exists(iniFile)) {
        throw std::runtime_error("'" + iniFile + "' dosya mevcut değil.");
    }
    std::string readingNote;
    const foundation::MemIniFile ini = foundation::LoadIni(iniFile, readingNote);
    // Told once, not at every connection attempt; again when the file changed and says something else.
    if (readingNote != settingsReadingTold_) {
        settingsReadingTold_ = readingNote;
        if (!readingNote.empty()) {
            Log(readingNote, 2);
        }
    }
    constexpr const char* section = "DataBase";
    // Without it every key would read as its default, and the connection would fail with a misleading
    // "unknown server" instead of the real cause.
    if (!ini.SectionExists(section)) {
        throw std::runtime_error("'" + iniFile + "' ayar dosyası boş, okunamıyor veya bozuk: [" + section +
                                 "] bölümü yok.");
    }
    DatabaseSettings s;
    s.ServerName = ini.ReadString(section, "ServerName", "-");
    s.DataBaseName = ini.ReadString(section, "DatabaseName", "-");
    s.ServerPrgPath = ini.ReadString(section, "ServerPrgPath", "-");
    s.UseWindowsAuth = ini.ReadBool(section, "SqlConnectWindows", false);
    s.SQlUserName = ini.ReadString(section, "SQLUserName", "sa");
    s.Provider = ini.ReadString(section, "Provider", "");
    s.OdbcDriver = ini.ReadString(section, "OdbcDriver", "FreeTDS");
    // Before anything is opened: the first line about a misspelt value names it, not a driver's "unknown
    // host".
    if (const std::string fault = ProviderFault(s, iniFile); !fault.empty()) {
        throw std::runtime_error(fault);
    }

    core::ReadSpecialBuyerSettings(ini);
    // Fixed addresses of the send loop, as settings with their usual values.
    InternetCheckURL = ini.ReadString("Service", "InternetCheckURL", DefaultCheckURL);
    CustomsExportAlias = ini.ReadString("Service", "CustomsExportAlias", DefaultCustomsExportAlias);
    SgkTaxNumber = ini.ReadString("Service", "SgkTaxNumber", DefaultSgkTaxNumber);
    // No integrator's answer comes near it; it only keeps a runaway answer from exhausting the memory.
    const int answerLimitMB = ini.ReadInteger("Service", "MaxAnswerMB", DefaultMaxAnswerMB);
    platform::http::DefaultAnswerLimit() =
        static_cast<std::size_t>(answerLimitMB > 0 ? answerLimitMB : DefaultMaxAnswerMB) << 20;

    PrgPath = ResolveProgramPath(s.ServerPrgPath, platform::host::ExeDir());
    // A root that is named but missing holds the sending (the journal's hold) until it is back.
    if (const std::string missing = MissingProgramPathText(s.ServerPrgPath); !missing.empty()) {
        Log("'" + iniFile + "' " + missing, 1);
    }
    foundation::ServerProgramPath = PrgPath;
    // The journal is read and written only by the process that serves the root.
    const LockClaim root = locks_.ClaimRoot(PrgPath);
    journalAwaitsRootLock_ = !root.Elsewhere && !root.Text.empty();
    if (root.Elsewhere) {
        LockedElsewhere(root);
    } else if (root.Text.empty()) {
        foundation::PendingWriteBacks().SetFile(std::filesystem::path(PrgPath) / WriteBackJournalFileName);
    }

    const std::string enciphered = ini.ReadString(section, "SQLPassword", "");
    if (!enciphered.empty()) {
        try {
            s.SQLUserPasswd = DecipherSqlPasswordSetting(enciphered, foundation::CryptPassword,
                                                         foundation::CryptPasswordFile, iniFile);
        } catch (const std::exception&) {
            // Whoever reads the failure (-INSTALL among them) is shown the server and database it is about.
            Settings.ServerName = s.ServerName;
            Settings.DataBaseName = s.DataBaseName;
            Settings.SQlUserName = s.SQlUserName;
            throw;
        }
    } else {
        std::string scrambled = platform::host::Utf8ToAnsi(ini.ReadString(section, "SQLUserPsw", ""));
        DecodeSQLUserPsw(scrambled, "C");
        s.SQLUserPasswd = platform::host::AnsiToUtf8(scrambled);
    }
    Settings = std::move(s);
}

void TeDocumentSendingService::DecodeSQLUserPsw(std::string& S, const std::string& Mode) {
    foundation::ScramblePassword(S, Mode);
}

std::chrono::milliseconds TeDocumentSendingService::RetryLimit() const {
    return SENDINGTIME > 0 ? std::chrono::milliseconds(SENDINGTIME) : DefaultRetryLimit;
}

void TeDocumentSendingService::Connect() {
    if (Settings.IsSqlite()) {
        const auto path = SqliteDatabasePath(Settings, platform::host::ExeDir());
        // Opening a missing file would quietly create an empty database.
        if (!std::filesystem::is_regular_file(path)) {
            throw std::runtime_error("'" + path.string() + "' veritabanı dosyası mevcut değil.");
        }
        // Beside a running service, -INSTALL takes none of the locks that service needs.
        if (lockedElsewhere_.empty()) {
            const LockClaim database = locks_.ClaimDatabase(path);
            if (database.Elsewhere) {
                LockedElsewhere(database);
            } else if (!database.Ours) {
                throw std::runtime_error(database.Text);
            }
        }
        DBCon.SetProvider(platform::db::Provider::Sqlite);
        DBCon.SetConnectionString(path.string());
        foundation::PendingWriteBacks().SetDatabase(foundation::DatabaseIdentity(true, path.string(), {}));
    } else {
        DBCon.SetProvider(platform::db::Provider::Odbc);
        DBCon.SetConnectionString(OdbcConnectionString(Settings));
        foundation::PendingWriteBacks().SetDatabase(
            foundation::DatabaseIdentity(false, Settings.ServerName, Settings.DataBaseName));
    }
    DBCon.Open();
}

void TeDocumentSendingService::LockedElsewhere(const LockClaim& Claim) {
    lockedElsewhere_ = Claim.Text;
    if (!onlyReportLocks_) {
        throw std::runtime_error(Claim.Text);
    }
}

void TeDocumentSendingService::TryConnectToServer() {
    if (DBCon.Connected()) {
        return;
    }
    if (DBCon.Lost()) {
        // The server went away or the database file was replaced: its session is closed and opened anew.
        Log(std::string(LostConnectionTag) + "\r\nVeritabanı sunucu bağlantısı kayboldu.", 1);
        CloseDatabase();
    }
    const auto now = std::chrono::steady_clock::now();
    if (now < nextConnectAttempt_) {
        return;
    }
    foundation::LogTrace("TryConnectToServer.01");
    try {
        lockedElsewhere_.clear();
        ReadSettings();
        Connect();
    } catch (const std::exception& e) {
        lastConnectionError_ = e.what();
        Log(lastConnectionError_, 1);
        retryDelay_ = retryDelay_.count() == 0 ? FirstRetryDelay : std::min(retryDelay_ * 2, RetryLimit());
        nextConnectAttempt_ = now + retryDelay_;
        return;
    }
    lastConnectionError_.clear();
    retryDelay_ = std::chrono::milliseconds(0);
    nextConnectAttempt_ = {};
    // From now on the connection that queries made without one use (DBConnection).
    connectionReady_ = true;
}

std::uint32_t TeDocumentSendingService::ReadSendingInterval() {
    platform::db::Query query;
    query.SetConnection(&DBCon);
    query.SetSQL(SendingIntervalSql());
    query.Open();
    std::int64_t minutes = 0;
    if (!query.Eof() && !query.Fields(0).IsNull()) {
        minutes = query.Fields(0).AsLargeInt();
    }
    query.Close();
    return SendingTimeToMilliseconds(minutes);
}

void TeDocumentSendingService::Timer1Timer() {
    ForgetReportedCheckFailures();
    TryConnectToServer();
    if (!DBCon.Connected()) {
        return;
    }
    try {
        const std::uint32_t interval = ReadSendingInterval();
        if (interval != 0 && interval != Timer1.Interval()) {
            Timer1.SetInterval(interval);
        }
    } catch (const std::exception& e) {
        Log(SqlErrorText("Gönderim Zamanı (P1048)", SendingIntervalSql(), e.what()), 1);
        return;
    }
    if (SendingBusy) {
        return;
    }
    if (!DBCon.Connected()) {
        Log("SQL Sunucuyla Bağlantı Kurulamadı.", 2);
        return;
    }
    if (SendCycle) {
        SendCycle();
    }
    // Whatever path the cycle ended by, what it built without a view is told in this tick.
    LogDocumentsWithoutView();
    // The integrators' connections serve the calls of one tick; none stays open until the next.
    platform::http::CloseConnections();
    // Documents built in this tick and not sent reach the disk now rather than piling up, and so do the
    // journal's last records.
    foundation::FlushDeferredFiles();
    foundation::PendingWriteBacks().Sync();
}

int TeDocumentSendingService::ServiceBeforeInstall() {
    onlyReportLocks_ = true;
    InstallationSite site;
    // The connection details are those ReadSettings finds while connecting.
    site.Connect = [this, &site] {
        TryConnectToServer();
        site.ServerName = Settings.ServerName;
        site.DataBaseName = Settings.DataBaseName;
        site.SQlUserName = Settings.SQlUserName;
        return DBCon.Connected();
    };
    site.ConnectionErrors = [this] {
        return lastConnectionError_.empty() ? "" : lastConnectionError_ + "\r\n";
    };
    site.CountAccounts = [this] {
        const std::string sql =
            std::string("SELECT Count(COMPANYID) FROM EINVENTEGRATOR\r\nWHERE ") + RegisteredAccountFilter;
        AccountCount accounts;
        try {
            platform::db::Query count;
            count.SetConnection(&DBCon);
            count.SetSQL(sql);
            count.Open();
            accounts.Count = count.Eof() ? 0 : foundation::VarToIntSafe(count.Fields(0).Value());
        } catch (const std::exception& e) {
            // The refusal names the cause; the statement is for the log only.
            const foundation::PausedLogEcho quiet;
            Log(SqlErrorText("[Tablo : \"EINVENTEGRATOR\"]", sql, e.what()), 1);
            accounts.Failure = e.what();
        }
        return accounts;
    };
    site.Confirm = Confirm;
    // As a tick would find it: the kept answers tried first, since only the database says whether it
    // refuses one.
    site.SendingHeld = [this] {
        if (lockedElsewhere_.empty()) {
            return WriteKeptAnswers();
        }
        // A service runs: its journal and kept answers are its own, only the files are looked at.
        Log(lockedElsewhere_, 2);
        return foundation::WriteBackJournal::HeldOnDisk(std::filesystem::path(PrgPath) /
                                                        WriteBackJournalFileName);
    };
    site.MissingTemplates = [this] {
        return MissingAccountTemplates(foundation::ServerProgramPath, DBCon.Connected() ? &DBCon : nullptr);
    };
    return CheckBeforeInstall(site);
}

int TeDocumentSendingService::Install(const std::string& Executable) {
    const int refused = ServiceBeforeInstall();
    if (refused != 0) {
        return refused;
    }
    RegisterEventSource();
    // The service started after installing must find the root and the database free.
    CloseDatabase();
    locks_.ReleaseAll();
    // Read by ReadSettings while connecting; none when the settings could not be read.
    std::vector<std::filesystem::path> folders;
    if (!PrgPath.empty()) {
        folders.push_back(std::filesystem::absolute(PrgPath));
    }
    if (Settings.IsSqlite()) {
        folders.push_back(
            std::filesystem::absolute(SqliteDatabasePath(Settings, platform::host::ExeDir())).parent_path());
    }
    return InstallServiceUnit(platform::service::UnitDirectory(), Executable, StartServiceAfterInstall,
                              folders);
}

int TeDocumentSendingService::Uninstall() {
    RegisterEventSource();
    return UninstallServiceUnit(platform::service::UnitDirectory());
}

}  // namespace morvant::service
