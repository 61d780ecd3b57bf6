#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A forwarding HTTP proxy on 127.0.0.1 for tests of proxy settings. It accepts plain-HTTP requests in
// absolute form, records them and forwards them to their target (which must be on 127.0.0.1 too). With
// credentials set it answers 407 to requests without the matching Basic Proxy-Authorization.
namespace morvant::tests {

struct ProxiedRequest {
    std::string Method;
    std::string Target;              // the absolute URI asked for
    std::string ProxyAuthorization;  // as it came, empty when none
};

class TestHttpProxy {
  public:
    TestHttpProxy(std::string userName = {}, std::string password = {});
    ~TestHttpProxy();
    TestHttpProxy(const TestHttpProxy&) = delete;
    TestHttpProxy& operator=(const TestHttpProxy&) = delete;

    std::uint16_t Port() const;
    std::string Address() const;  // "127.0.0.1:<port>"
    std::vector<ProxiedRequest> Requests() const;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace morvant::tests
