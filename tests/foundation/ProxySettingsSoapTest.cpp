/*
 * Checks that ApplyProxySettings sends a SOAP call through the process-wide ProxySettings when
 * UseProxy is set, and straight to the server when it is cleared. A local integrator server
 * answers Echo, and a local HTTP proxy that requires a user and password records each request it
 * forwards. The guard puts the global settings back afterwards, so later tests see them unchanged.
 */
#include <gtest/gtest.h>

#include "foundation/uProxySettings.h"
#include "platform/soap/THTTPRIO.h"
#include "tests/support/TestHttpProxy.h"
#include "tests/support/TestIntegratorServer.h"

namespace morvant::foundation {
namespace {

using platform::soap::BodyStyle;
using platform::soap::Part;
using platform::soap::SoapVersion;
using platform::soap::THTTPRIO;
using tests::Reply;
using tests::TestIntegratorServer;

const platform::soap::Port kPort("urn:svc", SoapVersion::Soap11, "%operationName%");
const platform::soap::Operation kEcho("Echo", BodyStyle::Wrapped, {}, "EchoResult");

// The envelope the server sends for Echo. The call returns its EchoResult text, "tamam", and both
// calls in the test compare against it.
Reply EchoAnswer() {
    return Reply::Envelope("<EchoResponse xmlns=\"urn:svc\"><EchoResult>tamam</EchoResult></EchoResponse>");
}

// Restores the process-wide proxy settings a test changes.
class ProxySettingsGuard {
  public:
    // Copies the whole settings value on construction, so the destructor restores every field a
    // test changed, even when an assertion ends the test early.
    ProxySettingsGuard() : saved_(ProxySettings) {}
    ~ProxySettingsGuard() { ProxySettings = saved_; }

  private:
    TProxySettings saved_;
};

TEST(ApplyProxySettings, ProxyFromTheSettingsIsUsed) {
    ProxySettingsGuard guard;
    TestIntegratorServer server;
    server.On("Echo", EchoAnswer());
    tests::TestHttpProxy proxy("vekil", "şifre");

    ProxySettings.UseProxy = true;
    ProxySettings.Server = "127.0.0.1";  // the port comes from its own setting
    ProxySettings.Port = proxy.Port();
    ProxySettings.UserName = "vekil";
    ProxySettings.Password = "şifre";

    THTTPRIO rio;
    ApplyProxySettings(rio.HTTPWebNode);
    rio.URL = server.Url("/svc");
    const std::string text = "x";
    EXPECT_EQ(rio.Call<std::string>(kPort, kEcho, {Part::Param("text", text)}), "tamam");
    // ASSERT stops the test here when the proxy saw nothing, because calling back() on an empty
    // list is undefined.
    ASSERT_FALSE(proxy.Requests().empty());
    EXPECT_EQ(proxy.Requests().back().Target, server.Url("/svc"));
    EXPECT_EQ(server.Requests().size(), 1u);

    ProxySettings.UseProxy = false;
    THTTPRIO direct;
    ApplyProxySettings(direct.HTTPWebNode);
    direct.URL = server.Url("/svc");
    // Counting before the direct call shows that the second THTTPRIO, set up after UseProxy was
    // cleared, added no request at the proxy.
    const auto before = proxy.Requests().size();
    EXPECT_EQ(direct.Call<std::string>(kPort, kEcho, {Part::Param("text", text)}), "tamam");
    EXPECT_EQ(proxy.Requests().size(), before);
}

}  // namespace
}  // namespace morvant::foundation
