/*
 * Table tests for turning command-line arguments into switches, and switches plus install state
 * into a program gate. The parse table expects install and uninstall to match in any letter case
 * after either a dash or a slash. It expects OL, FC and SS to match only after a dash, and any
 * other spelling to be ignored. The gate table expects the log export to win over install, and
 * install to win over uninstall. The service runs only with FC on an installed service; every
 * other case is refused with a console text.
 */
#include <gtest/gtest.h>

#include "service/ProgramGate.h"
#include "service/ProgramSwitches.h"

namespace morvant::service {
namespace {

TEST(ParseSwitches, ArgvTable) {
    struct Case {
        std::vector<std::string> args;
        // Expected values, in the order checked below: ExportLog, Install, Uninstall,
        // RunAsService, StartAfterInstall.
        bool ol, install, uninstall, fc, ss;
    };
    const std::vector<Case> cases = {
        {{"-OL"}, true, false, false, false, false},
        {{"-ol"}, true, false, false, false, false},
        {{"/OL"}, false, false, false, false, false},
        {{"/install"}, false, true, false, false, false},
        {{"-INSTALL"}, false, true, false, false, false},
        {{"INSTALL"}, false, false, false, false, false},
        {{"--INSTALL"}, false, false, false, false, false},
        {{"-INSTALLX"}, false, false, false, false, false},
        {{"/Uninstall"}, false, false, true, false, false},
        {{"-fc"}, false, false, false, true, false},
        {{"/FC"}, false, false, false, false, false},
        {{"-FCX"}, false, false, false, false, false},
        {{"/install", "-ss"}, false, true, false, false, true},
        {{"/SS"}, false, false, false, false, false},
        {{"-FC", "/NOSEND", "/logef"}, false, false, false, true, false},
        {{"", "-", "/"}, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        const ProgramSwitches s = ParseSwitches(c.args);
        // Only the first argument labels a failing case, so the multi-argument rows are told apart
        // by it alone.
        const std::string label = c.args.empty() ? "" : c.args[0];
        EXPECT_EQ(s.ExportLog, c.ol) << label;
        EXPECT_EQ(s.Install, c.install) << label;
        EXPECT_EQ(s.Uninstall, c.uninstall) << label;
        EXPECT_EQ(s.RunAsService, c.fc) << label;
        EXPECT_EQ(s.StartAfterInstall, c.ss) << label;
    }
}

TEST(DecideProgramRun, GateMessages) {
    const std::string notInstalled =
        "\"Pelorix© eBelge Gönderim Hizmeti\" sadece servis olarak çalışır. \r\nLütfen servis olarak "
        "yükleyin";
    // The already-installed text is the not-installed one preceded by its own line and a blank
    // line.
    const std::string alreadyInstalled = "Servis zaten yüklüdür.\r\n\r\n" + notInstalled;
    const std::string started = "'Morvant' çalıştı.";
    struct Case {
        std::vector<std::string> args;
        bool installed;
        ProgramAction action;
        std::string console;
        std::string log;
    };
    // Refused rows give console text and no log. The other rows give no console text, and only the
    // service, install and uninstall rows log the started line.
    const std::vector<Case> cases = {
        {{}, false, ProgramAction::Refuse, notInstalled, ""},
        {{"-FC"}, false, ProgramAction::Refuse, notInstalled, ""},
        {{}, true, ProgramAction::Refuse, alreadyInstalled, ""},
        {{"-SS"}, true, ProgramAction::Refuse, alreadyInstalled, ""},
        {{"-FC"}, true, ProgramAction::RunService, "", started},
        {{"-OL"}, false, ProgramAction::ExportLog, "", ""},
        {{"-ol", "/install"}, true, ProgramAction::ExportLog, "", ""},
        {{"/install"}, false, ProgramAction::Install, "", started},
        {{"-INSTALL", "-UNINSTALL"}, true, ProgramAction::Install, "", started},
        {{"-uninstall"}, true, ProgramAction::Uninstall, "", started},
        {{"-uninstall"}, false, ProgramAction::Uninstall, "", started},
    };
    for (const auto& c : cases) {
        const ProgramGate gate = DecideProgramRun(ParseSwitches(c.args), c.installed);
        const std::string label = (c.args.empty() ? "(none)" : c.args[0]) + (c.installed ? " installed" : "");
        EXPECT_EQ(gate.Action, c.action) << label;
        EXPECT_EQ(gate.ConsoleText, c.console) << label;
        EXPECT_EQ(gate.LogText, c.log) << label;
    }
}

}  // namespace
}  // namespace morvant::service
