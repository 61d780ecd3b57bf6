#include "foundation/LogFile.h"

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <system_error>

#include "foundation/DateUtils.h"
#include "foundation/EventLog.h"
#include "foundation/FileUtils.h"
#include "foundation/LogSecrets.h"
#include "foundation/TextUtils.h"
#include "platform/host/AppendFile.h"
#include "platform/host/BoundedText.h"
#include "platform/host/CodePage.h"
#include "platform/host/HostIdentity.h"

namespace morvant::foundation {

namespace {

// Serialises the writers of the log file and its line counter, so numbers never repeat.
std::mutex fileMutex;
std::int32_t lineCounter = 0;

std::string LinePrefix(std::int32_t N, platform::db::DateTime Time) {
    return PadStr(std::to_string(N), ' ', 6, false, true) + " : " +
           FormatDateTimeEx("dd.MM.yyyy HH:nn:ss", Time) + "| ";
}

std::string Banner(platform::db::DateTime Time) {
    const auto& settings = platform::host::TurkishFormatSettings();
    return "\r\n" + LinePrefix(0, Time) + "-------------  " + FormatDateTimeEx("yyyy-MM-dd", Time) + " " +
           settings.LongDayNames[DayOfWeekIndex(Time)] + "   -------------\r\n";
}

// The backup name for a rotation at Time; a name already taken gets a number, so no backup is overwritten.
std::filesystem::path BackupName(const std::filesystem::path& file, platform::db::DateTime Time) {
    const std::string stamp = FormatDateTimeEx("yyyy-MM-dd-hh-mm", Time);
    std::filesystem::path candidate = file;
    candidate.replace_extension("." + stamp + ".backup.log");
    for (int n = 2; std::filesystem::exists(candidate); ++n) {
        candidate = file;
        candidate.replace_extension("." + stamp + "-" + std::to_string(n) + ".backup.log");
    }
    return candidate;
}

std::atomic<bool> echoToStandardError{false};
// The last reason the log file could not be written, said once on standard error rather than after every
// line.
std::string lastLogFailure;

std::string ForStandardError(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' || i + 1 >= text.size() || text[i + 1] != '\n') {
            out += text[i];
        }
    }
    return out;
}

void WriteToStandardError(const std::string& text, const std::exception& error) {
    try {
        std::lock_guard lock(fileMutex);
        std::cerr << ForStandardError(text) << '\n';
        if (lastLogFailure != error.what()) {
            lastLogFailure = error.what();
            std::cerr << "  (log: " << lastLogFailure << ")\n";
        }
        std::cerr.flush();
    } catch (...) {
    }
}

void EchoToStandardError(const std::string& text) {
    if (!echoToStandardError) {
        return;
    }
    try {
        std::lock_guard lock(fileMutex);
        std::cerr << ForStandardError(text) << std::endl;
    } catch (...) {
    }
}

// The message as it may be written: without the secrets of the thread's integrator, and no longer than a
// few status texts (a peer's megabyte of fault text, logged every tick, would rotate the log's history
// away; its answer file keeps it). Masked before it is cut, so that no cut leaves part of a secret. A masking
// that fails leaves a note instead of the message, never the message unmasked.
std::string Masked(const std::string& message) {
    try {
        return platform::host::BoundedText(WithoutLogSecrets(message), {}, MaxLogMessageBytes);
    } catch (const std::exception&) {
        return "(Gizli bilgi içerebilecek bir ileti maskelenemediği için yazılmadı.)";
    }
}

}  // namespace

std::string FormatLogLine(std::int32_t N, platform::db::DateTime Time, const std::string& Message) {
    const std::string prefix = LinePrefix(N, Time);
    const std::string continuation = "\r\n" + std::string(prefix.size(), ' ');
    std::string out = prefix;
    out.reserve(prefix.size() + Message.size());
    for (std::size_t i = 0; i < Message.size(); ++i) {
        if (Message[i] == '\r' && i + 1 < Message.size() && Message[i + 1] == '\n') {
            continue;  // the LF that follows breaks the line
        }
        if (Message[i] == '\n') {
            out += continuation;
        } else {
            out += Message[i];
        }
    }
    return out;
}

std::int32_t LogLineCounter() {
    std::lock_guard lock(fileMutex);
    return lineCounter;
}

void ResetLogLineCounter() {
    std::lock_guard lock(fileMutex);
    lineCounter = 0;
}

std::string GetLogFileName() {
    const std::filesystem::path exeDir = platform::host::ExeDir();
    std::filesystem::path folder = exeDir / "logs";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        folder = exeDir;
    }
    // Only the executable's name loses its extension: host and user names may hold dots of their own.
    std::filesystem::path exe = platform::host::ExeName();
    exe.replace_extension(".LOG");
    const std::filesystem::path file =
        platform::host::ComputerName() + "_" + platform::host::NetworkUserName() + "_" + exe.string();
    return (folder / file).string();
}

void WriteLogToFile(const std::string& Message, const std::string& FileName) {
    std::lock_guard lock(fileMutex);
    const std::int64_t size = FileSizeOf(FileName);
    const platform::db::DateTime now = platform::db::DateTime::Now();
    ++lineCounter;
    std::string text = FormatLogLine(lineCounter, now, Message);
    if (lineCounter == 1) {
        text = Banner(now) + text;
    }
    if (size > kLogFileRotationSize) {
        std::error_code error;
        std::filesystem::rename(FileName, BackupName(FileName, now), error);
        // A failed rename leaves the lines where they are; this line is appended to them.
    }
    // UTF-8, as text files people read on Linux are; the lines keep their CR LF. Only into the program's own
    // file: a link, a folder or someone else's file in its place is not written through.
    const std::string bytes = text + "\r\n";
    try {
        platform::host::AppendToOwnFile(FileName, bytes, 0666);
    } catch (const std::system_error& e) {
        const bool opened = std::string_view(e.what()).find("could not be written") != std::string_view::npos;
        throw std::runtime_error((opened ? "Cannot write the log file " : "Cannot open the log file ") +
                                 FileName + ": " + e.code().message());
    }
}

void LogToFile(const std::string& original, int /*level*/) {
    const std::string message = Masked(original);
    try {
        WriteLogToFile(message, GetLogFileName());
    } catch (const std::exception& error) {
        WriteToStandardError(message, error);
        return;
    }
    EchoToStandardError(message);
}

void SetLogEcho(bool On) {
    echoToStandardError = On;
}

PausedLogEcho::PausedLogEcho() : was_(echoToStandardError.exchange(false)) {}

PausedLogEcho::~PausedLogEcho() {
    echoToStandardError = was_;
}

void LogTrace(const std::string& message) {
    const PausedLogEcho quiet;
    Log(message, 0);
}

void Log(const std::string& original, int level) {
    const std::string message = Masked(original);
    try {
        if (!TEventLog::GetUseThis()) {
            WriteLogToFile(message, GetLogFileName());
            EchoToStandardError(message);
            return;
        }
        const std::string text = FormatLogLine(LogLineCounter(), platform::db::DateTime::Now(), message);
        try {
            if (level == 1) {
                TEventLog::WriteError(text);
            } else if (level == 2) {
                TEventLog::WriteWarning(text);
            } else {
                TEventLog::WriteInfo(text);
            }
        } catch (const std::exception& error) {
            WriteToStandardError(text, error);
            return;
        }
        EchoToStandardError(message);
    } catch (const std::exception& error) {
        WriteToStandardError(message, error);
    }
}

}  // namespace morvant::foundation
