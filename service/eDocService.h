#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/dseDocumentBase.h"
#include "core/ueDocumentProvider.h"
#include "foundation/uUtility_eBelge.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/host/Environment.h"
#include "platform/service/RunLoop.h"
#include "platform/service/ServiceTimer.h"
#include "service/AuthorizationTickets.h"
#include "service/DatabaseSettings.h"
#include "service/SenderLocks.h"
#include "service/ServiceGlobals.h"

// The service object: the hub of the system. It owns the one database connection every query uses, the
// service's scratch queries, the timer that drives the send cycle and the integrators' login tickets.
namespace morvant::service {

class TeDocumentSendingService : public platform::service::ServiceHandlers {
  public:
    // ServiceCreate: registers the event source for the creating (main) thread.
    TeDocumentSendingService();
    ~TeDocumentSendingService() override;

    // The service manager's requests, run on the main thread by the run loop.
    void ServiceStart(bool& Started);
    void ServiceStop(bool& Stopped);
    void ServicePause(bool& Paused);
    void ServiceContinue(bool& Continued);
    void ServiceShutdown();

    // Installation: the checks before installing (0 to go on, else the exit code of the refusal), then the
    // unit and its registration; removal. Each answers the process exit code.
    int ServiceBeforeInstall();
    int Install(const std::string& Executable);
    int Uninstall();

    // The folder of the executable, ending in "/".
    std::string GetExePath() const;
    // Reads the section DataBase of SYSTEM.INI into Settings, PrgPath and ServerProgramPath.
    void ReadSettings();
    // Opens DBCon when it is not open. A failed attempt is logged and the next one waits a while, growing
    // up to the sending interval, so a missing server does not fill the log.
    void TryConnectToServer();
    // Unscrambles (any Mode but "E") or scrambles ("E") the SQL password's Windows-1254 bytes.
    static void DecodeSQLUserPsw(std::string& S, const std::string& Mode);
    // Routes the calling thread's Log to the event log, or to the log file when that cannot be registered.
    void RegisterEventSource();

    // One timer tick: reconnect when needed, refresh the interval, then the send cycle.
    void Timer1Timer();

    // The per-account send cycle that a tick runs once the connection stands (RunSendCycle by default).
    std::function<void()> SendCycle;

    // The send cycle: each due integrator account with its adapter module, company context and selection.
    void RunSendCycle();
    // A tick while sending waits (Reason says why and what to do): it says so in one line, and nothing is
    // sent.
    void HoldSending(const std::string& Reason);
    // Writes the kept answers, each whole, and tells why no document may be sent now (empty when they may).
    std::string WriteKeptAnswers();
    // One due account of the cycle: the row accounts stands on, its adapter module, company context and
    // selection (made in documents), then the send loop.
    void SendAccount(platform::db::Query& accounts, platform::db::Query& documents);
    // A new account object from the EINVENTEGRATOR row Query stands on (Code empty: the row's own code), and
    // the adapter module of its code made the current Module. An error of the row is raised after the module
    // step; none when Query is missing.
    std::unique_ptr<core::tEProvider> LoadEntegratorProvider(platform::db::DataSet* Query, std::string Code);
    // The per-document loop over the opened selection of one account.
    void SendDocuments(platform::db::Query& Query, const core::tEProvider& Provider,
                       TeDocumentSendResult& Result);
    // The receiver's alias: DefaultAlias, or "Continue" for a receiver with several mailboxes.
    std::string GetReceiverAlias(const std::string& TaxNo, const core::tEProvider* Provider,
                                 core::TdataModuleDocument* AModule, const std::string& DefaultAlias);
    // Logs the summary of a finished transaction-type group (Msg given: that text instead).
    void LogTransTypeSummary(int TransType, std::string Msg = {});
    // What keeps the document from being sent as an e-document; empty when it may go.
    std::string CheckDocumentRequirements(platform::db::DataSet& Query, const core::tEProvider* Provider);
    std::string CheckItemDefinitions(platform::db::DataSet& Query, bool isExport);
    std::string CheckPublicInvoiceBank(platform::db::DataSet& Query);
    std::string CheckPublicBankFields();

    // Whether a stop request waits: the send loop then ends after the current document. None: never.
    std::function<bool()> StopRequested;

    // The installing user's answer to a question: true to go on, none when nobody could be asked. A terminal
    // prompt by default.
    std::function<std::optional<bool>(const std::string&)> Confirm;

    platform::service::ServiceTimer Timer1;
    platform::db::Connection DBCon;
    platform::db::Query qryTemp;
    platform::db::Query qryCariKart;

    // The current adapter module, owned by the service. Setting a new one releases the previous one, so the
    // modules made per account row do not accumulate.
    core::TdataModuleDocument* Module() const { return fModule.get(); }
    void SetModule(std::unique_ptr<core::TdataModuleDocument> Value) { fModule = std::move(Value); }

    std::int32_t SENDINGTIME = 0;  // milliseconds
    bool Uninitialize = false;
    bool SendingContinue = false;
    TeDocumentSendResult eDocumentSendResult;
    foundation::TDocumentType DocumentType = foundation::TDocumentType::dteInvoice;
    DatabaseSettings Settings;  // ServerName, DataBaseName, SQlUserName, SQLUserPasswd, UseWindowsAuth, ...
    bool StartServiceAfterInstall = false;
    AuthorizationTickets eDocumentAuthorization;
    // Counters of the transaction-type group being sent.
    int groupCount = 0;
    int sentCount = 0;

  private:
    void Start(bool& Started) override { ServiceStart(Started); }
    void Stop(bool& Stopped) override { ServiceStop(Stopped); }
    void Pause(bool& Paused) override { ServicePause(Paused); }
    void Continue(bool& Continued) override { ServiceContinue(Continued); }

    std::string SettingsFile() const;
    void Connect();
    // A lock held elsewhere refuses the connection; while installing it is only told (lockedElsewhere_).
    void LockedElsewhere(const LockClaim& Claim);
    // What must reach the disk or the database before the connection closes (a stop, a pause).
    void FlushBeforeClosing();
    // Closes the database and gives up its lock; the next tick opens it again.
    void CloseDatabase();
    // MAX(SENDINGTIME) of the due accounts as milliseconds; 0 when there is none.
    std::uint32_t ReadSendingInterval();
    std::chrono::milliseconds RetryLimit() const;

    std::unique_ptr<core::TdataModuleDocument> fModule;
    std::string lastConnectionError_;
    std::chrono::steady_clock::time_point nextConnectAttempt_{};
    std::chrono::milliseconds retryDelay_{0};
    std::atomic<bool> connectionReady_{false};  // read by whichever thread asks for the default connection
    SenderLocks locks_;
    // Why the root or the database is another process's (it then sends, and keeps the journal), or empty.
    std::string lockedElsewhere_;
    // The root's lock could not be taken at the start (no file of the program's own could be made there): the
    // journal is read once a tick takes it.
    bool journalAwaitsRootLock_ = false;
    // How the settings file was read, as last told (foundation::LoadIni's note), or empty.
    std::string settingsReadingTold_;
    // Installing beside a running service: its locks are told, the journal and kept answers left alone.
    bool onlyReportLocks_ = false;
    // The service's environment: DBCon is the default connection once it has been opened. Declared last, so
    // it ends before the connection does.
    platform::host::ScopedEnvironment environment_{[this](platform::host::Environment& e) {
        e.DefaultConnection = [this] { return connectionReady_ ? &DBCon : nullptr; };
    }};
};

// The one service object; set while it exists.
extern TeDocumentSendingService* eDocumentSendingService;

}  // namespace morvant::service
