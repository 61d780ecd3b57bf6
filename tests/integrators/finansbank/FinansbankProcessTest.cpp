#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "integrators/finansbank/FB_connectorServices.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/OneTick.h"
#include "tests/support/TestIntegratorServer.h"

// One tick of the installed program on the demo data, company 1 sending through a FINANSBANK account pair on
// the test integrator: every document shows what the integrator answered or why it was not sent.
namespace morvant::integrators::finansbank::testing {
namespace {

using tests::Reply;

const std::string kSoapEnv = "http://schemas.xmlsoap.org/soap/envelope/";

std::string Wsdl(const std::string& service, const std::string& port, const std::string& address) {
    return "<wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" "
           "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\"><wsdl:service name=\"" +
           service + "\"><wsdl:port name=\"" + port + "\"><soap:address location=\"" + address +
           "\"/></wsdl:port></wsdl:service></wsdl:definitions>";
}

Reply FbEnvelope(const std::string& body) {
    return Reply::Http(200,
                       "<?xml version='1.0' encoding='UTF-8'?><S:Envelope xmlns:S=\"" + kSoapEnv +
                           "\"><S:Body>" + body + "</S:Body></S:Envelope>",
                       "text/xml; charset=utf-8");
}

// Whether the request's user-name token holds the account's credentials.
bool TokenIsRight(const std::string& request) {
    const auto doc = platform::xml::Document::Parse(request, platform::xml::ParseMode::Outside);
    const std::map<std::string, std::string> ns = {
        {"s", kSoapEnv},
        {"w", "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd"}};
    return doc.Root()
                   .SelectSingleNode("/s:Envelope/s:Header/w:Security/w:UsernameToken/w:Username", ns)
                   .Text() == "anadolu&<fb>" &&
           doc.Root()
                   .SelectSingleNode("/s:Envelope/s:Header/w:Security/w:UsernameToken/w:Password", ns)
                   .Text() == "Fb&<Gizli>'Parola";
}

TEST(FinansbankProcess, OneTickSendsEInvoicesAndEArchiveInvoices) {
    tests::TestIntegratorServer fb;
    fb.OnOther(Reply{});  // the internet check
    fb.On("/fb/connector?wsdl",
          Reply::Http(200, Wsdl("connectorService", "ConnectorServicePort", fb.Url("/fb/connector")),
                      "text/xml"));
    fb.On(
        "/fb/earsiv?wsdl",
        Reply::Http(200, Wsdl("EarsivWebService", "EarsivWebServicePort", fb.Url("/fb/earsiv")), "text/xml"));
    std::atomic<int> invoices{0};
    fb.On("belgeGonderExt", [&](const tests::RecordedRequest& r) {
        if (!TokenIsRight(r.Body)) {
            return Reply::Fault("Yetkisiz");
        }
        return FbEnvelope("<ns2:belgeGonderExtResponse xmlns:ns2=\"" + kFbConnectorNs + "\"><belgeOid>OID-" +
                          std::to_string(++invoices) + "</belgeOid></ns2:belgeGonderExtResponse>");
    });
    std::atomic<int> archives{0};
    fb.On("faturaOlustur", [&](const tests::RecordedRequest& r) {
        if (!TokenIsRight(r.Body)) {
            return Reply::Fault("Yetkisiz");
        }
        const int n = ++archives;
        // The first is accepted; every later one is refused, also in a later tick.
        const std::string inner =
            n == 1
                ? "<resultCode>AE00000</resultCode><resultExtra><entry><key>uuid</key><value>ARCH-1</value>"
                  "</entry><entry><key>faturaNo</key><value>EFB2026000000001</value></entry></resultExtra>"
                : "<resultCode>AE1</resultCode><resultExtra/><resultText>Alıcı &amp; &lt;vkn&gt; hatalı"
                  "</resultText>";
        return FbEnvelope("<ns2:faturaOlusturResponse xmlns:ns2=\"" + kFbEarsivNs + "\"><return>" + inner +
                          "</return></ns2:faturaOlusturResponse>");
    });

    const tests::OneTickRoot root(fb, "tests/integrators/finansbank/fb-accounts.sql");
    ASSERT_EQ(root.Install(), 0) << root.Log();
    const tests::TickResult run = root.Run();
    EXPECT_EQ(run.ExitStatus, 0);
    const std::string log = root.Log();
    SCOPED_TRACE(log);
    ASSERT_TRUE(run.Ticked);

    const std::string okStatus = "İşlem Başarı İle Tamamlandı. :";
    ASSERT_GE(invoices.load(), 1);
    for (int receipt = 1001; receipt <= 1003; ++receipt) {
        const std::string where = " FROM INVOICE WHERE RECEIPTID = " + std::to_string(receipt);
        EXPECT_EQ(root.Value("SELECT EINVSTATUSDESC" + where), okStatus) << receipt;
        EXPECT_EQ(root.Value("SELECT SUBSTR(EENVGUID, 1, 4)" + where), "OID-") << receipt;
        EXPECT_EQ(root.Value("SELECT LENGTH(EINVGUID)" + where), "36") << receipt;
    }
    int accepted = 0;
    int refused = 0;
    std::string statuses;
    for (int receipt = 1011; receipt <= 1013; ++receipt) {
        const std::string where = " FROM INVOICE WHERE RECEIPTID = " + std::to_string(receipt);
        const std::string status = root.Value("SELECT EINVSTATUSDESC" + where);
        statuses += std::to_string(receipt) + ": " + status + "\n";
        if (status == okStatus) {
            ++accepted;
            EXPECT_EQ(root.Value("SELECT EARCHGUID" + where), "ARCH-1");
            EXPECT_EQ(root.Value("SELECT DOCUMENTNO" + where), "EFB2026000000001");
        } else if (status.find("Hata Kodu : AE1\rHata Mesajı : Alıcı & <vkn> hatalı") != std::string::npos) {
            ++refused;
        }
    }
    EXPECT_EQ(accepted, 1) << statuses;
    EXPECT_EQ(refused, 2) << statuses;
    EXPECT_EQ(log.find("Gizli"), std::string::npos);
    // No saved request holds the password.
    const auto saved = root.SavedExchanges(false);
    for (const auto& [path, text] : saved) {
        EXPECT_EQ(text.find("Gizli"), std::string::npos) << path;
    }
    EXPECT_FALSE(saved.empty());
}

}  // namespace
}  // namespace morvant::integrators::finansbank::testing
