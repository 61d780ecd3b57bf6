#include "platform/soap/THTTPRIO.h"

#include <gtest/gtest.h>

#include "tests/support/TestIntegratorServer.h"

namespace morvant::platform::soap {
namespace {

using tests::Reply;
using tests::TestIntegratorServer;

const Operation kEcho("Echo", BodyStyle::Wrapped, {}, "EchoResult");

Reply EchoAnswer(bool soap12 = false) {
    return Reply::Envelope("<EchoResponse xmlns=\"urn:svc\"><EchoResult>tamam</EchoResult></EchoResponse>",
                           soap12);
}

TEST(THTTPRIO, DescriptionGivesAddressAndSoapVersion) {
    TestIntegratorServer server;
    const std::string wsdl =
        "<wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" "
        "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" "
        "xmlns:soap12=\"http://schemas.xmlsoap.org/wsdl/soap12/\">"
        "<wsdl:service name=\"EchoService\">"
        "<wsdl:port name=\"HttpSoap11\"><soap:address location=\"" +
        server.Url("/wrong") +
        "\"/></wsdl:port>"
        "<wsdl:port name=\"HttpSoap12\"><soap12:address location=\"" +
        server.Url("/echo12") +
        "\"/></wsdl:port>"
        "</wsdl:service></wsdl:definitions>";
    server.On("/echo?wsdl", Reply::Http(200, wsdl, "text/xml"));
    server.On("urn:svc/Echo", EchoAnswer(true));

    THTTPRIO rio;
    rio.WSDLLocation = server.Url("/echo?wsdl");
    rio.Service = "EchoService";
    rio.Port = "HttpSoap12";
    std::string sent;
    rio.OnBeforeExecute = [&](const std::string&, std::string& request) { sent = request; };
    rio.HTTPWebNode.OnBeforePost = [](const std::string&, http::HeaderList& headers) {
        headers.emplace_back("X-Kanal", "test");
    };
    const Port port("urn:svc", SoapVersion::Soap11, "urn:svc/%operationName%");
    const std::string text = "x";
    EXPECT_EQ(rio.Call<std::string>(port, kEcho, {Part::Param("text", text)}), "tamam");
    EXPECT_EQ(rio.Call<std::string>(port, kEcho, {Part::Param("text", text)}), "tamam");

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u) << "the description is read once";
    EXPECT_EQ(requests[1].Path, "/echo12");
    EXPECT_NE(requests[1].Header("Content-Type").find("application/soap+xml"), std::string::npos);
    EXPECT_EQ(requests[1].Header("X-Kanal"), "test");
    EXPECT_NE(sent.find("http://www.w3.org/2003/05/soap-envelope"), std::string::npos);

    rio.Port = "Missing";
    EXPECT_THROW(rio.Call<std::string>(port, kEcho, {}), MessageError);
}

// A description that cannot be read (moved, or its server failing) leaves nothing posted to the service: a
// clear "not done", whose text says why.
TEST(THTTPRIO, ADescriptionThatCannotBeReadPostsNothing) {
    TestIntegratorServer server;
    server.On("/moved?wsdl", Reply::Redirect(301, "https://yeni.example/ws?wsdl"));
    server.On("/failing?wsdl", Reply::Http(503, "<html>bakım</html>"));
    const struct {
        const char* path;
        std::string text;
    } cases[] = {
        {"/moved?wsdl",
         "HTTP 301: sunucu isteği \"https://yeni.example/ws?wsdl\" adresine yönlendirdi; yönlendirme "
         "izlenmedi (ayarlardaki servis adresi eskimiş olabilir)"},
        {"/failing?wsdl", "HTTP 503"}};
    for (const auto& c : cases) {
        THTTPRIO rio;
        rio.WSDLLocation = server.Url(c.path);
        rio.Service = "EchoService";
        rio.Port = "HttpSoap11";
        try {
            rio.Call<std::string>(Port("urn:svc", SoapVersion::Soap11, ""), kEcho, {});
            ADD_FAILURE() << c.path << ": no error";
        } catch (const std::exception& e) {
            EXPECT_EQ(e.what(), c.text) << c.path;
            EXPECT_FALSE(MayHaveBeenCarriedOut(e)) << c.path;
        }
    }
    for (const auto& request : server.Requests()) {
        EXPECT_EQ(request.Method, "GET") << request.Path;
    }
}

// Shortens the process-wide default limits for one test.
class ShortDefaults {
  public:
    explicit ShortDefaults(std::chrono::milliseconds limit) : saved_(http::DefaultTimeouts()) {
        http::DefaultTimeouts() = {limit, limit, limit, limit};
    }
    ~ShortDefaults() { http::DefaultTimeouts() = saved_; }

  private:
    http::HttpTimeouts saved_;
};

TEST(THTTPRIO, EveryClientHasConnectAndTotalLimits) {
    THTTPRIO rio;  // set up by no adapter helper
    rio.URL = "http://127.0.0.1:1/";
    const Client plain = rio.MakeClient(Port("urn:svc", SoapVersion::Soap11, ""));
    EXPECT_EQ(plain.Http.ConnectTimeout, std::chrono::seconds(30));
    EXPECT_EQ(plain.Http.ReceiveTimeout, std::chrono::seconds(120));
    EXPECT_GE(plain.Http.TotalTimeout, std::chrono::minutes(10));

    rio.HTTPWebNode.ConnectTimeout = 200000;
    rio.HTTPWebNode.SendTimeout = 200000;
    rio.HTTPWebNode.ReceiveTimeout = 200000;
    const Client set = rio.MakeClient(Port("urn:svc", SoapVersion::Soap11, ""));
    EXPECT_EQ(set.Http.ReceiveTimeout, std::chrono::milliseconds(200000));
    EXPECT_GE(set.Http.TotalTimeout, std::chrono::milliseconds(600000))
        << "the default total allows the phases";
}

TEST(THTTPRIO, StalledServerTripsTheDefaultLimit) {
    ShortDefaults defaults(std::chrono::milliseconds(300));
    TestIntegratorServer server;
    Reply stalled = EchoAnswer();
    stalled.Delay = std::chrono::seconds(60);
    server.OnOther(stalled);
    THTTPRIO rio;
    rio.URL = server.Url("/svc");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(rio.Call<std::string>(Port("urn:svc", SoapVersion::Soap11, ""), kEcho, {}),
                 http::TransportError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

}  // namespace
}  // namespace morvant::platform::soap
