/*
 * Runs the logging unit inside a scoped host environment whose executable folder, host and user
 * names, fixed clock and system-log socket path all point into a temporary folder, so file names
 * and timestamps are predictable. The tests cover the log file's name and place, line numbering
 * and the layout of continuation lines, size-based rotation and backup names, and the per-thread
 * switch to the system log with its priorities. They also cover masking by a live secrets holder,
 * cutting of huge messages, the fall back to standard error when the file or system log is
 * unusable, the echo, and numbering under concurrent writers. SetUp turns the event log off and
 * resets the line counter before each test, and TearDown turns the event log off again before
 * ending the environment, so no test inherits another's sink or numbering.
 */
#include "foundation/LogFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "foundation/EventLog.h"
#include "foundation/LogSecrets.h"
#include "platform/host/Clock.h"
#include "platform/host/Environment.h"
#include "platform/host/HostIdentity.h"
#include "platform/service/SysLog.h"
#include "platform/soap/KnownSecrets.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/SysLogCatcher.h"

namespace morvant::foundation {
namespace {

namespace fs = std::filesystem;
using platform::host::MakeLocalTime;

const std::string kBlank30(30, ' ');

// Reads in binary mode so the \r\n line endings reach the comparison unchanged; a file that cannot
// be opened gives an empty string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

class LogFileTest : public testing::Test {
  protected:
    void SetUp() override {
        // Held in an optional so TearDown can end the environment explicitly.
        environment_.emplace([this](platform::host::Environment& e) {
            e.HostIdentity = platform::host::HostIdentityValues{};
            e.HostIdentity.ExeName = "morvant";
            e.HostIdentity.ExeDir = folder_.Path().string();
            e.HostIdentity.ComputerName = "host";
            e.HostIdentity.NetworkUserName = "user";
            // Every line is stamped 05.03.2024 14:08:09, and a rotation backup is named by the
            // minute 2024-03-05-14-08.
            e.Clock = [] { return MakeLocalTime(2024, 3, 5, 14, 8, 9); };
            // SysLogCatcher listens on this same path in the tests that expect system-log entries.
            e.SysLogSocketPath = (folder_.Path() / "log.sock").string();
        });
        SetEventSourceName("Pelorix eBelge Gönderim Hizmeti");
        TEventLog::SetUseThis(false);
        // Numbering restarts at zero for each test.
        ResetLogLineCounter();
    }
    void TearDown() override {
        TEventLog::SetUseThis(false);
        environment_.reset();
    }

    // Host, user and executable name joined by underscores and ending in .LOG, inside a logs
    // folder beside the executable.
    fs::path LogFile() const { return folder_.Path() / "logs" / "host_user_morvant.LOG"; }

    TempFolder folder_;
    std::optional<platform::host::ScopedEnvironment> environment_;
};

TEST_F(LogFileTest, FileNameLiesInTheLogsFolderBesideTheExecutable) {
    EXPECT_EQ(GetLogFileName(), LogFile().string());
    // Asking for the name also creates the logs folder.
    EXPECT_TRUE(fs::is_directory(folder_.Path() / "logs"));

    // A file where the logs folder belongs: the executable's folder takes the file, never the current one.
    fs::remove_all(folder_.Path() / "logs");
    std::ofstream(folder_.Path() / "logs") << "x";
    EXPECT_EQ(GetLogFileName(), (folder_.Path() / "host_user_morvant.LOG").string());
}

// Host and user names keep their dots; only the executable's extension becomes .LOG.
TEST_F(LogFileTest, FileNameKeepsDottedHostAndUserNames) {
    struct Case {
        const char* host;
        const char* user;
        const char* exe;
        const char* file;
    };
    // An executable without an extension just gains .LOG; with two dots only the last part is
    // replaced, so morvant.bin.exe gives morvant.bin.LOG.
    for (const Case& c : {Case{"app01.corp.example.com", "ali.veli", "morvant",
                               "app01.corp.example.com_ali.veli_morvant.LOG"},
                          Case{"host", "user", "morvant.exe", "host_user_morvant.LOG"},
                          Case{"h.x", "u", "morvant.bin.exe", "h.x_u_morvant.bin.LOG"}}) {
        // Each case opens its own scoped environment, which ends with the iteration.
        const platform::host::ScopedEnvironment named([&](platform::host::Environment& e) {
            e.HostIdentity = platform::host::HostIdentityValues{};
            e.HostIdentity.ExeDir = folder_.Path().string();
            e.HostIdentity.ComputerName = c.host;
            e.HostIdentity.NetworkUserName = c.user;
            e.HostIdentity.ExeName = c.exe;
        });
        EXPECT_EQ(GetLogFileName(), (folder_.Path() / "logs" / c.file).string());
    }
}

TEST_F(LogFileTest, PrefixContinuationLinesAndBannerOnTheFirstLineOnly) {
    // Both \r\n and a bare \n start a continuation line, while a lone \r stays inside the line, as
    // the expected text shows.
    WriteLogToFile("bir\r\niki\nüç\rdört", GetLogFileName());
    WriteLogToFile("Şişli", GetLogFileName());
    // The first write to a new file opens with an empty line and a banner numbered 0 with the date
    // and weekday; the second write gets no banner, and the counter ends at 2 because the banner
    // took 0.
    const std::string expected =
        "\r\n"
        "     0 : 05.03.2024 14:08:09| -------------  2024-03-05 Salı   -------------\r\n"
        "     1 : 05.03.2024 14:08:09| bir\r\n" +
        kBlank30 + "iki\r\n" + kBlank30 +
        "üç\rdört\r\n"
        "     2 : 05.03.2024 14:08:09| Şişli\r\n";
    EXPECT_EQ(ReadAll(LogFile()), expected);
    EXPECT_EQ(LogLineCounter(), 2);
    // A number longer than six digits keeps only its first six: 1234567 is written as 123456.
    EXPECT_EQ(FormatLogLine(1234567, platform::db::DateTime::FromParts(2024, 12, 31, 23, 59, 59), "x"),
              "123456 : 31.12.2024 23:59:59| x");
}

// The size is checked before the line is written: a file of exactly kLogFileRotationSize bytes
// takes the next line, while one byte more moves the old file to a minute-stamped backup and
// starts a fresh file holding the new line alone.
TEST_F(LogFileTest, RotatesOnlyAboveTheThresholdMeasuredBeforeTheWrite) {
    const fs::path backup = folder_.Path() / "logs" / "host_user_morvant.2024-03-05-14-08.backup.log";
    for (const std::int64_t size : {kLogFileRotationSize, kLogFileRotationSize + 1}) {
        SCOPED_TRACE(size);
        fs::remove_all(folder_.Path() / "logs");
        LogToFile("ilk");  // the banner and line 1 go into the old file
        fs::resize_file(LogFile(), static_cast<std::uintmax_t>(size));
        // Numbered 2 because the counter keeps running across a rotation.
        const std::string line = "     2 : 05.03.2024 14:08:09| sonraki\r\n";
        LogToFile("sonraki");
        if (size == kLogFileRotationSize) {
            EXPECT_FALSE(fs::exists(backup));
            EXPECT_EQ(fs::file_size(LogFile()), static_cast<std::uintmax_t>(size) + line.size());
        } else {
            ASSERT_TRUE(fs::exists(backup));
            EXPECT_EQ(fs::file_size(backup), static_cast<std::uintmax_t>(size));
            EXPECT_EQ(ReadAll(LogFile()), line);  // no banner after a rotation
        }
        // Reset so the next round again expects line number 2.
        ResetLogLineCounter();
    }
}

TEST_F(LogFileTest, RotationKeepsAnEarlierBackupOfTheSameMinute) {
    const fs::path logs = folder_.Path() / "logs";
    fs::create_directories(logs);
    std::ofstream(logs / "host_user_morvant.2024-03-05-14-08.backup.log") << "older";
    // One byte over the threshold, so the next write rotates.
    std::ofstream(LogFile()) << std::string(kLogFileRotationSize + 1, 'x');
    LogToFile("yeni");
    EXPECT_EQ(ReadAll(logs / "host_user_morvant.2024-03-05-14-08.backup.log"), "older");
    EXPECT_EQ(fs::file_size(logs / "host_user_morvant.2024-03-05-14-08-2.backup.log"),
              kLogFileRotationSize + 1);
    EXPECT_NE(ReadAll(LogFile()).find("| yeni\r\n"), std::string::npos);
}

TEST_F(LogFileTest, LevelsGoToTheFileUntilTheThreadSwitchesTheEventLogOn) {
    tests::SysLogCatcher catcher((folder_.Path() / "log.sock").string());
    Log("hata", 1);
    EXPECT_NE(ReadAll(LogFile()).find("     1 : 05.03.2024 14:08:09| hata\r\n"), std::string::npos);
    // Waits 50 ms for an entry that must not arrive.
    EXPECT_FALSE(catcher.Receive(std::chrono::milliseconds(50)));

    ASSERT_NO_THROW(TEventLog::AddEventSourceToRegistry());
    TEventLog::SetUseThis(true);
    struct Case {
        int Level;
        const char* Priority;  // facility daemon
        const char* EventId;
    };
    // Level 1 maps to priority 27 with event id 4, level 2 to 28 with id 3, and each other level
    // tried (0, 4, 16) to 30 with id 2; with the daemon facility (3 × 8 = 24) these are the syslog
    // severities error, warning and info.
    const Case cases[] = {{1, "<27>", "[4] "},
                          {2, "<28>", "[3] "},
                          {0, "<30>", "[2] "},
                          {4, "<30>", "[2] "},
                          {16, "<30>", "[2] "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Level);
        Log("satır\r\nikinci", c.Level);
        const auto entry = catcher.Receive();
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->substr(0, 4), c.Priority);
        // The entry ends with the source name with its spaces turned into underscores, the process
        // id, the event id and the same numbered line the file would get, continuation indent
        // included but with no final line break.
        const std::string tail = "Pelorix_eBelge_Gönderim_Hizmeti[" + std::to_string(getpid()) +
                                 "]: " + c.EventId + "     1 : 05.03.2024 14:08:09| satır\r\n" + kBlank30 +
                                 "ikinci";
        EXPECT_EQ(entry->substr(entry->size() - tail.size()), tail);
        // After the four-character priority comes a syslog-style timestamp whose single-digit day
        // is padded with a space.
        EXPECT_EQ(entry->substr(4, 16), "Mar  5 14:08:09 ");
    }
    // The event carries the number of the last file line, which LogToFile still advances.
    LogToFile("dosyaya");
    // With no level given, the entry gets event id 2.
    Log("olay");
    const auto entry = catcher.Receive();
    ASSERT_TRUE(entry);
    EXPECT_NE(entry->find("[2]      2 : 05.03.2024 14:08:09| olay"), std::string::npos);
    // Entries sent to the event log reuse the last file number without advancing it: the loop's
    // entries all carry 1, and after LogToFile the counter stays at 2.
    EXPECT_EQ(LogLineCounter(), 2);
}

// The event-log switch is per thread: a new thread reads it as off and writes to the file even
// though the main thread turned it on.
TEST_F(LogFileTest, EveryThreadStartsWithTheFile) {
    tests::SysLogCatcher catcher((folder_.Path() / "log.sock").string());
    TEventLog::SetUseThis(true);
    bool threadUsesEventLog = true;
    std::thread([&] {
        threadUsesEventLog = TEventLog::GetUseThis();
        Log("iş parçacığı", 1);
    }).join();
    EXPECT_FALSE(threadUsesEventLog);
    EXPECT_NE(ReadAll(LogFile()).find("| iş parçacığı\r\n"), std::string::npos);
    EXPECT_FALSE(catcher.Receive(std::chrono::milliseconds(50)));
}

// While a holder of secrets lives, every line its thread writes (to the file or the event log) is masked of
// them, in any spelling; another thread's lines and the lines after it are not its business.
TEST_F(LogFileTest, SecretsOfALiveHolderNeverReachALineOfItsThread) {
    tests::SysLogCatcher catcher((folder_.Path() / "log.sock").string());
    std::string ticket = "BLT-1";
    {
        // The holder is given a factory rather than a list of secrets.
        const TLogSecrets holder([&] {
            return std::make_shared<const platform::soap::KnownSecrets>(
                std::vector<std::string>{"Gizli&Şifre<1>", ticket});
        });
        ticket = "BLT-2";  // asked at each line: a ticket had later is masked as well
        // The plain spelling and the XML-escaped one (&amp;, a numeric character reference, &lt;)
        // are each replaced by eight asterisks.
        Log("parola Gizli&Şifre<1>, kaçışlı Gizli&amp;&#350;ifre&lt;1>, bilet BLT-2", 1);
        LogToFile("dosyaya Gizli&Şifre<1>");
        // A line from another thread is not masked, so BLT-2 stays in it.
        std::thread([] { Log("başka iş parçacığı BLT-2"); }).join();
        ASSERT_NO_THROW(TEventLog::AddEventSourceToRegistry());
        TEventLog::SetUseThis(true);
        Log("olay BLT-2");
        const auto entry = catcher.Receive();
        ASSERT_TRUE(entry);
        // Masking applies to event-log entries as well.
        EXPECT_NE(entry->find("| olay ********"), std::string::npos) << *entry;
        // Turned off while the holder still lives, so the next Log goes to the file.
        TEventLog::SetUseThis(false);
    }
    // With the holder gone, the ticket is written as is.
    Log("sonra BLT-2");
    const std::string text = ReadAll(LogFile());
    EXPECT_NE(text.find("| parola ********, kaçışlı ********, bilet ********\r\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("| dosyaya ********\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("| başka iş parçacığı BLT-2\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("| sonra BLT-2\r\n"), std::string::npos) << text;
    // No part of the secret is left anywhere in the file.
    EXPECT_EQ(text.find("Gizli"), std::string::npos) << text;
}

// A message of a megabyte (a peer's fault text) is written as its first part and its size, so that a tick
// cannot rotate the log's history away; it is masked before it is cut, so the cut leaves no part of a secret.
TEST_F(LogFileTest, AHugeMessageIsCutAfterItIsMasked) {
    // The secret is matched regardless of case, so GIZLI-PAROLA in the message is masked.
    const TLogSecrets holder([] {
        return std::make_shared<const platform::soap::KnownSecrets>(std::vector<std::string>{"gizli-Parola"});
    });
    const std::string message =
        std::string(MaxLogMessageBytes - 4, 'x') + "GIZLI-PAROLA" + std::string(1u << 20, 'y');
    Log(message, 1);
    const std::string text = ReadAll(LogFile());
    // The file holds far less than the megabyte that was logged.
    EXPECT_LT(text.size(), MaxLogMessageBytes + 1024);
    // Masking turns the 12-character spelling into 8 asterisks, so the masked text is
    // message.size() - 4 bytes; the cut keeps MaxLogMessageBytes of it, which ends in four
    // asterisks, and then gives the full masked size in bytes.
    EXPECT_NE(text.find(std::string(MaxLogMessageBytes - 4, 'x') + "****... (" +
                        std::to_string(message.size() - 4) + " bayt)\r\n"),
              std::string::npos)
        << text.substr(text.size() - 100);
    EXPECT_EQ(text.find("GIZ"), std::string::npos);
}

TEST_F(LogFileTest, WithoutASystemLogRegistrationFailsAndLogNeverThrows) {
    // No socket at the configured path.
    try {
        TEventLog::AddEventSourceToRegistry();
        FAIL() << "registration must fail without a system log";
    } catch (const std::runtime_error& error) {
        // The Linux reason: the system log's socket does not take a connection.
        EXPECT_NE(std::string(error.what()).find(platform::service::SysLogSocketPath()), std::string::npos)
            << error.what();
    }
    // On a new thread, where the event log starts off, CheckEventLogHandle throws with a fixed
    // message; after the event log is turned on, Log still does not throw and writes the line to
    // standard error.
    std::thread([] {
        try {
            CheckEventLogHandle();
            ADD_FAILURE() << "no handle without a system log";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Could not obtain Event Log handle.");
        }
        TEventLog::SetUseThis(true);
        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(Log("kayıp değil", 2));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("kayıp değil"), std::string::npos);
    }).join();

    // An unwritable log file: the line goes to standard error instead of an exception.
    const std::string notAFolder = (folder_.Path() / "not-a-folder").string();
    std::ofstream(notAFolder) << "x";
    // The executable folder is now a regular file, so neither the logs folder nor the log file can
    // be made, and both Log and LogToFile fall back to standard error.
    const platform::host::ScopedEnvironment unwritable([&](platform::host::Environment& e) {
        // Reads the real host identity and replaces only the executable folder.
        e.HostIdentity = platform::host::ReadHostIdentity();
        e.HostIdentity.ExeDir = notAFolder;
    });
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(Log("yine de görünür", 1));
    EXPECT_NO_THROW(LogToFile("bu da"));
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_NE(stderrText.find("yine de görünür"), std::string::npos);
    EXPECT_NE(stderrText.find("bu da"), std::string::npos);
}

// A log file that cannot be opened: every line still reaches standard error, and why the file took none is
// said once, with the system's reason, not after every line.
TEST_F(LogFileTest, AnUnwritableFileIsExplainedOnceWithTheSystemsReason) {
    // A folder already stands where the log file belongs.
    fs::create_directories(LogFile());  // a folder where the file should be
    testing::internal::CaptureStderr();
    Log("birinci satır", 1);
    LogToFile("ikinci satır");
    Log("üçüncü satır", 2);
    const std::string text = testing::internal::GetCapturedStderr();
    // On standard error each line ends with a single \n and has no number or timestamp; the
    // system's reason appears only after the first line, indented and in parentheses.
    EXPECT_EQ(text, "birinci satır\n  (log: Cannot open the log file " + LogFile().string() +
                        ": Is a directory)\nikinci satır\nüçüncü satır\n");
}

// A link or a named pipe where the log file belongs is not written through nor waited on: the lines reach
// standard error, and what the link points to stays as it was.
TEST_F(LogFileTest, WhatIsNotItsOwnFileInTheLogFilesPlaceIsNotWrittenThrough) {
    const fs::path other = folder_.Path() / "other.txt";
    const struct {
        const char* name;
        std::function<void()> plant;
        const char* reason;
    } cases[] = {
        {"link", [&] { fs::create_symlink(other, LogFile()); }, "Too many levels of symbolic links"},
        {"named pipe", [&] { ASSERT_EQ(::mkfifo(LogFile().c_str(), 0600), 0); }, "Invalid argument"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rewritten each round, so the check below shows whether the link's target was touched.
        std::ofstream(other, std::ios::binary) << "başka bir dosya\n";
        // The logs folder has to exist before the link or pipe can be placed in it.
        fs::create_directories(LogFile().parent_path());
        c.plant();
        testing::internal::CaptureStderr();
        Log("birinci satır", 1);
        const std::string text = testing::internal::GetCapturedStderr();
        EXPECT_EQ(text, "birinci satır\n  (log: Cannot open the log file " + LogFile().string() + ": " +
                            c.reason + ")\n");
        std::ifstream in(other, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "başka bir dosya\n");
        // Removes the link or pipe itself, not its target, before the next case.
        fs::remove(LogFile());
    }
}

// While the echo is on (the installer's), each line written to the file is also written to standard error.
TEST_F(LogFileTest, TheEchoRepeatsEachLineOnStandardError) {
    SetLogEcho(true);
    testing::internal::CaptureStderr();
    // On the echo, the \r\n inside the message becomes \n, and each line ends with \n.
    Log("kontrol\r\nikinci satırı", 1);
    LogToFile("sonuç");
    const std::string text = testing::internal::GetCapturedStderr();
    SetLogEcho(false);
    EXPECT_EQ(text, "kontrol\nikinci satırı\nsonuç\n");
    testing::internal::CaptureStderr();
    // With the echo off, the line goes only to the file.
    Log("yalnız dosyada");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(ReadAll(LogFile()).find("yalnız dosyada"), std::string::npos);
}

// Four threads write 50 lines each; the 200 numbers must be distinct and run from 1 to 200, so
// none is skipped or repeated and the banner's 0 is not among them.
TEST_F(LogFileTest, ConcurrentWritersNeverRepeatALineNumber) {
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([] {
            for (int i = 0; i < 50; ++i) {
                Log("paralel");
            }
        });
    }
    for (auto& w : writers) {
        w.join();
    }
    std::istringstream lines(ReadAll(LogFile()));
    std::set<int> numbers;
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find("| paralel") != std::string::npos) {
            // The number fills the first six characters, right-aligned.
            numbers.insert(std::stoi(line.substr(0, 6)));
        }
    }
    EXPECT_EQ(numbers.size(), 200u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 200);
}

}  // namespace
}  // namespace morvant::foundation
