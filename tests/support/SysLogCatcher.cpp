/*
 * Binds a Unix datagram socket at the given path and returns one datagram per Receive call,
 * waiting at most the given time. The destructor closes the socket and removes the path, so
 * another catcher can bind at the same path afterwards.
 */
#include "tests/support/SysLogCatcher.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace morvant::tests {

SysLogCatcher::SysLogCatcher(std::string path) : path_(std::move(path)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating NUL, so a path exactly as long as the array is
    // rejected.
    if (path_.size() >= sizeof address.sun_path) {
        throw std::runtime_error("socket path too long: " + path_);
    }
    std::memcpy(address.sun_path, path_.c_str(), path_.size() + 1);
    socket_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot bind " + path_);
    }
}

SysLogCatcher::~SysLogCatcher() {
    if (socket_ >= 0) {
        ::close(socket_);
    }
    ::unlink(path_.c_str());
}

std::optional<std::string> SysLogCatcher::Receive(std::chrono::milliseconds wait) {
    pollfd ready{socket_, POLLIN, 0};
    // A time-out (zero) and a poll error (negative) both give nothing.
    if (::poll(&ready, 1, static_cast<int>(wait.count())) <= 0) {
        return std::nullopt;
    }
    // 64 KiB holds any datagram a syslog client is likely to send in one piece.
    std::vector<char> buffer(1 << 16);
    const auto n = ::recv(socket_, buffer.data(), buffer.size(), 0);
    if (n < 0) {
        return std::nullopt;
    }
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

}  // namespace morvant::tests
