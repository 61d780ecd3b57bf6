#include "tests/support/TestHttpProxy.h"

#include <Poco/Base64Encoder.h>
#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPRequestHandler.h>
#include <Poco/Net/HTTPRequestHandlerFactory.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/Net/HTTPServer.h>
#include <Poco/Net/HTTPServerParams.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/Net/ServerSocket.h>
#include <Poco/StreamCopier.h>
#include <Poco/URI.h>

#include <mutex>
#include <sstream>

namespace morvant::tests {

struct TestHttpProxy::Impl {
    std::string ExpectedAuthorization;
    mutable std::mutex Mutex;
    std::vector<ProxiedRequest> Requests;
    std::unique_ptr<Poco::Net::HTTPServer> Server;
    std::uint16_t Port = 0;
};

namespace {

class ProxyHandler : public Poco::Net::HTTPRequestHandler {
  public:
    explicit ProxyHandler(TestHttpProxy::Impl& impl) : impl_(impl) {}

    void handleRequest(Poco::Net::HTTPServerRequest& request,
                       Poco::Net::HTTPServerResponse& response) override {
        // The request is recorded before any check, so requests answered with 407 or 403 also
        // appear in Requests().
        ProxiedRequest seen{request.getMethod(), request.getURI(), request.get("Proxy-Authorization", "")};
        {
            std::lock_guard lock(impl_.Mutex);
            impl_.Requests.push_back(seen);
        }
        std::string body;
        // The whole body is read before any answer, so it can be forwarded with an exact
        // Content-Length.
        Poco::StreamCopier::copyToString(request.stream(), body);
        // The expected value is empty when no user name was given, and then every request passes.
        if (!impl_.ExpectedAuthorization.empty() && seen.ProxyAuthorization != impl_.ExpectedAuthorization) {
            response.setStatus(Poco::Net::HTTPResponse::HTTP_PROXY_AUTHENTICATION_REQUIRED);
            response.set("Proxy-Authenticate", "Basic realm=\"test\"");
            response.setContentLength(0);
            response.send();
            return;
        }
        // A request in origin form, such as a bare path, has no host, so it is also answered with
        // 403.
        const Poco::URI target(seen.Target);
        if (target.getHost() != "127.0.0.1") {
            response.setStatus(Poco::Net::HTTPResponse::HTTP_FORBIDDEN);
            response.setContentLength(0);
            response.send();
            return;
        }
        Poco::Net::HTTPClientSession session(target.getHost(), target.getPort());
        Poco::Net::HTTPRequest forward(request.getMethod(), target.getPathEtc(),
                                       Poco::Net::HTTPMessage::HTTP_1_1);
        // Only the two proxy headers are dropped. Every other header is copied, Host included, and
        // Content-Length is then overwritten from the body that was read.
        for (const auto& [name, value] : request) {
            if (Poco::icompare(name, "Proxy-Authorization") != 0 &&
                Poco::icompare(name, "Proxy-Connection") != 0) {
                forward.set(name, value);
            }
        }
        forward.setContentLength(static_cast<std::streamsize>(body.size()));
        session.sendRequest(forward) << body;
        Poco::Net::HTTPResponse answer;
        std::istream& in = session.receiveResponse(answer);
        std::string answerBody;
        Poco::StreamCopier::copyToString(in, answerBody);
        // Only the status, content type and body reach the client; the target's other headers are
        // not passed on.
        response.setStatus(answer.getStatus());
        response.setContentType(answer.getContentType());
        response.setContentLength(static_cast<std::streamsize>(answerBody.size()));
        response.send() << answerBody;
    }

  private:
    TestHttpProxy::Impl& impl_;
};

class ProxyFactory : public Poco::Net::HTTPRequestHandlerFactory {
  public:
    explicit ProxyFactory(TestHttpProxy::Impl& impl) : impl_(impl) {}
    Poco::Net::HTTPRequestHandler* createRequestHandler(const Poco::Net::HTTPServerRequest&) override {
        return new ProxyHandler(impl_);
    }

  private:
    TestHttpProxy::Impl& impl_;
};

}  // namespace

// For example, user "u" and password "p" give "Basic dTpw". close() flushes the encoder's last
// group before str() is read.
TestHttpProxy::TestHttpProxy(std::string userName, std::string password) : impl_(std::make_unique<Impl>()) {
    if (!userName.empty()) {
        std::ostringstream encoded;
        Poco::Base64Encoder encoder(encoded);
        encoder << userName << ':' << password;
        encoder.close();
        impl_->ExpectedAuthorization = "Basic " + encoded.str();
    }
    Poco::Net::ServerSocket socket(Poco::Net::SocketAddress("127.0.0.1", 0));
    // The port is read from the bound socket before the socket is handed to the server.
    impl_->Port = socket.address().port();
    auto* params = new Poco::Net::HTTPServerParams;
    // With keep-alive off, each connection carries one request.
    params->setKeepAlive(false);
    impl_->Server = std::make_unique<Poco::Net::HTTPServer>(new ProxyFactory(*impl_), socket, params);
    impl_->Server->start();
}

TestHttpProxy::~TestHttpProxy() {
    // Passing true also aborts connections still being served, so a handler waiting on its target
    // does not hold up destruction.
    impl_->Server->stopAll(true);
}

std::uint16_t TestHttpProxy::Port() const {
    return impl_->Port;
}

std::string TestHttpProxy::Address() const {
    return "127.0.0.1:" + std::to_string(impl_->Port);
}

std::vector<ProxiedRequest> TestHttpProxy::Requests() const {
    std::lock_guard lock(impl_->Mutex);
    return impl_->Requests;
}

}  // namespace morvant::tests
