#include "platform/http/HttpClient.h"
#include "platform/http/UrlProbe.h"

#include <Poco/Net/ServerSocket.h>
#include <Poco/Net/StreamSocket.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/host/CaseFold.h"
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

// Only a client error turns the request away before it was carried out; a redirect, a server error or a
// status of no known class leaves it open.
TEST(HttpStatus, OnlyAClientErrorIsAClearRefusal) {
    const struct {
        long status;
        bool refusal;
    } cases[] = {{301, false}, {302, false}, {303, false}, {307, false}, {308, false},
                 {300, false}, {400, true},  {401, true},  {403, true},  {404, true},
                 {407, true},  {429, true},  {499, true},  {500, false}, {502, false},
                 {503, false}, {504, false}, {0, false},   {101, false}, {600, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsClearRefusal(c.status), c.refusal) << c.status;
    }
}

// A redirect's text names where it pointed, as it came but bounded and without a character that could
// forge a log line; the text of any other status is the status alone.
TEST(HttpStatus, ARedirectSaysWhereItPointedAndThatItWasNotFollowed) {
    const std::string tail = "; yönlendirme izlenmedi (ayarlardaki servis adresi eskimiş olabilir)";
    const std::string longPath(300, 'y');
    const struct {
        long status;
        std::string location;
        std::string text;
    } cases[] = {
        {303, "https://yeni.entegrator.com.tr/ws?kanal=1&t=ş",
         "HTTP 303: sunucu isteği \"https://yeni.entegrator.com.tr/ws?kanal=1&t=ş\" adresine yönlendirdi" +
             tail},
        {307, "", "HTTP 307: sunucu isteği başka bir adrese yönlendirdi (adres bildirmedi)" + tail},
        {302, "  /giris  ", "HTTP 302: sunucu isteği \"/giris\" adresine yönlendirdi" + tail},
        {301, "https://x/\r\n2026-01-01 Belge gönderildi\x1b[2J\xff",
         "HTTP 301: sunucu isteği \"https://x/??2026-01-01 Belge gönderildi?[2J?\" adresine yönlendirdi" +
             tail},
        {308, "https://x/" + longPath,
         "HTTP 308: sunucu isteği \"https://x/" + longPath.substr(0, 246) + "…\" adresine yönlendirdi" +
             tail},
        {502, "https://x/", "HTTP 502"},
        {404, "https://x/", "HTTP 404"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatusText(c.status, c.location), c.text) << c.status << " " << c.location;
    }
    const HttpStatusError error(303, "<html/>", "https://yeni/ws");
    EXPECT_EQ(error.what(), StatusText(303, "https://yeni/ws"));
    EXPECT_TRUE(error.RequestSent());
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

// What a peer does once it has read a request whole.
enum class AfterPost {
    Answer,           // answers, the connection kept alive
    AnswerThenClose,  // answers, keep-alive promised, and closes the idle connection (a load balancer's
                      // close)
    Close,            // closes without a byte of answer (a restart while the integrator worked on it)
};

// A peer on 127.0.0.1 that reads each request whole, records its body and does with it what the script says
// (the requests after the script are answered). One connection at a time, as the client makes them.
class ScriptedHttpPeer {
  public:
    explicit ScriptedHttpPeer(std::vector<AfterPost> script)
        : script_(std::move(script)), listener_(Poco::Net::SocketAddress("127.0.0.1", 0)) {
        thread_ = std::thread([this] { Serve(); });
    }
    ~ScriptedHttpPeer() {
        stop_ = true;
        thread_.join();
    }

    std::string Url() const {
        return "http://127.0.0.1:" + std::to_string(listener_.address().port()) + "/svc";
    }
    std::vector<std::string> Bodies() const {
        std::lock_guard guard(lock_);
        return bodies_;
    }
    // Waits until the peer has closed that many connections.
    bool WaitClosed(std::size_t count) const {
        for (int i = 0; i < 200 && closed_ < count; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return closed_ >= count;
    }

  private:
    void Serve() {
        while (!stop_) {
            if (!listener_.poll(Poco::Timespan(0, 50'000), Poco::Net::Socket::SELECT_READ)) {
                continue;
            }
            Poco::Net::StreamSocket connection = listener_.acceptConnection();
            connection.setReceiveTimeout(Poco::Timespan(5, 0));
            try {
                ServeConnection(connection);
            } catch (const Poco::Exception&) {
            }
            connection.close();
            ++closed_;
        }
    }

    void ServeConnection(Poco::Net::StreamSocket& connection) {
        std::string buffer;
        const auto receive = [&] {
            char chunk[16 * 1024];
            const int n = connection.receiveBytes(chunk, sizeof chunk);
            buffer.append(chunk, n > 0 ? static_cast<std::size_t>(n) : 0);
            return n > 0;
        };
        for (;;) {
            std::size_t headEnd = 0;
            while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
                if (!receive()) {
                    return;
                }
            }
            std::size_t length = 0;
            const std::string head = host::AsciiLower(std::string_view(buffer).substr(0, headEnd));
            if (const auto at = head.find("\r\ncontent-length:"); at != std::string::npos) {
                length = std::stoul(head.substr(at + 17));
            }
            while (buffer.size() < headEnd + 4 + length) {
                if (!receive()) {
                    return;
                }
            }
            AfterPost step = AfterPost::Answer;
            {
                std::lock_guard guard(lock_);
                bodies_.push_back(buffer.substr(headEnd + 4, length));
                if (bodies_.size() <= script_.size()) {
                    step = script_[bodies_.size() - 1];
                }
            }
            buffer.erase(0, headEnd + 4 + length);
            if (step == AfterPost::Close) {
                return;
            }
            const std::string answer =
                "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n"
                "Connection: keep-alive\r\n\r\nok";
            connection.sendBytes(answer.data(), static_cast<int>(answer.size()));
            if (step == AfterPost::AnswerThenClose) {
                return;
            }
        }
    }

    const std::vector<AfterPost> script_;
    Poco::Net::ServerSocket listener_;
    mutable std::mutex lock_;
    std::vector<std::string> bodies_;
    std::atomic<std::size_t> closed_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A request whose connection closes after the peer read it and before any answer is never posted again by
// the transport, on a fresh connection or a kept-alive one: the peer may have acted on it, and the caller
// learns that it may have. A kept connection the peer closed while idle is replaced before anything is sent.
TEST(HttpClient, ARequestThePeerMayHaveTakenIsPostedOnce) {
    const struct {
        const char* name;
        std::vector<AfterPost> script;
        std::vector<bool> answered;  // of each call in turn
        std::size_t connections;
    } cases[] = {
        {"closed on a fresh connection", {AfterPost::Close}, {false}, 1},
        {"closed on a kept-alive connection", {AfterPost::Answer, AfterPost::Close}, {true, false}, 1},
        {"a kept-alive connection closed while idle",
         {AfterPost::AnswerThenClose, AfterPost::Answer},
         {true, true},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloseConnections();
        ScriptedHttpPeer peer(c.script);
        std::vector<std::string> sent;
        for (std::size_t call = 0; call < c.answered.size(); ++call) {
            HttpRequest request;
            request.Url = peer.Url();
            request.Body = std::string(100'000 + call, static_cast<char>('a' + call));
            sent.push_back(request.Body);
            if (call > 0 && c.script[call - 1] == AfterPost::AnswerThenClose) {
                ASSERT_TRUE(peer.WaitClosed(call));
            }
            try {
                const HttpResponse answer = Send(request, HttpOptions{});
                EXPECT_TRUE(c.answered[call]) << "call " << call << " was answered";
                EXPECT_EQ(answer.Body, "ok");
            } catch (const TransportError& e) {
                EXPECT_FALSE(c.answered[call]) << "call " << call << ": " << e.what();
                EXPECT_TRUE(e.RequestSent()) << e.what();
            }
        }
        // Each request arrived once, whole: its length and letter tell it.
        const auto shown = [](const std::vector<std::string>& bodies) {
            std::string text;
            for (const std::string& body : bodies) {
                text += std::to_string(body.size()) + body.substr(0, 1) + " ";
            }
            return text;
        };
        EXPECT_EQ(shown(peer.Bodies()), shown(sent));
        EXPECT_TRUE(peer.Bodies() == sent);
        CloseConnections();
    }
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

    // The body goes to the proxy, which asks for credentials, and once more with them: the proxy forwarded
    // nothing the first time, so this repeat is the one the transport makes.
    options.Proxy.UserName = "vekil";
    options.Proxy.Password = "gizli";
    request.Body = std::string(50'000, 'p');
    const HttpResponse answer = Send(request, options);
    EXPECT_EQ(answer.Status, 200);
    EXPECT_EQ(answer.Body, "through");
    ASSERT_EQ(proxy.Requests().size(), 3u);  // the one without, the one asked for, the one with credentials
    EXPECT_EQ(proxy.Requests().back().Target, server.Url("/svc"));
    EXPECT_EQ(proxy.Requests().back().ProxyAuthorization, "Basic dmVraWw6Z2l6bGk=");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].Body, request.Body);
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
