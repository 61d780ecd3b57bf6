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

}  // namespace
}  // namespace morvant::platform::soap
