#include <Poco/Net/HTTPRequestHandler.h>
#include <Poco/Net/HTTPRequestHandlerFactory.h>
#include <Poco/Net/HTTPServer.h>
#include <Poco/Net/HTTPServerParams.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/Net/ServerSocket.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "service/ServiceHelpers.h"

namespace morvant::service {
namespace {

TEST(RoundValue, Table) {
    struct Case {
        std::string decimals;
        double value;
        double expected;
    };
    const std::vector<Case> cases = {
        {"-1", 2.345, 2.35},  {"-1", 2.34499, 2.34}, {"2", 2.349, 2.34},    {"", 2.349, 2.34},
        {"0", 7.99, 7.0},     {"3", 1.23456, 1.234}, {"2", 5.0, 5.0},       {"-1", -2.345, -2.34},
        {"2", -2.349, -2.34}, {"-1", 0.125, 0.13},   {"2", 1e-7, 0.0},      {"4", 1.5e-5, 0.0000},
        {"2", 1e20, 1e20},    {"x", 3.14159, 3.14},  {"2", 0.1 + 0.2, 0.3}, {"-1", 1.005, 1.01},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(RoundValue(c.decimals, c.value), c.expected) << c.decimals << " " << c.value;
    }
}

TEST(GetServerDateTime, TodayWithoutTime) {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    const auto today = GetServerDateTime();
    EXPECT_EQ(static_cast<int>(today.year()), parts.tm_year + 1900);
    EXPECT_EQ(static_cast<unsigned>(today.month()), static_cast<unsigned>(parts.tm_mon + 1));
}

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

}  // namespace
}  // namespace morvant::service
