#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A SQL Server stand-in on 127.0.0.1 (a free port) that shows what a client's log-in would tell the server.
// It answers the pre-login without encryption, reads the LOGIN7 packet, decodes its user name and password
// (UCS-2; each password byte XOR 0xA5 after a swap of its nibbles) and closes the connection: the client's
// log-in fails, and the test reads what arrived.
namespace morvant::tests {

struct TdsLogin {
    std::string UserName;  // UTF-8
    std::string Password;  // UTF-8, as the server would see it
    std::string Database;  // UTF-8
};

class TdsLoginDecoder {
  public:
    TdsLoginDecoder();
    ~TdsLoginDecoder();
    TdsLoginDecoder(const TdsLoginDecoder&) = delete;
    TdsLoginDecoder& operator=(const TdsLoginDecoder&) = delete;

    std::uint16_t Port() const;
    // Every log-in read so far, in order.
    std::vector<TdsLogin> Logins() const;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace morvant::tests
