/*
 * Sends syslog datagrams over a Unix socket whose path comes from the current environment.
 * ConnectTo opens a connected datagram socket; SysLogAvailable only tests that a connection
 * succeeds. SysLogConnection keeps one socket open and formats each entry with priority, local
 * timestamp, tag, process id and event id before sending. A failed send reconnects once to the
 * path as it is at that moment.
 */
#include "platform/service/SysLog.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>

#include "platform/host/Clock.h"
#include "platform/host/Environment.h"

namespace morvant::platform::service {

namespace {

// Syslog facility number for daemons; the priority is the facility times 8 plus the severity, so
// Error gives 27.
constexpr int kFacilityDaemon = 3;

int ConnectTo(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path needs room for the terminating null, hence >= rather than >.
    if (path.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // errno is saved across close so that callers, such as the constructor's exception, report
        // the connect error.
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// "Mmm dd hh:mm:ss" in local time, English month abbreviations as syslog readers expect.
std::string Timestamp() {
    using namespace std::chrono;
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const host::LocalTime now = host::Now();
    const auto days = floor<std::chrono::days>(now);
    const year_month_day date{days};
    // The time of day is the local time minus the start of its day, floored to whole seconds.
    const hh_mm_ss<seconds> time{floor<seconds>(now - days)};
    char text[32];
    // %2u pads a one-digit day with a blank, as in "Mar  5 09:07:03".
    std::snprintf(text, sizeof text, "%s %2u %02d:%02d:%02d",
                  kMonths[static_cast<unsigned>(date.month()) - 1], static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

}  // namespace

std::string SysLogSocketPath() {
    return host::CurrentEnvironment()->SysLogSocketPath;
}

std::string SysLogIdentifier(std::string_view name) {
    std::string identifier(name);
    for (char& c : identifier) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ':' || c == '[' || c == ']') {
            c = '_';
        }
    }
    // "Order Sync: A" becomes "Order_Sync__A"; an empty name falls back to "morvant".
    return identifier.empty() ? "morvant" : identifier;
}

bool SysLogAvailable() {
    const int fd = ConnectTo(SysLogSocketPath());
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

SysLogConnection::SysLogConnection(std::string_view name) : identifier_(SysLogIdentifier(name)) {
    if (!Connect()) {
        throw std::system_error(errno, std::generic_category(), "syslog socket " + path_);
    }
}

SysLogConnection::~SysLogConnection() {
    if (socket_ >= 0) {
        ::close(socket_);
    }
}

bool SysLogConnection::Connect() {
    if (socket_ >= 0) {
        ::close(socket_);
    }
    path_ = SysLogSocketPath();
    socket_ = ConnectTo(path_);
    return socket_ >= 0;
}

bool SysLogConnection::Write(SysLogSeverity severity, std::uint32_t eventId, std::string_view message) {
    const int priority = kFacilityDaemon * 8 + static_cast<int>(severity);
    const std::string priorityText = std::to_string(priority);
    // With severity Warning and event 12, the datagram starts "<28>Mar  5 09:07:03 tag[pid]: [12]
    // ".
    std::string datagram = "<" + priorityText + ">" + Timestamp() + " " + identifier_ + "[" +
                           std::to_string(::getpid()) + "]: [" + std::to_string(eventId) + "] ";
    datagram.append(message);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // MSG_NOSIGNAL makes a vanished peer give an error return instead of SIGPIPE.
        if (socket_ >= 0 && ::send(socket_, datagram.data(), datagram.size(), MSG_NOSIGNAL) >= 0) {
            return true;
        }
        // Only the first failure reconnects; a second failed send returns false.
        if (attempt == 0 && !Connect()) {
            return false;
        }
    }
    return false;
}

}  // namespace morvant::platform::service
