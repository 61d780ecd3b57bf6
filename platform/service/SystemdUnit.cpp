/*
 * Builds, writes, checks and removes the service's systemd unit file and runs systemctl.
 * UnitFileText rejects paths and descriptions with line breaks, escapes values so systemd expands
 * nothing, and adds a RequiresMountsFor line for the given folders. WriteUnitFile writes the text
 * to a temporary file beside the target, syncs it and renames it over the unit, so a reader sees
 * either the old file or the complete new one. UnitDirectory uses MORVANT_UNIT_DIR when it is set
 * and not empty.
 */
#include "platform/service/SystemdUnit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace morvant::platform::service {
namespace {

// Specifiers (%) and variables ($) would otherwise be expanded by systemd.
std::string EscapeUnitValue(const std::string& value) {
    std::string out;
    for (char c : value) {
        // For example, "50%" becomes "50%%" and "$HOME" becomes "$$HOME".
        if (c == '%') {
            out += "%%";
        } else if (c == '$') {
            out += "$$";
        } else {
            out += c;
        }
    }
    return out;
}

std::string QuoteExecPath(const std::string& path) {
    std::string out = "\"";
    for (char c : path) {
        // Backslashes and quotes are escaped inside the quotes, and the quoted result is then
        // escaped for % and $, so /opt/a%b ends up as "/opt/a%%b" in quotes.
        if (c == '\\' || c == '"') {
            out += '\\';
        }
        out += c;
    }
    out += '"';
    return EscapeUnitValue(out);
}

bool HasLineBreak(const std::string& s) {
    return s.find_first_of("\r\n") != std::string::npos;
}

[[noreturn]] void ThrowSystemError(const std::string& what, const std::filesystem::path& path, int error) {
    throw std::runtime_error(what + " '" + path.string() + "': " + std::strerror(error));
}

// Each folder once, quoted as ExecStart's path is (systemd unquotes the list's words).
std::string MountsLine(const std::vector<std::filesystem::path>& folders) {
    std::vector<std::string> named;
    for (const auto& folder : folders) {
        // A relative path or a path with a line break is refused with invalid_argument before any
        // text is built.
        if (!folder.is_absolute() || HasLineBreak(folder.string())) {
            throw std::invalid_argument("folder not usable in a unit file: " + folder.string());
        }
        // Normalising and dropping trailing slashes makes /srv/x/ and /srv/./x the same entry, so
        // each folder is named once; the root "/" keeps its slash.
        std::string path = folder.lexically_normal().string();
        while (path.size() > 1 && path.back() == '/') {
            path.pop_back();
        }
        if (std::find(named.begin(), named.end(), path) == named.end()) {
            named.push_back(path);
        }
    }
    std::string line;
    for (const auto& path : named) {
        line += (line.empty() ? "RequiresMountsFor=" : " ") + QuoteExecPath(path);
    }
    // No folders give no line at all.
    return line.empty() ? line : line + "\n";
}

}  // namespace

std::filesystem::path UnitDirectory() {
    const char* dir = std::getenv("MORVANT_UNIT_DIR");
    if (dir != nullptr && *dir != '\0') {
        return dir;
    }
    return "/etc/systemd/system";
}

std::filesystem::path UnitFilePath(const std::filesystem::path& UnitDir) {
    return UnitDir / UnitFileName;
}

std::string UnitFileText(const std::string& DisplayName, const std::string& LongDescription,
                         const std::filesystem::path& Executable,
                         const std::vector<std::filesystem::path>& Folders) {
    const std::string exe = Executable.string();
    // ExecStart needs an absolute path, and a line break in any value would start a new line in
    // the file.
    if (!Executable.is_absolute() || HasLineBreak(exe)) {
        throw std::invalid_argument("executable path not usable in a unit file: " + exe);
    }
    if (HasLineBreak(DisplayName) || HasLineBreak(LongDescription)) {
        throw std::invalid_argument("unit description must be one line");
    }
    std::string text;
    // The long description goes into a comment line, which systemd does not expand, so it is not
    // escaped.
    text += "# " + LongDescription + "\n";
    text += "[Unit]\n";
    text += "Description=" + EscapeUnitValue(DisplayName) + "\n";
    text += "After=network-online.target\n";
    text += "Wants=network-online.target\n";
    text += MountsLine(Folders);
    text += "\n";
    text += "[Service]\n";
    text += "Type=simple\n";
    text += "ExecStart=" + QuoteExecPath(exe) + " -FC\n";
    text += "KillSignal=SIGTERM\n";
    // A stop waits for the document being sent: its integrator call (time-outs of 200 s) and write-back.
    text += "TimeoutStopSec=" + std::to_string(StopTimeoutSeconds) + "\n";
    // A service that died sends nothing until someone notices; a stop that systemd asked for is no failure.
    // With a pause this long, systemd's start limit (5 starts in 10 s) is never reached.
    text += "Restart=on-failure\n";
    text += "RestartSec=" + std::to_string(RestartPauseSeconds) + "\n";
    // What the service creates is the group's to read (the ERP reads the built documents), never others'.
    text += "UMask=" + std::string(UnitUMask) + "\n";
    text += "\n";
    text += "[Install]\n";
    // WantedBy lets "systemctl enable" start the service at boot in multi-user mode.
    text += "WantedBy=multi-user.target\n";
    return text;
}

bool IsUnitInstalled(const std::filesystem::path& UnitDir) {
    std::error_code ec;
    // An error, such as a folder that cannot be read, counts as not installed rather than
    // throwing.
    return std::filesystem::is_regular_file(UnitFilePath(UnitDir), ec);
}

void WriteUnitFile(const std::filesystem::path& UnitDir, const std::string& Text) {
    const auto target = UnitFilePath(UnitDir);
    auto temp = target;
    temp += ".tmp";
    // The temporary file sits in the same folder as the target, so the rename below replaces the
    // target in one step.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        ThrowSystemError("cannot create", temp, errno);
    }
    // Configuration without secrets, readable by all as systemd expects of a unit file (it warns about one
    // that others cannot read), whatever the process's umask withholds from what it writes.
    if (::fchmod(fd, 0644) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        ThrowSystemError("cannot write", temp, error);
    }
    size_t written = 0;
    // write may take fewer bytes than asked; the loop continues from the byte reached and retries
    // after EINTR.
    while (written < Text.size()) {
        const ssize_t n = ::write(fd, Text.data() + written, Text.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            ThrowSystemError("cannot write", temp, error);
        }
        written += static_cast<size_t>(n);
    }
    // fsync puts the content on disk before the name points to it; a failed close also counts as a
    // failed write.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        ThrowSystemError("cannot write", temp, error);
    }
    // On any failure the temporary file is removed, and the old unit file, if there is one, stays
    // as it was.
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        ThrowSystemError("cannot write", target, error);
    }
}

bool RemoveUnitFile(const std::filesystem::path& UnitDir) {
    const auto target = UnitFilePath(UnitDir);
    if (::unlink(target.c_str()) == 0) {
        return true;
    }
    // A missing file is no error: false tells the caller there was nothing to remove.
    if (errno == ENOENT) {
        return false;
    }
    ThrowSystemError("cannot remove", target, errno);
}

bool SystemdManages(const std::filesystem::path& UnitDir) {
    std::error_code ec;
    // /run/systemd/system exists only when systemd is the running init; without it, no unit folder
    // counts.
    if (!std::filesystem::is_directory("/run/systemd/system", ec)) {
        return false;
    }
    // Symlinks and relative parts are resolved first, so a link to /etc/systemd/system also
    // counts; on error the result is empty and matches no known folder.
    const auto dir = std::filesystem::weakly_canonical(UnitDir, ec).lexically_normal();
    for (const char* known : {"/etc/systemd/system", "/run/systemd/system", "/usr/local/lib/systemd/system",
                              "/usr/lib/systemd/system", "/lib/systemd/system"}) {
        if (dir == std::filesystem::path(known)) {
            return true;
        }
    }
    return false;
}

ProgramResult Systemctl(const std::vector<std::string>& Arguments) {
    std::vector<std::string> argv{"systemctl"};
    argv.insert(argv.end(), Arguments.begin(), Arguments.end());
    // systemctl is looked up in PATH and receives the arguments unchanged, without a shell.
    return RunAndWait(argv);
}

}  // namespace morvant::platform::service
