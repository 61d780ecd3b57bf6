/*
 * Checks that RunAndWait passes arguments straight to the program and reports exit codes and start
 * failures. It checks how unit file text escapes paths and which paths it refuses, and how the
 * unit file is written, found and removed in a given folder. It checks that the unit folder comes
 * from an environment variable, and how ExportJournal sorts the outcomes of shell scripts given in
 * place of journalctl.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "TempDir.h"
#include "platform/service/JournalExport.h"
#include "platform/service/Process.h"
#include "platform/service/SystemdUnit.h"

namespace morvant::platform::service {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteExecutable;

// A shell would split at ;, run $(id) and backticks, redirect at > and expand *. The output shows
// each argument reached printf verbatim.
TEST(RunAndWait, PassesArgumentsUnchangedWithoutShell) {
    TempDir dir;
    const auto out = dir.Path() / "out.txt";
    // The second argument sends the program's standard output to that file.
    const ProgramResult r = RunAndWait({"printf", "[%s]", "a;b", "$(id) `x` > y", "*"}, out);
    EXPECT_TRUE(r.Started);
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(ReadFile(out), "[a;b][$(id) `x` > y][*]");
}

TEST(RunAndWait, ReportsExitCodeAndMissingProgram) {
    const ProgramResult failing = RunAndWait({"false"});
    EXPECT_TRUE(failing.Started);
    EXPECT_EQ(failing.ExitCode, 1);
    // A program that cannot be found and an empty argument list both report Started false rather
    // than throwing.
    EXPECT_FALSE(RunAndWait({"morvant-no-such-program"}).Started);
    EXPECT_FALSE(RunAndWait({}).Started);
}

// In the expected text, % becomes %% and $ becomes $$, embedded quotes are backslash-escaped, and
// paths with blanks are quoted. "/srv/kök %i/" and "/srv/kök %i" give one mount entry. The
// description line keeps its %h as written.
TEST(SystemdUnit, TextForPathWithBlanks) {
    const std::string text =
        UnitFileText("Pelorix© eBelge Gönderim Hizmeti", "Uzun açıklama %h",
                     "/opt/Pelorix Hizmet/bin \"x\"/morvant$1%n", {"/srv/kök %i/", "/srv/db", "/srv/kök %i"});
    EXPECT_EQ(text,
              "# Uzun açıklama %h\n"
              "[Unit]\n"
              "Description=Pelorix© eBelge Gönderim Hizmeti\n"
              "After=network-online.target\n"
              "Wants=network-online.target\n"
              "RequiresMountsFor=\"/srv/kök %%i\" \"/srv/db\"\n"
              "\n"
              "[Service]\n"
              "Type=simple\n"
              "ExecStart=\"/opt/Pelorix Hizmet/bin \\\"x\\\"/morvant$$1%%n\" -FC\n"
              "KillSignal=SIGTERM\n"
              "TimeoutStopSec=300\n"
              "Restart=on-failure\n"
              "RestartSec=30\n"
              "UMask=0027\n"
              "\n"
              "[Install]\n"
              "WantedBy=multi-user.target\n");
}

// Refuses relative paths in both the program and the mount list, and refuses newlines, which would
// start a further directive line in the unit.
TEST(SystemdUnit, RefusesPathsAUnitCannotCarry) {
    EXPECT_THROW(UnitFileText("x", "y", "relative/morvant"), std::invalid_argument);
    EXPECT_THROW(UnitFileText("x", "y", "/opt/a\nExecStartPre=/bin/evil"), std::invalid_argument);
    EXPECT_THROW(UnitFileText("x", "y", "/opt/morvant", {"/srv\nExecStartPre=/bin/evil"}),
                 std::invalid_argument);
    EXPECT_THROW(UnitFileText("x", "y", "/opt/morvant", {"srv"}), std::invalid_argument);
}

// The file is eDocumentSendingService.service, and no .tmp file remains after writing. Removing an
// absent unit returns false, and writing into a missing folder throws runtime_error.
TEST(SystemdUnit, WriteDetectRemove) {
    TempDir dir;
    EXPECT_FALSE(IsUnitInstalled(dir.Path()));
    EXPECT_FALSE(RemoveUnitFile(dir.Path()));
    WriteUnitFile(dir.Path(), "[Unit]\n");
    EXPECT_TRUE(IsUnitInstalled(dir.Path()));
    EXPECT_EQ(ReadFile(dir.Path() / "eDocumentSendingService.service"), "[Unit]\n");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "eDocumentSendingService.service.tmp"));
    EXPECT_TRUE(RemoveUnitFile(dir.Path()));
    EXPECT_FALSE(IsUnitInstalled(dir.Path()));
    EXPECT_THROW(WriteUnitFile(dir.Path() / "missing", "x"), std::runtime_error);
    EXPECT_FALSE(SystemdManages(dir.Path()));
}

TEST(SystemdUnit, FolderFromEnvironment) {
    const char* old = std::getenv("MORVANT_UNIT_DIR");
    // Copied because the setenv calls below may invalidate the pointer getenv returned.
    const std::string saved = old ? old : "";
    setenv("MORVANT_UNIT_DIR", "/tmp/units", 1);
    EXPECT_EQ(UnitDirectory(), "/tmp/units");
    // An empty value counts as unset and falls back to /etc/systemd/system.
    setenv("MORVANT_UNIT_DIR", "", 1);
    EXPECT_EQ(UnitDirectory(), "/etc/systemd/system");
    if (old) {
        setenv("MORVANT_UNIT_DIR", saved.c_str(), 1);
    } else {
        unsetenv("MORVANT_UNIT_DIR");
    }
}

TEST(JournalExport, WritesReplacesAndDropsEmptyExports) {
    TempDir dir;
    const auto fake = dir.Path() / "fake-journalctl";
    // This script prints each argument on its own line, so the export file shows exactly the
    // arguments ExportJournal passed.
    WriteExecutable(fake, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done\n");
    const auto target = dir.Path() / "morvant.events.txt";
    // The older, longer file checks that the export replaces the target, leaving no tail of the
    // old text.
    std::ofstream(target) << "an older export that is much longer than the new one\n";

    // The identifier with its ; and blanks arrives as one --identifier= argument, not split or
    // run.
    EXPECT_EQ(ExportJournal("Pelorix eBelge; rm -rf /", target, fake.string()), JournalExportResult::Written);
    EXPECT_EQ(ReadFile(target),
              "--no-pager\n--quiet\n--output=short-iso\n--identifier=Pelorix eBelge; rm -rf /\n");

    const auto silent = dir.Path() / "silent-journalctl";
    WriteExecutable(silent, "#!/bin/sh\nexit 0\n");
    const auto socket = dir.Path() / "journal.socket";
    std::ofstream(socket) << "";
    // With a file at the socket path and a program that prints nothing, the result is Empty and
    // the target is deleted.
    EXPECT_EQ(ExportJournal("x", target, silent.string(), socket), JournalExportResult::Empty);
    EXPECT_FALSE(std::filesystem::exists(target));
    // Without a journal daemon, no entries is no news about the service.
    EXPECT_EQ(ExportJournal("x", target, silent.string(), dir.Path() / "no-journal.socket"),
              JournalExportResult::NoJournal);
    EXPECT_FALSE(std::filesystem::exists(target));

    // A program path that does not exist gives NotStarted.
    EXPECT_EQ(ExportJournal("x", target, (dir.Path() / "none").string()), JournalExportResult::NotStarted);

    // A journal that cannot be read is a failure, not an empty export.
    const auto refusing = dir.Path() / "refusing-journalctl";
    WriteExecutable(
        refusing,
        "#!/bin/sh\necho 'No journal files were opened due to insufficient permissions.'\nexit 1\n");
    // Output plus a nonzero exit gives Failed, and no target file is kept.
    EXPECT_EQ(ExportJournal("x", target, refusing.string()), JournalExportResult::Failed);
    EXPECT_FALSE(std::filesystem::exists(target));
}

}  // namespace
}  // namespace morvant::platform::service
