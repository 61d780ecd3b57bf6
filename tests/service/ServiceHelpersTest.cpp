#include <Poco/Net/HTTPRequestHandler.h>
#include <Poco/Net/HTTPRequestHandlerFactory.h>
#include <Poco/Net/HTTPServer.h>
#include <Poco/Net/HTTPServerParams.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/Net/ServerSocket.h>
#include <gtest/gtest.h>

#include "ServiceRoot.h"
#include "service/ServiceHelpers.h"

namespace morvant::service {
namespace {

// Answers each path with the status its name gives: /200, /429, /500; /redirect sends to /200.
class StatusHandler : public Poco::Net::HTTPRequestHandler {
  public:
    void handleRequest(Poco::Net::HTTPServerRequest& request,
                       Poco::Net::HTTPServerResponse& response) override {
        const std::string path = request.getURI();
        if (path == "/redirect") {
            response.redirect("/200");
            return;
        }
        const int status = std::stoi(path.substr(1));
        response.setStatusAndReason(static_cast<Poco::Net::HTTPResponse::HTTPStatus>(status));
        response.send() << "body";
    }
};

class StatusFactory : public Poco::Net::HTTPRequestHandlerFactory {
  public:
    Poco::Net::HTTPRequestHandler* createRequestHandler(const Poco::Net::HTTPServerRequest&) override {
        return new StatusHandler;
    }
};

TEST(CheckURLAccess, AgainstLocalServer) {
    Poco::Net::ServerSocket socket(Poco::Net::SocketAddress("127.0.0.1", 0));
    Poco::Net::HTTPServer server(new StatusFactory, socket, new Poco::Net::HTTPServerParams);
    server.start();
    const std::string base = "http://127.0.0.1:" + std::to_string(socket.address().port());

    struct Case {
        std::string path;
        bool report;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"/200", true, true},  {"/429", true, true},  {"/500", true, false},
        {"/404", true, false}, {"/500", false, true}, {"/redirect", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckURLAccess(base + c.path, c.report), c.expected) << c.path << " " << c.report;
    }
    server.stop();
    socket.close();

    // Nothing listens any more: unreachable, unless reporting is off.
    EXPECT_FALSE(CheckURLAccess(base + "/200", true));
    EXPECT_TRUE(CheckInternetConnection(false, "", base + "/200"));
    EXPECT_FALSE(CheckURLAccess("file:///etc/passwd", true));
}

// A failed check names the address it tried, the setting that names it and the reason: the default address is
// an outside web site that a server may not be let reach.
TEST(CheckURLAccess, AFailureNamesTheAddressAndTheReason) {
    testing::ServiceRoot root;
    const testing::ExecutableInRoot inRoot(root);
    Poco::Net::ServerSocket socket(Poco::Net::SocketAddress("127.0.0.1", 0));
    Poco::Net::HTTPServer server(new StatusFactory, socket, new Poco::Net::HTTPServerParams);
    server.start();
    const std::string refused = "http://127.0.0.1:" + std::to_string(socket.address().port()) + "/503";
    const std::string saved = InternetCheckURL;
    InternetCheckURL = refused;
    const auto count = [](const std::string& text, const std::string& part) {
        std::size_t n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++n;
        }
        return n;
    };
    const std::string named = "Denenen adres: " + refused + " ([Service] InternetCheckURL): ";
    ForgetReportedCheckFailures();
    // Every batch of a tick checks: the reason is said with the first failure of the tick only.
    EXPECT_FALSE(CheckInternetConnection(true));
    EXPECT_FALSE(CheckInternetConnection(true));
    std::string log = root.LogText();
    EXPECT_EQ(count(log, "!! İnternet Bağlantısı Mevcut Değil !!"), 2u) << log;
    EXPECT_EQ(count(log, named), 1u) << log;
    EXPECT_NE(log.find("503", log.find(named)), std::string::npos) << log;
    ForgetReportedCheckFailures();
    EXPECT_FALSE(CheckInternetConnection(true));
    InternetCheckURL = saved;
    server.stop();
    log = root.LogText();
    EXPECT_EQ(count(log, named), 2u) << log;
}

}  // namespace
}  // namespace morvant::service
