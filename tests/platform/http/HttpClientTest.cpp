#include "platform/http/HttpClient.h"
#include "platform/http/UrlProbe.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/TestHttpProxy.h"
#include "tests/support/TestIntegratorServer.h"

namespace morvant::platform::http {
namespace {

using tests::Reply;
using tests::TestHttpProxy;
using tests::TestIntegratorServer;

TEST(HttpClient, PostCarriesHeadersAndAgentAndAnswersAnyStatus) {
    TestIntegratorServer server;
    server.On("ping", Reply::Http(200, "pong", "text/plain"));
    server.OnOther(Reply::Http(404, "missing", "text/plain"));

    HttpOptions options;
    options.UserAgent = "Morvant test";
    HttpRequest request;
    request.Url = server.Url("/svc");
    request.Headers = {{"SOAPAction", "\"ping\""}, {"X-Extra", "ş"}};
    request.Body = "<x/>";
    const HttpResponse answer = Send(request, options);
    EXPECT_EQ(answer.Status, 200);
    EXPECT_EQ(answer.Body, "pong");
    EXPECT_EQ(answer.HeaderValue("content-type"), "text/plain");

    const auto seen = server.LastRequest();
    EXPECT_EQ(seen.Method, "POST");
    EXPECT_EQ(seen.Path, "/svc");
    EXPECT_EQ(seen.Body, "<x/>");
    EXPECT_EQ(seen.Header("User-Agent"), "Morvant test");
    EXPECT_EQ(seen.Header("X-Extra"), "ş");

    request.Headers.clear();
    EXPECT_EQ(Send(request, options).Status, 404);  // an HTTP error is an answer, not a transport failure
}

TEST(HttpClient, RefusedConnectionIsATransportError) {
    std::string url;
    {
        TestIntegratorServer gone;
        url = gone.Url("/");
    }
    HttpRequest request;
    request.Url = url;
    request.Body = "<x/>";
    try {
        Send(request, HttpOptions{});
        FAIL() << "no error";
    } catch (const TransportError& e) {
        EXPECT_FALSE(e.RequestSent()) << "nothing left: no connection";
    }
}

// An answer beyond the limit ends the call with a clear text instead of filling the memory; its request went
// out, so the peer may have acted on it.
TEST(HttpClient, AnAnswerBeyondTheLimitIsRefused) {
    TestIntegratorServer server;
    server.OnOther(Reply::Http(200, std::string(1'500'000, 'a'), "text/plain"));
    HttpRequest request;
    request.Url = server.Url("/");
    request.Body = "<x/>";
    // The text names the limit as the setting MaxAnswerMB gives it.
    const struct {
        std::size_t limit;
        std::string text;
    } cases[] = {
        {std::size_t{1} << 20, "Yanıt, MaxAnswerMB sınırı olan 1 MB'tan büyük (" + request.Url + ")"},
        {100'000, "Yanıt, MaxAnswerMB sınırı olan 0,10 MB'tan büyük (" + request.Url + ")"},
    };
    for (const auto& c : cases) {
        HttpOptions options;
        options.MaxAnswerBytes = c.limit;
        try {
            Send(request, options);
            ADD_FAILURE() << "the oversized answer was taken";
        } catch (const TransportError& e) {
            EXPECT_EQ(std::string(e.what()), c.text);
            EXPECT_TRUE(e.RequestSent());
        }
    }
    HttpOptions options;
    options.MaxAnswerBytes = std::size_t{2} << 20;
    EXPECT_EQ(Send(request, options).Body.size(), 1'500'000u);
    EXPECT_EQ(DefaultAnswerLimit(), std::size_t{64} << 20);
}

TEST(HttpClient, HeaderWithLineBreakIsRefused) {
    HttpRequest request;
    request.Url = "http://127.0.0.1:1/";
    request.Headers = {{"X-Bad", "a\r\nInjected: 1"}};
    EXPECT_THROW(Send(request, HttpOptions{}), TransportError);
}

TEST(HttpClient, ReceiveTimeoutEndsAStalledAnswer) {
    TestIntegratorServer server;
    Reply slow = Reply::Http(200, "late", "text/plain");
    slow.Delay = std::chrono::seconds(20);
    server.OnOther(slow);

    HttpOptions options;
    options.ReceiveTimeout = std::chrono::milliseconds(300);
    HttpRequest request;
    request.Url = server.Url("/");
    const auto start = std::chrono::steady_clock::now();
    try {
        Send(request, options);
        FAIL() << "the stalled answer was accepted";
    } catch (const TransportError& e) {
        EXPECT_NE(std::string(e.what()).find("receive time-out"), std::string::npos) << e.what();
        EXPECT_TRUE(e.RequestSent()) << "the server had the request";
    }
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(HttpClient, ProxyWithCredentials) {
    TestIntegratorServer server;
    server.OnOther(Reply::Http(200, "through", "text/plain"));
    TestHttpProxy proxy("vekil", "gizli");

    HttpRequest request;
    request.Url = server.Url("/svc");
    HttpOptions options;
    options.Proxy.Server = proxy.Address();

    EXPECT_EQ(Send(request, options).Status, 407);  // no credentials: the proxy refuses
    EXPECT_TRUE(server.Requests().empty());

    options.Proxy.UserName = "vekil";
    options.Proxy.Password = "gizli";
    const HttpResponse answer = Send(request, options);
    EXPECT_EQ(answer.Status, 200);
    EXPECT_EQ(answer.Body, "through");
    ASSERT_FALSE(proxy.Requests().empty());
    EXPECT_EQ(proxy.Requests().back().Target, server.Url("/svc"));
    EXPECT_EQ(proxy.Requests().back().ProxyAuthorization, "Basic dmVraWw6Z2l6bGk=");
    EXPECT_EQ(server.Requests().size(), 1u);
}

// The calls to one endpoint share a kept-alive connection; each call's own headers, proxy and limits hold.
TEST(HttpClient, CallsToOneEndpointShareOneConnection) {
    TestIntegratorServer server(0, true);
    server.OnOther(Reply::Http(200, "tamam & <ok>", "text/plain"));
    TestHttpProxy proxy;

    HttpRequest first;
    first.Url = server.Url("/svc");
    first.Headers = {{"SOAPAction", "\"first\""}};
    first.Body = std::string(64 * 1024, 'x');
    HttpRequest second;
    second.Url = server.Url("/svc?wsdl");
    second.Body = "<ş/>";
    EXPECT_EQ(Send(first, HttpOptions{}).Body, "tamam & <ok>");
    EXPECT_EQ(Send(second, HttpOptions{}).Body, "tamam & <ok>");
    EXPECT_EQ(server.Connections(), 1u);
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[1].Header("SOAPAction"), "");
    EXPECT_EQ(server.Requests()[1].Body, "<ş/>");

    // A call through a proxy does not take the direct connection.
    HttpOptions viaProxy;
    viaProxy.Proxy.Server = proxy.Address();
    EXPECT_EQ(Send(second, viaProxy).Status, 200);
    EXPECT_EQ(proxy.Requests().size(), 1u);

    CloseConnections();
    EXPECT_EQ(Send(second, HttpOptions{}).Status, 200);
    EXPECT_EQ(server.Connections(), 3u);  // the direct one, the proxy's, and a new direct one
}

// The reachability check before each document costs a request, not a connection: the probes of a tick share
// one kept connection to the check address until the tick's connections are closed.
TEST(UrlProbe, ProbesShareOneConnectionUntilClosed) {
    TestIntegratorServer server(0, true);
    server.OnOther(Reply::Http(200, "ok", "text/plain"));
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(ProbeUrl(server.Url("/check")).Succeeded());
    }
    EXPECT_EQ(server.Connections(), 1u);
    CloseConnections();
    EXPECT_TRUE(ProbeUrl(server.Url("/check")).Succeeded());
    EXPECT_EQ(server.Connections(), 2u);
    EXPECT_EQ(server.Requests().size(), 6u);
}

}  // namespace
}  // namespace morvant::platform::http
