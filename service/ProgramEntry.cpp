#include "service/ProgramEntry.h"

#include <exception>
#include <memory>
#include <optional>

#include "foundation/EventLog.h"
#include "foundation/LogFile.h"
#include "foundation/uIniUtils.h"
#include "foundation/uProxySettings.h"
#include "platform/host/CommandLine.h"
#include "platform/host/Environment.h"
#include "platform/host/HeapTuning.h"
#include "platform/host/HostIdentity.h"
#include "platform/service/Console.h"
#include "platform/service/ControlSignals.h"
#include "platform/service/FileCreationMask.h"
#include "platform/service/JournalExport.h"
#include "platform/service/RunLoop.h"
#include "platform/service/SysLog.h"
#include "platform/service/SystemdUnit.h"
#include "service/ProgramGate.h"
#include "service/ProgramModules.h"
#include "service/ProgramSwitches.h"
#include "service/ServiceTexts.h"
#include "service/eDocService.h"

namespace morvant::service {
namespace {

using foundation::LogToFile;

// What every unit prepares before the program decides anything. A key file that cannot be used is logged
// and answered, so that the service never goes on with the built-in key in its place.
std::string InitialiseUnits() {
    std::string keyError;
    try {
        foundation::InitIniUtils();
    } catch (const std::exception& e) {
        keyError = e.what();
        foundation::Log(keyError, 1);
    }
    foundation::LoadProxySettings();
    return keyError;
}

}  // namespace

int ExportEventLog() {
    const std::string target = platform::host::ExeDir() + "/" + platform::host::ExeName() + ".journal.txt";
    const auto result =
        platform::service::ExportJournal(platform::service::SysLogIdentifier(ServiceEventSourceName), target);
    if (result == platform::service::JournalExportResult::NotStarted) {
        return 1;
    }
    if (result == platform::service::JournalExportResult::Failed) {
        platform::service::WriteConsoleText(ExportFailedText);
        return 1;
    }
    if (result == platform::service::JournalExportResult::NoJournal) {
        platform::service::WriteConsoleText(ExportNoJournalText + foundation::GetLogFileName());
        return 1;
    }
    platform::service::WriteConsoleText(ExportOpeningText);
    if (result == platform::service::JournalExportResult::Written) {
        platform::service::WriteConsoleText(target);
    } else {
        platform::service::WriteConsoleText(ExportEmptyText);
    }
    return 0;
}

int ProgramMain(int argc, char** argv) {
    // Before anything is created, and while this is the only thread.
    platform::service::KeepNewFilesFromOthers();
    platform::host::TuneHeap();
    // The program's environment: its command line, and the system log's socket when it is redirected.
    const platform::host::ScopedEnvironment environment([&](platform::host::Environment& e) {
        e.CommandLineProgram = argc > 0 && argv[0] != nullptr ? argv[0] : "";
        e.CommandLineParams.clear();
        for (int i = 1; i < argc; ++i) {
            e.CommandLineParams.emplace_back(argv[i] != nullptr ? argv[i] : "");
        }
        const std::string socket = platform::host::EnvironmentValue("MORVANT_SYSLOG_SOCKET");
        if (!socket.empty()) {
            e.SysLogSocketPath = socket;
        }
    });
    const ProgramSwitches switches = ParseSwitches(platform::host::CommandLineParams());

    // The control signals must be blocked before any other thread exists.
    std::optional<platform::service::ControlSignals> signals;
    if (switches.RunAsService && !switches.ExportLog && !switches.Install && !switches.Uninstall) {
        signals.emplace();
    }

    const std::string keyError = InitialiseUnits();
    const bool installed = platform::service::IsUnitInstalled(platform::service::UnitDirectory());
    const ProgramGate gate = DecideProgramRun(switches, installed);
    if (gate.Action == ProgramAction::ExportLog) {
        return ExportEventLog();
    }
    if (!gate.ConsoleText.empty()) {
        platform::service::WriteConsoleText(gate.ConsoleText);
    }
    if (gate.Action == ProgramAction::Refuse) {
        if (!gate.LogText.empty()) {
            LogToFile(gate.LogText);
        }
        return 1;
    }
    // Installing and removing are done by someone waiting for the outcome, often through a script or sudo
    // without a terminal: what they log is their answer.
    if (gate.Action == ProgramAction::Install || gate.Action == ProgramAction::Uninstall) {
        foundation::SetLogEcho(true);
    }
    LogToFile(gate.LogText);
    if (!keyError.empty()) {
        LogToFile("Ayar anahtarı kullanılamadığı için program durdu: " + keyError, 1);
        platform::service::WriteConsoleText(keyError);
        return 1;
    }

    // In the program's order of creation: the service object, the adapter modules of DTP, ING, Park and SEN,
    // the proxy settings form, the FINANSBANK module.
    TeDocumentSendingService service;
    const auto modules = CreateRegisteredModules({"TdmDTP", "TdmING", "TdmPark", "TdmSEN"}, &service.DBCon);
    foundation::TfrmProxySetting frmProxySetting;
    const auto finansbank = CreateRegisteredModules({"TdmFINANSBANK"}, &service.DBCon);
    service.StartServiceAfterInstall = switches.StartAfterInstall;
    foundation::LogTrace(std::string("Bool : ") + (service.StartServiceAfterInstall ? "-1" : "0"));

    switch (gate.Action) {
        case ProgramAction::Install:
            return service.Install(platform::host::ExecutablePath());
        case ProgramAction::Uninstall:
            return service.Uninstall();
        default:
            service.StopRequested = [&signals] { return signals->StopPending(); };
            return platform::service::RunServiceLoop(service, service.Timer1, *signals);
    }
}

}  // namespace morvant::service
