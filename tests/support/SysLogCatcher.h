#pragma once

#include <chrono>
#include <optional>
#include <string>

// A local syslog socket for tests: binds a datagram socket at a path and hands out what arrives.
namespace morvant::tests {

class SysLogCatcher {
  public:
    explicit SysLogCatcher(std::string path);
    ~SysLogCatcher();
    SysLogCatcher(const SysLogCatcher&) = delete;
    SysLogCatcher& operator=(const SysLogCatcher&) = delete;

    const std::string& Path() const { return path_; }

    // The next datagram, or nothing when none arrives within the wait.
    std::optional<std::string> Receive(std::chrono::milliseconds wait = std::chrono::milliseconds(2000));

  private:
    std::string path_;
    int socket_ = -1;
};

}  // namespace morvant::tests
