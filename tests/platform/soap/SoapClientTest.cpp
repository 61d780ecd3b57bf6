#include "platform/soap/Client.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>

#include "tests/platform/soap/SoapTestTypes.h"
#include "tests/support/TestHttpProxy.h"
#include "tests/support/TestIntegratorServer.h"

namespace morvant::platform::soap {
namespace {

using namespace testtypes;
using tests::RecordedRequest;
using tests::Reply;
using tests::TestIntegratorServer;

Reply Echo(const RecordedRequest& request) {
    Reply reply;
    reply.Body = request.Body;
    return reply;
}

TEST(SoapClient, WrappedCallSendsOperationElementAndNamespaceAction) {
    TestIntegratorServer server;
    server.On("http://tempuri.org/GetStatus",
              Reply::Envelope("<GetStatusResponse xmlns=\"http://tempuri.org/\">"
                              "<GetStatusResult>Kabul edildi</GetStatusResult></GetStatusResponse>"));
    Client client(Port{"http://tempuri.org/", SoapVersion::Soap11, "http://tempuri.org/%operationName%"},
                  server.Url("/Service.asmx"));
    const Operation op{"GetStatus", BodyStyle::Wrapped, {}, "GetStatusResult"};
    const std::string user = "ali&veli";
    const std::int32_t count = 3;
    const auto result =
        client.Call<std::string>(op, {Part::Param("userName", user), Part::Param("count", count)});

    EXPECT_EQ(result, "Kabul edildi");
    const auto seen = server.LastRequest();
    EXPECT_EQ(seen.Header("SOAPAction"), "\"http://tempuri.org/GetStatus\"");
    EXPECT_EQ(seen.Header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_EQ(seen.Body,
              kEnvelope11 +
                  "<NS1:GetStatus xmlns:NS1=\"http://tempuri.org/\"><NS1:userName>ali&amp;veli</NS1:userName>"
                  "<NS1:count>3</NS1:count></NS1:GetStatus>" +
                  kEnvelopeEnd);
}

TEST(SoapClient, BareCallSendsTheRecordAsBodyElement) {
    TestIntegratorServer server;
    server.On("LoginRequest", Reply::Envelope("<r:LoginResponse xmlns:r=\"urn:morvant:test\">"
                                              "<r:SESSION_ID>S-1</r:SESSION_ID></r:LoginResponse>"));
    Client client(Port{kNs, SoapVersion::Soap11, "%operationName%Request"}, server.Url("/edm"));
    LoginRequest request;
    request.userName = "kullanıcı";
    const auto answer = client.Call<LoginResponse>({"Login"}, {Part::Body(request)});

    EXPECT_TRUE(answer.SESSION_ID.Stored());
    EXPECT_EQ(answer.SESSION_ID.Get(), "S-1");
    const auto seen = server.LastRequest();
    EXPECT_EQ(seen.SoapAction, "LoginRequest");
    EXPECT_EQ(seen.Body, kEnvelope11 +
                             "<NS1:LoginRequest xmlns:NS1=\"urn:morvant:test\">"
                             "<NS1:USER_NAME>kullanıcı</NS1:USER_NAME></NS1:LoginRequest>" +
                             kEnvelopeEnd);
}

TEST(SoapClient, Soap12CallCarriesTheActionInTheContentType) {
    TestIntegratorServer server;
    server.On("urn:svc/Send", Reply::Envelope("<SendResponse xmlns=\"urn:svc\"><SendResult>7</SendResult>"
                                              "</SendResponse>",
                                              true));
    Client client(Port{"urn:svc", SoapVersion::Soap12, "urn:svc/%operationName%"}, server.Url("/"));
    const std::int64_t id = 9000000000;
    const auto result =
        client.Call<std::int64_t>({"Send", BodyStyle::Wrapped, {}, "SendResult"}, {Part::Param("id", id)});

    EXPECT_EQ(result, 7);
    const auto seen = server.LastRequest();
    EXPECT_EQ(seen.Header("SOAPAction"), "");
    EXPECT_EQ(seen.Header("Content-Type"), "application/soap+xml; charset=utf-8; action=\"urn:svc/Send\"");
    EXPECT_EQ(seen.Body,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
              "<SOAP-ENV:Body><NS1:Send xmlns:NS1=\"urn:svc\"><NS1:id>9000000000</NS1:id></NS1:Send>"
              "</SOAP-ENV:Body></SOAP-ENV:Envelope>");
}

TEST(SoapClient, RpcParametersAreUnqualifiedAndFixedActionsWin) {
    TestIntegratorServer server;
    server.On("fixed", Reply::Envelope("<m:LogoutResponse xmlns:m=\"urn:svc\"><return>true</return>"
                                       "</m:LogoutResponse>"));
    Client client(Port{"urn:svc", SoapVersion::Soap11, "%operationName%"}, server.Url("/"));
    const std::string session = "S";
    EXPECT_TRUE(client.Call<bool>({"Logout", BodyStyle::Rpc, "fixed"}, {Part::Param("session", session)}));
    EXPECT_NE(
        server.LastRequest().Body.find("<NS1:Logout xmlns:NS1=\"urn:svc\"><session>S</session></NS1:Logout>"),
        std::string::npos);
}

Order FullOrder() {
    Order order;
    order.version = "1.2";
    order.Id = "ORD-1";
    order.Empty = "";
    order.Count = -5;
    order.Big = std::int64_t{123456789012345};
    order.Shade = Color::Blue;
    order.Day = Date{2024, 2, 29, std::nullopt};
    order.Stamp = DateTime{2024, 12, 31, 23, 59, 58, 125, 180};
    order.Total = Decimal{"1234567890.123456789"};
    order.Data = Bytes{0x00, 0xFF, 0x10, 'a'};
    order.Lines.push_back({"A", {}});
    Amount price{"TRY", Decimal{"10.50"}};
    order.Lines.push_back({"B", {}});
    order.Lines.back().Price = price;
    order.Tags = std::vector<std::string>{"x", "y"};
    order.TO_ = "alıcı@örnek";
    order.Plain = "p";
    USERCONTENT content;
    content.Text = Bytes{'P', 'K', 3, 4};
    content.contentType = "application/zip";
    content.USERID = "u1";
    order.Content = content;
    order.Sender = Party{"1234567890", "Satıcı", "urn:mail:defaultgb"};
    return order;
}

TEST(SoapClient, EveryElementFormSurvivesARoundTrip) {
    TestIntegratorServer server;
    server.On("OrderRequest", Echo);
    Client client(Port{kNs, SoapVersion::Soap11, "%operationName%"}, server.Url("/"));
    const Order sent = FullOrder();
    const Order got = client.Call<Order>({"Order"}, {Part::Body(sent)});

    const std::string wire = server.LastRequest().Body;
    EXPECT_EQ(wire.find("Note"), std::string::npos) << "an unset optional element is left out";
    EXPECT_NE(wire.find("<NS1:Empty/>"), std::string::npos) << "an optional element set to \"\" is written";
    EXPECT_NE(wire.find("<NS1:Flag>false</NS1:Flag>"), std::string::npos) << "a required Boolean is written";
    EXPECT_NE(
        wire.find("<NS1:OrderRequest xmlns:NS1=\"urn:morvant:test\" version=\"1.2\"><NS1:Id>ORD-1</NS1:Id>"),
        std::string::npos)
        << "attributes, then the base type's elements first";
    EXPECT_NE(wire.find("<NS1:Lines xmlns:NS2=\"urn:morvant:other\"><NS2:Code>A</NS2:Code></NS1:Lines>"
                        "<NS1:Lines xmlns:NS3=\"urn:morvant:other\"><NS3:Code>B</NS3:Code>"),
              std::string::npos)
        << "inline array items are siblings; nested types use their own namespace";
    EXPECT_NE(wire.find(":currencyID=\"TRY\">10.50</NS3:Price>"), std::string::npos)
        << "an attribute in a namespace of its own";
    EXPECT_NE(wire.find("<NS1:Content xmlns:NS"), std::string::npos);
    EXPECT_NE(wire.find(":contentType=\"application/zip\" USERID=\"u1\">UEsDBA==</NS1:Content>"),
              std::string::npos)
        << "base attributes first, a qualified one with a prefix, text content last";
    EXPECT_NE(wire.find("vkn=\"1234567890\"><NAME>Satıcı</NAME><NS"), std::string::npos)
        << "an unqualified type writes bare element names unless one is marked qualified";
    EXPECT_NE(wire.find("<NS1:Tags><NS1:Tag>x</NS1:Tag><NS1:Tag>y</NS1:Tag></NS1:Tags>"), std::string::npos);
    EXPECT_NE(wire.find("<NS1:TO>alıcı@örnek</NS1:TO>"), std::string::npos);
    EXPECT_NE(wire.find("<Plain>p</Plain>"), std::string::npos);
    EXPECT_NE(wire.find("<NS1:Updated xsi:nil=\"true\"/>"), std::string::npos);
    EXPECT_NE(wire.find("<NS1:Data>AP8QYQ==</NS1:Data>"), std::string::npos);
    EXPECT_NE(wire.find("<NS1:Stamp>2024-12-31T23:59:58.125+03:00</NS1:Stamp>"), std::string::npos);
    EXPECT_NE(wire.find("<NS1:Shade>BLUE</NS1:Shade>"), std::string::npos);

    EXPECT_EQ(got.version, "1.2");
    EXPECT_EQ(got.Id, "ORD-1");
    EXPECT_FALSE(got.Note.Stored());
    EXPECT_TRUE(got.Empty.Stored());
    EXPECT_EQ(got.Empty.Get(), "");
    EXPECT_FALSE(got.Flag);
    EXPECT_EQ(got.Count, -5);
    EXPECT_EQ(got.Big.Get(), 123456789012345);
    EXPECT_EQ(got.Shade.Get(), Color::Blue);
    EXPECT_EQ(got.Day.Get(), sent.Day.Get());
    EXPECT_EQ(got.Stamp.Get(), sent.Stamp.Get());
    EXPECT_EQ(got.Total.Text, "1234567890.123456789");
    EXPECT_EQ(got.Data.Get(), sent.Data.Get());
    ASSERT_EQ(got.Lines.size(), 2u);
    EXPECT_EQ(got.Lines[1].Code, "B");
    EXPECT_FALSE(got.Lines[0].Price.Stored());
    EXPECT_EQ(got.Lines[1].Price.Get().currencyID, "TRY");
    EXPECT_EQ(got.Lines[1].Price.Get().Value.Text, "10.50");
    EXPECT_EQ(got.Tags.Get(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(got.TO_, "alıcı@örnek");
    EXPECT_EQ(got.Plain.Get(), "p");
    EXPECT_FALSE(got.Updated.has_value());
    EXPECT_EQ(got.Content.Get().Text, sent.Content.Get().Text);
    EXPECT_EQ(got.Content.Get().contentType.Get(), "application/zip");
    EXPECT_EQ(got.Content.Get().USERID.Get(), "u1");
    EXPECT_FALSE(got.Content.Get().TYPE_.Stored());
    EXPECT_EQ(got.Sender.Get().vkn, "1234567890");
    EXPECT_EQ(got.Sender.Get().Name, "Satıcı");
    EXPECT_EQ(got.Sender.Get().Alias, "urn:mail:defaultgb");
}

// A required value or an enumeration that cannot be read makes the answer unreadable; an optional plain value
// (a number, date, Boolean or bytes) that cannot be read is left out, as an empty one is, so that an answer
// is not lost over a value its reader may never use.
TEST(SoapClient, MalformedValuesInAnAnswer) {
    const struct {
        const char* name;
        const char* body;
        bool fails;
    } cases[] = {
        {"bad integer",
         "<c:OrderRequest xmlns:c=\"urn:morvant:test\"><c:Count>12x</c:Count></c:OrderRequest>", true},
        {"bad boolean", "<c:OrderRequest xmlns:c=\"urn:morvant:test\"><c:Flag>yes</c:Flag></c:OrderRequest>",
         true},
        {"bad decimal",
         "<c:OrderRequest xmlns:c=\"urn:morvant:test\"><c:Total>1,5</c:Total></c:OrderRequest>", true},
        {"bad enum", "<c:OrderRequest xmlns:c=\"urn:morvant:test\"><c:Shade>Blue</c:Shade></c:OrderRequest>",
         true},
        {"bad optional base64",
         "<c:OrderRequest xmlns:c=\"urn:morvant:test\"><c:Data>A*==</c:Data><c:Count>3</c:Count>"
         "</c:OrderRequest>",
         false},
        {"bad optional date",
         "<c:OrderRequest xmlns:c=\"urn:morvant:test\"><c:Day>2023-02-29</c:Day><c:Count>3</c:Count>"
         "</c:OrderRequest>",
         false},
        {"optional number beyond 64 bits",
         "<c:OrderRequest "
         "xmlns:c=\"urn:morvant:test\"><c:Big>99999999999999999999</c:Big><c:Count>3</c:Count>"
         "</c:OrderRequest>",
         false},
    };
    const Port port{kNs, SoapVersion::Soap11, ""};
    for (const auto& c : cases) {
        const std::string bytes = Reply::Envelope(c.body).Body;
        if (c.fails) {
            EXPECT_THROW(ReadResult<Order>(ReadAnswer(port, {"Order"}, bytes)), UnreadableAnswer) << c.name;
            continue;
        }
        const Order order = ReadResult<Order>(ReadAnswer(port, {"Order"}, bytes));
        EXPECT_FALSE(order.Data.Stored() || order.Day.Stored() || order.Big.Stored()) << c.name;
        EXPECT_EQ(order.Count, 3) << c.name;
    }
    EXPECT_THROW(ReadAnswer(port, {"Order"}, "<!DOCTYPE x [<!ENTITY e \"e\">]><x>&e;</x>"), MessageError);
    EXPECT_THROW(ReadAnswer(port, {"Order"}, "<x/>"), MessageError);
}

// Which failed calls may still have been carried out by the peer: those whose request went out and whose
// answer does not say (empty, unreadable, a redirect, a server error without a fault, none in time); not a
// fault, a client error or a call that never reached the peer. A redirect is not followed, and its text says
// where it pointed.
TEST(SoapClient, AFailedCallSaysWhetherThePeerMayHaveCarriedItOut) {
    TestIntegratorServer server;
    const Port port{kNs, SoapVersion::Soap11, "%operationName%"};
    Reply slow = Reply::Envelope("<c:OrderRequest xmlns:c=\"urn:morvant:test\"/>");
    slow.Delay = std::chrono::seconds(10);
    const std::string elsewhere = server.Url("/yeni/servis");
    server.On("/yeni/servis", Reply::Envelope("<c:OrderRequest xmlns:c=\"urn:morvant:test\"/>"));
    server.On("Empty", Reply::Http(200, "", "text/xml"));
    server.On("Garbage", Reply::Http(200, "<html>ok</html>", "text/xml"));
    server.On("BadValue", Reply::Envelope("<c:OrderRequest xmlns:c=\"urn:morvant:test\"><c:Count>x</c:Count>"
                                          "</c:OrderRequest>"));
    server.On("ServerError", Reply::Http(503, "<html>busy</html>"));
    server.On("BadGateway", Reply::Http(502, "<html>Bad Gateway</html>"));
    server.On("SeeOther", Reply::Redirect(303, elsewhere));
    server.On("Temporary", Reply::Redirect(307, elsewhere));
    server.On("Nowhere", Reply::Redirect(308, ""));
    Reply redirectedFault = Reply::Fault("Belge reddedildi");
    redirectedFault.Status = 302;
    redirectedFault.Headers = {{"Location", elsewhere}};
    server.On("RedirectedFault", redirectedFault);
    server.On("NotFound", Reply::Http(404, "<html>no such service</html>"));
    server.On("Forbidden", Reply::Http(403, "<html>forbidden</html>"));
    server.On("Fault", Reply::Fault("Belge reddedildi"));
    server.On("Slow", slow);
    const std::string followedNot = "; yönlendirme izlenmedi (ayarlardaki servis adresi eskimiş olabilir)";
    const std::string toElsewhere = "sunucu isteği \"" + elsewhere + "\" adresine yönlendirdi" + followedNot;
    const struct {
        const char* operation;
        bool carriedOutMaybe;
        std::string text;  // the failure's text, when it matters
    } cases[] = {{"Empty", true, ""},
                 {"Garbage", true, ""},
                 {"BadValue", true, ""},
                 {"ServerError", true, "HTTP 503"},
                 {"BadGateway", true, "HTTP 502"},
                 {"SeeOther", true, "HTTP 303: " + toElsewhere},
                 {"Temporary", true, "HTTP 307: " + toElsewhere},
                 {"Nowhere", true,
                  "HTTP 308: sunucu isteği başka bir adrese yönlendirdi (adres bildirmedi)" + followedNot},
                 {"RedirectedFault", true, "HTTP 302: " + toElsewhere},
                 {"NotFound", false, "HTTP 404"},
                 {"Forbidden", false, "HTTP 403"},
                 {"Fault", false, "Belge reddedildi"},
                 {"Slow", true, ""}};
    for (const auto& c : cases) {
        Client client(port, server.Url("/"));
        client.Http.ReceiveTimeout = std::chrono::milliseconds(300);
        const Order order;
        try {
            client.Call<Order>({c.operation}, {Part::Body(order)});
            ADD_FAILURE() << c.operation << ": no error";
        } catch (const std::exception& e) {
            EXPECT_EQ(MayHaveBeenCarriedOut(e), c.carriedOutMaybe) << c.operation << ": " << e.what();
            if (!c.text.empty()) {
                EXPECT_EQ(e.what(), c.text) << c.operation;
            }
        }
    }
    for (const auto& request : server.Requests()) {
        EXPECT_EQ(request.Path, "/") << "a redirect was followed";
    }
    std::string gone;
    {
        TestIntegratorServer closed;
        gone = closed.Url("/");
    }
    Client client(port, gone);
    try {
        client.Call<void>({"Any"}, {});
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_FALSE(MayHaveBeenCarriedOut(e)) << e.what();
    }
}

// An answer file that cannot be written costs nothing but the file: the call reads its answer, and the
// failure is reported.
TEST(SoapClient, AnAnswerFileThatCannotBeWrittenDoesNotCostTheAnswer) {
    TestIntegratorServer server;
    server.On("Order", Reply::Envelope("<c:OrderRequest xmlns:c=\"urn:morvant:test\"><c:Count>4</c:Count>"
                                       "</c:OrderRequest>"));
    Client client({kNs, SoapVersion::Soap11, "%operationName%"}, server.Url("/"));
    const auto folder =
        std::filesystem::temp_directory_path() / ("morvant-files-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(folder / "answer.xml");  // a folder in the answer file's place
    std::vector<std::string> reported;
    client.Files.PathOf = [&](const std::string&, ExchangeStage stage) {
        return (folder / (stage == ExchangeStage::Request ? "request.xml" : "answer.xml")).string();
    };
    client.Files.OnFileError = [&](const std::string& text) { reported.push_back(text); };
    const Order order;
    EXPECT_EQ(client.Call<Order>({"Order"}, {Part::Body(order)}).Count, 4);
    EXPECT_TRUE(std::filesystem::exists(folder / "request.xml"));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("answer.xml"), std::string::npos) << reported[0];

    // A request file that cannot be written stops the call before anything leaves.
    std::filesystem::remove(folder / "request.xml");
    std::filesystem::create_directories(folder / "request.xml");
    EXPECT_THROW(client.Call<Order>({"Order"}, {Part::Body(order)}), std::runtime_error);
    EXPECT_EQ(server.Requests().size(), 1u);
    std::filesystem::remove_all(folder);
}

// An answer nested far deeper than any service writes is refused, and the text that reaches the document's
// status is ours.
TEST(SoapClient, ATooDeeplyNestedAnswerIsRefusedInOurWords) {
    std::string deep;
    for (int i = 0; i < 50000; ++i) {
        deep += "<r:x>";
    }
    for (int i = 0; i < 50000; ++i) {
        deep += "</r:x>";
    }
    TestIntegratorServer server;
    server.On("LoginRequest", Reply::Envelope("<r:LoginResponse xmlns:r=\"urn:morvant:test\">" + deep +
                                              "</r:LoginResponse>"));
    Client client(Port{kNs, SoapVersion::Soap11, "%operationName%Request"}, server.Url("/"));
    try {
        client.Call<LoginResponse>({"Login"}, {Part::Body(LoginRequest{})});
        ADD_FAILURE() << "no error";
    } catch (const MessageError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Yanıt çok derin iç içe geçmiş: en çok 256 düzey iç içe öğe okunur.");
    }
}

TEST(SoapClient, FaultsBecomeTypedOrGenericExceptions) {
    for (const bool soap12 : {false, true}) {
        SCOPED_TRACE(soap12 ? "SOAP 1.2" : "SOAP 1.1");
        TestIntegratorServer server;
        server.On("Known",
                  Reply::Fault("Yetkisiz erişim",
                               "<f:ServiceFaultType xmlns:f=\"urn:morvant:test\"><f:code>AUTH</f:code>"
                               "<f:errorCode>401</f:errorCode></f:ServiceFaultType>",
                               soap12));
        server.On("Unknown", Reply::Fault("Bilinmeyen <hata> & durum",
                                          "<o:Other xmlns:o=\"urn:other\">x</o:Other>", soap12));
        server.On("Broken", Reply::Http(500, "<html>Internal Server Error</html>"));
        Port port{kNs,
                  soap12 ? SoapVersion::Soap12 : SoapVersion::Soap11,
                  "%operationName%",
                  {FaultOf<ServiceFault>()}};
        Client client(port, server.Url("/"));

        try {
            client.Call<void>({"Known"}, {});
            ADD_FAILURE() << "no fault raised";
        } catch (const ServiceFault& e) {
            EXPECT_STREQ(e.what(), "Yetkisiz erişim");
            EXPECT_EQ(e.code.Get(), "AUTH");
            EXPECT_EQ(e.errorCode.Get(), 401);
        }

        try {
            client.Call<void>({"Unknown"}, {});
            ADD_FAILURE() << "no fault raised";
        } catch (const ServiceFault&) {
            ADD_FAILURE() << "an unknown detail raised the typed fault";
        } catch (const RemoteException& e) {
            EXPECT_STREQ(e.what(), "Bilinmeyen <hata> & durum");
            EXPECT_NE(e.FaultDetail.find("Other"), std::string::npos);
        }

        try {
            client.Call<void>({"Broken"}, {});
            ADD_FAILURE() << "no failure raised";
        } catch (const http::HttpStatusError& e) {
            EXPECT_EQ(e.Status(), 500);
        }
    }
}

TEST(SoapClient, HooksSeeAndChangeTheExchange) {
    TestIntegratorServer server;
    server.On("LoginRequest", Reply::Envelope("<LoginResponse xmlns=\"urn:morvant:test\"/>"));
    Client client(Port{kNs, SoapVersion::Soap11, "%operationName%Request"}, server.Url("/"));
    std::string answerSeen;
    client.OnBeforeExecute = [](const std::string& operation, std::string& request) {
        EXPECT_EQ(operation, "Login");
        request.replace(request.find("ali"), 3, "veli");
    };
    client.OnBeforePost = [](const std::string&, http::HeaderList& headers) {
        headers.emplace_back("Authorization", "Basic eDp5");
    };
    client.OnAfterExecute = [&](const std::string&, std::string& answer) { answerSeen = answer; };
    LoginRequest request;
    request.userName = "ali";
    const auto answer = client.Call<LoginResponse>({"Login"}, {Part::Body(request)});

    EXPECT_FALSE(answer.SESSION_ID.Stored());
    const auto seen = server.LastRequest();
    EXPECT_NE(seen.Body.find("<NS1:USER_NAME>veli</NS1:USER_NAME>"), std::string::npos);
    EXPECT_EQ(seen.Header("Authorization"), "Basic eDp5");
    EXPECT_NE(answerSeen.find("LoginResponse"), std::string::npos);

    client.OnBeforeExecute = [](const std::string&, std::string&) { throw std::runtime_error("vazgeçildi"); };
    EXPECT_THROW(client.Call<LoginResponse>({"Login"}, {Part::Body(request)}), std::runtime_error);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(SoapClient, StallingServerTripsTheReceiveTimeout) {
    TestIntegratorServer server;
    Reply slow = Reply::Envelope("<LoginResponse xmlns=\"urn:morvant:test\"/>");
    slow.Delay = std::chrono::seconds(30);
    server.OnOther(slow);
    Client client(Port{kNs, SoapVersion::Soap11, ""}, server.Url("/"));
    client.Http.ReceiveTimeout = std::chrono::milliseconds(400);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(client.Call<LoginResponse>({"Login"}, {Part::Body(LoginRequest{})}), http::TransportError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(SoapClient, CallsGoThroughTheConfiguredProxy) {
    TestIntegratorServer server;
    server.On("LoginRequest",
              Reply::Envelope("<LoginResponse xmlns=\"urn:morvant:test\"><SESSION_ID>P</SESSION_ID>"
                              "</LoginResponse>"));
    tests::TestHttpProxy proxy("kullanici", "parola");
    Client client(Port{kNs, SoapVersion::Soap11, "%operationName%Request"}, server.Url("/svc"));
    client.Http.Proxy = {proxy.Address(), "kullanici", "parola"};
    EXPECT_EQ(client.Call<LoginResponse>({"Login"}, {Part::Body(LoginRequest{})}).SESSION_ID.Get(), "P");
    ASSERT_FALSE(proxy.Requests().empty());
    EXPECT_EQ(proxy.Requests().back().Target, server.Url("/svc"));
    EXPECT_EQ(proxy.Requests().back().ProxyAuthorization, "Basic a3VsbGFuaWNpOnBhcm9sYQ==");
}

}  // namespace
}  // namespace morvant::platform::soap
