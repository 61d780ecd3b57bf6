/*
 * Tests that Method members declared on a Binding send the expected SOAP request and decode its
 * reply, using a local test server that records each request. A table of cases pairs a canned
 * answer body with a call, the value that call must return, the SOAPAction header and the ordered
 * fragments the request body must hold. One parameterized test runs every case against a bare and
 * a wrapped shop built on one shared port. Separate tests cover a fault reply raised as the port's
 * fault class, the SOAP version taken from a fetched service description, and bindings that throw
 * when constructed.
 */
#include "platform/soap/Method.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/platform/soap/SoapTestTypes.h"
#include "tests/support/TestIntegratorServer.h"

namespace morvant::platform::soap {
namespace {

using namespace testtypes;
using tests::Reply;
using tests::TestIntegratorServer;

const Port& ShopPort() {
    // Built once and shared by every binding here; the action template takes the operation name,
    // so Login is sent as "urn:shop/Login", which is what the cases expect.
    static const Port port(kNs, SoapVersion::Soap11, "urn:shop/%operationName%", {FaultOf<ServiceFault>()});
    return port;
}

// A bare port: messages as the body, one operation with a token beside its message.
class BareShop : public Binding {
  public:
    explicit BareShop(std::shared_ptr<const THTTPRIO> rio) : Binding(std::move(rio), ShopPort()) {}

    Method<LoginResponse(LoginRequest)> Login{*this, "Login"};
    // The part specs put AuthToken, in the other namespace, before the message, so TokenBesideBody
    // expects the AuthToken fragments ahead of LoginRequest.
    Method<LoginResponse(std::string, LoginRequest)> LoginWithToken{
        *this, "LoginWithToken", {PartSpec("AuthToken", kOtherNs), PartSpec::Body()}};
};

// A wrapped port whose results are named after the operation.
class WrappedShop : public Binding {
  public:
    // Wrapped results are read from the operation name plus "Result", for example FindResult
    // inside FindResponse.
    explicit WrappedShop(std::shared_ptr<const THTTPRIO> rio)
        : Binding(std::move(rio), ShopPort(), BodyStyle::Wrapped, "Result") {}

    // The names follow the argument order, so Find sends a Code element and then a Count element
    // inside Find.
    Method<std::optional<LoginResponse>(std::string, std::int32_t)> Find{*this, "Find", {"Code", "Count"}};
    Method<std::string(std::string)> Echo{*this, "Echo", {"text"}};
    Method<std::vector<Line>(std::string)> Lines{*this, "Lines", {"Code"}};
    // Ping's own Operation replaces the port's action template, so it goes out with "urn:fixed"
    // rather than "urn:shop/Ping".
    Method<std::string()> Ping{*this, Operation("Ping", BodyStyle::Wrapped, "urn:fixed")};
};

// Both shops in a case point at the same server path, so LastRequest sees whichever method the
// case called.
std::shared_ptr<THTTPRIO> Proxy(const TestIntegratorServer& server) {
    auto rio = std::make_shared<THTTPRIO>();
    rio->URL = server.Url("/shop");
    return rio;
}

// Turns an empty optional into "none" so that absent and nil results compare as text against the
// expected value.
std::string Session(const std::optional<LoginResponse>& answer) {
    return !answer ? "none" : answer->SESSION_ID.Get();
}

struct Shops {
    const BareShop& bare;
    const WrappedShop& wrapped;
};

struct MethodCase {
    std::string name;
    std::string answer;  // the body of the answer envelope
    std::function<std::string(const Shops&)> call;
    std::string expected;              // what the call answered
    std::string action;                // the SOAPAction it was sent with
    std::vector<std::string> request;  // what the request body holds, in this order
};

// Lets gtest print a failing parameter by its case name.
void PrintTo(const MethodCase& c, std::ostream* os) {
    *os << c.name;
}

// Mixes XML special characters with non-ASCII letters; the expected fragments show &, <, > and the
// double quote escaped, while the apostrophe and the letters pass through unchanged.
const std::string kHostile = "kullanıcı & <x> \" ' ĞÜŞ";
// The escaped S&amp;1 must come back decoded as "S&1".
const std::string kResponse =
    "<LoginResponse xmlns=\"urn:morvant:test\"><SESSION_ID>S&amp;1</SESSION_ID></LoginResponse>";

const MethodCase kMethodCases[] = {
    {"BareBody",
     kResponse,
     [](const Shops& s) {
         // The first LoginRequest field is the user name, which the request fragments expect to
         // see escaped.
         return s.bare.Login(LoginRequest{kHostile, {}}).SESSION_ID.Get();
     },
     "S&1",
     "\"urn:shop/Login\"",
     {":LoginRequest xmlns:", "=\"urn:morvant:test\"><",
      ":USER_NAME>kullanıcı &amp; &lt;x&gt; &quot; ' ĞÜŞ</"}},
    {"TokenBesideBody",
     kResponse,
     [](const Shops& s) {
         return s.bare.LoginWithToken("tok<", LoginRequest{"u", {}}).SESSION_ID.Get();
     },
     "S&1",
     "\"urn:shop/LoginWithToken\"",
     {":AuthToken xmlns:", "=\"urn:morvant:other\">tok&lt;</", ":LoginRequest", ":USER_NAME>u</"}},
    {"WrappedNamedParameters",
     "<FindResponse xmlns=\"urn:morvant:test\"><FindResult><SESSION_ID>bulundu</SESSION_ID></FindResult>"
     "</FindResponse>",
     [](const Shops& s) { return Session(s.wrapped.Find(kHostile, 3)); },
     "bulundu",
     "\"urn:shop/Find\"",
     {":Find xmlns:", ":Code>kullanıcı &amp; &lt;x&gt; &quot; ' ĞÜŞ</", ":Count>3</", "</"}},
    {"OptionalWithoutResultElement",
     "<FindResponse xmlns=\"urn:morvant:test\"/>",
     [](const Shops& s) { return Session(s.wrapped.Find("K", 0)); },
     "none",
     "\"urn:shop/Find\"",
     {":Find"}},
    {"OptionalWithNilResult",
     "<FindResponse xmlns=\"urn:morvant:test\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
     "<FindResult i:nil=\"true\"/></FindResponse>",
     [](const Shops& s) { return Session(s.wrapped.Find("K", 0)); },
     "none",
     "\"urn:shop/Find\"",
     {":Find"}},
    {"TextWithoutResultElement",
     "<EchoResponse xmlns=\"urn:morvant:test\"/>",
     [](const Shops& s) { return "[" + s.wrapped.Echo("x") + "]"; },
     "[]",
     "\"urn:shop/Echo\"",
     {":Echo", ":text>x</"}},
    {"ListResult",
     "<LinesResponse xmlns=\"urn:morvant:test\"><LinesResult>"
     "<Line xmlns=\"urn:morvant:other\"><Code>a</Code></Line><Line xmlns=\"urn:morvant:other\"><Code>b</Code>"
     "</Line></LinesResult></LinesResponse>",
     [](const Shops& s) {
         std::string codes;
         // The lines must come back in document order, so "a" and then "b" give "a;b;".
         for (const Line& line : s.wrapped.Lines("K")) {
             codes += line.Code + ";";
         }
         return codes;
     },
     "a;b;",
     "\"urn:shop/Lines\"",
     {":Lines", ":Code>K</"}},
    {"NoArgumentsFixedAction",
     "<PingResponse xmlns=\"urn:morvant:test\"><PingResult>pong</PingResult></PingResponse>",
     [](const Shops& s) { return s.wrapped.Ping(); },
     "pong",
     "\"urn:fixed\"",
     {":Ping"}},
};

class MethodCall : public testing::TestWithParam<MethodCase> {};

TEST_P(MethodCall, SendsItsPartsAndReadsItsResult) {
    const MethodCase& c = GetParam();
    TestIntegratorServer server;
    // OnOther answers requests to any path with this envelope.
    server.OnOther(Reply::Envelope(c.answer));
    const BareShop bare(Proxy(server));
    const WrappedShop wrapped(Proxy(server));

    EXPECT_EQ(c.call(Shops{bare, wrapped}), c.expected);

    const auto sent = server.LastRequest();
    EXPECT_EQ(sent.Header("SOAPAction"), c.action);
    // Searching starts at the Body element so that nothing in the envelope head can match.
    // Fragments begin at ":" because the namespace prefix is not fixed, and each search resumes
    // after the previous match, which enforces the listed order.
    std::size_t at = sent.Body.find(":Body>");
    ASSERT_NE(at, std::string::npos) << sent.Body;
    for (const std::string& piece : c.request) {
        const std::size_t found = sent.Body.find(piece, at);
        ASSERT_NE(found, std::string::npos) << piece << " in " << sent.Body;
        at = found + piece.size();
    }
}

INSTANTIATE_TEST_SUITE_P(Method, MethodCall, testing::ValuesIn(kMethodCases),
                         [](const testing::TestParamInfo<MethodCase>& param) { return param.param.name; });

TEST(Method, FaultRaisesThePortsFaultClass) {
    TestIntegratorServer server;
    // The detail element is expected to be decoded into ServiceFault because the port lists
    // FaultOf<ServiceFault>.
    server.OnOther(Reply::Fault("reddedildi",
                                "<ServiceFaultType xmlns=\"urn:morvant:test\"><code>E1</code>"
                                "</ServiceFaultType>"));
    const WrappedShop shop(Proxy(server));
    try {
        shop.Find("K", 1);
        FAIL() << "no fault raised";
    } catch (const ServiceFault& fault) {
        EXPECT_EQ(fault.FaultString, "reddedildi");
        EXPECT_EQ(fault.code.Get(), "E1");
    }
}

// The envelope follows the SOAP version that the service description gives the port, as the headers do.
TEST(Method, EnvelopeFollowsTheDescribedSoapVersion) {
    TestIntegratorServer server;
    // The description declares only port Shop12, as SOAP 1.2 at /shop12, although ShopPort itself
    // says SOAP 1.1.
    server.On(
        "/shop?wsdl",
        Reply::Http(200,
                    "<wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" "
                    "xmlns:soap12=\"http://schemas.xmlsoap.org/wsdl/soap12/\"><wsdl:service name=\"Shop\">"
                    "<wsdl:port name=\"Shop12\"><soap12:address location=\"" +
                        server.Url("/shop12") + "\"/></wsdl:port></wsdl:service></wsdl:definitions>",
                    "text/xml"));
    server.OnOther(
        Reply::Envelope("<EchoResponse xmlns=\"urn:morvant:test\"><EchoResult>tamam</EchoResult>"
                        "</EchoResponse>",
                        true));
    auto rio = std::make_shared<THTTPRIO>();
    rio->WSDLLocation = server.Url("/shop?wsdl");
    rio->Service = "Shop";
    rio->Port = "Shop12";
    // The proxy has no URL of its own; the endpoint and version come from the description named by
    // Service and Port.
    const WrappedShop shop(rio);

    EXPECT_EQ(shop.Echo("x"), "tamam");
    const auto sent = server.LastRequest();
    EXPECT_EQ(sent.Path, "/shop12");
    // Both the SOAP 1.2 content type and the SOAP 1.2 envelope namespace must appear, not just one
    // of them.
    EXPECT_NE(sent.Header("Content-Type").find("application/soap+xml"), std::string::npos);
    EXPECT_NE(sent.Body.find("http://www.w3.org/2003/05/soap-envelope"), std::string::npos) << sent.Body;
}

class TextAsBody : public Binding {
  public:
    explicit TextAsBody(std::shared_ptr<const THTTPRIO> rio) : Binding(std::move(rio), ShopPort()) {}
    // A bare port takes a single non-message argument as the whole body, which the binding rejects
    // with logic_error while it is being built.
    Method<LoginResponse(std::string)> Login{*this, "Login"};
};

TEST(Method, MisdeclaredBindingFailsWhenMade) {
    TestIntegratorServer server;
    EXPECT_THROW(TextAsBody{Proxy(server)}, std::logic_error);
    // A null proxy is rejected with invalid_argument.
    EXPECT_THROW(WrappedShop{nullptr}, std::invalid_argument);
    // Both failures happen at construction, before any request is sent.
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace morvant::platform::soap
