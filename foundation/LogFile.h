#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/db/DateTime.h"

// The one logging call of the whole system, and the rotating log file beside the executable.
namespace morvant::foundation {

// Levels: 1 error, 2 warning, anything else information. Goes to the event log when the calling thread
// switched it on (TEventLog::SetUseThis), else to the log file. Never throws: what cannot be written goes
// to standard error. Wherever it goes, the secrets the thread's integrator knows are masked (TLogSecrets).
void Log(const std::string& message, int level = 0);

// Always writes to the log file, whatever the calling thread's event-log switch says. The level does not
// change the line. Never throws and masks secrets, like Log.
void LogToFile(const std::string& message, int level = 0);

// While on, every line that Log and LogToFile write is also written to standard error, masked as in the log:
// the installer's checks and the cause of a refusal reach the one who runs it, at a terminal or not. A line
// that cannot be written goes to standard error in any case, with the reason said once (again only when it
// changes).
void SetLogEcho(bool On);

// Log at the information level, but never echoed: the program's trace of where it is, for the log's reader
// and not for the one waiting at the terminal.
void LogTrace(const std::string& message);

// While it lives, the echo is off (the lines still reach the log); then it is as it was. For checks whose
// outcome is told in words of their own, not in their queries' error lines.
class PausedLogEcho {
  public:
    PausedLogEcho();
    ~PausedLogEcho();
    PausedLogEcho(const PausedLogEcho&) = delete;
    PausedLogEcho& operator=(const PausedLogEcho&) = delete;

  private:
    bool was_;
};

// <executable folder>/logs/<host>_<user>_<executable name>.LOG; the executable's folder itself when the
// logs folder cannot be made.
std::string GetLogFileName();

// Appends one numbered line (with the banner before the first line of the process) in Windows-1254 with
// CR LF, first turning a file above the size limit into a backup. Throws std::runtime_error when the file
// cannot be written.
void WriteLogToFile(const std::string& Message, const std::string& FileName);

// A message longer than this is cut (see platform::host::BoundedText): room for a few status texts.
inline constexpr std::size_t MaxLogMessageBytes = 16384;

// A file larger than this, measured before a line is written, becomes a backup first.
inline constexpr std::int64_t kLogFileRotationSize = 1047552;

// The prefix "     7 : 05.03.2024 14:08:09| " of line N, followed by Message with its later lines indented
// under the text. CR LF and LF break lines; a lone CR stays.
std::string FormatLogLine(std::int32_t N, platform::db::DateTime Time, const std::string& Message);

// Number of lines written to the log file by this process.
std::int32_t LogLineCounter();

// Starts the count again at 0, so the next line is the first of the process (for tests).
void ResetLogLineCounter();

}  // namespace morvant::foundation
