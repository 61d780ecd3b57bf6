#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The system log as the event log of the service: datagrams in the traditional syslog format to the local
// syslog socket, which journald or a syslog daemon serves.
namespace morvant::platform::service {

enum class SysLogSeverity { Error = 3, Warning = 4, Information = 6 };

// The socket the messages go to: the environment's, "/dev/log" unless redirected (tests point it into a
// temporary folder).
std::string SysLogSocketPath();

// The tag under which a name appears in the system log: blanks, ':' and brackets would cut the tag short,
// so they become '_'. Use the same tag to find the entries again (journalctl --identifier).
std::string SysLogIdentifier(std::string_view name);

// True when the socket accepts a connection now.
bool SysLogAvailable();

// One connection to the socket under one identifier; not shared between threads.
class SysLogConnection {
  public:
    // Throws std::system_error when the socket does not accept a connection.
    explicit SysLogConnection(std::string_view name);
    ~SysLogConnection();
    SysLogConnection(const SysLogConnection&) = delete;
    SysLogConnection& operator=(const SysLogConnection&) = delete;

    // Sends one entry (facility daemon). The event identifier leads the text as "[id] ". Reconnects once,
    // to the socket path as it is then, when the log daemon went away meanwhile. False when the entry could
    // not be delivered.
    bool Write(SysLogSeverity severity, std::uint32_t eventId, std::string_view message);

    const std::string& Identifier() const { return identifier_; }

  private:
    bool Connect();

    std::string identifier_;
    std::string path_;
    int socket_ = -1;
};

}  // namespace morvant::platform::service
